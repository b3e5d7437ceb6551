/*
 * Draws the thumbnail centred in the widget, with the number of selected pictures in its lower
 * right corner when there are several. setPicture() only stores the two and asks for a repaint;
 * the picture is composed anew in each paintEvent(), so it follows the widget's size.
 */
#include "details/SelectionPreview.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int countPixelSize = 20;
constexpr int countMargin = 4;

void drawCount(QPainter &painter, const QRect &area, int count)
{
    QFont font = painter.font();
    font.setPixelSize(countPixelSize);
    font.setBold(true);
    const QString text = QString::number(count);
    const QFontMetrics metrics(font);
    // The left end of the baseline. In an area whose right() is 119, a text 24 wide starts at 119
    // - 4 - 24 = 91.
    const QPoint base(area.right() - countMargin - metrics.horizontalAdvance(text),
                      area.bottom() - countMargin - metrics.descent());
    // An outlined figure stays readable over light and dark pictures alike.
    QPainterPath path;
    path.addText(base, font, text);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen straddles the contour and the white fill then covers its inner half, leaving about
    // 1.5 pixels of black outside.
    painter.strokePath(path, QPen(Qt::black, 3));
    painter.fillPath(path, Qt::white);
}

} // namespace

QImage selectionPreviewPicture(const QImage &thumbnail, int count, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // A painter cannot work on an image without pixels.
    if (size.isEmpty())
        return picture;
    QPainter painter(&picture);
    // Without a thumbnail the number goes to the corner of the whole widget.
    QRect area(QPoint(0, 0), size);
    if (!thumbnail.isNull()) {
        // Scales down only: 300 by 300 in 120 by 90 becomes 90 by 90 at x = 15, while a smaller
        // thumbnail keeps its size.
        QSize fitted = thumbnail.size();
        if (fitted.width() > size.width() || fitted.height() > size.height())
            fitted.scale(size, Qt::KeepAspectRatio);
        area = QRect(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, thumbnail);
    }
    if (count > 1)
        drawCount(painter, area, count);
    return picture;
}

SelectionPreview::SelectionPreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("selectionPreview"));
}

void SelectionPreview::setPicture(const QImage &thumbnail, int count)
{
    m_thumbnail = thumbnail;
    m_count = count;
    update();
}

void SelectionPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, selectionPreviewPicture(m_thumbnail, m_count, size()));
}
