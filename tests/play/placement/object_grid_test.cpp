/*
 * Checks where an object may be put down, and which markers the grid shows around it. A test fills
 * the board through the fixture, hands one object to the grid with SetBoardObject, then hovers it
 * over cells with FreeAt and reads the answer, the markers and the collisions. Those readings
 * describe the last place tested, so they belong after FreeAt. An object's position is its highest
 * corner: 2 by 2 at (10, 10) covers (9, 9) to (10, 10), and marker offsets count down from there.
 */
#include "play/placement/object_grid.h"

#include "board/grid/isometric.h"
#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

/// A fishing spot, where nothing is put.
class Whirl final : public Crate {
public:
    std::string Group() const override { return "maelstrom"; }
};

class ObjectGridTest : public EngineTest {
protected:
    ObjectGridTest() {
        // Built here rather than as a plain member because it needs Root(), and it has to exist
        // before its board is used below.
        boardFixture.emplace(Root());
        // Without this the tests would find no free place, since a locked area refuses objects.
        boardFixture->board.Grid().SetAreaUnlocked(1, true);
        grid = Root().AddChild("Grid").Add<ObjectGrid>(Land());
    }

    /// A pond over the cells from (25, 25) to (29, 29), and a cliff along x = 32 from y = 0 to 10.
    static ValleyLand Land() {
        ValleyLand land;
        land.lakes.push_back({.center = {27.5f, 27.5f}, .radius = {2.5f, 2.5f}});
        land.cliffs.push_back({.points = {{32, 0}, {32, 10}}});
        return land;
    }

    template <class T = Crate>
    T& Make(std::string_view kind, Cell pos, Vec2i size = {1, 1}) {
        return boardFixture->Make<T>(kind, pos, size);
    }

    /// Hovers the object over `cell` and tests it there.
    bool FreeAt(BoardObject& obj, Cell cell) {
        // Only the node moves; the object is not put on the board again at `cell`. No frame runs
        // before the question, so IsReady itself has to notice the new place.
        obj.GetNode().SetWorldPosition(Isometric::PosToScreen(Vec2(cell)));
        return grid->IsReady();
    }

    std::vector<const ObjectGrid::Marker*> Footprint() const {
        std::vector<const ObjectGrid::Marker*> found;
        // Markers from ActiveMarkers() on are not in use for this object and are left out.
        for (std::size_t k = 0; k < grid->ActiveMarkers(); ++k) {
            if (grid->Markers()[k].footprint) found.push_back(&grid->Markers()[k]);
        }
        return found;
    }

    std::optional<BoardFixture> boardFixture;
    Handle<ObjectGrid> grid;
};

TEST_F(ObjectGridTest, AFreePlaceShowsGreenAndTheRingShowsOnlyTheNeighboursFading) {
    Crate& bench = Make("dc_bench", {10, 10}, {2, 2});
    Make("dc_stone", {11, 10});     // Beside its position corner: a = -1, b = 0.
    Make("dc_far", {10 + 16, 10});  // 16 steps away, at the ring's edge: hidden.
    grid->SetBoardObject(&bench);
    EXPECT_TRUE(grid->IsReady());
    EXPECT_FALSE(grid->HasCollisions());
    // The ring reaches 16 cells past each side of the 2 by 2 footprint: 16 + 2 + 16 = 34.
    EXPECT_EQ(grid->ActiveMarkers(), std::size_t(34 * 34));
    const auto footprint = Footprint();
    ASSERT_EQ(footprint.size(), 4u);
    for (const auto* marker : footprint) {
        EXPECT_TRUE(marker->shown);
        EXPECT_EQ(marker->color, ObjectGrid::kFreeColor);
    }
    const ObjectGrid::Marker* near = grid->MarkerAt({-1, 0});
    ASSERT_NE(near, nullptr);
    EXPECT_TRUE(near->shown);
    // The alpha drops by 1/16 with each step from the footprint: one step leaves 15/16, and 16
    // steps leave 0, which is why dc_far is hidden.
    EXPECT_FLOAT_EQ(near->color.a, 15.0f / 16);
    EXPECT_FALSE(grid->MarkerAt({-16, 0})->shown);
    EXPECT_FALSE(grid->MarkerAt({-2, 0})->shown);  // No object there.
    // Its own old cells never block it.
    EXPECT_TRUE(FreeAt(bench, {10, 11}));
}

TEST_F(ObjectGridTest, AnotherObjectUnderTheFootprintTurnsItRedAndIsTintedUntilTheObjectMovesOn) {
    Crate& bench = Make("dc_bench", {10, 10}, {2, 2});
    Crate& stone = Make("dc_stone", {20, 20});
    grid->SetBoardObject(&bench);
    // The bench now covers (20, 20) to (21, 21). Only one of its cells meets the stone, yet all
    // four markers turn red.
    EXPECT_FALSE(FreeAt(bench, {21, 21}));
    EXPECT_TRUE(grid->HasCollisions());
    for (const auto* marker : Footprint()) EXPECT_EQ(marker->color, ObjectGrid::kBusyColor);
    ASSERT_EQ(grid->CollisionObjects().size(), 1u);
    EXPECT_EQ(grid->CollisionObjects().front().Get(), &stone);

    EXPECT_TRUE(FreeAt(bench, {15, 15}));
    EXPECT_TRUE(grid->CollisionObjects().empty());
    grid->SetBoardObject(nullptr);
    EXPECT_FALSE(grid->HasCollisions());
}

