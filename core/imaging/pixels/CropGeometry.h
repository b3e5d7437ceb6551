#pragma once
// The geometry of a crop of fixed proportions on an upright picture: the automatic crop (the largest
// centred rectangle of the proportions), validity, and, for a crop editor that shows the picture
// fitted on screen, the mapping between picture and screen pixels, the hit zones of the on-screen
// rectangle, mouse edits with their constraints (proportions, inside the picture, a minimum size)
// and the Shift axis lock, and the re-shaping of a crop about its centre.
//
// The gallery build (PictureCropper) and the crop editor both take their rules from here, so the
// rectangle the editor shows as automatic is the one the build cuts.
//
// A plain value without widgets or threads. Crops are in pixels of the upright full-size picture;
// screen rectangles in the editor's coordinates. Rounding is half to even throughout.

#include "base/Rect.h"

#include <QPoint>
#include <QSize>
#include <optional>

// Where a point lies on the on-screen crop rectangle; the values are those of the drag zones.
enum class CropZone {
    None = 0,
    Move = 1,
    RightEdge = 2,
    BottomEdge = 3,
    LeftEdge = 4,
    TopEdge = 5,
    BottomRightCorner = 6
};

// Shift-drags move along one axis once the mouse has gone 5 pixels mostly one way.
enum class AxisLock { Off, Undecided, Horizontal, Vertical };

class CropGeometry {
public:
    // The largest rectangle of proportion aspectWidth : aspectHeight centred in the picture; empty
    // for an empty picture or a proportion that is not positive.
    static Rect autoCropRect(QSize picture, int aspectWidth, int aspectHeight);
    // Proper (left < right, top < bottom) and inside the picture.
    static bool isValidCrop(const Rect &crop, QSize picture);
    // Zones are checked in this order: outside, right edge (the bottom-right corner within it),
    // left edge, bottom edge, top edge, inside; each edge band is 8 pixels deep.
    static CropZone zoneAt(QPoint point, const Rect &screenRect);

    // An empty size means no picture. The crop is kept; applyAutoCrop gives the new picture its
    // automatic crop.
    void setPictureSize(QSize size);
    QSize pictureSize() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isEmpty(); }

    int aspectWidth() const { return m_aspectWidth; }
    int aspectHeight() const { return m_aspectHeight; }
    // Sets the proportions and replaces the crop by the automatic one.
    void changeAspect(int width, int height);
    // Sets the proportions and keeps the user's crop where it can: the same proportions keep it as it
    // is; other proportions re-shape it about its centre (adjustCropWithCenterFixed), shrink it about
    // that centre when it has grown larger than the picture, and shift it back inside. Without a valid
    // crop the automatic one is taken.
    void changeAspectAdjustCrop(int width, int height);

    bool keepAspect() const { return m_keepAspect; }
    void setKeepAspect(bool keep) { m_keepAspect = keep; }
    // The smallest on-screen rectangle a mouse edit may leave.
    QSize minimumSelection() const { return m_minimumSelection; }
    void setMinimumSelection(QSize size) { m_minimumSelection = size; }

    const Rect &cropRect() const { return m_crop; }
    // A valid crop is taken exactly; anything else (empty, or outside the picture because the file
    // changed since the crop was chosen) gives the automatic crop, which is what the build would cut.
    void setCropRect(const Rect &crop);
    Rect autoCropRect() const { return autoCropRect(m_picture, m_aspectWidth, m_aspectHeight); }
    void applyAutoCrop() { setCropRect({}); }
    bool isSameAsAutoCrop() const { return m_crop == autoCropRect(); }
    bool isValidCrop(const Rect &crop) const { return isValidCrop(crop, m_picture); }
    // What is stored with a picture: the crop, or the empty rectangle when it is the automatic one
    // or not valid for the picture.
    Rect validCropRect() const;

    // The rectangle of the current proportions with about the same area around the same centre.
    // False (rect unchanged) for proportions below 1 or an improper rectangle.
    bool adjustCropWithCenterFixed(Rect &rect) const;
    // The largest rectangle of the proportions centred on the point that fits in the picture; nothing
    // without a picture, for proportions that are not positive, or for a point within 100 pixels of
    // the picture's border.
    std::optional<Rect> autoCropWithCenter(QPoint point) const;

    // Where the picture lies on screen; the on-screen crop follows.
    void setImageRect(const Rect &screen);
    const Rect &imageRect() const { return m_image; }
    // The crop on screen: the mapped crop, or the rectangle being dragged.
    const Rect &screenRect() const { return m_screen; }
    Rect toScreen(const Rect &crop) const;
    Rect toPicture(const Rect &screen) const;
    // The zone under a point; None without a picture or before the picture has a place on screen.
    CropZone zoneAt(QPoint point) const;

    // Mouse edits. beginDrag grabs the zone under the point and tells whether there was one;
    // dragTo moves to the point and tells whether the on-screen rectangle changed; endDrag takes the
    // edit over and tells whether the crop changed. shift is the Shift key's state at each step.
    bool beginDrag(QPoint point, bool shift);
    bool dragTo(QPoint point, bool shift);
    bool endDrag();
    bool isDragging() const { return m_zone != CropZone::None; }
    CropZone dragZone() const { return m_zone; }
    AxisLock axisLock() const { return m_lock; }
    // During a drag the crop that endDrag will store, otherwise the crop: what the editor shows. It
    // comes from the on-screen rectangle: a move keeps the crop's size exactly, a resize is fitted to
    // the proportions again in picture pixels.
    Rect pendingCropRect() const;

private:
    Rect pictureFrame() const { return {0, 0, m_picture.width(), m_picture.height()}; }
    Rect withinPicture(Rect r) const;
    void updateAxisLock(QPoint point, bool shift);
    void anchorAt(QPoint point);
    Rect dragCandidate(QPoint point) const;
    std::optional<Rect> constrained(Rect candidate) const;
    void followCrop();

    QSize m_picture;
    int m_aspectWidth = 640;
    int m_aspectHeight = 480;
    bool m_keepAspect = true;
    QSize m_minimumSelection{20, 20};
    Rect m_crop;
    Rect m_image;
    Rect m_screen;

    CropZone m_zone = CropZone::None;
    AxisLock m_lock = AxisLock::Off;
    // A drag is computed from where it was anchored (the press, or the last change of the Shift key),
    // not step by step: one-pixel steps would otherwise be rounded away when the proportions are kept.
    QPoint m_anchorPoint;
    Rect m_anchorRect;
    QPoint m_lockOrigin;
};
