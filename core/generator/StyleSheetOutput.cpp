/*
 * Fills a gallery's css folder with its images and style sheets. MakeStyleSheet directs the work:
 * it copies the control images, puts the lines from StyleRules in place of the marked template
 * lines, adds a frame rule, narrows the selectors to this gallery and writes the result. The arrow
 * size found while copying and the heights computed for the wrapper and thumbnails feed the rules.
 * FCSSLS and FKeyCSS must come from the same template, as the latter holds line indexes into the
 * former. Demo mode and the column layouts add a sheet of their own.
 */
#include "generator/ComZelCSS1.h"

#include "base/FileNames.h"
#include "base/Rounding.h"
#include "base/TextFile.h"
#include "generator/CssColourText.h"
#include "generator/OutputFolders.h"
#include "generator/ReplaceInList.h"
#include "imaging/ColorOps.h"
#include "imaging/PictureFile.h"

#include <QDir>
#include <QFile>

namespace {

const QString ThumbModeSlidesRule = QStringLiteral("/*2*/ .zq_slides {padding:0px;position:relative; z-index:100;overflow:hidden;}");
const QString ShadowFrameRule = QStringLiteral(
    "#zq_wrapper {box-shadow: 1px 1px 3px 1px #8d8c8c;-ms-filter: "
    "\"progid:DXImageTransform.Microsoft.Shadow(color=#3c3c3c,direction=135,strength=3,enabled=true)\";}");
// The "#" is part of the text, so the frame colour has to come without one.
const QString ColouredFrameRule = QStringLiteral(
    "#zq_wrapper {border:8px solid #%1; border-radius:4px; padding:0;box-shadow:1px 1px 6px #3c3c3c;-ms-filter: "
    "\"progid:DXImageTransform.Microsoft.Shadow(color=#3c3c3c,direction=135,strength=3,enabled=true)\";}");

} // namespace

// The name is appended to the css folder's path, so it has to be a bare file name.
QString TComZelCSS1::StyleSheetName() const
{
    return PlainFileNameOr(StyleSheet, QStringLiteral("style.css"));
}

// Expects an existing folder whose path ends with a slash, and returns the arrow size for rule 11.
QSize TComZelCSS1::CopyControlImages(const QString &cssFolder) const
{
    const QString ctrl = FRscFolder + QStringLiteral("ctrl/");
    auto buttonPicture = [&](const QString &name, const char *standard) {
        // Only a plain file name inside ctrl/ is taken from the project; anything else is the standard pair.
        if (IsPlainFileName(name) && QFile::exists(ctrl + name))
            return ctrl + name;
        return ctrl + QLatin1String(standard);
    };
    const QString prev = buttonPicture(PrevArrowFile, "00-prev.png");
    const QString next = buttonPicture(NextArrowFile, "00-next.png");
    // Only the previous arrow is measured; its size stands for both buttons.
    const QSize arrowSize = LoadPictureFile(prev).size();
    // The target names are fixed, so the sheet can refer to them whichever pictures were chosen.
    CopyReplacing(prev, cssFolder + QStringLiteral("prev_arrow.png"));
    CopyReplacing(next, cssFolder + QStringLiteral("next_arrow.png"));
    CopyReplacing(ctrl + QStringLiteral("ctrl3stat.png"), cssFolder + QStringLiteral("ctrl3stat.png"));
    if (DemoMode)
        CopyReplacing(ctrl + QStringLiteral("h2_bg_silver.png"), cssFolder + QStringLiteral("h2_bg_silver.png"));
    int opacity = 100;
    // Delivers the colour and, through the second argument, the opacity in percent. An opacity of
    // 40 becomes the alpha 40 * 255 / 100 = 102.
    const TColor colour = HexToColorAlpha(ColorCommentBG, opacity);
    MakeAlphaPng(cssFolder + QStringLiteral("comment-bg.png"), 24, int(RoundDiv(opacity * 255, 100)), colour, 18);
    return arrowSize;
}

// Makes a picture of one colour and one transparency from two bitmaps of equal size, one for the
// colour and one for the alpha.
void TComZelCSS1::MakeAlphaPng(const QString &fileName, int w, int alpha, TColor colour, int h) const
{
    QImage picture = CreateBitmap(w, h, 24);
    const TRgb rgb = SplitColor(colour);
    picture.fill(QColor(rgb.R, rgb.G, rgb.B));
    QImage mask = CreateBitmap(w, h, 8);
    // The cast selects the fill() that writes a raw pixel value, so each mask pixel holds the
    // alpha itself: 0 is transparent, 255 opaque.
    mask.fill(uint(alpha));
    SaveBitmapAsPngAlpha(fileName, picture, mask, false, colour);
}

