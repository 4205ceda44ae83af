/*
 * Checks the conversion between cells and screen points in both directions, and where a picture
 * stands over its footprint. These are plain functions without state, so no engine fixture is
 * needed.
 */
#include "board/grid/isometric.h"

#include <limits>

#include <gmock/gmock.h>

namespace quoffles {
namespace {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-5f;
}

TEST(Isometric, CellsLowerOnTheScreenAreNearer) {
    // A step in x moves the point by (0.18, -0.09) and a step in y by (-0.18, -0.09). Either one
    // lowers z by 0.1558846, which brings it nearer.
    EXPECT_THAT(Isometric::PosToScreen({0, 0}), IsNear(Vec3(0, -0.09f, -0.1558846f)));
    EXPECT_THAT(Isometric::PosToScreen({1, 0}), IsNear(Vec3(0.18f, -0.18f, -0.3117692f)));
    EXPECT_THAT(Isometric::PosToScreen({1, 1}), IsNear(Vec3(0, -0.27f, -0.4676537f)));
    // The point on the screen is that of (1, 0), but the depth is that of (1, 1).
    EXPECT_THAT(Isometric::PosToScreen({1, 0}, {1, 1}), IsNear(Vec3(0.18f, -0.18f, -0.4676537f)));
}

TEST(Isometric, APointBelongsToTheDiamondAroundIt) {
    for (const Cell& cell : {Cell(0, 0), Cell(-52, -65), Cell(277, 284), Cell(-3, 120)}) {
        const Vec2 centre = Isometric::PosToScreen(cell);
        // The diamond reaches 0.18 sideways and 0.09 up and down, so these points lie just within
        // its corners.
        for (const Vec2& inside :
             {Vec2(0), Vec2(0.17f, 0), Vec2(-0.17f, 0), Vec2(0, 0.08f), Vec2(0, -0.08f)}) {
            EXPECT_EQ(Isometric::ScreenToPos(centre + inside), cell);
        }
        // The point with fractions lies where it was, and its nearest cell is the diamond's.
        const Vec2 off = centre + Vec2(0.06f, 0.03f);
        EXPECT_LT(glm::distance(Vec2(Isometric::PosToScreen(Isometric::ScreenToPoint(off))), off), 1e-4f);
        EXPECT_EQ(Cell(glm::round(Isometric::ScreenToPoint(off))), Isometric::ScreenToPos(off));
        // 0.1 / 0.18 + 0.05 / 0.09 is about 1.11, more than 1, so the point is just across the
        // edge, in the next cell.
        EXPECT_EQ(Isometric::ScreenToPos(centre + Vec2(0.1f, -0.05f)), cell + Cell(1, 0));
        EXPECT_EQ(Isometric::ScreenToPos(centre + Vec2(0.1f, 0.05f)), cell + Cell(0, -1));
    }
    // NaN gives a fixed cell, not an arbitrary one.
    EXPECT_EQ(Isometric::ScreenToPos(Vec2(std::numeric_limits<float>::quiet_NaN())), Cell(0));
}

TEST(Isometric, PicturesStandAtTheMiddleOfTheFootprintAndAlongItsDiagonal) {
    EXPECT_THAT(Isometric::ImagePosition({1, 0}, {3, 1}, {0.5f, 0.25f}),
                IsNear(Vec3(0.86f, -0.02f, 0.1558846f)));
    // Equal sides give no slope, nor does a footprint with an empty side. Swapping the sides
    // changes the sign.
    EXPECT_EQ(Isometric::FootprintSlope({2, 2}), 0);
    EXPECT_EQ(Isometric::FootprintSlope({0, 1}), 0);
    EXPECT_NEAR(Isometric::FootprintSlope({3, 1}), -0.57735f, 1e-5f);
    EXPECT_NEAR(Isometric::FootprintSlope({1, 3}), 0.57735f, 1e-5f);
}

}  // namespace
}  // namespace quoffles
