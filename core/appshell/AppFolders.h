#pragma once
// The folders of the desktop program, each path ending in "/": the program's own folder with the
// resource folder rsc/ and the help pages, the user's document folder for galleries and projects,
// and one work tree (standard settings, and Ini/ with the settings and the history) so that a reset
// moves everything the program remembers to the trash at once.
//
// The roots come from the caller: the standard locations in the program, temporary folders in
// tests. Folder creation failures are not reported here; later file operations report their own.

#include <QString>
#include <functional>

struct AppFolderRoots {
    QString programDir; // the executable's folder
    QString documents;  // the user's documents
    QString data;       // the user's data folder (~/.local/share)
    QString pictures;   // the user's pictures
};

class AppFolders {
public:
    // The product name: the last folder of documentDir and workDir and the ini file's base name.
    static const QString productFolderName;

    explicit AppFolders(const AppFolderRoots &roots);

    // The standard locations of the running user, with programDir beside them.
    static AppFolderRoots standardRoots(const QString &programDir);

    const QString &programDir() const { return m_programDir; }
    const QString &documentDir() const { return m_documentDir; }
    const QString &workDir() const { return m_workDir; }
    const QString &helpDir() const { return m_helpDir; }
    const QString &picturesDir() const { return m_picturesDir; }
    QString rscDir() const { return m_programDir + QStringLiteral("rsc/"); }
    QString stdIniDir() const { return rscDir() + QStringLiteral("Ini/"); }
    QString iniDir() const { return m_workDir + QStringLiteral("Ini/"); }
    QString iniFile() const { return iniDir() + productFolderName + QStringLiteral(".ini"); }
    QString historyFile() const { return iniDir() + QStringLiteral("history.cfg"); }
    QString stdSettingFile() const { return m_workDir + QStringLiteral("stdSetting.zel"); }

    // Creates documentDir, workDir and iniDir with their missing parents.
    void makeFolders() const;
    // Hands the work tree (with Ini/ inside) to moveToTrash, then makes the folders again, empty.
    // False when the tree existed and could not be moved.
    bool resetWorkFolders(const std::function<bool(const QString &)> &moveToTrash) const;

private:
    QString m_programDir;
    QString m_documentDir;
    QString m_workDir;
    QString m_helpDir;
    QString m_picturesDir;
};