// Returns sixteen lines whose position is the rule number: entry k replaces the template line of
// marker k, so the order must not change.
QStringList TComZelCSS1::StyleRules(QSize arrow, int wrapperHeight, int thumbHeight, const QString &wrapperExtra) const
{
    // The column layouts, 2 and up, get no vertical margin.
    const int marginY = ShowZelHeader >= 2 ? 0 : WrapperMarginY;
    const QString start = ColorToHex(StartColor);
    const QString end = ColorToHex(EndColor);
    // With controller type 0 the slides area gets no fixed size.
    const QString rule1 = ControllerType == 0
                              ? ThumbModeSlidesRule
                              : QStringLiteral("/*1*/  .zq_slides {width:%1px; height:%2px;padding:0px;position:relative; z-index:100;overflow:hidden;}")
                                    .arg(ImageWidth)
                                    .arg(ImageHeight);
    // Some rules span several entries: 3 opens a block that 7 closes, and 9 one that 10 closes.
    // Others, such as 8 and 11 to 15, are bare declarations and rely on the braces in the template
    // around them.
    return {
        QStringLiteral("/*0*/  #zq_wrapper {width:%1px; height:%2px;position:relative; margin: %3px auto %4px auto; "
                       "background-color:#C9C9C9;opacity:0;visibility:hidden;%5}")
            .arg(ImageWidth)
            .arg(wrapperHeight)
            .arg(marginY)
            .arg(marginY)
            .arg(wrapperExtra),
        rule1,
        QStringLiteral("/*2*/\t.zq_slides_span { color:#%1; z-index:555; background-color: rgba(%2);}")
            .arg(HexRGB(ColorCommentText), HexToRGBAList(ColorCommentBG)),
        QStringLiteral("/*3*/  .zq_thumb {height:%1px; margin: 0 auto;\toverflow: hidden;").arg(thumbHeight),
        QStringLiteral("/*4*/      background:-moz-linear-gradient(#%1, #%2);").arg(start, end),
        QStringLiteral("/*5*/      background:-webkit-gradient(linear, left top, left bottom, from(#%1),to(#%2));").arg(start, end),
        QStringLiteral("/*6*/      background:-o-linear-gradient(#%1, #%2);").arg(start, end),
        QStringLiteral("/*7*/      -ms-filter: \"progid:DXImageTransform.Microsoft.gradient(GradientType=0,startColorstr='#%1',endColorstr='#%2')\";}")
            .arg(start, end),
        QStringLiteral("/*8*/      color:#%1; text-shadow: rgba(%2) 2px 2px 0;").arg(HexRGB(ColorCommentText), HexToRGBAList(ColorCommentShadow)),
        QStringLiteral("/*9*/  .zq_span_h2 {display:block; width: %1px; height:%2px;overflow:hidden; color:#%3;")
            .arg(ThumbWidth)
            .arg(ThumbTitleHeight)
            .arg(HexRGB(ColorThumbTitleText)),
        QStringLiteral("/*10*/       text-shadow: rgba(%1) 1px 1px 0;}").arg(HexToRGBAList(ColorThumbTitleShadow)),
        QStringLiteral("/*11*/ width:  %1px; height: %2px; top:130px;").arg(arrow.width()).arg(arrow.height()),
        QStringLiteral("/*12*/\tbackground-color: #%1;").arg(HexRGB(ColorProgressBar)),
        QStringLiteral("/*13*/  color:#%1;").arg(HexRGB(ColorTopicText)),
        QStringLiteral("/*14*/  border: 1px solid rgba(%1,0.2); \tbackground:rgba(%2); text-shadow:0 0 3px #aaa,1px 1px 1px #%3;")
            .arg(HexToRGBList(ColorTopicBG), HexToRGBAList(ColorTopicBG), HexRGB(ColorTopicShadow)),
        QStringLiteral("/*15*/  background:#%1;").arg(HexRGB(ColorTopicBG)),
    };
}

