/*
 * Holds the table of ready-made designs and turns an entry into complete gallery settings or into
 * one line of the sample list. An entry stores only its departures from the factory design, so a
 * change to the factory settings reaches the designs wherever they do not override it. Settings
 * are built in layers: the factory values first, then layout, controller and arrows, then the
 * optional restyle function. The table is shared by reference and its order matters, because the
 * dialog remembers a selection by index.
 */
#include "DesignTemplates.h"

#include "build/FactoryTable.h"

namespace {

// Neutral dark, as wide as the page allows up to its 1200 x 800 (3:2) pictures, a plain fade,
// thin chevrons on a translucent plate and dots at the bottom, always in view. Made for phones
// and large screens alike; the command line builds with it unless told otherwise.
void modernDark(GallerySettings &s)
{
    s.imageWidth = 1200;
    s.imageHeight = 800;
    // Thumbnails keep the 3:2 shape of the pictures: 1200 / 150 and 800 / 100 are both 8.
    s.thumbWidth = 150;
    s.thumbHeight = 100;
    s.frameType = FrameType::None;
    s.backgroundColorHex = QStringLiteral("161618");
    s.transitIndex = 2; // fade
    s.transitDuration = 0.6;
    s.controllerAlignment = ControllerAlignment::BottomCentre;
    // A touch screen has no pointer resting on the picture, so dots that hide when the pointer
    // leaves would be hard to find there.
    s.autoHideCtrl = false;
    s.progressBar = false;
    s.responsive = true;
    // A low minimum goes with the responsive layout, so that the wide pictures can still shrink to
    // a phone's width.
    s.minScale = 10;
    s.showTopic = false;
    s.wrapperMarginY = 0;
    // The number is the opacity in percent: solid text, a faint shadow and a plate that covers
    // slightly more than half. The fields ending in Hex take a plain RRGGBB text without opacity.
    s.colorCommentText = withOpacity("FFFFFF", 100);
    s.colorCommentShadow = withOpacity("000000", 40);
    s.colorCommentBg = withOpacity("000000", 55);
    s.thumbBorderColorHex = QStringLiteral("FFFFFF");
}

} // namespace

