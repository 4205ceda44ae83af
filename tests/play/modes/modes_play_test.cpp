/*
 * Plays the board's modes in a booted game: moving, placing from storage, buying, planting, adding
 * a building and fishing. Tests on the plain fixture call Boot() themselves and act mostly by taps
 * and drags, with the real object moves behind them. Tests on the placing fixture boot in SetUp(),
 * which then puts fakes behind the ports that make and move objects. There a mode's request leaves
 * an object in objects->pending, Place() lifts it and puts it down, and the test compares the
 * board, the purse, the storage, the deeds and the mode that follows. Leaving a mode before
 * Place() has to cancel the waiting object instead.
 */
#include <array>
#include <functional>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "core/data/data_registry.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/modes/edit_mode_menu.h"
#include "play/modes/mode_manager.h"
#include "play/modes/mode_panel.h"
#include "play/placement/object_grid.h"
#include "play/taps/action_manager.h"
#include "quests/engine/quest_engine.h"
#include "quests/manager/quest_list.h"
#include "quests/manager/quest_manager.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "tests/play/modes/placing_fakes.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/layout/keep_clear.h"
#include "ui/layout/screen_cover.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Mode = ModeManager::Mode;

using ModesPlayTest = BootTest;

/// Halves every price.
class HalfPrices final : public Component, public SalePrices {
public:
    // The item is ignored, so the sale covers whatever is asked about. Price("Coins", 10) comes
    // back as 5 Coins: the value is halved and the currency kept.
    Price DiscountedPrice(const Price& price, const Data::ISaleItem& /*item*/) const override {
        return {price.Currency(), price.Value() / 2};
    }

private:
    // Adding the component is enough to start the sale. The gift box test ends it by destroying
    // the component's node.
    void Wake() override { Port<SalePrices>::Provide(*this); }
};

/// The real game, with objects that the modes place made and moved by stand-ins.
class PlacingTest : public BootTest {
protected:
    void SetUp() override {
        // The size is a launch option, so it is set before Boot().
        options.launch.size = {540, 960};
        Boot();
        Node& scene = *AreaManager::Instance()->GetNode().Parent();
        Node& stand = scene.AddChild("StandIns");
        // Both fakes enter their ports from Wake(). They are added after Boot(), when the scene
        // they hang in exists, and before a test enters a mode that would ask those ports for an
        // object.
        objects = stand.Add<FakeNewObjects>();
        moves = stand.Add<FakeMoves>();
        // A known balance: after a purchase at 1 there are 9 left, enough for the mode to offer
        // another.
        ThePlayer().Coins().Set(10);
        // The valley has some of its own.
        for (const char* kind : {"dc_bench", "gb_gift_box"}) m_Shipped[kind] = CountOnBoard(kind);
        // The log connects in its constructor, so it hears what is done from here on. Deeds of the
        // boot stay out of the lists that the tests compare whole.
        deeds.emplace();
        GetDriver().RunFrames();
    }

    // These helpers are static so that lambdas without captures can call them, as those of the
    // quest list test do.
    static ModeManager& Modes() { return *ModeManager::Instance(); }
    static Player& ThePlayer() { return *Player::Instance(); }
    static Board& TheBoard() { return *AreaManager::Instance()->GetBoard(); }
    // Counts what stands on the board now, the valley's own objects included. An object that is
    // still carried is not counted, since the fake adds it to the board in EndMove().
    static int CountOnBoard(std::string_view kind) {
        return static_cast<int>(std::ranges::distance(TheBoard().GetBoardObjects(kind)));
    }

    /// Those that the test has put on the board.
    int Placed(const std::string& kind) const { return CountOnBoard(kind) - m_Shipped.at(kind); }

    /// Puts the lifted object down.
    void Place() {
        // The fake empties its pending list and begins a move for each object still there.
        // EndMove(false) then adds the carried one to the board and raises evMoveEnd, and the
        // frames after it let the mode settle. When more of the kind are to be placed, the mode
        // has to have asked for the next object before the next call of Place().
        objects->BeginPendingMoves();
        // A failed assertion returns from Place() alone; the calling test goes on with the failure
        // recorded.
        ASSERT_NE(moves->MovingObject(), nullptr);
        moves->EndMove(false);
        GetDriver().RunFrames();
    }

