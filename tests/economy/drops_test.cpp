/*
 * Runs a DropManager on a screen canvas and checks both results of an action: what the player is
 * credited with and which icons are put in flight. The fixture fills the data tables, then adds
 * the manager and a player, while the fakes put themselves behind their ports as soon as they are
 * constructed. A test sets up its fakes first, then calls the manager, then reads the player's
 * storage and the list of flying icons. Credits can be checked at once, but the flight itself
 * needs the game's time to run.
 */
#include "core/data/events/game_events.h"
#include "core/data/items/goods.h"
#include "economy/drops/drop_icon.h"
#include "economy/drops/drop_manager.h"
#include "economy/drops/drop_ports.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/widget.h"
#include "tests/economy/player_fixture.h"
#include "tests/support/fake_event.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;

/// The bee garden's list, with room for `room` more of its drop.
struct FakeExtraDrops : Object, ExtraDrops {
    FakeExtraDrops() { Port<ExtraDrops>::Provide(*this); }

    // Notes each question before answering, so a test can tell "asked and got nothing" from "never
    // asked". The list is mutable because this method is const.
    std::optional<Data::Drop> CheckActionDrop(std::string_view action,
                                              std::string_view source) const override {
        asked.emplace_back(std::string(action), std::string(source));
        return drop;
    }
    // Gives back what the limit allows: a drop of 5 with room for 3 yields 3, and with the default
    // room of 100 it yields all 5.
    int ApplyActionDrop(int count) override { return std::min(count, room); }

    std::optional<Data::Drop> drop;
    int room = 100;
    mutable std::vector<std::pair<std::string, std::string>> asked;
};

// Constructed only by the test of the friend's valley; the other tests run with no Whereabouts
// provided by this file.
struct FakeWhereabouts : Object, Whereabouts {
    FakeWhereabouts() { Port<Whereabouts>::Provide(*this); }
    bool IsInFriendValley() const override { return true; }
    bool HasBoardCamera() const override { return true; }
};

/// A counter on the HUD that every icon flies to.
struct FakeTargets : Object, DropTargets {
    // Keeps a reference, so the counter node has to outlive this object.
    explicit FakeTargets(Node& counter) : m_Counter(counter) { Port<DropTargets>::Provide(*this); }
    const Node& GetTarget(std::string_view) const override { return m_Counter; }
    Node& m_Counter;
};

class DropsTest : public PlayerTest {
protected:
    // The tables are filled before the manager is added, because the manager is handed them in its
    // constructor. In each drop the two counts are equal and the last number is 100 or 0, which
    // fixes the outcome: "ra_stone 2 2 100" gives 2 and "ra_iron 1 1 0" gives none.
    // "ac_kick_stone" has two rows, one without kinds as the default and one for "gb_rock".
    DropsTest() {
        UseTable<Data::Drops>(R"([
            {"action": "ac_kick_stone", "dropBase": ["ra_stone 2 2 100", "Coins 1 1 100"],
             "dropReserve": ["Exp 3 3 100", "ra_iron 1 1 0"]},
            {"action": "ac_kick_stone", "kinds": ["gb_rock"], "dropBase": ["ra_coal 1 1 100"]},
            {"action": "ac_fr_kick_stone", "dropBase": ["ra_stone 1 1 100", "Gold 2 2 100"]},
            {"action": "ac_event", "dropBase": ["ra_pumpkin 1 1 100", "ScaryCoins 4 4 100", "ra_stone 1 1 100"]}
        ])");
        // Only the pumpkin is tied to event 7; the stone names no event and so drops at any time.
        UseTable<Data::RareItems>(
            R"([{"kind": "ra_stone", "type": "Wood"}, {"kind": "ra_pumpkin", "type": "Wood", "events": [7]}])");
        // Ties a currency to the same event, so that "ac_event" covers both goods and currency
        // that depend on it.
        UseTable<Data::GameEvents>(R"([{"id": 7, "currency": "ScaryCoins"}])");
        Node& canvas = AddWidget<ScreenCanvas>(Root(), "Drops", 0).GetNode();
        m_Manager = &canvas.Add<DropManager>(canvas, DataRegistry::Get<Data::Drops>(),
                                             DataRegistry::Get<Data::GameEvents>());
        m_Player = &AddPlayer();
    }

    Storage& Stored() { return m_Player->GetStorage(); }

    /// The icons in flight, by kind with their delays, oldest first.
    std::vector<std::pair<std::string, float>> Flying() const {
        // Inactive children are skipped because finished icons stay in the pool. Children without
        // a DropIcon, such as the "Counter" that one test adds under the same node, are skipped
        // too.
        std::vector<std::pair<std::string, float>> flying;
        for (const Node* child : m_Manager->GetNode().Children()) {
            if (child->IsActive() && child->Get<DropIcon>())
                flying.emplace_back(child->Name(), child->Get<DropIcon>()->delay);
        }
        return flying;
    }

    DropManager* m_Manager = nullptr;
    Player* m_Player = nullptr;
    // As a member it is constructed before the fixture's constructor body runs, so the port is
    // already provided when the manager is added.
    FakeExtraDrops m_Extras;
};

