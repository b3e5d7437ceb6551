/*
 * Packs, splits and changes colours held as one integer with red in the lowest byte, then green,
 * then blue. The adjusting functions run each channel through MapChannels, while the text
 * functions read and write RRGGBB order, with an optional fourth pair for opacity.
 */
#include "imaging/ColorOps.h"

#include "base/Rounding.h"

#include <algorithm>

namespace {

int ClampByte(qint64 v)
{
    return static_cast<int>(std::clamp<qint64>(v, 0, 255));
}

template <typename F>
TColor MapChannels(TColor c, F f)
{
    const TRgb rgb = SplitColor(c);
    return MakeColor(f(rgb.R), f(rgb.G), f(rgb.B));
}

int HexDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The value of the leading hexadecimal digits of text; 0 when it starts with none.
int LeadingHexValue(const QString &text)
{
    int value = 0;
    for (const QChar ch : text) {
        const int digit = HexDigit(ch);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

TRgb SplitColor(TColor c)
{
    return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
}

TColor MakeColor(int r, int g, int b)
{
    // The channels are not clamped, so a value outside 0 to 255 would spill into its neighbour.
    return r + g * 256 + b * 65536;
}

TColor InvertColor(TColor c)
{
    return MapChannels(c, [](int ch) { return 255 - ch; });
}

TColor SwapRedBlue(TColor c)
{
    const TRgb rgb = SplitColor(c);
    return MakeColor(rgb.B, rgb.G, rgb.R);
}

TColor MixWithWhite(TColor c, int k)
{
    // k runs from 0 (unchanged) to 256 (white), rounding up: channel 100 at k = 128 gives 45695 /
    // 256 = 178.
    return MapChannels(c, [k](int ch) { return std::min(255, (ch * (256 - k) + 255 * k + 255) / 256); });
}

TColor ShadeColor(TColor c, int k)
{
    if (k == 0)
        return c;
    k = std::clamp(k, -255, 255);
    // Positive k moves toward 245 rather than full white: channel 100 at k = 51 gives (20400 +
    // 12495) / 255 = 129. Negative k moves toward black.
    if (k > 0)
        return MapChannels(c, [k](int ch) { return ClampByte(RoundDiv((255 - k) * ch + 245 * k, 255)); });
    return MapChannels(c, [k](int ch) { return ClampByte(RoundDiv((255 + k) * ch, 255)); });
}

TColor ScaleColor(TColor c, int p)
{
    // Black would stay black under any factor, so it turns into a grey instead: p = 60 gives 40 *
    // 255 / 100 = 102.
    if ((c & 0xFFFFFF) == 0) {
        const int level = p >= 100 ? 0 : ClampByte(RoundDiv(qint64(100 - p) * 255, 100));
        return MakeColor(level, level, level);
    }
    if (p >= 100)
        return c;
    return MapChannels(c, [p](int ch) { return ClampByte(RoundDiv(qint64(p) * ch, 100)); });
}

QString ColorToHex(TColor c)
{
    const TRgb rgb = SplitColor(c);
    return QString::asprintf("%02X%02X%02X", rgb.R, rgb.G, rgb.B);
}

QString ColorAlphaToHex(TColor c, int alpha)
{
    return ColorToHex(c) + QString::asprintf("%02X", static_cast<unsigned>(alpha));
}

TColor HexToColor(const QString &text)
{
    // Short text gives white here but black in HexToColorAlpha. A "#" in front would count as a
    // digit position and spoil the pairs.
    if (text.size() < 6)
        return clWhite;
    return MakeColor(LeadingHexValue(text.mid(0, 2)), LeadingHexValue(text.mid(2, 2)),
                     LeadingHexValue(text.mid(4, 2)));
}

TColor HexToColorAlpha(const QString &text, int &alpha)
{
    alpha = 100;
    if (text.size() <= 5)
        return clBlack;
    // The opacity pair is read as hexadecimal: "64" gives 100, the same value used when the pair
    // is absent.
    if (text.size() > 7)
        alpha = LeadingHexValue(text.mid(6, 2));
    return HexToColor(text);
}
