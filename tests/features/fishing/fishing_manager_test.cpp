/*
 * Plays whole fishing attempts through FishingManager, from choosing a lure or a crab order to the
 * reward. The manager asks for a dialog, Asked stores the request, and the test answers by calling
 * the callbacks it carries. Casting and trapping then move the spot on, Tap stands for the
 * player's clicks, and a further request reports success or failure. Along the way the tests check
 * storage, coins, gold and the two lists of deeds. The last two tests need no fixture, as they
 * call static functions.
 */
#include "features/fishing/fishing_manager.h"

#include <gmock/gmock.h>

#include "core/data/board/buildings.h"
#include "core/data/items/supplies.h"
#include "economy/speedups/speedup_requests.h"
#include "features/fishing/fishing_requests.h"
#include "tests/features/fishing/fishing_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles::Fishing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Notes each request of a fishing dialog, so that a test can answer it.
template <class Request>
struct Asked final : BaseDialog {
    // Keeps a copy, so the callbacks in a request can be called later, more than once or after
    // newer requests have come.
    void Open(const Request& request) { asked.push_back(request); }
    void UpdateContext() override {}
    std::vector<Request> asked;
};

/// The manager beside the tackle and the crab traps: a worm that always catches a perch of 3 taps within
/// 5 s, and crab orders of one crab that takes 2 taps.
class FishingManagerTest : public FishingBuildingTest {
protected:
    FishingManagerTest() {
        // A chance of 100 and a single fish take the luck out of a cast.
        UseTable<Data::Lures>(R"([{"kind": "lu_worm", "type": "Lure", "catchProbability": 100,
                                   "fishProbability": ["fs_perch_bronze 1"]}])");
        // The tests take their timings from these rows: the perch bites for 2 s and then needs 3
        // taps within 5 s, while the crab needs 2 taps and has no time limit.
        UseTable<Data::Fishes>(R"([
            {"kind": "fs_perch_bronze", "type": "Fish", "fishType": "ft_perch", "group": "fish", "bitingTime": 2, "minWeight": 1,
             "maxWeight": 1, "clicksStamina": 3, "timeLimit": 5, "reward": ["10C", "Gold 2"]},
            {"kind": "fs_crab_bronze", "type": "Crab", "fishType": "ft_crab", "group": "crab", "minWeight": 1, "maxWeight": 1,
             "clicksStamina": 2, "reward": ["Energy 4", "Energy 1"]}])");
        UseTable<Data::FishingOrders>(R"([
            {"kind": "fs_random_base_crab", "fishProbability": ["fs_crab_bronze 1"], "bitingCooldown": 300,
             "goldSpeedup": 3, "tenPercentSpeedupers": ["ra_leaf 2"], "easyGoodsList": ["ra_wood 2"],
             "easyPartMinSize": 1, "easyPartMaxSize": 1},
            {"kind": "fo_small", "probability": 1, "fishProbability": ["fs_crab_bronze 1"], "bitingCooldown": 60,
             "tenPercentSpeedupers": ["ra_leaf 1"]}])");
        // Replaces the base fixture's rows. The crab traps now also offer one order from a list
        // besides the constant one.
        UseTable<Data::FishingBuildings>(R"([
            {"kind": "bl_fishing_tackle", "lures": ["lu_worm"], "fishesPerSpot": 3, "cooldown": 600,
             "goldSpeedup": 4, "tenPercentSpeedupers": ["ra_leaf 3"]},
            {"kind": "bl_crab_traps", "constantOrder": "fs_random_base_crab", "ordersList": ["fo_small"],
             "ordersCount": 1}])");
        UseTable<Data::CrabTraps>(R"([{"kind": "ra_crab_trap", "probability": 1}])");
        Root().AddChild("OrientationService").Add<OrientationService>();
        DialogManager& dialogs = DialogManager::AddTo(Root());
        // Each request type gets an Asked of its own, so one kind of request never mixes with
        // another in the lists.
        dialogs.Route<ShowSelectLureDialog, Asked<ShowSelectLureDialog>>();
        dialogs.Route<ShowSelectCrabDialog, Asked<ShowSelectCrabDialog>>();
        dialogs.Route<ShowFishingSucceedDialog, Asked<ShowFishingSucceedDialog>>();
        dialogs.Route<ShowFishingFailedDialog, Asked<ShowFishingFailedDialog>>();
        dialogs.Route<ShowSpeedupDialog, Asked<ShowSpeedupDialog>>();
        // Achievement deeds arrive by an event of their own, so they are gathered apart from
        // m_Deeds.
        Service<ActionBus>().evAchievementDeed.Connect(*this, [this](const Deed& deed) {
            m_Achieved.push_back(fmt::format("{} {}", deed.action, deed.kind));
        });
        // The manager joins last, when the tables, the dialog routes and the listener are in
        // place, and the frames after it let it start before a test calls it.
        m_Manager = FishingManager::AddTo(Root());
        RunFrames();
    }

    template <class Request>
    static std::vector<Request>& Requests() {
        // Works before the first request too: tests read an empty list to show that a dialog was
        // not asked for.
        return DialogManager::GetDialog<Asked<Request>>()->asked;
    }
    int Stored(std::string_view kind) const { return m_Player.GetStorage().GetValue(kind); }
    void Tap(int times) {
        for (int i = 0; i < times; ++i) m_Manager->OnCatchFishButtonClick();
    }

    Handle<FishingManager> m_Manager;
    std::vector<std::string> m_Achieved;
};

