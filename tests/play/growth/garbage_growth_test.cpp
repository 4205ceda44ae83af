/*
 * Checks how garbage grows on a small board: how many objects a schedule earns, where an absence
 * puts them, which kind is chosen, and which cells a fertiliser fills. The fixture owns the board,
 * the tables read from JSON and the seeded random source, and hands them to a GarbageGrowth that a
 * test asks for. A test first places objects or drops kinds from the table, then grows, then reads
 * the result back from the board by area, by position or by footprint. What already stands on the
 * board thus carries over from one growth to the next.
 */
#include "play/growth/garbage_growth.h"

#include <gmock/gmock.h>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/objects/board_object_factory.h"
#include "board/path/find_path.h"
#include "core/data/items/supplies.h"
#include "engine/data/json.h"
#include "engine/data/random.h"
#include "objects/active/active_object.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Stands both for garbage that a test places and for garbage that grows, so the board lists them
// alike and a test tells them apart by kind, area or order.
class Weed final : public BoardObject {
public:
    bool CanMove() const override { return false; }
    bool CanSelect() const override { return true; }
    std::string Group() const override { return "garbage"; }
};

/// Something the hedgehog works at.
class Site final : public ActiveObject {
public:
    bool CanMove() const override { return false; }
    bool CanSelect() const override { return true; }
    std::string Group() const override { return "site"; }
    std::string GetHintDesc() const override { return {}; }

protected:
    // The site matters here for where it stands and where it is worked at, so it has no task to
    // give.
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string&, int) override { return nullptr; }
};

// The row type appears in the return type alone, so the caller has to name it.
template <class Row>
std::vector<Row> Rows(std::string_view json) {
    return FromJson<std::vector<Row>>(Json::Parse(json));
}

// Three areas side by side, each 10 by 10 cells: 1 from x 0, 2 from x 10, 3 from x 20. The column x 5 of
// area 1 is a path. Areas 1 and 2 are open.
std::vector<Areas> ThreeAreas() {
    std::vector<Areas> areas(3);
    // The index is one less than the area's number: id 2 fills x 20 to 29, which the tables call
    // area 3.
    for (int id = 0; id < 3; ++id) {
        for (int y = 0; y < 10; ++y) {
            for (int x = id * 10; x < id * 10 + 10; ++x) {
                (id == 0 && x == 5 ? areas[id].paths : areas[id].expansions).emplace_back(x, y);
            }
        }
    }
    return areas;
}

class GarbageGrowthTest : public EngineTest {
protected:
    // The board is a member and so exists before this body runs. Area 3 is left locked, to show
    // that its schedule and its maximum count for nothing until it opens.
    GarbageGrowthTest() {
        board.Grid().SetAreaUnlocked(1, true, false);
        board.Grid().SetAreaUnlocked(2, true, false);
    }

    // Makes a new instance on each call, over the same board. The tests that set water or a cell
    // to keep free therefore hold on to one instance for all their growing.
    GarbageGrowth Growth() {
        return GarbageGrowth(
            board, areas, garbages,
            [](std::string_view kind) { return kind == "ga_big" ? Vec2i(2, 2) : Vec2i(1, 1); },
            [this](LevelObjectPtr record) -> BoardObject* {
                // Has to agree with the size callback above: a place is sought by that size and
                // the object is built with this one. The kind is read here, before the record is
                // moved into the object.
                const Vec2i size = record->kind == "ga_big" ? Vec2i(2, 2) : Vec2i(1, 1);
                const ImportLevelData art({{record->kind.ToString(), {.animations = nullptr, .size = size}}});
                return &BoardObjectFactory(board, parent, ValleyMode::SELF, &art)
                            .Create<Weed>(std::move(record));
            },
            random);
    }

    // Puts an object on the board without asking whether it may stand there. It restores and
    // registers the object itself, two steps that the creating callback in Growth() leaves out and
    // that the tests still expect of whatever grows.
    Weed& Place(std::string_view kind, Cell cell) {
        auto record = std::make_shared<LevelObject>(LevelObject::Create(kind, cell));
        Weed& weed = BoardObjectFactory(board, parent, ValleyMode::SELF).Create<Weed>(record);
        weed.Restore();
        board.AddBoardObject(weed);
        return weed;
    }

    // Narrows a group to make its choice predictable: without ga_big, the stone group has just
    // ga_stone left for area 1. Call it before Growth().
    void Forget(std::string_view kind) {
        std::erase_if(garbages, [=](const Data::GarbageItem& row) { return row.kind == kind; });
    }

