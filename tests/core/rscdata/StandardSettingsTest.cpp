#include "ShippedSettings.h"

#include <gtest/gtest.h>

namespace {

struct ExpectedValue {
    const char *property;
    const char *value;
};

// The settings dialog's controls before anything is mapped into them, as property values.
const ExpectedValue factoryValues[] = {
    {"ImageWidth", "720"}, // size text "720x270" split at the "x"
    {"ImageHeight", "270"},
    {"ThumbWidth", "112"}, // "112x44"
    {"ThumbHeight", "44"},
    {"ControllerType", "0"}, // thumbnails
    {"ShowZelHeader", "0"},  // plain page
    {"FrameType", "2"},      // coloured frame
    {"GalleryFrameColorHex", "F0F0F0"},
    {"BackGroundColorHex", "FFFFFF"},
    {"TransitIndex", "0"},
    {"TransitDuration", "1"},
    {"SlideshowInterval", "4"}, // a real that is only stored when not 0
    {"AutoSlideShow", "false"},
    {"CommentPosIndex", "1"},         // below the picture, not the list's "nothing selected"
    {"ColorCommentText", "FFFFFF64"}, // opacities in percent as two hexadecimal digits
    {"ColorCommentShadow", "10000014"},
    {"ColorCommentBG", "8080001E"},
    {"ShowTopic", "true"},
    {"ColorTopicText", "FFFFFF64"},
    {"ColorTopicShadow", "10000014"},
    {"ColorTopicBG", "00000032"},
    {"ProgressBar", "true"},
    {"ColorProgressBar", "FF990064"},
    {"Responsive", "false"},
    {"MinScale", "60"},
    {"PrevArrowFile", "00-prev.png"}, // button style 0 through "%.2d-prev.png"
    {"NextArrowFile", "00-next.png"},
    {"ShowButton", "true"},
    {"ImageQuality", "80"},
    {"WrapperMarginY", "10"},
    {"ShowThumbTitle", "false"},
    {"ThumbPolaroid", "false"},
    {"ColorThumbTitleText", "00000064"},
    {"ColorThumbTitleShadow", "10000014"},
    {"ThumbTitleHeight", "28"},
    {"ThumbBorderWidth", "2"},
    {"ThumbBorderColorHex", "F0FBFF"},
    {"StartColor", "FFFFFF"}, // white
    {"EndColor", "C0C0C0"},   // silver
    {"AutoHideCtrl", "true"},
    {"CtrlPosition", "0"},
    {"CtrlWidth", "100"},
    {"AttrLS", ""}, // no pictures
};

} // namespace

TEST(StandardSettingsTest, FactoryFileHoldsTheDialogsInitialValues)
{
    const GallerySettings settings = loadShipped(QStringLiteral("stdSetting.zel"));
    for (const ExpectedValue &expected : factoryValues) {
        SCOPED_TRACE(expected.property);
        EXPECT_EQ(propertyText(settings, expected.property), QString::fromUtf8(expected.value));
    }
}
