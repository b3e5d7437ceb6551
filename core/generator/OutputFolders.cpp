/*
 * Creates a gallery's folders and copies files into them.
 */
#include "generator/OutputFolders.h"

#include "base/AtomicFile.h"
#include "base/ZelError.h"

#include <QDir>

void makeOutputFolder(const QString &folder)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw ZelError(QStringLiteral("%1: cannot create the folder").arg(folder));
}

void copyReplacing(const QString &from, const QString &to)
{
    copyFileAtomically(from, to, LinkAtName::Replace);
}
