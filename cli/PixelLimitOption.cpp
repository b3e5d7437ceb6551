/*
 * Adds --max-pixels to a parser and, once that parser has processed the arguments, checks the
 * value and stores it as the process-wide limit. The apply step must therefore run before pictures
 * are decoded.
 */
#include "PixelLimitOption.h"

#include "imaging/codecs/PictureLimits.h"

void addPixelLimitOption(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("max-pixels"),
                      QStringLiteral("Refuse pictures of more than N pixels, checked before decoding "
                                     "(default %1; 0: no limit).")
                          .arg(defaultMaxPicturePixels),
                      QStringLiteral("N")});
}

bool applyPixelLimitOption(const QCommandLineParser &parser, QString &error)
{
    if (!parser.isSet(QStringLiteral("max-pixels")))
        return true;
    bool ok = false;
    // ok turns false for text such as "12x" and for numbers beyond 64 bits, so neither reaches the
    // limit.
    const qint64 pixels = parser.value(QStringLiteral("max-pixels")).toLongLong(&ok);
    if (!ok || pixels < 0) {
        error = QStringLiteral("option --max-pixels: a whole number of 0 or more expected, got '%1'")
                    .arg(parser.value(QStringLiteral("max-pixels")));
        return false;
    }
    setMaxPicturePixels(pixels);
    return true;
}
