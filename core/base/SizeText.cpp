#include "base/SizeText.h"

#include <QRegularExpression>

std::optional<QSize> parseSizeText(const QString &text)
{
    // At most five digits, so that the number read always fits an int before its range is checked.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX\u00D7]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int width = m.captured(1).toInt();
    const int height = m.captured(2).toInt();
    const auto inRange = [](int side) { return side >= minPictureSide && side <= maxPictureSide; };
    if (!inRange(width) || !inRange(height))
        return std::nullopt;
    return QSize(width, height);
}

QString sizeText(int width, int height)
{
    return QStringLiteral("%1x%2").arg(width).arg(height);
}
