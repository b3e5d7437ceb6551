#include "base/FileNames.h"

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

QString plainFileNameOr(const QString &name, const QString &fallback)
{
    return isPlainFileName(name) ? name : fallback;
}
