/*
 * Splits the build's version text at its dots into four numbers and joins them again for display.
 */
#include "build/AppVersion.h"

#include <QStringList>

AppVersion AppVersion::current()
{
    const QStringList parts = QStringLiteral(ZEL_PROJECT_VERSION).split(u'.');
    // A missing or non-numeric part becomes 0, so "2.1" gives 2.1.0.0.
    return {parts.value(0).toUInt(), parts.value(1).toUInt(), parts.value(2).toUInt(), parts.value(3).toUInt()};
}

QString AppVersion::longVersion() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(revision).arg(build);
}

QString AppVersion::shortVersion() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}