    // Shows what the modes have asked for: pending holds the objects whose move has not begun,
    // cancelled counts those that were taken back.
    Handle<FakeNewObjects> objects;
    Handle<FakeMoves> moves;
    // Optional because constructing the log connects it, which has to wait until the game is up.
    std::optional<DeedLog> deeds;

private:
    // Filled once in SetUp(), before a test places anything. If the valley has 4 benches and the
    // board now has 5, Placed() gives 1. Placed() reads with at(), which throws for a kind that
    // SetUp() did not count, so a new kind has to join the list there first.
    std::map<std::string, int> m_Shipped;
};

TEST_F(ModesPlayTest, WhileAnObjectIsCarriedTheMenuOffersToTurnItOrTakeItBack) {
    // The game is booted again for each size, so the driver, the managers and the bench are looked
    // up inside the loop.
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        SCOPED_TRACE(size.x);
        options.launch.size = size;
        Driver& driver = Boot();
        ModeManager& modes = *ModeManager::Instance();
        EditModeMenu& menu = *modes.Menu();
        driver.Tap("EditMode");
        driver.Wait(1);
        EXPECT_FALSE(EditModeMenu::IsShown(menu.RotateButton()));
        BoardObject& bench = FindTappableObject("dc_bench");
        const Cell start = bench.Position();
        TapObject(driver, "dc_bench");
        driver.Wait(1);
        ASSERT_EQ(Port<BoardMoves>::Get()->MovingObject(), &bench);
        EXPECT_TRUE(EditModeMenu::IsShown(menu.RotateButton()));
        EXPECT_TRUE(EditModeMenu::IsShown(menu.CancelMoveButton()));
        EXPECT_FALSE(EditModeMenu::IsShown(menu.MoveButton()));
        // Unlike the buttons above, this one is checked for refusing taps, not for being hidden.
        EXPECT_FALSE(menu.PutToStorageButton().IsInteractable());
        Shot(size.x > size.y ? "carrying-on-its-side" : "carrying-upright");

        driver.Tap("Cancel");
        driver.Wait(1);
        EXPECT_EQ(Port<BoardMoves>::Get()->MovingObject(), nullptr);
        EXPECT_EQ(bench.Position(), start);
        // Cancel gives up the carrying but not the mode; it takes Done to leave that.
        EXPECT_EQ(modes.mode(), Mode::MOVE_OBJECT);
        EXPECT_FALSE(EditModeMenu::IsShown(menu.RotateButton()));
        driver.Tap("Done");
        driver.Wait(1);
        EXPECT_EQ(modes.mode(), Mode::NONE);
    }
}

TEST_F(ModesPlayTest, AnItemTakenFromStorageIsCarriedOntoTheRealBoardAndPutDownByATap) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Player& player = *Player::Instance();
    player.GetStorage().AddValue("dc_flowerpot", 1);
    Board& board = *AreaManager::Instance()->GetBoard();
    // Walks the board anew at each call. The count is compared with the one from before, as the
    // valley may hold flowerpots of its own.
    const auto count = [&] {
        return std::ranges::distance(board.GetBoardObjects(std::string_view("dc_flowerpot")));
    };
    const auto before = count();
    ModeManager::Instance()->EnterPlaceStorageItemMode("dc_flowerpot");
    driver.Wait(0.5);
    ASSERT_EQ(ModeManager::Instance()->mode(), Mode::PLACE_STORAGE_ITEM);
    BoardObject* carried = Port<BoardMoves>::Get()->MovingObject();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->Kind(), "dc_flowerpot");
    // The tap goes to the carried object itself, which puts it down where it hovers, so no cell
    // has to be chosen here.
    TapObject(driver, *carried);
    driver.Wait(1);
    EXPECT_EQ(Port<BoardMoves>::Get()->MovingObject(), nullptr);
    EXPECT_EQ(count(), before + 1);
    // One was added above, so 0 also requires that the player began with none.
    EXPECT_EQ(player.GetStorage().GetValue("dc_flowerpot"), 0);
    EXPECT_EQ(ModeManager::Instance()->mode(), Mode::NONE) << "none is left to place";
}

