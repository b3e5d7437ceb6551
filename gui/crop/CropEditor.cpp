/*
 * Turns a file or bitmap into an interactive crop view. A load goes through m_cache to
 * showPreview, which gives m_geometry the picture's size, and on to layOut, which places the
 * picture in the widget and announces the crop. Mouse and keyboard edits both run as a begin, move
 * and end of a drag on m_geometry, which holds the crop in full-size pixels. Hit testing uses
 * widget coordinates, while decoding and painting use device pixels. m_baseStale marks when the
 * painted background has to be rebuilt.
 */
#include "crop/CropEditor.h"

#include "base/ZelError.h"
#include "imaging/loading/PictureCropper.h"
#include "imaging/pixels/Fitting.h"
#include "imaging/pixels/Transform.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace {

constexpr int marginX = 5;
constexpr int marginY = 7;
constexpr int maxNudge = 8;
constexpr int fitSlack = 2;

Qt::CursorShape cursorFor(CropZone zone)
{
    switch (zone) {
    case CropZone::Move:
        return Qt::SizeAllCursor;
    case CropZone::RightEdge:
    case CropZone::LeftEdge:
        return Qt::SizeHorCursor;
    case CropZone::BottomEdge:
    case CropZone::TopEdge:
        return Qt::SizeVerCursor;
    case CropZone::BottomRightCorner:
        return Qt::SizeFDiagCursor;
    case CropZone::None:
        break;
    }
    return Qt::ArrowCursor;
}

// Rounds each edge by itself, not the width, so rectangles that share an edge still share it
// afterwards. At scale 1.5, edges 5 and 100 become 8 and 150: a width of 142, where 95 * 1.5 is
// 142.5.
Rect scaled(const Rect &r, qreal scale)
{
    return {qRound(r.left * scale), qRound(r.top * scale), qRound(r.right * scale), qRound(r.bottom * scale)};
}

// The arrow keys as steps of one pixel; none for other keys.
QPoint arrowStep(int key)
{
    const std::pair<int, QPoint> arrows[] = {
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    for (const auto &[arrow, step] : arrows) {
        if (arrow == key)
            return step;
    }
    return {};
}

} // namespace

CropEditor::CropEditor(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(32, 32);
    // Without tracking, Qt sends moves only while a button is held, and the cursor could not
    // follow the zone under the pointer.
    setMouseTracking(true);
    // Qt does not clear the widget before painting, so paintEvent has to cover all of it with the
    // frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("ギャラリーに表示する画像の範囲"));
}

QString CropEditor::cropText(const Rect &crop)
{
    if (!crop.isProper())
        return {};
    return QString::asprintf("(%4d,%4d)-(w:%4d,h:%4d)", crop.left, crop.top, rectWidth(crop), rectHeight(crop));
}

CropEditor::~CropEditor() = default;

PreviewRequest CropEditor::requestFor(const QString &fileName, int userAngle) const
{
    // Loading, loading ahead and the reload in layOut build their requests here, so a picture
    // loaded ahead is asked for at the size and with the EXIF setting it would be shown with at
    // the present widget size.
    const Rect area = deviceArea();
    return {fileName, userAngle, m_exifRotation, QSize(rectWidth(area), rectHeight(area))};
}

Rect CropEditor::drawingArea() const
{
    const Rect all = fromQRect(rect());
    return m_fullCanvas ? all : inflateRect(all, -marginX, -marginY);
}

Rect CropEditor::deviceArea() const
{
    return scaled(drawingArea(), devicePixelRatioF());
}

Rect CropEditor::deviceImageRect() const
{
    return scaled(m_geometry.imageRect(), devicePixelRatioF());
}

void CropEditor::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    // bitmap() and layOut() prefer a bitmap set by hand to the file, so it has to go first. If the
    // load fails, the empty preview is still shown, which removes the former picture and lets the
    // error text be drawn.
    m_wholeBitmap = QImage();
    m_loadError.clear();
    PicturePreview preview;
    try {
        preview = m_cache.preview(requestFor(fileName, m_userAngle));
    } catch (const ZelError &e) {
        m_loadError = e.message();
    }
    showPreview(std::move(preview));
}

