#include "base/ZelError.h"
#include "generator/ComZelCSS1.h"
#include "generator/Extended80.h"
#include "generator/ObjectStream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray StringValue(const QString &text)
{
    ObjectStreamWriter w;
    w.WriteString(text);
    return w.bytes;
}

// A project file whose property records are the given bytes.
QByteArray ProjectWith(const QByteArray &records)
{
    return Hex("FF0A0054434F4D5A454C4353533100301000000000") + "TPF0" + Hex("0B") + "TComZelCSS1" + Hex("07") + "ZelCSS1" +
           records + Hex("0000");
}

QByteArray Record(const char *name, const QByteArray &value)
{
    return QByteArray(1, char(strlen(name))) + name + value;
}

class ProjectFileTest : public ::testing::Test {
protected:
    QString PathOf(const char *name) const { return dir.filePath(name); }
    QString Write(const char *name, const QByteArray &bytes) const
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ProjectFileTest, InitialObjectStreamsAsDocumented)
{
    const QByteArray bytes = TComZelCSS1().StreamBytes();
    EXPECT_TRUE(bytes.startsWith(Hex("FF0A0054434F4D5A454C4353533100 3010")));
    const quint32 size = quint8(bytes[17]) | quint8(bytes[18]) << 8 | quint8(bytes[19]) << 16 | quint32(quint8(bytes[20])) << 24;
    EXPECT_EQ(size, quint32(bytes.size() - 21));
    const QByteArray records = Hex("5450463 0 0B54436F6D5A656C43535331 075A656C43535331"
                                   "12 4261636B47726F756E64436F6C6F72486578 0606464646464646"
                                   "0A 4964656E746966696572 06077A656C63737331"
                                   "0A 5374796C655368656574 06097374796C652E637373");
    EXPECT_EQ(bytes.mid(21, records.size()), records);
    for (const char *record : {"0E436F6E74726F6C6C65725479706502 00", "0F5472616E736974447572617469 6F6E0500000000000000 80FF3F",
                               "0B50726F677265737342617208", "0A5374617274436F6C6F7207 07636C426C61636B",
                               "0944656D6F5769647468 03B004"}) {
        SCOPED_TRACE(record);
        EXPECT_TRUE(bytes.contains(Hex(record)));
    }
    EXPECT_FALSE(bytes.contains("SlideshowInterval"));
    EXPECT_FALSE(bytes.contains("OutFolder"));
    EXPECT_TRUE(bytes.endsWith(Hex("044C65667403A700 03546F70035A02 0000")));
}

TEST_F(ProjectFileTest, StringTagFollowsTheEncodingRule)
{
    const struct {
        const char *what;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"a Japanese line is UTF-16", "海", Hex("12010000 00776D")},
        {"an empty line is UTF-16 with count 0", "", Hex("1200000000")},
        {"short ASCII has a length byte", "abc", Hex("0603") + "abc"},
        {"ASCII of 256 bytes or more has a 4-byte length", QString(300, 'x'), Hex("0C2C010000") + QByteArray(300, 'x')},
        {"mostly Latin text is UTF-8", "café", Hex("1405000000") + QString("café").toUtf8()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StringValue(c.text), c.bytes);
    }
}

