/*
 * Follows a board object from its record to its nodes, and its changes from a setter to whoever
 * has to know. Setters raise dirty flags, and a pass in each frame offers them to the object,
 * reports a modification through evObjectModified and clears the flags that were handled. Changes
 * count as modifications only once the object is restored. The factory places objects and their
 * layers, the kinds choose a class by prefix, and a progress bar at the end scales its fill.
 */
#include "board/objects/board_object.h"

#include <gmock/gmock.h>

#include "board/grid/isometric.h"
#include "board/objects/board_object_progress_bar.h"
#include "engine/graphics/sprite_drawable.h"
#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardObjectTest : public EngineTest {
protected:
    // Built on the engine's root, which exists by now because the base class is constructed before
    // the members.
    BoardFixture m_Level{Root()};
};

TEST_F(BoardObjectTest, AFlippedObjectSwapsItsSizeAndIsMirrored) {
    Crate& crate = m_Level.Make("dc_crate", {4, 4}, {3, 2});
    crate.SetFlipped(true);
    // A 3 by 2 crate covers 2 by 3 cells when flipped. RealSize keeps the unflipped measure, so
    // the two must not be mixed up when asking which cells are covered.
    EXPECT_EQ(crate.Size(), Vec2i(2, 3));
    EXPECT_EQ(crate.RealSize(), Vec2i(3, 2));
    EXPECT_EQ(crate.GetNode().Scale(), Vec2(-1, 1));
    // The collider key differs for a flipped object, so that its mirrored shape is kept apart in
    // the cache.
    EXPECT_EQ(crate.ColliderCacheKey(), "dc_crate_l");
    EXPECT_EQ(Vec2(crate.GetNode().WorldPosition()), Vec2(Isometric::PosToScreen(Cell(4, 4))));
}

TEST_F(BoardObjectTest, ThePassReportsTheChangeBeforeTheNewPicture) {
    Crate& crate = m_Level.Make("dc_crate", {4, 4});
    std::vector<DirtyFlags> heard;
    // Notes the flags as they stand at the moment of the report, to show what is already cleared
    // by then and what still waits.
    crate.evObjectModified.Connect(*this, [&](BoardObject&) { heard.push_back(crate.Dirty()); });
    crate.m_Handled.clear();  // Its joining the board.
    crate.SetFlipped(true);
    crate.SetDirty(DirtyFlags::HINT);
    RunFrames();
    // The flags are offered one by one in this order. COLLIDER is handled before the report and so
    // is missing from what the listener sees, while MODIFIED and FLIPPED are still set there. HINT
    // was offered but not taken.
    EXPECT_THAT(crate.m_Handled, ElementsAre(DirtyFlags::NONE, DirtyFlags::HINT, DirtyFlags::COLLIDER,
                                             DirtyFlags::MODIFIED, DirtyFlags::FLIPPED));
    EXPECT_THAT(heard, ElementsAre(DirtyFlags::HINT | DirtyFlags::MODIFIED | DirtyFlags::FLIPPED));
    EXPECT_EQ(crate.Dirty(), DirtyFlags::HINT) << "nobody handles it, so it is offered again";
    crate.m_HandlesHint = true;
    RunFrames();
    EXPECT_EQ(crate.Dirty(), DirtyFlags::NONE);
}

TEST_F(BoardObjectTest, NothingCountsAsAChangeBeforeRestoring) {
    // Made through the factory directly, since Restore has to be called by the test itself.
    Crate& crate =
        m_Level.factory.Create<Crate>(std::make_shared<LevelObject>(LevelObject::Create("dc_crate", {1, 1})));
    crate.SetFlipped(true);
    crate.SetPosition({2, 2});
    // The flip still asks for a new collider and picture, but MODIFIED is missing: loading an
    // object must not make it look changed.
    EXPECT_EQ(crate.Dirty(), DirtyFlags::COLLIDER | DirtyFlags::FLIPPED);
    crate.Restore();
    crate.ResetDirty(crate.Dirty());
    // The object already stands here from before the restore, so the setter has nothing to do and
    // raises no flag.
    crate.SetPosition({2, 2});
    EXPECT_EQ(crate.Dirty(), DirtyFlags::NONE) << "the same place";
    crate.SetPosition({3, 2});
    EXPECT_EQ(crate.Dirty(), DirtyFlags::MODIFIED);
}

