#pragma once
// The gallery options a project file cannot hold, kept beside it as "NAME.zel.json": how photos
// fill the gallery size (cropped, letterboxed or on a blurred backdrop), the double-size copies and
// where automatic crops go. The .zel format stays as every reader of it expects; a project without
// a companion builds as before.
//
// The file is JSON: {"format": 1, "fit": "crop" | "letterbox" | "blur", "hidpi": bool,
// "crop": "centre" | "attention", "lang": language tag of the page}. A key not present is not set (the caller's default
// applies); keys this version does not know are kept and written back. A companion that cannot be read or parsed is
// told (load's warning) and read as empty; the project still opens. Written atomically.

#include "imaging/loading/AttentionCrop.h"
#include "imaging/pixels/FitFrame.h"

struct BuildOptions;

#include <QJsonObject>
#include <QString>
#include <optional>

struct ProjectCompanion {
    static constexpr int formatVersion = 1;

    std::optional<FitMode> fit;
    std::optional<bool> hidpi;
    std::optional<CropMode> crop;
    // The page's language tag (isLanguageTag); empty when not set.
    QString lang;
    // Keys of later versions, written back as they were.
    QJsonObject otherKeys;

    // The companion's path for a project file.
    static QString pathOf(const QString &projectFile);
    // The companion of the project; empty when there is none. warning names the file and says why
    // when one exists but cannot be used.
    static ProjectCompanion load(const QString &projectFile, QString &warning);
    // Writes it beside the project, or removes an empty one; ZelError naming the file on failure.
    void save(const QString &projectFile) const;
    // The companion goes with its project to another name (Save As copies it, a rename moves it);
    // false when one was there and could not follow.
    static bool follow(const QString &fromProject, const QString &toProject, bool move);
    // The options that are set, into a build's options.
    void applyTo(BuildOptions &options) const;

    bool isEmpty() const { return !fit && !hidpi && !crop && lang.isEmpty() && otherKeys.isEmpty(); }
};

// Whether text is a language tag such as en or pt-BR: what a page may declare in <html lang>.
bool isLanguageTag(const QString &text);
