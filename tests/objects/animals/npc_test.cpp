/*
 * Checks the animals that live beside buildings: where they stand, when they hold out a gift, how
 * they talk and walk, and when they hide. The fixture itself answers the ports for the board, the
 * import status, the interaction mode and the covered strip, so a test steers the animals by
 * changing a field and running frames. Buildings are placed first, then the manager is added, and
 * from there the animals move through their states by themselves or by taps. When a gift is due
 * follows from a date kept in the preferences, which tests write to put the last collection in the
 * past.
 */
#include "core/data/board/npc.h"

#include <cmath>

#include <gmock/gmock.h>

#include "board/path/walk_ports.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "objects/active/board_ports.h"
#include "objects/animals/gift_clock.h"
#include "objects/animals/npc.h"
#include "objects/animals/npc_behavior.h"
#include "objects/animals/npc_manager.h"
#include "sdk/lang/lang.h"
#include "tests/board/board_fixture.h"
#include "tests/economy/player_fixture.h"
#include "tests/support/tables.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/images/images.h"
#include "ui/layout/screen_cover.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

/// A valley of 40 by 40 cells in one open area, with the player, the bubbles over the board, the animals'
/// rows and a shop for the sheep.
class NpcTest : public PlayerTest,
                public LoadedBoard,
                public LevelImportStatus,
                public InteractionModes,
                public ScreenCover {
protected:
    // The members, player and board among them, are already built when this body runs, so the
    // ports can be provided and the area unlocked here. Only the sheep and the beaver get rows,
    // each with a period of an hour.
    NpcTest() {
        Port<LoadedBoard>::Provide(*this);
        Port<ScreenCover>::Provide(*this);
        Port<LevelImportStatus>::Provide(*this);
        Port<InteractionModes>::Provide(*this);
        UseTable<Data::NPC>(R"([{"kind": "un_sheep", "period": 3600, "rewards": ["ra_wood 3"]},
                                {"kind": "un_beaver", "period": 3600, "rewards": ["ra_stone 2"]}])");
        m_Level.board.Grid().SetAreaUnlocked(1, true, false);
        Service<Screen>().Resize({540, 960});
        Root().AddChild("OrientationService").Add<OrientationService>();
        Root().AddChild("Camera").Add<Camera>().SetSize(4.8f);
        BubbleTextManager::AddTo(Root());
    }

    NpcManager& Manager() {
        // Call it after the buildings are on the board, since the animals take their homes from
        // them. A further call adds another manager, so a test that wants a second one destroys
        // the first.
        NpcManager& manager = NpcManager::AddTo(Root(), DataRegistry::Get<Data::NPC>());
        RunFrames(2);
        return manager;
    }

    Npc& Sheep() {
        // Makes the shop and the manager together, so a test calls this once and keeps the
        // reference.
        m_Level.Make("bl_shop", {15, 15}, {4, 4});
        return *Manager().sheep;
    }

    /// Runs frames until the animal is in that state, for at most `seconds`.
    static bool RunUntil(const Npc& npc, Npc::StateType state, double seconds = 30) {
        // The state is looked at before each frame, so an animal already there costs no frame, and
        // once more after the loop for what the last frame brought.
        for (long frame = 0, frames = std::lround(seconds / kStep); frame < frames; ++frame) {
            if (npc.State() == state) return true;
            RunFrames();
        }
        return npc.State() == state;
    }

    static std::string BubbleText(const Npc& npc) {
        if (!npc.Bubble()) return {};
        for (const Label* label : npc.Bubble()->GetNode().FindAllInChildren<Label>()) {
            if (!label->Text().empty()) return label->Text();
        }
        return {};
    }

    static void CollectedAgo(double seconds) {
        GiftClock::Stamp("un_sheep");
        // Stored under the animal's kind in the format that GiftClock parses, in local time. An
        // hour ago is 3600 seconds, so 3600000 milliseconds are taken off the clock.
        Service<Preferences>().SetString(
            "un_sheep",
            GiftClock::Format(Service<Device>().LocalTime(Timestamp{
                Service<Device>().WallClock().milliseconds - static_cast<std::int64_t>(seconds * 1000)})));
    }

    Board* GetLoadedBoard() override { return &m_Level.board; }
    bool IsLevelLoaded() const override { return true; }
    InteractionMode CurrentMode() const override { return m_Mode; }
    float CoveredTop() const override { return m_Covered; }

    Player& m_Player = AddPlayer();
    BoardFixture m_Level{Root()};
    // Read afresh through CurrentMode, so a change made in the middle of a test counts from the
    // next frame.
    InteractionMode m_Mode = InteractionMode::NONE;
    /// The HUD's strip, in screen pixels.
    float m_Covered = 0;
};

