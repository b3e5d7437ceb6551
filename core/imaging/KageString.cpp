/*
 * Draws text with an optional outline over a soft shadow. Prep renders the text once, blurs it and
 * keeps the result as a mask in kageScan; Draw then copies the affected part of the target, blends
 * the shadow through the mask, puts the glyphs on top and writes the part back. Draw calls Prep
 * itself when no mask is ready. Prep and Draw share rKageBody, the place of the text inside the
 * mask, and all positions in Draw derive from it. DrawWatermark is a ready-made use with fixed
 * settings.
 */
#include "imaging/KageString.h"

#include "imaging/ColorOps.h"
#include "imaging/Effects.h"
#include "base/Rounding.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMeasureBox = 2000;

Qt::Alignment HorizontalAlignment(int drawFlag)
{
    switch (drawFlag) {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

QColor ToQColor(TColor c)
{
    const TRgb rgb = SplitColor(c);
    return QColor(rgb.R, rgb.G, rgb.B);
}

// Bounding size of the lines as drawn in the font on a 24-bit bitmap.
QSize MeasureLines(const QFont &font, const QStringList &lines)
{
    const QImage scratch(10, 10, QImage::Format_BGR888);
    const QFontMetrics metrics(font, &scratch);
    return metrics.boundingRect(QRect(0, 0, kMeasureBox, kMeasureBox), Qt::AlignLeft | Qt::AlignTop,
                                lines.join(QLatin1Char('\n')))
        .size();
}

QStringList WithUnderscores(QStringList lines)
{
    for (QString &line : lines)
        line += QLatin1Char('_');
    return lines;
}

} // namespace

void TKageString::UpdatePending()
{
    // Pending means there is nothing to draw. It is also true for an empty list, because all_of
    // holds when there are no elements.
    Pending = std::all_of(TextLS.cbegin(), TextLS.cend(), [](const QString &s) { return s.isEmpty(); });
}

void TKageString::SetText(const QString &text)
{
    TextLS = QStringList{text};
    UpdatePending();
}

void TKageString::AssignText(const QStringList &lines)
{
    TextLS = lines;
    // The mask was made from the old lines and must not be drawn with the new ones.
    FreeKageScan();
    UpdatePending();
}

void TKageString::Align(int value)
{
    DrawFlag = static_cast<quint16>(value == 1 || value == 2 ? value : 0);
}

// The measured height without the line spacing and edge additions.
int TKageString::MeasuredRawHeight() const
{
    return MeasureLines(mojiFont.font, Pending ? QStringList{QStringLiteral(" ")} : TextLS).height();
}

TRect TKageString::GetMojiRect() const
{
    // Without text a single blank is measured, so the rectangle still has the height of one line.
    const QStringList lines = Pending ? QStringList{QStringLiteral(" ")} : TextLS;
    QSize size = MeasureLines(mojiFont.font, lines);
    // Italic glyphs lean out of the measured box; half of a trailing "_" gives them room.
    if (mojiFont.font.italic())
        size.setWidth((size.width() + MeasureLines(mojiFont.font, WithUnderscores(lines)).width()) / 2);
    int w = size.width();
    // Spacing counts only between lines: three lines add 2 * SpaceH.
    int h = size.height() + (lines.size() > 1 ? int(lines.size() - 1) * SpaceH : 0);
    // One pixel on each side for the outline, matching the one-pixel shifts in DrawTextLines.
    if (EdgeFlag) {
        w += 2;
        h += 2;
    }
    return {0, 0, w, h};
}

void TKageString::DrawTextLines(QImage &bitmap, TColor colour, const TRect &rect) const
{
    if (TextLS.isEmpty())
        return;
    // Uses the raw height, since SpaceH is added separately with each step down. The empty-list
    // test above also keeps the divisor from being zero.
    const int lineHeight = static_cast<int>(RoundDiv(MeasuredRawHeight(), TextLS.size()));
    const int width = RectWidth(GetMojiRect());
    const int flags = int(HorizontalAlignment(DrawFlag) | Qt::AlignTop | Qt::TextDontClip);
    QPainter p(&bitmap);
    p.setFont(mojiFont.font);
    QRect box(rect.Left, rect.Top, width, lineHeight + 10);
    for (const QString &line : TextLS) {
        if (EdgeFlag) {
            p.setPen(ToQColor(EdgeColor));
            // The outline is the same line drawn four times, shifted by one pixel each way. The
            // text itself must follow, or the outline would cover it.
            for (const QPoint shift : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)})
                p.drawText(box.translated(shift), flags, line);
        }
        p.setPen(ToQColor(colour));
        p.drawText(box, flags, line);
        box.translate(0, lineHeight + SpaceH);
    }
}

