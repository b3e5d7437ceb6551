/*
 * Takes packed colours apart, works on each channel in integer arithmetic and packs them again,
 * and turns colours into hex text and back. The routines that change a colour channel by channel
 * hand mapChannels a function for one channel; it goes through splitColor and makeColor, so bits
 * above the low three bytes are lost. The hex readers take text leniently and report no errors.
 */
#include "imaging/pixels/ColorOps.h"

#include "base/Rounding.h"

#include <algorithm>

namespace {

int clampByte(qint64 v)
{
    return static_cast<int>(std::clamp<qint64>(v, 0, 255));
}

template <typename F> Color mapChannels(Color c, F f)
{
    const Rgb rgb = splitColor(c);
    return makeColor(f(rgb.r), f(rgb.g), f(rgb.b));
}

int hexDigit(QChar ch)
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
int leadingHexValue(const QString &text)
{
    int value = 0;
    for (const QChar ch : text) {
        const int digit = hexDigit(ch);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

Rgb splitColor(Color c)
{
    return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
}

Color makeColor(int r, int g, int b)
{
    // Nothing is masked here, so a channel outside 0..255 would spill into its neighbour.
    return r + g * 256 + b * 65536;
}

Color invertColor(Color c)
{
    return mapChannels(c, [](int ch) { return 255 - ch; });
}

Color swapRedBlue(Color c)
{
    const Rgb rgb = splitColor(c);
    return makeColor(rgb.b, rgb.g, rgb.r);
}

Color mixWithWhite(Color c, int k)
{
    // Adding 255 before the division rounds up: channel 0 with k = 128 gives 32895 / 256, so 128.
    return mapChannels(c, [k](int ch) { return std::min(255, (ch * (256 - k) + 255 * k + 255) / 256); });
}

Color shadeColor(Color c, int k)
{
    if (k == 0)
        return c;
    k = std::clamp(k, -255, 255);
    // Channel 100 with k = 51 gives (20400 + 12495) / 255 = 129; channels above 245 come down
    // toward it.
    if (k > 0)
        return mapChannels(c, [k](int ch) { return clampByte(roundDiv((255 - k) * ch + 245 * k, 255)); });
    return mapChannels(c, [k](int ch) { return clampByte(roundDiv((255 + k) * ch, 255)); });
}

Color scaleColor(Color c, int p)
{
    if ((c & 0xFFFFFF) == 0) {
        // Black at p = 40 gives 60 * 255 / 100 = 153.
        const int level = p >= 100 ? 0 : clampByte(roundDiv(qint64(100 - p) * 255, 100));
        return makeColor(level, level, level);
    }
    if (p >= 100)
        return c;
    return mapChannels(c, [p](int ch) { return clampByte(roundDiv(qint64(p) * ch, 100)); });
}

QString colorToHex(Color c)
{
    const Rgb rgb = splitColor(c);
    return QString::asprintf("%02X%02X%02X", rgb.r, rgb.g, rgb.b);
}

QString colorAlphaToHex(Color c, int alpha)
{
    return colorToHex(c) + QString::asprintf("%02X", static_cast<unsigned>(alpha));
}

Color hexToColor(const QString &text)
{
    if (text.size() < 6)
        return whiteRgb;
    // Each pair is read up to its first non-hex character: "1G" gives 1, "G1" gives 0.
    return makeColor(leadingHexValue(text.mid(0, 2)), leadingHexValue(text.mid(2, 2)), leadingHexValue(text.mid(4, 2)));
}

Color hexToColorAlpha(const QString &text, int &alpha)
{
    alpha = 100;
    // Must come before the call of hexToColor, which answers white for short texts.
    if (text.size() <= 5)
        return blackRgb;
    if (text.size() > 7)
        alpha = leadingHexValue(text.mid(6, 2));
    return hexToColor(text);
}