// Work done off screen must reach the save before it is scrolled into view, or a quit would lose it.
TEST_F(BoardObjectTest, AnObjectOffScreenStillReportsItsChanges) {
    Crate& crate = m_Level.Make("dc_crate", {4, 4});
    int reports = 0;
    crate.evObjectModified.Connect(*this, [&](BoardObject&) { ++reports; });
    crate.GetNode().SetActive(false);
    crate.SetFlipped(true);
    RunFrames(3);
    // Three frames give one report, as MODIFIED is cleared by the first. COLLIDER and FLIPPED stay
    // until the node is active again, and waking it does not report the change twice.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(crate.Dirty(), DirtyFlags::COLLIDER | DirtyFlags::FLIPPED) << "the pictures wait";
    crate.GetNode().SetActive(true);
    RunFrames();
    EXPECT_EQ(crate.Dirty(), DirtyFlags::NONE);
    EXPECT_EQ(reports, 1);
}

TEST_F(BoardObjectTest, TheStateComesFromTheRecordOrIsEmpty) {
    struct Case {
        std::optional<std::string> param;
        int state;
    };
    // Missing, null, wrongly shaped, broken and refused parameters must all end in state 0 with
    // the object restored, so one bad record does not stop a valley from loading.
    for (const Case& c : {Case{R"({"state":3})", 3}, Case{std::nullopt, 0}, Case{"null", 0}, Case{"[1,2]", 0},
                          Case{"{broken", 0}, Case{R"({"state":-1})", 0}}) {
        Crate& crate = m_Level.Make(
            std::make_shared<LevelObject>(LevelObject::Create("dc_crate", {1, 1}, c.param)), {1, 1}, false);
        EXPECT_EQ(crate.m_Params.state, c.state) << c.param.value_or("none");
        EXPECT_TRUE(crate.Restored());
    }
    // Only the negative state leads to an error in the log. Text that is broken or of the wrong
    // shape falls back without one.
    EXPECT_EQ(TakeLog(LogType::Error).size(), 1u) << "the state that the class refused";
    // Empty parameters are written as "null", one of the texts that was read back as state 0
    // above.
    EXPECT_EQ(BoardObject::SerializeParams(Json()), "null");
    EXPECT_EQ(BoardObject::SerializeParams(ToJson(Crate::Params{.state = 1})), R"({"state":1})");
}

TEST_F(BoardObjectTest, TheFactoryPlacesTheObjectAndItsLayers) {
    const auto record = std::make_shared<LevelObject>(LevelObject::Create("dc_crate", {10, 10}));
    Crate& moved = m_Level.factory.Create<Crate>(record, {1, 2});
    // The offset is taken off the position and written back into the record: 10 - 1 is 9 and 10 -
    // 2 is 8.
    EXPECT_EQ(record->pos, Cell(9, 8));
    EXPECT_EQ(moved.GetNode().Name(), "dc_crate");
    EXPECT_EQ(moved.VisualLayer(), &moved.GetNode().Child(0));
    EXPECT_NE(moved.CollisionLayer(), nullptr);
    EXPECT_NEAR(moved.VisualLayer()->Position().z, 0.4676537f, 1e-6f);

    // With a size and the flag given, the position stays at 5, 5 and the offset is kept beside it,
    // unlike the first crate.
    Crate& sized = m_Level.factory.Create<Crate>(
        std::make_shared<LevelObject>(LevelObject::Create("bl_wing", {5, 5})), {1, 0}, Vec2i(3, 1), true);
    EXPECT_EQ(sized.Position(), Cell(5, 5));
    EXPECT_EQ(sized.Offset(), Cell(1, 0));
    EXPECT_EQ(sized.ImageOffset(), Vec2(1, 0));
    ASSERT_TRUE(sized.SubObjects());
    EXPECT_EQ(sized.SubObjects()->size(), 1u);

    // Only what a class asks for can be tapped in a friend's valley.
    BoardFixture away(Root(), ValleyMode::FRIEND);
    EXPECT_EQ(away.Make("gb_box", {1, 1}).CollisionLayer(), nullptr);
    EXPECT_NE(away.Make<Statue>("dc_statue", {2, 2}).CollisionLayer(), nullptr);
    EXPECT_FALSE(away.Make("gb_box", {3, 3}).Persistent());
}