TEST_F(DropsTest, EachDropIsCreditedAndThrownOnceWithTheExtraDropLast) {
    m_Extras.drop = Data::Drop("BeeCoins", 5, 5, 100);
    m_Extras.room = 3;
    m_Manager->CreateDropIcons("ac_kick_stone", "gb_pebble", Vec2(100, 100));

    // "gb_pebble" has no row of its own, so the action's default row serves; the iron never drops.
    EXPECT_THAT(Flying(), ElementsAre(Pair("ra_stone", FloatEq(0)), Pair("Coins", FloatEq(0.15f)),
                                      Pair("Exp", FloatEq(0.3f)), Pair("BeeCoins", FloatEq(0.45f))));
    // Asked once for the whole action, not once per drop, and with the source as the caller gave
    // it, although the default row served.
    EXPECT_THAT(m_Extras.asked, ElementsAre(Pair("ac_kick_stone", "gb_pebble")));
    EXPECT_EQ(Stored().GetValue("ra_stone"), 2);
    EXPECT_EQ(Stored().GetValue("ra_iron"), 0);
    EXPECT_EQ(m_Player->Coins().Value(), 1);
    EXPECT_EQ(m_Player->Experience().Value(), 3);
    EXPECT_EQ(Stored().GetValue("BeeCoins"), 3);  // What the garden's limit allowed.

    // A kind with a row of its own.
    m_Manager->CreateDropIcons("ac_kick_stone", "gb_rock", Vec2(100, 100));
    EXPECT_EQ(Stored().GetValue("ra_coal"), 1);
}

// An unknown action is an ordinary case that yields a PlayerDrop with a null drop, which
// CreateDropIcons accepts and ignores. An empty action name is an error and throws.
TEST_F(DropsTest, AnActionWithoutARowThrowsNothing) {
    m_Extras.drop = Data::Drop("BeeCoins", 5, 5, 100);
    const PlayerDrop none = m_Manager->GetDropItem("ac_unknown", "gb_rock");
    EXPECT_EQ(none.drop, nullptr);
    EXPECT_EQ(none.source, "gb_rock");
    m_Manager->CreateDropIcons(none, Vec2(0, 0));
    EXPECT_THAT(Flying(), IsEmpty());
    // The extra drop is set above, yet it is not even asked for: without a row there is nothing
    // for it to join.
    EXPECT_THAT(m_Extras.asked, IsEmpty());
    EXPECT_EQ(Stored().GetValue("BeeCoins"), 0);
    EXPECT_THROW(m_Manager->GetDropItem("", "gb_rock"), std::invalid_argument);
}

