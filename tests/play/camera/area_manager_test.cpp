/*
 * Drives AreaManager directly with pointer, drag and pinch calls, then reads back where the camera
 * went and what the recorded tap dispatch heard. Expected cells and points come from the same
 * camera through CellAt and PointAt, so they hold only while it stands still between the event and
 * the check. Glides, flings and easing need frames to run before their result is read, whereas
 * taps and interaction locks are checked at once. Later cases also cover culling nodes, the search
 * for free places and cells hidden by hit shapes.
 */
#include <cmath>

#include "engine/graphics/hit_shape.h"
#include "engine/runtime/engine.h"
#include "play/camera/free_place.h"
#include "tests/play/camera/camera_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using AreaManagerTest = CameraTest;

TEST_F(AreaManagerTest, FingerTouchActsWhereTheFingerPressedAndWhereItDrags) {
    const Vec2 press{400, 700};
    area->OnPointerDown(At(press));
    EXPECT_THAT(taps->autoClicks, ElementsAre(CellAt(press)));
    // The selection is looked for at the very point, the click and the held finger act on its cell.
    EXPECT_THAT(taps->changes, ElementsAre(Pair(PointAt(press), false)));
    // Taking the fractional point to the screen and back must land in the cell the held click got,
    // or the selection and the click would act on different cells.
    EXPECT_EQ(Vec2(Isometric::ScreenToPos(Isometric::PosToScreen(PointAt(press)))), CellAt(press));
    EXPECT_NE(CellAt(press), CellAt({0, 0}));

    // The cursor follows the finger's screen point, not the corner of the screen.
    const Vec2 moved{120, 200};
    area->OnDragBegin(At(moved));
    // The delta is zero so that the drag does not pan the camera; otherwise PointAt(moved),
    // computed later, would name another board point.
    area->OnDrag(At(moved, {0, 0}));
    EXPECT_EQ(area->LastPointerPosition(), moved);
    ASSERT_EQ(taps->changes.size(), 2u);
    EXPECT_THAT(taps->changes.back(), Pair(PointAt(moved), true));
    EXPECT_EQ(taps->stops, 1);
}

TEST_F(AreaManagerTest, ATapGoesToTheDispatchAtTheTappedCell) {
    const Vec2 tap{270, 480};
    area->OnClick(At(tap));
    EXPECT_THAT(taps->clicks, ElementsAre(CellAt(tap)));
}

TEST_F(AreaManagerTest, EachBlockNeedsItsOwnReleaseAndAnExtraReleaseIsRefused) {
    area->DisableInteraction("a");
    area->DisableInteraction("b");
    area->OnClick(At({270, 480}));
    // Two names hold the block, so releasing one leaves the board locked: the earlier click and
    // the press that follows must both leave no record.
    area->EnableInteraction("a");
    EXPECT_FALSE(area->InteractionEnabled());
    area->OnPointerDown(At({270, 480}));
    EXPECT_THAT(taps->clicks, IsEmpty());
    EXPECT_THAT(taps->changes, IsEmpty());

    area->EnableInteraction("b");
    EXPECT_TRUE(area->InteractionEnabled());
    // No block is held under this name, so the release is logged as an error and changes nothing.
    area->EnableInteraction("c");
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("Drag mode is already enabled!!!")));
    EXPECT_TRUE(area->InteractionEnabled());

    // A dialog's lock goes through the port.
    {
        BoardLock lock("Dialog");
        EXPECT_FALSE(area->InteractionEnabled());
    }
    EXPECT_TRUE(area->InteractionEnabled());
}

TEST_F(AreaManagerTest, APinchPastTheLimitsGivesWayReluctantlyAndEasesBack) {
    // Upright the limits are 4 and 12.
    EXPECT_EQ(area->MinZoom(), 4);
    EXPECT_EQ(area->MaxZoom(), 12);
    camera->SetSize(6);
    area->OnPinchBegin();
    area->OnPinch(2);  // Would be 3: half of the excess shows.
    EXPECT_FLOAT_EQ(camera->Size(), 3.5f);
    // The scale counts from the size at OnPinchBegin, not from the one now shown: 6 / 0.25 = 24,
    // which is 12 past the limit, so 12 + 1.2 = 13.2. Counted from 3.5 it would be 14 and show
    // 12.2.
    area->OnPinch(0.25f);  // Would be 24: a tenth of the excess shows.
    EXPECT_FLOAT_EQ(camera->Size(), 13.2f);
    area->OnPinchEnd();
    RunSeconds(2);
    EXPECT_NEAR(camera->Size(), 12, 0.01f);
    EXPECT_EQ(AreaManager::LastCamZoom(), camera->Size());

    // On its side the limits are 2 and 6, and the size eases into them.
    camera->SetSize(12);
    Service<Screen>().Resize({1280, 720});
    RunSeconds(2);
    EXPECT_EQ(area->MaxZoom(), 6);
    EXPECT_NEAR(camera->Size(), 6, 0.01f);
}

