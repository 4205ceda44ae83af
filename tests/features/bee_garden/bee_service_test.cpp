/*
 * Checks the rules of BeeService on the fixture's tables: seasons and their rewards, weekly
 * orders, travels, the daily list with its drops, and saving. Most tests place a garden, launch
 * the service, set the player's goods with Hold, move the clock with Pass and then call the
 * service's check methods by hand. Results are read from the service, the player's goods, the
 * mailbox and the recorded deeds. The garden's level decides much: a finished garden without a
 * level gets a zero season, one at level 1 joins the regular season.
 */
#include <gmock/gmock.h>

#include "core/clock/game_clock.h"
#include "engine/platform/preferences.h"
#include "features/system_dialog/system_dialog.h"
#include "save/texts/file_crypt.h"
#include "sdk/lang/lang.h"
#include "tests/features/bee_garden/bee_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Travel = BeeService::TravelVariant;
using Status = BeeService::OrdersMembershipStatus;

// Gives the message of the exception thrown by the action, or an empty string if it returns
// normally. What does not derive from std::exception passes through and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// ---- Seasons

TEST_F(BeeTest, ANewGardenStartsAZeroSeasonThatEndsWithTheRegularOneAndSitsOutAShortNextSeason) {
    // Season 1 has 3 days left, below the 10 of a short zero season, so the zero season lasts 14 days longer.
    // Season 2 lasts 18 days, so at the zero season's end it has 4 left, below the 7 of the skip.
    SetSeasons(kNow - 25 * kDay, kNow + 3 * kDay, 18 * kDay);
    // No level is given, which is what makes the garden new enough for a zero season.
    AddGarden();
    BeeService& bees = Launch();
    EXPECT_EQ(bees.SeasonId(), 902);
    ASSERT_TRUE(bees.CurrentSeason());
    // The 3 days left of season 1 and the 14 of the extension make 17.
    EXPECT_EQ(bees.CurrentSeason()->dateFinish, kNow + 17 * kDay);
    EXPECT_EQ(bees.ListDayVariant(), "chores") << "the first day of a zero season draws the forced list";
    EXPECT_EQ(bees.TargetActions().size(), 2u);

    // The steps of season 902 stand at 5 and 9 points, so 12 coins reach both, and neither reward
    // is claimed before the end.
    Hold(Kinds::kBeeCoins, 12);
    Pass(17 * kDay + 1);
    EXPECT_TRUE(bees.CheckBeeSeasonEnd());
    EXPECT_EQ(bees.SeasonId(), -1) << "season 2 is sat out";
    EXPECT_EQ(bees.ZeroSeason()->skip_next_season_id, 2);
    EXPECT_EQ(Held(Kinds::kBeeCoins), 0);
    EXPECT_EQ(BeeQueenGifts(), 2) << "the zero season's two reached steps go to the mailbox";
    // Season 3 starts when season 2 finishes: 3 + 18 = 21 days from kNow.
    EXPECT_EQ(bees.NextSeasonStartTime(), kNow + 21 * kDay);

    // The decision is made once: a restart still sits season 2 out, and season 3 starts on time.
    BeeService& again = SaveAndRelaunch(bees);
    EXPECT_EQ(again.SeasonId(), -1);
    EXPECT_FALSE(again.CheckBeeSeasonStart());
    // The clock already stands at 17 days and 1 second, so 4 more days bring it one second past
    // the start of season 3.
    Pass(4 * kDay);
    EXPECT_TRUE(again.CheckBeeSeasonStart());
    EXPECT_EQ(again.SeasonId(), 3);
}

TEST_F(BeeTest, ARuinedOrUpgradedGardenHasNoZeroSeason) {
    BeeService& none = Launch();
    EXPECT_EQ(none.SeasonId(), -1);
    EXPECT_FALSE(none.CurrentSeason());
    // The first service has to go before the second launch, so that only one is running.
    none.GetNode().Destroy();
    RunFrames();

    Building& garden = AddGarden("finished", 1);
    BeeService& bees = Launch();
    EXPECT_EQ(bees.SeasonId(), 1);
    EXPECT_FALSE(bees.ZeroSeason());
    EXPECT_EQ(bees.BuildingLevel(), garden.BuildingLevel());
}