TEST_F(ObjectGridTest, TilesAndWhatKeepsOffTilesBlockEachOther) {
    Make<Paving>("tl_path", {5, 5});
    Make("sb_bed", {7, 7});
    Make("bl_barn", {9, 9});  // Its kind has no row that lets tiles lie under it.
    Make("dc_bench", {11, 11});
    // The fixture puts the tile straight under the bench, without asking the grid.
    Make<Paving>("tl_under_bench", {11, 11});

    Paving& tile = Make<Paving>("tl_new", {0, 0});
    grid->SetBoardObject(&tile);
    EXPECT_FALSE(FreeAt(tile, {5, 5})) << "onto a tile";
    EXPECT_FALSE(FreeAt(tile, {7, 7})) << "onto a seedbed";
    EXPECT_FALSE(FreeAt(tile, {9, 9})) << "onto a building";
    EXPECT_TRUE(FreeAt(tile, {13, 13})) << "onto free ground";

    Crate& seedbed = Make("sb_new", {1, 1});
    grid->SetBoardObject(&seedbed);
    EXPECT_FALSE(FreeAt(seedbed, {5, 5})) << "a seedbed onto a tile";
    Crate& decor = Make("dc_new", {2, 2});
    grid->SetBoardObject(&decor);
    EXPECT_TRUE(FreeAt(decor, {5, 5})) << "a decoration onto a tile";
    EXPECT_FALSE(FreeAt(decor, {11, 11})) << "onto a decoration that stands on a tile";
}

TEST_F(ObjectGridTest, FencesOfOneKindShareTheirEndCellsOnly) {
    Make("dc_fence_wood", {10, 10}, {1, 3});  // Cells (10, 8) to (10, 10).
    Crate& fence = Make("dc_fence_wood", {0, 0}, {1, 3});
    grid->SetBoardObject(&fence);
    // At (10, 12) the fence covers (10, 10) to (10, 12) and shares just the end cell (10, 10). One
    // step lower it would also cover (10, 9), the other's middle.
    EXPECT_TRUE(FreeAt(fence, {10, 12})) << "its end on the other's end";
    EXPECT_FALSE(FreeAt(fence, {10, 11})) << "its end on the other's middle";
    Crate& other = Make("dc_fence_stone", {0, 5}, {1, 3});
    grid->SetBoardObject(&other);
    // The same single end cell is shared as above, so only the kind makes the difference.
    EXPECT_FALSE(FreeAt(other, {10, 12})) << "another kind of fence";
}

TEST_F(ObjectGridTest, WaterSpotsLockedAreasAndTheGridsEdgeAreNoPlace) {
    Make<Whirl>("bl_fishing_spot", {15, 15});
    Crate& bench = Make("dc_bench", {10, 10}, {2, 2});
    grid->SetBoardObject(&bench);
    EXPECT_FALSE(FreeAt(bench, {27, 27})) << "in the pond";
    EXPECT_FALSE(FreeAt(bench, {32, 5})) << "on the cliff";
    // Covers x = 33 and 34, just clear of the cliff at x = 32.
    EXPECT_TRUE(FreeAt(bench, {34, 5})) << "beyond it";
    EXPECT_TRUE(FreeAt(bench, {22, 22}));
    EXPECT_FALSE(FreeAt(bench, {15, 16})) << "over a fishing spot";
    EXPECT_FALSE(FreeAt(bench, {-5, -5})) << "half outside the grid";
    EXPECT_FALSE(grid->MarkerAt({1, 1})->shown);
    // Comes last because it shuts the area that the constructor opened.
    boardFixture->board.Grid().SetAreaUnlocked(1, false);
    EXPECT_FALSE(FreeAt(bench, {3, 3})) << "in a locked area";
}

TEST_F(ObjectGridTest, FlippingTestsAgainWithTheSidesSwapped) {
    Crate& bench = Make("dc_long", {10, 10}, {3, 1});
    // Clear of the bench as it lies, over (8, 10) to (10, 10), but under its end once it is
    // flipped.
    Make("dc_stone", {10, 8});
    grid->SetBoardObject(&bench);
    EXPECT_TRUE(grid->IsReady());
    bench.SetFlipped(true);  // Now 1 by 3, over (10, 8) to (10, 10).
    EXPECT_FALSE(grid->IsReady());
    bench.SetFlipped(false);
    EXPECT_TRUE(grid->IsReady());
}

}  // namespace
}  // namespace quoffles
