/*
 * Checks how restoredWindowGeometry turns remembered window bounds and a list of screens into the
 * bounds to use. Bounds that show enough on some screen are kept, or fitted into that screen if
 * too large; others are centred on the first screen. Without usable bounds or a screen the result
 * is empty.
 */
#include "appshell/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, RememberedBoundsNeedAVisiblePart)
{
    const QRect left(0, 0, 1920, 1040);
    const QRect right(1920, 0, 1280, 1024);
    // At x 1888 and y 1008 the window shows 1920 - 1888 = 32 by 1040 - 1008 = 32 pixels, which
    // suffices; at x -369 only 400 - 369 = 31 columns show. Centring 400 x 300 gives (1920 - 400)
    // / 2 = 760 and (1040 - 300) / 2 = 370.
    const struct {
        const char *what;
        QRect saved;
        QList<QRect> screens;
        std::optional<QRect> expected;
    } cases[] = {
        {"inside one screen", QRect(10, 10, 490, 390), {left}, QRect(10, 10, 490, 390)},
        {"on the second screen", QRect(2000, 100, 800, 600), {left, right}, QRect(2000, 100, 800, 600)},
        {"across two screens", QRect(1800, 100, 400, 300), {left, right}, QRect(1800, 100, 400, 300)},
        {"32 x 32 pixels inside is enough", QRect(1888, 1008, 400, 300), {left}, QRect(1888, 1008, 400, 300)},
        {"merely touching is centred", QRect(1920, 1040, 400, 300), {left}, QRect(760, 370, 400, 300)},
        {"31 pixels inside is centred", QRect(-369, 100, 400, 300), {left}, QRect(760, 370, 400, 300)},
        {"centred and shrunk to the first screen", QRect(5000, 0, 2560, 1440), {left, right}, QRect(0, 0, 1920, 1040)},
        {"larger than its screen is shrunk into it", QRect(0, 0, 40000, 40000), {left}, QRect(0, 0, 1920, 1040)},
        {"the largest size the ini file holds", QRect(0, 0, 2147483647, 2147483647), {left}, QRect(0, 0, 1920, 1040)},
        {"wider than its screen: narrowed and moved in",
         QRect(2000, 10, 1500, 300),
         {right},
         QRect(1920, 10, 1280, 300)},
        {"empty bounds keep the design position", QRect(), {left}, std::nullopt},
        {"no screen", QRect(10, 10, 490, 390), {}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(restoredWindowGeometry(c.saved, c.screens), c.expected);
    }
}