TEST_F(BeeTest, TheAdminPanelCountsTheSeasonDownAndSaysWhenTheServersTimeIsNotKnown) {
    AddGarden("finished", 1);
    Launch();
    EXPECT_THAT(SystemDialog::BeeText(),
                HasSubstr("\nTime left: " + Lang::GetTimeDesc(18 * kDay, true, false)));

    Service<Preferences>().Remove(Utils::kSavedServerTime);
    EXPECT_THAT(SystemDialog::BeeText(), HasSubstr("\nTime left: unknown (")) << "not a count from 1970";
}

TEST_F(BeeTest, ASeasonsEndMailsTheReachedRewardsNotTakenAndTheTravelAndStartsAfresh) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    // 120 coins reach the steps at 10, 20 and 100 but not the one at 150, which is why claiming
    // step 4 fails below.
    Hold(Kinds::kBeeCoins, 120);
    Hold(Kinds::kGold, 10);
    ASSERT_TRUE(bees.PurchasePassForGold());
    // The pass costs 4 gold in season 1, so 10 becomes 6.
    EXPECT_EQ(Held(Kinds::kGold), 6);
    EXPECT_EQ(ErrorOf([&] { bees.PurchasePassForGold(); }), "Already have bee pass");
    bees.ClaimReward(false, 1);
    bees.ClaimReward(true, 2);
    EXPECT_EQ(ErrorOf([&] { bees.ClaimReward(false, 1); }), "Reward already taken: false/1");
    EXPECT_EQ(ErrorOf([&] { bees.ClaimReward(false, 4); }), "Not enough bee coins");
    EXPECT_EQ(Held(Kinds::kBeeCoins), 120) << "bee coins are thresholds, not spent";
    Hold(Kinds::kCoins, 100);
    // The travel is over long before the season ends, but its reward is never collected; the
    // season's end has to mail it.
    bees.StartLongTravel();

    Pass(18 * kDay + 1);
    EXPECT_TRUE(bees.CheckBeeSeasonEnd());
    // Basic 2 and 3, pass 1 and 3 (step 4 is out of reach), and the five lines of the long travel.
    EXPECT_EQ(BeeQueenGifts(), 4 + 5);
    EXPECT_EQ(Held(Kinds::kBeeCoins), 0);
    // The same check that closes season 1 also opens season 2, which starts at that very time.
    EXPECT_EQ(bees.SeasonId(), 2);
    EXPECT_FALSE(bees.IsPassPurchased());
    EXPECT_FALSE(bees.IsTraveling());
    EXPECT_FALSE(bees.IsRewardTaken(false, 1));
    EXPECT_THAT(m_Deeds, testing::Contains("ac_recieve_any_bee_reward"));
}

TEST_F(BeeTest, APassRewardNeedsThePassAndTheGoldPassNeedsGold) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    // 50 coins are enough for step 1, so the missing pass is the only reason for the refusal.
    Hold(Kinds::kBeeCoins, 50);
    EXPECT_EQ(ErrorOf([&] { bees.ClaimReward(true, 1); }), "Cant take pass reward without pass purchase");
    Hold(Kinds::kGold, 3);
    // Too little gold is answered with false, not with an exception, and the 3 gold stay.
    EXPECT_FALSE(bees.PurchasePassForGold());
    EXPECT_FALSE(bees.IsPassPurchased());
    EXPECT_EQ(Held(Kinds::kGold), 3);
}

TEST_F(BeeTest, TheBeeQueenSendsAGiftEachDayUntilTheMailboxHoldsItsMaximum) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    // Four days would bring four gifts, but beeGiftsMax is 2; at 3 honey each that makes the 6
    // counted below.
    for (int day = 0; day < 4; ++day) bees.ResetDaySession();
    EXPECT_EQ(BeeQueenGifts(), 2);
    EXPECT_EQ(MailboxService::Instance()->GetGiftCount(NPCSocialNetwork::BeeQueenNPC, "ra_honey"), 6);
}

