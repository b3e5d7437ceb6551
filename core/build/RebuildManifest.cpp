/*
 * Keeps a map from picture path to recipe digest and stores it as one JSON file in the gallery
 * folder. A build loads the map, calls distrust before it overwrites files and record once they
 * are complete; trusts then tells a later build whether they can stay. An empty digest marks a
 * file as listed but of unknown content, and that state survives save and fromBytes.
 * removeFilesOutside takes its candidates for deletion from the same map, so paths are filtered
 * both on reading and on insertion.
 */
#include "build/RebuildManifest.h"
#include "base/RegularFile.h"
#include "base/ZelError.h"

#include "base/AtomicFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

const QString formatName = QStringLiteral("zelgallery rebuild manifest 1");
const QString pictureFolder = QStringLiteral("img/");
// Far above any real gallery's manifest; a larger file is not read.
constexpr qint64 maximumBytes = 64 * 1024 * 1024;

// Lower-case hex of any length, as toHex writes it. An empty text passes too, which lets the
// entries that distrust left without a key come back from the file.
bool isDigest(const QString &text)
{
    static const QString hexDigits = QStringLiteral("0123456789abcdef");
    return std::all_of(text.begin(), text.end(), [](QChar c) { return hexDigits.contains(c); });
}

// Whether relative, with links followed, is in folder or below it.
bool liesInside(const QString &folder, const QString &relative)
{
    // The parent folder is resolved, not the file itself, so a link is judged by where it sits
    // rather than by its target. The slash added to both sides keeps /out2 from passing as inside
    // /out. canonicalFilePath is empty for a path that does not exist, which counts as outside.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString parent = QFileInfo(QFileInfo(folder + u'/' + relative).absolutePath()).canonicalFilePath();
    return !root.isEmpty() && !parent.isEmpty() && (parent + u'/').startsWith(root + u'/');
}

// What the manifest keeps of a project file's path: the SHA-256 digest of the absolute path in hex.
QByteArray projectKeyOf(const QString &projectFile)
{
    if (projectFile.isEmpty())
        return {};
    const QByteArray path = QFileInfo(projectFile).absoluteFilePath().toUtf8();
    return QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex();
}

} // namespace

const QString RebuildManifest::fileName = QStringLiteral(".zelgallery-rebuild.json");

bool RebuildManifest::isListable(const QString &path)
{
    // A clean path has no "." or ".." parts, so one that starts with the picture folder stays in it.
    return path.startsWith(pictureFolder) && path.size() > pictureFolder.size() && QDir::cleanPath(path) == path
           && !path.contains(u'\\') && !path.contains(QChar(0));
}

RebuildManifest RebuildManifest::load(const QString &folder)
{
    const QString path = QDir(folder).filePath(fileName);
    if (QFileInfo(path).isSymLink())
        return {};
    try {
        // One byte more than the limit is asked for, so that a file above it shows by its size and
        // reads as empty instead of being parsed cut short.
        const QByteArray bytes = readFileHead(path, maximumBytes + 1);
        return bytes.size() > maximumBytes ? RebuildManifest() : fromBytes(bytes);
    } catch (const ZelError &) {
        return {};
    }
}

RebuildManifest RebuildManifest::fromBytes(const QByteArray &bytes)
{
    RebuildManifest manifest;
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    if (root.value(QStringLiteral("format")).toString() != formatName)
        return manifest;
    const QJsonObject files = root.value(QStringLiteral("files")).toObject();
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString key = it.value().toString();
        if (it.value().isString() && isListable(it.key()) && isDigest(key))
            manifest.m_keys.insert(it.key(), key.toLatin1());
    }
    const QJsonObject project = root.value(QStringLiteral("project")).toObject();
    const QString projectKey = project.value(QStringLiteral("key")).toString();
    // isDigest accepts an empty text, so emptiness is tested apart; without a usable key the name
    // is dropped as well.
    if (!projectKey.isEmpty() && isDigest(projectKey)) {
        manifest.m_projectName = project.value(QStringLiteral("name")).toString();
        manifest.m_projectKey = projectKey.toLatin1();
    }
    return manifest;
}

void RebuildManifest::save(const QString &folder) const
{
    QJsonObject files;
    for (auto it = m_keys.begin(); it != m_keys.end(); ++it)
        files.insert(it.key(), QString::fromLatin1(it.value()));
    QJsonObject root{{QStringLiteral("format"), formatName}, {QStringLiteral("files"), files}};
    if (!m_projectKey.isEmpty())
        root.insert(QStringLiteral("project"), QJsonObject{{QStringLiteral("name"), m_projectName},
                                                           {QStringLiteral("key"), QString::fromLatin1(m_projectKey)}});
    const QString path = QDir(folder).filePath(fileName);
    writeFileAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Compact), LinkAtName::Replace);
}

bool RebuildManifest::trusts(const QStringList &files, const QByteArray &key) const
{
    // An unlisted file yields an empty key from value, which cannot equal the non-empty key asked
    // for.
    return !key.isEmpty()
           && std::all_of(files.begin(), files.end(), [&](const QString &file) { return m_keys.value(file) == key; });
}

bool RebuildManifest::distrust(const QStringList &files)
{
    bool changed = false;
    for (const QString &file : files) {
        // A path listed with a key loses it, a new listable path is added with an empty one, and a
        // path already without a key changes nothing, which spares RebuildTracker::begin a save.
        auto it = m_keys.find(file);
        if (it == m_keys.end() && isListable(file)) {
            m_keys.insert(file, QByteArray());
            changed = true;
        } else if (it != m_keys.end() && !it->isEmpty()) {
            it->clear();
            changed = true;
        }
    }
    return changed;
}

void RebuildManifest::record(const QStringList &files, const QByteArray &key)
{
    for (const QString &file : files)
        if (isListable(file))
            m_keys.insert(file, key);
}

bool RebuildManifest::removeFilesOutside(const QString &folder, const QSet<QString> &kept)
{
    const qsizetype before = m_keys.size();
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        // isFile is false for a link whose target is gone, so isSymLink is asked too;
        // QFile::remove then deletes the link, not its target.
        const QFileInfo file(QDir(folder).filePath(it.key()));
        if (kept.contains(it.key()))
            ++it;
        else if (!(file.isFile() || file.isSymLink()) || !liesInside(folder, it.key()))
            it = m_keys.erase(it); // gone, or not this program's to delete
        else if (QFile::remove(file.filePath()))
            it = m_keys.erase(it);
        else
            ++it;
    }
    return m_keys.size() != before;
}

bool RebuildManifest::setProject(const QString &projectFile)
{
    const QByteArray key = projectKeyOf(projectFile);
    const QString name = projectFile.isEmpty() ? QString() : QFileInfo(projectFile).fileName();
    if (key == m_projectKey && name == m_projectName)
        return false;
    m_projectKey = key;
    m_projectName = name;
    return true;
}

bool RebuildManifest::isOfOtherProject(const QString &projectFile) const
{
    // No project file gives an empty key, which differs from a stored one, so such a build counts
    // as another project here.
    return !m_projectKey.isEmpty() && m_projectKey != projectKeyOf(projectFile);
}
