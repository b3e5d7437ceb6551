/*
 * Checks the binary project file: the bytes written for settings, the encodings accepted on
 * reading, and what happens when a file cannot be read or saved. Small helpers build the streams
 * by hand: record puts a property name before its encoded value, and projectWith adds the header
 * and the end marks. Settings then load them from memory or from a file in the test's temporary
 * folder. Expected bytes are spelled out as hexadecimal text, so a change to the format shows up
 * here even if writer and reader still agree with each other.
 */
#include "base/AtomicFile.h"
#include "base/ZelError.h"
#include "generator/Extended80.h"
#include "generator/GallerySettings.h"
#include "generator/ObjectStream.h"
#include "generator/PublishedProperties.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace {

QByteArray hex(const char *hex)
{
    // fromHex skips characters that are not hexadecimal digits, so the blanks in the byte strings
    // below serve only to group the digits.
    return QByteArray::fromHex(hex);
}

QByteArray stringValue(const QString &text)
{
    ObjectStreamWriter w;
    w.writeString(text);
    return w.bytes;
}

// A project file whose property records are the given bytes.
QByteArray projectWith(const QByteArray &records)
{
    // The header is 21 bytes long and its last four, the size, stay zero whatever the records
    // hold. Loading still succeeds with such streams, so the reader must not depend on that field.
    // After the signature come the class name and the object name, each behind its length byte (0B
    // for 11 characters, 07 for 7). The two closing zeros end the property list and the list of
    // child objects.
    return hex("FF0A0054434F4D5A454C4353533100301000000000") + "TPF0" + hex("0B") + "TComZelCSS1" + hex("07")
           + "ZelCSS1" + records + hex("0000");
}

QByteArray record(const char *name, const QByteArray &value)
{
    // The name's length has to fit in the single byte in front of it. The value must already start
    // with its type tag, since nothing is added between name and value.
    return QByteArray(1, char(strlen(name))) + name + value;
}

