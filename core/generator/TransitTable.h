#pragma once
// The transition effects a gallery can use: the identifier the slider plug-in knows and the name
// shown to the user, in the order that a gallery's transitIndex counts.

#include <QStringList>

struct TransitEffect {
    const char *identifier;
    const char *displayName;
};

QStringList transitIdentifiers();
QStringList transitDisplayNames();
