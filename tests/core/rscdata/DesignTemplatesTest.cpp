/*
 * Checks the design templates in the resource folder against the list file that describes them and
 * against the factory settings. The list is read into stem, caption and description, and the stem
 * leads to the template's settings file and its preview picture. Words in a caption are turned
 * into the property values they promise, and any property without a promise must equal the
 * factory's. One design stands outside that rule and has a test of its own for the traits it must
 * have.
 */
#include "ShippedSettings.h"
#include "base/TextFile.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The stems in the order the settings dialog lists them; it remembers the selection by index.
const char *const templateStems[] = {
    "sample01_thumb",      "sample02_num",      "sample03_dot",      "sample04_noctrl",
    "sample05_thumb",      "sample06_num",      "sample07_dot",      "sample08_noctrl",
    "sample11_thumbh1",    "sample12_numh1",    "sample13_doth1",    "sample14_noctrlh1",
    "sample21_col1_thumb", "sample22_col1_num", "sample23_col1_dot", "sample24_col1_noctrl",
    "sample25_col2_thumb", "sample26_col2_num", "sample27_col2_dot", "sample28_col2_noctrl",
    "sample30_col3_thumb", "sample31_col3_num", "sample32_col3_dot", "sample33_col3_noctrl",
    "sample40_modern",
};

// The command line's default design: a design of its own, not the factory design with changes.
const QString commandLineDesign = QStringLiteral("sample40_modern");

// What a word in a caption promises about the design. A caption without a layout word is a
// plain page, one without a button word has the standard buttons.
struct CaptionRule {
    const char *word;
    const char *property;
    const char *value;
};

// A word may have several rows, as each arrow word sets both the previous and the next picture. A
// caption with "ヘッダー付" and "ドット" thus promises ShowZelHeader "1" and ControllerType "2". The
// values are written in the form propertyText gives, because the two are compared as text.
const CaptionRule captionRules[] = {
    {"ヘッダー付", "ShowZelHeader", "1"},       {"1段サイト", "ShowZelHeader", "2"},
    {"2段組サイト", "ShowZelHeader", "3"},      {"3段組サイト", "ShowZelHeader", "4"},
    {"サムネイル", "ControllerType", "0"},      {"番号", "ControllerType", "1"},
    {"ドット", "ControllerType", "2"},          {"コントローラ無", "ControllerType", "3"},
    {"白矢印", "PrevArrowFile", "01-prev.png"}, {"白矢印", "NextArrowFile", "01-next.png"},
    {"緑矢印", "PrevArrowFile", "02-prev.png"}, {"緑矢印", "NextArrowFile", "02-next.png"},
    {"丸矢印", "PrevArrowFile", "05-prev.png"}, {"丸矢印", "NextArrowFile", "05-next.png"},
};

// Looks for each rule's word anywhere in the caption, so the order of the words does not matter.
// Two words for the same property are reported as a failure and the later row wins, so the caller
// still gets a usable map.
QMap<QString, QString> promisedByCaption(const QString &caption)
{
    QMap<QString, QString> promised;
    for (const CaptionRule &rule : captionRules) {
        // The words are Japanese and need decoding from UTF-8; the property names are plain ASCII,
        // for which Latin-1 is enough.
        if (caption.contains(QString::fromUtf8(rule.word))) {
            EXPECT_FALSE(promised.contains(QLatin1String(rule.property)))
                << "caption names two values of " << rule.property;
            promised.insert(QLatin1String(rule.property), QString::fromUtf8(rule.value));
        }
    }
    return promised;
}

struct ListLine {
    QString stem;
    QString caption;
    QString description;
};

// Reads one entry per line of the list file. A malformed line is reported but still added, with
// value() giving an empty string for a field that is not there, so one bad line does not stop the
// reading.
std::vector<ListLine> readSampleList()
{
    std::vector<ListLine> list;
    for (const QString &line : readTextLines(rscPath(QStringLiteral("samples/sample.txt")))) {
        // The bar at the end of a line yields a fourth, empty field, hence the count of 4 for
        // three texts.
        const QStringList fields = line.split(QLatin1Char('|'));
        EXPECT_EQ(fields.size(), 4) << "not \"stem|caption|description|\": " << line.toStdString();
        EXPECT_TRUE(fields.value(3).isEmpty()) << line.toStdString();
        list.push_back({fields.value(0), fields.value(1), fields.value(2)});
    }
    return list;
}

} // namespace

