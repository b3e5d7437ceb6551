#include "generator/OutputFolders.h"

#include "base/ZelError.h"

#include <QDir>
#include <QFile>

void MakeOutputFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw ZelError(QStringLiteral("%1: cannot create the folder").arg(folder));
}

void CopyReplacing(const QString &from, const QString &to)
{
    QFile::remove(to);
    QFile::copy(from, to);
}