// ---- Orders

TEST_F(BeeTest, AWeekIsEnteredOnceInTimeWithBonusesThatNeverRepeat) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    // The week is three days old and entry is open for five, so this succeeds.
    bees.TryEnterToOrders();
    EXPECT_EQ(bees.MembershipStatus(), Status::Entered);
    ASSERT_EQ(bees.Orders().size(), 3u);
    EXPECT_EQ(bees.Orders()[0].bonuses.size(), 1u);
    EXPECT_EQ(bees.Orders()[1].bonuses.size(), 1u);
    // The bonuses are drawn from a list of two without putting any back: two orders get different
    // ones and the third gets none.
    EXPECT_NE(bees.Orders()[0].bonuses, bees.Orders()[1].bonuses);
    EXPECT_TRUE(bees.Orders()[2].bonuses.empty()) << "two bonuses for three orders";
    for (const auto& order : bees.Orders()) {
        // The constant apples and the apples of the minimum line are one line; pears ask for a higher level.
        ASSERT_EQ(order.required.size(), 1u);
        EXPECT_EQ(order.required[0].kind, "fr_apple");
        // The bounds are the 2 constant apples plus two draws of 2 to 4 each, so 6 to 10 in one
        // merged line.
        EXPECT_GE(order.required[0].count, 2 + 2 + 2);
        EXPECT_LE(order.required[0].count, 2 + 4 + 4);
    }
    EXPECT_DOUBLE_EQ(bees.RemainingTime(), 3 * kDay);

    const auto first = bees.Orders();
    // This moves to 6 days and 1 second into the week: the six days of the orders are over, but
    // the week of seven is not.
    Pass(3 * kDay + 1);
    bees.TryEnterToOrders();
    EXPECT_EQ(bees.Orders()[0].required, first[0].required)
        << "the same week is entered once, also past its end";

    // The next week is entered five days after its start: too late.
    Pass(6 * kDay);
    // In all 3 + 3 + 6 days and 1 second have passed since the first week began. Less 7 days, the
    // new week is 5 days and 1 second old, one second beyond the limit for entry.
    bees.TryEnterToOrders();
    EXPECT_EQ(bees.MembershipStatus(), Status::LateToEnter);
    EXPECT_TRUE(bees.Orders().empty());
}

TEST_F(BeeTest, RewardsAreRoundedHalfToEvenAndAtLeastOne) {
    AddGarden();
    BeeService& bees = Launch();
    // Apples pay 0.5 honey and 1 bee coin each, at most 4 honey and 10 coins a line.
    const struct {
        // One apple gives 0.5 honey, which rounds to the even 0 and is lifted to 1. Five give 2.5,
        // rounded to 2, and seven give 3.5, rounded to 4. Twenty would give 10 honey and 20 coins,
        // but the line's caps hold them at 4 and 10.
        int apples, honey, coins;
    } cases[] = {{1, 1, 1}, {5, 2, 5}, {7, 4, 7}, {20, 4, 10}};
    for (const auto& c : cases) {
        EXPECT_THAT(bees.CalcOrderReward({NKind("fr_apple", c.apples)}),
                    ElementsAre(NKind("ra_honey", c.honey), NKind(Kinds::kBeeCoins, c.coins)))
            << c.apples << " apples";
    }
}

