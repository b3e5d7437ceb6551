/*
 * Checks which texts of a gallery design are too close in colour to what lies behind them, how the
 * notice to the user words this, and where the page title's colour is read from. The table test
 * starts from a design with its texts shown, changes a few fields and compares the places
 * reported. Texts that the design hides must not be reported. The title colour is passed in as a
 * constant there, and the last test ties that constant to the shipped header template.
 */
#include "settings/DesignContrast.h"

#include "base/TextFile.h"
#include "build/FactoryTable.h"
#include "generator/GallerySettings.h"

#include <gtest/gtest.h>

namespace {

// Stands for the header template's title colour in the calls below; the last test fails if the
// shipped template moves away from it.
const QRgb darkGrey = qRgb(0x2B, 0x2B, 0x2B);

// The factory design with every text shown: the header layout, captions, banner and thumbnail titles.
GallerySettings everyTextShown()
{
    // With the texts shown from the start, a case that hides one proves that the check for it is
    // skipped.
    GallerySettings s = factorySettings();
    s.pageLayout = PageLayout::Header;
    s.captionPosition = CaptionPosition::Bottom;
    s.showTopic = true;
    s.controllerType = ControllerType::Thumbnails;
    s.showThumbTitle = true;
    return s;
}

} // namespace

TEST(DesignContrast, EachTextAgainstItsBackground)
{
    // short_ is compared as a whole vector, so both an extra place and another order fail.
    const struct {
        const char *what;
        std::function<void(GallerySettings &)> change;
        QVector<TextPlace> short_;
    } cases[] = {
        {"the factory design reads well everywhere", [](GallerySettings &) {}, {}},
        {"dark grey captions on an opaque navy box",
         [](GallerySettings &s) {
             // Six digits of colour, then two of opacity: 64 is the opaque box of this case and 00
             // the transparent one of the next. By the WCAG luminance formula 333333 on 000080
             // gives about 1.27:1.
             s.colorCommentText = QStringLiteral("33333364");
             s.colorCommentBg = QStringLiteral("00008064");
         },
         {TextPlace::Captions}},
        {"a transparent box leaves the picture behind the text: grey on it is too close",
         [](GallerySettings &s) {
             // The box's own black must not count when it is transparent: against black this grey
             // would reach about 7.4:1 and pass.
             s.colorCommentText = QStringLiteral("99999964");
             s.colorCommentBg = QStringLiteral("00000000");
         },
         {TextPlace::Captions}},
        {"hidden captions are not checked",
         [](GallerySettings &s) {
             // Text and box have the same colour, ratio 1:1, so only the hidden position can keep
             // the captions out of the result.
             s.colorCommentText = QStringLiteral("00008064");
             s.colorCommentBg = QStringLiteral("00008064");
             s.captionPosition = CaptionPosition::Hidden;
         },
         {}},
        {"a banner that is shown",
         [](GallerySettings &s) { s.colorTopicText = QStringLiteral("00000064"); },
         {TextPlace::Banner}},
        {"a banner that is not shown",
         [](GallerySettings &s) {
             s.colorTopicText = QStringLiteral("00000064");
             s.showTopic = false;
         },
         {}},
        {"thumbnail titles take the worse end of the gradient",
         [](GallerySettings &s) {
             // Black on the white start has 21:1, on the 333333 end about 1.7:1. Looking at the
             // start alone would let this pass.
             s.colorThumbTitleText = QStringLiteral("00000064");
             s.startColor = whiteRgb;
             s.endColor = 0x333333;
         },
         {TextPlace::ThumbnailTitles}},
        {"without the thumbnail controller its titles are not checked",
         [](GallerySettings &s) {
             s.colorThumbTitleText = QStringLiteral("FFFFFF64");
             s.controllerType = ControllerType::Dots;
         },
         {}},
        {"the page title on a navy page",
         [](GallerySettings &s) { s.backgroundColorHex = QStringLiteral("000080"); },
         {TextPlace::PageTitle}},
        {"a navy page without the header layout has no title to read",
         [](GallerySettings &s) {
             s.backgroundColorHex = QStringLiteral("000080");
             s.pageLayout = PageLayout::Plain;
         },
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GallerySettings design = everyTextShown();
        c.change(design);
        QVector<TextPlace> places;
        for (const ContrastShortfall &s : contrastShortfalls(design, darkGrey)) {
            places << s.place;
            EXPECT_LT(s.ratio, minimumTextContrast);
        }
        EXPECT_EQ(places, c.short_);
    }
    // The same navy page is reported in the table above when a title colour is given; with nullopt
    // there is nothing to compare.
    GallerySettings navy = everyTextShown();
    navy.backgroundColorHex = QStringLiteral("000080");
    EXPECT_TRUE(contrastShortfalls(navy, std::nullopt).isEmpty()) << "no title colour, no title check";
}

TEST(DesignContrast, NoticeNamesThePlacesAskedFor)
{
    // PageTitle falls short as well but is not asked for below, so it must be missing from the
    // notice.
    const QVector<ContrastShortfall> shortfalls = {
        {TextPlace::PageTitle, 1.26}, {TextPlace::Captions, 2.99}, {TextPlace::Banner, 1.0}};
    EXPECT_EQ(contrastNotice(shortfalls, {TextPlace::Captions, TextPlace::Banner}),
              QStringLiteral("文字と背景のコントラストが 3:1 に足りません: 画像の説明文 (2.9:1)、バナー (1.0:1)"))
        << "rounded down, so that 2.99 does not read as 3";
    EXPECT_EQ(contrastNotice(shortfalls, {TextPlace::ThumbnailTitles}), QString());
}

TEST(DesignContrast, PageTitleColourComesFromTheHeaderTemplate)
{
    EXPECT_EQ(pageTitleColor(readTextLines(QStringLiteral(ZEL_RSC_DIR "index-header.html"))), darkGrey)
        << "the shipped header";
    // background-color comes first in the rule and ends in the same word, so white would be the
    // result of a careless search. The last declaration also lacks its semicolon.
    EXPECT_EQ(pageTitleColor({QStringLiteral("h1.zelheader {background-color:#FFFFFF; color: #123456}")}),
              qRgb(0x12, 0x34, 0x56));
    // A rule for the ::after part is not a rule for the title itself.
    EXPECT_EQ(pageTitleColor({QStringLiteral("h1.zelheader::after {color:#FFFFFF;}")}), std::nullopt);
    EXPECT_EQ(pageTitleColor({QStringLiteral("h1.zelheader {background-color:#FFFFFF;}")}), std::nullopt);
}
