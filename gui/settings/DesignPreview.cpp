/*
 * Paints the miniature from three members set by showDesign: the design, the colours derived from
 * it and an optional title colour. showDesign only stores them and requests a repaint; paintEvent
 * later cuts the widget's rectangle down for margin, title, frame and thumbnail strip and gives
 * the rest to the picture. Parts drawn later lie over earlier ones, so the order of the calls is
 * the stacking order. Helpers that clip, turn or change the font put that back, but the pen may be
 * left changed.
 */
#include "settings/DesignPreview.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace {

// Sizes in pixels. At the hinted 280 x 140 the margin leaves 260 x 120, the title band 260 x 98,
// the frame 254 x 92, and the strip a picture of 254 x 52.
constexpr int pageMargin = 10;
constexpr int titleBand = 22;
constexpr int stripHeight = 40;
constexpr int framePadding = 3;
constexpr int thumbnailCount = 4;

// The strip of the number and dot controllers lies over the picture; only thumbnails take room.
bool hasStrip(const GallerySettings &design)
{
    return design.controllerType == ControllerType::Thumbnails;
}

// QRect's right() and bottom() name the last pixel inside, hence the + 1. For a picture 254 wide
// from x 13, narrow is 152 and right() is 266, so the right-hand box runs from 115 to 266.
QRect captionBox(CaptionPosition position, const QRect &picture, int height)
{
    const int narrow = picture.width() * 3 / 5;
    switch (position) {
    case CaptionPosition::Top:
        return QRect(picture.left(), picture.top(), picture.width(), height);
    // The miniature has one picture with one caption, so EitherSide appears at the left.
    case CaptionPosition::EitherSide:
    case CaptionPosition::Left:
        return QRect(picture.left(), picture.bottom() + 1 - height, narrow, height);
    case CaptionPosition::Right:
        return QRect(picture.right() + 1 - narrow, picture.bottom() + 1 - height, narrow, height);
    // Other positions get the full width at the bottom. Hidden does not arrive here, because
    // paintEvent then draws no caption.
    default:
        return QRect(picture.left(), picture.bottom() + 1 - height, picture.width(), height);
    }
}

} // namespace

DesignPreview::DesignPreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("designPreview"));
    setAccessibleName(QStringLiteral("デザインの見本"));
    // The width follows the column while the height stays at sizeHint's 140, so the bands of fixed
    // height always leave the picture the same room.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DesignPreview::showDesign(const GallerySettings &design, std::optional<QRgb> pageTitleColor)
{
    m_design = design;
    // Derived once per design instead of at each repaint; colors() hands out this same set, so a
    // caller can examine exactly what is painted.
    m_colors = designColors(design);
    // Dropping the colour for other layouts lets paintEvent decide by m_pageTitle alone.
    m_pageTitle = design.pageLayout == PageLayout::Header ? pageTitleColor : std::nullopt;
    update();
}

void DesignPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_colors.page);
    QRect gallery = rect().adjusted(pageMargin, pageMargin, -pageMargin, -pageMargin);
    if (m_pageTitle) {
        drawPageTitle(painter, QRect(gallery.left(), gallery.top(), gallery.width(), titleBand));
        gallery.setTop(gallery.top() + titleBand);
    }
    if (m_design.frameType == FrameType::Colored) {
        // The whole area takes the frame colour first; the picture and strip, painted into the
        // shrunken rectangle, leave a rim of it visible.
        painter.fillRect(gallery, m_colors.galleryFrame);
        gallery.adjust(framePadding, framePadding, -framePadding, -framePadding);
    }
    QRect picture = gallery;
    if (hasStrip(m_design)) {
        // With the gallery's bottom at 126 the picture ends at 86 and the strip fills 87 to 126,
        // without gap or overlap.
        picture.setBottom(gallery.bottom() - stripHeight);
        drawThumbnailStrip(painter, QRect(gallery.left(), picture.bottom() + 1, gallery.width(), stripHeight));
    }
    drawPicture(painter, picture);
    if (m_design.progressBar)
        drawProgressBar(painter, picture);
    if (m_design.captionPosition != CaptionPosition::Hidden)
        drawCaption(painter, picture);
    // Drawn after the caption, so the ribbon stays on top where a caption at the upper edge meets
    // it.
    if (m_design.showTopic)
        drawBanner(painter, picture);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without
    // the -1 its right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DesignPreview::drawPageTitle(QPainter &painter, const QRect &band) const
{
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    // Read without a test: paintEvent calls this only when there is a title colour.
    painter.setPen(QColor(*m_pageTitle));
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("ページタイトル"));
    // Later texts are measured with the widget's own font, so the painter must not stay bold.
    painter.setFont(font());
}