class ProjectFileTest : public ::testing::Test {
protected:
    QString pathOf(const char *name) const { return dir.filePath(name); }
    QString write(const char *name, const QByteArray &bytes) const
    {
        QFile file(pathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file closes when this function returns, which flushes the bytes, so a caller can
        // load the path straight away.
        return file.fileName();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ProjectFileTest, InitialObjectStreamsAsDocumented)
{
    const QByteArray bytes = GallerySettings().streamBytes();
    EXPECT_TRUE(bytes.startsWith(hex("FF0A0054434F4D5A454C4353533100 3010")));
    // The size is stored with its lowest byte first and counts everything after the 21-byte
    // header. The top byte is widened to quint32 before the shift, because a value of 128 or more
    // moved up by 24 bits would not fit in an int.
    const quint32 size =
        quint8(bytes[17]) | quint8(bytes[18]) << 8 | quint8(bytes[19]) << 16 | quint32(quint8(bytes[20])) << 24;
    EXPECT_EQ(size, quint32(bytes.size() - 21));
    const QByteArray records = hex("5450463 0 0B54436F6D5A656C43535331 075A656C43535331"
                                   "12 4261636B47726F756E64436F6C6F72486578 0606464646464646"
                                   "0A 4964656E746966696572 06077A656C63737331"
                                   "0A 5374796C655368656574 06097374796C652E637373");
    EXPECT_EQ(bytes.mid(21, records.size()), records);
    // These records show one value type each: a one-byte integer, an extended real, a false flag,
    // a colour stored by name and a two-byte integer. In the last, B0 04 is read with the low byte
    // first, 0x04B0 = 1200, the initial demoWidth.
    for (const char *record :
         {"0E436F6E74726F6C6C65725479706502 00", "0F5472616E736974447572617469 6F6E0500000000000000 80FF3F",
          "0B50726F677265737342617208", "0A5374617274436F6C6F7207 07636C426C61636B", "0944656D6F5769647468 03B004"}) {
        SCOPED_TRACE(record);
        EXPECT_TRUE(bytes.contains(hex(record)));
    }
    EXPECT_FALSE(bytes.contains("SlideshowInterval"));
    EXPECT_FALSE(bytes.contains("OutFolder"));
    // The object's position comes last: A7 00 is 167 for Left and 5A 02 is 602 for Top, followed
    // by the two end marks.
    EXPECT_TRUE(bytes.endsWith(hex("044C65667403A700 03546F70035A02 0000")));
}

TEST_F(ProjectFileTest, StringTagFollowsTheEncodingRule)
{
    // Tag 12 counts UTF-16 units, not bytes: the single character 6D77 has count 1 and is stored
    // as 77 6D. Tag 14 counts UTF-8 bytes, so the four letters of café give 5. For ASCII, 300 is
    // 0x012C and no longer fits in the one length byte of tag 06, so tag 0C with four length bytes
    // takes over.
    const struct {
        const char *what;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"a Japanese line is UTF-16", "海", hex("12010000 00776D")},
        {"an empty line is UTF-16 with count 0", "", hex("1200000000")},
        {"short ASCII has a length byte", "abc", hex("0603") + "abc"},
        {"ASCII of 256 bytes or more has a 4-byte length", QString(300, 'x'), hex("0C2C010000") + QByteArray(300, 'x')},
        {"mostly Latin text is UTF-8", "café", hex("1405000000") + QString("café").toUtf8()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stringValue(c.text), c.bytes);
    }
}

TEST_F(ProjectFileTest, ExtendedRealsConvertExactly)
{
    const double values[] = {1.0,
                             0.5,
                             4.0,
                             -2.5,
                             1e-300,
                             0.0125,
                             std::numeric_limits<double>::denorm_min(),
                             2.2250738585072009e-308,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             -0.0,
                             std::numeric_limits<double>::infinity()};
    for (double v : values) {
        SCOPED_TRACE(v);
        const double back = extendedToDouble(doubleToExtended(v));
        // Comparing the bytes tells -0.0 from 0.0, which the == operator treats as equal. NaN is
        // left out of this list and tested on its own below, since it does not equal itself.
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
    }
    // The ten bytes are stored lowest first: a 64-bit mantissa whose top bit is the explicit
    // leading 1, then 15 exponent bits and the sign. The exponent is biased by 16383, so 1.0 ends
    // in 3FFF. For -4.0 it is 16383 + 2 = 4001, and the sign bit makes that C001.
    EXPECT_EQ(doubleToExtended(1.0), (Extended80{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
    EXPECT_EQ(doubleToExtended(-4.0), (Extended80{0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0xC0}));
    EXPECT_TRUE(std::isnan(extendedToDouble(doubleToExtended(std::nan("")))));
    const Extended80 huge{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F};
    const Extended80 tinyNegative{0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x80};
    EXPECT_EQ(extendedToDouble(huge), std::numeric_limits<double>::infinity()) << "beyond the double range";
    EXPECT_EQ(extendedToDouble(tinyNegative), -0.0);
    // The comparison before this one would also pass for +0.0, so the sign has to be checked
    // separately.
    EXPECT_TRUE(std::signbit(extendedToDouble(tinyNegative)));
    const Extended80 third{0xAB, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xFD, 0x3F};
    EXPECT_EQ(extendedToDouble(third), 1.0 / 3.0) << "a 64-bit mantissa rounds to the nearest double";
}

TEST_F(ProjectFileTest, SaveLoadRoundTripAndChangeDetection)
{
    GallerySettings saved;
    saved.pageTitle = "海の写真";
    // 70000 does not fit in 16 bits and -300 does not fit in 8, so the round trip covers a wide
    // integer and a negative one of more than one byte.
    saved.imageWidth = 70000;
    saved.thumbWidth = -300;
    saved.slideshowInterval = 4.5;
    saved.startColor = 0x123456;
    saved.endColor = 0xF0CAA6;
    saved.showTopic = true;
    // The literal is split after \x19 because a hexadecimal escape takes in every hex digit that
    // follows; written in one piece, the 0 would become part of the character code.
    saved.pictureLines = QStringList{"/p/1.jpg\x19"
                                     "0, 0,crop,0|0|0|0,r,r,r,r\x19",
                                     "", "/p/二.jpg\x19"};
    saved.descriptions = QStringList{"line 1", "行 2"};
    // A Left of 0 is not written at all, so a loaded object keeps its initial 167. It is set to 0
    // again further down, because otherwise the two streams would differ in this one property.
    saved.left = 0;
    const QString path = pathOf("p.zel");
    EXPECT_TRUE(saved.isUpdated(path)) << "no file yet";
    saved.saveToFile(path);
    EXPECT_FALSE(saved.isUpdated(path));
    saved.saveToFile(path);
    EXPECT_FALSE(saved.isUpdated(path)) << "saving twice gives the same bytes";
    EXPECT_FALSE(saved.streamBytes().contains("Left"));

    GallerySettings loaded;
    ASSERT_NO_THROW(loaded.loadFromFile(path));
    EXPECT_EQ(loaded.endColor, 0xF0CAA6);
    EXPECT_EQ(loaded.left, 167) << "absent from the file, so kept";
    loaded.left = 0;
    EXPECT_EQ(loaded.streamBytes(), saved.streamBytes());

    // Each change starts from a newly loaded object, so one difference alone has to be noticed,
    // even a real that moves by 0.0000001.
    for (auto change : std::initializer_list<std::function<void(GallerySettings &)>>{
             [](GallerySettings &z) { z.showTopic = false; }, [](GallerySettings &z) { z.pictureLines[1] = "x"; },
             [](GallerySettings &z) { z.descriptions.clear(); },
             [](GallerySettings &z) { z.slideshowInterval = 4.5000001; }}) {
        GallerySettings changed;
        ASSERT_NO_THROW(changed.loadFromFile(path));
        change(changed);
        EXPECT_TRUE(changed.isUpdated(path));
    }
}

TEST_F(ProjectFileTest, AbsentPropertiesKeepTheirValues)
{
    // D0 02 is 0x02D0 = 720, the only property in this file. The other values are set before
    // loading and must survive it, the string list included.
    const QString path = write("only-width.zel", projectWith(record("ImageWidth", hex("03D002"))));
    GallerySettings z;
    z.slideshowInterval = 3;
    z.descriptions = QStringList{"kept"};
    z.pageTitle = "kept";
    ASSERT_NO_THROW(z.loadFromFile(path));
    EXPECT_EQ(z.imageWidth, 720);
    EXPECT_EQ(z.slideshowInterval, 3);
    EXPECT_EQ(z.descriptions, QStringList{"kept"});
    EXPECT_EQ(z.pageTitle, "kept");
}

TEST_F(ProjectFileTest, ReaderAcceptsEveryEncodingOfAValue)
{
    // These are forms that streamBytes need not choose itself: colours by name and as a four-byte
    // number (56 34 12 00 gives 0x123456), a flag name in capitals, and strings with long lengths
    // although they are short. One-byte integers are signed, so FF is read as -1. A list starts
    // with 01 and ends with 00, and an empty line inside it does not end it, because that line
    // still has its own tag and count.
    const QByteArray records = record("StartColor", hex("07 09") + "clBtnFace") + record("EndColor", hex("04 56341200"))
                               + record("ShowButton", hex("07 05") + "FALSE")
                               + record("PageTitle", hex("0C03000000") + "abc")
                               + record("HTML", hex("1403000000") + "x.h") + record("ImageHeight", hex("02FF"))
                               + record("AttrLS.Strings", hex("01") + stringValue("海") + stringValue("") + hex("00"));
    GallerySettings z;
    ASSERT_NO_THROW(z.loadFromFile(write("all.zel", projectWith(records))));
    EXPECT_EQ(z.startColor, Color(0xFF00000F));
    EXPECT_EQ(z.endColor, 0x123456);
    EXPECT_FALSE(z.showButton);
    EXPECT_EQ(z.pageTitle, "abc");
    EXPECT_EQ(z.html, "x.h");
    EXPECT_EQ(z.imageHeight, -1);
    EXPECT_EQ(z.pictureLines, (QStringList{"海", ""}));
}

// A choice is stored as its number; a number outside its table, as an older or hand-made file may
// hold, is read and written back as it is.
TEST_F(ProjectFileTest, ChoicesKeepTheNumbersTheFileStores)
{
    const QByteArray records = record("ControllerType", hex("0202")) + record("FrameType", hex("0207"))
                               + record("ShowZelHeader", hex("0203")) + record("CommentPosIndex", hex("0200"))
                               + record("CtrlPosition", hex("02FF"));
    GallerySettings z;
    ASSERT_NO_THROW(z.loadFromBytes(projectWith(records)));
    EXPECT_EQ(z.controllerType, ControllerType::Dots);
    EXPECT_EQ(int(z.frameType), 7);
    EXPECT_EQ(z.pageLayout, PageLayout::SiteTwoColumns);
    EXPECT_EQ(z.captionPosition, CaptionPosition::Hidden);
    EXPECT_EQ(int(z.controllerAlignment), -1);
    const QByteArray bytes = z.streamBytes();
    for (const char *name : {"ControllerType", "FrameType", "ShowZelHeader", "CommentPosIndex", "CtrlPosition"}) {
        SCOPED_TRACE(name);
        // Steps back one byte to take in the name's length. The piece cut out is that byte, the
        // name, the integer tag and the one-byte value, hence the name's length plus 3, and it
        // must reappear unchanged in the stream.
        const int at = int(records.indexOf(name)) - 1;
        EXPECT_TRUE(bytes.contains(records.mid(at, int(strlen(name)) + 3)));
    }

    setPropertyFromText(z, "FrameType", "1");
    EXPECT_EQ(z.frameType, FrameType::Shadow);
    EXPECT_EQ(findPublishedProperty("ControllerType")->integer(z), 2);
}

TEST_F(ProjectFileTest, ReadErrorsGiveTheReaderTexts)
{
    const QByteArray valid = projectWith(record("ImageWidth", hex("02 10")));
    // An error inside a property is prefixed with the object and property path, while a stream
    // that simply runs out gives the bare read error. The early end cuts off both end marks and
    // the value byte, leaving an integer tag with nothing behind it. The two limits are exceeded
    // by exactly one: 100001 lines against 100000, and 1048577 characters against 1048576.
    const struct {
        const char *what;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"wrong signature", QByteArray(valid).replace("TPF0", "TPF1"), "ストリーム形式が無効です"},
        {"wrong resource type", QByteArray(valid).replace(1, 1, "\x0B"), "ストリーム形式が無効です"},
        {"unknown property", projectWith(record("Foo", hex("0201"))),
         "ZelCSS1.Foo の読み取り中のエラー : プロパティ Foo が存在しません"},
        {"value tag that does not fit", projectWith(record("ImageWidth", hex("0603") + "abc")),
         "ZelCSS1.ImageWidth の読み取り中のエラー : プロパティ値が無効です"},
        {"unknown colour name", projectWith(record("StartColor", hex("0705") + "clFoo")),
         "ZelCSS1.StartColor の読み取り中のエラー : プロパティ値が無効です"},
        {"path through a value", projectWith(record("ImageWidth.Strings", hex("0201"))),
         "ZelCSS1.ImageWidth.Strings の読み取り中のエラー : プロパティのパスが無効です"},
        {"file ends early", valid.left(valid.size() - 3), "ストリームからの読み取りエラー"},
        {"string length of 2 GB", projectWith(record("PageTitle", hex("14 00000080") + "abc")),
         "ストリームからの読み取りエラー"},
        {"list that never ends",
         projectWith(record("AttrLS.Strings", hex("01") + stringValue("a") + stringValue("b"))).chopped(2),
         "ストリームからの読み取りエラー"},
        {"name without terminator", hex("FF0A00414243"), "ストリームからの読み取りエラー"},
        {"more list lines than any project has",
         projectWith(record("AttrLS.Strings", hex("01") + stringValue("").repeated(100001) + hex("00"))),
         "ZelCSS1.AttrLS.Strings の読み取り中のエラー : more than 100000 lines"},
        {"a list line longer than any picture's",
         projectWith(record("Descriptions.Strings", hex("01") + stringValue(QString(1048577, 'x')) + hex("00"))),
         "ZelCSS1.Descriptions.Strings の読み取り中のエラー : a line longer than 1048576 characters"},
        {"empty file", QByteArray(), "ストリームからの読み取りエラー"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GallerySettings z;
        // Stays empty when nothing is thrown, so input that is wrongly accepted fails the
        // comparison below.
        QString error;
        try {
            z.loadFromBytes(c.bytes);
        } catch (const ZelError &e) {
            error = e.message();
        }
        EXPECT_EQ(error, c.error);
        const QString path = write("bad.zel", c.bytes);
        try {
            z.loadFromFile(path);
            ADD_FAILURE() << "accepted";
        } catch (const ZelError &e) {
            EXPECT_EQ(e.message(), path + ": " + c.error) << "a file's error names it";
        }
    }
}

TEST_F(ProjectFileTest, PropertiesBeforeAnErrorKeepTheirNewValues)
{
    GallerySettings z;
    EXPECT_THROW(
        z.loadFromFile(write("half.zel", projectWith(record("ImageWidth", hex("0210")) + record("Nope", hex("0201"))))),
        ZelError);
    // Loading is not undone on failure: the width, 0x10 = 16, was read before the unknown property
    // and stays. A caller that needs the old state has to load into a separate object.
    EXPECT_EQ(z.imageWidth, 16);
    try {
        z.loadFromFile(pathOf("missing.zel"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const ZelError &e) {
        EXPECT_EQ(e.message(), pathOf("missing.zel") + ": the file does not exist");
    }
}

TEST_F(ProjectFileTest, OnlyRegularFilesAreReadAsProjects)
{
    const QString fifo = pathOf("pipe.zel");
    // Opening a pipe for reading waits until something writes to it, and /dev/zero never reaches
    // an end. The kind of file therefore has to be checked before it is opened or read, or this
    // test would hang. The device is reached through a symbolic link, so the check has to follow
    // links.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = pathOf("zero.zel");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    for (const QString &path : {fifo, device}) {
        SCOPED_TRACE(path.toStdString());
        GallerySettings z;
        try {
            z.loadFromFile(path);
            ADD_FAILURE() << "read";
        } catch (const ZelError &e) {
            EXPECT_EQ(e.message(), path + ": not a regular file");
        }
        // Differs from a missing file, for which isUpdated simply returns true.
        EXPECT_THROW(z.isUpdated(path), ZelError);
    }
}

TEST_F(ProjectFileTest, FailedSaveReachesTheCallerAndLeavesNoPartialFile)
{
    GallerySettings z;
    const QString project = pathOf("p.zel");
    z.saveToFile(project);
    const QByteArray saved = z.streamBytes();
    z.pageTitle = "changed";
    // The simulated limit stays in force until it is switched off with -1. The save in between is
    // checked with EXPECT, not ASSERT, so the reset is reached even if that check fails.
    simulateFullDiskAfter(10);
    EXPECT_THROW(z.saveToFile(project), ZelError) << "a full disk";
    simulateFullDiskAfter(-1);
    QFile old(project);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), saved) << "the project as it was";
    // With the good project gone, the final listing of files has to be empty, and anything that a
    // failed save left there would show. The folder named taken is not listed, as only files are
    // asked for.
    old.remove();
    EXPECT_THROW(z.saveToFile(pathOf("no/such/folder/p.zel")), ZelError);
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    EXPECT_THROW(z.saveToFile(pathOf("taken")), ZelError) << "a folder is never replaced by a project";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "no temporary file is left behind";
}