TEST_F(BeeTest, SendingAnOrderTakesItsGoodsAndPaysOnceAndAShortageChangesNothing) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    bees.TryEnterToOrders();
    // The order is made by hand and is not one of bees.Orders(), so the amounts do not depend on
    // the draw; SendOrder works on whatever order it is given.
    BeeService::BeeOrderSD order{.required = {NKind("fr_apple", 6)},
                                 .rewards = {NKind("ra_honey", 3), NKind(Kinds::kBeeCoins, 6)},
                                 .bonuses = {NKind("en_tea", 1)}};
    // With 4 of 6 apples the check has to fail before anything is taken, so the goods and the
    // completed flag are still untouched afterwards.
    Hold("fr_apple", 4);
    EXPECT_EQ(ErrorOf([&] { bees.SendOrder(&order); }),
              "[BeeService.SendOrder] Not enough to send order: fr_apple 4/6");
    EXPECT_FALSE(order.is_completed);
    EXPECT_EQ(Held("fr_apple"), 4);

    // Hold sets the amount instead of adding to it: 9 less the 6 sent leaves 3.
    Hold("fr_apple", 9);
    bees.SendOrder(&order);
    EXPECT_TRUE(order.is_completed);
    EXPECT_EQ(Held("fr_apple"), 3);
    EXPECT_EQ(Held("ra_honey"), 3);
    EXPECT_EQ(Held(Kinds::kBeeCoins), 6);
    EXPECT_EQ(Held("en_tea"), 1);
    bees.SendOrder(&order);
    bees.SendOrder(nullptr);
    EXPECT_EQ(Held("ra_honey"), 3) << "a completed order pays once";
    // One deed for three calls: neither the repeated order nor the null one is reported.
    EXPECT_THAT(m_Deeds, ElementsAre("ac_feed_bees"));
}

TEST_F(BeeTest, AnOrderOfTheOlderSaveBecomesTheFirstOrderOfTheNextWeek) {
    // This save keeps one order in "order" and "order_reward" and has null in "orders". It must be
    // written and committed before Launch, which reads it.
    FileCrypt::WriteAllText("save/bee.sv", R"({"order": [{"kind": "fr_pear", "count": 9}],
        "order_reward": [{"kind": "ra_honey", "count": 5}], "orders": null, "season_id": -1})");
    Commit();
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    bees.TryEnterToOrders();
    ASSERT_EQ(bees.Orders().size(), 3u);
    EXPECT_THAT(bees.Orders()[0].required, ElementsAre(NKind("fr_pear", 9)));
    EXPECT_THAT(bees.Orders()[0].rewards, ElementsAre(NKind("ra_honey", 5)));
    // Only the first place is taken by the saved order; the others are drawn from the tables as
    // usual.
    EXPECT_EQ(bees.Orders()[1].required[0].kind, "fr_apple");
}

// ---- Travels

TEST_F(BeeTest, TravelsCostMoreEachRunOfTheDayUpToTheLastStageAndComeHomeWithFiveLines) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    Hold(Kinds::kCoins, 1000);
    // The second slot costs 1, 2 and 3 coins by stage, and the fourth run stays at the last
    // stage's 3.
    for (int cost : {1, 2, 3, 3}) {
        EXPECT_EQ(bees.GetTravelCost(Travel::Second), NKind(Kinds::kCoins, cost));
        const auto reward = bees.RunFastTravel(Travel::Second);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->size(), 5u);
    }
    // The four runs cost 1 + 2 + 3 + 3 = 9. Each brings back 1 + 2 + 3 + 4 = 10 coins.
    EXPECT_EQ(Held(Kinds::kCoins), 1000 - 9 + 4 * 10);

    bees.StartLongTravel();
    EXPECT_EQ(ErrorOf([&] { bees.StartLongTravel(); }), "[BeeService.StartLongTravel] Already traveling");
    EXPECT_FALSE(bees.CheckBeeTravelTime());
    // Exactly the travel time is enough; the travel counts as over at that second.
    Pass(3600);
    EXPECT_TRUE(bees.CheckBeeTravelTime());
    EXPECT_FALSE(bees.CheckBeeTravelTime()) << "the loop sees it come home once";
    EXPECT_TRUE(bees.IsTraveling()) << "the reward waits for the player";
    const std::vector<NKind> reward = bees.FinishLongTravel();
    // The box line arrives opened, as 7 apples, and the range "2:2" as 2 honey.
    EXPECT_THAT(reward, ElementsAre(NKind("ra_honey", 2), NKind("fr_apple", 7), NKind(Kinds::kCoins, 5),
                                    NKind("ra_wood", 1), NKind("ra_stone", 1)));
    EXPECT_FALSE(bees.IsTraveling());
    EXPECT_EQ(Held("fr_apple"), 7);
    // The two slots keep separate stages: four fast runs did not move the first slot, and its one
    // long travel did.
    EXPECT_EQ(bees.GetTravelStage(Travel::First), 2);

    bees.ResetDaySession();
    EXPECT_EQ(bees.GetTravelStage(Travel::First), 1);
    EXPECT_EQ(bees.GetTravelStage(Travel::Second), 1);
}

