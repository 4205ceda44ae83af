/*
 * Runs real parties on a large open meadow and follows them from the first guest to the last one
 * leaving. The mode goes from stop to wait while guests come, then moves between relax and dancing
 * until Stop is called. How long guests take to walk is not fixed, so the tests wait with RunUntil
 * up to a limit instead of running a set time. The frame rate is checked too, because a dance
 * changes the engine's cap.
 */
#include "features/festivals/party_controller.h"

#include <gtest/gtest.h>

#include "board/path/find_path.h"
#include "core/display/fps.h"
#include "engine/runtime/engine.h"
#include "features/festivals/npc_walk.h"
#include "tests/board/board_fixture.h"
#include "tests/features/festivals/festival_fixture.h"

namespace quoffles::Festivals {
namespace {

/// A meadow of 240 by 240 cells with the festival building in its middle, and a party of two guests who walk
/// it unseen.
class PartyControllerTest : public EngineTest {
protected:
    static constexpr Cell kBuilding{120, 120};

    PartyControllerTest() {
        // Sets the frame rate up first, since the party moves the frame cap and the last test
        // compares it with the FPS constants.
        FPS::InitFPS();
        // The controller calls this for its guests: each gets path finding and a walker on its own
        // node, with null for what would show it.
        m_Party = Root().AddChild("Party").Add<PartyController>([](Node& parent) -> NpcWalk& {
            parent.Add<FindPath>();
            NpcWalk& walk = parent.Add<NpcWalk>(nullptr, nullptr);
            walk.speed = 4;
            return walk;
        });
        // Keeps the party small enough for the tests to check its numbers exactly.
        m_Party->participantsMax = 2;
        Root().AddChild("Level").Add<FixtureLevel>(m_Board);
        m_Building = &m_Objects.Make<Crate>("bl_cooking_festival", kBuilding, {8, 8});
        RunFrames();
    }

    // A single area that lists all 240 x 240 = 57600 cells.
    static std::vector<Areas> Meadow() {
        Areas area;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x) area.expansions.emplace_back(x, y);
        return {area};
    }

    /// Runs frames until `done`, for at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The limit is counted in frames at 30 to the second, not measured: 5 seconds allow 150
        // frames.
        for (int frame = 0; frame < seconds * 30; ++frame) {
            if (done()) return true;
            RunFrames();
        }
        // The loop asks before each frame, so the outcome of the last one still has to be checked.
        return done();
    }

    PartyController::Mode Mode() const { return m_Party->currentMode(); }

    // Declaration order matters: m_Objects binds references to m_Board and m_Parent and has to
    // come after both.
    Board m_Board{std::make_unique<GameGrid>(Meadow(), Vec2i(240, 240), Cell(0, 0)), {}};
    Node& m_Parent = Root().AddChild("Board");
    struct Objects {
        Board& board;
        Node& parent;
        template <class T>
        T& Make(std::string_view kind, Cell pos, Vec2i size) {
            // Art for just the kind being made, with a size but no animations, since only the
            // footprint matters here.
            const ImportLevelData art({{std::string(kind), {.animations = nullptr, .size = size}}});
            BoardObjectFactory factory(board, parent, ValleyMode::SELF, &art);
            T& object = factory.Create<T>(std::make_shared<LevelObject>(LevelObject::Create(kind, pos)));
            object.Restore();
            board.AddBoardObject(object);
            return object;
        }
    } m_Objects{m_Board, m_Parent};
    BoardObject* m_Building = nullptr;
    Handle<PartyController> m_Party;
};

TEST_F(PartyControllerTest, GuestsGatherDanceWithoutSpendingPartyTimeAndLeaveOnceStopped) {
    EXPECT_EQ(Mode(), PartyController::Mode::stop);
    m_Party->StartParty(*m_Building, 500);
    EXPECT_EQ(Mode(), PartyController::Mode::wait);
    RunFrames();
    EXPECT_EQ(m_Party->Participants().size(), 1u) << "the first guest comes on the first frame";
    ASSERT_TRUE(RunUntil([&] { return Mode() == PartyController::Mode::relax; }, 5));
    EXPECT_EQ(m_Party->Participants().size(), 2u);

    ASSERT_TRUE(RunUntil([&] { return Mode() == PartyController::Mode::dancing; }, 240));
    EXPECT_EQ(m_Party->NumberDancers(), 2) << "two guests make a triangle of two, and no spectators";
    for (const PartyController::Participant& guest : m_Party->Participants()) {
        EXPECT_TRUE(guest.behavior->IsDancing());
        EXPECT_FALSE(guest.behavior->IsWalk());
    }
    // Measured inside the dance. The 30 seconds that follow stay below the minute a dance lasts at
    // least, so a change could only come from dancing.
    const float left = m_Party->PartyTimeLeft();
    RunSeconds(30);
    EXPECT_EQ(Mode(), PartyController::Mode::dancing) << "a dance lasts a minute at least";
    EXPECT_FLOAT_EQ(m_Party->PartyTimeLeft(), left) << "dancing takes no party time";
    EXPECT_GT(m_Party->LiveFireworks(), 0);

    // Together with the 30 seconds above this allows the dance about 100 seconds to end by itself.
    ASSERT_TRUE(RunUntil([&] { return Mode() == PartyController::Mode::relax; }, 70));
    for (const PartyController::Participant& guest : m_Party->Participants())
        EXPECT_FALSE(guest.behavior->IsDancing());

    // The mode changes at once, but the guests stay in the list until they have walked off, hence
    // the wait below.
    m_Party->Stop();
    EXPECT_EQ(Mode(), PartyController::Mode::stop);
    ASSERT_TRUE(RunUntil([&] { return m_Party->Participants().empty(); }, 120)) << "they walk away and go";
    // The show ends its last figure of fireworks, then clears them away five seconds later.
    RunSeconds(15);
    EXPECT_EQ(m_Party->LiveFireworks(), 0);
}

TEST_F(PartyControllerTest, AStopInTheMiddleOfADanceEndsItAndGivesTheFrameRateBack) {
    m_Party->StartParty(*m_Building, 500);
    ASSERT_TRUE(RunUntil([&] { return Mode() == PartyController::Mode::dancing; }, 240));
    // Dancing raises the cap to the maximum.
    EXPECT_EQ(Engine::Current().FrameCap(), FPS::kMaxFPS);
    // No frame runs after this, so Stop itself has to end the dancing and put the normal cap back.
    m_Party->Stop();
    for (const PartyController::Participant& guest : m_Party->Participants())
        EXPECT_FALSE(guest.behavior->IsDancing());
    EXPECT_EQ(Engine::Current().FrameCap(), FPS::kNormalFPS);
}

}  // namespace
}  // namespace quoffles::Festivals
