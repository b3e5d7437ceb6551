/*
 * Keeps a crop rectangle in picture pixels (m_crop) together with its counterpart on screen
 * (m_screen), and lets the pointer move or resize it. Outside a drag m_crop leads and followCrop
 * derives m_screen from it. During a drag m_screen leads: beginDrag picks the zone and the anchor,
 * dragTo builds a candidate from them and constrains it, and endDrag maps the outcome back to the
 * picture. dragTo and endDrag do nothing unless beginDrag has found a zone, and a new picture size
 * or image area cancels the drag.
 */
#include "imaging/pixels/CropGeometry.h"

#include "base/Rounding.h"
#include "imaging/pixels/Fitting.h"
#include "imaging/pixels/Ratio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int edgeBand = 8;
// Screen pixels the pointer must travel with shift held before the axis is chosen.
constexpr int lockDistance = 5;
// In picture pixels: a picture 200 or less wide or high accepts no centre at all.
constexpr int centreMargin = 100;

QPoint centreOf(const Rect &r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool containsPoint(const Rect &r, QPoint p)
{
    return p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom;
}

// About the same area in the proportions aw : ah, keeping the top-left corner.
Rect fitToAspect(Rect r, int aw, int ah)
{
    // A dragged edge may have crossed the opposite one, so the corners are put in order first.
    r = normalizedRect({r.left, r.top}, {r.right, r.bottom});
    if (isRectEmpty(r))
        return r;
    // From width * height = area and width / height = aw / ah: 400 x 100 at 16:9 gives a height of
    // 150 and a width of 267.
    const double h = std::sqrt(double(rectWidth(r)) * rectHeight(r) * ah / aw);
    return rectFromPosSize(r.left, r.top, roundHalfEven(h * aw / ah), roundHalfEven(h));
}

// Moved (not resized) so that it does not stick out on the left or top, else on the right or bottom.
Rect shiftInside(const Rect &r, const Rect &frame)
{
    // A rectangle larger than the frame still sticks out afterwards, so withinPicture shrinks it
    // beforehand and constrained cuts it to the frame after the move.
    int dx = 0;
    int dy = 0;
    if (r.left < frame.left)
        dx = frame.left - r.left;
    else if (r.right > frame.right)
        dx = frame.right - r.right;
    if (r.top < frame.top)
        dy = frame.top - r.top;
    else if (r.bottom > frame.bottom)
        dy = frame.bottom - r.bottom;
    return offsetRect(r, dx, dy);
}

} // namespace

Rect CropGeometry::autoCropRect(QSize picture, int aspectWidth, int aspectHeight)
{
    if (picture.isEmpty() || aspectWidth <= 0 || aspectHeight <= 0)
        return {};
    const QSize s = largestAspectSize(picture.width(), picture.height(), aspectWidth, aspectHeight);
    // The halves are whole numbers, so an odd spare pixel ends up on the right or at the bottom.
    return rectFromPosSize((picture.width() - s.width()) / 2, (picture.height() - s.height()) / 2, s.width(),
                           s.height());
}

bool CropGeometry::isValidCrop(const Rect &crop, QSize picture)
{
    return crop.isProper() && rectContains({0, 0, picture.width(), picture.height()}, crop);
}

CropZone CropGeometry::zoneAt(QPoint p, const Rect &r)
{
    if (!containsPoint(r, p))
        return CropZone::None;
    // The right side is tested first, so it wins in a rectangle too narrow for both bands. Only
    // the bottom right has a corner zone; the other corners count as the right or left edge.
    if (p.x() >= r.right - edgeBand)
        return p.y() >= r.bottom - edgeBand ? CropZone::BottomRightCorner : CropZone::RightEdge;
    if (p.x() <= r.left + edgeBand)
        return CropZone::LeftEdge;
    if (p.y() >= r.bottom - edgeBand)
        return CropZone::BottomEdge;
    if (p.y() <= r.top + edgeBand)
        return CropZone::TopEdge;
    return CropZone::Move;
}

