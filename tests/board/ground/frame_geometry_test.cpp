/*
 * Tests the geometry made for the board's surroundings: the ground grid, the coloured frame around
 * a clear centre, and the resting places and motion of clouds. The functions return plain point,
 * colour and index lists, so the tests compare numbers and draw nothing. Only CloudMotion keeps
 * state, which Advance moves on with each call.
 */
#include "board/ground/frame_geometry.h"

#include <numbers>
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>

namespace quoffles::FrameGeometry {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

TEST(GroundGridTest, TheDefaultSpanIsAGridOfQuadsWithMarginsInX) {
    const GroundGrid grid = MakeGroundGrid({});
    EXPECT_EQ(grid.columns, 34);
    EXPECT_EQ(grid.rows, 30);
    // A grid has one more point than quads each way. The index count is 34 * 30 quads times 6.
    ASSERT_EQ(grid.points.size(), 35u * 31u);
    EXPECT_EQ(grid.indices.size(), 6120u);

    // 34 quads from -1.2 to 2.2 are about 0.1 wide. Index 34 is the last point of the first row.
    EXPECT_FLOAT_EQ(grid.points.front().x, -1.2f);
    EXPECT_THAT(grid.points[34].x, FloatNear(2.2f, 0.01f));
    EXPECT_LE(grid.points[34].x, 2.2f);
    EXPECT_THAT(grid.points.back().y, FloatNear(2.0f, 0.01f));
    // The margins reach beyond the picture's edges; the rows do not.
    EXPECT_THAT(grid.uvs.front().x, FloatNear(-0.2f / 3, 1e-5f));
    EXPECT_GT(grid.uvs[34].x, 1.0f);
    EXPECT_FLOAT_EQ(grid.uvs.front().y, 0.0f);

    // The first quad: (l, h, l + 1) and (h + 1, l + 1, h).
    EXPECT_THAT(std::vector(grid.indices.begin(), grid.indices.begin() + 6),
                ElementsAre(0, 35, 1, 36, 1, 35));
}

TEST(GroundGridTest, CountsRoundHalvesToEvenAndRefuseAnEmptySpan) {
    // 2.5 and 3.5 quads: to 2 and to 4.
    EXPECT_EQ(MakeGroundGrid({.step = 1, .offset = 0, .startPosition = {0, 0}, .endPosition = {2.5f, 3.5f}})
                  .columns,
              2);
    EXPECT_EQ(
        MakeGroundGrid({.step = 1, .offset = 0, .startPosition = {0, 0}, .endPosition = {2.5f, 3.5f}}).rows,
        4);
    // A step must be above zero, and both counts must reach at least one: a width of 0.2 rounds to
    // no column, and the last span has no height and so no rows.
    for (const GroundSpan& span :
         {GroundSpan{.step = 0}, GroundSpan{.step = -1},
          GroundSpan{.step = 1, .offset = 0, .startPosition = {0, 0}, .endPosition = {0.2f, 5}},
          GroundSpan{.startPosition = {1, 1}, .endPosition = {1, 1}}}) {
        EXPECT_THROW(MakeGroundGrid(span), std::invalid_argument);
    }
}

TEST(FrameMeshTest, ItRingsAClearCentreWithFadingColours) {
    const Color top = Color::Hex(0xff0000), side = Color::Hex(0x00ff00), bottom = Color::Hex(0x0000ff);
    const FrameMesh mesh =
        MakeFrameMesh({.fullSize = {6, 5}, .extSize = {4, 3}, .intSize = {2, 1}}, {top, side, bottom});
    // 6 by 6 points, numbered row by row. The sizes count from the centre, so x takes -6, -4, -2,
    // 2, 4 and 6, and point 14, in row 2 and column 2, is (-2, -1).
    ASSERT_EQ(mesh.points.size(), 36u);
    EXPECT_EQ(mesh.points[0], Vec2(-6, -5));
    EXPECT_EQ(mesh.points[14], Vec2(-2, -1));
    EXPECT_EQ(mesh.points[35], Vec2(6, 5));

    EXPECT_EQ(mesh.colors[0], top);
    EXPECT_EQ(mesh.colors[6], side);
    EXPECT_EQ(mesh.colors[7], top);
    // The inner ring keeps its colour and loses only its alpha, so the frame fades out without a
    // change of hue.
    EXPECT_EQ(mesh.colors[14], top.WithAlpha(0));
    EXPECT_EQ(mesh.colors[21], bottom.WithAlpha(0));
    EXPECT_EQ(mesh.colors[25], bottom);
    EXPECT_EQ(mesh.colors[30], bottom);

    // 5 by 5 cells without the centre one are 24, with two triangles each.
    ASSERT_EQ(mesh.indices.size(), 48u * 3);
    std::set<std::uint32_t> corners;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 6) {
        // The smallest index of a cell's first triangle is its first corner: 0 from (6, 7, 0) and
        // 1 from (1, 7, 2). The centre cell would give 14.
        corners.insert(std::min({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}));
    }
    EXPECT_FALSE(corners.contains(14)) << "the centre stays open";
    // The first cell folds along the other diagonal; the second does not.
    EXPECT_THAT(std::vector(mesh.indices.begin(), mesh.indices.begin() + 12),
                ElementsAre(6, 7, 0, 7, 1, 0, 1, 7, 2, 7, 8, 2));
}