/// The colour of the rim that the object is lit up with, clear when it is not.
Color RimOf(const BoardObject& obj) {
    // Searches depth first, a node's own sprite before its children, and returns the first visible
    // outline. A std::function is used because the lambda has to call itself by name; it captures
    // itself by reference, which holds as it does not outlive this call.
    const std::function<Color(const Node&)> find = [&find](const Node& node) {
        if (const auto* sprite = node.Get<SpriteDrawable>(); sprite && sprite->GetOutline().IsVisible())
            return sprite->GetOutline().color;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            // A colour with no alpha counts as not found, so the search goes on with the next
            // child.
            if (const Color rim = find(node.Child(i)); rim.a > 0) return rim;
        }
        return Color::Clear();
    };
    // An object without a visual layer has nothing to light up and reads as clear.
    return obj.VisualLayer() ? find(*obj.VisualLayer()) : Color::Clear();
}

TEST_F(ModesPlayTest, TheSelectionLightsUpGreenWhereATapLiftsItAndPaleGoldOtherwise) {
    Driver& driver = Boot();
    BoardObject& bench = FindTappableObject("dc_bench");
    BoardObject& house = FindTappableObject("bl_house");
    TapObject(driver, "bl_house");
    driver.Wait(0.5);
    EXPECT_EQ(RimOf(house), Board::kSelectionRim);
    // The house's tap also opens the achievements.
    driver.Back();
    driver.Wait(1);

    driver.Tap("EditMode");
    driver.Wait(1);
    TapObject(driver, "dc_bench");
    driver.Wait(0.5);
    ASSERT_EQ(Port<BoardMoves>::Get()->MovingObject(), &bench);
    EXPECT_EQ(RimOf(bench), ActionManager::kMovableRim);
    driver.Tap("Cancel");
    driver.Tap("Done");
    driver.Wait(1);

    // The house is tapped once more to check that the rim of the edit mode does not outlast the
    // mode.
    TapObject(driver, "bl_house");
    driver.Wait(0.5);
    EXPECT_EQ(RimOf(house), Board::kSelectionRim);
}

TEST_F(ModesPlayTest, ACarriedObjectFollowsTheDragOverTheStillBoardAndIsPutDownWhereItWasLeft) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        SCOPED_TRACE(size.x);
        options.launch.size = size;
        Driver& driver = Boot();
        driver.Tap("EditMode");
        driver.Wait(1);
        BoardObject& bench = FindTappableObject("dc_bench");
        const Cell start = bench.Position();
        TapObject(driver, "dc_bench");
        driver.Wait(1);
        ASSERT_EQ(Port<BoardMoves>::Get()->MovingObject(), &bench);

        // Up and to the left of the house lies open grass.
        const AreaManager& view = *AreaManager::Instance();
        const Camera& camera = *Camera::Main();
        const Vec2 from = Vec2(size) / 2.0f;
        // Screen y grows upwards. In the 540 by 960 window the drag runs from the centre (270,
        // 480) to (180, 600).
        const Vec2 to = from + Vec2(-90, 120);
        // The drag in world units. Taking the difference of two points cancels the camera's own
        // position, and doing it before the drag keeps the later scrolling out of it.
        const Vec2 finger = camera.ScreenToWorld(to) - camera.ScreenToWorld(from);
        const Vec3 cameraBefore = view.CameraPosition();
        const Vec3 benchBefore = bench.GetNode().WorldPosition();
        driver.Drag(from, to);
        // The finger is fixed to the screen, so when the view scrolls, the bench has to move that
        // much further in the world. For a finger moved by (-1, 1) and a view by (-0.1, 0.1), the
        // bench should have moved by (-1.1, 1.1); subtracting the view's part leaves the finger's.
        const Vec2 viewMoved(view.CameraPosition() - cameraBefore);
        const Vec2 benchMoved(bench.GetNode().WorldPosition() - benchBefore);
        // The bench stays under the finger; the view scrolls only a little while the finger is held away.
        EXPECT_NEAR(glm::distance(benchMoved - viewMoved, finger), 0, 0.05f * glm::length(finger));
        EXPECT_LT(glm::length(viewMoved), 0.25f * glm::length(finger));
        // Position() is the cell the bench holds on the board, which stays as it was while its
        // node moves with the finger.
        EXPECT_EQ(bench.Position(), start) << "it stays carried, not put down";

        // Once the finger is up the view comes over the bench, which is still carried over its markers.
        driver.Wait(2);
        ASSERT_EQ(Port<BoardMoves>::Get()->MovingObject(), &bench);
        EXPECT_EQ(bench.Position(), start);
        ObjectGrid* grid = bench.GetNode().FindInChildren<ObjectGrid>();
        ASSERT_NE(grid, nullptr);
        // Read after the view has settled, from where the bench is drawn. This is the cell it is
        // expected to land on.
        const Cell hover = Isometric::ScreenToPos(Vec2(bench.GetNode().WorldPosition()));
        ASSERT_NE(grid->MarkerAt({0, 0}), nullptr);
        EXPECT_EQ(grid->MarkerAt({0, 0})->cell, hover);
        EXPECT_TRUE(grid->MarkerAt({0, 0})->shown);
        // Without this, a bench that had slipped back to its first cell could pass the checks on
        // where it lands.
        EXPECT_NE(hover, start);
        // The checks below count on the tap putting the bench down, so the place has to be free.
        ASSERT_FALSE(grid->HasCollisions());
        Shot(size.x > size.y ? "carried-on-its-side" : "carried-upright");

        // A tap puts it down there.
        driver.TapAt(from);
        driver.Wait(0.5);
        EXPECT_EQ(Port<BoardMoves>::Get()->MovingObject(), nullptr);
        EXPECT_EQ(bench.Position(), hover);
        // The board's lookup by cell has to agree with the cell that the bench reports for itself.
        EXPECT_EQ(AreaManager::Instance()->GetBoard()->GetBoardObject(hover, true, false), &bench);
    }
}

