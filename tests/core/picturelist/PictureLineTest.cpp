/*
 * Pins the text form of a picture, in which each field ends with the separator character. Single
 * records go through makePictureLine and applyPictureFields, and whole lists through pictureLines
 * and setPictureLines. The tests fix the order of the fields, how malformed state text is read,
 * and how the number of fields decides what is taken. The last test sends two pictures from one
 * list into another and writes them out again.
 */
#include "picturelist/PictureLine.h"
#include "picturelist/PictureList.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QChar separator = pictureLineSeparator;

// Ends each field, the last one included, with the separator, so two fields carry two separators.
QString line(const QStringList &fields)
{
    QString line;
    for (const QString &f : fields)
        line += f + separator;
    return line;
}

} // namespace

TEST(PictureLine, WritesFieldsInOrderWithReservedTextsLastFirst)
{
    PictureItem info;
    info.fileName = "/p/a.jpg";
    info.userAngle = 90;
    // The state field holds button id 0, angle 90, the crop tag and these four numbers joined with
    // bars, then four r.
    info.cropRect = {12, 0, 812, 600};
    info.text.url = "http://x";
    info.text.target = "_blank";
    info.text.topic = "New";
    info.text.title = "Sea, sky";
    // Reserved texts are written from index 7 down to 0, so r7 comes right after the title and
    // seven empty fields follow it.
    info.text.reserved[7] = "r7";
    info.text.description = QStringList{"one", "two"};
    EXPECT_EQ(makePictureLine(info), line({"/p/a.jpg", "0, 90,crop,12|0|812|600,r,r,r,r", "http://x", "_blank", "New",
                                           "Sea, sky", "r7", "", "", "", "", "", "", "", "one", "two"}));
}

TEST(PictureLine, SeparatorInsideValueIsDroppedSoFieldsStayInPlace)
{
    PictureItem info;
    info.fileName = "/p/a.jpg";
    // A separator kept in the title would push every later field one place on, and the surplus one
    // would show up as a memo line. That is why the description is checked too.
    info.text.title = QString("A") + separator + "B";
    PictureList list;
    list.setPictureLines({makePictureLine(info)});
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemAt(0)->text.title, "AB");
    EXPECT_TRUE(list.itemAt(0)->text.description.isEmpty());
}

TEST(PictureLine, ReadsStateFieldLeniently)
{
    struct Case {
        const char *what;
        QString state;
        int buttonId, angle;
        Rect crop;
        QString rsv1;
    };
    // The state needs more than three comma parts and the crop needs four bar pieces. "5|q|7|8"
    // has four pieces and gives 5, 0, 7, 8, while "1|2|3" leaves the crop empty.
    const Case cases[] = {
        {"well-formed state", "7, 270,crop,1|2|3|4,r,r,r,r", 7, 270, {1, 2, 3, 4}, "crop"},
        {"numbers that are not numbers read as 0, three crop pieces give no crop",
         "x, y,crop,1|2|3,r,r,r,r",
         0,
         0,
         {},
         "crop"},
        {"a malformed crop piece reads as 0", "1, 2,zz,5|q|7|8", 1, 2, {5, 0, 7, 8}, "zz"},
        {"three parts or fewer leave the state alone", "5, 90,crop", 0, 0, {}, "crop"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PictureItem info;
        // Thirteen fields are the fewest that the next test shows yielding user data.
        applyPictureFields(QStringList{"f", c.state, "", "", "", "", "", "", "", "", "", "", ""}, info);
        EXPECT_EQ(info.buttonId, c.buttonId);
        EXPECT_EQ(info.userAngle, c.angle);
        EXPECT_EQ(info.cropRect, c.crop);
        EXPECT_EQ(info.cropTag, c.rsv1);
    }
}

TEST(PictureLine, FieldCountDecidesWhatIsRead)
{
    const QString state = "3, 180,crop,0|0|0|0,r,r,r,r";
    struct Case {
        const char *what;
        QStringList fields;
        QString title;
        QStringList memo;
    };
    // The last row has 17 fields: 14 fixed ones, then three memo lines, of which the empty middle
    // one must stay a line.
    const Case cases[] = {
        {"twelve fields keep only the path", {"f", state, "u", "t", "b", "T", "", "", "", "", "", ""}, "", {}},
        {"thirteen fields: user data, no memo", {"f", state, "u", "t", "b", "T", "", "", "", "", "", "", ""}, "T", {}},
        {"memo lines follow the fourteen fixed fields",
         {"f", state, "u", "t", "b", "T", "", "", "", "", "", "", "", "", "m1", "", "m3"},
         "T",
         {"m1", "", "m3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PictureItem info;
        applyPictureFields(c.fields, info);
        EXPECT_EQ(info.text.title, c.title);
        EXPECT_EQ(info.text.description, c.memo);
    }
}

TEST(PictureLine, RoundTripThroughTheListKeepsUserDataButNotSelection)
{
    QTemporaryDir dir;
    PictureList list;
    list.setFilePaths({dir.filePath("a.b.jpg"), dir.filePath("c.png")});
    PictureItem *first = list.itemAt(0);
    first->buttonId = 4;
    first->userAngle = 270;
    first->cropRect = {1, 2, 30, 40};
    first->cropTag = "kept";
    // Set only to show that a line does not carry the selection.
    first->selected = true;
    first->text = PictureText{
        {"line 1", "line, 2", "line 3"}, "Title, with comma", "Banner", "http://example.org/", "_blank", {}};
    const QStringList attr = list.pictureLines();

    PictureList copy;
    copy.setPictureLines(QStringList{attr[0], "", attr[1]});
    ASSERT_EQ(copy.count(), 2) << "an empty line carries no picture";
    PictureItem *const back = copy.itemAt(0);
    EXPECT_EQ(back->fileName, first->fileName);
    EXPECT_EQ(back->buttonId, 4);
    EXPECT_EQ(back->userAngle, 270);
    EXPECT_EQ(back->cropRect, (Rect{1, 2, 30, 40}));
    EXPECT_EQ(back->cropTag, "kept");
    EXPECT_EQ(back->text.description, first->text.description);
    EXPECT_EQ(back->text.title, first->text.title);
    EXPECT_EQ(back->text.topic, "Banner");
    EXPECT_EQ(back->text.url, "http://example.org/");
    EXPECT_EQ(back->text.target, "_blank");
    EXPECT_FALSE(back->selected);
    EXPECT_EQ(copy.itemAt(1)->text.title, "c") << "a file-list title survives as an ordinary title";
    // Writing the copy again must give identical lines, which covers whatever the checks above do
    // not compare.
    EXPECT_EQ(copy.pictureLines(), attr);
}