// Months, days and hours carry no leading zero, and the clock has twelve hours: 14 is written as 2
// PM and 0 as 12 AM. Text with a part missing, out of range or left over at the end is no date.
TEST(GiftClockTest, WritesAndReadsTheDateAsTheDeviceShowsIt) {
    const CalendarTime afternoon{.year = 2026, .month = 12, .day = 29, .hour = 14, .minute = 5, .second = 9};
    EXPECT_EQ(GiftClock::Format(afternoon), "12/29/2026 2:05:09 PM");
    EXPECT_EQ(GiftClock::Parse("12/29/2026 2:05:09 PM"), afternoon);
    const CalendarTime midnight{.year = 2025, .month = 1, .day = 2, .hour = 0, .minute = 0, .second = 1};
    EXPECT_EQ(GiftClock::Format(midnight), "1/2/2025 12:00:01 AM");
    EXPECT_EQ(GiftClock::Parse(GiftClock::Format(midnight)), midnight);
    for (const char* bad : {"", "yesterday", "13/1/2025 1:00:00 AM", "1/2/2025 13:00:00 PM",
                            "1/2/2025 1:00:00", "1/2/2025 1:00:00 AMX", "1/2/2025T1:00:00 AM"})
        EXPECT_EQ(GiftClock::Parse(bad), std::nullopt) << bad;
}

TEST_F(NpcTest, EachAnimalStandsAtItsHomeBesideItsBuildingAndOneWithoutABuildingStaysAway) {
    m_Level.Make("bl_shop", {15, 15}, {4, 4});
    NpcManager& manager = Manager();
    Npc& sheep = *manager.sheep;
    EXPECT_TRUE(sheep.GetNode().IsActiveSelf());
    // The home is counted from the building's cell: (15, 15) less 2 and 4 is (13, 11).
    EXPECT_EQ(sheep.GetNode().Require<NpcBehavior>().CurrentCell(), Cell(13, 11));
    EXPECT_EQ(sheep.TalkKind(), "bubble_sheep");
    EXPECT_EQ(sheep.TalkMax(), 10);
    EXPECT_EQ(sheep.State(), Npc::StateType::Idle);
    EXPECT_EQ(manager.Find("un_sheep"), &sheep);
    for (const Handle<Npc>* away : {&manager.beaver, &manager.rabbit, &manager.raccoon, &manager.tiger}) {
        EXPECT_FALSE((*away)->GetNode().IsActiveSelf()) << (*away)->GetNode().Name();
        EXPECT_EQ(manager.Find((*away)->Name()), nullptr);
    }
    // Asking for an animal by name does not bring it out while its building is missing.
    manager.ShowNPC("un_beaver");
    EXPECT_FALSE(manager.beaver->GetNode().IsActiveSelf());
    // Help over an animal shows its portrait, which is drawn under the animal's kind.
    for (const Handle<Npc>* npc :
         {&manager.sheep, &manager.beaver, &manager.rabbit, &manager.raccoon, &manager.tiger})
        EXPECT_EQ((*npc)->IconName(), "un_" + (*npc)->GetNode().Name());
}