TEST_F(ModesPlayTest, ASeedInHandShowsHowManyAreLeftThenItsPriceAndTheCloseButtonEndsIt) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        SCOPED_TRACE(size.x);
        options.launch.size = size;
        Driver& driver = Boot();
        ModeManager& modes = *ModeManager::Instance();
        Storage& storage = Player::Instance()->GetStorage();
        const Data::PlantItem& carrot = *DataRegistry::GetPlantItem("pl_carrot");
        // Sets the count rather than adding to it, so the panel has to read x2 whatever the player
        // started with.
        storage.SetValue(carrot.kind, 2);
        modes.EnterPlantMode(carrot);
        driver.Wait(0.5);
        EXPECT_EQ(modes.Panel()->CounterText(), "x2");
        // Clear of the counters' strip, which takes two rows upright.
        const Node& panel = modes.Panel()->GetNode();
        // The upper edge of the panel in screen units, to be compared with the window's height
        // less the covered strip. In a window 960 high with 100 covered, it has to stay below 860.
        const float panelTop = WidgetToScreen(panel).Apply(panel.Get<Box>()->LocalRect().max).y;
        ASSERT_TRUE(Port<ScreenCover>::Get());
        EXPECT_LT(panelTop, static_cast<float>(size.y) - Port<ScreenCover>::Get()->CoveredTop());
        // And beside the quest column, which it does not touch.
        const Affine toScreen = WidgetToScreen(panel);
        const Rect local = panel.Get<Box>()->LocalRect();
        // Two opposite corners are enough for the rectangle as long as the panel is not rotated.
        const Rect shown{toScreen.Apply(local.min), toScreen.Apply(local.max)};
        int columns = 0;
        for (const KeepClear::Area& area : KeepClear::Areas()) {
            // The panel may be listed itself, and would overlap its own area.
            if (area.way != KeepClear::Way::Aside || area.node == &panel) continue;
            ++columns;
            // Two rectangles are apart when there is a gap along one axis. A panel from 20 to 380
            // across and an area starting at 400 pass by the first comparison; edges that just
            // meet do not count as apart.
            const bool apart = area.rect.min.x > shown.max.x || area.rect.max.x < shown.min.x ||
                               area.rect.min.y > shown.max.y || area.rect.max.y < shown.min.y;
            EXPECT_TRUE(apart) << area.node->Path();
        }
        // Keeps the loop from passing merely because no area was listed.
        EXPECT_GT(columns, 0) << "the quest column marks its elements";
        Shot(size.x > size.y ? "count-on-its-side" : "count-upright");
        storage.SetValue(carrot.kind, 0);  // Carrots can be bought: the price shows instead.
        driver.RunFrames();
        EXPECT_EQ(modes.mode(), Mode::PLANT);
        EXPECT_TRUE(modes.Panel()->ShowsPrice());
        Shot(size.x > size.y ? "price-on-its-side" : "price-upright");
        driver.Tap("ModePanel/Close");
        driver.Wait(0.5);
        EXPECT_EQ(modes.mode(), Mode::NONE);
        EXPECT_FALSE(modes.Panel()->IsShown());
    }
}

