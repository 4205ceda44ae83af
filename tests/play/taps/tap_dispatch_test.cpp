// Tap dispatch in the running game: the animal under the last pointed cell, the new objects that a mode
// asks for, and what a tap selects and shows.

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/hit_shape.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/scene/node.h"
#include "features/storage/storage_dialog.h"
#include "objects/active/active_object.h"
#include "objects/animals/npc.h"
#include "objects/buildings/building.h"
#include "play/camera/area_manager.h"
#include "play/camera/camera_ports.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
#include "play/taps/action_manager.h"
#include "sdk/lang/lang.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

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
    // Carried over a bed in front of where it came, it is drawn over the bed and its plants.
    const BoardObject& bed = *loader.GetBoard()->GetBoardObjectById("seedbed_ripe");
    lifted->GetNode().SetWorldPosition(bed.GetNode().WorldPosition() + Vec3(0.1f, -0.1f, 0));
    driver.RunFrames();
    // What stands, that is: grounds and shadows lie flat behind everything wherever the object is.
    const auto keys = [](const BoardObject& obj) {
        std::vector<PaintKey> found;
        const float depth = obj.GetNode().WorldPosition().z;
        for (const SpriteDrawable* sprite : obj.GetNode().FindAllInChildren<SpriteDrawable>()) {
            if (sprite->GetNode().WorldPosition().z < depth + 1) found.push_back(sprite->GetPaintKey());
        }
        return found;
    };
    const std::vector<PaintKey> carried = keys(*lifted), under = keys(bed);
    ASSERT_FALSE(carried.empty());
    ASSERT_FALSE(under.empty());
    EXPECT_GT(std::ranges::min(carried), std::ranges::max(under)) << "the bed is drawn over what is carried";
    // A cancel places nothing, so it answers false.
    EXPECT_FALSE(taps.EndMove(true));
    EXPECT_EQ(taps.MovingObject(), nullptr);
    driver.RunFrames();
    EXPECT_FALSE(lifted);
    EXPECT_EQ(benches(), shipped);
}

/// The tint of the object's pictures.
Color TintOf(const BoardObject& obj) {
    const auto sprites = obj.VisualLayer()->FindAllInChildren<SpriteDrawable>();
    return sprites.empty() ? Color::White() : sprites.front()->Tint();
}

TEST_F(TapDispatchTest, WhereObjectsOverlapTheActiveOneFurthestBackIsSelectedAndWhatHidesItIsDimmed) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    ActionManager& taps = *ActionManager::Instance();
    const Cell home = Isometric::ScreenToPos(Vec2(AreaManager::Instance()->PointPosition()));
    // A spot of the starting valley where something stands in front of an active object.
    std::optional<Cell> spot;
    for (int y = home.y - 12; y <= home.y + 12 && !spot; ++y) {
        for (int x = home.x - 12; x <= home.x + 12 && !spot; ++x) {
            const std::vector<BoardObject*> found = ActionManager::GetObjects(Vec2(x, y));
            const auto active =
                std::ranges::find_if(found, [](BoardObject* o) { return dynamic_cast<ActiveObject*>(o); });
            if (active != found.end() && std::next(active) != found.end()) spot = Cell(x, y);
        }
    }
    ASSERT_TRUE(spot) << "nothing overlaps near the start";
    const std::vector<BoardObject*> found = ActionManager::GetObjects(Vec2(*spot));
    for (std::size_t i = 1; i < found.size(); ++i) {
        EXPECT_GE(found[i - 1]->GetNode().WorldPosition().z, found[i]->GetNode().WorldPosition().z)
            << "furthest back first";
    }
    BoardObject* chosen =
        *std::ranges::find_if(found, [](BoardObject* o) { return dynamic_cast<ActiveObject*>(o); });

    taps.UpdateChangePosition(Vec2(*spot), false);
    EXPECT_EQ(taps.LastSelectObject(), chosen);
    for (BoardObject* other : found) {
        EXPECT_EQ(TintOf(*other), other == chosen ? Color::White() : ActionManager::kTransparentColor)
            << other->Kind().ToString();
    }
    // Pointing at open ground ends the selection and brings all back.
    taps.UpdateChangePosition(Vec2(EmptyCell()), false);
    EXPECT_EQ(taps.LastSelectObject(), nullptr);
    for (BoardObject* other : found) EXPECT_EQ(TintOf(*other), Color::White()) << other->Kind().ToString();
    driver.RunFrames();
}

TEST_F(TapDispatchTest, AnyPointOfTheHousesChestSelectsTheChestAndShowsItsPanel) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Board& board = *ImportLevel::Instance()->GetBoard();
    Building& house = *board.GetBoardObjectOf<Building>("bl_house");
    ASSERT_FALSE(house.RegisteredSubObjects().empty());
    BoardObject& chest = *house.RegisteredSubObjects().front();
    const HitShape& outline = *chest.CollisionLayer()->Get<HitShape>();
    AreaManager::Instance()->ShowTarget(chest.GetNode().WorldPosition(), true);
    driver.Wait(1);

    // The lid and the sack, whose cells' middles lie on the house behind them or on open ground, too.
    const Vec2 middle(chest.GetNode().WorldPosition());
    int tapped = 0;
    constexpr float kStep = 0.16f;
    for (int row = 0; -1 + (kStep * static_cast<float>(row)) <= 1.5f; ++row) {
        for (int column = 0; -1.5f + (kStep * static_cast<float>(column)) <= 1.5f; ++column) {
            const float dx = -1.5f + (kStep * static_cast<float>(column));
            const float dy = -1 + (kStep * static_cast<float>(row));
            const Vec2 point = middle + Vec2(dx, dy);
            if (!outline.Touches(point)) continue;
            ++tapped;
            driver.TapAt(Camera::Main()->WorldToScreen(point));
            driver.Wait(0.3);
            EXPECT_EQ(ActionManager::Instance()->LastSelectObject(), &chest) << dx << " " << dy;
            // The chest's own tap opens the storage.
            EXPECT_TRUE(DialogManager::IsDialogOpen<StorageDialog>()) << dx << " " << dy;
            driver.Back();
            driver.Wait(0.5);
        }
    }
    EXPECT_GE(tapped, 8);
    const auto& hint = Port<BoardHintPanel>::Get();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->HintObject(), &chest);
    EXPECT_TRUE(driver.Sees(Lang::GetString("bl_house_chest")));
    Shot("chest");
}

TEST_F(TapDispatchTest, ATapOnAFloorTileTakesThePanelOfWhatWasSelectedAway) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    const auto& hint = Port<BoardHintPanel>::Get();
    ASSERT_TRUE(hint);
    TapObject(driver, "bl_house");
    driver.Wait(0.5);
    // The house's tap also opens the achievements, over the panel.
    driver.Back();
    driver.Wait(1);
    ASSERT_NE(hint->HintObject(), nullptr);
    ASSERT_TRUE(driver.Sees(Lang::GetString("bl_house")));

    TapObject(driver, "tl_cobble");
    driver.Wait(0.5);
    EXPECT_EQ(ActionManager::Instance()->LastSelectObject(), nullptr);
    EXPECT_EQ(hint->HintObject(), nullptr);
    EXPECT_FALSE(driver.Sees(Lang::GetString("bl_house")));
}

}  // namespace
}  // namespace quoffles
