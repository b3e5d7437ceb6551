/*
 * Builds a gallery's css folder by filling a style sheet template with rules made from the
 * settings. loadTemplate() has to run before write(), and after the resource folder is set,
 * because the template is read from that folder. write() then runs in a fixed order: it copies the
 * control pictures, whose arrow size feeds one of the rules, replaces the marked template lines,
 * adds the frame and first-slide rules, and renames the selectors last so that the added lines are
 * renamed too. The demo page and the site layouts get further style sheets, made by replacing
 * placeholder words in resource files.
 */
#include "generator/StyleSheetWriter.h"

#include "base/FileNames.h"
#include "base/Rounding.h"
#include "base/TextFile.h"
#include "generator/CssColorText.h"
#include "generator/InsertLines.h"
#include "generator/OutputFolders.h"
#include "generator/ReplaceInList.h"
#include "generator/ThumbBackgroundImages.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/pixels/ColorOps.h"

#include <QDir>
#include <QFile>

namespace {

const QString thumbModeSlidesRule =
    QStringLiteral("/*2*/ .zq_slides {padding:0px;position:relative; z-index:100;overflow:hidden;}");
const QString shadowFrameRule = QStringLiteral(
    "#zq_wrapper {box-shadow: 1px 1px 3px 1px #8d8c8c;-ms-filter: "
    "\"progid:DXImageTransform.Microsoft.Shadow(color=#3c3c3c,direction=135,strength=3,enabled=true)\";}");
// %1 takes the frame colour as bare hex digits, since the rule already supplies the "#".
const QString coloredFrameRule = QStringLiteral(
    "#zq_wrapper {border:8px solid #%1; border-radius:4px; padding:0;box-shadow:1px 1px 6px #3c3c3c;-ms-filter: "
    "\"progid:DXImageTransform.Microsoft.Shadow(color=#3c3c3c,direction=135,strength=3,enabled=true)\";}");

// A plain picture of one colour at one opacity (0 to 255).
void writeAlphaPng(const QString &fileName, int w, int h, int alpha, Color color)
{
    QImage picture = createBitmap(w, h, 24);
    const Rgb rgb = splitColor(color);
    picture.fill(QColor(rgb.r, rgb.g, rgb.b));
    QImage mask = createBitmap(w, h, 8);
    // The uint overload of fill stores the number itself as each mask byte, so alpha has to be
    // within 0 to 255.
    mask.fill(uint(alpha));
    saveBitmapAsPngAlpha(fileName, picture, mask, false, color);
}

} // namespace

// Only a reference is kept: the settings must outlive the writer, and write() sees the values they
// hold when it runs.
StyleSheetWriter::StyleSheetWriter(const GallerySettings &settings) : m_settings(settings) {}

void StyleSheetWriter::loadTemplate()
{
    // Paths are made by plain joining, here and below, so the resource folder must end with a
    // slash.
    m_template = readStyleSheetTemplate(m_rscFolder + QStringLiteral("css/style.css"));
}

// Returns the size of the previous-arrow picture, which styleRules() puts into rule 11. The target
// folder must already exist, so write() creates it before calling this.
QSize StyleSheetWriter::copyControlImages(const QString &cssFolder) const
{
    const QString ctrl = m_rscFolder + QStringLiteral("ctrl/");
    auto buttonPicture = [&](const QString &name, const char *standard) {
        // Only a plain file name inside ctrl/ is taken from the project; anything else is the standard pair.
        if (isPlainFileName(name) && QFile::exists(ctrl + name))
            return ctrl + name;
        return ctrl + QLatin1String(standard);
    };
    const QString prev = buttonPicture(m_settings.prevArrowFile, "00-prev.png");
    const QString next = buttonPicture(m_settings.nextArrowFile, "00-next.png");
    const QSize arrowSize = loadPictureFile(prev).size();
    copyReplacing(prev, cssFolder + QStringLiteral("prev_arrow.png"));
    copyReplacing(next, cssFolder + QStringLiteral("next_arrow.png"));
    copyReplacing(ctrl + QStringLiteral("ctrl3stat.png"), cssFolder + QStringLiteral("ctrl3stat.png"));
    if (m_settings.demoMode)
        copyReplacing(ctrl + QStringLiteral("h2_bg_silver.png"), cssFolder + QStringLiteral("h2_bg_silver.png"));
    // 100 stands for full opacity on the percent scale used here; hexToColorAlpha receives the
    // variable by reference and can change it.
    int opacity = 100;
    const Color color = hexToColorAlpha(m_settings.colorCommentBg, opacity);
    // The percentage becomes a mask byte: 60 gives 60 * 255 / 100 = 153. Capping at 100 keeps the
    // byte from passing 255.
    writeAlphaPng(cssFolder + QStringLiteral("comment-bg.png"), 24, 18,
                  int(roundDiv(std::min(opacity, 100) * 255, 100)), color);
    return arrowSize;
}

