/*
 * Paints a small schematic of a page from the gallery settings alone and returns it as an image.
 * The entry function fills the background, picks one page painter by layout, and draws the frame
 * last, over whatever the painter left. The page painters work out where the gallery goes and
 * leave its drawing to drawGalleryPreview; two of them also ask galleryPreviewHeight for its
 * height to place things around it. They share one QPainter, so a pen or brush set in one step
 * stays set for the next.
 */
#include "TemplatePreview.h"

#include "ColorValue.h"
#include "DesignTemplates.h"
#include "GalleryPreview.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Colours of the shipped site and header page templates.
const QColor titleInk(43, 43, 43);
const QColor textInk(178, 178, 178);
const QColor headerGold(200, 169, 106);
const QColor siteRule(228, 224, 214);
const QColor asideTint(247, 245, 240);

constexpr qreal margin = 10;
constexpr qreal columnGap = 6;

// Grey bars standing for lines of text, the last one shorter.
void drawTextLines(QPainter &p, QRectF area, int count)
{
    for (int i = 0; i < count; ++i) {
        const qreal y = area.top() + i * 5;
        // Drops bars that would cross the bottom edge: an area 20 high with count 6 gets four
        // full-width bars, and the short last one is never reached.
        if (y + 2 > area.bottom())
            return;
        const qreal width = i == count - 1 ? area.width() * 0.6 : area.width();
        p.fillRect(QRectF(area.left(), y, width, 2), textInk);
    }
}

// A heading bar with text lines below it.
void drawTextBlock(QPainter &p, QRectF area, int lines)
{
    p.fillRect(QRectF(area.left(), area.top(), qMin<qreal>(40, area.width() * 0.6), 3), titleInk);
    drawTextLines(p, area.adjusted(0, 7, 0, 0), lines);
}

void drawPlainPage(QPainter &p, const GallerySettings &s)
{
    const qreal width = previewWidth - 4 * margin;
    // Centres the gallery vertically but keeps at least the margin above it: a height of 100 gives
    // top 30, while 150 would give 5 and is raised to 10.
    const qreal top = qMax(margin, (previewHeight - galleryPreviewHeight(s, width)) / 2);
    drawGalleryPreview(p, s, QPointF(2 * margin, top), width);
}

// A centred h1 title with its short gold rule, the gallery below.
void drawHeaderPage(QPainter &p, const GallerySettings &s)
{
    const qreal centre = previewWidth / 2.0;
    p.fillRect(QRectF(centre - 40, 12, 80, 6), titleInk);
    p.fillRect(QRectF(centre - 8, 23, 16, 2), headerGold);
    drawGalleryPreview(p, s, QPointF(2 * margin, 34), previewWidth - 4 * margin);
}

void drawSiteHeaderAndFooter(QPainter &p)
{
    const QRectF header(0, 0, previewWidth, 22);
    QLinearGradient band(header.topLeft(), header.bottomLeft());
    band.setColorAt(0, QColor(252, 251, 248));
    band.setColorAt(1, QColor(236, 233, 226));
    p.fillRect(header, band);
    // QRectF::bottom() is top plus height, so the rule starts at 22, directly under the band.
    p.fillRect(QRectF(0, header.bottom(), previewWidth, 1), siteRule);
    p.fillRect(QRectF(margin, 8, 48, 6), titleInk);
    p.fillRect(QRectF(margin, previewHeight - 14, previewWidth - 2 * margin, 1), siteRule);
    p.fillRect(QRectF(previewWidth / 2.0 - 20, previewHeight - 9, 40, 2), textInk);
}

// The site layouts: a menu column on the left with three columns, a side column on the right
// with two or three, the gallery and an article in the main column.
void drawSitePage(QPainter &p, const GallerySettings &s)
{
    drawSiteHeaderAndFooter(p);
    const QRectF body(margin, 30, previewWidth - 2 * margin, previewHeight - 30 - 20);
    QRectF main = body;
    if (s.pageLayout == PageLayout::SiteThreeColumns) {
        const QRectF nav(body.left(), body.top(), 34, body.height());
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(nav.left() + 2, nav.top() + 3 + i * 9, 24, 3), titleInk.lighter(250));
        main.setLeft(nav.right() + columnGap);
    }
    // Relies on the enumerator order, with SiteOneColumn below SiteTwoColumns. With three columns
    // main ends up spanning 50 to 178, with two 10 to 178.
    if (s.pageLayout >= PageLayout::SiteTwoColumns) {
        const QRectF aside(body.right() - 46, body.top(), 46, body.height() * 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(asideTint);
        p.drawRoundedRect(aside, 3, 3);
        drawTextBlock(p, aside.adjusted(5, 6, -5, -4), 6);
        main.setRight(aside.left() - columnGap);
    }
    drawGalleryPreview(p, s, main.topLeft(), main.width());
    // Must use the same width as the gallery drawn above, or the article would overlap it or leave
    // a gap.
    const qreal articleTop = main.top() + galleryPreviewHeight(s, main.width()) + 7;
    drawTextBlock(p, QRectF(main.left(), articleTop, main.width(), main.bottom() - articleTop), 4);
}

} // namespace

QImage drawTemplatePreview(const GallerySettings &settings)
{
    QImage image(previewWidth, previewHeight, QImage::Format_RGB32);
    image.fill(QColorOfHex(settings.backgroundColorHex));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (settings.pageLayout) {
    case PageLayout::Header:
        drawHeaderPage(p, settings);
        break;
    case PageLayout::SiteOneColumn:
    case PageLayout::SiteTwoColumns:
    case PageLayout::SiteThreeColumns:
        drawSitePage(p, settings);
        break;
    default:
        drawPlainPage(p, settings);
        break;
    }
    p.setPen(QColor(190, 190, 190));
    // The site layouts with a side column leave its tint as the brush, which would make drawRect
    // fill over the whole picture.
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset centres the one-pixel pen on the outermost pixels, so antialiasing
    // does not blur the frame.
    p.drawRect(QRectF(0.5, 0.5, previewWidth - 1, previewHeight - 1));
    return image;
}
