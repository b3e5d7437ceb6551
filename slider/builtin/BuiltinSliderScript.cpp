#include "BuiltinSliderScript.h"

#include <QFile>

// Resources in a static library are registered explicitly: nothing else references the object
// file that holds them, so the linker would otherwise leave them out.
static void registerSliderResource()
{
    Q_INIT_RESOURCE(zelslider);
}

namespace zel {

QString builtinSliderScript()
{
    static const bool registered = (registerSliderResource(), true);
    (void)registered;
    QFile file(QString::fromLatin1(builtinSliderScriptPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace zel