TEST_F(NpcTest, TheTigerStandsByItsWallWhereThereIsOneAndElseByItsHouse) {
    m_Level.Make("bl_tiger", {20, 20}, {3, 3});
    {
        NpcManager& manager = Manager();
        EXPECT_EQ(manager.tiger->TalkKind(), "bubble_tiger");
        EXPECT_EQ(manager.tiger->TalkMax(), 5);
        EXPECT_EQ(manager.tiger->StartOffset(), Cell(-10, 4));
        // Gone at once, so that the next manager chooses the tiger's place anew with the wall on
        // the board.
        manager.GetNode().DestroyNow();
    }
    // The house is still standing, so the new offset and the ten lines show that the wall comes
    // first.
    m_Level.Make("bl_tiger_wall", {25, 5}, {2, 2});
    NpcManager& manager = Manager();
    EXPECT_EQ(manager.tiger->TalkMax(), 10);
    EXPECT_EQ(manager.tiger->StartOffset(), Cell(-7, -6));
}

TEST_F(NpcTest, AGiftIsDueOnceItsPeriodHasPassedAndIsCollectedByClosingItsBubble) {
    Npc& sheep = Sheep();
    sheep.m_CanMove = false;
    // A minute short of the 3600 seconds in the table, so the sheep stands without a bubble.
    CollectedAgo(59 * 60);
    ASSERT_TRUE(RunUntil(sheep, Npc::StateType::Stand));
    RunSeconds(1);
    EXPECT_EQ(sheep.State(), Npc::StateType::Stand);
    EXPECT_EQ(sheep.Bubble(), nullptr);

    CollectedAgo(60 * 60);
    ASSERT_TRUE(RunUntil(sheep, Npc::StateType::Talking));
    ASSERT_NE(sheep.Bubble(), nullptr);
    EXPECT_NE(sheep.Bubble()->GetNode().Find("NpcGiftPanel"), nullptr);
    EXPECT_TRUE(sheep.IsGift());

    RunSeconds(1);
    sheep.Action();
    RunSeconds(1);
    EXPECT_EQ(m_Player.GetStorage().GetValue("ra_wood"), 3);
    EXPECT_FALSE(sheep.IsGift());
    EXPECT_EQ(sheep.Bubble(), nullptr);
    // Collecting stamps the clock, and the next hour starts from there.
    EXPECT_LT(GiftClock::SecondsSince("un_sheep"), 5);
    EXPECT_TRUE(m_Audit.Take().empty());
}

TEST_F(NpcTest, AnAnimalOutOfSightOrUnderTheHudKeepsItsGiftUntilThePlayerSeesIt) {
    Npc& sheep = Sheep();
    sheep.m_CanMove = false;
    CollectedAgo(60 * 60);
    Camera& camera = *Camera::Main();
    const Vec3 at = sheep.GetNode().WorldPosition();
    const float depth = camera.GetNode().WorldPosition().z;
    // Moves the camera relative to the sheep: a negative value puts the view below it, so that the
    // sheep lies toward the top edge or beyond it.
    const auto look = [&](float above) { camera.GetNode().SetWorldPosition({at.x, at.y + above, depth}); };
    look(-20);
    RunSeconds(3);
    EXPECT_EQ(sheep.Bubble(), nullptr) << "far off the screen";
    // Its head just below the top edge, where the HUD's strip lies.
    look(-3.2f);
    m_Covered = 100;
    RunSeconds(3);
    EXPECT_EQ(sheep.Bubble(), nullptr) << "under the strip";
    m_Covered = 0;
    // The camera has not moved since, so the strip alone was holding the gift back.
    ASSERT_TRUE(RunUntil(sheep, Npc::StateType::Talking, 3));
    EXPECT_TRUE(sheep.OffersGift());
}

