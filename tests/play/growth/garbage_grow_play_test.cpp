// Garbage coming back to the own valley in the running game: nothing at a first start, some after the
// player has been away, and never past an area's maxima.

#include <map>

#include <gmock/gmock.h>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "core/data/board/expansions.h"
#include "core/data/board/garbage.h"
#include "core/data/data_registry.h"
#include "core/data/items/supplies.h"
#include "core/level/shipped_level.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "objects/garbage/garbage.h"
#include "play/camera/area_manager.h"
#include "play/growth/garbage_grow_service.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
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
    // The garbage that ships in the home meadow; the other areas bring their own.
    const Board& board = *ImportLevel::Instance()->GetBoard();
    int strewn = 0;
    for (const LevelObject& record : Service<ShippedLevel>().DefaultLevel().Data().objects)
        strewn += Kinds::IsGarbage(record.kind) && board.Grid().GetAreaID(record.pos) == 1 ? 1 : 0;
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

TEST_F(GarbageGrowPlayTest, AcornsSpreadOnFreeGroundGrowTwoTreesThereAndAreUsedUp) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Storage& storage = Player::Instance()->GetStorage();
    storage.SetValue("fe_woods_grown", 1);
    const int trees = GarbageByGroup()["tree"];
    ModeManager::Instance()->EnterGrowGarbageFertilizerMode(
        *DataRegistry::Get<Data::Fertilizers>().FindItem("fe_woods_grown"));
    driver.Wait(0.5);

    // Open meadow south of the seedbeds.
    const Vec3 spot = Isometric::PosToScreen(Vec2(110.5f, 114.5f));
    AreaManager::Instance()->ShowTarget(spot, true);
    driver.Wait(1);
    driver.TapAt(Camera::Main()->WorldToScreen(Vec2(spot)));
    driver.Wait(1);
    Shot("grown");
    EXPECT_EQ(GarbageByGroup()["tree"], trees + 2);
    EXPECT_EQ(storage.GetValue("fe_woods_grown"), 0);
    EXPECT_EQ(ModeManager::Instance()->mode(), ModeManager::Mode::NONE) << "none is left to spread";

    driver.Relaunch(60);
    WaitForTheValley();
    EXPECT_EQ(GarbageByGroup()["tree"], trees + 2);
}

}  // namespace
}  // namespace quoffles
