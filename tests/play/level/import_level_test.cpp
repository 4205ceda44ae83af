// Loading a valley onto the board: which objects come when, where the view opens, and what a record that
// cannot be made costs.

#include "play/level/import_level.h"

#include <algorithm>
#include <ranges>

#include "board/animation/import_level_data.h"
#include "board/grid/isometric.h"
#include "board/level/level.h"
#include "board/objects/board_object_factory.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "play/camera/area_manager.h"
#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::HasSubstr;

/// Gives up once its node is made, as a class does whose table lacks the kind's row.
class Broken final : public Crate {
protected:
    // The text of the exception matters: the test of the skipped records looks for it in the error
    // log.
    void OnCreate() override { throw std::invalid_argument("no row for " + Kind().ToString()); }
};

// Loads levels without the whole game: a camera, an area manager and the loader stand under the
// root, and each test makes its own small level of records. The part of a kind before the
// underscore chooses the class, so "cr" and "bl" make plain crates, "gb" makes one that throws,
// and "zz" is left unregistered.
class ImportLevelTest : public EngineTest {
protected:
    ImportLevelTest()
        : art(ImportLevelData::Kinds{{"cr_bench", {.animations = nullptr, .size = Vec2i(2, 1)}}}) {
        Service<Screen>().Resize({540, 960});
        Node& lens = Root().AddChild("Camera");
        Camera& camera = lens.Add<Camera>();
        // The area manager takes the camera, so the camera is made first. The tests find this
        // manager again through AreaManager::Instance().
        Root().AddChild("View").Add<AreaManager>(camera, Rect{{-40, -30}, {40, 30}});
        kinds.Register<Crate>("cr");
        // A house is an ordinary crate here, so the loader can know it as the start only by its
        // kind or record, not by a class of its own.
        kinds.Register<Crate>("bl");
        kinds.Register<Broken>("gb");
        loader = Root().AddChild("ImportLevel").Add<ImportLevel>(kinds, art);
    }

    // Replaces the level of an earlier call, so a reference returned before is no longer valid.
    // The board takes over the records, and the level takes over the board.
    Level& MakeLevel(std::vector<LevelObjectPtr> records) {
        auto board = std::make_unique<Board>(
            std::make_unique<GameGrid>(BoardFixture::OneArea(), Vec2i(40, 40), Cell(-5, -5)),
            std::move(records));
        level.emplace(nullptr, std::move(board));
        return *level;
    }

    static LevelObjectPtr Record(std::string_view kind, Cell pos) {
        return std::make_shared<LevelObject>(LevelObject::Create(kind, pos));
    }

    // Keeps the order in which the board gives its objects out. The batch test relies on that
    // order when it drops the first batch to get at the later one.
    std::vector<BoardObject*> OnBoard() const {
        std::vector<BoardObject*> objects;
        for (BoardObject& obj : level->Board().GetBoardObjects()) objects.push_back(&obj);
        return objects;
    }

    BoardObjectKinds kinds;
    ImportLevelData art;
    Handle<ImportLevel> loader;
    std::optional<Level> level;
};

TEST_F(ImportLevelTest, TheHundredNearestComeFirstAndTheRestAFrameLaterBeforeTheValleyCountsAsLoaded) {
    const Cell house{20, 20};
    std::vector<LevelObjectPtr> records;
    records.reserve(250);
    // Fills rows of 40 from the corner (-5, -5): i = 0 gives (-5, -5), i = 39 gives (34, -5) and i
    // = 248 gives (3, 1). The house is the last record but has distance 0, so a loader that went
    // by the order of the records would fail.
    for (int i = 0; i < 249; ++i) records.push_back(Record("cr_box", {i % 40 - 5, i / 40 - 5}));
    records.push_back(Record("bl_house", house));
    Level& valley = MakeLevel(records);

    // The task runs at once up to its first pause, so the first batch is on the board before any
    // frame has been run.
    const auto load = loader->StartTask(loader->LoadFriendLevelAsync(&valley));
    const auto distance = [house](const BoardObject* o) { return glm::length(Vec2(o->Position() - house)); };
    std::vector<BoardObject*> first = OnBoard();
    ASSERT_EQ(first.size(), ImportLevel::kFirstBatch);
    EXPECT_FALSE(loader->IsLevelLoaded());
    // Until the last batch is in, the loader gives out no board, so nobody can take a half filled
    // one for the valley.
    EXPECT_EQ(loader->GetLoadedBoard(), nullptr);
    // The view opens over the start, the house of a friend's valley.
    EXPECT_EQ(Isometric::ScreenToPos(Vec2(AreaManager::Instance()->PointPosition())), house);

    RunFrames();
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(loader->IsLevelLoaded());
    const std::vector<BoardObject*> all = OnBoard();
    ASSERT_EQ(all.size(), 250u);
    // The farthest of the first batch sets the bound. Later objects may be just as far, since
    // several cells can share a distance.
    const auto farthestFirst = std::ranges::max(first | std::views::transform(distance));
    for (BoardObject* later : all | std::views::drop(ImportLevel::kFirstBatch))
        EXPECT_GE(distance(later), farthestFirst);
    EXPECT_EQ(loader->GetLoadedBoard(), &valley.Board());
    EXPECT_TRUE(valley.Board().Grid().IsAreaUnlocked(1));
}