TEST_F(AreaManagerTest, TheCameraStaysOverTheMapAndAGlideCutShortThereHearsFalse) {
    area->SetCameraPosition({100, 100, 0});
    // Size is half the view's height, so the centre stops where the view's edge meets the map's.
    // At size 8, with aspect 540 / 960, w is 4.5 and the centre halts at (35.5, 22).
    const float h = camera->Size(), w = h * camera->Aspect();
    EXPECT_NEAR(area->CameraPosition().x, 40 - w, 1e-4f);
    EXPECT_NEAR(area->CameraPosition().y, 30 - h, 1e-4f);

    std::optional<bool> edge;
    // At the smallest upright size, 4, the view reaches 2.25 units to each side, so its centre
    // cannot pass -37.75 and a target at -39 is cut short.
    area->ShowTarget(Vec3(-39, 0, 0), false, [&](bool arrived) { edge = arrived; });
    RunSeconds(5);
    EXPECT_EQ(edge, false);

    std::optional<bool> inside;
    area->ShowTarget(Vec3(2, 1, 0), false, [&](bool arrived) { inside = arrived; });
    RunSeconds(5);
    EXPECT_EQ(inside, true);
    EXPECT_NEAR(glm::distance(Vec2(area->PointPosition()), Vec2(2, 1)), 0, 0.1f);
}

TEST_F(AreaManagerTest, APointPastTheViewsReachIsBroughtAsNearAsTheMapAllowsAndStaysInSight) {
    EXPECT_EQ(area->ReachablePoint({2, 1, 0}), Vec3(2, 1, 0)) << "away from the edges, the point itself";
    const Vec3 corner(-39, -29, 0);
    const Vec3 reachable = area->ReachablePoint(corner);
    // The corner itself is out of reach, so the returned point must differ from it, yet a glide
    // there has to report true.
    EXPECT_GT(glm::distance(Vec2(reachable), Vec2(corner)), 1.0f);
    std::optional<bool> arrived;
    area->ShowTarget(reachable, false, [&](bool done) { arrived = done; });
    RunSeconds(5);
    EXPECT_EQ(arrived, true);
    const Vec2 seen = camera->WorldToScreen(Vec2(corner));
    EXPECT_TRUE(Rect(Vec2(0), Vec2(540, 960)).Contains(seen)) << seen.x << ", " << seen.y;
}

TEST_F(AreaManagerTest, AGlideInLongFramesEndsOnATargetByTheEdgeRatherThanRunningPastIntoIt) {
    area->SetCameraPosition({30, 20, 0});
    const Vec3 target = area->ReachablePoint({-39, -29, 0});
    std::optional<bool> arrived;
    area->ShowTarget(target, false, [&](bool done) { arrived = done; });
    // A slow device: five frames a second.
    for (int frame = 0; frame < 50 && !arrived; ++frame) Engine::Current().RunFrame(0.2);
    // The loop also ends on a false report or after 50 frames, ten seconds of game time, so only
    // this check tells a real arrival.
    EXPECT_EQ(arrived, true);
    EXPECT_NEAR(glm::distance(Vec2(area->PointPosition()), Vec2(target)), 0, 0.1f);
}

TEST_F(AreaManagerTest, AFlingCarriesOnAndDiesAwayWhileASlowDragStopsDead) {
    const Vec3 start = area->CameraPosition();
    area->OnDragBegin(At({270, 480}));
    RunFrames();
    area->OnDrag(At({370, 480}, {100, 0}));
    area->OnDragEnd(At({370, 480}));
    const Vec3 released = area->CameraPosition();
    EXPECT_LT(released.x, start.x);  // The board follows the finger to the right.
    RunFrames(2);
    EXPECT_LT(area->CameraPosition().x, released.x);
    RunSeconds(3);
    const Vec3 rested = area->CameraPosition();
    RunSeconds(1);
    // Compared exactly: by now the fling must have stopped altogether, not just slowed.
    EXPECT_EQ(area->CameraPosition(), rested);
}

TEST_F(AreaManagerTest, TheHomeCellLiesUnderTheViewPoint) {
    area->ShowHome();
    EXPECT_EQ(Isometric::ScreenToPos(Vec2(area->PointPosition())), AreaManager::kHomeCell);
}

TEST_F(AreaManagerTest, ObjectsNearOrPastTheMapEdgeHangUnderTheNearestCullingNode) {
    const CullingGrid& culling = *area->Culling();
    const Vec2i size = culling.Size();
    EXPECT_EQ(size, Vec2i(10, 10));  // 80 by 60 units in steps of 8 by 6.
    // NodeAt takes a Vec2 as a world point and a Vec2i as a grid index. Points off the map are
    // held to the border on each axis by itself, so (1000, -1000) gives index (9, 0).
    EXPECT_EQ(culling.NodeAt(Vec2(1000, 1000)), culling.NodeAt(size - 1));
    EXPECT_EQ(culling.NodeAt(Vec2(-1000, -1000)), culling.NodeAt(Vec2i(0)));
    EXPECT_EQ(culling.NodeAt(Vec2(1000, -1000)), culling.NodeAt(Vec2i(size.x - 1, 0)));
    const Vec3 node = culling.GridToScreen({3, 4});
    EXPECT_EQ(culling.ScreenToGrid(Vec2(node)), Vec2(3, 4));

    Crate& far = boardFixture->Make("dc_far", {34, 34});
    far.GetNode().SetWorldPosition({500, -500, 0});
    // UpdateGrid puts the object under another parent but must keep its world position, even far
    // outside the map.
    area->UpdateGrid(far);
    EXPECT_EQ(far.GetNode().Parent(), culling.NodeAt(Vec2i(size.x - 1, 0)));
    EXPECT_EQ(Vec2(far.GetNode().WorldPosition()), Vec2(500, -500));
}

