/*
 * Tests TComZelCSS1, from the values of a new object to the page and scripts it writes. The first
 * two tests use a plain object and need no files, while the others go through GalleryFixture,
 * which supplies resource files and an output folder. There the order matters: resource files and
 * pictures are put in place first, then the method under test reads them.
 */
#include "GalleryFixture.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(ComZelCSS1, InitialValues)
{
    const TComZelCSS1 z;
    EXPECT_EQ(z.BackGroundColorHex, "FFFFFF");
    EXPECT_EQ(z.Identifier, "zelcss1");
    EXPECT_EQ(z.StyleSheet, "style.css");
    EXPECT_EQ(z.HTML, "index.html");
    EXPECT_EQ(z.PageTitle, "ZelSlider");
    EXPECT_EQ(z.TransitDuration, 1.0);
    EXPECT_EQ(z.WrapperMarginY, 10);
    EXPECT_EQ(z.GalleryFrameColorHex, "F0F0F0");
    EXPECT_EQ(z.CommentPosIndex, 1);
    EXPECT_EQ(z.CtrlWidth, 100);
    EXPECT_EQ(z.MinScale, 50);
    EXPECT_TRUE(z.ShowButton);
    EXPECT_EQ(z.ImageQuality, 80);
    EXPECT_EQ(z.DemoWidth, 1200);
    EXPECT_TRUE(z.TransitItems.isEmpty());
}

TEST(ComZelCSS1, ThumbAreaHeight)
{
    // The rows build on one another. Controller 0 adds the border of 2 twice, 54 against 50. The
    // polaroid frame brings it to 56, and a shown caption adds its 28 for 84.
    struct Case {
        const char *what;
        int controller, thumbHeight, border, titleHeight;
        bool showTitle, polaroid;
        int expected;
    };
    const Case cases[] = {
        {"numbers ignore the frame", 1, 44, 2, 0, false, false, 50},
        {"thumbnails add both frame edges", 0, 44, 2, 28, false, false, 54},
        {"caption and polaroid frame", 0, 44, 2, 28, true, true, 84},
        {"caption height counts only when shown", 0, 44, 2, 28, false, true, 56},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TComZelCSS1 z;
        z.ControllerType = c.controller;
        z.ThumbHeight = c.thumbHeight;
        z.ThumbBorderWidth = c.border;
        z.ThumbTitleHeight = c.titleHeight;
        z.ShowThumbTitle = c.showTitle;
        z.ThumbPolaroid = c.polaroid;
        EXPECT_EQ(z.ThumbAreaHeight(), c.expected);
    }
}

TEST(ComZelCSS1, MakeNeedsTheScriptAndThenWritesPageAndScripts)
{
    GalleryFixture f;
    // The helper script alone is not enough: without the slider script both calls fail, and no
    // page may be left behind.
    f.WriteRscFile("js/helper.js", "1");
    EXPECT_FALSE(f.zel.ParseJS());
    EXPECT_FALSE(f.zel.Make());
    EXPECT_FALSE(QFile::exists(f.OutFolder() + "index.html"));

    f.WriteRscFile("js/jquery.zelslider.min.js", "plugin();");
    EXPECT_TRUE(f.zel.ParseJS());
    f.SetPictures({TUserInfo()});
    ASSERT_TRUE(f.zel.Make());
    EXPECT_TRUE(QFile::exists(f.OutFolder() + "index.html"));
    EXPECT_TRUE(QFile::exists(f.OutFolder() + "js/helper.js"));
    QFile script(f.OutFolder() + "js/jquery.zelslider.min.js");
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    // The script is written with a UTF-8 byte order mark in front and a line break at the end,
    // neither of which is in the source file.
    EXPECT_EQ(script.readAll(), QByteArray("\xEF\xBB\xBFplugin();\r\n"));
}

TEST(ComZelCSS1, SetAttrLSWithNoListEmptiesThePictures)
{
    GalleryFixture f;
    // Two pictures are set first, so that an empty list afterwards is the work of the null call.
    f.SetPictures({TUserInfo(), TUserInfo()});
    f.zel.SetAttrLS(nullptr);
    EXPECT_TRUE(f.zel.AttrLS.isEmpty());
    EXPECT_TRUE(f.MakePage().filter("<li>").isEmpty());
}

TEST(ComZelCSS1, StyleSheetMarkersAreFoundInAscendingOrderOnly)
{
    GalleryFixture f;
    f.WriteRscFile("css/style.css", "/*0*/ a\n/*10*/\n/*1*/\n/*2*/\n/*3*/ /*4*/\n/*4*/\n");
    f.zel.LoadCSSTemplate();
    const auto &keys = f.zel.KeyCSS();
    ASSERT_EQ(keys.size(), 16u);
    EXPECT_EQ(keys[0].id, 0);
    EXPECT_EQ(keys[0].keyFormat, "/*0*/ a");
    EXPECT_EQ(keys[1].id, 2) << "/*1*/ is not found inside /*10*/";
    EXPECT_EQ(keys[2].id, 3);
    EXPECT_EQ(keys[3].id, 4);
    EXPECT_EQ(keys[4].id, 5) << "a line is tested only against the marker expected next";
    // A marker that never turns up keeps the id -1, and the list still has its 16 entries.
    EXPECT_EQ(keys[5].id, -1);
}
