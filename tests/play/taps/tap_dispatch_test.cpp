// Tap dispatch in the running game: the animal under the last pointed cell, and the new objects that a
// mode asks for.

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "engine/graphics/hit_shape.h"
#include "engine/scene/node.h"
#include "objects/scene/npc.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
#include "play/taps/action_manager.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class Hare final : public Npc {
public:
    void Select(bool value) override { selected = value; }
    void Action() override { ++actions; }

    bool selected = false;
    int actions = 0;
};

using TapDispatchTest = BootTest;

/// A cell of open ground near the view point, where nothing of the valley stands.
Cell EmptyCell() {
    AreaManager& view = *AreaManager::Instance();
    Cell free;
    EXPECT_TRUE(
        view.GetFreePlace(Isometric::ScreenToPos(Vec2(view.PointPosition())) + Cell(0, 4), {3, 3}, free, 20));
    return free - Cell(1, 1);
}

TEST_F(TapDispatchTest, AnAnimalOnThePointedCellIsSelectedAndOpenGroundSelectsNoneAgain) {
    Driver& driver = Boot();
    ActionManager& taps = *ActionManager::Instance();
    const Cell ground = EmptyCell();
    Node& hareNode = AreaManager::Instance()->GetNode().AddChild("Hare");
    hareNode.SetPosition(Isometric::PosToScreen(Vec2(ground)));
    hareNode.Add<HitShape>(FigureOf(Rect{{-0.1f, -0.1f}, {0.1f, 0.1f}}));
    Hare& hare = hareNode.Add<Hare>();

    taps.UpdateChangePosition(Vec2(ground), false);
    driver.RunFrames();
    EXPECT_EQ(taps.LastSelectNpc(), &hare);
    EXPECT_TRUE(hare.selected);
    EXPECT_TRUE(taps.UpdateClick(Vec2(ground)));
    EXPECT_EQ(hare.actions, 1);

    // The animal walks off, or the player points elsewhere: a later tap is no longer its.
    taps.UpdateChangePosition(Vec2(ground + Cell(0, 2)), false);
    driver.RunFrames();
    EXPECT_EQ(taps.LastSelectNpc(), nullptr);
    EXPECT_FALSE(hare.selected);
    EXPECT_FALSE(taps.UpdateClick(Vec2(ground + Cell(0, 2))));
    EXPECT_EQ(hare.actions, 1);
}

TEST_F(TapDispatchTest, ANewObjectIsLiftedOnceTheViewHasReachedItUnlessItsModeEndedFirst) {
    Driver& driver = Boot();
    ImportLevel& loader = *ImportLevel::Instance();
    ActionManager& taps = *ActionManager::Instance();
    ModeManager& modes = *ModeManager::Instance();
    const auto benches = [] {
        return std::ranges::distance(
            ImportLevel::Instance()->GetBoard()->GetBoardObjects(std::string_view("dc_bench")));
    };
    const auto shipped = benches();

    // The mode that asked for it is left before the move begins: the object goes, unplaced.
    modes.EnterMoveObjectMode();
    const Handle<BoardObject> dropped = loader.AddBoardObject("dc_bench", std::string());
    ASSERT_TRUE(dropped);
    modes.ExitCurrentMode();
    driver.Wait(2);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(taps.MovingObject(), nullptr);
    EXPECT_EQ(benches(), shipped);

    // Otherwise it is lifted and selected, and a cancelled move drops it too.
    const Handle<BoardObject> lifted = loader.AddBoardObject("dc_bench", std::string());
    EXPECT_EQ(loader.NewBoardObject(), lifted.Get());
    driver.Wait(2);
    ASSERT_TRUE(lifted);
    EXPECT_EQ(taps.MovingObject(), lifted.Get());
    EXPECT_EQ(taps.LastSelectObject(), lifted.Get());
    EXPECT_EQ(loader.NewBoardObject(), nullptr);
    // A cancel places nothing, so it answers false.
    EXPECT_FALSE(taps.EndMove(true));
    EXPECT_EQ(taps.MovingObject(), nullptr);
    driver.RunFrames();
    EXPECT_FALSE(lifted);
    EXPECT_EQ(benches(), shipped);
}

}  // namespace
}  // namespace quoffles
