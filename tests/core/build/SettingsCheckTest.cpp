/*
 * Tests the check that gallery settings pass through, which has two kinds of outcome. Numbers out
 * of range make it return false with an error text, while colour texts that are not colours are
 * replaced in the settings by the factory value and reported as a warning, and the check still
 * succeeds. Each row starts from fresh factory settings and changes what it is about, so the
 * outcome comes from that change. The messages are compared by their beginning, which leaves the
 * rest of the wording free.
 */
#include "build/SettingsCheck.h"
#include "build/FactoryTable.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

TEST(SettingsCheck, NumbersOutOfRangeAreErrorsNamingPropertyAndValue)
{
    // A NaN compares false with any number, so a test such as "below the minimum or above the
    // maximum" would let it pass. That is why it has a row of its own beside infinity.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char *what;
        std::function<void(GallerySettings &)> set;
        // The space that ends each text is part of the test: it closes the number, so "ImageWidth:
        // 0 " would not match a message about 0.5 or 05.
        const char *message; // empty: accepted
    } cases[] = {
        {"factory settings", [](GallerySettings &) {}, ""},
        {"a gallery size of 0", [](GallerySettings &s) { s.imageWidth = 0; }, "property ImageWidth: 0 "},
        {"a negative height", [](GallerySettings &s) { s.imageHeight = -5; }, "property ImageHeight: -5 "},
        {"a huge width", [](GallerySettings &s) { s.imageWidth = 2147483647; }, "property ImageWidth: 2147483647 "},
        {"the largest size", [](GallerySettings &s) { s.imageWidth = 10000; }, ""},
        {"a border that overflows the frame arithmetic", [](GallerySettings &s) { s.thumbBorderWidth = 2000000000; },
         "property ThumbBorderWidth: 2000000000 "},
        {"no thumbnail size with thumbnails", [](GallerySettings &s) { s.thumbWidth = 0; },
         "property ThumbWidth x ThumbHeight: 0 x "},
        {"no thumbnail size without a controller",
         [](GallerySettings &s) {
             // The same width of 0 is an error in the row before, where the factory controller is
             // kept. With no controller it must be accepted.
             s.controllerType = ControllerType::None;
             s.thumbWidth = 0;
         },
         ""},
        {"a NaN duration", [nan](GallerySettings &s) { s.transitDuration = nan; }, "property TransitDuration: nan "},
        {"an infinite interval", [infinity](GallerySettings &s) { s.slideshowInterval = infinity; },
         "property SlideshowInterval: inf "},
        {"a duration of 1e12 seconds", [](GallerySettings &s) { s.transitDuration = 1e12; },
         "property TransitDuration: 1e+12 "},
        {"an hour is the longest", [](GallerySettings &s) { s.slideshowInterval = 3600; }, ""},
        {"a quality of 0", [](GallerySettings &s) { s.imageQuality = 0; }, "property ImageQuality: 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GallerySettings settings = factorySettings();
        c.set(settings);
        QStringList warnings;
        QString error;
        // An empty text has its terminating zero as first character, which marks the row as one to
        // be accepted.
        const bool accepted = *c.message == 0;
        EXPECT_EQ(checkGallerySettings(settings, warnings, error), accepted);
        EXPECT_TRUE(accepted ? error.isEmpty() : error.startsWith(c.message)) << error.toStdString();
        // Holds for the rejected rows too: a number out of range is reported through the error and
        // leaves no warning beside it.
        EXPECT_TRUE(warnings.isEmpty());
    }
}

TEST(SettingsCheck, ColorTextsThatAreNotColorsGetTheFactoryValue)
{
    const GallerySettings factory = factorySettings();
    const struct {
        const char *what;
        // A pointer to member lets one loop set and read back a different colour field for each
        // row.
        QString GallerySettings::*member;
        const char *property;
        const char *text;
        // Both length and digits count. "F0F0F0F" has hex digits but seven of them, "orange" has
        // six characters and the text with quotes has eight, yet neither consists of hex digits.
        bool kept;
    } cases[] = {
        {"six digits", &GallerySettings::backgroundColorHex, "BackGroundColorHex", "a0B1c2", true},
        {"eight digits", &GallerySettings::colorCommentBg, "ColorCommentBG", "8080001E", true},
        {"the empty text of a new object", &GallerySettings::colorTopicText, "ColorTopicText", "", true},
        {"markup", &GallerySettings::backgroundColorHex, "BackGroundColorHex", "FFF;}</style><script>x()</script>",
         false},
        {"a quote that ends the script's string", &GallerySettings::thumbBorderColorHex, "ThumbBorderColorHex",
         "F'+x()+'", false},
        {"seven digits", &GallerySettings::galleryFrameColorHex, "GalleryFrameColorHex", "F0F0F0F", false},
        {"a colour name", &GallerySettings::colorProgressBar, "ColorProgressBar", "orange", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GallerySettings settings = factorySettings();
        settings.*c.member = c.text;
        QStringList warnings;
        QString error;
        // The settings are passed to be changed in place, so the comparisons below read what the
        // check left in them.
        ASSERT_TRUE(checkGallerySettings(settings, warnings, error)) << error.toStdString();
        if (c.kept) {
            // An accepted text stays as written, so "a0B1c2" keeps its mixed case.
            EXPECT_EQ(settings.*c.member, c.text);
            EXPECT_TRUE(warnings.isEmpty());
        } else {
            EXPECT_EQ(settings.*c.member, factory.*c.member);
            // Must be an ASSERT, since warnings[0] on the next line needs an entry to read.
            ASSERT_EQ(warnings.size(), 1);
            EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("property %1: ").arg(c.property)))
                << warnings[0].toStdString();
        }
    }
}