TEST_F(FishingManagerTest, ALureIsPaidCastAndTheFishPulledOutWithinItsTime) {
    FishSpot& spot = Fish(Tackle(), 0);
    m_Player.GetStorage().SetValue("lu_worm", 2);
    m_Manager->SelectLureAndThrowRod(spot);
    ASSERT_EQ(Requests<ShowSelectLureDialog>().size(), 1u);
    // The attempt begins with the choice of a lure, before anything is paid or cast.
    EXPECT_TRUE(m_Manager->InAttempt());
    m_Deeds.clear();
    const Data::LureItem* worm = DataRegistry::Lures().FindItem("lu_worm");
    EXPECT_TRUE(Requests<ShowSelectLureDialog>().back().onResult(worm));
    EXPECT_EQ(Stored("lu_worm"), 1);
    EXPECT_THAT(m_Deeds, ElementsAre("ac_use_lure lu_worm"));
    EXPECT_EQ(spot.state(), State::BITING);
    EXPECT_FALSE(m_Manager->CatchControl()->GetNode().IsActiveSelf()) << "nothing to tap before the bite";

    // Just past the perch's biting time of 2 s.
    RunSeconds(2.1);
    EXPECT_EQ(spot.state(), State::CATCHING);
    ASSERT_TRUE(m_Manager->CatchControl()->GetNode().IsActiveSelf());
    Tap(2);
    EXPECT_FLOAT_EQ(m_Manager->CatchControl()->progress(), 2.0f / 3);
    // Deeds and coins are noted again before the last tap, so what follows comes from the catch
    // alone and not from the lure.
    m_Deeds.clear();
    const int coins = m_Player.Coins().Value();
    Tap(1);
    ASSERT_EQ(Requests<ShowFishingSucceedDialog>().size(), 1u);
    EXPECT_EQ(Requests<ShowFishingSucceedDialog>().back().order.Catch(), "fs_perch_bronze");
    // The "10C" of the perch's reward.
    EXPECT_EQ(m_Player.Coins().Value(), coins + 10);
    // A catch is reported by kind, then by fish type, then by weight, and ElementsAre holds the
    // manager to that order.
    EXPECT_THAT(m_Deeds, ElementsAre("ac_catch_fish fs_perch_bronze", "ac_catch_fish ft_perch",
                                     "ac_catch_fish_weight ft_perch"));
    EXPECT_THAT(m_Achieved, Contains("ac_catch_fish fs_perch_bronze"));
    EXPECT_FALSE(m_Manager->InAttempt());
    EXPECT_EQ(spot.state(), State::IDLE);
    EXPECT_EQ(spot.Usages(), 1);
    EXPECT_TRUE(Requests<ShowFishingFailedDialog>().empty());
}