// The order matters: lines are replaced by index first, then the frame rule is inserted, then
// selectors are rewritten.
void TComZelCSS1::MakeStyleSheet()
{
    const QString css = OutFolder + QStringLiteral("css/");
    // The folder has to exist before the images are copied into it.
    MakeOutputFolder(css);
    const QSize arrow = CopyControlImages(css);
    // Works on a copy, so the loaded template stays unchanged for another run.
    QStringList lines = FCSSLS;

    int wrapperHeight = ImageHeight;
    int thumbHeight = ThumbHeight;
    QString wrapperExtra;
    if (ControllerType == 0) {
        thumbHeight = ThumbAreaHeight();
        // Type 0 shows thumbnails below the picture inside the wrapper: a picture 480 high with a
        // thumbnail area of 90 needs 480 + 90 + 10 = 580.
        wrapperHeight = ImageHeight + thumbHeight + 10;
        wrapperExtra = QStringLiteral("overflow:hidden;");
        MakeIE8ThumbImages(css, thumbHeight);
    }
    const QStringList rules = StyleRules(arrow, wrapperHeight, thumbHeight, wrapperExtra);
    for (int k = 0; k < int(FKeyCSS.size()); ++k) {
        // A negative id marks a rule without a line in the template; its text is dropped.
        if (FKeyCSS[k].id >= 0)
            lines[FKeyCSS[k].id] = rules[k];
    }
    // Inserting shifts the lines below, which is why the indexed replacement comes first. The
    // frame rule goes right after rule 0 and before the selector changes, so its "#zq_wrapper" is
    // renamed as well.
    if (FrameType == 1)
        InsertLines({ShadowFrameRule}, lines, FKeyCSS[0].id + 1);
    else if (FrameType == 2)
        InsertLines({ColouredFrameRule.arg(GalleryFrameColorHex)}, lines, FKeyCSS[0].id + 1);

    // The wrapper id first, so that the numbered id it makes is not scoped again by the class rule.
    if (DemoMode)
        ReplaceInList(lines, QStringLiteral("#zq_wrapper"), QStringLiteral(" .zq_wrapbase"));
    else
        ReplaceInList(lines, QStringLiteral("#zq_wrapper"), QStringLiteral("#zq_wrapper%1").arg(SlideIdentifier));
    // Puts the wrapper's id before each class selector that starts with ".zq": with identifier 3,
    // ".zq_thumb" becomes "#zq_wrapper3 .zq_thumb". Demo mode is left out, as its wrapper is
    // itself a ".zq" class by now.
    if (!SuppressWrapperNote && !DemoMode)
        ReplaceInList(lines, QStringLiteral("\\.zq"), QStringLiteral("#zq_wrapper%1 $&").arg(SlideIdentifier));
    WriteTextLines(css + StyleSheetName(), lines);

    if (DemoMode)
        MakeDemoStyleSheet(css);
    if (ShowZelHeader >= 2)
        MakeColumnStyleSheet(css, wrapperHeight);
}

// Fills the two width placeholders of the demo page's sheet.
void TComZelCSS1::MakeDemoStyleSheet(const QString &cssFolder) const
{
    QStringList lines = ReadTextLines(FRscFolder + QStringLiteral("css/gallerydemo.css"));
    // The page is never narrower than the picture plus 10: a width of 720 gives 730px for a
    // DemoWidth of 600, but 900px for 900.
    ReplaceInList(lines, QStringLiteral("demowidth"), QStringLiteral("%1px").arg(std::max(ImageWidth + 10, DemoWidth)));
    ReplaceInList(lines, QStringLiteral("eachwidth"), QStringLiteral("%1px").arg(ImageWidth + 10));
    WriteTextLines(cssFolder + QStringLiteral("gallerydemo.css"), lines);
}

void TComZelCSS1::MakeColumnStyleSheet(const QString &cssFolder, int wrapperHeight) const
{
    // Layout 2 uses style_1columns.css, layout 3 style_2columns.css.
    const QString name = QStringLiteral("style_%1columns.css").arg(ShowZelHeader - 1);
    const QString embed = FRscFolder + QStringLiteral("embed/css/");
    QStringList lines = ReadTextLines(embed + name);
    ReplaceInList(lines, QStringLiteral("WrapWidth"), QStringLiteral("%1px").arg(ImageWidth));
    // The same height as in rule 0, including the thumbnail area for controller type 0.
    ReplaceInList(lines, QStringLiteral("WrapHeight"), QStringLiteral("%1px").arg(wrapperHeight));
    WriteTextLines(cssFolder + name, lines);
    for (const QString &file : QDir(embed).entryList(QDir::Files)) {
        // Lower-cased so that ".PNG" files are copied too.
        if (file.toLower().endsWith(QLatin1String(".png")))
            CopyReplacing(embed + file, cssFolder + file);
    }
}