void CropEditor::setUserAngle(int angle, bool reload)
{
    // Without reload the picture on screen keeps its old rotation until the next setFileName(),
    // which the caller is expected to make.
    m_userAngle = angle;
    if (reload)
        setFileName(m_fileName);
}

void CropEditor::setBitmap(const QImage &bitmap)
{
    m_wholeBitmap = bitmap.isNull() || bitmap.format() == QImage::Format_BGR888 ? bitmap : copyBitmap24(bitmap);
    m_loadError.clear();
    PicturePreview preview;
    // The fitted picture is left empty here; fittedPicture() makes it at the first paint.
    if (!m_wholeBitmap.isNull()) {
        preview.picture = m_wholeBitmap;
        preview.fullSize = m_wholeBitmap.size();
    }
    showPreview(std::move(preview));
}

QImage CropEditor::bitmap() const
{
    if (!m_wholeBitmap.isNull())
        return m_wholeBitmap;
    // A denominator of 1 means the decode was not reduced, so the preview already has every pixel.
    // Otherwise the file is decoded again with the same rotation settings.
    if (m_preview.denominator == 1)
        return m_preview.picture;
    PictureCropper cropper;
    cropper.setExifRotationEnabled(m_exifRotation);
    cropper.setUserAngleEx(m_userAngle, false);
    cropper.loadFile(m_fileName);
    return cropper.bitmap();
}

void CropEditor::prefetch(const QVector<std::pair<QString, int>> &pictures)
{
    QVector<PreviewRequest> requests;
    for (const auto &[fileName, angle] : pictures)
        requests.append(requestFor(fileName, angle));
    m_cache.prefetch(requests);
}

void CropEditor::showPreview(PicturePreview preview)
{
    m_preview = std::move(preview);
    m_exifAngle = m_preview.exifAngle;
    m_geometry.setPictureSize(m_preview.fullSize);
    // Calls the geometry directly and not applyAutoCrop(), so loading a picture emits cropShown
    // but no cropRequested. The picture size has to be set before, as the automatic crop depends
    // on it.
    if (m_autoCropOnLoad)
        m_geometry.applyAutoCrop();
    layOut();
}

void CropEditor::setCropRect(const Rect &crop)
{
    m_geometry.setCropRect(crop);
    cropWasSet();
}

Rect CropEditor::applyAutoCrop()
{
    m_geometry.applyAutoCrop();
    cropWasSet();
    return cropRect();
}

void CropEditor::changeAspect(int width, int height)
{
    m_geometry.changeAspect(width, height);
    cropWasSet();
}

void CropEditor::changeAspectAdjustCrop(int width, int height)
{
    m_geometry.changeAspectAdjustCrop(width, height);
    cropWasSet();
}

void CropEditor::cropWasSet()
{
    // Reports what the geometry holds now, not what the caller passed, because an invalid crop is
    // replaced by the automatic one.
    if (hasPicture())
        emit cropRequested(cropRect());
    showCrop();
}

void CropEditor::showCrop()
{
    update();
    // The pending crop follows a drag that has not ended yet, while cropRequested carries
    // cropRect() after the end.
    const Rect shown = hasPicture() ? m_geometry.pendingCropRect() : Rect();
    setAccessibleDescription(cropText(shown));
    emit cropShown(shown);
}

QImage CropEditor::croppedBitmap(bool smooth) const
{
    if (!hasPicture() || !cropRect().isProper())
        return {};
    PictureCropper cropper;
    cropper.setAspectWidth(aspectWidth());
    cropper.setAspectHeight(aspectHeight());
    // The crop is in full-size pixels, so it needs the full-size picture and not the reduced
    // preview.
    cropper.setBitmap(bitmap());
    cropper.setCropRect(cropRect());
    QImage out = cropper.croppedBitmap(smooth);
    if (croppedBitmapFilter)
        croppedBitmapFilter(out);
    return out;
}

