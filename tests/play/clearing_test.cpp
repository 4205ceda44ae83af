// Clearing the valley by taps alone: a bush chopped down, and a gift box kicked open whose hat, lying in
// front of the hedgehog, he then wears; and what a new launch shows after each.

#include <gmock/gmock.h>

#include "board/grid/board.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/scene/node.h"
#include "objects/garbage/garbage.h"
#include "objects/gifts/clothes.h"
#include "objects/gifts/gift_box.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class ClearingTest : public BootTest {
protected:
    static Board& TheBoard() { return *ImportLevel::Instance()->GetBoard(); }
    static BoardObject* ById(std::string_view id) { return TheBoard().GetBoardObjectById(id); }
    static int Stored(std::string_view kind) { return Player::Instance()->GetStorage().GetValue(kind); }

    /// Taps the first tappable object of `kind` `times` times, and waits until the one tapped has gone.
    void WorkOff(std::string_view kind, int times) { WorkOff(FindTappableObject(kind), times); }
    void WorkOff(BoardObject& object, int times) {
        Driver& driver = GetDriver();
        // A copy: the object goes once it is worked off.
        const std::string id = object.Id();  // NOLINT(performance-unnecessary-copy-initialization)
        for (int tap = 0; tap < times; ++tap) {
            BoardObject* target = ById(id);
            ASSERT_NE(target, nullptr) << id << " went after " << tap << " of " << times << " taps";
            TapObject(driver, *target);
            driver.Wait(0.2);
        }
        driver.WaitUntil([&] { return ById(id) == nullptr; }, 60);
    }

    struct Counters {
        int experience = 0;
        int coins = 0;
        int energy = 0;
        int leaves = 0;
        bool operator==(const Counters&) const = default;
    };
    static Counters Read() {
        Player& player = *Player::Instance();
        return {player.Experience().Value(), player.Coins().Value(), player.Energy().Value(),
                Stored("ra_leaf")};
    }
};

TEST_F(ClearingTest, ABushChoppedDownIsGoneWithWhatItDroppedAfterARelaunch) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    auto& bush = dynamic_cast<Garbage&>(FindTappableObject("ga_bush"));
    const std::string id = bush.Id();
    const CellRect cells = bush.Footprint();
    const int hits = bush.ActionsTotal();
    const Counters before = Read();

    WorkOff("ga_bush", hits);
    driver.Wait(1);
    Shot("cleared");
    ASSERT_EQ(ById(id), nullptr);
    EXPECT_FALSE(TheBoard().CellOccupiedByObject(cells.min));
    EXPECT_FALSE(TheBoard().CellOccupiedByObject(cells.max));
    const Counters after = Read();
    EXPECT_GT(after.leaves, before.leaves) << "a bush drops leaves";
    EXPECT_GT(after.experience, before.experience);
    EXPECT_LT(after.energy, before.energy);

    driver.Relaunch(5);
    WaitForTheValley();
    EXPECT_EQ(ById(id), nullptr);
    EXPECT_EQ(Read(), after);
}

TEST_F(ClearingTest, AGiftBoxKickedOpenLeavesAHatThatTheHedgehogWearsAfterARelaunchToo) {
    options.launch.size = {1280, 720};
    Driver& driver = Boot();
    auto& box = dynamic_cast<GiftBox&>(FindObjectById("gift_with_hat"));
    ASSERT_EQ(box.Gift(), "ct_common_hat");
    const std::string id = box.Id();
    const Cell cell = box.Position();

    WorkOff(box, box.ActionsTotal());
    ASSERT_EQ(ById(id), nullptr);
    auto* hat = dynamic_cast<Clothes*>(TheBoard().GetBoardObject(cell));
    ASSERT_NE(hat, nullptr) << "the hat lies where the box stood";
    EXPECT_EQ(hat->Kind(), "ct_common_hat");
    driver.Wait(1);
    Shot("hat-on-the-grass");
    // He kicked it open from the cell beside it: the hat is drawn in front of him, as the box was.
    const Hedgehog& hedgehog = *Hedgehog::Instance();
    const Cell apart = glm::abs(hedgehog.CurrentPosition() - cell);
    ASSERT_EQ(apart.x + apart.y, 1);
    for (const SpriteDrawable* picture : hat->GetNode().FindAllInChildren<SpriteDrawable>())
        EXPECT_LT(picture->GetNode().WorldPosition().z, hedgehog.GetNode().WorldPosition().z) << "nearer";

    WorkOff("ct_common_hat", 1);
    driver.Wait(1.5);
    Shot("hat-on");
    EXPECT_EQ(TheBoard().GetBoardObject(cell), nullptr);
    EXPECT_EQ(Stored("ct_common_hat"), 1);
    EXPECT_EQ(Hedgehog::Instance()->GetClothes(Data::ClothesType::Hat), "ct_common_hat");
    const Counters after = Read();

    driver.Relaunch(5);
    WaitForTheValley();
    EXPECT_EQ(ById(id), nullptr);
    EXPECT_EQ(TheBoard().GetBoardObject(cell), nullptr);
    EXPECT_EQ(Stored("ct_common_hat"), 1);
    EXPECT_EQ(Hedgehog::Instance()->GetClothes(Data::ClothesType::Hat), "ct_common_hat");
    EXPECT_EQ(Read(), after);
}

// A tree's stand lies behind its crown. Felled while the middle of the view is elsewhere, as it is when the
// player taps what lies near the edge of the screen, it leaves him in the crown's shade; he steps out of
// it and idles there, and does not walk off to the middle of the view.
TEST_F(ClearingTest, AfterFellingATreeOffTheMiddleOfTheViewTheHedgehogStaysBesideIt) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    for (const char* id : {"tree_east", "fir_by_the_chimney"}) {
        SCOPED_TRACE(id);
        BoardObject& tree = FindObjectById(id);
        const Vec2 world = Camera::Main()->ScreenToWorld(ShowObjectSpot(driver, tree));
        AreaManager::Instance()->ShowTarget(Vec3(world + Vec2(0.9f, -1.5f), 0), true);
        driver.Wait(2);
        const Vec2 spot = Camera::Main()->WorldToScreen(world);
        Hedgehog& hedgehog = *Hedgehog::Instance();
        while (ById(id)) {
            driver.TapAt(spot);
            driver.Wait(0.3);
        }
        driver.WaitUntil([&] { return !hedgehog.IsInAction(); }, 60);
        const Cell worked = hedgehog.CurrentPosition();
        int farthest = 0;
        for (int second = 0; second < 15; ++second) {
            driver.Wait(1);
            const Cell at = hedgehog.CurrentPosition();
            farthest = std::max({farthest, std::abs(at.x - worked.x), std::abs(at.y - worked.y)});
        }
        EXPECT_LE(farthest, Hedgehog::kStepAsideRings);
    }
}

}  // namespace
}  // namespace quoffles