TEST_F(ModesPlayTest, TheRewardOfAQuestCanStillBeTakenWithASeedInHand) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(960, 540)}) {
        SCOPED_TRACE(size.x);
        options.launch.size = size;
        Driver& driver = Boot();
        QuestEngine& quests = *QuestEngine::Instance();
        ASSERT_FALSE(quests.ActiveQuests().empty());
        // A copy, as completing the quest may change the set that the name is read from.
        const std::string quest = *quests.ActiveQuests().begin();
        ASSERT_TRUE(quests.CompleteQuest(quest));
        CloseStories();
        // The reward has to be on screen before the seed is taken in hand, since the test is about
        // a button that was already there.
        driver.WaitUntil([&] { return driver.Sees("GetReward"); }, 5);
        ModeManager::Instance()->EnterPlantMode(*DataRegistry::GetPlantItem("pl_carrot"));
        driver.Wait(1);
        Shot(size.x > size.y ? "reward-on-its-side" : "reward-upright");
        driver.Tap("GetReward");
        driver.Wait(0.5);
        EXPECT_FALSE(quests.IsRewardAwaiting(quest));
        // Taking the reward must not cost the player the seed in hand.
        EXPECT_EQ(ModeManager::Instance()->mode(), Mode::PLANT);
    }
}

TEST_F(PlacingTest, ItemsFromStorageArePlacedOneAfterAnotherUntilNoneIsLeft) {
    ThePlayer().GetStorage().AddValue("dc_bench", 3);
    Modes().EnterPlaceStorageItemMode("dc_bench");
    EXPECT_EQ(Modes().mode(), Mode::PLACE_STORAGE_ITEM);
    EXPECT_EQ(Modes().Panel()->CounterText(), "x3");
    // With 3 in storage the first round leaves 2, the second 1 and the third 0. Nothing re-enters
    // the mode between rounds, so it has to bring up the next bench by itself, and to end after
    // the last.
    for (int placed = 1; placed <= 3; ++placed) {
        Place();
        EXPECT_EQ(Placed("dc_bench"), placed);
        EXPECT_EQ(ThePlayer().GetStorage().GetValue("dc_bench"), 3 - placed);
    }
    EXPECT_EQ(Modes().mode(), Mode::NONE);
    // The whole list is compared, so a stored item that was also reported as bought would fail
    // here.
    EXPECT_THAT(deeds->deeds,
                ElementsAre("ac_place_decor dc_bench", "ac_place_decor dc_bench", "ac_place_decor dc_bench"));
}

TEST_F(PlacingTest, ABoughtDecorationIsReportedBoughtOnce) {
    const int coins = ThePlayer().Coins().Value();
    // The storage is not filled first: the price makes this a purchase, and the panel shows it in
    // place of a count.
    Modes().EnterPlaceStorageItemMode("dc_bench", Price("Coins", 1));
    EXPECT_TRUE(Modes().Panel()->ShowsPrice());
    Place();
    EXPECT_EQ(ThePlayer().Coins().Value(), coins - 1);
    // The order matters too: the purchase is reported before the placing.
    EXPECT_THAT(deeds->deeds, ElementsAre("ac_buy_decor dc_bench", "ac_place_decor dc_bench"));
    // The next one is offered while the player can pay.
    EXPECT_EQ(Modes().mode(), Mode::PLACE_STORAGE_ITEM);
    Modes().ExitCurrentMode();
    // The bench offered next was still waiting for its move, so leaving takes back exactly one.
    EXPECT_EQ(objects->cancelled, 1);
}

