// Garbage coming back to the own valley in the running game: nothing at a first start, some after the
// player has been away, and never past an area's maxima.

#include <map>

#include <gmock/gmock.h>

#include "board/grid/board.h"
#include "core/data/board/expansions.h"
#include "core/data/board/garbage.h"
#include "core/data/data_registry.h"
#include "core/level/shipped_level.h"
#include "core/values/kinds.h"
#include "objects/garbage/garbage.h"
#include "play/growth/garbage_grow_service.h"
#include "play/level/import_level.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class GarbageGrowPlayTest : public BootTest {
protected:
    /// The garbage of the open home meadow, by group.
    static std::map<std::string, int> GarbageByGroup() {
        std::map<std::string, int> groups;
        const Board& board = *ImportLevel::Instance()->GetBoard();
        for (Garbage& garbage : board.GetBoardObjectsOf<Garbage>()) {
            if (board.Grid().GetAreaID(garbage.Position()) == 1) ++groups[garbage.Row().group];
        }
        return groups;
    }

    static int Total(const std::map<std::string, int>& groups) {
        int total = 0;
        for (const auto& [group, count] : groups) total += count;
        return total;
    }
};

TEST_F(GarbageGrowPlayTest, GarbageGrowsBackWhileThePlayerIsAwayUpToEachGroupsMaximum) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    driver.Wait(1);
    const auto shipped = GarbageByGroup();
    int strewn = 0;
    for (const LevelObject& record : Service<ShippedLevel>().DefaultLevel().Data().objects)
        strewn += Kinds::IsGarbage(record.kind) ? 1 : 0;
    EXPECT_EQ(Total(shipped), strewn) << "nothing grows at the first start";
    EXPECT_TRUE(GarbageGrowService::Instance()->LastVisitTime()) << "the first start is the first visit";

    // Two days away: every group of the meadow earns more than it has room for.
    driver.Relaunch(2 * 24 * 3600);
    WaitForTheValley();
    driver.Wait(1);
    const auto grown = GarbageByGroup();
    EXPECT_GT(Total(grown), Total(shipped));
    const Data::ExpansionItem& meadow = *DataRegistry::Get<Data::Expansions>().FindItem(1);
    for (const auto& [group, count] : grown) {
        const int* most = Data::FindGroup(meadow.garbageMax, group);
        ASSERT_NE(most, nullptr) << group;
        EXPECT_LE(count, std::max(*most, shipped.contains(group) ? shipped.at(group) : 0)) << group;
    }

    // What grew was saved with the valley: a start a minute later shows the same garbage.
    driver.Relaunch(60);
    WaitForTheValley();
    driver.Wait(1);
    EXPECT_EQ(GarbageByGroup(), grown);
}

}  // namespace
}  // namespace quoffles