void CropGeometry::setPictureSize(QSize size)
{
    // m_crop is left alone and may not fit the new picture until a crop or an aspect is set;
    // validCropRect checks for that.
    m_picture = size.isEmpty() ? QSize() : size;
    m_zone = CropZone::None;
    followCrop();
}

void CropGeometry::changeAspect(int width, int height)
{
    m_aspectWidth = width;
    m_aspectHeight = height;
    applyAutoCrop();
}

void CropGeometry::changeAspectAdjustCrop(int width, int height)
{
    const Rect old = m_crop;
    // Compared before the members are overwritten, while adjustCropWithCenterFixed below needs the
    // new proportions already in place. With the same ratio the crop keeps its size.
    const bool same = sameRatio(m_aspectWidth, m_aspectHeight, width, height);
    m_aspectWidth = width;
    m_aspectHeight = height;
    Rect r = old;
    if (!isValidCrop(old) || (!same && !adjustCropWithCenterFixed(r))) {
        applyAutoCrop();
        return;
    }
    setCropRect(withinPicture(r));
}

Rect CropGeometry::withinPicture(Rect r) const
{
    // Larger than the picture: the largest rectangle of the proportions within both, about the same
    // centre. (Clipping it instead would change its proportions, and the gallery picture would come
    // out stretched unevenly.)
    const int w = std::min(rectWidth(r), m_picture.width());
    const int h = std::min(rectHeight(r), m_picture.height());
    if (w < rectWidth(r) || h < rectHeight(r)) {
        // In a 1000 x 800 picture, a 1200 x 600 rectangle at 2:1 is first limited to 1000 x 600
        // and then becomes 1000 x 500.
        const QSize s = m_keepAspect ? largestAspectSize(w, h, m_aspectWidth, m_aspectHeight) : QSize(w, h);
        const QPoint c = centreOf(r);
        r = rectFromPosSize(c.x() - s.width() / 2, c.y() - s.height() / 2, s.width(), s.height());
    }
    return shiftInside(r, pictureFrame());
}

void CropGeometry::setCropRect(const Rect &crop)
{
    m_crop = isValidCrop(crop) ? crop : autoCropRect();
    followCrop();
}

Rect CropGeometry::validCropRect() const
{
    // The default rectangle is returned both for a crop that does not fit the picture and for one
    // equal to the automatic crop.
    return isValidCrop(m_crop) && !isSameAsAutoCrop() ? m_crop : Rect();
}

bool CropGeometry::adjustCropWithCenterFixed(Rect &rect) const
{
    if (m_aspectWidth < 1 || m_aspectHeight < 1 || !rect.isProper())
        return false;
    const double a = double(m_aspectWidth) / m_aspectHeight;
    const double h = std::sqrt(double(rectWidth(rect)) * rectHeight(rect) / a);
    const double cx = centreOf(rect).x();
    const double cy = centreOf(rect).y();
    // The result may leave the picture, so the caller passes it through withinPicture: (0, 0, 400,
    // 100) at 1:1 becomes (100, -50, 300, 150).
    rect = {roundHalfEven(cx - a * h / 2), roundHalfEven(cy - h / 2), roundHalfEven(cx + a * h / 2),
            roundHalfEven(cy + h / 2)};
    return true;
}

