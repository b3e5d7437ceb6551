#include "crop/CropEditor.h"

#include "base/ZelError.h"
#include "imaging/loading/PictureCropper.h"
#include "imaging/pixels/Fitting.h"
#include "imaging/pixels/Transform.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int marginX = 5;
constexpr int marginY = 7;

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

} // namespace

CropEditor::CropEditor(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(32, 32);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CropEditor::~CropEditor() = default;

PreviewRequest CropEditor::requestFor(const QString &fileName, int userAngle) const
{
    return {fileName, userAngle, m_exifRotation, QSize(rectWidth(drawingArea()), rectHeight(drawingArea()))};
}

Rect CropEditor::drawingArea() const
{
    const Rect all = fromQRect(rect());
    return m_fullCanvas ? all : inflateRect(all, -marginX, -marginY);
}

void CropEditor::setFileName(const QString &fileName)
{
    m_fileName = fileName;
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
    m_userAngle = angle;
    if (reload)
        setFileName(m_fileName);
}

void CropEditor::setBitmap(const QImage &bitmap)
{
    m_wholeBitmap = bitmap.isNull() || bitmap.format() == QImage::Format_BGR888 ? bitmap : copyBitmap24(bitmap);
    m_loadError.clear();
    PicturePreview preview;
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
    if (hasPicture())
        emit cropRequested(cropRect());
    update();
}

QImage CropEditor::croppedBitmap(bool smooth) const
{
    if (!hasPicture() || !cropRect().isProper())
        return {};
    PictureCropper cropper;
    cropper.setAspectWidth(aspectWidth());
    cropper.setAspectHeight(aspectHeight());
    cropper.setBitmap(bitmap());
    cropper.setCropRect(cropRect());
    QImage out = cropper.croppedBitmap(smooth);
    if (croppedBitmapFilter)
        croppedBitmapFilter(out);
    return out;
}

void CropEditor::setShowCropText(bool show)
{
    m_showCropText = show;
    update();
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
    const QSize box(rectWidth(area), rectHeight(area));
    if (m_wholeBitmap.isNull() && !previewCovers(m_preview, box)) {
        // The editor grew beyond what the reduced decode can fill without enlarging it.
        try {
            m_preview = m_cache.preview(requestFor(m_fileName, m_userAngle));
        } catch (const ZelError &e) {
            m_loadError = e.message();
        }
    }
    const QSize full = pictureSize();
    m_geometry.setImageRect(hasPicture() ? fitIntoBox(full.width(), full.height(), area) : Rect());
    m_baseStale = true;
    update();
}

const QImage &CropEditor::fittedPicture()
{
    const Rect &r = m_geometry.imageRect();
    if (m_preview.fitted.size() != QSize(rectWidth(r), rectHeight(r))) {
        const Rect area = drawingArea();
        m_preview.fitted = fitPreview(m_preview.picture, m_preview.fullSize, {rectWidth(area), rectHeight(area)});
    }
    return m_preview.fitted;
}

void CropEditor::paintEvent(QPaintEvent *)
{
    if (m_baseStale || m_frame.frame().size() != size()) {
        m_frame.setBase(size(), m_background, fittedPicture(), m_geometry.imageRect(), m_tint, m_loadError);
        m_baseStale = false;
    }
    const QImage &frame =
        m_frame.compose(m_geometry.toScreen(m_geometry.pendingCropRect()), m_geometry.pendingCropRect(),
                        m_geometry.isDragging(), m_showCropText ? &font() : nullptr);
    QPainter(this).drawImage(0, 0, frame);
}

void CropEditor::resizeEvent(QResizeEvent *)
{
    layOut();
}

void CropEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_geometry.beginDrag(event->position().toPoint(), event->modifiers() & Qt::ShiftModifier))
        update();
}

void CropEditor::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        updateCursor(point);
        return;
    }
    if (m_geometry.dragTo(point, event->modifiers() & Qt::ShiftModifier))
        update();
}

void CropEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_geometry.isDragging())
        return;
    if (m_geometry.endDrag())
        emit cropRequested(cropRect());
    update();
    updateCursor(event->position().toPoint());
}

void CropEditor::updateCursor(QPoint point)
{
    const Qt::CursorShape shape = cursorFor(m_geometry.zoneAt(point));
    if (cursor().shape() != shape)
        setCursor(shape);
}