QStringList StyleSheetWriter::styleRules(QSize arrow, int wrapperHeight, int stripHeight,
                                         const QString &wrapperExtra) const
{
    const int marginY = isSitePage(m_settings.pageLayout) ? 0 : m_settings.wrapperMarginY;
    const QString start = colorToHex(m_settings.startColor);
    const QString end = colorToHex(m_settings.endColor);
    // With the thumbnail controller the slides' rule carries no width or height; the other
    // controllers fix it to the image size.
    const QString rule1 =
        m_settings.controllerType == ControllerType::Thumbnails
            ? thumbModeSlidesRule
            : QStringLiteral("/*1*/  .zq_slides {width:%1px; height:%2px;padding:0px;position:relative; "
                             "z-index:100;overflow:hidden;}")
                  .arg(m_settings.imageWidth)
                  .arg(m_settings.imageHeight);
    // Not every entry is a complete CSS rule. Entries 3 to 7 form one block, opened in 3 and
    // closed in 7, and 9 and 10 form another. Entries 8 and 11 to 15 hold bare declarations, so
    // their selectors and braces have to come from the template lines around them. Entry 0 hides
    // the wrapper until a more specific selector or the slider shows it.
    return {
        QStringLiteral("/*0*/  #zq_wrapper {width:%1px; height:%2px;position:relative; margin: %3px auto %4px auto; "
                       "background-color:#C9C9C9;opacity:0;visibility:hidden;%5}")
            .arg(m_settings.imageWidth)
            .arg(wrapperHeight)
            .arg(marginY)
            .arg(marginY)
            .arg(wrapperExtra),
        rule1,
        QStringLiteral("/*2*/\t.zq_slides_span { color:#%1; z-index:555; background-color: rgba(%2);}")
            .arg(hexRGB(m_settings.colorCommentText), hexToRGBAList(m_settings.colorCommentBg)),
        QStringLiteral("/*3*/  .zq_thumb {height:%1px; margin: 0 auto;\toverflow: hidden;").arg(stripHeight),
        QStringLiteral("/*4*/      background:-moz-linear-gradient(#%1, #%2);").arg(start, end),
        QStringLiteral("/*5*/      background:-webkit-gradient(linear, left top, left bottom, from(#%1),to(#%2));")
            .arg(start, end),
        QStringLiteral("/*6*/      background:-o-linear-gradient(#%1, #%2);").arg(start, end),
        QStringLiteral(
            "/*7*/      -ms-filter: "
            "\"progid:DXImageTransform.Microsoft.gradient(GradientType=0,startColorstr='#%1',endColorstr='#%2')\";}")
            .arg(start, end),
        QStringLiteral("/*8*/      color:#%1; text-shadow: rgba(%2) 2px 2px 0;")
            .arg(hexRGB(m_settings.colorCommentText), hexToRGBAList(m_settings.colorCommentShadow)),
        QStringLiteral("/*9*/  .zq_span_h2 {display:block; width: %1px; height:%2px;overflow:hidden; color:#%3;")
            .arg(m_settings.thumbWidth)
            .arg(m_settings.thumbTitleHeight)
            .arg(hexRGB(m_settings.colorThumbTitleText)),
        QStringLiteral("/*10*/       text-shadow: rgba(%1) 1px 1px 0;}")
            .arg(hexToRGBAList(m_settings.colorThumbTitleShadow)),
        QStringLiteral("/*11*/ width:  %1px; height: %2px; top:130px;").arg(arrow.width()).arg(arrow.height()),
        QStringLiteral("/*12*/\tbackground-color: #%1;").arg(hexRGB(m_settings.colorProgressBar)),
        QStringLiteral("/*13*/  color:#%1;").arg(hexRGB(m_settings.colorTopicText)),
        QStringLiteral(
            "/*14*/  border: 1px solid rgba(%1,0.2); \tbackground:rgba(%2); text-shadow:0 0 3px #aaa,1px 1px 1px #%3;")
            .arg(hexToRGBList(m_settings.colorTopicBg), hexToRGBAList(m_settings.colorTopicBg),
                 hexRGB(m_settings.colorTopicShadow)),
        QStringLiteral("/*15*/  background:#%1;").arg(hexRGB(m_settings.colorTopicBg)),
    };
}

