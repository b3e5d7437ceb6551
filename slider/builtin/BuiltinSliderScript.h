#pragma once

#include <QString>

namespace zel {

// The slider plug-in script compiled into the program, used when the resource folder's copy is
// missing or when the ini switch asks for the built-in one. Returns the script text; empty only
// when the resource is absent, which a correct build never produces.
// Any thread; the resource is registered on first use.
QString builtinSliderScript();

// Path of the built-in script inside the Qt resource system.
inline constexpr const char *builtinSliderScriptPath = ":/zelslider/jquery.zelslider.min.js";

} // namespace zel
