/*
 * Checks the lookup and formatting of message texts, and the helpers that turn a user's text into
 * a file name, find a free name in a folder and take the base name from a path.
 */
#include "base/FileNames.h"
#include "build/FileNameRoutines.h"
#include "build/MessageCatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MessageCatalogue, TextsAndFormatting)
{
    EXPECT_EQ(messageText(Msg::ProductName), "ゼルHTML5ギャラリー");
    // A number without a text gives an empty string, whether it lies past the listed keys or
    // between them.
    EXPECT_EQ(messageText(static_cast<Msg>(99)), "");
    EXPECT_EQ(messageText(static_cast<Msg>(29)), "") << "no key between the listed ones";
    EXPECT_EQ(messageText(Msg::InvalidProjectName), "プロジェクト名に \\/:;*?\"<>|. を含むことは出来ません.");
    EXPECT_EQ(formatMessage(Msg::PictureAndSelectionCount, {12, 3}), "画像数=12 選択数=3");
    EXPECT_EQ(formatMessage(Msg::OutputFolderNotCreated, {"/out/"}),
              "出力先フォルダ:\r/out/\rが作成できません。出力先フォルダを指定し直してください。");
}

TEST(FileNameRoutines, sanitizeFileName)
{
    // A leading dot is replaced only if it is the very first character: ".a" gives "_a", but "
    // .a/b " starts with a space, so its dot survives the trimming. The ideographic space U+3000
    // is trimmed like an ordinary one.
    const struct {
        const char *text;
        bool noDot;
        const char *expected;
    } cases[] = {
        {" .a/b ", false, ".a_b"}, {".a", false, "_a"}, {"\u3000", false, ""},         {"x/y.html", false, "x_y.html"},
        {"a.b:c", true, "a_b_c"},  {"  ", false, ""},   {"ok name", false, "ok name"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sanitizeFileName(QString::fromUtf8(c.text), c.noDot), QString::fromUtf8(c.expected));
    }
}

TEST(FileNameRoutines, UniqueAndBaseNames)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    EXPECT_EQ(uniqueFileName("x.zel", folder), "x.zel");
    for (const char *name : {"x.zel", "x_0.zel"})
        QFile(folder + name).open(QIODevice::WriteOnly);
    // x.zel and x_0.zel are both taken, so counting from 0 the first free name is x_1.zel.
    EXPECT_EQ(uniqueFileName("x.zel", folder), "x_1.zel");
    EXPECT_EQ(uniqueFileName(folder + "x.zel", QString()), "x_1.zel") << "the folder of the name";
    QFile(folder + "trip%2.zel").open(QIODevice::WriteOnly);
    EXPECT_EQ(uniqueFileName("trip%2.zel", folder), "trip%2_0.zel") << "the user's name is not a format";
    EXPECT_EQ(baseNameOf("/p/a.b.zel"), "a.b");
}