    /// Of each kind, by area.
    std::map<int, std::map<std::string, int>> Census() const {
        std::map<int, std::map<std::string, int>> census;
        // Counts an object once, in the area of its position, whatever its size. Areas and kinds
        // with no object get no entry, so absence is tested with contains().
        for (const BoardObject& object : board.GetBoardObjects())
            ++census[board.Grid().GetAreaID(object.Position())][object.Kind().ToString()];
        return census;
    }

    // Keeps the board's own order, which the ring test reads as the order of growth.
    std::vector<Cell> Positions() const {
        std::vector<Cell> cells;
        for (const BoardObject& object : board.GetBoardObjects()) cells.push_back(object.Position());
        return cells;
    }

    Board board{std::make_unique<GameGrid>(ThreeAreas(), Vec2i(30, 10), Cell(0, 0)), {}};
    Node& parent = Root().AddChild("Board");
    Random random{7};
    // Each 1H is one interval, so area 1 earns four bushes in four hours. Area 2 has a maximum for
    // bushes but no schedule of its own, and stone has a maximum but no schedule anywhere, so the
    // stone tests use a fertiliser or ask for a kind directly.
    std::vector<Data::ExpansionItem> areas = Rows<Data::ExpansionItem>(R"([
        {"id": 1, "raw_garbageMax": "bush 2; stone 9; event 3", "raw_garbageGrow": "bush 1H 1H 1H 1H; event 1H"},
        {"id": 2, "raw_garbageMax": "bush 4", "raw_specialMax": "flower 1", "raw_specialGrow": "flower 1H 1H"},
        {"id": 3, "raw_garbageMax": "bush 9", "raw_garbageGrow": "bush 1H 1H 1H 1H 1H 1H"}])");
    // ga_rose is found through its special group, flower, not through its group. ga_loose and
    // ga_ghost name no area, and ga_ghost belongs to another event than ga_pumpkin.
    std::vector<Data::GarbageItem> garbages = Rows<Data::GarbageItem>(R"([
        {"kind": "ga_bush", "group": "bush", "probability": 1, "expansions": [1, 2, 3]},
        {"kind": "ga_rose", "group": "rose", "specialGroup": "flower", "probability": 1, "expansions": [2]},
        {"kind": "ga_stone", "group": "stone", "probability": 1, "expansions": [1]},
        {"kind": "ga_big", "group": "stone", "probability": 1, "expansions": [1]},
        {"kind": "ga_loose", "group": "stone", "probability": 5, "expansions": []},
        {"kind": "ga_pumpkin", "group": "event", "probability": 1, "events": [7], "expansions": [1]},
        {"kind": "ga_ghost", "group": "event", "probability": 1, "events": [9]}])");
};

TEST(GarbageGrowthCount, EachIntervalOfAScheduleGrowsOneObjectOnceItHasPassed) {
    // The intervals follow one another: the first object is due at 3600 and the second at 3600 +
    // 7200 = 10800, both inclusive. After that the schedule is used up, so a whole day still gives
    // 2. A negative time gives 0.
    const std::vector<int> schedule{3600, 7200};
    const struct {
        int seconds;
        int count;
    } cases[] = {{-60, 0}, {0, 0}, {3599, 0}, {3600, 1}, {10799, 1}, {10800, 2}, {86400, 2}};
    for (const auto& [seconds, count] : cases)
        EXPECT_EQ(GetGarbageGrowthCount(schedule, seconds), count) << seconds;
    EXPECT_EQ(GetGarbageGrowthCount({}, 86400), 0);
}

TEST_F(GarbageGrowthTest, AnAbsenceSpreadsEachGroupOverTheOpenAreasUpToTheirMaxima) {
    // Area 1 earns 4 bushes, and the locked area 3 earns none; area 1 already has its two.
    Place("ga_bush", {1, 1});
    Place("ga_bush", {2, 2});
    // Area 1 has room for 2 - 2 = 0 bushes and area 2 for 4 - 0 = 4.
    Growth().GrowDailyGarbage(4 * 3600, {});

    const auto census = Census();
    EXPECT_EQ(census.at(1).at("ga_bush"), 2);
    EXPECT_EQ(census.at(2).at("ga_bush"), 4)
        << "area 2 earned none, but takes what area 1 cannot, to its maximum";
    EXPECT_FALSE(census.contains(3));
    EXPECT_FALSE(census.at(1).contains("ga_pumpkin")) << "no event runs";
    EXPECT_EQ(census.at(2).at("ga_rose"), 1) << "its special maximum, although it earned two";

    // The two placed bushes pass through this loop as well, and meet it because Place() restores
    // and registers them.
    for (const BoardObject& object : board.GetBoardObjects()) {
        EXPECT_TRUE(object.Restored());
        EXPECT_TRUE(board.IsObjectRegistered(object));
        EXPECT_FALSE(object.Record().param) << object.Id();
        EXPECT_NE(board.Grid().GetCellPermissions(object.Position()), GameGridCell::PERM_PATH) << object.Id();
    }
}

