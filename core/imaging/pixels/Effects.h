#pragma once
// Bitmap effects: Gaussian blur, soft shadows, colour blends and the translucent colour swatch.
// All work through row pointers on their own buffers; all but drawAlphaSwatch (which paints on the
// caller's painter) are safe on worker threads.

#include "base/Color.h"
#include "imaging/pixels/RowImage.h"

#include <QPoint>
#include <functional>
#include <vector>

class QPainter;
class QRect;

// Told the row reached (0 at the start, every 30th row, the height at the end of each pass) and the height.
using BlurProgress = std::function<void(int position, int maximum)>;

// Integer kernel k[i] = round(exp(-i^2 / (2 sigma^2)) * 64) for i = 0 .. round(3 sigma);
// a sigma of 0 or less gives the single tap {64}.
std::vector<int> gaussianKernel(double sigma);
// In place on a 24-bit bitmap, two separable passes; the kernel is cut at the edges and renormalised.
// Does nothing when the temporary bitmap cannot be made.
void gaussianBlur(QImage &bitmap, double sigma, const BlurProgress &progress = {});

// A (w + 2 margin) x (h + 2 margin) bitmap: a w x h block of colour, centred, blurred with sigma on white.
QImage shadowBitmap(int w, int h, int margin, Color color, double sigma);
// The canvas area under a shadowed shape, with the shape's shadow blended in (shadowColor, moved by
// offset) and the shape itself filled with shapeColor. position is the shape's top-left on the canvas.
QImage dropShadowBitmap(int w, int h, Color shapeColor, Color bgShadow, double sigma, int margin, QPoint position,
                        const QImage &canvas, Color shadowColor, QPoint offset);

// Each channel (channel * (256 - a) + colour channel * a) div 256, a = alpha mod 256; in place.
void blendWithColor(QImage &bitmap, int alpha, Color color);
// A 24-bit copy with each channel min(255, channel + k (255 - channel) div 255).
QImage lightenBitmap(const QImage &bitmap, int k);
// A colour at an opacity in percent over a hatched white ground, outlined black, drawn at rect.
void drawAlphaSwatch(QPainter &canvas, const QRect &rect, Color color, int percent);
