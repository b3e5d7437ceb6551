/*
 * Checks gallery settings against tables that pair a property name with a pointer to its member,
 * so another property of the same kind needs one more row. checkGallerySettings treats the kinds
 * differently: a bad colour is replaced by the factory value with a warning, while a number out of
 * range ends the check with an error and false. Colours come first, so after a false the settings
 * may already hold replaced colours and warnings may have been added.
 */
#include "build/SettingsCheck.h"

#include "base/SizeText.h"
#include "build/FactoryTable.h"

#include <cmath>

namespace {

struct ColorProperty {
    const char *name;
    QString GallerySettings::*member;
};

const ColorProperty colorProperties[] = {
    {"BackGroundColorHex", &GallerySettings::backgroundColorHex},
    {"ThumbBorderColorHex", &GallerySettings::thumbBorderColorHex},
    {"GalleryFrameColorHex", &GallerySettings::galleryFrameColorHex},
    {"ColorCommentText", &GallerySettings::colorCommentText},
    {"ColorCommentShadow", &GallerySettings::colorCommentShadow},
    {"ColorCommentBG", &GallerySettings::colorCommentBg},
    {"ColorTopicText", &GallerySettings::colorTopicText},
    {"ColorTopicShadow", &GallerySettings::colorTopicShadow},
    {"ColorTopicBG", &GallerySettings::colorTopicBg},
    {"ColorThumbTitleText", &GallerySettings::colorThumbTitleText},
    {"ColorThumbTitleShadow", &GallerySettings::colorThumbTitleShadow},
    {"ColorProgressBar", &GallerySettings::colorProgressBar},
};

struct IntegerRange {
    const char *name;
    int GallerySettings::*member;
    int low;
    int high;
};

// Picture sizes are those a user can type; the rest keep every sum and product the style sheet
// and the thumbnail frames compute well inside the range of int.
constexpr int maxSize = maxPictureSide;
// Bounds are inclusive. Thumbnail sizes may be 0 here because that is accepted when controllerType
// is None; checkGallerySettings asks for at least 1 in the other cases.
const IntegerRange integerRanges[] = {
    {"ImageWidth", &GallerySettings::imageWidth, minPictureSide, maxSize},
    {"ImageHeight", &GallerySettings::imageHeight, minPictureSide, maxSize},
    {"ThumbWidth", &GallerySettings::thumbWidth, 0, maxSize},
    {"ThumbHeight", &GallerySettings::thumbHeight, 0, maxSize},
    {"ThumbBorderWidth", &GallerySettings::thumbBorderWidth, 0, 1000},
    {"ThumbTitleHeight", &GallerySettings::thumbTitleHeight, 0, maxSize},
    {"ThumbTitleOffsetY", &GallerySettings::thumbTitleOffsetY, -maxSize, maxSize},
    {"WrapperMarginY", &GallerySettings::wrapperMarginY, -maxSize, maxSize},
    {"CtrlWidth", &GallerySettings::ctrlWidth, 0, maxSize},
    {"MinScale", &GallerySettings::minScale, 0, maxSize},
    {"DemoWidth", &GallerySettings::demoWidth, 0, 10 * maxSize},
    {"ImageQuality", &GallerySettings::imageQuality, 1, 100},
};

struct SecondsRange {
    const char *name;
    double GallerySettings::*member;
};

const SecondsRange secondsRanges[] = {
    {"TransitDuration", &GallerySettings::transitDuration},
    {"SlideshowInterval", &GallerySettings::slideshowInterval},
};

QString outOfRange(const char *name, const QString &value, const QString &range)
{
    return QStringLiteral("property %1: %2 is out of range (%3)").arg(QLatin1String(name), value, range);
}

} // namespace

bool isColorText(const QString &text)
{
    // There is no leading sign: FF8000 passes, while #FF8000 has seven characters and fails.
    if (text.size() != 6 && text.size() != 8)
        return false;
    // The ranges are spelled out because QChar::isDigit would also accept digits of other scripts.
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    });
}

bool checkGallerySettings(GallerySettings &settings, QStringList &warnings, QString &error)
{
    const GallerySettings factory = factorySettings();
    for (const ColorProperty &p : colorProperties) {
        QString &text = settings.*p.member;
        // An empty colour stays empty and gives no warning.
        if (text.isEmpty() || isColorText(text))
            continue;
        // The message is built before the assignment below, since text refers to the setting
        // itself. One arg call with all three values keeps a %3 typed in the bad colour from being
        // filled in.
        warnings.append(QStringLiteral("property %1: '%2' is not a colour (RRGGBB or RRGGBBAA); %3 is used")
                            .arg(QLatin1String(p.name), text, factory.*p.member));
        text = factory.*p.member;
    }
    for (const IntegerRange &r : integerRanges) {
        const int value = settings.*r.member;
        if (value < r.low || value > r.high) {
            error = outOfRange(r.name, QString::number(value), QStringLiteral("%1 to %2").arg(r.low).arg(r.high));
            return false;
        }
    }
    // With a controller, 120 x 0 passes the table, whose low bound is 0, and is refused here.
    if (settings.controllerType != ControllerType::None && (settings.thumbWidth < 1 || settings.thumbHeight < 1)) {
        error = outOfRange("ThumbWidth x ThumbHeight",
                           QStringLiteral("%1 x %2").arg(settings.thumbWidth).arg(settings.thumbHeight),
                           QStringLiteral("1 to %1 each with thumbnails").arg(maxSize));
        return false;
    }
    for (const SecondsRange &r : secondsRanges) {
        const double value = settings.*r.member;
        // NaN compares false with both bounds and would slip through them, so isfinite is asked
        // first.
        if (!std::isfinite(value) || value < 0 || value > maxStoredSeconds) {
            error = outOfRange(r.name, QString::number(value), QStringLiteral("0 to %1 seconds").arg(maxStoredSeconds));
            return false;
        }
    }
    return true;
}