TEST_F(PlacingTest, WhatCannotBePaidOnceItStandsIsTakenOffTheBoardAgain) {
    const int coins = ThePlayer().Coins().Value();
    ASSERT_GT(coins, 0);
    // The price is the whole balance, so the mode can still be entered.
    Modes().EnterPlaceStorageItemMode("dc_bench", Price("Coins", coins));
    ASSERT_EQ(Modes().mode(), Mode::PLACE_STORAGE_ITEM);
    // The coins go after the entry and before the putting down, so that paying fails when the
    // bench has already been added to the board.
    ThePlayer().Coins().Set(0);
    Place();
    EXPECT_EQ(Placed("dc_bench"), 0);
    // A purchase that was undone must reach the quests neither as bought nor as placed.
    EXPECT_THAT(deeds->deeds, IsEmpty());
    EXPECT_EQ(Modes().mode(), Mode::NONE);
    EXPECT_THAT(GetDriver().TakeUncaught(), IsEmpty());
}

TEST_F(PlacingTest, LeavingBeforeTheMoveBeginsDropsTheNewObject) {
    ThePlayer().GetStorage().AddValue("dc_bench", 1);
    Modes().EnterPlaceStorageItemMode("dc_bench");
    ASSERT_EQ(objects->pending.size(), 1u);
    // Copied before leaving, because the cancelling clears the entry in pending. A handle is used
    // so that it can tell later that the object is gone.
    const Handle<BoardObject> made = objects->pending.front();
    Modes().ExitCurrentMode();
    EXPECT_EQ(objects->cancelled, 1);
    // The cleared entry is still in the list and is skipped, so no move begins.
    objects->BeginPendingMoves();
    EXPECT_EQ(moves->MovingObject(), nullptr);
    // Frames run first, so that the check of the handle does not hang on whether Destroy() acts at
    // once.
    GetDriver().RunFrames();
    EXPECT_FALSE(made);
    EXPECT_EQ(ThePlayer().GetStorage().GetValue("dc_bench"), 1);
}

TEST_F(PlacingTest, AGiftBoxOnSaleIsOfferedAtTheSalePriceAndBoughtAtIt) {
    Node& scene = *AreaManager::Instance()->GetNode().Parent();
    scene.AddChild("HalfPrices").Add<HalfPrices>();
    Data::ShopTreasureItem box;
    box.kind = "tr_gift_hat";
    box.origin = "gb_gift_box";
    box.param = "ct_hat";
    // 5 coins are too few for the full price of 10 and just enough for half of it, so entering the
    // mode already proves that the sale counts. The purchase then leaves 0, and the mode ends.
    ThePlayer().Coins().Set(5);
    Modes().EnterPlaceGiftboxMode(box, Price("Coins", 10));
    ASSERT_EQ(Modes().mode(), Mode::PLACE_STORAGE_ITEM);
    EXPECT_TRUE(Modes().Panel()->ShowsPrice());
    Place();
    EXPECT_EQ(ThePlayer().Coins().Value(), 0);
    EXPECT_EQ(Placed("gb_gift_box"), 1);
    EXPECT_THAT(deeds->deeds, Contains("ac_buy_event_gift gb_gift_box"));
    EXPECT_EQ(Modes().mode(), Mode::NONE);

    // Without the sale the same box is more than the player has.
    ThePlayer().Coins().Set(5);
    // The price is 10 again once the node is gone, and the same 5 coins no longer open the mode.
    scene.Find("HalfPrices")->Destroy();
    GetDriver().RunFrames();
    Modes().EnterPlaceGiftboxMode(box, Price("Coins", 10));
    EXPECT_EQ(Modes().mode(), Mode::NONE);
}