TEST_F(NpcTest, OnlyOneAnimalHoldsOutAGiftAtATimeAndTheNextWaitsForItsCollection) {
    m_Level.Make("bl_shop", {15, 15}, {4, 4});
    m_Level.Make("bl_workshop", {25, 25}, {4, 4});
    NpcManager& manager = Manager();
    // Neither has given a gift yet, as in a new game: both are due.
    const auto offering = [&manager] {
        std::vector<Npc*> shown;
        for (Npc* npc : {manager.sheep.Get(), manager.beaver.Get()}) {
            if (npc->OffersGift()) shown.push_back(npc);
        }
        return shown;
    };
    const auto runWatching = [&](double seconds) {
        // Stops at the first gift held out, with the count checked after each frame so that two at
        // once cannot slip by.
        for (long frame = 0, frames = std::lround(seconds / kStep); frame < frames && offering().empty();
             ++frame) {
            RunFrames();
            EXPECT_LE(offering().size(), 1u);
        }
        // One more second, in case the second animal follows the first a little later.
        RunSeconds(1);
        EXPECT_LE(offering().size(), 1u);
        return offering();
    };
    const std::vector<Npc*> first = runWatching(30);
    ASSERT_EQ(first.size(), 1u);
    Npc* other = first.front() == manager.sheep.Get() ? manager.beaver.Get() : manager.sheep.Get();
    EXPECT_TRUE(other->IsGift());
    // Tapped meanwhile, the other only talks.
    other->Action();
    RunFrames(2);
    EXPECT_EQ(other->State(), Npc::StateType::Talking);
    EXPECT_FALSE(other->OffersGift());
    other->Action();

    first.front()->Action();
    RunSeconds(1);
    EXPECT_FALSE(first.front()->IsGift());
    // The first was stamped when its gift was collected, so the other, still due, is the one to
    // come.
    EXPECT_THAT(runWatching(40), testing::ElementsAre(other));
}

TEST_F(NpcTest, AnAnimalWithAWordToSayWaitsWhileAnotherHoldsOutItsGift) {
    m_Level.Make("bl_shop", {15, 15}, {4, 4});
    m_Level.Make("bl_workshop", {18, 15}, {4, 4});
    NpcManager& manager = Manager();
    // Takes the beaver's gift out of play, so that what it waits with below is plain talk.
    GiftClock::Stamp("un_beaver");
    Npc& sheep = *manager.sheep;
    Npc& beaver = *manager.beaver;
    ASSERT_TRUE(RunUntil(sheep, Npc::StateType::Talking));
    ASSERT_TRUE(sheep.OffersGift());
    // Side by side their bubbles would cover each other.
    beaver.m_CanMove = false;
    beaver.m_IsQuestTalk = true;
    RunSeconds(10);
    EXPECT_EQ(beaver.Bubble(), nullptr);
    sheep.Action();
    ASSERT_TRUE(RunUntil(beaver, Npc::StateType::Talking, 10));
    EXPECT_NE(beaver.Bubble(), nullptr);
}

TEST_F(NpcTest, AnAnimalWhoseHomeLiesInALockedAreaWaitsThereAndNeverOffersAGift) {
    // Locked before the manager is made. With no date stored the gift would otherwise be due, as
    // it is for the two animals of a new game.
    m_Level.board.Grid().SetAreaUnlocked(1, false, false);
    Npc& sheep = Sheep();
    EXPECT_EQ(sheep.GetNode().Require<NpcBehavior>().CurrentCell(), Cell(13, 11));
    sheep.m_CanMove = false;
    ASSERT_TRUE(RunUntil(sheep, Npc::StateType::Stand));
    RunSeconds(2);
    EXPECT_FALSE(sheep.IsGift());
    EXPECT_EQ(sheep.State(), Npc::StateType::Stand);
}

TEST_F(NpcTest, TalkLinesGoInTurnFromTheLastBackToTheFirstAndATapClosesOne) {
    Npc& sheep = Sheep();
    // A fresh stamp leaves no gift due, so the tap opens a talk line.
    GiftClock::Stamp("un_sheep");
    sheep.SetTalkIndex(9);
    sheep.Action();
    RunFrames();
    EXPECT_EQ(sheep.State(), Npc::StateType::Talking);
    EXPECT_EQ(BubbleText(sheep), Lang::GetString("bubble_sheep10"));
    EXPECT_EQ(sheep.TalkIndex(), 0);

    // The tap during the talk closes it, and the animal rests.
    sheep.Action();
    RunFrames();
    EXPECT_EQ(sheep.Bubble(), nullptr);
    EXPECT_EQ(sheep.State(), Npc::StateType::Idle);

    sheep.Action();
    RunFrames();
    EXPECT_EQ(BubbleText(sheep), Lang::GetString("bubble_sheep1"));
    // A talk closes by itself.
    RunSeconds(Npc::kTalkSeconds + 1);
    EXPECT_EQ(sheep.Bubble(), nullptr);
}