TEST_F(BoardObjectTest, KindsFindTheirClassByPrefix) {
    // The prefix ends at the first underscore, so "dc" takes "dc_bush_rose" but not "dcx_bush". A
    // kind that nobody registered gives null, which a caller has to expect.
    BoardObjectKinds kinds;
    kinds.Register<Bed>("sb");
    kinds.Register<Statue>("dc");
    const auto make = [&](std::string_view kind) {
        return kinds.Create(m_Level.factory,
                            std::make_shared<LevelObject>(LevelObject::Create(kind, {1, 1})));
    };
    EXPECT_NE(dynamic_cast<Bed*>(make("sb_tomato")), nullptr);
    EXPECT_NE(dynamic_cast<Statue*>(make("dc_bush_rose")), nullptr);
    EXPECT_EQ(make("zz_unknown"), nullptr);
    EXPECT_EQ(make("dcx_bush"), nullptr);
}

TEST_F(BoardObjectTest, ClearingPartsIsAChange) {
    Crate& crate = m_Level.Make("bl_house", {5, 5});
    Node& wing = crate.GetNode().AddChild("Wing");
    crate.AddSubObject(&wing, {1, 0}, {1, 1}, false);
    crate.ClearSubObjects();
    EXPECT_EQ(crate.Dirty(), DirtyFlags::MODIFIED);
    // The list is empty at once, but the node is looked for only after a frame, when its removal
    // has gone through.
    EXPECT_THAT(*crate.SubObjects(), IsEmpty());
    RunFrames();
    EXPECT_FALSE(crate.GetNode().Find("Wing"));
}

TEST_F(BoardObjectTest, SelectingHighlights) {
    Crate& crate = m_Level.Make("dc_crate", {5, 5});
    crate.SetSelected(true);
    EXPECT_TRUE(crate.Highlighted());
    crate.SetSelected(false);
    EXPECT_FALSE(crate.Highlighted());
}

}  // namespace
}  // namespace quoffles

namespace quoffles {
namespace {

class ProgressBarTest : public EngineTest {};

TEST_F(ProgressBarTest, TheFillShowsWhatIsDoneAndNoMore) {
    Node& bar = Root().AddChild("Bar");
    SpriteDrawable& fill = bar.AddChild("Fill").Add<SpriteDrawable>();
    // A width of 2 stands for a full bar. The height of 0.5 must stay as it is.
    fill.GetNode().SetScale({2, 0.5f});
    BoardObjectProgressBar& progress = bar.Add<BoardObjectProgressBar>(fill);
    // The shown width is held between empty and full: 1.7 gives 2, -0.2 gives 0, and 0.25 of 2
    // gives 0.5. The last case follows a width of 0, so the full width has to be remembered and
    // not read from the fill. Progress still returns the value as it was set.
    for (const auto& [set, shown] : {std::pair(1.7f, 2.0f), std::pair(-0.2f, 0.0f), std::pair(0.25f, 0.5f)}) {
        progress.SetProgress(set);
        EXPECT_EQ(fill.GetNode().Scale(), Vec2(shown, 0.5f)) << set;
        EXPECT_EQ(progress.Progress(), set);
    }
}

}  // namespace
}  // namespace quoffles