TEST_F(PlacingTest, AnEntryThatFailsLeavesTheQuestListHiddenUnderTheDialogsThatAreOpen) {
    QuestList& list = QuestManager::Instance()->QuestListDialog();
    ASSERT_FALSE(list.IsHidden());
    // With an empty purse both entries that have a price must fail; the one without a price fails
    // for want of a bench in storage.
    ThePlayer().Coins().Set(0);
    Data::ShopTreasureItem box;
    box.kind = "tr_gift_hat";
    box.origin = "gb_gift_box";
    box.param = "ct_hat";
    const auto enter = std::to_array<std::function<void()>>({
        // None held, and none for sale: the mode ends at once.
        [] { Modes().EnterPlaceStorageItemMode("dc_bench"); },
        // What the player lacks is shown over the dialog.
        [] { Modes().EnterPlaceStorageItemMode("dc_bench", Price("Coins", 5)); },
        [&box] { Modes().EnterPlaceGiftboxMode(box, Price("Coins", 10)); },
    });
    Driver& driver = GetDriver();
    for (std::size_t i = 0; i < enter.size(); ++i) {
        SCOPED_TRACE(i);
        driver.Tap("Storage");
        driver.WaitUntil([] { return DialogManager::Instance()->HasOpenedDialogs(); }, 5);
        driver.Wait(0.5);
        // Entered while the storage dialog is open, so a failed entry that brought the quest list
        // back on its way out would show here.
        enter[i]();
        driver.Wait(0.5);
        EXPECT_EQ(Modes().mode(), Mode::NONE);
        EXPECT_TRUE(list.IsHidden()) << "the list stays away while a dialog is open";
        // An entry may have opened a second dialog over the first, so Back is pressed until none
        // is left. Three presses are the limit, which keeps a dialog that will not close from
        // hanging the test.
        for (int step = 0; step < 3 && DialogManager::Instance()->HasOpenedDialogs(); ++step) {
            driver.Back();
            driver.Wait(1);
        }
        ASSERT_FALSE(DialogManager::Instance()->HasOpenedDialogs());
        EXPECT_FALSE(list.IsHidden()) << "and comes back once the last has closed";
    }
}

TEST_F(ModesPlayTest, TheEditButtonOpensTheMenuAndItsDoneButtonClosesItEitherWayUp) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        SCOPED_TRACE(size.x);
        options.launch.size = size;
        Driver& driver = Boot();
        ModeManager& modes = *ModeManager::Instance();
        const Node* hedgehog = Hedgehog::Instance()->Root().Find("Mirror");
        ASSERT_NE(hedgehog, nullptr);
        const Box* bottomBar = nullptr;
        // Climbs from the edit button through its parents to the bar that holds it, and stops at
        // the first box found under that name.
        for (const Node* node = modes.EditButton(); node && !bottomBar; node = node->Parent()) {
            if (node->Name() == "BottomBar") bottomBar = node->Get<Box>();
        }
        ASSERT_NE(bottomBar, nullptr);
        // Taken before the tap, as the place that the bar has to return to when the menu closes.
        const float barRest = bottomBar->AnchoredPosition().y;
        driver.Tap("EditMode");
        // The bottom bar slides away as the menu comes, rather than vanishing at once.
        driver.Wait(0.2);
        // After 0.2 seconds the bar has to be strictly between its rest and its hidden place; a
        // jump to either end fails one of the two checks. The way back is checked in the same
        // manner.
        EXPECT_LT(bottomBar->AnchoredPosition().y, barRest);
        EXPECT_GT(bottomBar->AnchoredPosition().y, EditModeMenu::kHiddenY);
        driver.Wait(1);
        EXPECT_FLOAT_EQ(bottomBar->AnchoredPosition().y, EditModeMenu::kHiddenY);
        EXPECT_EQ(modes.mode(), Mode::MOVE_OBJECT);
        // The hedgehog steps aside from what is being moved.
        EXPECT_FALSE(hedgehog->IsActiveSelf());
        EXPECT_TRUE(modes.Menu()->IsVisible());
        EXPECT_TRUE(driver.Sees("Done"));
        Shot(size.x > size.y ? "menu-on-its-side" : "menu-upright");
        driver.Tap("Done");
        driver.Wait(0.2);
        EXPECT_GT(bottomBar->AnchoredPosition().y, EditModeMenu::kHiddenY);
        EXPECT_LT(bottomBar->AnchoredPosition().y, barRest);
        driver.Wait(1);
        EXPECT_FLOAT_EQ(bottomBar->AnchoredPosition().y, barRest);
        EXPECT_EQ(modes.mode(), Mode::NONE);
        EXPECT_TRUE(hedgehog->IsActiveSelf());
        EXPECT_FALSE(modes.Menu()->IsVisible());
        EXPECT_FALSE(driver.Sees("Done"));
        EXPECT_TRUE(driver.Sees("EditMode"));
    }
}