TEST_F(GarbageGrowthTest, AnotherAbsenceGrowsNothingOnceTheAreasAreFull) {
    Growth().GrowDailyGarbage(4 * 3600, {});
    const std::size_t grown = Positions().size();
    // This is a new instance, so what holds it back is the objects standing on the board.
    Growth().GrowDailyGarbage(4 * 3600, {});
    EXPECT_EQ(Positions().size(), grown);
    // A clock that went back by a day must neither grow anything nor take anything away.
    Growth().GrowDailyGarbage(-86400, {});
    EXPECT_EQ(Positions().size(), grown);
}

TEST_F(GarbageGrowthTest, EventGarbageGrowsOnlyWhileItsEventRuns) {
    // One hour completes the event group's single interval, so one object is earned although the
    // maximum is 3.
    Growth().GrowDailyGarbage(3600, std::vector{7});
    EXPECT_EQ(Census()[1]["ga_pumpkin"], 1);
}

TEST_F(GarbageGrowthTest, AKindGrowsOnlyWhereItsAreasAllow) {
    Forget("ga_big");
    GarbageGrowth growth = Growth();
    EXPECT_EQ(growth.ChooseGrowGarbageKind("stone", 2, {}, false), std::nullopt);
    // ga_loose has five times the probability of ga_stone, so ten draws would hardly miss it if it
    // were let in.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(growth.ChooseGrowGarbageKind("stone", 1, {}, false), "ga_stone")
            << "ga_loose names no area";
    EXPECT_EQ(growth.ChooseGrowGarbageKind("flower", 2, {}, false), "ga_rose");
    EXPECT_EQ(growth.ChooseGrowGarbageKind("event", 1, {}, true), std::nullopt);
    EXPECT_EQ(growth.ChooseGrowGarbageKind("event", 1, std::vector{8}, true), std::nullopt);
    // One running event in common is enough, wherever it is in the list.
    EXPECT_EQ(growth.ChooseGrowGarbageKind("event", 1, std::vector{8, 7}, true), "ga_pumpkin");
    // With true as the last argument a kind that names no area may grow; the same call with false
    // finds nothing.
    EXPECT_EQ(growth.ChooseGrowGarbageKind("event", 1, std::vector{9}, true), "ga_ghost");
    EXPECT_EQ(growth.ChooseGrowGarbageKind("event", 1, std::vector{9}, false), std::nullopt)
        << "it names no area";
}

TEST_F(GarbageGrowthTest, AFertiliserFillsTheNearestFreePlacesRingByRing) {
    const auto fertilizer = FromJson<Data::FertilizerItem>(
        Json::Parse(R"({"kind": "fe_stone", "type": "Fertilizer", "effect": "stone_grown 3"})"));
    // Leaves a kind of one cell, so that three objects take exactly three places.
    Forget("ga_big");
    Place("ga_stone", {3, 2});
    EXPECT_EQ(Growth().GrowGarbage(fertilizer, {3, 3}, {}), 3);

    // The tapped cell first, then its ring from the left, above before below.
    std::vector<Cell> grown = Positions();
    // The placed stone was added first; without it the list holds just what grew.
    grown.erase(grown.begin());
    EXPECT_THAT(grown, ElementsAre(Cell(3, 3), Cell(2, 2), Cell(2, 4)));
}

TEST_F(GarbageGrowthTest, LargeGarbageFromAFertiliserNeverOverlaps) {
    auto fertilizer = FromJson<Data::FertilizerItem>(
        Json::Parse(R"({"kind": "fe_big", "type": "Fertilizer", "effect": "stone_grown 4"})"));
    Forget("ga_stone");
    EXPECT_EQ(Growth().GrowGarbage(fertilizer, {7, 5}, {}), 4);
    std::set<Cell, decltype([](Cell a, Cell b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); })> cells;
    for (const BoardObject& object : board.GetBoardObjects()) {
        // A 2 by 2 object reaches left and up from its position: at (7, 5) it covers x 6 to 7 and
        // y 4 to 5. One at x 6 would lie on the path at x 5 although its own position is beside
        // it, so all four cells are checked.
        for (const Cell& cell : {object.Position(), object.Position() - Cell(1, 0),
                                 object.Position() - Cell(0, 1), object.Position() - Cell(1, 1)}) {
            // insert() reports false for a cell that is already in the set, which means two
            // objects overlap.
            EXPECT_TRUE(cells.insert(cell).second) << cell.x << " " << cell.y;
            EXPECT_EQ(board.Grid().GetAreaID(cell), 1);
            EXPECT_NE(cell.x, 5) << "on the path";
        }
    }
}

