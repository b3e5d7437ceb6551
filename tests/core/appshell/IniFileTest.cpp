/*
 * Checks how ini text is looked up, what saving does to the rest of a file, and how rectangles are
 * turned into text and back. The tests put raw bytes on disk and build an IniFile from the path,
 * which gives them control over byte-order mark and line ends. After save() the file is compared
 * byte for byte, not just read back through the same class.
 */
#include "appshell/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The QFile is closed by its destructor on return, so the bytes are on disk before an IniFile
// opens the path. The name is fixed: a second call with the same folder replaces the file.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath("test.ini");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

TEST(IniFile, ReadingRules)
{
    QTemporaryDir dir;
    // The line ends are mixed on purpose. If the lone CR after "Carbon=2" did not end the line,
    // Odd would be swallowed into Carbon's value.
    const QByteArray text = "\xEF\xBB\xBF; a comment=1\r\n"
                            "[System]\r\n"
                            "Debug=1\n"
                            "  debug = 0  \n"
                            "Carbon=2\r"
                            "Odd=-1\n"
                            "Junk=yes\n"
                            "Empty=\n"
                            "Size= 42 \n"
                            "BadSize=4x\n"
                            "[ setting ]\n"
                            "WaterMark= Made by 私 | 2024 \n"
                            "[System]\n"
                            "Late=1\n";
    const IniFile ini(writeFile(dir, text));
    // Values that must come from the file are asked for with the default false and expected true,
    // while junk, empty and absent ones use the default true. A lookup that mixes up the two cases
    // therefore fails.
    const struct {
        const char *what, *section, *key;
        bool defaultValue, expected;
    } booleans[] = {
        {"byte-order mark and LF lines", "System", "Debug", false, true},
        {"first occurrence wins over a later spelling", "SYSTEM", "DEBUG", false, true},
        {"any non-zero integer is true, CR ends a line", "System", "Carbon", false, true},
        {"negative integers are true", "System", "Odd", false, true},
        {"junk gives the default", "System", "Junk", true, true},
        {"an empty value gives the default", "System", "Empty", true, true},
        {"an absent key gives the default", "System", "Missing", true, true},
        {"a comment line is no key", "", "; a comment", false, false},
        {"a repeated section is searched too", "System", "Late", false, true},
    };
    for (const auto &c : booleans) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ini.readBool(c.section, c.key, c.defaultValue), c.expected);
    }
    EXPECT_EQ(ini.readInt("System", "Size", 7), 42);
    // "4x" is rejected as a whole; reading its leading digit would give 4 instead of the default
    // 7.
    EXPECT_EQ(ini.readInt("System", "BadSize", 7), 7);
    EXPECT_EQ(ini.readString("Setting", "watermark", ""), "Made by 私 | 2024") << "names ignore case and blanks";
    EXPECT_EQ(ini.readString("Files", "LastPictFolder", "/home/u/Pictures"), "/home/u/Pictures");
}

TEST(IniFile, WritingKeepsEverythingElse)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "; written by hand\n"
                                        "[Setting]\n"
                                        "cbCaptionSet=1\n"
                                        "; keep me\n"
                                        "Unknown=x\n"
                                        "\n"
                                        "[Plugin]\n"
                                        "Other=y\n");
    IniFile ini(path);
    // An existing key is found whatever its case, and its line keeps the spelling of the file:
    // "cbCaptionSet=3".
    ini.writeInt("setting", "CBCAPTIONSET", 3);
    ini.writeBool("Setting", "ActShowMenuBar", false);
    // The CR and the LF each become a blank, which gives the two blanks expected below. Kept as
    // they are, they would break the value into two lines.
    ini.writeString("Files", "LastPictFolder", "/p/one\r\ntwo");
    ASSERT_TRUE(ini.save());
    // The input had bare LF and no byte-order mark; saving writes the mark and CRLF throughout. A
    // new key goes below the last entry of its section, before the blank line, and a new section
    // goes to the end.
    EXPECT_EQ(readBytes(path), QByteArray("\xEF\xBB\xBF; written by hand\r\n"
                                          "[Setting]\r\n"
                                          "cbCaptionSet=3\r\n"
                                          "; keep me\r\n"
                                          "Unknown=x\r\n"
                                          "ActShowMenuBar=0\r\n"
                                          "\r\n"
                                          "[Plugin]\r\n"
                                          "Other=y\r\n"
                                          "\r\n"
                                          "[Files]\r\n"
                                          "LastPictFolder=/p/one  two\r\n"));
    EXPECT_EQ(IniFile(path).readInt("Setting", "cbCaptionSet", 0), 3);
}

TEST(IniFile, MissingFileReadsEmptyAndUnwritableFolderFailsToSave)
{
    IniFile ini("/nonexistent-folder/zel.ini");
    EXPECT_TRUE(ini.lines().isEmpty());
    EXPECT_TRUE(ini.readBool("System", "Carbon", true));
    ini.writeBool("System", "Carbon", false);
    EXPECT_FALSE(ini.save());
}

TEST(IniFile, RectangleText)
{
    // The four numbers are left, top, right and bottom, with right and bottom exclusive: 500 - 10
    // gives the width 490. An unreadable number counts as 0 and a fifth field is ignored. In the
    // last case the width would be 4294967295, which no int can hold, so the result is the null
    // rectangle.
    const struct {
        const char *text;
        QRect expected;
    } cases[] = {
        {"10|10|500|400", QRect(10, 10, 490, 390)},
        {"-1920|0|-100|1080", QRect(-1920, 0, 1820, 1080)},
        {"10|10|10|400", QRect()},
        {"10|10|500", QRect()},
        {"", QRect()},
        {"x|0|5|5", QRect(0, 0, 5, 5)},
        {"0|0|5|5|junk", QRect(0, 0, 5, 5)},
        {"-2147483648|0|2147483647|10", QRect()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IniFile::rectFromText(c.text), c.expected);
    }
    // The right edge is written as 10 + 490 = 500; QRect::right() would give 499.
    EXPECT_EQ(IniFile::rectToText(QRect(10, 10, 490, 390)), "10|10|500|400");
}
