/*
 * Types into the hex colour edit key by key and checks the text, the colour and the signals after
 * it. Each accepted change gives a colour at once, so a half-typed entry already counts, while a
 * refused change puts back the text of the last accepted colour and signals the rejection.
 */
#include "color/HexColorEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(HexColorEdit, TypingChecksEveryChange)
{
    const struct {
        const char *what;
        const char *typed; // over the selected text "#3366CC"
        const char *text;  // in the edit afterwards
        QRgb color;
        // "#1x" shows the rule: "#1" is accepted as 000001, the x is refused once, and the text
        // comes back in full form as "#000001". In "#12345678" the 7 and the 8 are refused
        // separately, hence two.
        int rejections;
    } cases[] = {
        {"# and six digits pick blue", "#0000FF", "#0000FF", qRgb(0, 0, 255), 0},
        {"six digits without # pick it too, as typed", "0000ff", "0000ff", qRgb(0, 0, 255), 0},
        {"a few digits are RRGGBB with leading zeros", "#ff", "#ff", qRgb(0, 0, 255), 0},
        {"the 8th and 9th characters beep and the last accepted text comes back", "#12345678", "#123456",
         qRgb(0x12, 0x34, 0x56), 2},
        {"a letter that is no hex digit", "#1x", "#000001", qRgb(0, 0, 1), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HexColorEdit edit;
        edit.setColor(qRgb(0x33, 0x66, 0xCC));
        // The spies start after setColor, so they count what typing causes.
        QSignalSpy entered(&edit, &HexColorEdit::colorEntered);
        QSignalSpy rejected(&edit, &HexColorEdit::entryRejected);
        edit.selectAll();
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QLatin1String(c.text));
        EXPECT_EQ(edit.color(), c.color);
        EXPECT_EQ(rejected.count(), c.rejections);
        ASSERT_FALSE(entered.isEmpty());
        EXPECT_EQ(entered.last()[0].value<QRgb>(), c.color);
    }

    HexColorEdit edit;
    edit.setColor(qRgb(1, 2, 3));
    QSignalSpy rejected(&edit, &HexColorEdit::entryRejected);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("#010203")) << "an empty edit is refused too";
    EXPECT_EQ(rejected.count(), 1);
}