std::optional<Rect> CropGeometry::autoCropWithCenter(QPoint p) const
{
    if (m_aspectWidth <= 0 || m_aspectHeight <= 0 || !hasPicture()
        || !containsPoint(inflateRect(pictureFrame(), -centreMargin, -centreMargin), p))
        return std::nullopt;
    // The distance to the nearer border limits each half size, since p must stay the exact centre.
    // In a 1000 x 800 picture at 4:3, p = (300, 400) gives hx = 300 and a half height of 225,
    // hence (0, 175, 600, 625).
    const int hx = std::min(p.x(), m_picture.width() - p.x());
    const int hy = std::min(p.y(), m_picture.height() - p.y());
    // r = aspectHeight / aspectWidth; the half sizes are rounded on exact ratios.
    const auto widthFor = [&](int halfHeight) {
        return int(roundDiv(qint64(halfHeight) * m_aspectWidth, m_aspectHeight));
    };
    const auto heightFor = [&](int halfWidth) {
        return int(roundDiv(qint64(halfWidth) * m_aspectHeight, m_aspectWidth));
    };
    int halfW = 0;
    int halfH = 0;
    if (m_aspectWidth < m_aspectHeight) {
        halfW = widthFor(hy);
        halfH = hy;
        if (hx < halfW) {
            halfW = hx;
            halfH = heightFor(hx);
        }
    } else {
        halfH = heightFor(hx);
        halfW = hx;
        if (hy < halfH) {
            halfH = hy;
            halfW = widthFor(hy);
        }
    }
    return Rect{p.x() - halfW, p.y() - halfH, p.x() + halfW, p.y() + halfH};
}

void CropGeometry::setImageRect(const Rect &screen)
{
    m_image = screen;
    // The drag's anchor is in the old screen coordinates, so the drag cannot go on.
    m_zone = CropZone::None;
    followCrop();
}

Rect CropGeometry::toScreen(const Rect &crop) const
{
    return mapRect(crop, pictureFrame(), m_image);
}

Rect CropGeometry::toPicture(const Rect &screen) const
{
    return mapRect(screen, m_image, pictureFrame());
}

CropZone CropGeometry::zoneAt(QPoint point) const
{
    if (!hasPicture() || isRectEmpty(m_image))
        return CropZone::None;
    return zoneAt(point, m_screen);
}

bool CropGeometry::beginDrag(QPoint point, bool shift)
{
    m_zone = zoneAt(point);
    m_lock = shift ? AxisLock::Undecided : AxisLock::Off;
    m_lockOrigin = point;
    // The zone and this anchor hold for the moves that follow; updateAxisLock sets a new anchor
    // when shift is pressed or released.
    anchorAt(point);
    return isDragging();
}

bool CropGeometry::dragTo(QPoint point, bool shift)
{
    if (!isDragging())
        return false;
    updateAxisLock(point, shift);
    const Rect candidate = dragCandidate(point);
    const Rect before = m_screen;
    // Back at the anchor, the rectangle is restored without refitting, whose rounding could change
    // it; pendingCropRect relies on that equality to keep the crop exactly. A candidate that
    // constrained refuses leaves the last good rectangle standing.
    if (candidate == m_anchorRect) {
        m_screen = m_anchorRect;
    } else if (const std::optional<Rect> r = constrained(candidate)) {
        m_screen = *r;
    }
    return m_screen != before;
}

bool CropGeometry::endDrag()
{
    if (!isDragging())
        return false;
    // Must be read before the zone is cleared, as pendingCropRect returns the old crop when no
    // drag is on.
    const Rect next = pendingCropRect();
    m_zone = CropZone::None;
    m_lock = AxisLock::Off;
    const bool changed = next != m_crop;
    m_crop = next;
    followCrop();
    return changed;
}

Rect CropGeometry::pendingCropRect() const
{
    // A rectangle that was only grabbed, or dragged back to where it was, keeps the crop exactly:
    // the screen is coarser than the picture, and mapping back would move it by a few pixels.
    if (!isDragging() || m_screen == toScreen(m_crop))
        return m_crop;
    const Rect mapped = toPicture(m_screen);
    if (m_zone != CropZone::Move) {
        // The screen keeps the proportions only to a screen pixel; the picture keeps them exactly.
        const bool fit = m_keepAspect && m_aspectWidth > 0 && m_aspectHeight > 0;
        return fit ? withinPicture(fitToAspect(mapped, m_aspectWidth, m_aspectHeight)) : mapped;
    }
    // A move changes the position only: the size stays exactly, and a rectangle pushed against the
    // picture's right or bottom border ends on it.
    const int w = rectWidth(m_crop);
    const int h = rectHeight(m_crop);
    // With a 4000 pixel picture shown from 0 to 300, a 995 pixel crop shown at 225..300 maps to
    // left = 3000 and would stop 5 pixels short; 4000 - 995 = 3005 ends on the border.
    const int left = m_screen.right == m_image.right ? m_picture.width() - w : mapped.left;
    const int top = m_screen.bottom == m_image.bottom ? m_picture.height() - h : mapped.top;
    return withinPicture(rectFromPosSize(left, top, w, h));
}

