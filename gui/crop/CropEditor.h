#pragma once
// The crop editor: shows one picture upright (its EXIF orientation when enabled, plus the user's
// rotation), fitted into the widget and never enlarged, and lets the user choose the part the gallery
// shows: a rectangle of the gallery's proportions, moved and resized with the mouse (Shift locks a
// move to one axis). A press up to grabReach pixels outside the rectangle takes the edge or handle
// it is beside, so that each is at least 12 device-independent pixels wide to catch. What is cut
// away is tinted. The picture, the handles and the frame are drawn at the screen's pixel ratio.
//
// By keyboard (the editor takes focus on a click or Tab, and then shows the style's focus frame
// round its edge): the arrow keys move the crop by a screen pixel, Shift with them moves its right edge (left
// and right) or its bottom edge (up and down), the proportions following; a step the proportions
// would round away is taken further. The editor then keeps the arrows from the window's shortcuts. Its crop, as
// cropText(), is its accessible description and is signalled with cropShown as it changes, for a
// read-out beside the picture.
//
// The crop is kept in pixels of the upright full-size picture. The editor itself shows a reduced
// decode (see PicturePreview.h) and goes back to the file only for croppedBitmap(). Pictures asked
// for through prefetch() are loaded ahead on a worker, so that a later setFileName() of one of them
// shows it at once.
//
// The editor does not store crops anywhere: it requests them with cropRequested, and whoever owns
// the pictures decides (the crop dialog stores validCropRect() with the picture).
//
// UI thread only. A missing file leaves the editor without a picture; a file that cannot be decoded
// too, with the decoder's message shown in the empty area. croppedBitmap() and bitmap() decode the
// file again and let its ZelError through.

#include "crop/CropFrame.h"
#include "crop/PreviewCache.h"
#include "imaging/pixels/CropGeometry.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class CropEditor : public QWidget {
    Q_OBJECT

