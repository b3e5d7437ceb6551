/*
 * Checks the CSS side of a generated gallery by changing a fixture's settings, writing the output
 * and reading the files back. A template of bare numbered markers goes in, so the rule that lands
 * at each marker can be found by its line index. Settings must be in place before the sheet is
 * loaded and written, and each case gets its own fixture so that nothing carries over. The first
 * two tests cover the colour text and list replacement helpers alone, while the last one runs the
 * whole writer and compares complete folder listings.
 */
#include "GalleryFixture.h"

#include "generator/CssColorText.h"
#include "generator/ReplaceInList.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Splits into 18 lines, and the fixed indexes in the checks depend on that. Markers 0 to 7 sit at
// their own index, but the class rule takes index 8, so a marker n from 8 on sits at n + 1: marker
// 11 is css[12]. This holds only while no extra rule is inserted before it. The two class rules
// have different prefixes, so that scoping can be seen to change one and leave the other.
const QByteArray markerTemplate =
    "/*0*/\n/*1*/\n/*2*/\n/*3*/\n/*4*/\n/*5*/\n/*6*/\n/*7*/\n.zq_slides li {color:red;}\n"
    "/*8*/\n/*9*/\n/*10*/\n/*11*/\n/*12*/\n/*13*/\n/*14*/\n/*15*/\n.zel_progress {top:0;}\n";

QStringList styleSheetLines(GalleryFixture &f)
{
    f.writer.styleSheet().loadTemplate();
    f.writer.styleSheet().write();
    // mid(3) drops the three bytes of the UTF-8 byte order mark. The name is taken from
    // styleSheetName() and not from the styleSheet setting, because the two differ when the
    // setting points outside the folder. The output is split at CRLF although the template has
    // bare line feeds.
    QStringList lines = QString::fromUtf8(f.readOutFile("css/" + f.settings.styleSheetName()).mid(3)).split("\r\n");
    // The sheet ends with a line end, so the split leaves an empty last piece that is not a line.
    lines.removeLast();
    return lines;
}