void CropGeometry::updateAxisLock(QPoint point, bool shift)
{
    if (!shift) {
        // Without a new anchor, the travel held back by the lock would be added at once and the
        // rectangle would jump.
        if (m_lock != AxisLock::Off)
            anchorAt(point);
        m_lock = AxisLock::Off;
        return;
    }
    if (m_lock == AxisLock::Off) {
        m_lock = AxisLock::Undecided;
        m_lockOrigin = point;
        anchorAt(point);
    }
    // A chosen axis stays until shift is released.
    if (m_lock != AxisLock::Undecided)
        return;
    const int dx = std::abs(point.x() - m_lockOrigin.x());
    const int dy = std::abs(point.y() - m_lockOrigin.y());
    // A tie goes to the horizontal: 5 and 5 locks it, 4 and 3 decides nothing yet.
    if (dx >= dy && dx >= lockDistance)
        m_lock = AxisLock::Horizontal;
    else if (dx < dy && dy >= lockDistance)
        m_lock = AxisLock::Vertical;
}

void CropGeometry::anchorAt(QPoint point)
{
    m_anchorPoint = point;
    m_anchorRect = m_screen;
}

Rect CropGeometry::dragCandidate(QPoint point) const
{
    int dx = point.x() - m_anchorPoint.x();
    int dy = point.y() - m_anchorPoint.y();
    Rect r = m_anchorRect;
    switch (m_zone) {
    case CropZone::Move:
        // The rectangle rests at its anchor until an axis is chosen. The lock affects moves only;
        // resizing ignores it.
        if (m_lock == AxisLock::Undecided)
            dx = dy = 0;
        else if (m_lock == AxisLock::Horizontal)
            dy = 0;
        else if (m_lock == AxisLock::Vertical)
            dx = 0;
        return offsetRect(r, dx, dy);
    case CropZone::RightEdge:
        r.right += dx;
        break;
    case CropZone::BottomEdge:
        r.bottom += dy;
        break;
    case CropZone::LeftEdge:
        r.left += dx;
        break;
    case CropZone::TopEdge:
        r.top += dy;
        break;
    case CropZone::BottomRightCorner:
        r.right += dx;
        r.bottom += dy;
        break;
    case CropZone::None:
        break;
    }
    return r;
}

std::optional<Rect> CropGeometry::constrained(Rect r) const
{
    const bool fit = m_keepAspect && m_aspectWidth > 0 && m_aspectHeight > 0;
    // Cutting to the image can spoil the proportions, so a second pass fits what is left again.
    // The cut ends each pass, so the result lies within m_image.
    for (int pass = 0; pass < 2; ++pass) {
        if (fit)
            r = fitToAspect(r, m_aspectWidth, m_aspectHeight);
        if (!intersectRects(shiftInside(r, m_image), m_image, r))
            return std::nullopt;
        if (!fit)
            break;
    }
    // Measured in screen pixels. Too small a rectangle is refused, not enlarged, so dragTo keeps
    // the previous one.
    if (rectWidth(r) < m_minimumSelection.width() || rectHeight(r) < m_minimumSelection.height())
        return std::nullopt;
    return r;
}

void CropGeometry::followCrop()
{
    // Has to run after a change to the crop, the picture size or the image area, or hit tests and
    // drags would work on a stale rectangle.
    m_screen = hasPicture() && !isRectEmpty(m_image) ? toScreen(m_crop) : Rect();
}