TEST(DesignTemplatesTest, ListIsUtf8WithByteOrderMarkAndCrLfAfterEveryLine)
{
    QFile file(rscPath(QStringLiteral("samples/sample.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Once all CR LF pairs are gone, a CR or LF that remains must have stood alone.
    bytes.replace("\r\n", "");
    EXPECT_FALSE(bytes.contains('\r') || bytes.contains('\n')) << "a line break other than CR LF";
}

TEST(DesignTemplatesTest, ListNamesEveryTemplateInDialogOrder)
{
    const std::vector<ListLine> list = readSampleList();
    // This must stop the test on a difference, because the loop uses the list's positions as
    // indexes into templateStems.
    ASSERT_EQ(list.size(), std::size(templateStems));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].stem, QLatin1String(templateStems[i]));
        EXPECT_FALSE(list[i].caption.isEmpty()) << templateStems[i];
        EXPECT_EQ(list[i].caption, list[i].caption.trimmed()) << templateStems[i];
        EXPECT_FALSE(list[i].description.isEmpty()) << templateStems[i];
    }
}

// Each template must be the factory design, changed only where its caption says so: every
// published property is compared, so a stray change shows up by name.
TEST(DesignTemplatesTest, EachTemplateIsTheFactoryDesignWithWhatItsCaptionPromises)
{
    // The comparison base is the shipped standard file, read the same way as the templates.
    const GallerySettings factory = loadShipped(QStringLiteral("stdSetting.zel"));
    for (const ListLine &line : readSampleList()) {
        // This design has no factory values to be compared with.
        if (line.stem == commandLineDesign)
            continue;
        SCOPED_TRACE((line.stem + QLatin1Char(' ') + line.caption).toStdString());
        const QMap<QString, QString> promised = promisedByCaption(line.caption);
        EXPECT_TRUE(promised.contains(QStringLiteral("ControllerType"))) << "caption names no controller";
        const GallerySettings design = loadShipped(QStringLiteral("samples/") + line.stem + QStringLiteral(".zel"));
        // A template describes a look and must bring no pictures with it.
        EXPECT_TRUE(design.pictureLines.isEmpty());
        for (const PublishedProperty &property : publishedProperties()) {
            // A promised value takes precedence and the factory's text is the fallback. For a
            // caption with "ドット", ControllerType is expected to be "2" and ImageWidth to be
            // whatever the factory has.
            const QString expected = promised.value(QLatin1String(property.name), propertyText(factory, property.name));
            EXPECT_EQ(propertyText(design, property.name), expected) << property.name;
        }
    }
}

TEST(DesignTemplatesTest, CommandLineDesignIsDarkResponsiveThreeToTwoWithTouchDotsAndFade)
{
    const GallerySettings design = loadShipped(QStringLiteral("samples/") + commandLineDesign + QStringLiteral(".zel"));
    // Multiplying crosswise keeps the ratio exact in integers: 1200 by 800 gives 2400 on both
    // sides.
    EXPECT_EQ(design.imageWidth * 2, design.imageHeight * 3) << "3:2 pictures";
    EXPECT_GE(design.imageWidth, 1200) << "sharp on large screens";
    EXPECT_TRUE(design.responsive);
    // minScale is a percentage of the width. At a width of 1200, 26 gives 312 and passes, while 27
    // gives 324 and fails.
    EXPECT_LE(design.minScale * design.imageWidth / 100, 320) << "small enough for a phone";
    EXPECT_EQ(design.controllerType, ControllerType::Dots);
    EXPECT_FALSE(design.autoHideCtrl) << "touch screens have no hover";
    EXPECT_EQ(propertyText(design, "TransitIndex"), QStringLiteral("2")) << "fade";
    EXPECT_EQ(design.prevArrowFile, QStringLiteral("09-prev.png")) << "thin chevrons";
    // The text holds two hexadecimal digits each for red, green and blue, in that order.
    const int red = design.backgroundColorHex.left(2).toInt(nullptr, 16);
    const int green = design.backgroundColorHex.mid(2, 2).toInt(nullptr, 16);
    const int blue = design.backgroundColorHex.mid(4, 2).toInt(nullptr, 16);
    EXPECT_LT(std::max({red, green, blue}), 0x30) << "dark";
    // A small distance between the strongest and weakest channel means nearly grey: 1A, 1B and 1E
    // are 4 apart and just pass.
    EXPECT_LE(std::max({red, green, blue}) - std::min({red, green, blue}), 4) << "neutral";
}

TEST(DesignTemplatesTest, PreviewsAreJpegPicturesThatDifferPerDesign)
{
    QSet<QByteArray> distinctPictures;
    const std::vector<ListLine> list = readSampleList();
    for (const ListLine &line : list) {
        SCOPED_TRACE(line.stem.toStdString());
        QFile file(rscPath(QStringLiteral("samples/") + line.stem + QStringLiteral(".jpg")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF")) << "not a JPEG file";
        // The format is named, so the picture is decoded as a JPEG and not as whatever Qt might
        // detect.
        const QImage preview = QImage::fromData(bytes, "JPG");
        ASSERT_FALSE(preview.isNull());
        EXPECT_GT(preview.width(), preview.height());
        // Whole file contents go into the set, so two identical previews count once and make the
        // set smaller than the list.
        distinctPictures.insert(bytes);
    }
    EXPECT_EQ(size_t(distinctPictures.size()), list.size()) << "two designs share a preview";
}
