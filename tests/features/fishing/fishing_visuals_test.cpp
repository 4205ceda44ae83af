/*
 * Checks the geometry and the motion of two fishing visuals. The disc mesh comes from a static
 * function and is compared by its counts, colours and triangle order, while the ring and the fish
 * are run as components through simulated frames and seconds. Values that the tests do not set,
 * such as the fish's timer and speed, are checked as ranges.
 */
#include <gmock/gmock.h>

#include "features/fishing/fish_move.h"
#include "features/fishing/render_maelstrom.h"
#include "tests/support/engine_test.h"

namespace quoffles::Fishing {
namespace {

TEST(RenderMaelstrom, TheDiscIsAFanAndABandClosedOnItsFirstAngle) {
    const Mesh disc = RenderMaelstrom::BuildDisc(10, 0.1f, 0, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
    // One centre vertex and 11 pairs of inner and rim vertices make 1 + 11 * 2 = 23; the eleventh
    // pair repeats the place of the first. Ten segments of three triangles take 10 * 9 = 90
    // indices.
    ASSERT_EQ(disc.vertices.size(), 23u);
    EXPECT_EQ(disc.indices.size(), 90u);
    const auto near = [&](std::size_t a, std::size_t b) {
        return glm::length(disc.vertices[a].position - disc.vertices[b].position) < 1e-5f;
    };
    EXPECT_TRUE(near(1, 21));
    EXPECT_TRUE(near(2, 22));
    EXPECT_EQ(disc.vertices[2].color.a, 0) << "the rim fades away";
    EXPECT_EQ(disc.vertices[1].color.a, 1);
    EXPECT_THAT(std::vector<std::uint32_t>(disc.indices.begin(), disc.indices.begin() + 9),
                testing::ElementsAre(0, 1, 3, 1, 4, 3, 2, 4, 1));
}

class FishingVisualsTest : public EngineTest {};

TEST_F(FishingVisualsTest, TheRingKeepsItsLookUntilItIsBuiltAndThenSwapsIt) {
    RenderMaelstrom& ring = Root().AddChild("Ring").Add<RenderMaelstrom>();
    ring.SetSelect(true);
    ring.SetEmpty(true);
    EXPECT_FALSE(ring.IsReady());
    RunFrames();
    ASSERT_TRUE(ring.IsReady());
    EXPECT_TRUE(ring.Select());
    EXPECT_TRUE(ring.Empty());
    ASSERT_TRUE(ring.GetMesh());
    EXPECT_EQ(ring.GetMesh()->vertices.size(), 23u);
}

TEST_F(FishingVisualsTest, APondFishSwimsItsPathBackAndForthAndLeapsWithinTwentySeconds) {
    FishMove& fish = Root().AddChild("Fish").Add<FishMove>();
    fish.bezierSplines = {{{0, 0}, {2, 0}, {4, 0}, {6, 0}}};
    RunFrames();
    EXPECT_GE(fish.JumpTimer(), 9.9f);
    EXPECT_LE(fish.JumpTimer(), 19.0f);
    EXPECT_GE(std::abs(fish.Speed()), 0.2f);
    EXPECT_LE(std::abs(fish.Speed()), 0.8f);
    const float first = fish.Speed();
    RunSeconds(12);
    EXPECT_EQ(fish.Speed(), -first) << "it turned at the end of its path";
    // With the 12 seconds above this makes 21, past the greatest first timer of 19.0, so a leap
    // has begun whatever the timer was.
    RunSeconds(9);
    EXPECT_GE(fish.JumpTimer(), 0.0f);
    EXPECT_LT(fish.Alpha(), 1.0f) << "it leapt, dived and came back faint";
}

}  // namespace
}  // namespace quoffles::Fishing