TEST_F(GarbageGrowthTest, NothingGrowsInWater) {
    const auto fertilizer = FromJson<Data::FertilizerItem>(
        Json::Parse(R"({"kind": "fe_any", "type": "Fertilizer", "effect": "garbage_grown 9"})"));
    GarbageGrowth growth = Growth();
    growth.SetWater([](Cell cell) { return cell.x >= 7 && cell.x <= 8; });
    EXPECT_EQ(growth.GrowGarbage(fertilizer, {7, 4}, {}), 0);
    // Next to the water there is room for all nine, on the dry side and beyond.
    EXPECT_EQ(growth.GrowGarbage(fertilizer, {6, 4}, {}), 9);
    growth.GrowDailyGarbage(4 * 3600, {});
    for (const BoardObject& object : board.GetBoardObjects()) {
        // Goes by the footprint, since a 2 by 2 object at x 9 would stand in the water with its
        // left half.
        for (int x = object.Footprint().min.x; x <= object.Footprint().max.x; ++x) {
            EXPECT_TRUE(x < 7 || x > 8) << object.Kind().ToString() << " at " << x;
        }
    }
}

TEST_F(GarbageGrowthTest, AFertiliserOnAPathALockedAreaOrAnObjectGrowsNothing) {
    const auto fertilizer = FromJson<Data::FertilizerItem>(
        Json::Parse(R"({"kind": "fe_any", "type": "Fertilizer", "effect": "garbage_grown 2"})"));
    Place("ga_bush", {1, 1});
    // In turn the path, the locked area 3, and the bush placed above.
    for (const Cell& cell : {Cell(5, 5), Cell(25, 5), Cell(1, 1)}) {
        EXPECT_EQ(Growth().GrowGarbage(fertilizer, cell, {}), 0) << cell.x;
    }
    EXPECT_THAT(Positions(), SizeIs(1));
    // "garbage" takes any group of the area but the event's.
    EXPECT_EQ(Growth().GrowGarbage(fertilizer, {1, 2}, {}), 2);
    const auto census = Census();
    EXPECT_FALSE(census.at(1).contains("ga_pumpkin"));
}

TEST_F(GarbageGrowthTest, WhatGrowsLeavesFreeTheCellsTheHedgehogWorksFromAndStandsOn) {
    // He works at the site from the cell before it, (3, 4), and stands at (2, 3).
    auto record = std::make_shared<LevelObject>(LevelObject::Create("ga_site", {3, 3}));
    Site& site = BoardObjectFactory(board, parent, ValleyMode::SELF).Create<Site>(record);
    site.Restore();
    board.AddBoardObject(site);
    const Cell workPlace = FindPath::WorkPlaceOn(board, site);
    ASSERT_EQ(workPlace, Cell(3, 4));
    const auto fertilizer = FromJson<Data::FertilizerItem>(
        Json::Parse(R"({"kind": "fe_any", "type": "Fertilizer", "effect": "garbage_grown 12"})"));
    GarbageGrowth growth = Growth();
    // He is no board object, so his cell has to be named. The work place is not named: growth has
    // to find it from the site.
    growth.KeepFree({2, 3});
    // A tapped cell that must stay free does not stop the growth, unlike a path, a locked area or
    // an occupied cell, which give 0.
    EXPECT_EQ(growth.GrowGarbage(fertilizer, {3, 4}, {}), 12) << "around the work place, not on it";
    growth.GrowDailyGarbage(4 * 3600, {});

    EXPECT_EQ(FindPath::WorkPlaceOn(board, site), workPlace);
    EXPECT_FALSE(board.CellOccupiedByObject({2, 3}));
    for (const BoardObject& object : board.GetBoardObjects()) {
        // The site was compared with its work place above.
        if (&object == &site) continue;
        // Nothing stands where he would work at it, which would send him to the far side of that.
        EXPECT_EQ(FindPath::WorkPlaceOn(board, object),
                  FindPath::PlainWorkPlace(object.Position(), object.Size()))
            << object.Kind().ToString() << " at " << object.Position().x << " " << object.Position().y;
    }
}

}  // namespace
}  // namespace quoffles