TEST_F(ProjectFileTest, ExtendedRealsConvertExactly)
{
    const double values[] = {1.0, 0.5, 4.0, -2.5, 1e-300, 0.0125, std::numeric_limits<double>::denorm_min(), 2.2250738585072009e-308,
                             std::numeric_limits<double>::min(), std::numeric_limits<double>::max(), -0.0,
                             std::numeric_limits<double>::infinity()};
    for (double v : values) {
        SCOPED_TRACE(v);
        const double back = ExtendedToDouble(DoubleToExtended(v));
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
    }
    EXPECT_EQ(DoubleToExtended(1.0), (Extended80{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
    EXPECT_EQ(DoubleToExtended(-4.0), (Extended80{0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0xC0}));
    EXPECT_TRUE(std::isnan(ExtendedToDouble(DoubleToExtended(std::nan("")))));
    const Extended80 huge{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F};
    const Extended80 tinyNegative{0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x80};
    EXPECT_EQ(ExtendedToDouble(huge), std::numeric_limits<double>::infinity()) << "beyond the double range";
    EXPECT_EQ(ExtendedToDouble(tinyNegative), -0.0);
    EXPECT_TRUE(std::signbit(ExtendedToDouble(tinyNegative)));
    const Extended80 third{0xAB, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xFD, 0x3F};
    EXPECT_EQ(ExtendedToDouble(third), 1.0 / 3.0) << "a 64-bit mantissa rounds to the nearest double";
}

TEST_F(ProjectFileTest, SaveLoadRoundTripAndChangeDetection)
{
    TComZelCSS1 saved;
    saved.PageTitle = "海の写真";
    saved.ImageWidth = 70000;
    saved.ThumbWidth = -300;
    saved.SlideshowInterval = 4.5;
    saved.StartColor = 0x123456;
    saved.EndColor = 0xF0CAA6;
    saved.ShowTopic = true;
    saved.AttrLS = QStringList{"/p/1.jpg\x19" "0, 0,crop,0|0|0|0,r,r,r,r\x19", "", "/p/二.jpg\x19"};
    saved.Descriptions = QStringList{"line 1", "行 2"};
    saved.Left = 0;
    const QString path = PathOf("p.zel");
    EXPECT_TRUE(saved.IsUpdated(path)) << "no file yet";
    saved.SaveToFile(path);
    EXPECT_FALSE(saved.IsUpdated(path));
    saved.SaveToFile(path);
    EXPECT_FALSE(saved.IsUpdated(path)) << "saving twice gives the same bytes";
    EXPECT_FALSE(saved.StreamBytes().contains("Left"));

    TComZelCSS1 loaded;
    QString error;
    ASSERT_TRUE(loaded.LoadFromFile(path, &error)) << error.toStdString();
    EXPECT_EQ(loaded.EndColor, 0xF0CAA6);
    EXPECT_EQ(loaded.Left, 167) << "absent from the file, so kept";
    loaded.Left = 0;
    EXPECT_EQ(loaded.StreamBytes(), saved.StreamBytes());

    for (auto change : std::initializer_list<std::function<void(TComZelCSS1 &)>>{
             [](TComZelCSS1 &z) { z.ShowTopic = false; }, [](TComZelCSS1 &z) { z.AttrLS[1] = "x"; },
             [](TComZelCSS1 &z) { z.Descriptions.clear(); }, [](TComZelCSS1 &z) { z.SlideshowInterval = 4.5000001; }}) {
        TComZelCSS1 changed;
        ASSERT_TRUE(changed.LoadFromFile(path));
        change(changed);
        EXPECT_TRUE(changed.IsUpdated(path));
    }
}

TEST_F(ProjectFileTest, AbsentPropertiesKeepTheirValues)
{
    const QString path = Write("only-width.zel", ProjectWith(Record("ImageWidth", Hex("03D002"))));
    TComZelCSS1 z;
    z.SlideshowInterval = 3;
    z.Descriptions = QStringList{"kept"};
    z.PageTitle = "kept";
    ASSERT_TRUE(z.LoadFromFile(path));
    EXPECT_EQ(z.ImageWidth, 720);
    EXPECT_EQ(z.SlideshowInterval, 3);
    EXPECT_EQ(z.Descriptions, QStringList{"kept"});
    EXPECT_EQ(z.PageTitle, "kept");
}

TEST_F(ProjectFileTest, ReaderAcceptsEveryEncodingOfAValue)
{
    const QByteArray records = Record("StartColor", Hex("07 09") + "clBtnFace") + Record("EndColor", Hex("04 56341200")) +
                               Record("ShowButton", Hex("07 05") + "FALSE") + Record("PageTitle", Hex("0C03000000") + "abc") +
                               Record("HTML", Hex("1403000000") + "x.h") + Record("ImageHeight", Hex("02FF")) +
                               Record("AttrLS.Strings", Hex("01") + StringValue("海") + StringValue("") + Hex("00"));
    TComZelCSS1 z;
    QString error;
    ASSERT_TRUE(z.LoadFromFile(Write("all.zel", ProjectWith(records)), &error)) << error.toStdString();
    EXPECT_EQ(z.StartColor, TColor(0xFF00000F));
    EXPECT_EQ(z.EndColor, 0x123456);
    EXPECT_FALSE(z.ShowButton);
    EXPECT_EQ(z.PageTitle, "abc");
    EXPECT_EQ(z.HTML, "x.h");
    EXPECT_EQ(z.ImageHeight, -1);
    EXPECT_EQ(z.AttrLS, (QStringList{"海", ""}));
}

TEST_F(ProjectFileTest, ReadErrorsGiveTheReaderTexts)
{
    const QByteArray valid = ProjectWith(Record("ImageWidth", Hex("02 10")));
    const struct {
        const char *what;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"wrong signature", QByteArray(valid).replace("TPF0", "TPF1"), "ストリーム形式が無効です"},
        {"wrong resource type", QByteArray(valid).replace(1, 1, "\x0B"), "ストリーム形式が無効です"},
        {"unknown property", ProjectWith(Record("Foo", Hex("0201"))), "ZelCSS1.Foo の読み取り中のエラー : プロパティ Foo が存在しません"},
        {"value tag that does not fit", ProjectWith(Record("ImageWidth", Hex("0603") + "abc")),
         "ZelCSS1.ImageWidth の読み取り中のエラー : プロパティ値が無効です"},
        {"unknown colour name", ProjectWith(Record("StartColor", Hex("0705") + "clFoo")),
         "ZelCSS1.StartColor の読み取り中のエラー : プロパティ値が無効です"},
        {"path through a value", ProjectWith(Record("ImageWidth.Strings", Hex("0201"))),
         "ZelCSS1.ImageWidth.Strings の読み取り中のエラー : プロパティのパスが無効です"},
        {"file ends early", valid.left(valid.size() - 3), "ストリームからの読み取りエラー"},
        {"string length of 2 GB", ProjectWith(Record("PageTitle", Hex("14 00000080") + "abc")), "ストリームからの読み取りエラー"},
        {"list that never ends", ProjectWith(Record("AttrLS.Strings", Hex("01") + StringValue("a") + StringValue("b"))).chopped(2),
         "ストリームからの読み取りエラー"},
        {"name without terminator", Hex("FF0A00414243"), "ストリームからの読み取りエラー"},
        {"empty file", QByteArray(), "ストリームからの読み取りエラー"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TComZelCSS1 z;
        QString error;
        EXPECT_FALSE(z.LoadFromFile(Write("bad.zel", c.bytes), &error));
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(ProjectFileTest, PropertiesBeforeAnErrorKeepTheirNewValues)
{
    TComZelCSS1 z;
    EXPECT_FALSE(z.LoadFromFile(Write("half.zel", ProjectWith(Record("ImageWidth", Hex("0210")) + Record("Nope", Hex("0201"))))));
    EXPECT_EQ(z.ImageWidth, 16);
    QString error = "untouched";
    EXPECT_FALSE(z.LoadFromFile(PathOf("missing.zel"), &error));
    EXPECT_EQ(error, "untouched") << "a missing file is no error";
}

TEST_F(ProjectFileTest, FailedSaveReachesTheCallerAndLeavesNoPartialFile)
{
    TComZelCSS1 z;
    EXPECT_THROW(z.SaveToFile(PathOf("no/such/folder/p.zel")), ZelError);
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    EXPECT_THROW(z.SaveToFile(PathOf("taken")), ZelError) << "a folder is never replaced by a project";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "no temporary file is left behind";
}
