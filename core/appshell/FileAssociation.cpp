/*
 * Makes a program the current user's default handler for project files and reads back which
 * handler is in force. Writing goes from the type and its icon to the desktop entry and then to
 * the list of defaults; reading starts at that list, finds the entry and takes the command and
 * icon from it. The command passes through two layers: quoteExecArgument then escapeValue on the
 * way out, unescapeValue then execArguments on the way in, and the order matters. The folders
 * given to the constructor are the only state, so each read looks at the disk again.
 */
#include "appshell/FileAssociation.h"

#include "appshell/AppFolders.h"
#include "appshell/KeyFile.h"
#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "base/ZelError.h"
#include "build/MessageCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>

const QString FileAssociation::mimeType = QStringLiteral("application/x-zel-project");
const QString FileAssociation::desktopId = QStringLiteral("zelHTML5Gallery.desktop");
const QString FileAssociation::typeDescription = QStringLiteral("Zel HTML5 Project");

namespace {

const QString entryGroup = QStringLiteral("Desktop Entry");
const QString defaultsGroup = QStringLiteral("Default Applications");
// Applies to each tool separately, so a refresh that runs both can hold the caller for about a
// minute.
constexpr int refreshTimeoutMs = 30000;

QString mimeIconName()
{
    // Icon themes name a type's icon after the type with "-" for "/", here
    // application-x-zel-project.
    return QString(FileAssociation::mimeType).replace(u'/', u'-');
}

// The project type as the installation also places it (zelHTML5Gallery-mime.xml, compiled in):
// the *.zel name and the header project files begin with (other types begin with FF 0A too).
// An icon file is read whole; real ones are a few kilobytes.
constexpr qint64 maxIconBytes = 16 * 1024 * 1024;

QByteArray mimePackage()
{
    QFile package(QStringLiteral(":/appshell/zelHTML5Gallery-mime.xml"));
    return package.open(QIODevice::ReadOnly) ? package.readAll() : QByteArray();
}

KeyFile desktopEntry(const QString &program, const QString &icon)
{
    KeyFile entry;
    // %f stays outside the quotes so that the desktop replaces it with the path of the opened
    // file; a percent sign in the program's own path is doubled by the quoting.
    const QString command = FileAssociation::quoteExecArgument(program) + QStringLiteral(" %f");
    const std::pair<QString, QString> values[] = {
        {QStringLiteral("Type"), QStringLiteral("Application")},
        {QStringLiteral("Name"), AppFolders::productFolderName},
        {QStringLiteral("Name[ja]"), messageText(Msg::ProductName)},
        {QStringLiteral("Comment"), FileAssociation::typeDescription},
        {QStringLiteral("Exec"), FileAssociation::escapeValue(command)},
        {QStringLiteral("Icon"), FileAssociation::escapeValue(icon)},
        {QStringLiteral("Terminal"), QStringLiteral("false")},
        {QStringLiteral("Categories"), QStringLiteral("Graphics;Photography;")},
        {QStringLiteral("MimeType"), FileAssociation::mimeType + u';'},
    };
    for (const auto &[key, value] : values)
        entry.setValue(entryGroup, key, value);
    return entry;
}

// The first entry of a ";"-separated list of desktop ids.
QString firstId(const QString &list)
{
    // "a.desktop;b.desktop;" gives a.desktop. An empty list gives an empty id, which
    // findDesktopEntry answers with no file.
    return list.section(u';', 0, 0).trimmed();
}

bool makeFolder(const QString &folder, QString &error)
{
    if (QDir().mkpath(folder))
        return true;
    error = QStringLiteral("%1: cannot create the folder").arg(folder);
    return false;
}

bool writeFile(const QString &fileName, const QByteArray &bytes, QString &error)
{
    // A thrown ZelError becomes false and a text here, which lets write chain its steps with &&
    // and stop at the first failure.
    try {
        if (!makeFolder(QFileInfo(fileName).path(), error))
            return false;
        writeFileAtomically(fileName, bytes);
        return true;
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
}

bool saveKeyFile(const KeyFile &file, const QString &fileName, QString &error)
{
    try {
        if (!makeFolder(QFileInfo(fileName).path(), error))
            return false;
        file.save(fileName);
        return true;
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
}

void runIfInstalled(const QString &tool, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.start(program, {folder});
    // The tool's result is not looked at. One still running after the timeout is killed when
    // process is destroyed.
    process.waitForFinished(refreshTimeoutMs);
}

} // namespace

AssociationFolders AssociationFolders::standard()
{
    QStringList dataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The first location is the user's own. Taking it out of dataDirs keeps findDesktopEntry from
    // searching it twice.
    const QString dataHome = dataDirs.isEmpty() ? QString() : dataDirs.takeFirst();
    return {dataHome, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), dataDirs};
}

FileAssociation::FileAssociation(AssociationFolders folders) : m_folders(std::move(folders)) {}

QString FileAssociation::mimePackageFile() const
{
    return m_folders.dataHome + QStringLiteral("/mime/packages/") + AppFolders::productFolderName
           + QStringLiteral(".xml");
}

QString FileAssociation::desktopEntryFile() const
{
    return m_folders.dataHome + QStringLiteral("/applications/") + desktopId;
}

QString FileAssociation::mimeAppsFile() const
{
    return m_folders.configHome + QStringLiteral("/mimeapps.list");
}

QString FileAssociation::findDesktopEntry(const QString &id) const
{
    // An id with a slash could lead out of the applications folder, so it counts as not found.
    if (id.isEmpty() || id.contains(u'/'))
        return {};
    // The user's folder comes first, so an entry there hides a system-wide one with the same id.
    for (const QString &dir : QStringList(m_folders.dataHome) + m_folders.dataDirs) {
        const QString file = dir + QStringLiteral("/applications/") + id;
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

FileAssociation::Registration FileAssociation::read() const
{
    Registration found;
    const QString entryFile = findDesktopEntry(firstId(KeyFile(mimeAppsFile()).value(defaultsGroup, mimeType)));
    if (entryFile.isEmpty())
        return found;
    const KeyFile entry(entryFile);
    const QString command = unescapeValue(entry.value(entryGroup, QStringLiteral("Exec")));
    // value(0) is empty when the command holds no argument, so an entry without Exec leaves
    // program empty.
    found.program = execArguments(command).value(0);
    found.icon = unescapeValue(entry.value(entryGroup, QStringLiteral("Icon")));
    found.description = unescapeValue(entry.value(entryGroup, QStringLiteral("Comment")));
    found.complete = QFileInfo(mimePackageFile()).isFile() && !command.isEmpty() && !found.icon.isEmpty();
    return found;
}

bool FileAssociation::write(const QString &program, const QString &icon, bool refresh, QString &error) const
{
    if (!QFileInfo(program).isFile()) {
        error = QStringLiteral("%1: no such program").arg(program);
        return false;
    }
    const bool hasIcon = QFileInfo(icon).isFile();
    const QString entryIcon = hasIcon ? QFileInfo(icon).absoluteFilePath() : AppFolders::productFolderName;
    // Loaded before the first file is written, so a list that cannot be read ends the call with
    // nothing changed on disk.
    KeyFile defaults(mimeAppsFile());
    if (!defaults.readError().isEmpty()) {
        // Written over, whatever the file holds would be lost.
        error = defaults.readError();
        return false;
    }
    // Changes only the copy in memory; the file itself is saved as the last step below.
    defaults.setValue(defaultsGroup, mimeType, desktopId + u';');
    // The list of defaults comes last so that it names the desktop entry only once that entry has
    // been written. A failing step skips the ones after it.
    const bool written =
        writeFile(mimePackageFile(), mimePackage(), error) && (!hasIcon || writeIcon(icon, error))
        && saveKeyFile(desktopEntry(QFileInfo(program).absoluteFilePath(), entryIcon), desktopEntryFile(), error)
        && saveKeyFile(defaults, mimeAppsFile(), error);
    if (written && refresh)
        refreshDatabases();
    return written;
}

bool FileAssociation::writeIcon(const QString &icon, QString &error) const
{
    // size() asks for the dimensions without decoding the whole picture, and is invalid when they
    // cannot be told.
    const QSize size = QImageReader(icon).size();
    if (!size.isValid() || size.width() != size.height())
        return true; // an icon theme holds only square icons; the entry still names the file
    // A 48 by 48 icon goes to icons/hicolor/48x48/mimetypes/; the single width argument fills both
    // places of %2.
    const QString folder =
        QStringLiteral("%1/icons/hicolor/%2x%2/mimetypes/").arg(m_folders.dataHome).arg(size.width());
    QByteArray bytes;
    try {
        bytes = readRegularFile(icon, maxIconBytes);
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
    return writeFile(folder + mimeIconName() + QStringLiteral(".png"), bytes, error);
}

void FileAssociation::refreshDatabases() const
{
    // This tool expects the folder above packages/, not packages/ itself.
    runIfInstalled(QStringLiteral("update-mime-database"), m_folders.dataHome + QStringLiteral("/mime"));
    runIfInstalled(QStringLiteral("update-desktop-database"), m_folders.dataHome + QStringLiteral("/applications"));
}

void FileAssociation::associateProjectFile(const QString &program, const QString &icon) const
{
    if (isAssociated())
        return;
    QString ignored;
    write(program, icon, true, ignored);
}

QString FileAssociation::quoteExecArgument(const QString &argument)
{
    // /opt/50% $x/zel becomes "/opt/50%% \$x/zel", quotes included. escapeValue later doubles the
    // backslash for the key file.
    QString quoted(u'"');
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
        if (c == u'%')
            quoted += u'%';
    }
    return quoted + u'"';
}

QStringList FileAssociation::execArguments(const QString &exec)
{
    QStringList arguments;
    QString current;
    // Tells a started argument from the gap between two, so that several spaces in a row add
    // nothing to the list.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // A backslash escapes only inside quotes; elsewhere, or as the last character, it is kept
        // as it stands.
        if (quoted && c == u'\\' && i + 1 < exec.size()) {
            current += exec.at(++i);
        } else if (c == u'"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && c == u' ') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == u'%' && i + 1 < exec.size()) {
            // "%%" is a percent sign; any other pair is a field code, filled in by the desktop.
            if (exec.at(++i) == u'%')
                current += u'%';
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // The last argument has no space after it to end it, so it is added here, even if its quote
    // was never closed.
    if (inArgument)
        arguments << current;
    // A field code standing alone, such as %f, leaves an empty argument behind; it is dropped
    // here, and so is a quoted empty one.
    arguments.removeAll(QString());
    return arguments;
}

QString FileAssociation::escapeValue(const QString &value)
{
    QString escaped;
    // Goes over the source once, so a backslash added for one character is not escaped again.
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString FileAssociation::unescapeValue(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == value.size()) {
            text += c;
            continue;
        }
        switch (value.at(++i).unicode()) {
        case u'n':
            text += u'\n';
            break;
        case u'r':
            text += u'\r';
            break;
        case u't':
            text += u'\t';
            break;
        // escapeValue does not write \s, but entries made by other programs may use it for a
        // space.
        case u's':
            text += u' ';
            break;
        // Drops the backslash and keeps the character: a doubled backslash becomes one, and an
        // unknown pair such as \x becomes x.
        default:
            text += value.at(i);
        }
    }
    return text;
}
