#include "TemplatePreview.h"

#include "ColourValue.h"
#include "DesignTemplates.h"
#include "GalleryPreview.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Colours of the shipped site and header page templates.
const QColor TitleInk(43, 43, 43);
const QColor TextInk(178, 178, 178);
const QColor HeaderGold(200, 169, 106);
const QColor SiteRule(228, 224, 214);
const QColor AsideTint(247, 245, 240);

constexpr qreal Margin = 10;
constexpr qreal ColumnGap = 6;

// Grey bars standing for lines of text, the last one shorter.
void DrawTextLines(QPainter &p, QRectF area, int count)
{
    for (int i = 0; i < count; ++i) {
        const qreal y = area.top() + i * 5;
        if (y + 2 > area.bottom())
            return;
        const qreal width = i == count - 1 ? area.width() * 0.6 : area.width();
        p.fillRect(QRectF(area.left(), y, width, 2), TextInk);
    }
}

// A heading bar with text lines below it.
void DrawTextBlock(QPainter &p, QRectF area, int lines)
{
    p.fillRect(QRectF(area.left(), area.top(), qMin<qreal>(40, area.width() * 0.6), 3), TitleInk);
    DrawTextLines(p, area.adjusted(0, 7, 0, 0), lines);
}

void DrawPlainPage(QPainter &p, const TComZelCSS1 &s)
{
    const qreal width = PreviewWidth - 4 * Margin;
    const qreal top = qMax(Margin, (PreviewHeight - GalleryPreviewHeight(s, width)) / 2);
    DrawGalleryPreview(p, s, QPointF(2 * Margin, top), width);
}

// A centred h1 title with its short gold rule, the gallery below.
void DrawHeaderPage(QPainter &p, const TComZelCSS1 &s)
{
    const qreal centre = PreviewWidth / 2.0;
    p.fillRect(QRectF(centre - 40, 12, 80, 6), TitleInk);
    p.fillRect(QRectF(centre - 8, 23, 16, 2), HeaderGold);
    DrawGalleryPreview(p, s, QPointF(2 * Margin, 34), PreviewWidth - 4 * Margin);
}

void DrawSiteHeaderAndFooter(QPainter &p)
{
    const QRectF header(0, 0, PreviewWidth, 22);
    QLinearGradient band(header.topLeft(), header.bottomLeft());
    band.setColorAt(0, QColor(252, 251, 248));
    band.setColorAt(1, QColor(236, 233, 226));
    p.fillRect(header, band);
    p.fillRect(QRectF(0, header.bottom(), PreviewWidth, 1), SiteRule);
    p.fillRect(QRectF(Margin, 8, 48, 6), TitleInk);
    p.fillRect(QRectF(Margin, PreviewHeight - 14, PreviewWidth - 2 * Margin, 1), SiteRule);
    p.fillRect(QRectF(PreviewWidth / 2.0 - 20, PreviewHeight - 9, 40, 2), TextInk);
}

// The site layouts: a menu column on the left with three columns, a side column on the right
// with two or three, the gallery and an article in the main column.
void DrawSitePage(QPainter &p, const TComZelCSS1 &s)
{
    DrawSiteHeaderAndFooter(p);
    const QRectF body(Margin, 30, PreviewWidth - 2 * Margin, PreviewHeight - 30 - 20);
    QRectF main = body;
    if (s.ShowZelHeader == SiteThreeColumns) {
        const QRectF nav(body.left(), body.top(), 34, body.height());
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(nav.left() + 2, nav.top() + 3 + i * 9, 24, 3), TitleInk.lighter(250));
        main.setLeft(nav.right() + ColumnGap);
    }
    if (s.ShowZelHeader >= SiteTwoColumns) {
        const QRectF aside(body.right() - 46, body.top(), 46, body.height() * 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(AsideTint);
        p.drawRoundedRect(aside, 3, 3);
        DrawTextBlock(p, aside.adjusted(5, 6, -5, -4), 6);
        main.setRight(aside.left() - ColumnGap);
    }
    DrawGalleryPreview(p, s, main.topLeft(), main.width());
    const qreal articleTop = main.top() + GalleryPreviewHeight(s, main.width()) + 7;
    DrawTextBlock(p, QRectF(main.left(), articleTop, main.width(), main.bottom() - articleTop), 4);
}

} // namespace

QImage DrawTemplatePreview(const TComZelCSS1 &settings)
{
    QImage image(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
    image.fill(QColorOfHex(settings.BackGroundColorHex));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (settings.ShowZelHeader) {
    case HeaderPage:
        DrawHeaderPage(p, settings);
        break;
    case SiteOneColumn:
    case SiteTwoColumns:
    case SiteThreeColumns:
        DrawSitePage(p, settings);
        break;
    default:
        DrawPlainPage(p, settings);
        break;
    }
    p.setPen(QColor(190, 190, 190));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, PreviewWidth - 1, PreviewHeight - 1));
    return image;
}