QStringList filesIn(const QString &folder)
{
    // Subfolders are left out, and sorting by name makes the result comparable with a sorted list.
    // A folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(CssColorText, HelpersReadPairsLikeColorTexts)
{
    EXPECT_EQ(hexRGB("8080001E"), "808000");
    EXPECT_EQ(hexRGB("AB"), "AB");
    EXPECT_EQ(hexToRGBList("FF8000"), "255,128,0");
    // 1E is 30 and is read as a percentage, hence 0.30. Without a complete fourth pair the opacity
    // is 1.00.
    EXPECT_EQ(hexToRGBAList("8080001E"), "128,128,0,0.30");
    EXPECT_EQ(hexToRGBAList("FFFFFF"), "255,255,255,1.00");
    EXPECT_EQ(hexToRGBAList("FFFFFF6"), "255,255,255,1.00") << "seven characters carry no opacity";
    EXPECT_EQ(hexToRGBAList(""), "0,0,0,1.00");
    // Each pair keeps the digits before its first invalid one: Fx gives 15, while ZZ and 0G give
    // 0.
    EXPECT_EQ(hexToRGBList("FxZZ0G"), "15,0,0") << "an invalid digit ends its pair";
}

TEST(ReplaceInListTest, ReplacesNonEmptyMatchesWithWholeMatchReference)
{
    QStringList lines{".zq_a {}", "#x .zq_b {}"};
    // $& puts the matched text back, so .zq stays and only gains a prefix, also in the middle of a
    // line.
    replaceInList(lines, "\\.zq", "#w $&");
    EXPECT_EQ(lines, (QStringList{"#w .zq_a {}", "#x #w .zq_b {}"}));
    // x* also matches the empty string at every position, yet only the real x in #x may change.
    replaceInList(lines, "x*", "y");
    EXPECT_EQ(lines, (QStringList{"#w .zq_a {}", "#y #w .zq_b {}"})) << "empty matches are left alone";
}

TEST(StyleSheet, RulesAndScoping)
{
    // setUp runs before the sheet is written and check after it. An ASSERT inside check leaves
    // only that lambda, so the following cases still run.
    struct Case {
        const char *what;
        std::function<void(GalleryFixture &)> setUp;
        std::function<void(const QStringList &css, GalleryFixture &f)> check;
    };
    const Case cases[] = {
        {"scoping with slide identifier 2",
         [](GalleryFixture &f) {
             f.settings.slideIdentifier = 2;
             f.settings.imageWidth = 720;
         },
         [](const QStringList &css, GalleryFixture &) {
             // The identifier becomes part of the wrapper's id, and that id is put in front of the
             // .zq_ class. The .zel_ rule below must come through without it.
             EXPECT_TRUE(css.contains("#zq_wrapper2 .zq_slides li {color:red;}"));
             EXPECT_TRUE(css.first().startsWith("/*0*/  #zq_wrapper2 {width:720px;"));
             EXPECT_TRUE(css.contains(".zel_progress {top:0;}"));
         }},
        {"demo mode: the wrapper becomes the demo class, classes stay unscoped",
         [](GalleryFixture &f) { f.settings.demoMode = true; },
         [](const QStringList &css, GalleryFixture &f) {
             EXPECT_TRUE(css.first().startsWith("/*0*/   .zq_wrapbase {width:"));
             EXPECT_TRUE(css.contains(".zq_slides li {color:red;}"));
             EXPECT_FALSE(f.readOutFile("css/h2_bg_silver.png").isEmpty());
             // The expected text starts with the byte order mark. A hex escape takes in every hex
             // digit that follows it, so text beginning with a digit or a letter from a to f would
             // need a separate literal.
             EXPECT_EQ(f.readOutFile("css/gallerydemo.css"), "\xEF\xBB\xBF.box {width:1200px;} dd {width:10px;}\r\n");
         }},
        {"suppressed wrapper note leaves classes unscoped",
         [](GalleryFixture &f) { f.settings.suppressWrapperNote = true; },
         [](const QStringList &css, GalleryFixture &) { EXPECT_TRUE(css.contains(".zq_slides li {color:red;}")); }},
        {"comment background colour with opacity",
         [](GalleryFixture &f) {
             f.settings.colorCommentBg = "8080001E";
             f.settings.colorCommentText = "FFFFFF64";
         },
         [](const QStringList &css, GalleryFixture &f) {
             // The text colour FFFFFF64 loses its opacity pair and is written as plain #FFFFFF,
             // while the background keeps its opacity through rgba().
             EXPECT_EQ(css[2], "/*2*/\t#zq_wrapper0 .zq_slides_span { color:#FFFFFF; z-index:555; background-color: "
                               "rgba(128,128,0,0.30);}");
             const QImage png = QImage::fromData(f.readOutFile("css/comment-bg.png"));
             // The size must be right before the loops read pixels, so a mismatch ends this check.
             ASSERT_EQ(png.size(), QSize(24, 18));
             for (int y = 0; y < png.height(); ++y) {
                 // An opacity of 30 percent is 76.5 of 255, and the image holds 76.
                 for (int x = 0; x < png.width(); ++x)
                     ASSERT_EQ(png.pixel(x, y), qRgba(128, 128, 0, 76)) << x << "," << y;
             }
         }},
        {"a missing arrow file falls back to the standard pair and its size",
         [](GalleryFixture &f) {
             f.settings.prevArrowFile = "99-prev.png";
             f.settings.nextArrowFile = "03-prev.png";
         },
         [](const QStringList &css, GalleryFixture &f) {
             EXPECT_EQ(css[12], "/*11*/ width:  40px; height: 48px; top:130px;");
             EXPECT_EQ(QImage::fromData(f.readOutFile("css/next_arrow.png")).size(), QSize(30, 36));
         }},
        {"names from a project never leave their folders",
         [](GalleryFixture &f) {
             f.settings.prevArrowFile = "../03-prev.png";
             f.settings.styleSheet = "../../escape.css";
         },
         [](const QStringList &css, GalleryFixture &f) {
             // The same rule as for a missing arrow file: a name with a parent folder in it is not
             // followed but replaced by the standard pair.
             EXPECT_EQ(css[12], "/*11*/ width:  40px; height: 48px; top:130px;");
             // Seen from the css folder, ../../escape.css would land beside the output folder, so
             // that is where the file must be absent. The sheet is written as style.css instead.
             EXPECT_FALSE(QFile::exists(f.outFolder() + "../escape.css"));
             EXPECT_FALSE(f.readOutFile("css/style.css").isEmpty());
         }},
        {"thumbnail controller: heights from the thumbnail area and older-browser images",
         [](GalleryFixture &f) {
             f.settings.imageHeight = 270;
             f.settings.thumbWidth = 112;
             f.settings.thumbHeight = 44;
             f.settings.thumbBorderWidth = 2;
             f.settings.wrapperMarginY = 12;
         },
         [](const QStringList &css, GalleryFixture &f) {
             // The wrapper is 64 pixels taller than the 270 pixel picture, which gives 334. The
             // margin of 12 is used above and below.
             EXPECT_TRUE(css[0].contains("height:334px;position:relative; margin: 12px auto 12px auto;"));
             EXPECT_TRUE(css[0].endsWith("visibility:hidden;overflow:hidden;}"));
             EXPECT_EQ(css[1],
                       "/*2*/ #zq_wrapper0 .zq_slides {padding:0px;position:relative; z-index:100;overflow:hidden;}");
             EXPECT_EQ(css[3], "/*3*/  #zq_wrapper0 .zq_thumb {height:54px; margin: 0 auto;\toverflow: hidden;");
             EXPECT_EQ(QImage::fromData(f.readOutFile("css/thumbbg_ie.png")).size(), QSize(8, 70));
             // Here the hover image is 14 pixels larger than the thumbnail in both directions: 112
             // + 14 = 126 and 44 + 14 = 58.
             EXPECT_EQ(QImage::fromData(f.readOutFile("css/ie8thumb_li_hover.png")).size(), QSize(126, 58));
         }},
        {"controller 3: slides rule with the picture size, no older-browser images",
         [](GalleryFixture &f) {
             f.settings.controllerType = ControllerType::None;
             f.settings.imageWidth = 640;
             f.settings.imageHeight = 360;
         },
         [](const QStringList &css, GalleryFixture &f) {
             EXPECT_EQ(css[1], "/*1*/  #zq_wrapper0 .zq_slides {width:640px; "
                               "height:360px;padding:0px;position:relative; z-index:100;overflow:hidden;}");
             // Without a controller nothing is added to the wrapper, whose height equals the
             // picture's.
             EXPECT_TRUE(css[0].contains("height:360px;"));
             EXPECT_FALSE(filesIn(f.outFolder() + "css").join(",").contains("ie8thumb"));
         }},
        {"the first picture is shown before the slider starts (under a loading bar too), fitted as the slider will fit "
         "it",
         [](GalleryFixture &f) {
             f.settings.progressBar = true;
             f.settings.responsive = true;
             f.settings.controllerType = ControllerType::None;
             f.settings.imageWidth = 900;
             f.settings.imageHeight = 600;
         },
         [](const QStringList &css, GalleryFixture &) {
             // The wrapper rule hides the gallery, and this one shows it for as long as the
             // element has no aria-roledescription attribute. Once the attribute is set, the
             // selector no longer matches.
             EXPECT_TRUE(css.contains("#zq_wrapper0:not([aria-roledescription]) {opacity:1; visibility:visible;}"));
             // The width is the smallest of three limits, the last being the width at which the
             // height still fits the window. In a window of 1000 by 660 pixels they are the
             // container's width, 980 and 600 * 900 / 600 = 900.
             EXPECT_TRUE(
                 css.contains("#zq_wrapper0:not([aria-roledescription]) {max-width:min(100%, calc(100vw - "
                              "20px), calc((100vh - 60px) * 900 / 600)); height:auto; aspect-ratio:900 / 600;}"));
             // These rules already name the wrapper, so a second pass of scoping would show up as
             // a count of 2.
             for (const QString &rule : css.filter(":not([aria-roledescription])"))
                 EXPECT_EQ(rule.count("#zq_wrapper0"), 1) << "scoped once: " << rule.toStdString();
         }},
        {"coloured frame rule after the wrapper rule, margin 0 in site layouts",
         [](GalleryFixture &f) {
             f.settings.frameType = FrameType::Colored;
             f.settings.pageLayout = PageLayout::SiteOneColumn;
             f.settings.controllerType = ControllerType::Numbers;
             f.settings.imageWidth = 600;
             f.settings.imageHeight = 300;
         },
         [](const QStringList &css, GalleryFixture &f) {
             EXPECT_TRUE(css[0].contains("margin: 0px auto 0px auto;"));
             // The frame rule is an added line directly after the wrapper rule, so in this case
             // the later markers move down by one index.
             EXPECT_TRUE(css[1].startsWith("#zq_wrapper0 {border:8px solid #F0F0F0;"));
             EXPECT_EQ(f.readOutFile("css/style_1columns.css"), "\xEF\xBB\xBFmain {width:600px; height:300px;}\r\n");
             EXPECT_FALSE(f.readOutFile("css/column-bg.PNG").isEmpty());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GalleryFixture f;
        f.writeRscFile("css/style.css", markerTemplate);
        c.setUp(f);
        const QStringList css = styleSheetLines(f);
        // Fewer lines would put the fixed indexes in the checks out of range. Inserted rules may
        // make the sheet longer, so this is a lower bound.
        ASSERT_GE(css.size(), 18);
        c.check(css, f);
    }
}

TEST(StyleSheet, MissingMarkerHidesTheLaterRules)
{
    GalleryFixture f;
    // replace() works in place, so it is given a copy and the shared template stays whole for
    // other tests.
    f.writeRscFile("css/style.css", QByteArray(markerTemplate).replace("/*7*/", "/*x*/"));
    const QStringList css = styleSheetLines(f);
    EXPECT_TRUE(css[6].startsWith("/*6*/      background:-o-linear-gradient("));
    // Markers 0 to 6 are filled as usual, but after the gap even markers that are present, such as
    // 8 and 15, stay bare.
    EXPECT_EQ(css[7], "/*x*/");
    EXPECT_EQ(css[9], "/*8*/");
    EXPECT_EQ(css[16], "/*15*/");
}

TEST(StyleSheet, OutputFolderForEachLayout)
{
    struct Case {
        const char *what;
        ControllerType controller;
        PageLayout layout;
        bool demo;
        QStringList cssFiles;
    };
    const QStringList always{"comment-bg.png", "ctrl3stat.png", "next_arrow.png", "prev_arrow.png", "style.css"};
    const QStringList thumbs{"ie8thumb_li_active.png", "ie8thumb_li_bg.png", "ie8thumb_li_hover.png", "thumbbg_ie.png"};
    // Each list is complete, so a surplus file fails as well as a missing one. The header layout
    // adds no file of its own, and only the thumbnail controller brings the older-browser images.
    const Case cases[] = {
        {"thumbnails", ControllerType::Thumbnails, PageLayout::Plain, false, always + thumbs},
        {"numbers", ControllerType::Numbers, PageLayout::Header, false, always},
        {"dots in three columns", ControllerType::Dots, PageLayout::SiteThreeColumns, false,
         always + QStringList{"column-bg.PNG", "style_3columns.css"}},
        {"no controller, demo", ControllerType::None, PageLayout::Plain, true,
         always + QStringList{"gallerydemo.css", "h2_bg_silver.png"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GalleryFixture f;
        f.settings.controllerType = c.controller;
        f.settings.pageLayout = c.layout;
        f.settings.demoMode = c.demo;
        f.settings.thumbWidth = f.settings.thumbHeight = 20;
        f.writer.setScript({"plugin();"});
        // A script placed among the resources must turn up in the output's js folder next to the
        // slider plugin.
        f.writeRscFile("js/extra.js", "x");
        ASSERT_TRUE(f.writer.write());
        QStringList expected = c.cssFiles;
        // The extra names were appended at the end, while the folder listing is sorted, and the
        // lists are compared item by item.
        expected.sort();
        EXPECT_EQ(filesIn(f.outFolder() + "css"), expected);
        EXPECT_EQ(filesIn(f.outFolder() + "js"), (QStringList{"extra.js", "jquery.zelslider.min.js"}));
        EXPECT_EQ(filesIn(f.outFolder()), QStringList{"index.html"});
    }
}