void TKageString::Prep()
{
    if (Pending)
        return;
    FreeKageScan();
    const TRect text = GetMojiRect();
    // Margin round the text on all four sides, wide enough for the shadow's offset and for the
    // blur to run out. Distance 2 and Spread 1 give max(2, 3) = 3.
    const int b = std::max(std::abs(Distance), 3 * int(Spread));
    QImage work = CreateBitmap(RectWidth(text) + 2 * b, RectHeight(text) + 2 * b, 24);
    QImage mask = CreateBitmap(work.width(), work.height(), 8);
    // Returning here leaves the old mask freed and no new one attached; Draw checks IsReady again
    // after Prep and then draws nothing.
    if (work.isNull() || mask.isNull())
        return;
    rKageBody = OffsetRect(text, b, b);
    DrawTextLines(work, ScaleColor(clBlack, KageAlpha), rKageBody);
    GaussianBlur(work, Spread);
    for (int y = 0; y < work.height(); ++y) {
        const uchar *px = work.constScanLine(y);
        uchar *m = mask.scanLine(y);
        // Keeps the first byte of each three-byte pixel as the mask value. In Draw, 255 means no
        // shadow, and lower values let more of the shade in.
        for (int x = 0; x < work.width(); ++x)
            m[x] = px[x * 3];
    }
    AttachBmpScan(kageScan, mask);
}

