/*
 * Checks the gallery settings' starting values and the height they give the thumbnail strip, then
 * the rules that tie them to a build. The later tests work through a GalleryFixture, whose writer
 * shares its settings and picture list: template files go into its private folder first, then the
 * script is parsed, the pictures are set and the output is written and read back.
 */
#include "GalleryFixture.h"

#include "generator/StyleSheetTemplate.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(GallerySettings, InitialValues)
{
    const GallerySettings z;
    EXPECT_EQ(z.backgroundColorHex, "FFFFFF");
    EXPECT_EQ(z.identifier, "zelcss1");
    EXPECT_EQ(z.styleSheet, "style.css");
    EXPECT_EQ(z.html, "index.html");
    EXPECT_EQ(z.pageTitle, "ZelSlider");
    EXPECT_EQ(z.transitDuration, 1.0);
    EXPECT_EQ(z.wrapperMarginY, 10);
    EXPECT_EQ(z.galleryFrameColorHex, "F0F0F0");
    EXPECT_EQ(z.captionPosition, CaptionPosition::Bottom);
    EXPECT_EQ(z.ctrlWidth, 100);
    EXPECT_EQ(z.minScale, 50);
    EXPECT_TRUE(z.showButton);
    EXPECT_EQ(z.imageQuality, 80);
    EXPECT_EQ(z.demoWidth, 1200);
}

TEST(GallerySettings, ThumbAreaHeight)
{
    struct Case {
        const char *what;
        ControllerType controller;
        int thumbHeight, border, titleHeight;
        bool showTitle, polaroid;
        int expected;
    };
    // The totals fit a constant 6 plus the thumbnail height, with twice the border for thumbnails,
    // 2 more for the polaroid frame and the caption height when shown: 44 + 6 = 50, 44 + 4 + 6 =
    // 54, 44 + 28 + 4 + 2 + 6 = 84, and 56 without the caption.
    const Case cases[] = {
        {"numbers ignore the frame", ControllerType::Numbers, 44, 2, 0, false, false, 50},
        {"thumbnails add both frame edges", ControllerType::Thumbnails, 44, 2, 28, false, false, 54},
        {"caption and polaroid frame", ControllerType::Thumbnails, 44, 2, 28, true, true, 84},
        {"caption height counts only when shown", ControllerType::Thumbnails, 44, 2, 28, false, true, 56},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GallerySettings z;
        z.controllerType = c.controller;
        z.thumbHeight = c.thumbHeight;
        z.thumbBorderWidth = c.border;
        z.thumbTitleHeight = c.titleHeight;
        z.showThumbTitle = c.showTitle;
        z.thumbPolaroid = c.polaroid;
        EXPECT_EQ(z.thumbAreaHeight(), c.expected);
    }
}

TEST(GallerySettings, MakeNeedsTheScriptAndThenWritesPageAndScripts)
{
    GalleryFixture f;
    f.writeRscFile("js/helper.js", "1");
    EXPECT_FALSE(f.writer.parseScript());
    EXPECT_FALSE(f.writer.write());
    EXPECT_FALSE(QFile::exists(f.outFolder() + "index.html"));

    f.writeRscFile("js/jquery.zelslider.min.js", "plugin();");
    EXPECT_TRUE(f.writer.parseScript());
    f.setPictures({PictureText()});
    ASSERT_TRUE(f.writer.write());
    EXPECT_TRUE(QFile::exists(f.outFolder() + "index.html"));
    EXPECT_TRUE(QFile::exists(f.outFolder() + "js/helper.js"));
    QFile script(f.outFolder() + "js/jquery.zelslider.min.js");
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_EQ(script.readAll(), QByteArray("\xEF\xBB\xBFplugin();\r\n"));
}

TEST(GallerySettings, SetAttrLSWithNoListEmptiesThePictures)
{
    GalleryFixture f;
    f.setPictures({PictureText(), PictureText()});
    f.settings.setPictureLines(nullptr);
    EXPECT_TRUE(f.settings.pictureLines.isEmpty());
    EXPECT_TRUE(f.makePage().filter("<li>").isEmpty());
}

TEST(GallerySettings, StyleSheetMarkersAreFoundInAscendingOrderOnly)
{
    GalleryFixture f;
    f.writeRscFile("css/style.css", "/*0*/ a\n/*10*/\n/*1*/\n/*2*/\n/*3*/ /*4*/\n/*4*/\n");
    // A key's place in the list is the marker's number and its id is the zero-based line that
    // holds it, so marker 1 has id 2 because the line with marker 10 comes before it. Markers that
    // were not found hold -1, and the list has 16 entries either way.
    const auto keys = readStyleSheetTemplate(f.rscFolder() + "css/style.css").markers;
    ASSERT_EQ(keys.size(), 16u);
    EXPECT_EQ(keys[0].id, 0);
    EXPECT_EQ(keys[0].lineText, "/*0*/ a");
    EXPECT_EQ(keys[1].id, 2) << "/*1*/ is not found inside /*10*/";
    EXPECT_EQ(keys[2].id, 3);
    EXPECT_EQ(keys[3].id, 4);
    EXPECT_EQ(keys[4].id, 5) << "a line is tested only against the marker expected next";
    EXPECT_EQ(keys[5].id, -1);
}
