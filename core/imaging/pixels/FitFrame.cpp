#include "imaging/pixels/FitFrame.h"

#include "imaging/pixels/CropGeometry.h"
#include "imaging/pixels/Fitting.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// The backdrop is blurred at about this fraction of the frame's size: blurring a few hundred pixels
// and scaling them up smoothly costs far less than blurring the full frame, and looks the same.
constexpr int backdropShrink = 16;
constexpr int blurRadius = 2;
constexpr int blurPasses = 3;
// The copy behind the picture is darkened to this share of its brightness so the picture stands out.
constexpr int backdropBrightness = 55;

// One pass of a box blur of radius r along count pixels step apart, the ends repeated.
void blurLine(QRgb *first, int count, int step, int r, std::vector<QRgb> &line)
{
    line.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        line[size_t(i)] = first[i * step];
    const int n = 2 * r + 1;
    for (int i = 0; i < count; ++i) {
        int red = 0, green = 0, blue = 0;
        for (int k = -r; k <= r; ++k) {
            const QRgb p = line[size_t(std::clamp(i + k, 0, count - 1))];
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
        }
        first[i * step] = qRgb(red / n, green / n, blue / n);
    }
}

// Repeated box blurs along rows and columns of a 32-bit picture: close to a Gaussian blur.
void blur(QImage &image, int r, int passes)
{
    auto *pixels = reinterpret_cast<QRgb *>(image.bits());
    const int w = image.width();
    const int h = image.height();
    const int stride = int(image.bytesPerLine() / sizeof(QRgb));
    std::vector<QRgb> line;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y)
            blurLine(pixels + y * stride, w, 1, r, line);
        for (int x = 0; x < w; ++x)
            blurLine(pixels + x, h, stride, r, line);
    }
}

void darken(QImage &image, int percent)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(qRed(row[x]) * percent / 100, qGreen(row[x]) * percent / 100, qBlue(row[x]) * percent / 100);
    }
}

} // namespace

QSize FitFrame::fittedSize(QSize picture, QSize frame)
{
    const Rect fitted = fitSize(picture.width(), picture.height(), frame.width(), frame.height());
    return {std::min(rectWidth(fitted), std::max(1, frame.width())),
            std::min(rectHeight(fitted), std::max(1, frame.height()))};
}

QImage FitFrame::compose(const QImage &fitted) const
{
    if (fitted.isNull() || m_frame.isEmpty())
        return {};
    QImage frame = m_mode == FitMode::Blur ? blurredBackdrop(fitted) : QImage();
    if (frame.isNull()) {
        frame = QImage(m_frame, QImage::Format_RGB32);
        frame.fill(m_color | 0xFF000000u);
    }
    {
        QPainter painter(&frame);
        painter.drawImage((m_frame.width() - fitted.width()) / 2, (m_frame.height() - fitted.height()) / 2, fitted);
    }
    return frame.convertToFormat(QImage::Format_BGR888);
}

// The part of the picture with the frame's proportions, blurred, darkened and stretched over the frame.
QImage FitFrame::blurredBackdrop(const QImage &fitted) const
{
    const Rect cover = CropGeometry::autoCropRect(fitted.size(), m_frame.width(), m_frame.height());
    const QSize small(std::max(1, m_frame.width() / backdropShrink), std::max(1, m_frame.height() / backdropShrink));
    QImage backdrop = fitted.copy(toQRect(cover))
                          .convertToFormat(QImage::Format_RGB32)
                          .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    blur(backdrop, blurRadius, blurPasses);
    darken(backdrop, backdropBrightness);
    return backdrop.scaled(m_frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