public:
    explicit CropEditor(QWidget *parent = nullptr);
    ~CropEditor() override;

    // Loads the picture (the empty name unloads it) and gives it the automatic crop when
    // autoCropOnLoad is set.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    // The user's clockwise rotation; with reload the picture is loaded again.
    int userAngle() const { return m_userAngle; }
    void setUserAngle(int angle, bool reload = true);
    // The rotation the picture's EXIF orientation asked for at the last load.
    int exifAngle() const { return m_exifAngle; }
    bool exifRotationEnabled() const { return m_exifRotation; }
    void setExifRotationEnabled(bool enabled) { m_exifRotation = enabled; }
    // Shows a copy of the bitmap instead of a file (a null one unloads).
    void setBitmap(const QImage &bitmap);
    // The full-size upright picture (decoded from the file unless the editor holds it whole).
    QImage bitmap() const;
    bool hasPicture() const { return m_geometry.hasPicture(); }
    QSize pictureSize() const { return m_geometry.pictureSize(); }
    // Loads these pictures (file names with their user angles) ahead on a worker; earlier
    // prefetches that are not among them are dropped.
    void prefetch(const QVector<std::pair<QString, int>> &pictures);
    // Blocks until the prefetches are loaded.
    void waitForPrefetch() { m_cache.waitForLoads(); }

    const Rect &cropRect() const { return m_geometry.cropRect(); }
    // A valid crop is shown as it is; anything else gives the automatic crop.
    void setCropRect(const Rect &crop);
    void clear() { setCropRect({}); }
    Rect autoCropRect() const { return m_geometry.autoCropRect(); }
    Rect applyAutoCrop();
    bool isSameAsAutoCrop() const { return m_geometry.isSameAsAutoCrop(); }
    bool isValidCrop(const Rect &crop) const { return m_geometry.isValidCrop(crop); }
    // The crop to store with the picture: empty for the automatic crop and without a valid crop.
    Rect validCropRect() const { return m_geometry.validCropRect(); }
    int aspectWidth() const { return m_geometry.aspectWidth(); }
    int aspectHeight() const { return m_geometry.aspectHeight(); }
    // New proportions with the automatic crop.
    void changeAspect(int width, int height);
    // New proportions keeping the user's crop re-shaped about its centre (see CropGeometry).
    void changeAspectAdjustCrop(int width, int height);
    bool adjustCropWithCenterFixed(Rect &rect) const { return m_geometry.adjustCropWithCenterFixed(rect); }
    std::optional<Rect> autoCropWithCenter(QPoint point) const { return m_geometry.autoCropWithCenter(point); }
    // The crop cut from the full-size picture and resampled (smooth) or stretched to exactly
    // aspectWidth x aspectHeight; null without a picture or a proper crop. The filter, when set, sees
    // the result first and may replace it.
    QImage croppedBitmap(bool smooth) const;
    std::function<void(QImage &bitmap)> croppedBitmapFilter;

    // Mouse edits may not leave a rectangle smaller than this on screen (20 x 20 by default).
    QSize minimumSelection() const { return m_geometry.minimumSelection(); }
    void setMinimumSelection(QSize size) { m_geometry.setMinimumSelection(size); }
    bool keepAspect() const { return m_geometry.keepAspect(); }
    void setKeepAspect(bool keep) { m_geometry.setKeepAspect(keep); }
    bool autoCropOnLoad() const { return m_autoCropOnLoad; }
    void setAutoCropOnLoad(bool on) { m_autoCropOnLoad = on; }
    // How the part outside (or, when tintOutside is false, inside) the crop is tinted.
    CropFrame::Tint tint() const { return m_tint; }
    void setTint(const CropFrame::Tint &tint);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);
    // Without the margin of 5 pixels at the left and right and 7 at the top and bottom.
    bool fullCanvas() const { return m_fullCanvas; }
    void setFullCanvas(bool full);

    // Layout and hit geometry, for tests and for drawing over the editor.
    const CropGeometry &geometry() const { return m_geometry; }
    // Lays the picture out again and repaints.
    void refreshPicture();

    // How far outside the crop's rectangle a press still takes its edge.
    static constexpr int grabReach = 6;
    // "(%4d,%4d)-(w:%4d,h:%4d)" of left, top, width and height; empty for an improper crop.
    static QString cropText(const Rect &crop);

signals:
    // The crop was set while a picture is shown, or a mouse or key edit changed it (picture pixels).
    void cropRequested(const Rect &crop);
    // The crop shown changed, during a drag too; empty without a picture.
    void cropShown(const Rect &crop);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    PreviewRequest requestFor(const QString &fileName, int userAngle) const;
    Rect drawingArea() const;
    // The drawing area and the picture's place in it in the frame's device pixels.
    Rect deviceArea() const;
    Rect deviceImageRect() const;
    // A point beside the crop's rectangle moved onto its edge (see grabReach); others as they are.
    QPoint grabPoint(QPoint point) const;
    // Moves the crop, or with resize its right or bottom edge, by a step of screen pixels.
    void nudge(QPoint step, bool resize);
    // Repaints and tells what is shown now.
    void showCrop();
    void showPreview(PicturePreview preview);
    void layOut();
    void cropWasSet();
    void updateCursor(QPoint point);
    const QImage &fittedPicture();

    PreviewCache m_cache;
    CropGeometry m_geometry;
    CropFrame m_frame;
    QString m_fileName;
    int m_userAngle = 0;
    int m_exifAngle = 0;
    bool m_exifRotation = true;
    bool m_autoCropOnLoad = true;
    QPoint m_grabOffset;
    bool m_fullCanvas = false;
    CropFrame::Tint m_tint;
    QColor m_background = Qt::white;
    PicturePreview m_preview;
    QImage m_wholeBitmap; // the picture given through setBitmap
    QString m_loadError;
    bool m_baseStale = true;
};