TEST_F(BeeTest, ATravelThatCannotBePaidChangesNothing) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    Hold(Kinds::kCoins, 0);
    // A lack of coins does not throw here, unlike a second start during a travel; the call simply
    // leaves the state as it was.
    bees.StartLongTravel();
    EXPECT_FALSE(bees.IsTraveling());
    EXPECT_FALSE(bees.RunFastTravel(Travel::Second));
    EXPECT_EQ(bees.GetTravelStage(Travel::First), 1);
    EXPECT_EQ(bees.GetTravelStage(Travel::Second), 1);
    EXPECT_EQ(Held("ra_honey"), 0);
}

// ---- The day's list

TEST_F(BeeTest, ListDropsFollowTheTargetsKindsAndStopAtTheDaysCap) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    ASSERT_EQ(bees.ListDayVariant(), "garden") << "the only variant with weight";
    // The object that needs level 9 is drawn only when too few others are open, which is not the case.
    EXPECT_THAT(*bees.ListDayObjects(), testing::UnorderedElementsAre("trees", "stones"));
    EXPECT_TRUE(bees.CheckActionDrop("ac_fr_kick_tree", "ga_fir"));
    EXPECT_TRUE(bees.CheckActionDrop("ac_fr_kick_tree", "ga_tree"));
    EXPECT_FALSE(bees.CheckActionDrop("ac_cut_stone", "ga_stone")) << "kinds apart by a comma alone are one";
    EXPECT_TRUE(bees.CheckActionDrop("ac_cut_stone", "ga_stone,ga_boulder"));
    // Grass belongs to "chores", which is not the variant of this day.
    EXPECT_FALSE(bees.CheckActionDrop("ac_cut_grass", "ga_grass"));

    EXPECT_EQ(bees.ApplyActionDrop(8), 8);
    // The day's cap is 10 points and 8 are already used, so only 2 of the 5 are granted; the
    // return value is what was really added.
    EXPECT_EQ(bees.ApplyActionDrop(5), 2);
    EXPECT_FLOAT_EQ(bees.ListBeeCoinsLimitPercent(), 1.f);
    EXPECT_FALSE(bees.CheckActionDrop("ac_fr_kick_tree", "ga_fir")) << "the day's points are full";

    bees.ResetDaySession();
    EXPECT_EQ(bees.ListBeeCoins(), 0);
}

TEST_F(BeeTest, WithoutAFinishedGardenThereIsNoListAndNoDrop) {
    AddGarden("ruins");
    BeeService& bees = Launch();
    EXPECT_FALSE(bees.HaveBeeBuilding());
    EXPECT_FALSE(bees.ListDayVariant());
    EXPECT_FALSE(bees.CheckActionDrop("ac_fr_kick_tree", "ga_fir"));
}

TEST_F(BeeTest, ABadRequirementInTheListIsRefused) {
    // Two spaces between the word and the number are enough to be refused. The second case has the
    // word without a number and sits on an object, so both levels of the list are covered.
    EXPECT_THAT(ErrorOf([] { Bee::BeeList::Parse(R"({"v": {"requirements": ["level  2"]}})"); }),
                HasSubstr("Unexpected requirement"));
    EXPECT_THAT(
        ErrorOf([] { Bee::BeeList::Parse(R"({"v": {"objects": {"o": {"requirements": ["level"]}}}})"); }),
        HasSubstr("Unexpected requirement"));
}

// ---- The day, saving and starting

