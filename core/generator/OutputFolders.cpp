#include "generator/OutputFolders.h"

#include "base/ZelError.h"

#include <QDir>
#include <QFile>

void makeOutputFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw ZelError(QStringLiteral("%1: cannot create the folder").arg(folder));
}

void copyReplacing(const QString &from, const QString &to)
{
    QFile::remove(to);
    QFile::copy(from, to);
}
