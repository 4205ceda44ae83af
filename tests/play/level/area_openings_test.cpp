// What the quests learn when an area of the own valley opens in the real game.

#include <string>
#include <utility>
#include <vector>

#include "board/grid/board.h"
#include "core/actions/action_bus.h"
#include "core/data/board/expansions.h"
#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "engine/graphics/sprite_drawable.h"
#include "objects/buildings/building.h"
#include "play/level/import_level.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::Not;
using testing::Pair;

using AreaOpeningsTest = BootTest;

// Opens the area of the house twice, with calls that differ only in their last argument, and
// collects the deeds that the action bus reports. The buildings are compared by kind: the finished
// ones must appear as AC_FINISH_BUILD, the others must not.
TEST_F(AreaOpeningsTest, AnAreaThatOpensReportsTheFinishedBuildingsStandingInIt) {
    Driver& driver = Boot();
    Board& board = *ImportLevel::Instance()->GetLoadedBoard();
    GameGrid& grid = board.Grid();
    const Building* house = board.GetBoardObjectOf<Building>("bl_house");
    const Building* mill = board.GetBoardObjectOf<Building>("bl_mill");
    ASSERT_NE(house, nullptr);
    ASSERT_NE(mill, nullptr);
    ASSERT_EQ(house->GetState(), Building::State::FINISHED);
    ASSERT_NE(mill->GetState(), Building::State::FINISHED);
    // House and mill share one area, so it is the mill's state, and not its place, that keeps it
    // out of the deeds.
    ASSERT_EQ(grid.GetAreaID(mill->Position()), grid.GetAreaID(house->Position()));

    std::vector<std::pair<std::string, std::string>> deeds;
    // The handler makes strings of its own from each deed, as the list is read after the calls
    // have returned.
    Service<ActionBus>().evDeed.Connect(*ImportLevel::Instance(), [&deeds](const Deed& deed) {
        deeds.emplace_back(std::string(deed.action), std::string(deed.kind));
    });
    // Opened already: the news of its opening counts all the same, and only an opening does.
    grid.SetAreaUnlocked(grid.GetAreaID(house->Position()), true, false);
    EXPECT_THAT(deeds, Not(Contains(Pair(std::string(QuestAction::AC_FINISH_BUILD), "bl_house"))));
    // The area is unlocked already, and the last argument alone makes this call count as an
    // opening.
    grid.SetAreaUnlocked(grid.GetAreaID(house->Position()), true, true);
    driver.RunFrames(1);
    EXPECT_THAT(deeds, Contains(Pair(std::string(QuestAction::AC_FINISH_BUILD), "bl_house")));
    EXPECT_THAT(deeds, Contains(Pair(std::string(QuestAction::AC_FINISH_BUILD), "bl_workshop")));
    EXPECT_THAT(deeds, Not(Contains(Pair(std::string(QuestAction::AC_FINISH_BUILD), "bl_mailbox"))))
        << "it stands in ruins";
    EXPECT_THAT(deeds, Not(Contains(Pair(std::string(QuestAction::AC_FINISH_BUILD), "bl_mill"))))
        << "it is still being built";
}

/// Whether some picture of the object has its sprite.
bool IsDrawn(const BoardObject& object) {
    const std::vector<SpriteDrawable*> drawables = object.GetNode().FindAllInChildren<SpriteDrawable>();
    // One sprite anywhere below the object's node is enough. An object without any drawable counts
    // as not drawn, since any_of is false for an empty list.
    return std::ranges::any_of(drawables, [](const SpriteDrawable* d) { return d->GetSprite() != nullptr; });
}

TEST_F(AreaOpeningsTest, EveryOpenerIsDrawnAndTakesTapsWhileItIsRepaired) {
    Driver& driver = Boot();
    Board& board = *ImportLevel::Instance()->GetLoadedBoard();
    Player& player = *Player::Instance();
    player.SetLevel(25);
    // Unlocks the areas with the last argument false, the form that the test above expects to
    // report no finished house.
    for (int area = 1; area <= 15; ++area) board.Grid().SetAreaUnlocked(area, true, false);
    driver.Wait(1);
    for (const Data::ExpansionItem& expansion : DataRegistry::Get<Data::Expansions>().Items()) {
        if (expansion.building.empty()) continue;
        SCOPED_TRACE(expansion.building);
        auto* opener = board.GetBoardObjectOf<Building>(expansion.building);
        ASSERT_NE(opener, nullptr);
        // Both halves of the check need an opener that starts in ruins and is still in BUILDING
        // after Repair(), so openers in another state or with fewer than two steps are passed
        // over.
        if (opener->GetState() != Building::State::RUINS || opener->Info().steps < 2) continue;
        // Filled up for each opener, so that what one repair takes cannot leave the next one
        // short.
        player.Coins().Set(100000);
        for (const NKind& item : opener->Info().startPrice.items) {
            // Sets the stock to exactly the price's count, whatever was there before. Items of
            // other kinds are not provided.
            if (item.kind.starts_with("ra_")) player.GetStorage().SetValue(item.kind, item.count);
        }
        const Handle<Building> held(*opener);
        EXPECT_NO_THROW(TapObject(driver, *opener)) << "in ruins";
        // A tap may open dialogs, and they would cover the next tap. They are closed one by one,
        // with at most 30 tries of half a second, so that a dialog that will not close cannot hang
        // the test.
        for (int guard = 0; guard < 30 && DialogManager::Instance()->HasOpenedDialogs(); ++guard) {
            driver.Back();
            driver.Wait(0.5);
        }
        // Paid for, as the workshop's button does: its repair is under way.
        opener->Repair();
        // A failure here ends the whole test and not just this opener's turn, whereas the EXPECT
        // checks let the loop go on.
        ASSERT_EQ(opener->GetState(), Building::State::BUILDING);
        driver.Wait(0.5);
        EXPECT_TRUE(IsDrawn(*opener)) << "while it is repaired";
        EXPECT_NO_THROW(TapObject(driver, *opener)) << "while it is repaired";
        // Clears the screen again, this time for the next opener in the list.
        for (int guard = 0; guard < 30 && DialogManager::Instance()->HasOpenedDialogs(); ++guard) {
            driver.Back();
            driver.Wait(0.5);
        }
    }
}

}  // namespace
}  // namespace quoffles
