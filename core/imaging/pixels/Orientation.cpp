#include "imaging/pixels/Orientation.h"

#include "imaging/pixels/Transform.h"

#include <algorithm>
#include <array>

namespace {

// Each code as the 2 x 2 signed permutation that maps an output position, measured from the
// picture's centre, to the source position it reads (see transformBitmap's table):
// source = matrix * output. Following transform A by B reads source = A * (B * output).
struct Matrix {
    int a, b, c, d; // [[a, b], [c, d]]
};

constexpr std::array<Matrix, 8> matrices{{
    {1, 0, 0, 1},   // 1 copy
    {-1, 0, 0, 1},  // 2 mirror left-right
    {-1, 0, 0, -1}, // 3 180 degrees
    {1, 0, 0, -1},  // 4 mirror top-bottom
    {0, -1, -1, 0}, // 5 mirror about the top-right diagonal
    {0, 1, -1, 0},  // 6 90 degrees clockwise
    {0, 1, 1, 0},   // 7 mirror about the top-left diagonal
    {0, -1, 1, 0},  // 8 90 degrees counter-clockwise
}};

int codeOf(const Matrix &m)
{
    for (size_t i = 0; i < matrices.size(); ++i) {
        const Matrix &k = matrices[i];
        if (k.a == m.a && k.b == m.b && k.c == m.c && k.d == m.d)
            return int(i) + 1;
    }
    return 1;
}

// Where output pixel (x, y) reads in a stored picture of w x h.
QPoint sourcePixel(int code, int x, int y, int w, int h)
{
    switch (code) {
    case 2:
        return {w - 1 - x, y};
    case 3:
        return {w - 1 - x, h - 1 - y};
    case 4:
        return {x, h - 1 - y};
    case 5:
        return {w - 1 - y, h - 1 - x};
    case 6:
        return {y, h - 1 - x};
    case 7:
        return {y, x};
    case 8:
        return {w - 1 - y, x};
    default:
        return {x, y};
    }
}

} // namespace

Orientation Orientation::fromExif(int code)
{
    // EXIF 5 stores the picture transposed (its first row is the left side) and 7 transversed (its
    // first row is the right side); the transforms that undo them are the table's 7 and 5.
    static constexpr int tableCode[9] = {1, 1, 2, 3, 4, 7, 6, 5, 8};
    return Orientation(code >= 1 && code <= 8 ? tableCode[code] : 1);
}

Orientation Orientation::turn(int clockwiseAngle)
{
    switch ((clockwiseAngle % 360 + 360) % 360) {
    case 90:
        return Orientation(6);
    case 180:
        return Orientation(3);
    case 270:
        return Orientation(8);
    default:
        return {};
    }
}

Orientation Orientation::then(Orientation next) const
{
    const Matrix &p = matrices[size_t(m_code - 1)];
    const Matrix &q = matrices[size_t(next.m_code - 1)];
    return Orientation(
        codeOf({p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d, p.c * q.a + p.d * q.c, p.c * q.b + p.d * q.d}));
}

bool Orientation::isMirrored() const
{
    return m_code == 2 || m_code == 4 || m_code == 5 || m_code == 7;
}

QImage Orientation::apply(const QImage &stored) const
{
    return isIdentity() ? stored : transformBitmap(stored, m_code);
}

Rect Orientation::storedRect(const Rect &r, QSize stored) const
{
    if (isRectEmpty(r))
        return {};
    const QPoint a = sourcePixel(m_code, r.left, r.top, stored.width(), stored.height());
    const QPoint b = sourcePixel(m_code, r.right - 1, r.bottom - 1, stored.width(), stored.height());
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()) + 1, std::max(a.y(), b.y()) + 1};
}
