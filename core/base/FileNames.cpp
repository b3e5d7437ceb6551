#include "base/FileNames.h"

bool IsPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

QString PlainFileNameOr(const QString &name, const QString &fallback)
{
    return IsPlainFileName(name) ? name : fallback;
}
