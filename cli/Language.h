#pragma once
// The language of the command line: English, unless the locale is Japanese (LC_ALL, LC_MESSAGES
// or LANG, in that order), in which case the messages that the desktop program shows come from
// its message catalogue.

#include "build/MessageCatalogue.h"

bool speaksJapanese();
// A catalogue message in the command line's language.
QString cliMessage(Msg key, const QVariantList &args = {});
// The build's elapsed time: "Lap: 3.25 s", or the catalogue's form "Lap :3.25秒".
QString lapText(double seconds);
