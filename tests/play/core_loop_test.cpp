// The core loop by taps alone, and what a new launch shows after it.

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "board/level/default_level_manager.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
#include "play/placement/object_grid.h"
#include "play/taps/action_manager.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class CoreLoopTest : public BootTest {
protected:
    // Looked up anew on each call, so it also serves after a relaunch, when the tests find their
    // objects again by an id copied beforehand.
    static Board& TheBoard() { return *ImportLevel::Instance()->GetBoard(); }

    static BoardObject* ById(std::string_view id) { return TheBoard().GetBoardObjectById(id); }

    /// Where a world point is on the screen.
    static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(Vec2(world)); }

    /// Drags the carried object so that it comes over `cell`.
    void CarryTo(const BoardObject& obj, Cell cell) {
        // Both ends of the drag are worked out before it starts, with the camera as it stands
        // then. It starts where the object is drawn, which need not be the cell it holds.
        const Vec3 from = obj.GetNode().WorldPosition();
        GetDriver().Drag(OnScreen(from), OnScreen(Isometric::PosToScreen(Vec2(cell))));
        GetDriver().Wait(1);
    }

    // Goes by where the object is drawn. While it is carried, Position() still gives the cell it
    // was lifted from, as the check after the refusal shows.
    static Cell CellUnder(const BoardObject& obj) {
        return Isometric::ScreenToPos(Vec2(obj.GetNode().WorldPosition()));
    }
};

TEST_F(CoreLoopTest, AMovedBenchIsRefusedOnTheHouseAndStaysWhereItIsPutDownAfterARelaunch) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    BoardObject& bench = FindTappableObject("dc_bench");
    const std::string id = bench.Id();
    const Cell shipped = bench.Position();
    driver.Tap("EditMode");
    driver.Wait(1);
    ASSERT_EQ(ModeManager::Instance()->mode(), ModeManager::Mode::MOVE_OBJECT);

    // The first tap selects and lifts it; that tap never puts it down.
    TapObject(driver, "dc_bench");
    ActionManager& taps = *ActionManager::Instance();
    ASSERT_EQ(taps.MovingObject(), &bench);

    // Over the house it is refused, and stays lifted.
    const BoardObject& house = *TheBoard().GetBoardObjectOf<BoardObject>("bl_house");
    CarryTo(bench, house.Position() - Cell(1, 1));
    Shot("refused");
    // A tap on the carried bench tries to put it down there. The refusal shows twice: it is still
    // the moving object, and its own cell has not changed.
    driver.TapAt(OnScreen(bench.GetNode().WorldPosition()));
    EXPECT_EQ(taps.MovingObject(), &bench);
    EXPECT_EQ(bench.Position(), shipped);

    // On free ground it goes down.
    Cell free;
    // The search starts six cells from the shipped place. `free` is filled through the reference,
    // so the assertion must hold before it is used.
    ASSERT_TRUE(AreaManager::Instance()->GetFreePlace(shipped + Cell(0, 6), bench.Size(), free, 20));
    CarryTo(bench, free);
    // Read back from the bench and not taken from `free`, since a drag in pixels may end on
    // another cell. It must differ from the shipped cell, because a bench that never moved would
    // pass the later checks.
    const Cell chosen = CellUnder(bench);
    ASSERT_NE(chosen, shipped);
    driver.TapAt(OnScreen(bench.GetNode().WorldPosition()));
    ASSERT_EQ(taps.MovingObject(), nullptr);
    EXPECT_EQ(bench.Position(), chosen);
    Shot("placed");
    driver.Tap("Done");
    driver.Wait(1);

    // Taken after the move, so the comparison below is of the relaunch alone.
    const int coins = Player::Instance()->Coins().Value();
    driver.Relaunch(5);
    WaitForTheValley();
    ASSERT_NE(ById(id), nullptr);
    EXPECT_EQ(ById(id)->Position(), chosen);
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins);
}