TEST_F(BeeTest, TheStateSurvivesARestartAndTheDaysListComesBackByName) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    // The long travel costs 10 coins at its first stage; without them it would not start and there
    // would be nothing to restore.
    Hold(Kinds::kCoins, 100);
    bees.TryEnterToOrders();
    bees.StartLongTravel();
    bees.ApplyActionDrop(3);
    const auto orders = bees.Orders();
    const auto objects = *bees.ListDayObjects();

    BeeService& again = SaveAndRelaunch(bees);
    EXPECT_EQ(again.Orders().size(), orders.size());
    EXPECT_EQ(again.Orders()[0].required, orders[0].required);
    EXPECT_TRUE(again.IsTraveling());
    EXPECT_EQ(again.ListBeeCoins(), 3);
    EXPECT_EQ(*again.ListDayObjects(), objects);
    ASSERT_EQ(again.TargetActions().size(), 2u);
    // The restored names also have to lead back to the target actions, in the same order as the
    // saved objects.
    EXPECT_EQ(again.TargetActions()[0]->name, objects[0]);
}

TEST_F(BeeTest, ADamagedSaveOrAListThatNoLongerFitsStartsTheDayAfresh) {
    // The variant "gone" is not in the list. The day is therefore drawn again and its 4 coins fall
    // to 0, while the purchased pass stays.
    FileCrypt::WriteAllText("save/bee.sv", R"({"season_id": 1, "list_bee_coins": 4, "is_pass_purchased": true,
        "list_day_variant": "gone", "list_day_objects": ["a", "b"]})");
    Commit();
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    EXPECT_TRUE(bees.IsPassPurchased()) << "what was read before the fault is kept";
    EXPECT_EQ(bees.ListDayVariant(), "garden");
    EXPECT_EQ(bees.ListBeeCoins(), 0);

    FileCrypt::WriteAllText("save/bee.sv", "not json");
    Commit();
    bees.GetNode().Destroy();
    RunFrames();
    BeeService& fresh = Launch();
    // With nothing readable the service begins as if there were no save, and the level 1 garden
    // joins season 1.
    EXPECT_EQ(fresh.SeasonId(), 1);
    EXPECT_FALSE(fresh.IsPassPurchased());
}

TEST_F(BeeTest, ANewDayBeforeTheLevelIsThereIsResetOnceTheStartHasRun) {
    // Set before Launch, so that the service's start finds no level and has to wait.
    m_Valley.loaded = false;
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    Hold(Kinds::kCoins, 100);
    // The request comes too early to be carried out but is kept: no gift now, exactly one after
    // the start.
    bees.ResetDaySession();
    EXPECT_FALSE(bees.IsInited());
    EXPECT_EQ(BeeQueenGifts(), 0);
    m_Valley.loaded = true;
    RunFrames(2);
    EXPECT_TRUE(bees.IsInited());
    EXPECT_EQ(BeeQueenGifts(), 1) << "the day's gift came with the delayed reset";
}

TEST_F(BeeTest, ANewDayInAFriendsValleyWaitsForHomeAndItsDropsStillCount) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    m_Valley.own = false;
    bees.ResetDaySession();
    EXPECT_EQ(BeeQueenGifts(), 0) << "no gift while away";
    EXPECT_TRUE(bees.CheckActionDrop("ac_fr_kick_tree", "ga_tree")) << "the list counts friends' valleys";
    m_Valley.own = true;
    // The postponed reset does not come at the moment of return, so the test allows it 1.5
    // seconds.
    RunSeconds(1.5);
    EXPECT_EQ(BeeQueenGifts(), 1) << "the day's reset came home with the player";
}

TEST_F(BeeTest, AdminToolsNeedAdminRights) {
    AddGarden("finished", 1);
    BeeService& bees = Launch();
    // The fixture does not enable AdminFeatures, so both tools refuse with the same message.
    EXPECT_EQ(ErrorOf([&] { bees.ResetRewards(); }),
              "Cant access admin tools without AdminFeatures enabled!");
    EXPECT_EQ(ErrorOf([&] { bees.ChangeAdminSkip(true); }),
              "Cant access admin tools without AdminFeatures enabled!");
}

}  // namespace
}  // namespace quoffles