void TKageString::Draw(QImage &target, QPoint targetPos, bool /*normalDraw*/)
{
    if (Pending)
        return;
    if (!IsReady())
        Prep();
    if (!IsReady())
        return;
    distP = ShadowOffset(KageAngle, Distance);
    // Places the mask so that the text, not the shadow, lands at targetPos. With a margin of 10
    // and a shadow offset of 4, a target x of 100 puts the canvas at 94; the shadow starts at 104,
    // and rMoji, at 10 - 4 = 6, puts the text at 100.
    rCanvas = OffsetRect({0, 0, kageScan.w, kageScan.h}, targetPos.x() + distP.x() - rKageBody.Left,
                         targetPos.y() + distP.y() - rKageBody.Top);
    // The copy has the mask's full size even where it reaches past the target's edge, so the loops
    // below need no clipping. BGR888 fixes the byte order that shade and fc follow.
    QImage work = target.copy(ToQRect(rCanvas)).convertToFormat(QImage::Format_BGR888);
    if (work.isNull())
        return;
    if (KageON && mojiAlpha > 0) {
        const TRgb s = SplitColor(ScaleColor(KageColor, KageAlpha));
        const int shade[3] = {s.B, s.G, s.R};
        for (int y = 0; y < kageScan.h; ++y) {
            const uchar *m = kageScan.scan[static_cast<size_t>(y)];
            uchar *px = work.scanLine(y);
            for (int x = 0; x < kageScan.w; ++x) {
                if (m[x] == 255)
                    continue;
                // The two weights add up to 255 and the divisor is 256, so the result fits a byte
                // without clamping. Mask 128, shade 0 and pixel 200 give 25600 / 256 = 100.
                for (int ch = 0; ch < 3; ++ch)
                    px[x * 3 + ch] = static_cast<uchar>(((255 - m[x]) * shade[ch] + px[x * 3 + ch] * m[x]) / 256);
            }
        }
    }
    rMoji = OffsetRect(rKageBody, -distP.x(), -distP.y());
    if (mojiAlpha >= 100) {
        DrawTextLines(work, mojiFont.color, rMoji);
    } else {
        // Translucent text is first drawn in grey on black. Each pixel then holds glyph coverage
        // times opacity and serves as the blend weight for the font colour; at mojiAlpha 85 a
        // fully covered pixel has weight 217.
        QImage glyphs = CreateBitmap(RectWidth(rMoji), RectHeight(rMoji), 24);
        if (glyphs.isNull())
            return;
        glyphs.fill(Qt::black);
        const int level = std::min(255, int(RoundDiv(qint64(mojiAlpha) * 255, 100)));
        DrawTextLines(glyphs, MakeColor(level, level, level), {0, 0, glyphs.width(), glyphs.height()});
        const TRgb f = SplitColor(mojiFont.color);
        const int fc[3] = {f.B, f.G, f.R};
        for (int y = 0; y < glyphs.height(); ++y) {
            const int wy = y + rMoji.Top;
            if (wy < 0 || wy >= work.height())
                continue;
            const uchar *g = glyphs.constScanLine(y);
            uchar *px = work.scanLine(wy);
            for (int x = 0; x < glyphs.width(); ++x) {
                const int wx = x + rMoji.Left;
                const int w = g[x * 3];
                if (w == 0 || wx < 0 || wx >= work.width())
                    continue;
                for (int ch = 0; ch < 3; ++ch)
                    px[wx * 3 + ch] = static_cast<uchar>((fc[ch] * w + px[wx * 3 + ch] * (255 - w)) / 256);
            }
        }
    }
    QPainter p(&target);
    // work already contains the target's own pixels blended with shadow and text, so it replaces
    // them instead of being blended a second time.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(rCanvas.Left, rCanvas.Top, work);
}

QPoint ShadowOffset(int angle, int distance)
{
    const double theta = (360 - angle) * M_PI / 180;
    // y is negated because image rows count downwards. Angle 45 with distance 10 gives (7, 7), a
    // shadow to the lower right.
    return QPoint(RoundHalfEven(std::cos(theta) * distance), -RoundHalfEven(std::sin(theta) * distance));
}

// Surrounds the text with a margin of 4 pixels left and right and 3 above and below, then places
// that box; an unlisted corner means top left. For an 800x600 picture, 100x20 text and corner 0,
// the box starts at (692, 574) and the text at (696, 577).
QPoint WatermarkTextPos(QSize bitmapSize, QSize textSize, int corner)
{
    const int boxW = textSize.width() + 8;
    const int boxH = textSize.height() + 6;
    const int right = bitmapSize.width() - boxW;
    const int bottom = bitmapSize.height() - boxH;
    QPoint box;
    switch (corner) {
    case 0:
        box = {right, bottom};
        break;
    case 1:
        box = {right / 2, bottom};
        break;
    case 2:
        box = {0, bottom};
        break;
    case 3:
        box = {right, 0};
        break;
    case 4:
        box = {right / 2, 0};
        break;
    default:
        break;
    }
    return box + QPoint(4, 3);
}

void DrawWatermark(QImage &bitmap, const QString &text, const TextFont &font, TColor shadowColour, int corner)
{
    TKageString kage;
    kage.mojiFont = font;
    kage.mojiAlpha = 85;
    kage.Distance = 2;
    kage.KageColor = shadowColour;
    kage.KageAlpha = 40;
    kage.Spread = 1;
    kage.SetText(text);
    // Distance, Spread and KageAlpha are worked into the mask here, so they have to be set before
    // this call, as does the text.
    kage.Prep();
    const TRect block = kage.GetMojiRect();
    kage.Draw(bitmap, WatermarkTextPos(bitmap.size(), QSize(RectWidth(block), RectHeight(block)), corner));
}