TEST_F(AreaManagerTest, OnlyTheNodesNearTheViewAreActive) {
    area->SetCameraPosition({0, 0, 0});
    RunFrames();
    const CullingGrid& culling = *area->Culling();
    EXPECT_TRUE(culling.NodeAt(Vec2(0, 0))->IsActiveSelf());
    EXPECT_FALSE(culling.NodeAt(Vec2(39, 29))->IsActiveSelf());
    area->SetCameraPosition({36, 26, 0});
    // No frame runs after the move, so SetCameraPosition itself has to switch the nodes.
    EXPECT_TRUE(culling.NodeAt(Vec2(39, 29))->IsActiveSelf());
    EXPECT_FALSE(culling.NodeAt(Vec2(0, 0))->IsActiveSelf());
}

TEST_F(AreaManagerTest, AFreePlaceIsFoundAroundTakenCells) {
    Board& board = boardFixture->board;
    boardFixture->Make("dc_stone", {10, 10}, {2, 2});
    const std::optional<Cell> found = FindFreePlace(board, {10, 10}, {2, 2}, 20);
    ASSERT_TRUE(found);
    EXPECT_NE(*found, Cell(10, 10));
    // A 2 by 2 object covers its own cell and those one lower in x, in y and in both, so all four
    // must be free.
    for (const Cell& cell : {Cell(0, 0), Cell(-1, 0), Cell(0, -1), Cell(-1, -1)}) {
        EXPECT_FALSE(board.CellOccupiedByObject(*found + cell));
    }
    EXPECT_EQ(FindFreePlace(board, {20, 20}, {1, 1}, 20), Cell(20, 20));
    // The last argument bounds the search: at 0 even the free starting cell is not returned.
    EXPECT_EQ(FindFreePlace(board, {20, 20}, {1, 1}, 0), std::nullopt);
    // Outside the grid nothing fits.
    EXPECT_EQ(FindFreePlace(board, {200, 200}, {1, 1}, 3), std::nullopt);
    Cell result;
    // On failure the result still receives the starting cell, so only the return value tells
    // whether a place was found.
    EXPECT_FALSE(area->GetFreePlace({200, 200}, {1, 1}, result, 3));
    EXPECT_EQ(result, Cell(200, 200));
}

TEST_F(AreaManagerTest, EveryTapOnTheBoardReachesTheBubblesEvenWhileTheBoardIsLocked) {
    // Hides the fixture's recorder of the same name, which is therefore reached through this->taps
    // below.
    int taps = 0;
    area->BoardTapped().Connect(Root(), [&] { ++taps; });
    area->OnClick(At({270, 480}));
    area->DisableInteraction("dialog");
    area->OnClick(At({270, 480}));
    PointerEvent drag = At({270, 480});
    drag.dragging = true;
    area->OnClick(drag);
    EXPECT_EQ(taps, 2) << "the end of a drag is no tap";
    EXPECT_EQ(this->taps->clicks.size(), 1u) << "a locked board acts on nothing";
    EXPECT_FALSE(area->IsFishing());
}

TEST_F(AreaManagerTest, ACellIsHiddenOnlyByWhatIsDrawnNearerTheCamera) {
    const Cell cell{10, 10};
    const Vec3 middle = Isometric::PosToScreen(Vec2(cell));
    // The camera stands in front of the board, as the view puts it.
    camera->GetNode().SetPosition(Vec3(Vec2(middle), middle.z - AreaManager::kOffsetCameraZ));
    EXPECT_TRUE(area->IsCellVisible(cell));

    Node& behind = Root().AddChild("Behind");
    // A greater z is farther from the camera here, so this square lies behind the cell, and the
    // wall below, at a smaller z, in front.
    behind.SetPosition(Vec3(Vec2(middle), middle.z + 1));
    behind.Add<HitShape>(FigureOf(Rect{{-0.5f, -0.5f}, {0.5f, 0.5f}}));
    RunFrames();
    EXPECT_TRUE(area->IsCellVisible(cell)) << "what lies behind the cell hides nothing";

    Node& wall = Root().AddChild("Wall");
    wall.SetPosition(Vec3(Vec2(middle), middle.z - 1));
    wall.Add<HitShape>(FigureOf(Rect{{-0.5f, -0.5f}, {0.5f, 0.5f}}));
    RunFrames();
    EXPECT_FALSE(area->IsCellVisible(cell));
    EXPECT_TRUE(area->IsCellVisible({cell.x + 6, cell.y - 6})) << "the wall covers only its own part";
}

}  // namespace
}  // namespace quoffles