TEST_F(FishingManagerTest, TooFewTapsInTimeOrNoLureEndTheAttemptWithoutACatch) {
    FishSpot& spot = Fish(Tackle(), 1);
    m_Player.GetStorage().SetValue("lu_worm", 1);
    m_Manager->SelectLureAndThrowRod(spot);
    Requests<ShowSelectLureDialog>().back().onResult(DataRegistry::Lures().FindItem("lu_worm"));
    RunSeconds(2.1);
    Tap(2);
    // Two of the three taps are in when the 5 s run out, and the unfinished catch is dropped.
    RunSeconds(5.1);
    EXPECT_EQ(Requests<ShowFishingFailedDialog>().size(), 1u) << "the time ran out";
    EXPECT_TRUE(Requests<ShowFishingSucceedDialog>().empty());
    EXPECT_EQ(spot.state(), State::IDLE);
    // The failed attempt has used up a cast as well as the worm.
    EXPECT_EQ(spot.Usages(), 1);

    // With no worm left the attempt ends at once; cancelling while choosing leaves the spot as it was.
    m_Manager->SelectLureAndThrowRod(spot);
    // The answer names a worm although the storage is now empty. The lure is therefore checked
    // when it is paid for, and the spot never starts biting.
    Requests<ShowSelectLureDialog>().back().onResult(DataRegistry::Lures().FindItem("lu_worm"));
    EXPECT_FALSE(m_Manager->InAttempt());
    EXPECT_EQ(spot.state(), State::IDLE);
    m_Manager->SelectLureAndThrowRod(spot);
    Requests<ShowSelectLureDialog>().back().onDismissed();
    EXPECT_FALSE(m_Manager->InAttempt());
    // Neither of the two attempts above reached a cast, so the count stays at 1.
    EXPECT_EQ(spot.Usages(), 1);
}