// The table is a local static, built on the first call and kept until the program ends, so
// references to its entries stay valid for callers.
const std::vector<DesignTemplate> &designTemplates()
{
    // Each stem must be unique, because the sample writer names the .zel and .jpg files after it
    // and a repeated stem would overwrite the earlier pair. Inserting or moving entries shifts the
    // indexes that the dialog remembers. Entries that stop after the description get a null
    // restyle.
    static const std::vector<DesignTemplate> templates = {
        {"sample01_thumb", "標準:サムネイル表示", PageLayout::Plain, ControllerType::Thumbnails, StandardArrows,
         "Factory design: thumbnail strip under the pictures"},
        {"sample02_num", "標準:番号表示", PageLayout::Plain, ControllerType::Numbers, StandardArrows,
         "Factory design: numbered buttons over the pictures"},
        {"sample03_dot", "標準:ドット表示", PageLayout::Plain, ControllerType::Dots, StandardArrows,
         "Factory design: dots over the pictures"},
        {"sample04_noctrl", "標準:コントローラ無", PageLayout::Plain, ControllerType::None, StandardArrows,
         "Factory design: no controller, previous/next buttons only"},
        {"sample05_thumb", "白矢印ボタン(サムネイル)", PageLayout::Plain, ControllerType::Thumbnails, WhiteArrows,
         "White arrow buttons with a thumbnail strip"},
        {"sample06_num", "緑矢印ボタン(番号)", PageLayout::Plain, ControllerType::Numbers, GreenArrows,
         "Green arrow buttons with numbered buttons"},
        {"sample07_dot", "丸矢印ボタン(ドット)", PageLayout::Plain, ControllerType::Dots, RoundArrows,
         "Round arrow buttons with dots"},
        {"sample08_noctrl", "白矢印ボタン(コントローラ無)", PageLayout::Plain, ControllerType::None, WhiteArrows,
         "White arrow buttons, no controller"},
        {"sample11_thumbh1", "ヘッダー付:サムネイル表示", PageLayout::Header, ControllerType::Thumbnails,
         StandardArrows, "Page heading above a gallery with a thumbnail strip"},
        {"sample12_numh1", "ヘッダー付:番号表示", PageLayout::Header, ControllerType::Numbers, StandardArrows,
         "Page heading above a gallery with numbered buttons"},
        {"sample13_doth1", "ヘッダー付:ドット表示", PageLayout::Header, ControllerType::Dots, StandardArrows,
         "Page heading above a gallery with dots"},
        {"sample14_noctrlh1", "ヘッダー付:コントローラ無", PageLayout::Header, ControllerType::None, StandardArrows,
         "Page heading above a gallery without controller"},
        {"sample21_col1_thumb", "1段サイト:サムネイル表示", PageLayout::SiteOneColumn, ControllerType::Thumbnails,
         StandardArrows, "One-column site page with a thumbnail strip"},
        {"sample22_col1_num", "1段サイト:番号表示", PageLayout::SiteOneColumn, ControllerType::Numbers, StandardArrows,
         "One-column site page with numbered buttons"},
        {"sample23_col1_dot", "1段サイト:ドット表示", PageLayout::SiteOneColumn, ControllerType::Dots, StandardArrows,
         "One-column site page with dots"},
        {"sample24_col1_noctrl", "1段サイト:コントローラ無", PageLayout::SiteOneColumn, ControllerType::None,
         StandardArrows, "One-column site page without controller"},
        {"sample25_col2_thumb", "2段組サイト:サムネイル表示", PageLayout::SiteTwoColumns, ControllerType::Thumbnails,
         StandardArrows, "Two-column site page with a thumbnail strip"},
        {"sample26_col2_num", "2段組サイト:番号表示", PageLayout::SiteTwoColumns, ControllerType::Numbers,
         StandardArrows, "Two-column site page with numbered buttons"},
        {"sample27_col2_dot", "2段組サイト:ドット表示", PageLayout::SiteTwoColumns, ControllerType::Dots,
         StandardArrows, "Two-column site page with dots"},
        {"sample28_col2_noctrl", "2段組サイト:コントローラ無", PageLayout::SiteTwoColumns, ControllerType::None,
         StandardArrows, "Two-column site page without controller"},
        {"sample30_col3_thumb", "3段組サイト:サムネイル表示", PageLayout::SiteThreeColumns, ControllerType::Thumbnails,
         StandardArrows, "Three-column site page with a thumbnail strip"},
        {"sample31_col3_num", "3段組サイト:番号表示", PageLayout::SiteThreeColumns, ControllerType::Numbers,
         StandardArrows, "Three-column site page with numbered buttons"},
        {"sample32_col3_dot", "3段組サイト:ドット表示", PageLayout::SiteThreeColumns, ControllerType::Dots,
         StandardArrows, "Three-column site page with dots"},
        {"sample33_col3_noctrl", "3段組サイト:コントローラ無", PageLayout::SiteThreeColumns, ControllerType::None,
         StandardArrows, "Three-column site page without controller"},
        {"sample40_modern", "モダン:ダーク・全幅", PageLayout::Plain, ControllerType::Dots, ThinChevrons,
         "Neutral dark, full width up to 1200 px, 3:2 pictures, fade, touch-sized dots (command-line default)",
         modernDark},
    };
    return templates;
}

// Works on a fresh settings object for each call, so designs never influence one another and the
// table entry stays unchanged.
GallerySettings templateSettings(const DesignTemplate &design)
{
    GallerySettings s = factorySettings();
    s.pageLayout = design.layout;
    s.controllerType = design.controller;
    // The enum value is the picture number itself: RoundArrows is 5 and selects the pictures
    // numbered 05.
    setButtonStyle(s, design.arrows);
    // Runs last so that a restyle has the final say over everything set above. It is null for the
    // factory-based designs, hence the test.
    if (design.restyle)
        design.restyle(s);
    return s;
}

// The empty fourth item makes join add the closing bar, as in "sample03_dot|標準:ドット表示|Factory
// design: dots over the pictures|". Nothing is escaped, so a bar inside a caption or description
// would split the line in the wrong place.
QString sampleListLine(const DesignTemplate &design)
{
    // The captions are Japanese literals, so the bytes are decoded as UTF-8, which needs the
    // source text to be compiled as UTF-8 too.
    return QStringList{QString::fromUtf8(design.stem), QString::fromUtf8(design.caption),
                       QString::fromUtf8(design.description), QString()}
        .join(QLatin1Char('|'));
}
