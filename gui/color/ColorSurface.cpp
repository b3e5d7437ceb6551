/*
 * Shows a colour either as a two-dimensional field or as a one-dimensional slider, and turns mouse
 * positions back into colours. setColor() stores the colour and prepares the picture, paintEvent()
 * draws it with the marker, and colorAt() does the reverse mapping for presses and drags. Both
 * directions measure from contentRect(), so marker and mouse agree. An edit is only signalled: the
 * marker stays put until the receiver calls setColor() with the new colour.
 */
#include "color/ColorSurface.h"

#include "color/ColorFieldImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// Room beside the slider for the arrows that point at its value.
constexpr int arrowRoom = 5;
constexpr int markerDiameter = 9;

} // namespace

ColorSurface::ColorSurface(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setFixedSize(sizeHint());
    // Builds the first picture, so that a paint before any outside setColor() has an image to
    // draw.
    setColor(m_color, m_sliderComponent);
}

QSize ColorSurface::sizeHint() const
{
    if (m_kind == Kind::Field)
        return QSize(fieldSide + 2, fieldSide + 2);
    return QSize(sliderWidth + 2 + 2 * arrowRoom, fieldSide + 2);
}

QRect ColorSurface::contentRect() const
{
    if (m_kind == Kind::Field)
        return QRect(1, 1, fieldSide, fieldSide);
    return QRect(1 + arrowRoom, 1, sliderWidth, fieldSide);
}

void ColorSurface::setColor(const PickerColor &color, ColorComponent sliderComponent)
{
    m_color = color;
    m_sliderComponent = sliderComponent;
    const QSize size = contentRect().size();
    if (m_kind == Kind::Slider) {
        m_image = colorSliderImage(color, sliderComponent, size);
    } else {
        // One number for component and value: component 2 at value 200 gives 2248. Values must
        // stay below 1024 to keep keys distinct; hue, the largest, has 768 steps. The initial -1
        // matches no key, so the first call draws.
        const int key = int(sliderComponent) * 1024 + color.component(sliderComponent);
        if (key != m_imageKey)
            m_image = colorFieldImage(color, sliderComponent, size);
        m_imageKey = key;
    }
    update();
}

PickerColor ColorSurface::colorAt(QPoint point) const
{
    const QRect content = contentRect();
    // May be negative or past the content during a drag; limiting it is left to valueAtRow and
    // valueAtColumn.
    const QPoint p = point - content.topLeft();
    // Starting from the current colour keeps the components that this surface does not control.
    PickerColor color = m_color;
    if (m_kind == Kind::Slider) {
        color.setComponent(m_sliderComponent, valueAtRow(p.y(), content.height(), componentSteps(m_sliderComponent)));
        return color;
    }
    const FieldAxes axes = fieldAxesFor(m_sliderComponent);
    color.setComponent(axes.x, valueAtColumn(p.x(), content.width(), componentSteps(axes.x)));
    color.setComponent(axes.y, valueAtRow(p.y(), content.height(), componentSteps(axes.y)));
    return color;
}

void ColorSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect content = contentRect();
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so growing only the
    // left and top puts the frame just outside the content on all four sides.
    painter.drawRect(content.adjusted(-1, -1, 0, 0));
    painter.drawImage(content.topLeft(), m_image);
    drawMarker(painter);
}

void ColorSurface::drawMarker(QPainter &painter) const
{
    const QRect content = contentRect();
    const QColor ink = markerColor(m_color.rgb());
    if (m_kind == Kind::Field) {
        const FieldAxes axes = fieldAxesFor(m_sliderComponent);
        const int x =
            content.left() + columnOfValue(m_color.component(axes.x), content.width(), componentSteps(axes.x));
        const int y = content.top() + rowOfValue(m_color.component(axes.y), content.height(), componentSteps(axes.y));
        // Near an edge the circle would otherwise run over the frame.
        painter.setClipRect(content);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(x + 0.5, y + 0.5), markerDiameter / 2.0, markerDiameter / 2.0);
        return;
    }
    const int y =
        content.top()
        + rowOfValue(m_color.component(m_sliderComponent), content.height(), componentSteps(m_sliderComponent));
    painter.setPen(ink);
    painter.drawLine(content.left(), y, content.right(), y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    // The arrow tips touch the frame columns. With the content at x 6 to 25 the tips are at 5 and
    // 26 and the bases at 0 and 31, which fills the 32-pixel width exactly.
    const int left = content.left() - 1;
    const int right = content.right() + 1;
    painter.drawPolygon(QPolygon({QPoint(left - arrowRoom, y - 4), QPoint(left, y), QPoint(left - arrowRoom, y + 4)}));
    painter.drawPolygon(
        QPolygon({QPoint(right + arrowRoom, y - 4), QPoint(right, y), QPoint(right + arrowRoom, y + 4)}));
}

void ColorSurface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    emit colorEdited(colorAt(event->position().toPoint()));
}

void ColorSurface::mouseMoveEvent(QMouseEvent *event)
{
    // A move event carries no button of its own, so the held buttons are tested; the flag limits
    // this to drags that began with a left press here.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        emit colorEdited(colorAt(event->position().toPoint()));
}

void ColorSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
