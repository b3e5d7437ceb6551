/*
 * Converts colour components and whole colours to text and back. The parsers check length and
 * characters before any number conversion, then the range where one applies, and report failure as
 * an empty optional. Hue, saturation and brightness pass through rounded unit conversions, while
 * channels keep their level and differ only in notation.
 */
#include "color/ColorTexts.h"

#include "base/Rounding.h"
#include "color/HsbColor.h"

namespace {

// Accepts ASCII digits only, so signs, blanks and an empty text fail here instead of reaching
// toInt().
bool allDigits(QStringView text, int base)
{
    if (text.isEmpty())
        return false;
    for (QChar ch : text) {
        const bool decimal = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        const QChar lower = ch.toLower();
        const bool hexLetter = lower >= QLatin1Char('a') && lower <= QLatin1Char('f');
        if (!decimal && !(base == 16 && hexLetter))
            return false;
    }
    return true;
}

// Digits of the base, at most maxDigits of them, as a number.
std::optional<int> parseDigits(QStringView text, int base, int maxDigits)
{
    // The length limit also rules out overflow: the longest text allowed by the callers, six hex
    // digits, fits an int.
    if (text.size() > maxDigits || !allDigits(text, base))
        return std::nullopt;
    return text.toInt(nullptr, base);
}

std::optional<int> parseRange(QStringView text, int maximum)
{
    // Leading zeros count as digits: "007" is 7, but "0255" is refused for its length.
    const std::optional<int> value = parseDigits(text, 10, 3);
    if (!value || *value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

int hueToDegrees(int hue)
{
    // The remainder handles rounding up to a full turn: hue 767 is 359.5 degrees, which rounds to
    // 360 and shows as 0.
    return static_cast<int>(roundDiv(std::int64_t(hue) * 360, HsbColor::hueSteps) % 360);
}

int degreesToHue(int degrees)
{
    return static_cast<int>(roundDiv(std::int64_t(degrees) * HsbColor::hueSteps, 360) % HsbColor::hueSteps);
}

int levelToPercent(int level)
{
    // Several levels share a percentage: 127 and 128 both give 50, and 50 converts back to 128. A
    // level can therefore shift when it goes through text.
    return static_cast<int>(roundDiv(std::int64_t(level) * 100, 255));
}

int percentToLevel(int percent)
{
    return static_cast<int>(roundDiv(std::int64_t(percent) * 255, 100));
}

QString componentText(ColorComponent component, int value, ChannelTextKind kind)
{
    switch (component) {
    case ColorComponent::Hue:
        return QString::number(hueToDegrees(value));
    case ColorComponent::Saturation:
    case ColorComponent::Brightness:
        return QString::number(levelToPercent(value));
    default:
        break;
    }
    switch (kind) {
    case ChannelTextKind::Decimal:
        return QString::number(value);
    case ChannelTextKind::Hex:
        // Padded to two digits, so level 5 reads "05".
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
    case ChannelTextKind::SharpHex:
        return QStringLiteral("#%1").arg(value, 2, 16, QLatin1Char('0'));
    }
    return {};
}

std::optional<int> parseComponentText(ColorComponent component, const QString &text, ChannelTextKind kind)
{
    QStringView digits = QStringView(text).trimmed();
    switch (component) {
    case ColorComponent::Hue: {
        const std::optional<int> degrees = parseRange(digits, 360);
        return degrees ? std::optional<int>(degreesToHue(*degrees)) : std::nullopt;
    }
    case ColorComponent::Saturation:
    case ColorComponent::Brightness: {
        const std::optional<int> percent = parseRange(digits, 100);
        return percent ? std::optional<int>(percentToLevel(*percent)) : std::nullopt;
    }
    default:
        break;
    }
    if (kind == ChannelTextKind::Decimal)
        return parseRange(digits, 255);
    // Both hex kinds take the "#", whichever one is used for display. A single digit is the plain
    // value: "f" is 15, not 255.
    if (digits.startsWith(QLatin1Char('#')))
        digits = digits.mid(1);
    return parseDigits(digits, 16, 2);
}

QString rgbHex(QRgb rgb)
{
    // The mask drops alpha, which would otherwise lengthen the text to eight digits.
    return QStringLiteral("%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<QRgb> parseRgbHex(QStringView text)
{
    if (text.size() != 6 || !allDigits(text, 16))
        return std::nullopt;
    return 0xFF000000u | text.toUInt(nullptr, 16);
}

QString hexEntryText(QRgb rgb)
{
    return QLatin1Char('#') + rgbHex(rgb);
}

std::optional<QRgb> parseHexEntry(const QString &text)
{
    // Seven characters leave room for the "#"; seven digits without it are refused by parseDigits
    // below. Blanks are not trimmed here.
    if (text.isEmpty() || text.size() > 7)
        return std::nullopt;
    QStringView digits(text);
    if (digits.startsWith(QLatin1Char('#'))) {
        digits = digits.mid(1);
        if (digits.isEmpty())
            return qRgb(0, 0, 0);
    }
    const std::optional<int> value = parseDigits(digits, 16, 6);
    if (!value)
        return std::nullopt;
    return 0xFF000000u | static_cast<QRgb>(*value);
}
