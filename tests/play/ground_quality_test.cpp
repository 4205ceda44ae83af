// The valley's grass in the real game follows the player's choice of quality.

#include "board/ground/ground_memory_control.h"
#include "economy/player/player.h"
#include "engine/scene/scenes.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

using GroundQualityTest = BootTest;

// Switches the player's quality between 1 and 0 in a running game and reads back the ground's mode
// and the name of its first painted tile.
TEST_F(GroundQualityTest, TheGrassFollowsThePlayersQuality) {
    Driver& driver = Boot();
    GroundMemoryControl* ground = Service<Scenes>().Active().FindInChildren<GroundMemoryControl>();
    ASSERT_NE(ground, nullptr);
    Player& player = *Player::Instance();
    player.SetQualityLevel(1);
    driver.RunFrames(2);
    EXPECT_FALSE(ground->UseLowMode());
    EXPECT_NE(ground->PaintedTiles().front()->name, "ground_grass_low");

    player.SetQualityLevel(0);
    driver.RunFrames(2);
    EXPECT_TRUE(ground->UseLowMode());
    EXPECT_EQ(ground->PaintedTiles().front()->name, "ground_grass_low");

    // Going back up shows that low mode is left again at runtime, without a relaunch.
    player.SetQualityLevel(1);
    driver.RunFrames(2);
    EXPECT_FALSE(ground->UseLowMode());
}

}  // namespace
}  // namespace quoffles
