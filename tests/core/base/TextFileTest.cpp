/*
 * Checks how text is cut into lines, which bytes a written file holds, and that failures arrive as
 * ZelError. Writing ends each line with CR LF, the last one too, and the round trip still gives
 * the same list because a final break adds no empty line on reading.
 */
#include "base/TextFile.h"
#include "base/ZelError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextFile, SplitsAtEveryLineBreakKind)
{
    struct Case {
        const char *what;
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"CR LF, CR and LF all end a line", QStringLiteral("a\r\nb\rc\nd"), {"a", "b", "c", "d"}},
        {"a final break adds no empty line", QStringLiteral("a\r\n"), {"a"}},
        {"two breaks in a row give an empty line", QStringLiteral("a\n\nb"), {"a", "", "b"}},
        {"LF CR is two breaks", QStringLiteral("a\n\rb"), {"a", "", "b"}},
        {"empty text has no lines", QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(splitTextLines(c.text), c.lines);
    }
}

TEST(TextFile, WritesBomAndCrLfAfterEveryLineAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    const QStringList lines{QStringLiteral("海"), QString(), QStringLiteral("x")};
    writeTextLines(path, lines);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // EF BB BF is the UTF-8 byte order mark and E6 B5 B7 is the one character of the first line;
    // the empty second line shows as two CR LF in a row.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF\xE6\xB5\xB7\r\n\r\nx\r\n"));
    EXPECT_EQ(readTextLines(path), lines);
}

TEST(TextFile, ErrorsNameTheFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.html"));
    try {
        readTextLines(missing);
        FAIL() << "no error";
    } catch (const ZelError &e) {
        EXPECT_TRUE(e.message().contains(missing));
    }
    // An empty list of lines still has to open the file, so the missing parent folders must raise
    // the error.
    EXPECT_THROW(writeTextLines(dir.filePath(QStringLiteral("no/such/folder/x.txt")), {}), ZelError);
}
