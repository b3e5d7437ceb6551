#include "ShippedSettings.h"

#include "build/FactoryTable.h"

#include <gtest/gtest.h>

// The shipped standard settings are the factory table written out by the resource tool: every
// published property read back from the file equals the table's value.
TEST(StandardSettingsTest, ShippedFileHoldsTheFactoryTable)
{
    const GallerySettings shipped = loadShipped(QStringLiteral("stdSetting.zel"));
    const GallerySettings factory = factorySettings();
    for (const PublishedProperty &property : publishedProperties()) {
        SCOPED_TRACE(property.name);
        EXPECT_EQ(propertyText(shipped, property.name), propertyText(factory, property.name));
    }
}

// A few values whose form is easy to get wrong: sizes split from the dialog's "WxH" texts, opacity as
// two hexadecimal digits of a percentage, the button pictures named from the style number, and the
// description position that the dialog's list leaves unselected.
TEST(StandardSettingsTest, FactoryValuesInTheirStoredForm)
{
    const struct {
        const char *property;
        const char *value;
    } rows[] = {
        {"ImageWidth", "720"},        {"ImageHeight", "270"},           {"ThumbWidth", "112"},
        {"ThumbHeight", "44"},        {"ColorCommentText", "FFFFFF64"}, {"ColorCommentShadow", "10000014"},
        {"ColorTopicBG", "00000032"}, {"PrevArrowFile", "00-prev.png"}, {"NextArrowFile", "00-next.png"},
        {"CommentPosIndex", "1"},     {"SlideshowInterval", "4"},       {"AttrLS", ""},
    };
    const GallerySettings factory = factorySettings();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.property);
        EXPECT_EQ(propertyText(factory, row.property), QString::fromUtf8(row.value));
    }
}