TEST(CloudTest, AUnitRingHoldsElevenClouds) {
    const std::vector<Vec3> rests = CloudRestPositions({1, 1}, {0, 1.6f, 0.75f});
    // Three along the far edge and four on either side.
    ASSERT_EQ(rests.size(), 11u);
    const float far[] = {-1, -0.3f, 0.4f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(rests[i].x, FloatNear(far[i], 1e-5f));
        EXPECT_FLOAT_EQ(rests[i].z, 1.75f);
    }
    const float sides[] = {-1, -0.4f, 0.2f, 0.8f};
    for (int i = 0; i < 4; ++i) {
        // The side clouds come in pairs, left then right, so pair i is at 3 + 2 * i and 4 + 2 * i.
        EXPECT_EQ(rests[3 + 2 * i].x, -1);
        EXPECT_EQ(rests[4 + 2 * i].x, 1);
        EXPECT_THAT(rests[3 + 2 * i].z, FloatNear(sides[i] + 0.75f, 1e-5f));
        EXPECT_FLOAT_EQ(rests[3 + 2 * i].y, 1.6f);
    }
}

TEST(CloudTest, ACloudCirclesItsRestAndSwellsWithinItsBounds) {
    constexpr float kPi = std::numbers::pi_v<float>;
    CloudMotion cloud{
        .baseOffset = {1, 2, 3}, .angle = kPi / 2, .stepAngle = 1, .timeScale = 0.25f, .timeScaleStep = 0.5f};
    // The pose is that of the values before the step.
    const CloudMotion::Pose first = cloud.Advance(1);
    // At an angle of π / 2 the cloud is 0.3 from its base along x and level with it in z.
    EXPECT_THAT(first.position.x, FloatNear(1.3f, 1e-5f));
    EXPECT_FLOAT_EQ(first.position.y, 2);
    EXPECT_THAT(first.position.z, FloatNear(3, 1e-5f));
    EXPECT_FLOAT_EQ(first.scale, 1.7f);
    EXPECT_FLOAT_EQ(cloud.angle, kPi / 2 + 1);
    EXPECT_FLOAT_EQ(cloud.timeScale, 0.75f);
    // This pose belongs to phase 0.75, as the first, with scale 1.7, belonged to 0.25. The step
    // then takes the phase to 1.25, which wraps to 0.25.
    EXPECT_FLOAT_EQ(cloud.Advance(1).scale, 1.4f);

    // Both wrap: the angle into (-π, π], the phase into [0, 1].
    EXPECT_THAT(cloud.angle, FloatNear(kPi / 2 + 2 - 2 * kPi, 1e-5f));
    EXPECT_FLOAT_EQ(cloud.timeScale, 0.25f);
    // A long step takes the angle round about 16 times, so taking off a single turn would not
    // bring it back into range.
    cloud.Advance(100);
    EXPECT_LE(cloud.angle, kPi);
    EXPECT_GT(cloud.angle, -kPi);
    EXPECT_GE(cloud.timeScale, 0);
    EXPECT_LE(cloud.timeScale, 1);
}

}  // namespace
}  // namespace quoffles::FrameGeometry