TEST_F(DropsTest, EventGoodsDropOnlyDuringTheirEvent) {
    m_Manager->CreateDropIcons("ac_event", "", Vec2(0, 0));
    EXPECT_EQ(Stored().GetValue("ra_stone"), 1);
    EXPECT_EQ(Stored().GetValue("ra_pumpkin"), 0);
    EXPECT_EQ(Stored().GetValue("ScaryCoins"), 0);
    // The stone is last in its row but starts without delay, so the two drops left out before it
    // take up no 0.15 s step.
    EXPECT_THAT(Flying(), ElementsAre(Pair("ra_stone", FloatEq(0))));

    {
        // Some event is running, but its id is 8 and not 7, so nothing changes. The block ends
        // this event before the next one is made.
        FakeEvent other(8, "ShellCoins");
        m_Manager->CreateDropIcons("ac_event", "", Vec2(0, 0));
        EXPECT_EQ(Stored().GetValue("ra_pumpkin"), 0);
        EXPECT_EQ(Stored().GetValue("ScaryCoins"), 0);
    }
    FakeEvent event(7);
    event.timeUntilFinish = 0;  // Over, though still the current one.
    m_Manager->CreateDropIcons("ac_event", "", Vec2(0, 0));
    EXPECT_EQ(Stored().GetValue("ra_pumpkin"), 0);
    EXPECT_EQ(Stored().GetValue("ScaryCoins"), 0);
    event.timeUntilFinish = 60;
    // The calls before this one gave neither pumpkin nor ScaryCoins, so the totals below come from
    // this call alone.
    m_Manager->CreateDropIcons("ac_event", "", Vec2(0, 0));
    EXPECT_EQ(Stored().GetValue("ra_pumpkin"), 1);
    EXPECT_EQ(Stored().GetValue("ScaryCoins"), 4);
}

TEST_F(DropsTest, InAFriendsValleyGoodsGoIntoTheBackpackAndGoldToThePlayer) {
    FakeWhereabouts away;
    // The amount before the action is the base for the comparison, so the test does not depend on
    // how much gold a new player has.
    const int gold = m_Player->Gold().Value();
    // "ac_fr_kick_stone" has no row for "gb_rock", so its default row serves here.
    m_Manager->CreateDropIcons("ac_fr_kick_stone", "gb_rock", Vec2(0, 0));
    EXPECT_EQ(m_Player->GetBackpack().GetStorage().GetValue("ra_stone"), 1);
    EXPECT_EQ(Stored().GetValue("ra_stone"), 0);
    EXPECT_EQ(m_Player->Gold().Value(), gold + 2);
}

TEST_F(DropsTest, IconsBounceFlyToTheirCounterAndReturnToThePool) {
    Node& counter = m_Manager->GetNode().AddChild("Counter");
    // Kept out of the layout so that the position set next stays as the target of the flight.
    counter.Add<Box>().SetIgnoresLayout(true);
    counter.SetPosition(Vec2(400, 800));
    FakeTargets targets(counter);

    // All 20 are in flight together, so none can be reused and each has to be made.
    for (int i = 0; i < 20; ++i) m_Manager->CreateDropIcon("ra_stone", Vec2(100, 100), 0);
    EXPECT_EQ(m_Manager->MadeCount(), 20);
    const DropIcon& first = *m_Manager->GetNode().Find("ra_stone")->Get<DropIcon>();
    EXPECT_EQ(first.targetPosition, WidgetToScreen(counter).Apply(Vec2{}));

    // Half a turn of bounce above the start, then the flight.
    RunSeconds(0.25);
    EXPECT_GT(first.ScreenPosition().y, 250);
    EXPECT_LT(first.ScreenPosition().x, 100);
    RunSeconds(0.5);
    // By now 0.75 s have passed and the flag is cleared, while the icon may still be on its way;
    // only the wait after this is long enough for all of them to arrive.
    EXPECT_FALSE(first.drop);
    RunSeconds(1.5);
    EXPECT_THAT(Flying(), IsEmpty());

    // The pool keeps the icons that it made.
    for (int i = 0; i < 20; ++i) m_Manager->CreateDropIcon("Coins", Vec2(100, 100), 0);
    EXPECT_EQ(m_Manager->MadeCount(), 20);
}

}  // namespace
}  // namespace quoffles
