/*
 * Drives CropGeometry through its public calls and checks the crop in two coordinate systems,
 * picture pixels (cropRect, validCropRect) and screen pixels (screenRect). The helper shownPicture
 * builds a fixture at one fifth scale, so expected values can be worked out by hand, and drag
 * plays a press, moves and a release. A drag runs from beginDrag through dragTo to endDrag, and
 * the points given to dragTo are measured from the press, not from the previous point. The
 * remaining cases cover the automatic crop, hit zones, refused crops and changes of proportions.
 */
#include "imaging/pixels/CropGeometry.h"

#include <gtest/gtest.h>

namespace {

// A 4000 x 3000 picture shown at a fifth of its size, 800 x 600 at (5, 7), with a 2000 x 1500 crop
// in its middle: (205, 157)-(605, 457) on screen.
CropGeometry shownPicture(const Rect &crop = {1000, 750, 3000, 2250})
{
    CropGeometry g;
    // The picture size comes before the crop because a crop is judged against it: one the picture
    // cannot have is replaced by the automatic crop. No proportions are set here, and the tests
    // below rely on the initial ones being 4 : 3, which makes the automatic crop of this picture
    // the whole of it.
    g.setPictureSize({4000, 3000});
    g.setImageRect({5, 7, 805, 607});
    g.setCropRect(crop);
    return g;
}

// For a crop on screen this is a point well away from the edge bands, so a press there grabs the
// rectangle for moving. Halves are truncated: (205, 157)-(605, 457) gives (405, 307).
QPoint centreOf(const Rect &r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A press at from, moves through the points, and the release; returns whether the crop changed.
bool drag(CropGeometry &g, QPoint from, std::initializer_list<QPoint> through, bool shift = false)
{
    // With an empty list of points the release follows the press directly, which is how a plain
    // click is played.
    g.beginDrag(from, shift);
    for (QPoint p : through)
        g.dragTo(p, shift);
    return g.endDrag();
}

} // namespace

TEST(CropGeometry, AutomaticCrop)
{
    // One side of the picture is kept whole and the other is cut and centred. For 720 : 300, 4000
    // * 300 / 720 = 1666.7 rounds to 1667 rows, and (3000 - 1667) / 2 = 666.5 truncates to a top
    // of 666, which puts the bottom at 2333.
    const struct {
        const char *what;
        QSize picture;
        int aw;
        int ah;
        Rect expected;
    } cases[] = {
        {"landscape photo in its own proportions: all of it", {4000, 3000}, 640, 480, {0, 0, 4000, 3000}},
        {"landscape photo for a wide gallery: a centred band", {4000, 3000}, 16, 9, {0, 375, 4000, 2625}},
        {"portrait photo for a landscape gallery", {3000, 4000}, 640, 480, {0, 875, 3000, 3125}},
        {"centring truncates: 1667 rows start at 666", {4000, 3000}, 720, 300, {0, 666, 4000, 2333}},
        {"the odd column goes to the right", {1001, 1000}, 1, 1, {0, 0, 1000, 1000}},
        {"no proportions, no crop", {4000, 3000}, 0, 480, {}},
        {"no picture, no crop", {}, 640, 480, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CropGeometry::autoCropRect(c.picture, c.aw, c.ah), c.expected);
    }
}

TEST(CropGeometry, StoredCropIsEmptyUnlessAValidUserCrop)
{
    CropGeometry g = shownPicture();
    EXPECT_EQ(g.validCropRect(), (Rect{1000, 750, 3000, 2250}));

    // From here cropRect and validCropRect differ: the first gives the crop in effect, automatic
    // or not, the second gives a crop of the user's own or an empty rectangle.
    g.applyAutoCrop();
    EXPECT_EQ(g.cropRect(), (Rect{0, 0, 4000, 3000}));
    EXPECT_EQ(g.validCropRect(), Rect()) << "the automatic crop is stored as no crop";

    // Three ways to be refused: the right edge at 4200 lies beyond the 4000 columns, left equals
    // right so the width is zero, and the left edge is negative.
    const Rect refused[] = {{3000, 2000, 4200, 2900}, {10, 10, 10, 50}, {-1, 0, 100, 100}};
    for (const Rect &r : refused) {
        SCOPED_TRACE(testing::PrintToString(r));
        g.setCropRect(r);
        EXPECT_EQ(g.cropRect(), g.autoCropRect()) << "a crop the picture cannot have shows the automatic one";
        EXPECT_EQ(g.validCropRect(), Rect());
    }
}

TEST(CropGeometry, HitZones)
{
    const Rect r{100, 100, 300, 250};
    // The bands are 8 pixels deep, measured inwards: 300 - 8 = 292 starts the right one and 250 -
    // 8 = 242 the bottom one. Where bands overlap, the bottom-right corner has a zone of its own,
    // and elsewhere the side edges win over top and bottom, so (299, 100) is the right edge
    // although it also lies in the top band.
    const struct {
        const char *what;
        QPoint p;
        CropZone zone;
    } cases[] = {
        {"left of the rectangle", {99, 150}, CropZone::None},
        {"right and bottom edges are exclusive", {300, 150}, CropZone::None},
        {"inside", {200, 150}, CropZone::Move},
        {"right band", {292, 150}, CropZone::RightEdge},
        {"left band reaches L + 8", {108, 150}, CropZone::LeftEdge},
        {"bottom band", {200, 242}, CropZone::BottomEdge},
        {"top band", {200, 108}, CropZone::TopEdge},
        {"bottom-right corner", {299, 249}, CropZone::BottomRightCorner},
        {"top-right corner acts as the right edge", {299, 100}, CropZone::RightEdge},
        {"top-left and bottom-left corners act as the left edge", {100, 249}, CropZone::LeftEdge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CropGeometry::zoneAt(c.p, r), c.zone);
    }
}

TEST(CropGeometry, MovingStoresTheMovedCropInPicturePixels)
{
    CropGeometry g = shownPicture();
    ASSERT_EQ(g.screenRect(), (Rect{205, 157, 605, 457}));
    const QPoint c = centreOf(g.screenRect());
    EXPECT_TRUE(drag(g, c, {c + QPoint(10, 0)}));
    EXPECT_EQ(g.cropRect(), (Rect{1050, 750, 3050, 2250})) << "10 screen pixels are 50 picture pixels";
    // Moving the automatic or a stored crop makes the result a user crop, so both getters agree
    // again after the release.
    EXPECT_EQ(g.validCropRect(), g.cropRect());
}

TEST(CropGeometry, AMoveKeepsTheSizeAndReachesTheBorders)
{
    // 2560 x 1920 shown at 689 x 517: a screen pixel is about 3.7 picture pixels, and a 16 : 9 band is
    // 689 x 387 on screen, which the proportions fit to 688 x 387 as soon as it moves.
    CropGeometry g;
    g.setPictureSize({2560, 1920});
    g.setImageRect({75, 39, 764, 556});
    // Without a user crop the new proportions give the automatic band: 2560 * 9 / 16 = 1440 rows,
    // starting at (1920 - 1440) / 2 = 240.
    g.changeAspect(16, 9);
    ASSERT_EQ(g.cropRect(), (Rect{0, 240, 2560, 1680}));
    const QPoint c = centreOf(g.screenRect());
    EXPECT_TRUE(drag(g, c, {c + QPoint(0, -10)}));
    // Converting the moved screen rectangle back would lose width, as 688 * 2560 / 689 is about
    // 2556. A move therefore has to carry the crop's size over in picture pixels and take just the
    // position from the screen.
    EXPECT_EQ(rectWidth(g.cropRect()), 2560) << "still the whole width";
    EXPECT_EQ(rectHeight(g.cropRect()), 1440);

    g.setCropRect({400, 300, 1680, 1020});
    const QPoint from = centreOf(g.screenRect());
    // 800 pixels is more than the shown picture measures either way, so the move is stopped by
    // both borders. The 1280 x 720 crop then starts at 2560 - 1280 = 1280 and 1920 - 720 = 1200.
    EXPECT_TRUE(drag(g, from, {from + QPoint(800, 800)}));
    EXPECT_EQ(g.cropRect(), (Rect{1280, 1200, 2560, 1920})) << "pushed into the bottom-right corner";
}

TEST(CropGeometry, AGrabWithoutAMoveKeepsTheCropExactly)
{
    // The screen is five times coarser: this crop cannot come back from screen pixels.
    CropGeometry g = shownPicture({1001, 752, 3001, 2252});
    const QPoint c = centreOf(g.screenRect());
    EXPECT_FALSE(drag(g, c, {}));
    // The middle point really shifts the rectangle, so the result must depend on where the drag
    // ends and not on whether any move arrived. Rebuilding the left edge from the screen would
    // give 1000, since 1001 / 5 is cut to 200.
    EXPECT_FALSE(drag(g, c, {c + QPoint(30, 20), c})) << "dragged away and back";
    EXPECT_EQ(g.cropRect(), (Rect{1001, 752, 3001, 2252}));
}

TEST(CropGeometry, ResizingKeepsTheProportionsAndStaysInside)
{
    CropGeometry g = shownPicture();
    // Three pixels inside the right edge at 605, hence in its band, and far from the top and
    // bottom bands.
    const QPoint edge(602, 300);
    ASSERT_EQ(g.zoneAt(edge), CropZone::RightEdge);

    g.beginDrag(edge, false);
    g.dragTo(edge + QPoint(40, 0), false);
    const Rect grown = g.screenRect();
    EXPECT_EQ(grown.left, 205);
    EXPECT_EQ(grown.top, 157) << "grows about the top-left corner";
    EXPECT_EQ(grown, (Rect{205, 157, 625, 472})) << "440 x 300 has the area of 420 x 315 in 4 : 3";

    // Still measured from the press: 400 + 600 = 1000 wide by 300 high has the area of 632 x 474
    // in 4 : 3. From (205, 157) that would end at (837, 631), so it is shifted left by 32 and up
    // by 24.
    g.dragTo(edge + QPoint(600, 0), false);
    const Rect pushed = g.screenRect();
    EXPECT_EQ(pushed.right, 805);
    EXPECT_EQ(pushed.bottom, 607) << "shifted back inside, not shrunk";
    EXPECT_EQ(rectWidth(pushed), 632);
    EXPECT_EQ(rectHeight(pushed), 474);

    // Read before endDrag, while the drag is still pending, to compare it with what the release
    // stores.
    const Rect shown = g.pendingCropRect();
    EXPECT_TRUE(g.endDrag());
    EXPECT_EQ(g.cropRect(), shown) << "what was shown while dragging is what is stored";
    EXPECT_TRUE(g.isValidCrop(g.cropRect()));
}

TEST(CropGeometry, OnePixelStepsResizeLikeOneLongStep)
{
    // Step by step, each 1-pixel widening of a 4 : 3 rectangle rounds back to the same size; the drag
    // follows the whole way from the press instead.
    CropGeometry stepped = shownPicture();
    CropGeometry jumped = shownPicture();
    const QPoint edge(602, 300);
    stepped.beginDrag(edge, false);
    // A first step of 401 x 300 fits to a width of sqrt(401 * 300 * 4 / 3) = 400.4997, rounded to
    // 400, which is why adding up steps from the last rectangle would never get going.
    for (int dx = 1; dx <= 40; ++dx)
        stepped.dragTo(edge + QPoint(dx, 0), false);
    jumped.beginDrag(edge, false);
    jumped.dragTo(edge + QPoint(40, 0), false);
    EXPECT_EQ(stepped.screenRect(), jumped.screenRect());
    // Two rectangles that both stayed at the start would also be equal, so this makes sure the
    // drag had an effect.
    EXPECT_NE(stepped.screenRect(), (Rect{205, 157, 605, 457}));
}

TEST(CropGeometry, TooSmallOrOutsideIsRefused)
{
    CropGeometry g = shownPicture();
    const QPoint edge(602, 300);
    g.beginDrag(edge, false);
    // 100 x 300 becomes 200 x 150 in 4 : 3, well above the minimum, so this is the rectangle that
    // the refused move below must leave in place.
    g.dragTo(edge - QPoint(300, 0), false);
    const Rect small = g.screenRect();
    g.dragTo(edge - QPoint(399, 0), false);
    EXPECT_EQ(g.screenRect(), small) << "1 x 300 fits to 20 x 15, lower than 20: the last valid rectangle stays";
    EXPECT_GE(rectWidth(small), 20);
    EXPECT_GE(rectHeight(small), 20);
}

TEST(CropGeometry, ShiftLocksTheMoveToOneAxisAfterFivePixels)
{
    const struct {
        const char *what;
        // Offsets from the press, not from one another: {5, 1} then {20, 30} ends 20 to the right
        // and 30 below it.
        std::vector<QPoint> moves;
        AxisLock lock;
        QPoint moved;
    } cases[] = {
        {"undecided below 5 pixels: the rectangle waits", {{4, 1}}, AxisLock::Undecided, {0, 0}},
        {"5 pixels mostly sideways lock it horizontally", {{4, 1}, {5, 1}}, AxisLock::Horizontal, {5, 0}},
        {"the lock stays once decided", {{5, 1}, {20, 30}}, AxisLock::Horizontal, {20, 0}},
        {"5 pixels mostly down lock it vertically", {{1, 5}, {-8, 25}}, AxisLock::Vertical, {0, 25}},
        {"a tie of 5 and 5 goes horizontal", {{5, 5}}, AxisLock::Horizontal, {5, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CropGeometry g = shownPicture();
        const Rect start = g.screenRect();
        const QPoint from = centreOf(start);
        ASSERT_TRUE(g.beginDrag(from, true));
        for (QPoint m : c.moves)
            g.dragTo(from + m, true);
        EXPECT_EQ(g.axisLock(), c.lock);
        // Once the lock is decided the full offset along its axis counts, including the pixels
        // moved while undecided: 5 sideways moves the rectangle by 5, not by 0.
        EXPECT_EQ(g.screenRect(), offsetRect(start, c.moved.x(), c.moved.y()));
    }
}

TEST(CropGeometry, ReleasingShiftContinuesWithoutAJump)
{
    CropGeometry g = shownPicture();
    const Rect start = g.screenRect();
    const QPoint from = centreOf(start);
    g.beginDrag(from, true);
    g.dragTo(from + QPoint(10, 30), true); // vertical lock: moved by (0, 30)
    // Same point, shift released: the 10 pixels sideways that the lock held back must not be
    // applied now. They become the new zero, so the next point at 15 moves the rectangle by 15 -
    // 10 = 5.
    g.dragTo(from + QPoint(10, 30), false);
    EXPECT_EQ(g.screenRect(), offsetRect(start, 0, 30));
    g.dragTo(from + QPoint(15, 30), false);
    EXPECT_EQ(g.screenRect(), offsetRect(start, 5, 30));
}

TEST(CropGeometry, ReshapingAboutTheCentre)
{
    CropGeometry g;
    g.setPictureSize({4000, 3000});
    g.changeAspect(1, 1);
    // An area of 400 * 100 = 40000 makes a square of side 200. The result reaches up to row -50,
    // so this call does not clip to the picture; keeping the crop inside is left to its callers.
    Rect r{0, 0, 400, 100};
    ASSERT_TRUE(g.adjustCropWithCenterFixed(r));
    EXPECT_EQ(r, (Rect{100, -50, 300, 150})) << "the same area, square, about (200, 50)";
    Rect improper{10, 10, 10, 20};
    EXPECT_FALSE(g.adjustCropWithCenterFixed(improper));

    const struct {
        const char *what;
        int aw;
        int ah;
        // The crop grows from this point until the nearest border stops it. At column 1000 half
        // the width is 1000, giving 2000 x 1500; for 3 : 4 the full height of 3000 allows 2250
        // columns, 1125 on either side of 2000.
        QPoint centre;
        std::optional<Rect> expected;
    } cases[] = {
        {"centre of the picture: all of it", 4, 3, {2000, 1500}, Rect{0, 0, 4000, 3000}},
        {"nearer the left border: limited by it", 4, 3, {1000, 1500}, Rect{0, 750, 2000, 2250}},
        {"upright proportions: limited by the height", 3, 4, {2000, 1500}, Rect{875, 0, 3125, 3000}},
        {"within 100 pixels of the border", 4, 3, {99, 1500}, std::nullopt},
        {"no proportions", 0, 3, {2000, 1500}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        g.changeAspect(c.aw, c.ah);
        EXPECT_EQ(g.autoCropWithCenter(c.centre), c.expected);
    }
}

TEST(CropGeometry, NewProportionsKeepTheUserCropWhereTheyCan)
{
    CropGeometry g = shownPicture();
    g.changeAspectAdjustCrop(800, 600);
    EXPECT_EQ(g.cropRect(), (Rect{1000, 750, 3000, 2250})) << "the same proportions keep the crop";

    g.changeAspectAdjustCrop(16, 9);
    const Rect wide = g.cropRect();
    EXPECT_EQ(centreOf(wide), QPoint(2000, 1500));
    // Whole pixels cannot meet 16 : 9 and the old area exactly (about 2309 x 1299), hence the
    // tolerance of 0.002 here and 0.2 % on the area.
    EXPECT_NEAR(double(rectWidth(wide)) / rectHeight(wide), 16.0 / 9, 0.002);
    EXPECT_NEAR(double(rectWidth(wide)) * rectHeight(wide), 2000.0 * 1500, 2000.0 * 1500 * 0.002);

    // 2800 x 2100 reshaped to 9 : 16 with the same area would be about 3233 rows high, more than
    // the 3000 there are.
    CropGeometry corner = shownPicture({0, 0, 2800, 2100});
    corner.changeAspectAdjustCrop(9, 16);
    EXPECT_EQ(corner.cropRect(), (Rect{556, 0, 2244, 3000}))
        << "taller than the picture: shrunk to 1688 x 3000 about its centre column 1400, not clipped out of shape";

    // An empty crop stands for no user crop, so there is no area or centre to keep and the new
    // proportions simply give their own automatic band.
    CropGeometry automatic = shownPicture({});
    automatic.changeAspectAdjustCrop(16, 9);
    EXPECT_EQ(automatic.cropRect(), (Rect{0, 375, 4000, 2625}));
}
