/*
 * Plays the launched game through the driver, in two of the tests both upright and on its side,
 * and checks the camera by its position, its size and the cell under the view point. Boot replaces
 * the running game, so instances are fetched again after it and references from an earlier round
 * must not be used. Pinches and the wheel get a second of play before the settled size is read.
 */
#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/camera/area_manager.h"
#include "tests/play/animals_fixture.h"
#include "tests/play/boot_test.h"
#include "tests/play/camera/camera_fixture.h"

namespace quoffles {
namespace {

using CameraPlayTest = BootTest;

Cell PointedCell() {
    return Isometric::ScreenToPos(Vec2(AreaManager::Instance()->PointPosition()));
}

TEST_F(CameraPlayTest, TheValleyOpensOverTheHouseAndPansAndZoomsByHandEitherWayUp) {
    // A gift bubble in the middle would take the pinch and the wheel.
    options.prepare = AnimalsHaveJustGiven;
    // A new game opens over the house; a later launch where the hedgehog stood.
    Cell start = AreaManager::kHomeCell;
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        options.launch.size = size;
        Driver& driver = Boot();
        EXPECT_EQ(PointedCell(), start);
        Shot("home");
        const Camera& camera = *Camera::Main();

        // Dragging up shows what lay below, and the fling carries on a little after the finger lifts.
        const Vec3 before = AreaManager::Instance()->CameraPosition();
        const Vec2 middle = Vec2(size) / 2.0f;
        driver.Drag(middle, middle + Vec2(0, 200));
        const Vec3 released = AreaManager::Instance()->CameraPosition();
        EXPECT_LT(released.y, before.y - 1);
        driver.Wait(1);
        EXPECT_LT(AreaManager::Instance()->CameraPosition().y, released.y);

        const float zoom = camera.Size();
        driver.Pinch(middle, 1.5f);
        driver.Wait(1);
        EXPECT_LT(camera.Size(), zoom);
        const float pinched = camera.Size();
        driver.Wheel(-2);
        driver.Wait(1);
        EXPECT_GT(camera.Size(), pinched);
        EXPECT_GE(camera.Size(), AreaManager::Instance()->MinZoom());
        EXPECT_LE(camera.Size(), AreaManager::Instance()->MaxZoom());
        Shot("panned");
        // Read while this game still runs: the next Boot replaces it, and its camera must open
        // over the cell where the hedgehog stands now.
        start = Hedgehog::Instance()->CurrentPosition();
    }
}

TEST_F(CameraPlayTest, InIconTouchATapActsAtThePointerWhereverTheFingerLands) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        options.launch.size = size;
        Driver& driver = Boot();
        AreaManager& view = *AreaManager::Instance();
        // On waking, this component provides itself as the BoardTaps port, so the tap below is
        // recorded here instead of acting on the board.
        RecordingTaps& taps = view.GetNode().Parent()->AddChild("Taps").Add<RecordingTaps>();
        GameGrid& grid = view.GetBoard()->Grid();
        // Open already, so without the news of an opened area.
        grid.SetAreaUnlocked(grid.GetAreaID(PointedCell()), true, false);
        Player::Instance()->SetControlMode(ControlMode::IconTouch);
        driver.RunFrames();
        EXPECT_TRUE(view.CursorEnabled());
        Shot("pointer");

        // At 540 by 960 the finger lands at (432, 672), yet the click must carry the cell under
        // the pointer, not the one under the finger.
        driver.TapAt(Vec2(size) * Vec2(0.8f, 0.7f));
        EXPECT_THAT(taps.clicks, testing::ElementsAre(Vec2(PointedCell())));
        Player::Instance()->SetControlMode(ControlMode::FingerTouch);
        driver.RunFrames();
        EXPECT_FALSE(view.CursorEnabled());
    }
}

TEST_F(CameraPlayTest, WhatLiesFarOffScreenIsSwitchedOffAndComesBackWithTheView) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    AreaManager& view = *AreaManager::Instance();
    BoardObject* house = nullptr;
    for (BoardObject& obj : view.GetBoard()->GetBoardObjects()) {
        if (obj.Kind().ToString().starts_with("bl_house")) house = &obj;
    }
    ASSERT_NE(house, nullptr);
    // IsActive rather than IsActiveSelf, since objects hang under culling nodes and it is the node
    // that is switched.
    EXPECT_TRUE(house->GetNode().IsActive());
    const Vec3 home = view.CameraPosition();
    // Upright the size is at most 12, so the view is at most 24 units tall and a move of 40 takes
    // the house out of it.
    view.SetCameraPosition(home + Vec3(0, -40, 0));
    driver.RunFrames();
    EXPECT_FALSE(house->GetNode().IsActive());
    view.SetCameraPosition(home);
    driver.Wait(1);
    EXPECT_TRUE(house->GetNode().IsActive());
    EXPECT_EQ(PointedCell(), AreaManager::kHomeCell);
    Shot("back");
}

}  // namespace
}  // namespace quoffles