TEST_F(NpcTest, TheTalkIndexWrapsByTheNumberOfLines) {
    Npc& sheep = Sheep();
    struct Case {
        int talkMax;
        int value;
        int index;
    };
    for (const Case& c : {Case{10, 9, 9}, Case{10, 10, 0}, Case{10, 23, 3}, Case{0, 7, 7}, Case{-1, 7, 0}}) {
        sheep.SetParamrters("un_sheep", nullptr, {}, "bubble_sheep", c.talkMax, false, nullptr);
        sheep.SetTalkIndex(c.value);
        EXPECT_EQ(sheep.TalkIndex(), c.index) << c.talkMax << " " << c.value;
    }
}

TEST_F(NpcTest, AModeHidesTheShownAnimalsAndShowsOnlyThoseAgainWhenItEnds) {
    m_Level.Make("bl_shop", {15, 15}, {4, 4});
    m_Level.Make("bl_workshop", {25, 25}, {4, 4});
    NpcManager& manager = Manager();
    // Hidden before the mode begins, so the end of the mode must not bring it out.
    manager.beaver->GetNode().SetActive(false);
    m_Mode = InteractionMode::MOVE_OBJECT;
    RunFrames();
    EXPECT_FALSE(manager.sheep->GetNode().IsActiveSelf());
    // Going from one mode straight to another must not forget the sheep, which is already hidden
    // by then.
    m_Mode = InteractionMode::PLANT;
    RunFrames();
    m_Mode = InteractionMode::NONE;
    RunFrames();
    EXPECT_TRUE(manager.sheep->GetNode().IsActiveSelf());
    EXPECT_FALSE(manager.beaver->GetNode().IsActiveSelf());
}

TEST_F(NpcTest, AnAnimalWalksToTheCornersOfItsBuildingInTurnAndStopsWhenSelected) {
    Npc& sheep = Sheep();
    NpcBehavior& behavior = sheep.GetNode().Require<NpcBehavior>();
    GiftClock::Stamp("un_sheep");
    ASSERT_TRUE(RunUntil(sheep, Npc::StateType::Walking, 30));
    // Once the walk has begun, the flag is read as the side of the next one, so this walk goes to
    // the opposite side.
    const bool left = !sheep.LeftSide();
    // Walking toward its right corner (15, 11), or its left one (11, 15), give or take five cells.
    ASSERT_TRUE([&] {
        // The path may come some frames after the state, so up to 30 are allowed for it.
        for (int i = 0; i < 30 && behavior.Path().empty(); ++i) RunFrames();
        return !behavior.Path().empty();
    }());
    const Cell target = behavior.Path().back();
    const Cell corner = left ? Cell(11, 15) : Cell(15, 11);
    EXPECT_THAT(target.x - corner.x, testing::AllOf(testing::Ge(-6), testing::Le(5)));
    EXPECT_THAT(target.y - corner.y, testing::AllOf(testing::Ge(-6), testing::Le(5)));
    const Vec3 before = sheep.GetNode().WorldPosition();
    RunSeconds(1);
    EXPECT_NE(sheep.GetNode().WorldPosition(), before);

    sheep.Select(true);
    // Selecting stops the walk at once, while the state is given two frames to follow.
    EXPECT_FALSE(behavior.IsWalk());
    RunFrames(2);
    EXPECT_NE(sheep.State(), Npc::StateType::Walking);
    const Vec3 stopped = sheep.GetNode().WorldPosition();
    RunSeconds(0.5);
    EXPECT_EQ(sheep.GetNode().WorldPosition(), stopped);
    EXPECT_TRUE(sheep.IsSelected());
}

}  // namespace
}  // namespace quoffles