// A photograph of middling brightness: sky over a green hill.
void DesignPreview::drawPicture(QPainter &painter, const QRect &picture) const
{
    QLinearGradient sky(picture.topLeft(), picture.bottomLeft());
    sky.setColorAt(0, QColor(0x5B, 0x8C, 0xC8));
    sky.setColorAt(1, QColor(0xC4, 0xD8, 0xEC));
    painter.fillRect(picture, sky);
    painter.save();
    // The hill is an ellipse larger than the picture and needs the clip. For a picture of 200 x
    // 100 at the origin it starts at -50, 60 and measures 300 x 100.
    painter.setClipRect(picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5E, 0x86, 0x52));
    painter.drawEllipse(QRect(picture.left() - picture.width() / 4, picture.top() + picture.height() * 3 / 5,
                              picture.width() * 3 / 2, picture.height()));
    painter.restore();
}

void DesignPreview::drawProgressBar(QPainter &painter, const QRect &picture) const
{
    // For a picture 200 wide the track starts 50 from its left and is 100 wide, of which 60 are
    // filled.
    const QRect bar(picture.left() + picture.width() / 4, picture.top() + 6, picture.width() / 2, 4);
    painter.fillRect(bar, QColor(0, 0, 0, 26));
    painter.fillRect(QRect(bar.topLeft(), QSize(bar.width() * 3 / 5, bar.height())), m_colors.progressBar);
}

void DesignPreview::drawCaption(QPainter &painter, const QRect &picture) const
{
    const QRect box = captionBox(m_design.captionPosition, picture, fontMetrics().height() + 8);
    painter.fillRect(box, m_colors.captions.box);
    drawText(painter, box.adjusted(6, 0, -6, 0), QStringLiteral("画像のタイトル"), m_colors.captions.text,
             m_colors.captions.shadow);
}

// A ribbon across the top left corner, as the gallery turns the banner.
void DesignPreview::drawBanner(QPainter &painter, const QRect &picture) const
{
    painter.save();
    painter.setClipRect(picture);
    const int height = fontMetrics().height() + 4;
    // The origin moves to the ribbon's centre before the rotation, so the ribbon turns about that
    // point. With a font height of 16, height is 20: the centre lies 30, 30 from the corner and
    // the ribbon reaches 60 to either side, past the picture's edges, where the clip cuts it.
    painter.translate(picture.topLeft() + QPoint(height * 3 / 2, height * 3 / 2));
    painter.rotate(-45);
    const QRect ribbon(-height * 3, -height / 2, height * 6, height);
    painter.fillRect(ribbon, m_colors.banner.box);
    drawText(painter, ribbon, QStringLiteral("バナー"), m_colors.banner.text, m_colors.banner.shadow);
    painter.restore();
}

void DesignPreview::drawThumbnailStrip(QPainter &painter, const QRect &strip) const
{
    QLinearGradient background(strip.topLeft(), strip.bottomLeft());
    background.setColorAt(0, m_colors.stripTop);
    background.setColorAt(1, m_colors.stripBottom);
    painter.fillRect(strip, background);
    // At most 3 pixels of frame are drawn on these small thumbnails, even if the design has more;
    // a negative width counts as none.
    const int border = std::clamp(m_design.thumbBorderWidth, 0, 3);
    const int titleHeight = m_design.showThumbTitle ? fontMetrics().height() : 0;
    const int gap = 6;
    // Four thumbnails have five gaps, counting both ends: a strip 254 wide gives (254 - 30) / 4 =
    // 56 each.
    const int width = (strip.width() - gap * (thumbnailCount + 1)) / thumbnailCount;
    const int height = strip.height() - 2 * gap - titleHeight;
    for (int i = 0; i < thumbnailCount; ++i) {
        const QRect thumbnail(strip.left() + gap + i * (width + gap), strip.top() + gap, width, height);
        // Filled whole and then covered by the inset picture, which leaves the border; with width
        // 0 nothing of it remains visible.
        painter.fillRect(thumbnail, m_colors.thumbnailBorder);
        drawPicture(painter, thumbnail.adjusted(border, border, -border, -border));
        if (titleHeight > 0)
            drawText(painter, QRect(thumbnail.left(), thumbnail.bottom() + 1, width, titleHeight),
                     QStringLiteral("タイトル"), m_colors.thumbnailTitle, m_colors.thumbnailTitleShadow);
    }
}

// The shadow goes first, one pixel right and down, so the text covers it. Uses the painter's
// current font and leaves the pen in the text colour.
void DesignPreview::drawText(QPainter &painter, const QRect &box, const QString &text, const QColor &color,
                             const QColor &shadow) const
{
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    painter.setPen(shadow);
    painter.drawText(box.translated(1, 1), flags, text);
    painter.setPen(color);
    painter.drawText(box, flags, text);
}
