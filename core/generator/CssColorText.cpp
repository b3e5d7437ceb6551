#include "generator/CssColorText.h"

#include <algorithm>

namespace {

int hexDigit(QChar c)
{
    const char l = c.toLatin1();
    if (l >= '0' && l <= '9')
        return l - '0';
    if (l >= 'A' && l <= 'F')
        return l - 'A' + 10;
    if (l >= 'a' && l <= 'f')
        return l - 'a' + 10;
    return -1;
}

// A pair of hexadecimal digits; an invalid digit ends it, so "Fx" reads as 15 and "" as 0.
int hexPair(const QString &text, int start)
{
    int value = 0;
    for (int i = start; i < start + 2 && i < text.size(); ++i) {
        const int digit = hexDigit(text.at(i));
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

QString hexRGB(const QString &text)
{
    return text.left(6);
}

QString hexToRGBList(const QString &text)
{
    return QStringLiteral("%1,%2,%3").arg(hexPair(text, 0)).arg(hexPair(text, 2)).arg(hexPair(text, 4));
}

QString hexToRGBAList(const QString &text)
{
    // An opacity above 100 percent is a full one.
    const int opacity = text.size() > 7 ? std::min(hexPair(text, 6), 100) : 100;
    return hexToRGBList(text) + QStringLiteral(",") + QString::number(opacity / 100.0, 'f', 2);
}