TEST_F(PlacingTest, LeavingTheAddBuildingModeBeforeTheMoveBeginsDropsTheRuins) {
    Modes().EnterAddBuildingMode("bl_windmill");
    EXPECT_EQ(Modes().mode(), Mode::ADD_BUILDING);
    ASSERT_EQ(objects->pending.size(), 1u);
    Modes().ExitCurrentMode();
    EXPECT_EQ(objects->cancelled, 1);
    objects->BeginPendingMoves();
    // The entry that was cancelled is skipped, so the ruins are not lifted after the mode has
    // ended.
    EXPECT_EQ(moves->MovingObject(), nullptr);
    // Counts directly, since SetUp() keeps no number for this kind. It also expects the valley to
    // have no windmill of its own.
    EXPECT_EQ(CountOnBoard("bl_windmill"), 0);
}

TEST_F(PlacingTest, FishingClosesInOnTheHedgehogAndPutsEverythingBackAfter) {
    Node& hedgehog = Hedgehog::Instance()->GetNode();
    // The place, the camera size and the view are noted before the mode changes them, to be
    // compared after it ends.
    const Vec3 standing = hedgehog.WorldPosition();
    Camera& camera = *Camera::Main();
    const float size = camera.Size();
    const Vec3 view = camera.GetNode().WorldPosition();
    // The mode stands the hedgehog by the first crab traps of the board: those of the valley go first.
    if (BoardObject* shipped = TheBoard().GetBoardObjectOf<BoardObject>("bl_crab_traps")) {
        // Taken off the board before its node is destroyed, so that the board is not left holding
        // an object that is gone.
        TheBoard().RemoveBoardObject(*shipped);
        shipped->GetNode().Destroy();
    }
    BoardObjectFactory factory(TheBoard(), *objects->GetNode().Parent(), ValleyMode::SELF);
    Bench& traps = factory.Create<Bench>(std::make_shared<LevelObject>(
        LevelObject::Create("bl_crab_traps", AreaManager::kHomeCell + Cell(6, 6))));
    // Restored before it joins the board, in the same order as the fake loader and its moves do
    // it.
    traps.Restore();
    TheBoard().AddBoardObject(traps);
    BubbleText& bubble = BubbleTextManager::Instance()->CreateBubble();
    bubble.SetText("Hello");
    bubble.Show(standing);
    GetDriver().RunFrames();

    Modes().EnterFishingMode("bl_crab_traps");
    GetDriver().Wait(0.5);
    EXPECT_EQ(Modes().mode(), Mode::FISHING);
    EXPECT_FLOAT_EQ(camera.Size(), 5);
    // The hedgehog stands 2 and 1 cells back from the traps: they are at the home cell plus (6,
    // 6), so it goes to the home cell plus (4, 5).
    const Vec3 spot = Isometric::PosToScreen(Vec2(traps.Position() - Cell(2, 1)));
    EXPECT_EQ(Vec2(hedgehog.WorldPosition()), Vec2(spot));
    // A negative x scale mirrors the hedgehog; it has to be 1 again after the mode.
    EXPECT_EQ(hedgehog.Scale().x, -1);
    // The view is aimed half a unit to the right of the hedgehog and one below it, with a small
    // tolerance for rounding.
    EXPECT_NEAR(glm::distance(Vec2(AreaManager::Instance()->PointPosition()), Vec2(spot) + Vec2(0.5f, -1)), 0,
                0.01f);
    EXPECT_FALSE(AreaManager::Instance()->InteractionEnabled());
    // The bubble was shown before the mode began, so its being inactive here is the mode's doing.
    EXPECT_FALSE(bubble.GetNode().IsActiveSelf());

    Modes().ExitCurrentMode();
    GetDriver().RunFrames();
    EXPECT_EQ(hedgehog.WorldPosition(), standing);
    EXPECT_EQ(hedgehog.Scale().x, 1);
    EXPECT_FLOAT_EQ(camera.Size(), size);
    EXPECT_NEAR(glm::distance(camera.GetNode().WorldPosition(), view), 0, 0.01f);
    EXPECT_TRUE(AreaManager::Instance()->InteractionEnabled());
    EXPECT_TRUE(bubble.GetNode().IsActiveSelf()) << "the bubbles come back";
}

}  // namespace
}  // namespace quoffles
