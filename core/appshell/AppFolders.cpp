/*
 * Derives the program's folders from a set of root paths, and creates or resets the ones it writes
 * to. The constructor only builds strings and looks for the help pages; folders appear on disk
 * when makeFolders runs, directly or through a reset.
 */
#include "appshell/AppFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

const QString AppFolders::productFolderName = QStringLiteral("zelHTML5Gallery");

namespace {

QString withSlash(const QString &folder)
{
    // An empty path stays empty; a slash added to it would name the file system root.
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

// The help pages sit in help/ beside the program; an installation may point a symbolic link
// help.lnk at them instead.
QString findHelpDir(const QString &programDir)
{
    const QString help = programDir + QStringLiteral("help/");
    if (QFileInfo(help).isDir())
        return help;
    const QFileInfo link(programDir + QStringLiteral("help.lnk"));
    if (!link.isSymLink())
        return help;
    const QFileInfo target(link.symLinkTarget());
    return target.isDir() ? withSlash(target.absoluteFilePath()) : target.absoluteFilePath();
}

} // namespace

// findHelpDir reads m_programDir, so that member must stay declared before m_helpDir in the class.
AppFolders::AppFolders(const AppFolderRoots &roots)
    : m_programDir(withSlash(roots.programDir)), m_documentDir(withSlash(roots.documents) + productFolderName + u'/'),
      m_workDir(withSlash(roots.data) + productFolderName + u'/'), m_helpDir(findHelpDir(m_programDir)),
      m_picturesDir(withSlash(roots.pictures))
{
}

AppFolderRoots AppFolders::standardRoots(const QString &programDir)
{
    return {programDir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
}

void AppFolders::makeFolders() const
{
    for (const QString &folder : {m_documentDir, m_workDir, iniDir()})
        QDir().mkpath(folder);
}

bool AppFolders::resetWorkFolders(const std::function<bool(const QString &)> &moveToTrash) const
{
    const QString tree = QDir::cleanPath(m_workDir);
    // A missing tree counts as moved and moveToTrash is not called. The folders are made again
    // even when the move failed.
    const bool moved = !QFileInfo::exists(tree) || moveToTrash(tree);
    makeFolders();
    return moved;
}
