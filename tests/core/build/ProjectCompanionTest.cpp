/*
 * Checks the JSON file kept beside a project, named by adding ".json" to the project's path.
 * load() returns an empty companion both when there is no file and when the file cannot be used,
 * and the warning tells the two apart. save() writes the options that are set, along with unknown
 * keys it had read, or removes the file when there is nothing to store.
 */
#include "build/ProjectCompanion.h"

#include "base/AtomicFile.h"
#include "base/RegularFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProjectCompanion, RoundTripKeepsUnknownKeysAndAnEmptyOneLeavesNoFile)
{
    QTemporaryDir dir;
    const QString project = dir.filePath("trip.zel");
    EXPECT_EQ(ProjectCompanion::pathOf(project), project + ".json");
    QString warning;
    EXPECT_TRUE(ProjectCompanion::load(project, warning).isEmpty()) << "no companion: nothing set";
    EXPECT_TRUE(warning.isEmpty());

    writeFileAtomically(
        ProjectCompanion::pathOf(project),
        R"({"format": 2, "fit": "blur", "hidpi": true, "crop": "attention", "lang": "pt-BR", "zoom": 2})");
    ProjectCompanion read = ProjectCompanion::load(project, warning);
    EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
    EXPECT_EQ(read.fit, FitMode::Blur);
    EXPECT_EQ(read.hidpi, true);
    EXPECT_EQ(read.crop, CropMode::Attention);
    EXPECT_EQ(read.lang, "pt-BR");

    read.fit = FitMode::Color;
    read.save(project);
    // Parsed as plain JSON rather than through load(), to see the stored spelling: FitMode::Color
    // is written as "letterbox".
    const QJsonObject written =
        QJsonDocument::fromJson(readRegularFile(ProjectCompanion::pathOf(project), 1 << 20)).object();
    EXPECT_EQ(written.value("fit").toString(), "letterbox");
    EXPECT_EQ(written.value("lang").toString(), "pt-BR");
    EXPECT_EQ(written.value("zoom").toInt(), 2) << "a key of a later version is kept";
    EXPECT_EQ(written.value("format").toInt(), ProjectCompanion::formatVersion);

    // The file of the save above still exists here, so saving an empty companion has to delete it.
    ProjectCompanion().save(project);
    EXPECT_FALSE(QFile::exists(ProjectCompanion::pathOf(project))) << "nothing to keep, no file";
}

TEST(ProjectCompanion, ADamagedOrForeignCompanionIsToldAndReadAsEmpty)
{
    QTemporaryDir dir;
    const QString project = dir.filePath("p.zel");
    // Cut-off JSON, valid JSON whose top level is an array, and bytes that are not JSON at all.
    for (const QByteArray &bytes : {QByteArray("{\"fit\": "), QByteArray("[1, 2]"), QByteArray("\x89PNG\r\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        writeFileAtomically(ProjectCompanion::pathOf(project), bytes);
        QString warning;
        EXPECT_TRUE(ProjectCompanion::load(project, warning).isEmpty());
        EXPECT_TRUE(warning.startsWith(ProjectCompanion::pathOf(project) + ": ")) << warning.toStdString();
    }
    // The JSON itself is well formed, so the values are judged one by one. The lang value is a
    // string and passes a check of its type; it has to be rejected for its characters.
    writeFileAtomically(ProjectCompanion::pathOf(project),
                        R"({"fit": "sideways", "hidpi": "yes", "lang": "en\"><script>alert(1)</script>"})");
    QString warning;
    const ProjectCompanion odd = ProjectCompanion::load(project, warning);
    EXPECT_FALSE(odd.fit.has_value()) << "a value this version does not know leaves the option unset";
    EXPECT_FALSE(odd.hidpi.has_value());
    EXPECT_TRUE(odd.lang.isEmpty()) << "only a language tag reaches the page";
}
