/*
 * Reads, writes and moves the small JSON file that carries a project's extra gallery options. load
 * takes the known keys out of the parsed object and keeps what remains in otherKeys; save starts
 * from those leftovers and lays the set options over them, so a load followed by a save preserves
 * them. A failed load yields an empty companion and a warning, while save throws and follow
 * answers with a bool.
 */
#include "build/ProjectCompanion.h"

#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "base/ZelError.h"
#include "build/GalleryBuild.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

namespace {

constexpr qint64 maxCompanionBytes = 1024 * 1024;

const QString formatKey = QStringLiteral("format");
const QString fitKey = QStringLiteral("fit");
const QString hidpiKey = QStringLiteral("hidpi");
const QString cropKey = QStringLiteral("crop");
const QString langKey = QStringLiteral("lang");

struct FitName {
    FitMode mode;
    const char *name;
};
const FitName fitNames[] = {{FitMode::Crop, "crop"}, {FitMode::Color, "letterbox"}, {FitMode::Blur, "blur"}};

std::optional<FitMode> fitOf(const QJsonValue &value)
{
    // toString gives a null string for a value that is not a string, which equals no name here, so
    // a number or a missing key reads as not set.
    for (const FitName &f : fitNames) {
        if (value.toString() == QLatin1String(f.name))
            return f.mode;
    }
    return std::nullopt;
}

QString fitName(FitMode mode)
{
    for (const FitName &f : fitNames) {
        if (f.mode == mode)
            return QLatin1String(f.name);
    }
    return QString();
}

std::optional<CropMode> cropOf(const QJsonValue &value)
{
    if (value.toString() == u"centre")
        return CropMode::Centre;
    if (value.toString() == u"attention")
        return CropMode::Attention;
    return std::nullopt;
}

} // namespace

bool isLanguageTag(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*$"));
    return tag.match(text).hasMatch();
}

QString ProjectCompanion::pathOf(const QString &projectFile)
{
    return projectFile + QStringLiteral(".json");
}

ProjectCompanion ProjectCompanion::load(const QString &projectFile, QString &warning)
{
    const QString path = pathOf(projectFile);
    ProjectCompanion companion;
    if (!QFileInfo::exists(path))
        return companion;
    QJsonObject root;
    try {
        QJsonParseError parsed;
        const QJsonDocument document = QJsonDocument::fromJson(readRegularFile(path, maxCompanionBytes), &parsed);
        // Caught just below, so that a parse failure and a read failure both end as a warning and
        // an empty companion.
        if (parsed.error != QJsonParseError::NoError || !document.isObject())
            throw ZelError(QStringLiteral("%1: not a project companion (%2); its options are not used")
                               .arg(path, parsed.error != QJsonParseError::NoError ? parsed.errorString()
                                                                                   : QStringLiteral("no object")));
        root = document.object();
    } catch (const ZelError &e) {
        warning = e.message();
        return companion;
    }
    // take removes the key even when its value is not a known name, so "fit": "stretch" ends up
    // neither in fit nor in otherKeys.
    companion.fit = fitOf(root.take(fitKey));
    companion.crop = cropOf(root.take(cropKey));
    // toBool answers false for a value that is not a bool, so without the isBool test "hidpi":
    // "yes" would be stored as a set false instead of staying unset.
    if (const QJsonValue hidpi = root.take(hidpiKey); hidpi.isBool())
        companion.hidpi = hidpi.toBool();
    // Outside input that reaches the page: only a language tag is taken.
    if (const QString lang = root.take(langKey).toString(); isLanguageTag(lang))
        companion.lang = lang;
    // A format left in otherKeys would make isEmpty false, and save would then write a companion
    // without options instead of removing it.
    root.remove(formatKey);
    companion.otherKeys = root;
    return companion;
}

void ProjectCompanion::save(const QString &projectFile) const
{
    const QString path = pathOf(projectFile);
    if (isEmpty()) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw ZelError(QStringLiteral("%1: cannot remove").arg(path));
        return;
    }
    QJsonObject root = otherKeys;
    root.insert(formatKey, formatVersion);
    if (fit)
        root.insert(fitKey, fitName(*fit));
    if (hidpi)
        root.insert(hidpiKey, *hidpi);
    if (crop)
        root.insert(cropKey, *crop == CropMode::Attention ? QStringLiteral("attention") : QStringLiteral("centre"));
    if (!lang.isEmpty())
        root.insert(langKey, lang);
    writeFileAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Indented));
}

bool ProjectCompanion::follow(const QString &fromProject, const QString &toProject, bool move)
{
    const QString from = pathOf(fromProject);
    const QString to = pathOf(toProject);
    if (fromProject.isEmpty() || from == to || !QFileInfo(from).isFile())
        return true;
    try {
        // The copy comes before the removal, so a failed copy leaves the old companion in place.
        // On a move a failed removal also answers false, though the copy exists by then.
        copyFileAtomically(from, to);
    } catch (const ZelError &) {
        return false;
    }
    return !move || QFile::remove(from);
}

// Unset options leave the caller's values as they are; lang is not passed on here.
void ProjectCompanion::applyTo(BuildOptions &options) const
{
    if (fit)
        options.fitMode = *fit;
    if (hidpi)
        options.hidpi = *hidpi;
    if (crop)
        options.cropMode = *crop;
}