// Until the slider starts, the page shows the first slide's picture where the slider will show it,
// so that visitors see it before the scripts have arrived (a loading bar then comes over it). A
// visit that links to another slide ("#3", marked on the page's root element) waits for the slider.
// No selector names a "zq" class: the generator scopes those to the gallery by a descendant id.
QStringList StyleSheetWriter::firstSlideRules(int wrapperHeight) const
{
    // The rules apply only while the wrapper lacks this attribute and stop by themselves once it
    // is set. The :not() part also makes the selector more specific than rule 0, so its visibility
    // wins over the hidden state there.
    const QString before = QStringLiteral("#zq_wrapper:not([aria-roledescription])");
    const QString firstSlide = before + QStringLiteral(" > div:first-child > ul > li:first-child");
    QStringList rules = {
        before + QStringLiteral(" {opacity:1; visibility:visible;}"),
        QStringLiteral("html[data-zel-linked] ") + before + QStringLiteral(" {opacity:0; visibility:hidden;}"),
        firstSlide + QStringLiteral(" {display:block; position:relative;}"),
        firstSlide + QStringLiteral(" > img {display:block; width:100%; height:auto;}"),
        firstSlide + QStringLiteral(" > span {display:none;}"),
    };
    if (m_settings.responsive) {
        // The slider's own fit: the holding element's width, the window less 20 px across and 60 px down.
        const int width = m_settings.imageWidth;
        // The smallest of three widths wins. For a 600 x 400 wrapper in a window 800 wide and 360
        // high, the limits are the holder's width, 780, and 300 * 600 / 400 = 450, so it is at
        // most 450 wide. height:auto is needed to drop rule 0's fixed height, so that aspect-ratio
        // can derive it from the reduced width.
        rules << before
                     + QStringLiteral(" {max-width:min(100%, calc(100vw - 20px), calc((100vh - 60px) * %1 / %2)); "
                                      "height:auto; aspect-ratio:%1 / %2;}")
                           .arg(width)
                           .arg(wrapperHeight)
              << before
                     + QStringLiteral(" > div:first-child {max-width:100%; height:auto; aspect-ratio:%1 / %2;}")
                           .arg(width)
                           .arg(m_settings.imageHeight);
    }
    return rules;
}