void CropEditor::setTint(const CropFrame::Tint &tint)
{
    m_tint = tint;
    m_baseStale = true;
    update();
}

void CropEditor::setBackgroundColor(const QColor &color)
{
    m_background = color;
    m_baseStale = true;
    update();
}

void CropEditor::setFullCanvas(bool full)
{
    m_fullCanvas = full;
    layOut();
}

void CropEditor::refreshPicture()
{
    layOut();
}

void CropEditor::layOut()
{
    const Rect area = drawingArea();
    const Rect device = deviceArea();
    // Only a picture from a file can be loaded larger; a bitmap set by hand is whole already. If
    // the reload throws, m_preview keeps the smaller decode, and the geometry's picture size and
    // crop are not touched either way.
    if (m_wholeBitmap.isNull() && !previewCovers(m_preview, QSize(rectWidth(device), rectHeight(device)))) {
        // The editor grew beyond what the reduced decode can fill without enlarging it.
        try {
            m_preview = m_cache.preview(requestFor(m_fileName, m_userAngle));
        } catch (const ZelError &e) {
            m_loadError = e.message();
        }
    }
    const QSize full = pictureSize();
    // Fitted in widget coordinates, because mouse positions are compared with it;
    // deviceImageRect() scales the result for painting.
    m_geometry.setImageRect(hasPicture() ? fitIntoBox(full.width(), full.height(), area) : Rect());
    m_baseStale = true;
    showCrop();
}

const QImage &CropEditor::fittedPicture()
{
    // The fit made ahead for the device area may differ by a rounding from the picture's place,
    // which is the screen's fit scaled; the frame stretches it the last pixel.
    const Rect r = deviceImageRect();
    const QSize place(rectWidth(r), rectHeight(r));
    const QSize off = m_preview.fitted.size() - place;
    // For a place 800 wide, a fit of 801 is kept and one of 797 is made anew. A fit that is still
    // empty differs by far more than the slack, so it is made here too, and storing it in
    // m_preview spares later paints the work.
    if (std::abs(off.width()) > fitSlack || std::abs(off.height()) > fitSlack)
        m_preview.fitted = fitPreview(m_preview.picture, m_preview.fullSize, place);
    return m_preview.fitted;
}

void CropEditor::paintEvent(QPaintEvent *)
{
    // Composed in device pixels and drawn onto as many, so that nothing is scaled on the way.
    const qreal scale = devicePixelRatioF();
    const QSize frameSize = (QSizeF(size()) * scale).toSize();
    // The base holds the background, the fitted picture and the tint settings, and is rebuilt only
    // when one of them, the size or the pixel ratio changes. A drag therefore only composes the
    // crop onto it.
    if (m_baseStale || m_frame.frame().size() != frameSize || m_frame.scale() != scale) {
        m_frame.setBase(frameSize, scale, m_background, fittedPicture(), deviceImageRect(), m_tint, m_loadError);
        m_baseStale = false;
    }
    const Rect crop = m_geometry.pendingCropRect();
    const Rect picture{0, 0, pictureSize().width(), pictureSize().height()};
    // The crop is mapped from picture pixels to its place in the frame. With a picture 4000 wide
    // drawn 800 wide from x = 10, a left edge at 1000 lands at 10 + 1000 * 800 / 4000 = 210.
    const QImage &frame = m_frame.compose(mapRect(crop, picture, deviceImageRect()), crop, m_geometry.isDragging());
    QPainter painter(this);
    painter.drawImage(QRectF(rect()), frame);
    if (!hasFocus())
        return;
    // The style's focus frame round the picture's margin, as the program's other controls show focus.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void CropEditor::resizeEvent(QResizeEvent *)
{
    layOut();
}

QPoint CropEditor::grabPoint(QPoint point) const
{
    const Rect &r = m_geometry.screenRect();
    if (!r.isProper())
        return point;
    // The right and bottom edges are exclusive, hence the - 1. With right = 200, a press at x =
    // 204 moves to 199, a distance of 5, and is taken; one at 206 is 7 away and stays as it is. A
    // point inside is its own nearest point.
    const QPoint onEdge(std::clamp(point.x(), r.left, r.right - 1), std::clamp(point.y(), r.top, r.bottom - 1));
    const QPoint away = point - onEdge;
    return std::abs(away.x()) <= grabReach && std::abs(away.y()) <= grabReach ? onEdge : point;
}

void CropEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The drag goes on from where the edge was taken, so that it does not jump by the reach.
    const QPoint point = event->position().toPoint();
    // Kept for the whole drag and added to each move. A press at 204 on an edge at 199 gives -5,
    // so moving the pointer to 214 takes the edge to 209.
    m_grabOffset = grabPoint(point) - point;
    if (m_geometry.beginDrag(point + m_grabOffset, event->modifiers() & Qt::ShiftModifier))
        showCrop();
}