TEST_F(FishingManagerTest, ATrapTakesItsGoodsKeepsTheOffersUntilSetAndGivesItsCrab) {
    FishingBuilding& crabs = CrabTraps();
    CrabSpot& spot = Crab(crabs, 0);
    m_Manager->SelectCrabOrderAndSetTrap(spot);
    // Asked a second time with the first request unanswered, to see whether new offers are drawn.
    m_Manager->SelectCrabOrderAndSetTrap(spot);
    auto& asked = Requests<ShowSelectCrabDialog>();
    ASSERT_EQ(asked.size(), 2u);
    // One order drawn from the list of one, then the constant order at the end.
    ASSERT_EQ(asked[0].orders.size(), 2u);
    EXPECT_EQ(asked[0].orders.back().Kind(), "fs_random_base_crab");
    EXPECT_EQ(asked[1].orders.front().Items(), asked[0].orders.front().Items())
        << "the same offers until one is used";

    // A copy, used for both answers and for granting exactly the goods it asks for.
    const Order order = asked[0].orders.back();
    // The result is true although nothing is set, so it does not tell whether the trap went in;
    // the spot's state does.
    EXPECT_TRUE(asked[0].onResult(order)) << "goods that are not held set nothing";
    EXPECT_EQ(spot.state(), CrabState::IDLE);
    for (const NKind& item : order.Items()) m_Player.GetStorage().SetValue(item.kind, item.count);
    m_Deeds.clear();
    asked[0].onResult(order);
    EXPECT_EQ(spot.state(), CrabState::AWAITING);
    EXPECT_EQ(spot.AwatingTimeLeft(), 300);
    EXPECT_EQ(spot.AssignedSpeeduper(), (NKind{"ra_leaf", 2}));
    // The goods were granted in the exact amounts of the order, so the one trap held is used up.
    EXPECT_EQ(Stored("ra_crab_trap"), 0);
    EXPECT_THAT(m_Deeds, ElementsAre("ac_set_trap ra_crab_trap"));
    // Setting a trap uses up the kept offers, and the next request has to draw new ones.
    EXPECT_TRUE(m_Manager->CachedOrders().empty());

    // Hurrying the crab for gold ends the wait; the dialog shows which crabs may come.
    spot.Action();
    ASSERT_EQ(Requests<ShowSpeedupDialog>().size(), 1u);
    const ShowSpeedupDialog& speedup = Requests<ShowSpeedupDialog>().back();
    EXPECT_EQ(speedup.title, Lang::GetString("trap_speedup"));
    EXPECT_EQ(speedup.remainingSeconds(), 300);
    EXPECT_TRUE(speedup.auxView) << "the crabs of the trap beside the offers";
    EXPECT_EQ(speedup.tenPercent->Kind(), "ra_leaf");
    EXPECT_TRUE(speedup.onResult(speedup.gold));
    // The order's gold price is 3: 20 - 3 = 17.
    EXPECT_EQ(m_Player.Gold().Value(), 17);
    // Paying ends the wait, but the crab bites only after frames have run.
    RunSeconds(1.2);
    ASSERT_EQ(spot.state(), CrabState::BITING);
    m_Manager->PulloutCrab(spot);
    EXPECT_TRUE(m_Manager->InAttempt());
    m_Deeds.clear();
    // A crab bites until it is pulled out, and two taps meet its stamina at once.
    Tap(2);
    ASSERT_EQ(Requests<ShowFishingSucceedDialog>().size(), 1u);
    EXPECT_THAT(m_Deeds, ElementsAre("ac_get_crab_energy ft_crab", "ac_catch_crab ft_crab"));
    // The achievement names the crab's kind, while the deeds above name its type.
    EXPECT_THAT(m_Achieved, Contains("ac_catch_crab fs_crab_bronze"));
    EXPECT_EQ(spot.state(), CrabState::IDLE);
    EXPECT_FALSE(m_Manager->InAttempt());
}

TEST(FishingManagerThoughts, TheFarLakeHasThoughtsOfItsOwn) {
    EXPECT_THAT(FishingManager::ThoughtKeys(9), Contains("fish_talk9_30"));
    EXPECT_EQ(FishingManager::ThoughtKeys(9).front(), "fish_talk9_1");
    // The number goes into the key for 9 but not for 1: "fish_talk9_1" against "fish_talk_1". Both
    // sets run up to 30.
    EXPECT_EQ(FishingManager::ThoughtKeys(1).front(), "fish_talk_1");
    EXPECT_THAT(FishingManager::ThoughtKeys(1), Not(Contains("fish_talk1_1")));
    EXPECT_EQ(FishingManager::ThoughtKeys(1).size(), 30u);
}

TEST(FishCatchControlSplashes, ATapSplashesOnOneSideOrNowAndThenOnBoth) {
    struct Case {
        float v;
        bool first, second;
    };
    // The cases sit on both sides of each bound, and a bound belongs to the range below it: up to
    // 0.425 the first side splashes, up to 0.85 the second, above that both. For a value spread
    // evenly over 0 to 1 that is 42.5%, 42.5% and 15%.
    for (const Case& c : {Case{0, true, false}, Case{0.425f, true, false}, Case{0.43f, false, true},
                          Case{0.85f, false, true}, Case{0.86f, true, true}, Case{1, true, true}}) {
        const auto splashes = FishCatchControl::SplashesFor(c.v);
        EXPECT_EQ(splashes.first, c.first) << c.v;
        EXPECT_EQ(splashes.second, c.second) << c.v;
    }
}

}  // namespace
}  // namespace quoffles::Fishing