TEST_F(ImportLevelTest, ARecordThatCannotBeMadeIsLoggedAndSkippedAndTheValleyStillOpens) {
    // The two bad records fail in different ways: "gb" has a class that throws while it is made,
    // "zz" has no class at all. The good boxes before and after them show that the loading goes
    // on.
    Level& valley = MakeLevel({Record("cr_box", {1, 1}), Record("gb_unknown_box", {2, 2}),
                               Record("zz_nothing", {3, 3}), Record("cr_box", {4, 4})});
    Await(loader->LoadFriendLevelAsync(&valley));

    EXPECT_TRUE(loader->IsLevelLoaded());
    EXPECT_EQ(OnBoard().size(), 2u);
    // The records stay, so that the valley saves them as it found them.
    EXPECT_EQ(valley.Board().LevelObjects().size(), 4u);
    // Nothing of the object that gave up is left waiting to be shown.
    EXPECT_EQ(loader->HiddenObjects().ChildCount(), 0u);
    const std::vector<std::string> errors = TakeLog(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("no row for gb_unknown_box"));
    // There is no house, so the distances count from (0, 0): (2, 2) comes before (3, 3), and the
    // errors follow in that order.
    EXPECT_THAT(errors[1], HasSubstr("Can't be here! type=zz; kind = zz_nothing"));
}

TEST_F(ImportLevelTest, WithoutAHouseTheViewOpensOverTheFirstCell) {
    Level& valley = MakeLevel({Record("cr_box", {10, 12})});
    Await(loader->LoadFriendLevelAsync(&valley));
    // The start is the cell (0, 0), neither the grid's corner at (-5, -5) nor the only object at
    // (10, 12).
    EXPECT_EQ(Isometric::ScreenToPos(Vec2(AreaManager::Instance()->PointPosition())), Cell(0, 0));
}

TEST_F(ImportLevelTest, ObjectsOfOneKindAreAddedInARowWhileThereIsRoom) {
    Level& valley = MakeLevel({Record("cr_box", {6, 5})});
    Await(loader->LoadFriendLevelAsync(&valley));
    BoardObject& first = loader->AddBoardObject("cr_bench", std::string());
    // An added object is not yet registered on the board, although it has a position already.
    EXPECT_FALSE(valley.Board().IsObjectRegistered(first));
    RunSeconds(2);
    BoardObject& second = loader->AddBoardObject("cr_bench", std::string());
    // The bench measures 2 by 1 cells, so the next one stands two cells further along x, right
    // beside the first.
    EXPECT_EQ(second.Position(), first.Position() + Cell(2, 0));
    EXPECT_EQ(loader->NewBoardObject(), &second);

    // A kind without a size cannot be added.
    EXPECT_THROW(loader->AddBoardObject("cr_box", std::string()), std::invalid_argument);
    // The same kind through the NewBoardObjects interface: there the refusal comes back as null
    // and not as an exception. The cast is what selects that version of the method.
    EXPECT_EQ(static_cast<NewBoardObjects&>(*loader).AddBoardObject("cr_box", std::string_view()), nullptr);
}

}  // namespace
}  // namespace quoffles