TEST_F(CoreLoopTest, DonePutsWhatIsCarriedDownWhereItIsFreeAndSendsItBackWhereItIsTaken) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    ModeManager& modes = *ModeManager::Instance();
    ActionManager& taps = *ActionManager::Instance();
    Storage& storage = Player::Instance()->GetStorage();
    const auto pots = [] {
        return std::ranges::distance(TheBoard().GetBoardObjects(std::string_view("dc_flowerpot")));
    };

    // A pot taken from storage comes where it may stand: Done leaves it there, and the second one in storage.
    storage.SetValue("dc_flowerpot", 2);
    // Counted before the mode brings a pot out. Of the two in storage one goes to the board and
    // one stays: the count rises by 1 and storage falls from 2 to 1.
    const auto before = pots();
    modes.EnterPlaceStorageItemMode("dc_flowerpot");
    driver.Wait(1);
    const BoardObject* pot = taps.MovingObject();
    ASSERT_NE(pot, nullptr);
    // Noted while the pot is still carried, to look for it on the board after Done.
    const Cell spot = CellUnder(*pot);
    driver.Tap("Done");
    driver.Wait(1);
    EXPECT_EQ(modes.mode(), ModeManager::Mode::NONE);
    EXPECT_EQ(pots(), before + 1);
    EXPECT_EQ(storage.GetValue("dc_flowerpot"), 1);
    EXPECT_NE(TheBoard().GetBoardObject(spot, true, false), nullptr);

    // A bench carried over the house cannot go down there: Done takes it back to where it stood.
    BoardObject& bench = FindTappableObject("dc_bench");
    const Cell shipped = bench.Position();
    driver.Tap("EditMode");
    driver.Wait(1);
    TapObject(driver, "dc_bench");
    ASSERT_EQ(taps.MovingObject(), &bench);
    CarryTo(bench, TheBoard().GetBoardObjectOf<BoardObject>("bl_house")->Position() - Cell(1, 1));
    driver.Tap("Done");
    driver.Wait(1);
    EXPECT_EQ(taps.MovingObject(), nullptr);
    EXPECT_EQ(bench.Position(), shipped);
    EXPECT_EQ(modes.mode(), ModeManager::Mode::NONE);
}

TEST_F(CoreLoopTest, QueuedWorkThatIsCancelledGivesItsEnergyBackAndLeavesTheObjectAsItWas) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Player& player = *Player::Instance();
    const int energy = player.Energy().Value();
    const int experience = player.Experience().Value();
    BoardObject& bush = FindTappableObject("ga_bush");
    const std::string id = bush.Id();
    // A copy, so that it keeps the state from before the tap and outlives the relaunch.
    const std::optional<std::string> state = bush.Record().param;

    TapObject(driver, "ga_bush");
    // The energy is paid as soon as the work is queued, so a cancel has to give it back.
    EXPECT_LT(player.Energy().Value(), energy);
    driver.Wait(0.6);
    ASSERT_TRUE(driver.Sees("CancelActions"));
    Shot("queued");
    // The cancel must come before the work is done; the unchanged experience below shows that it
    // did.
    driver.Tap("CancelActions");
    driver.Wait(1);
    EXPECT_EQ(player.Energy().Value(), energy);
    EXPECT_EQ(player.Experience().Value(), experience);
    EXPECT_FALSE(Hedgehog::Instance()->IsInAction());
    EXPECT_FALSE(driver.Sees("CancelActions"));

    driver.Relaunch(5);
    WaitForTheValley();
    EXPECT_EQ(Player::Instance()->Energy().Value(), energy);
    ASSERT_NE(ById(id), nullptr);
    EXPECT_EQ(ById(id)->Record().param, state);
}

TEST_F(CoreLoopTest, WorkThatIsDoneWhileTheViewIsElsewhereIsSavedAsWell) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    BoardObject& bush = FindTappableObject("ga_bush");
    const std::string id = bush.Id();
    const std::optional<std::string> before = bush.Record().param;
    const int experience = Player::Instance()->Experience().Value();

    TapObject(driver, "ga_bush");
    // Far off, where the bush is switched off with all that stands around it.
    AreaManager& view = *AreaManager::Instance();
    view.ShowTarget(view.CameraPosition() + Vec3(12, 12, 0), true);
    driver.WaitUntil([] { return !Hedgehog::Instance()->IsInAction(); }, 30);
    // Proves that the view did leave the bush behind; otherwise the test would only cover work
    // done in sight.
    EXPECT_FALSE(bush.GetNode().IsActive());
    const std::optional<std::string> after = bush.Record().param;
    // One tap leaves the bush standing but changes its param. Without a change, the comparison
    // after the relaunch would hold even if nothing had been saved.
    ASSERT_NE(after, before);
    const int earned = Player::Instance()->Experience().Value();
    EXPECT_GT(earned, experience);

    driver.Relaunch(5);
    WaitForTheValley();
    ASSERT_NE(ById(id), nullptr);
    EXPECT_EQ(ById(id)->Record().param, after);
    EXPECT_EQ(Player::Instance()->Experience().Value(), earned);
}

}  // namespace
}  // namespace quoffles