void CropEditor::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    // During a drag the cursor keeps the shape it started with, even if the pointer leaves the
    // zone.
    if (!(event->buttons() & Qt::LeftButton)) {
        updateCursor(point);
        return;
    }
    if (m_geometry.dragTo(point + m_grabOffset, event->modifiers() & Qt::ShiftModifier))
        showCrop();
}

void CropEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_geometry.isDragging())
        return;
    if (m_geometry.endDrag())
        emit cropRequested(cropRect());
    // Runs even when the crop did not change, so that the frame is painted again without its
    // dragging state.
    showCrop();
    updateCursor(event->position().toPoint());
}

bool CropEditor::event(QEvent *event)
{
    // With the focus here the arrows edit the crop rather than trigger the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && hasPicture()
        && !arrowStep(static_cast<QKeyEvent *>(event)->key()).isNull()) {
        // Accepting the override makes Qt deliver the key as an ordinary press to keyPressEvent.
        // Without a picture it is not claimed, so the window's arrow shortcuts still work.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void CropEditor::keyPressEvent(QKeyEvent *event)
{
    const QPoint step = arrowStep(event->key());
    if (step.isNull() || !hasPicture()) {
        QWidget::keyPressEvent(event);
        return;
    }
    nudge(step, event->modifiers() & Qt::ShiftModifier);
}

// Plays a small drag through the geometry, so keys obey the same limits and proportions as the
// mouse. Each try gives a position measured from the start, not a further step: the third try is 3
// pixels away, not 1 + 2 + 3. The tries stop as soon as the pending crop differs, or after
// maxNudge.
void CropEditor::nudge(QPoint step, bool resize)
{
    const Rect &r = m_geometry.screenRect();
    const QPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Resizing takes the right edge for a step across, the bottom edge for one down or up.
    QPoint from = centre;
    if (resize)
        from = step.x() != 0 ? QPoint(r.right - 1, centre.y()) : QPoint(centre.x(), r.bottom - 1);
    // Shift is not passed on, since here it chooses resizing and not the axis lock it means for
    // the mouse.
    if (!m_geometry.beginDrag(from, false))
        return;
    // A step the picture's proportions round away is taken a pixel further, up to a few.
    for (int distance = 1; distance <= maxNudge && m_geometry.pendingCropRect() == cropRect(); ++distance)
        m_geometry.dragTo(from + step * distance, false);
    if (m_geometry.endDrag())
        emit cropRequested(cropRect());
    showCrop();
}

void CropEditor::updateCursor(QPoint point)
{
    // Looks up the zone through grabPoint, as a press does, so the cursor shows what a press at
    // this point would take.
    const Qt::CursorShape shape = cursorFor(m_geometry.zoneAt(grabPoint(point)));
    if (cursor().shape() != shape)
        setCursor(shape);
}
