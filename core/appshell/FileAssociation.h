#pragma once
// Project files (*.zel) registered with the desktop for the current user, the freedesktop way:
//   dataHome/mime/packages/zelHTML5Gallery.xml       the type application/x-zel-project for *.zel
//   dataHome/icons/hicolor/NxN/mimetypes/...png      the type's icon, copied from the given icon
//   dataHome/applications/zelHTML5Gallery.desktop    the entry that opens a project with the program
//   configHome/mimeapps.list                         that entry as the type's default handler
// then the MIME and desktop databases are refreshed with update-mime-database and
// update-desktop-database when they are installed. Nothing needs more rights than the user's own.
//
// Errors: write reports through its result and an error text naming the file; read and the
// checks built on it never fail (what cannot be read counts as absent).

#include <QString>
#include <QStringList>

struct AssociationFolders {
    QString dataHome;     // $XDG_DATA_HOME, ~/.local/share
    QString configHome;   // $XDG_CONFIG_HOME, ~/.config
    QStringList dataDirs; // $XDG_DATA_DIRS, searched after dataHome for a handler's entry

    static AssociationFolders standard();
};

class FileAssociation {
public:
    static const QString mimeType;
    static const QString desktopId;
    static const QString typeDescription;

    explicit FileAssociation(AssociationFolders folders);

    // The default handler of project files as the desktop will find it. complete: the type is
    // declared and its default handler's entry has a command and an icon (whatever program it names).
    struct Registration {
        QString program;
        QString icon;
        QString description;
        bool complete = false;
    };
    Registration read() const;
    bool isAssociated() const { return read().complete; }

    // Registers program (an existing file) as the handler; icon, when the file exists, becomes the
    // entry's and the type's icon, otherwise the entry names the program's installed icon. The
    // databases are refreshed when refresh is set. False with error when something was not written;
    // what was written before stays.
    bool write(const QString &program, const QString &icon, bool refresh, QString &error) const;
    // Registers program when project files have no complete registration yet; an existing one,
    // even for another program, is left alone. Failures are ignored.
    void associateProjectFile(const QString &program, const QString &icon) const;

    // One argument of a desktop entry's Exec line: double quotes, with ", `, $ and \ escaped by a
    // backslash and % doubled (before the key file's own escaping of the value).
    static QString quoteExecArgument(const QString &argument);
    // The arguments of an Exec line (unescaped value), field codes left out.
    static QStringList execArguments(const QString &exec);
    // A key file's string value: \ and line breaks escaped, and back.
    static QString escapeValue(const QString &value);
    static QString unescapeValue(const QString &value);

private:
    QString mimePackageFile() const;
    QString desktopEntryFile() const;
    QString mimeAppsFile() const;
    QString findDesktopEntry(const QString &id) const;
    bool writeIcon(const QString &icon, QString &error) const;
    void refreshDatabases() const;

    AssociationFolders m_folders;
};
