/*
 * Checks the text line that stores one picture's attributes, in both directions. MakeAttrLine
 * writes the path, a comma-separated state field, the user texts and the memo lines, each ended by
 * the separator. ApplyAttrFields reads such fields back by position, so their count and order are
 * the format. The last test sends whole items through two TCustomImgLS objects to show what
 * survives.
 */
#include "picturelist/AttrLine.h"
#include "picturelist/CustomImgLS.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QChar S = AttrSeparator;

// The separator follows the last field too.
QString Line(const QStringList &fields)
{
    QString line;
    for (const QString &f : fields)
        line += f + S;
    return line;
}

} // namespace

TEST(AttrLine, WritesFieldsInOrderWithReservedTextsLastFirst)
{
    TThumbInfo info;
    info.FileName = "/p/a.jpg";
    info.UserAngle = 90;
    info.CropR = {12, 0, 812, 600};
    info.user.URL = "http://x";
    info.user.Target = "_blank";
    info.user.Topic = "New";
    info.user.Title = "Sea, sky";
    info.user.rsv[7] = "r7";
    info.user.memoLS = QStringList{"one", "two"};
    // The state field holds the button id, the angle, the crop mark and the rectangle. After the
    // path, the state and four user texts come the eight reserved texts from index 7 down to 0,
    // which makes fourteen fixed fields. Memo lines begin at the fifteenth.
    EXPECT_EQ(MakeAttrLine(info),
              Line({"/p/a.jpg", "0, 90,crop,12|0|812|600,r,r,r,r", "http://x", "_blank", "New", "Sea, sky", "r7", "", "", "",
                    "", "", "", "", "one", "two"}));
}

TEST(AttrLine, SeparatorInsideValueIsDroppedSoFieldsStayInPlace)
{
    TThumbInfo info;
    info.FileName = "/p/a.jpg";
    info.user.Title = QString("A") + S + "B";
    TCustomImgLS list;
    list.LoadAttrLS({MakeAttrLine(info)});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.IdToPInfo(0)->user.Title, "AB");
    // Had the separator stayed in the title, every later field would move up by one and the last
    // reserved text would turn up as a memo line.
    EXPECT_TRUE(list.IdToPInfo(0)->user.memoLS.isEmpty());
}

TEST(AttrLine, ReadsStateFieldLeniently)
{
    struct Case {
        const char *what;
        QString state;
        int btnId, angle;
        TRect crop;
        QString rsv1;
    };
    // In the second and fourth cases the expected "crop" equals the default of CropRSV1, so the
    // third uses "zz" to show that the text is really read. A bad number costs just its own value,
    // but a rectangle without all four pieces is dropped whole.
    const Case cases[] = {
        {"well-formed state", "7, 270,crop,1|2|3|4,r,r,r,r", 7, 270, {1, 2, 3, 4}, "crop"},
        {"numbers that are not numbers read as 0, three crop pieces give no crop", "x, y,crop,1|2|3,r,r,r,r", 0, 0, {}, "crop"},
        {"a malformed crop piece reads as 0", "1, 2,zz,5|q|7|8", 1, 2, {5, 0, 7, 8}, "zz"},
        {"three parts or fewer leave the state alone", "5, 90,crop", 0, 0, {}, "crop"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TThumbInfo info;
        // Thirteen fields, the smallest count in these tests at which the user data is read.
        ApplyAttrFields(QStringList{"f", c.state, "", "", "", "", "", "", "", "", "", "", ""}, info);
        EXPECT_EQ(info.btnId, c.btnId);
        EXPECT_EQ(info.UserAngle, c.angle);
        EXPECT_EQ(info.CropR, c.crop);
        EXPECT_EQ(info.CropRSV1, c.rsv1);
    }
}

TEST(AttrLine, FieldCountDecidesWhatIsRead)
{
    const QString state = "3, 180,crop,0|0|0|0,r,r,r,r";
    struct Case {
        const char *what;
        QStringList fields;
        QString title;
        QStringList memo;
    };
    // The title "T" is the sixth field in each case, so the expected empty title in the first
    // depends on the count alone. The third has 6 + 8 + 3 fields, and the blank memo line in the
    // middle must be kept.
    const Case cases[] = {
        {"twelve fields keep only the path", {"f", state, "u", "t", "b", "T", "", "", "", "", "", ""}, "", {}},
        {"thirteen fields: user data, no memo", {"f", state, "u", "t", "b", "T", "", "", "", "", "", "", ""}, "T", {}},
        {"memo lines follow the fourteen fixed fields", {"f", state, "u", "t", "b", "T", "", "", "", "", "", "", "", "", "m1", "", "m3"}, "T", {"m1", "", "m3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TThumbInfo info;
        ApplyAttrFields(c.fields, info);
        EXPECT_EQ(info.user.Title, c.title);
        EXPECT_EQ(info.user.memoLS, c.memo);
    }
}

TEST(AttrLine, RoundTripThroughTheListKeepsUserDataButNotSelection)
{
    QTemporaryDir dir;
    TCustomImgLS list;
    // The second item is left untouched, so it carries the title made from its file name.
    list.AssignFileLS({dir.filePath("a.b.jpg"), dir.filePath("c.png")});
    PThumbInfo first = list.IdToPInfo(0);
    first->btnId = 4;
    first->UserAngle = 270;
    first->CropR = {1, 2, 30, 40};
    first->CropRSV1 = "kept";
    // Set so that the check for an unselected copy below means something.
    first->Selected = true;
    // The values are in member order: memo, title, topic, URL, target, reserved texts. The commas
    // show that only the state field is split at them.
    first->user = TUserInfo{{"line 1", "line, 2", "line 3"}, "Title, with comma", "Banner", "http://example.org/", "_blank", {}};
    const QStringList attr = list.GetAttrLS();

    TCustomImgLS copy;
    copy.LoadAttrLS(QStringList{attr[0], "", attr[1]});
    ASSERT_EQ(copy.Count(), 2) << "an empty line carries no picture";
    const PThumbInfo back = copy.IdToPInfo(0);
    EXPECT_EQ(back->FileName, first->FileName);
    EXPECT_EQ(back->btnId, 4);
    EXPECT_EQ(back->UserAngle, 270);
    EXPECT_EQ(back->CropR, (TRect{1, 2, 30, 40}));
    EXPECT_EQ(back->CropRSV1, "kept");
    EXPECT_EQ(back->user.memoLS, first->user.memoLS);
    EXPECT_EQ(back->user.Title, first->user.Title);
    EXPECT_EQ(back->user.Topic, "Banner");
    EXPECT_EQ(back->user.URL, "http://example.org/");
    EXPECT_EQ(back->user.Target, "_blank");
    EXPECT_FALSE(back->Selected);
    EXPECT_EQ(copy.IdToPInfo(1)->user.Title, "c") << "a file-list title survives as an ordinary title";
    // Writing the loaded list again must give identical lines, which also covers fields not
    // compared one by one.
    EXPECT_EQ(copy.GetAttrLS(), attr);
}
