// What the quests learn when an area of the own valley opens in the real game.

#include <string>
#include <utility>
#include <vector>

#include "board/grid/board.h"
#include "core/actions/action_bus.h"
#include "objects/buildings/building.h"
#include "play/level/import_level.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::Not;
using testing::Pair;

using AreaOpeningsTest = BootTest;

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
    ASSERT_EQ(grid.GetAreaID(mill->Position()), grid.GetAreaID(house->Position()));

    std::vector<std::pair<std::string, std::string>> deeds;
    Service<ActionBus>().evDeed.Connect(*ImportLevel::Instance(), [&deeds](const Deed& deed) {
        deeds.emplace_back(std::string(deed.action), std::string(deed.kind));
    });
    // Opened already: the news of its opening counts all the same, and only an opening does.
    grid.SetAreaUnlocked(grid.GetAreaID(house->Position()), true, false);
    EXPECT_THAT(deeds, Not(Contains(Pair(std::string(QuestAction::AC_FINISH_BUILD), "bl_house"))));
    grid.SetAreaUnlocked(grid.GetAreaID(house->Position()), true, true);
    driver.RunFrames(1);
    EXPECT_THAT(deeds, Contains(Pair(std::string(QuestAction::AC_FINISH_BUILD), "bl_house")));
    EXPECT_THAT(deeds, Contains(Pair(std::string(QuestAction::AC_FINISH_BUILD), "bl_workshop")));
    EXPECT_THAT(deeds, Not(Contains(Pair(std::string(QuestAction::AC_FINISH_BUILD), "bl_mailbox"))))
        << "it stands in ruins";
    EXPECT_THAT(deeds, Not(Contains(Pair(std::string(QuestAction::AC_FINISH_BUILD), "bl_mill"))))
        << "it is still being built";
}

}  // namespace
}  // namespace quoffles
