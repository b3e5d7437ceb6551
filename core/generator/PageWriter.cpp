/*
 * Builds the page in memory from a template read earlier and then writes it out. write() copies
 * the template's lines, overwrites the marked ones in place, swaps the sample gallery for
 * generated markup and inserts the extra parts. Each picture gives a slide entry and a thumbnail
 * entry, which galleryBlock collects into one list of lines; in demo mode demoBlock repeats that
 * list for each effect. Positions come from the template, so the steps that keep the line count
 * run before those that change it.
 */
#include "generator/PageWriter.h"

#include "base/Rounding.h"
#include "base/TextFile.h"
#include "generator/InsertLines.h"
#include "generator/LinkAddress.h"
#include "generator/PictureAttributes.h"
#include "generator/TransitTable.h"
#include "picturelist/PictureLine.h"
#include "picturelist/PictureList.h"

#include <QRegularExpression>

namespace {

const QString crLf = QStringLiteral("\r\n");

QString tabs(int count)
{
    return QString(count, u'\t');
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// QString::number formats in the C locale, so the separator is a point on every system; a comma
// would split the script option. 0.5 gives "0.50".
QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// How the caption comes into view; a number outside the table shows none, as CaptionPosition::Hidden.
QString captionMotion(CaptionPosition position)
{
    const QString motion = choiceIdentifier(captionPositionChoices, position);
    return motion.isEmpty() ? choiceIdentifier(captionPositionChoices, CaptionPosition::Hidden) : motion;
}

// User texts inside attribute values: a quote or markup in a title must not break the page.
QString escapeAttr(const QString &text)
{
    return text.toHtmlEscaped();
}

// The link address the page carries: none when its scheme could run or open something on a click.
QString permittedUrl(const PictureText &text)
{
    return isPermittedLinkAddress(text.url) ? text.url : QString();
}

// Three outcomes: a permitted address gives a real link, a topic alone gives an anchor to "#" that
// carries the topic, and neither gives an empty text, by which pictureEntries knows to leave the
// anchor out.
QString linkAnchor(const PictureText &text)
{
    const QString url = permittedUrl(text);
    if (url.isEmpty()) {
        if (text.topic.isEmpty())
            return QString();
        return QStringLiteral("<a href=\"#\" data-topic=\"%1\" ></a>").arg(escapeAttr(text.topic));
    }
    // The multi-argument arg() fills all places in one pass, so a "%2" inside an address is not
    // taken for a place to fill.
    return QStringLiteral("<a href=\"%1\" target=\"%2\" data-topic=\"%3\"></a>")
        .arg(escapeAttr(url), escapeAttr(text.target), escapeAttr(text.topic));
}

// Title and description lines are written as the author typed them, so authored markup works. A
// title that is the file's own name was not typed: it is text, and markup in a file name must not
// run in the page.
QString captionText(const PictureItem &picture)
{
    const PictureText &text = picture.text;
    const QString title = titleIsFileName(text.title, picture.fileName) ? text.title.toHtmlEscaped() : text.title;
    QString caption;
    if (!title.isEmpty())
        caption = QStringLiteral("<p class=\"zq_span_h1\">%1</p>").arg(title);
    if (!text.description.isEmpty()) {
        caption += QStringLiteral("<p class=\"zq_span_content\">");
        for (const QString &line : text.description)
            caption += line + QStringLiteral("<br />");
        caption += QStringLiteral("</p>");
    }
    return caption;
}

} // namespace

// The settings are held by reference and the list by pointer, so they must stay alive while the
// writer uses them, and changes made to them before write() show in the page.
PageWriter::PageWriter(const GallerySettings &settings, const PictureList *pictures)
    : m_settings(settings), m_pictures(pictures), m_transitItems(transitIdentifiers()),
      m_transitNames(transitDisplayNames())
{
}

// Joins folder and name without a separator, so the resource folder must end in one. The template
// follows the layout at the time of this call; after a change of pageLayout it has to be read
// again before write().
void PageWriter::loadTemplate()
{
    m_template = readPageTemplate(m_rscFolder + pageTemplateName(m_settings.pageLayout));
}

// The result points into the list or at scratch, so scratch has to live as long as the result is
// used. value() gives an empty text for a picture line or field that does not exist.
const PictureItem *PageWriter::pictureAt(int index, PictureItem &scratch) const
{
    if (m_pictures) {
        if (PictureItem *const item = m_pictures->itemAt(index))
            return item;
    }
    // Without a connected list (or when it is shorter) the picture is read from its attribute line.
    const QStringList fields = splitPictureLine(m_settings.pictureLines.value(index));
    scratch.fileName = fields.value(0);
    applyPictureFields(fields, scratch);
    return &scratch;
}

// Builds the list items without leading tabs, which galleryBlock adds; the lines inside a slide
// entry carry their own. With baseIndent 0 the item stands at three tabs and its parts at four; in
// demo mode, with 3, at six and seven.
void PageWriter::pictureEntries(int index, int baseIndent, QString &slideLI, QString &thumbLI) const
{
    PictureItem scratch;
    const PictureItem &picture = *pictureAt(index, scratch);
    const PictureText &text = picture.text;
    const int n = index + 1;
    const QString in = crLf + tabs(baseIndent + 4);
    const QString out = crLf + tabs(baseIndent + 3);

    const QString plainTitle = plainTitleText(text.title, picture.fileName);
    QString tooltip = plainTitle.isEmpty() ? QString() : QStringLiteral("title=\"%1\"").arg(escapeAttr(plainTitle));
    // The count is of all picture lines, also those left out: of five pictures with the second
    // left out, the third without a title is still "Photo 3 of 5".
    const QString alt = escapeAttr(pictureAltText(plainTitle, n, int(m_settings.pictureLines.size())));
    const QString thumbAddress = QStringLiteral("img/thumb/%1.jpg").arg(n);
    thumbLI = QStringLiteral("<li><img src=\"%1\"%2 alt=\"%3\" %4 %5 /></li>")
                  .arg(thumbAddress, sourceSet(thumbAddress, m_settings.thumbWidth, {false, offeredCopies.twice}), alt,
                       thumbFetchAttribute(), tooltip);

    QString anchor = linkAnchor(text);
    // From here on the tooltip is the slide's: a permitted address longer than five characters
    // replaces the title in it. The thumbnail entry, built above, has already taken the title, so
    // this order matters.
    if (const QString url = permittedUrl(text); url.size() > 5)
        tooltip = QStringLiteral("title=\"%1\"").arg(escapeAttr(url));
    if (!anchor.isEmpty())
        anchor = in + anchor;
    QString caption = captionText(picture);
    if (!caption.isEmpty())
        caption = in + QStringLiteral("<span>%1</span>").arg(caption);

    const QString address = QStringLiteral("img/img%1.jpg").arg(n);
    const QString image = QStringLiteral("<img src=\"%1\"%2 alt=\"%3\" %4 %5 />")
                              .arg(address, sourceSet(address, m_settings.imageWidth, offeredCopies), alt,
                                   slideFetchAttribute(n), tooltip);
    // The anchor and the caption already begin with their own line break and indentation, so an
    // empty one leaves no blank line. A picture with neither is written on one line.
    if (anchor.isEmpty() && caption.isEmpty())
        slideLI = QStringLiteral("<li>") + image + QStringLiteral("</li>");
    else
        slideLI = QStringLiteral("<li>") + anchor + in + image + caption + out + QStringLiteral("</li>");
}

QString PageWriter::sourceSet(const QString &address, int width, OfferedCopies offered) const
{
    return sourceSetAttributes(m_settings.outFolder, address, width, m_settings.responsive, offered);
}

// The first line is the wrapper's opening tag, which demoBlock replaces in each copy. Three extra
// tabs in demo mode put the block inside the list markup that demoBlock writes around it.
QStringList PageWriter::galleryBlock(const QString &wrapperId) const
{
    const int base = m_settings.demoMode ? 3 : 0;
    QStringList block;
    auto add = [&](int level, const QString &text) { block.append(tabs(base + level) + text); };
    QStringList slides, thumbs;
    for (int i = 0; i < m_settings.pictureLines.size(); ++i) {
        // Skipping does not renumber: pictureEntries derives img3.jpg from index 2 even when index
        // 1 is left out.
        if (m_leftOut.contains(i))
            continue;
        QString slideLI, thumbLI;
        if (entryHook)
            entryHook(i, slideLI, thumbLI);
        else
            pictureEntries(i, base, slideLI, thumbLI);
        slides.append(slideLI);
        thumbs.append(thumbLI);
    }

    add(0, QStringLiteral("<div id=\"%1\">").arg(wrapperId));
    add(1, QStringLiteral("<div class=\"zq_slides\">"));
    add(2, QStringLiteral("<ul>"));
    for (const QString &entry : slides)
        add(3, entry);
    add(2, QStringLiteral("</ul>"));
    add(1, QStringLiteral("</div> <!-- end of slides -->"));
    if (m_settings.controllerType != ControllerType::None) {
        add(1, QStringLiteral("<div class=\"zq_thumb\">"));
        add(2, QStringLiteral("<ul>"));
        for (const QString &entry : thumbs)
            add(3, entry);
        add(2, QStringLiteral("</ul>"));
        add(1, QStringLiteral("</div> <!-- end of thumb -->"));
    }
    add(0, QStringLiteral("</div> <!-- end of wrapper -->"));
    return block;
}

// This is the last option of the call, so it ends without a comma. The position is written only
// for a controller that lies over the picture; right and top are the fallbacks, and a side is
// given even when centerx is true. A ctrlWidth of 80 gives the ratio 0.80.
QString PageWriter::captionEffectOption() const
{
    const QString motion = captionMotion(m_settings.captionPosition);
    if (!liesOverPicture(m_settings.controllerType))
        return QStringLiteral("cmteffect:'%1' ").arg(motion);
    const ControllerAlignment alignment = m_settings.controllerAlignment;
    const QString h = isAtLeft(alignment) ? QStringLiteral("left:10") : QStringLiteral("right:10");
    const QString v = isAtBottom(alignment) ? QStringLiteral("bottom:10") : QStringLiteral("top:10");
    const QString x = boolText(isCentred(alignment));
    return QStringLiteral("cmteffect:'%1', controllerpos: {%2, %3, centerx:%4, ratio:%5 }")
        .arg(motion, h, v, x, twoDecimals(m_settings.ctrlWidth / 100.0));
}

// Returns the call as one text with line breaks, so it fills a single page entry and leaves the
// positions of the other keys unchanged. In demo mode the opening comes from index-demo.html, and
// wrapperId and effectGroup are not used.
QString PageWriter::sliderCall(const QString &wrapperId, const QString &effectGroup) const
{
    QString call;
    if (m_settings.demoMode)
        call = readTextLines(m_rscFolder + QStringLiteral("index-demo.html")).join(crLf);
    else
        call = QStringLiteral("  $('div#%1').zelslider({%2 ").arg(wrapperId, effectGroup);

    const int offset = m_settings.thumbTitleOffsetY + (isSitePage(m_settings.pageLayout) ? 3 : 0);
    // Times are multiplied by 1000 and rounded to whole numbers, and minScale is divided by 100:
    // 1.5 becomes 1500 and 50 becomes 0.50. Each group except the last ends in a comma or a comma
    // and a space; the last closes the call.
    const QStringList groups = {
        QStringLiteral("controller:'%1',").arg(choiceIdentifier(controllerTypeChoices, m_settings.controllerType)),
        QStringLiteral("width:%1, height:%2, ").arg(m_settings.imageWidth).arg(m_settings.imageHeight),
        QStringLiteral("thumb:{width:%1, height:%2, titleheight:%3}, ")
            .arg(m_settings.thumbWidth)
            .arg(m_settings.thumbAreaHeight())
            .arg(m_settings.thumbTitleHeight),
        QStringLiteral("showbutton:%1, ").arg(boolText(m_settings.showButton)),
        QStringLiteral("progress:%1, autohidectrl:%2, ")
            .arg(boolText(m_settings.progressBar), boolText(m_settings.autoHideCtrl)),
        QStringLiteral("transitduration:%1,").arg(roundHalfEven(m_settings.transitDuration * 1000)),
        QStringLiteral("autoslideshow:%1, slideshow_interval:%2,")
            .arg(boolText(m_settings.autoSlideShow))
            .arg(roundHalfEven(m_settings.slideshowInterval * 1000)),
        QStringLiteral("thumbborderwidth:%1, thumbbordercolor:'#%2',")
            .arg(m_settings.thumbBorderWidth)
            .arg(m_settings.thumbBorderColorHex),
        QStringLiteral("showthumbtitle:%1, showbanner:%2, thumbporaloid:%3,")
            .arg(boolText(m_settings.showThumbTitle), boolText(m_settings.showTopic),
                 boolText(m_settings.thumbPolaroid)),
        QStringLiteral("thumbtitleoffset:%1,").arg(offset),
        QStringLiteral("responsive:%1, minscale:%2,")
            .arg(boolText(m_settings.responsive), twoDecimals(m_settings.minScale / 100.0)),
        QStringLiteral("mouseflick:%1,").arg(boolText(m_settings.mouseEmulateFlick)),
        QStringLiteral("identifier:'%1',").arg(m_settings.slideIdentifier),
        QStringLiteral("%1 });").arg(captionEffectOption()),
    };
    const QString separator = crLf + tabs(4);
    for (const QString &group : groups)
        call += separator + group;
    if (m_settings.demoMode)
        call += separator + QStringLiteral("}");
    return call;
}

QStringList PageWriter::demoBlock(const QStringList &galleryBlock) const
{
    QStringList lines{QStringLiteral("<div class=\"zq_gallerydemo\">")};
    for (int j = 0; j < m_transitItems.size(); ++j) {
        lines << tabs(1) + QStringLiteral("<dl>") << tabs(2) + QStringLiteral("<dt>");
        QStringList block = galleryBlock;
        // The block must not be empty here, which galleryBlock ensures by writing its wrapper
        // lines even without pictures. The three tabs match the base indentation of demo mode.
        block[0] = tabs(3) + QStringLiteral("<div id=\"zq_wrapper%1\" class=\"zq_wrapbase\">").arg(j);
        lines << block;
        lines << tabs(2) + QStringLiteral("</dt>")
              << tabs(2) + QStringLiteral("<dd class=\"zq_demoname\">%1</dd>").arg(m_transitNames.value(j))
              << tabs(1) + QStringLiteral("</dl>");
    }
    lines << QStringLiteral("</div>  <!-- end of zq_gallerydemo -->");
    return lines;
}

// The header goes directly before the gallery block and the header template's lines after the
// page background rule. The keys are searched again in the finished page, starting from the
// template's positions, which a key not found there keeps (as the block's first line, whose wrapper
// id now carries the slide identifier).
void PageWriter::insertPageHeader(QStringList &lines) const
{
    std::array<TemplateMarker, 5> keyIndex = m_template.pageMarkers;
    std::array<TemplateMarker, 2> keyImg = m_template.galleryBlockMarkers;
    findMarkersInOrder(lines, pageMarkerTexts, keyIndex);
    findMarkersInOrder(lines, galleryBlockMarkerTexts, keyImg);
    // The heading goes in first: were the header template's lines inserted above the gallery
    // before it, the block's position would no longer hold.
    insertLines({QStringLiteral("<h1 class=\"zelheader\">%1</h1>").arg(m_settings.pageTitle.toHtmlEscaped())}, lines,
                keyImg[0].id);
    insertLines(readTextLines(m_rscFolder + QStringLiteral("index-header.html")), lines, keyIndex[3].id + 1);
}

// The page templates start the slider through zelSliderStart (rsc/page-start.js), which loads the
// scripts once the first picture is in; its definition goes in front of the call. A template that
// starts the slider otherwise is left as it is.
void PageWriter::insertStartFunction(QStringList &lines) const
{
    // indexOf compares the pattern with the whole entry, so the trailing .* is needed for a call
    // with arguments.
    static const QRegularExpression call(QStringLiteral("^\\s*zelSliderStart\\(.*"));
    const qsizetype at = lines.indexOf(call); // a whole-line match
    if (at >= 0)
        insertLines(readTextLines(m_rscFolder + QStringLiteral("page-start.js")), lines, int(at));
}

// Needs a template read by loadTemplate, since the key positions index its lines directly. The
// template itself is only copied, so write() can be called again.
void PageWriter::write() const
{
    const std::array<TemplateMarker, 5> &markers = m_template.pageMarkers;
    QStringList page = m_template.lines;
    auto put = [&](int key, const QString &text) { page[markers[key].id] = text; };

    if (markers[0].id >= 0)
        put(0, tabs(1) + QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"));
    put(1, tabs(1) + QStringLiteral("<title>%1</title>").arg(m_settings.pageTitle.toHtmlEscaped()));
    put(2,
        tabs(1)
            + QStringLiteral("<link rel=\"stylesheet\" href=\"css/%1\">").arg(escapeAttr(m_settings.styleSheetName())));
    put(3, tabs(2) + QStringLiteral("body {background:#%1;}").arg(m_settings.backgroundColorHex));
    // An index outside the effect list leaves the option out; otherwise the text ends in a comma,
    // because further options follow it in the call.
    const QString effectGroup = m_settings.transitIndex >= 0 && m_settings.transitIndex < m_transitItems.size()
                                    ? QStringLiteral("effectgrp:['%1'], ").arg(m_transitItems[m_settings.transitIndex])
                                    : QString();
    const QString wrapperId = QStringLiteral("zq_wrapper%1").arg(m_settings.slideIdentifier);
    put(4, sliderCall(wrapperId, effectGroup));

    const int first = m_template.galleryBlockMarkers[0].id;
    const int last = m_template.galleryBlockMarkers[1].id;
    // The sample block goes together with both its key lines: keys at 40 and 55 remove 16 entries,
    // and the new block starts at 40 again.
    if (last >= first)
        page.erase(page.begin() + first, page.begin() + last + 1);
    const QStringList block = galleryBlock(wrapperId);
    if (!m_settings.demoMode) {
        insertLines(block, page, first);
        // A page without a visible header still has one heading, so that screen readers can name
        // and jump to it; the style sheet hides it from view.
        if (m_settings.pageLayout == PageLayout::Plain)
            insertLines(
                {QStringLiteral("<h1 class=\"zel_pagetitle\">%1</h1>").arg(m_settings.pageTitle.toHtmlEscaped())}, page,
                first);
    } else {
        insertLines(demoBlock(block), page, first);
        // Inserted after the gallery lines, because a line added above them beforehand would make
        // their position stale. It lands directly before the title line.
        page.insert(markers[1].id, tabs(1) + QStringLiteral("<link rel=\"stylesheet\" href=\"css/gallerydemo.css\">"));
    }
    // Comes before the start function, whose lines could shift the template positions that
    // insertPageHeader falls back on.
    if (m_settings.pageLayout == PageLayout::Header)
        insertPageHeader(page);
    insertStartFunction(page);
    setPageLanguage(page, pageLanguage);
    writeTextLines(m_settings.outFolder + m_settings.pageFileName(), page, LinkAtName::Replace);
}