// Works on a copy of the template's lines, so the loaded template stays unchanged and can be used
// for another run.
void StyleSheetWriter::write() const
{
    const QString css = m_settings.outFolder + QStringLiteral("css/");
    makeOutputFolder(css);
    const QSize arrow = copyControlImages(css);
    QStringList lines = m_template.lines;
    const std::vector<TemplateMarker> &markers = m_template.markers;

    int wrapperHeight = m_settings.imageHeight;
    int stripHeight = m_settings.thumbHeight;
    QString wrapperExtra;
    // The strip sits below the image in this mode, so the wrapper grows by the strip and 10 px: an
    // image 400 high with a strip of 80 gives 490. The background pictures must get the same strip
    // height as rule 3.
    if (m_settings.controllerType == ControllerType::Thumbnails) {
        stripHeight = m_settings.thumbAreaHeight();
        wrapperHeight = m_settings.imageHeight + stripHeight + 10;
        wrapperExtra = QStringLiteral("overflow:hidden;");
        writeThumbBackgroundImages(m_settings, css, stripHeight);
    }
    const QStringList rules = styleRules(arrow, wrapperHeight, stripHeight, wrapperExtra);
    // A marker that was not found has id -1 and its rule is dropped. There must be no more markers
    // than the 16 rules, as rules[k] is read without a check.
    for (int k = 0; k < int(markers.size()); ++k) {
        if (markers[k].id >= 0)
            lines[markers[k].id] = rules[k];
    }
    // Inserting shifts the lines below, which would make the marker indices stale, so it comes
    // after the replacements above. The frame rule lands right after rule 0, which is complete on
    // its own line, and as a later rule with the same selector it overrides rule 0 where both set
    // a property.
    if (m_settings.frameType == FrameType::Shadow)
        insertLines({shadowFrameRule}, lines, markers[0].id + 1);
    else if (m_settings.frameType == FrameType::Colored)
        insertLines({coloredFrameRule.arg(m_settings.galleryFrameColorHex)}, lines, markers[0].id + 1);

    // Added before the selectors are renamed, because these rules are also written with the plain
    // "#zq_wrapper".
    lines << firstSlideRules(wrapperHeight);
    // The wrapper id first, so that the numbered id it makes is not scoped again by the class rule.
    if (m_settings.demoMode)
        replaceInList(lines, QStringLiteral("#zq_wrapper"), QStringLiteral(" .zq_wrapbase"));
    else
        replaceInList(lines, QStringLiteral("#zq_wrapper"),
                      QStringLiteral("#zq_wrapper%1").arg(m_settings.slideIdentifier));
    // Puts the numbered id before each class selector that starts with ".zq"; $& stands for the
    // matched text. With identifier 3, ".zq_thumb" becomes "#zq_wrapper3 .zq_thumb". Had this run
    // first, the id step would then have turned that into "#zq_wrapper33 .zq_thumb".
    if (!m_settings.suppressWrapperNote && !m_settings.demoMode)
        replaceInList(lines, QStringLiteral("\\.zq"),
                      QStringLiteral("#zq_wrapper%1 $&").arg(m_settings.slideIdentifier));
    writeTextLines(css + m_settings.styleSheetName(), lines, LinkAtName::Replace);

    if (m_settings.demoMode)
        writeDemoStyleSheet(css);
    if (isSitePage(m_settings.pageLayout))
        writeColumnStyleSheet(css, wrapperHeight);
}

// Fills two width placeholders in the demo page's sheet. The page is never narrower than one
// gallery plus 10 px: an image width of 640 with a demo width of 600 gives 650.
void StyleSheetWriter::writeDemoStyleSheet(const QString &cssFolder) const
{
    QStringList lines = readTextLines(m_rscFolder + QStringLiteral("css/gallerydemo.css"));
    replaceInList(lines, QStringLiteral("demowidth"),
                  QStringLiteral("%1px").arg(std::max(m_settings.imageWidth + 10, m_settings.demoWidth)));
    replaceInList(lines, QStringLiteral("eachwidth"), QStringLiteral("%1px").arg(m_settings.imageWidth + 10));
    writeTextLines(cssFolder + QStringLiteral("gallerydemo.css"), lines, LinkAtName::Replace);
}

// The sheet is chosen by the layout's column count, so two columns use style_2columns.css, and it
// keeps that name in the output. wrapperHeight must be the value used for rule 0, strip included,
// so that the page reserves the height the gallery takes.
void StyleSheetWriter::writeColumnStyleSheet(const QString &cssFolder, int wrapperHeight) const
{
    const QString name = QStringLiteral("style_%1columns.css").arg(siteColumnCount(m_settings.pageLayout));
    const QString embed = m_rscFolder + QStringLiteral("embed/css/");
    QStringList lines = readTextLines(embed + name);
    replaceInList(lines, QStringLiteral("WrapWidth"), QStringLiteral("%1px").arg(m_settings.imageWidth));
    replaceInList(lines, QStringLiteral("WrapHeight"), QStringLiteral("%1px").arg(wrapperHeight));
    writeTextLines(cssFolder + name, lines, LinkAtName::Replace);
    // Every PNG of the embed folder is copied, whichever layout is in use; the suffix test ignores
    // case.
    for (const QString &file : QDir(embed).entryList(QDir::Files)) {
        if (file.toLower().endsWith(QLatin1String(".png")))
            copyReplacing(embed + file, cssFolder + file);
    }
}
