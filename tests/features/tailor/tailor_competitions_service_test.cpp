/*
 * Plays whole tailor competitions against the fixture's scripted server: joining, scoring, the
 * end, the rating, the rewards and the restart from a save. A test sets replies or errors by
 * action name, lets the service ask, then compares the actions asked with the state the service
 * reached. The service remembers the competition's id and times in its save, so tests that begin
 * in the middle of one start from a prepared save. Time is simulated, and both the retry delays
 * and the one-minute caches are crossed by moving it on.
 */
#include <gmock/gmock.h>

#include "save/texts/file_crypt.h"
#include "tests/features/tailor/tailor_fixture.h"

namespace quoffles::TailorCompetitions {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = TailorCompetitionsService::TailorCompetitionState;
// Margin on the server's times: the finish is taken that much earlier and the next start that much
// later.
constexpr double kSync = TailorCompetitionsService::CLIENT_SYNC_DELAY;

// Keeps only the ids, in the order given, so that a rating can be compared by its places alone.
std::vector<std::string> Ids(const std::vector<TailorCompetitor>& users) {
    std::vector<std::string> ids;
    for (const TailorCompetitor& user : users) ids.push_back(user.userId);
    return ids;
}

TEST_F(TailorTest, APlayerWithoutACompetitionJoinsOneAndReportsTheScoreOfEachOrder) {
    AddTailor();
    TailorCompetitionsService& service = Launch();
    EXPECT_THAT(TakeAsked(), IsEmpty()) << "nothing is asked at the start";
    EXPECT_EQ(service.currentState(), State::Undefined);
    EXPECT_TRUE(service.NeedNetworkingInit());

    // This answer is what sends the service on to competition_start; the player has no competition
    // yet, so it joins one.
    m_Errors["competition_get"] = "Competition not found in user";
    // The two players with 9 yarn stand on either side of "me", so the order expected below shows
    // a sort by yarn, highest first, that leaves equals as the server sent them.
    m_Replies["competition_start"] = Competition(
        "tc_1_20231114", 3600, 7200, User("rival", 9) + "," + User("me", 0) + "," + User("other", 9));
    Await(service.InitCompetitions(false));
    EXPECT_THAT(TakeAsked(), ElementsAre("competition_get", "competition_start"));
    EXPECT_EQ(m_Sent["competition_start"],
              R"({"cu_level":1,"cu_name":"","cu_vest":"","cu_hat":"","cu_boots":""})");
    EXPECT_EQ(service.ServerCurrentCompetitionId(), "tc_1_20231114");
    EXPECT_EQ(service.ServerCompetitionFinishTime(), Now() + 3600 - kSync);
    EXPECT_EQ(service.ServerNextCompetitionTime(), Now() + 7200 + kSync);
    EXPECT_EQ(service.currentState(), State::Active);
    EXPECT_FALSE(service.NeedNetworkingInit());
    EXPECT_FALSE(service.WaitNetworkingInit());
    EXPECT_EQ(service.orders().size(), 5u);
    EXPECT_THAT(Ids(service.GroupRating()), ElementsAre("rival", "other", "me"))
        << "equal yarn keeps its order";

    // Within a minute a second initialisation asks nothing.
    Await(service.InitCompetitions(false));
    EXPECT_THAT(TakeAsked(), IsEmpty());

    m_Replies["competition_change"] =
        Competition("tc_1_20231114", 3600, 7200, User("me", 44) + "," + User("rival", 9));
    // A copy, so that its reward can still be read after the order has been sent, whatever then
    // happens to the board.
    const TailorOrder order = service.orders().front();
    for (const NKind& item : order.items()) Hold(item.kind, item.count);
    // Yarn held beforehand shows that the score reported is the whole amount, 40 plus the order's
    // reward, and not the reward alone.
    Hold("Yarn", 40);
    service.SendOrder(order);
    // SendOrder is not awaited here; the request goes out and its reply comes back while these
    // frames run.
    RunFrames(3);
    EXPECT_THAT(TakeAsked(), ElementsAre("competition_change"));
    EXPECT_THAT(m_Sent["competition_change"],
                HasSubstr(fmt::format(R"("cu_value":{},)", 40 + order.RewardOf("Yarn"))));
    EXPECT_THAT(Ids(service.GroupRating()), ElementsAre("me", "rival"));
}

TEST_F(TailorTest, ARatedCompetitionPaysThePlacesOnceAndTheLeftOverYarnIsExchanged) {
    AddTailor();
    TailorCompetitionsService& service = LaunchWith({.serverCompId = "tc_1_20231114"});
    Hold("Yarn", 12);
    // Starting from zero, the gold held later is exactly what the rewards paid.
    Hold(Kinds::kGold, 0);
    // Chests already bought in this competition, so that the prices returning to 5 and 4 further
    // down prove that both counts were reset.
    Hold(TailorCompetitionsService::kTailorChestOpenGoldCost, 3);
    Hold(TailorCompetitionsService::kTailorChestOpenRagCost, 2);
    // Second place by the server's order among equals; the top winner's prize comes whatever the place.
    m_Replies["competition_get"] =
        Competition("tc_1_20231114", -100, 600,
                    User("first", 30) + "," + User("me", 12) + "," + User("third", 12), true, -50);
    // An empty id means that no new competition is running yet, which leaves the service in its
    // cooldown.
    m_Replies["competition_start"] = Competition("", -100, 600);
    Await(service.InitCompetitions(false));
    EXPECT_EQ(service.currentState(), State::Cooldown);
    EXPECT_TRUE(service.RewardsReceived());
    // The crown prize is the kind from the table's dated list, dc_november, not dc_crown; the 20
    // gold are prize2.
    EXPECT_THAT(service.PendingRewards(), ElementsAre(NKind{"dc_november", 1}, NKind{"Gold", 20}));
    // The rewards are credited at once. The pending list only keeps them to be shown, so taking an
    // entry off it pays nothing again.
    EXPECT_EQ(Held(Kinds::kGold), 20);
    EXPECT_EQ(Held("dc_november"), 1);
    EXPECT_THAT(m_Audit.Take(), ElementsAre("tailors_comp_reward 20  1"));
    EXPECT_FALSE(service.HasPendingChest());
    EXPECT_EQ(service.TailorChestPrices(), std::make_tuple(5, 9, 4)) << "the chest's prices start again";
    EXPECT_TRUE(service.PendingYarnExchange());

    service.CheckPendingRewards();
    EXPECT_THAT(service.PendingRewards(), ElementsAre(NKind{"Gold", 20})) << "the next waits for the popup";
    Hold(Kinds::kRag, 3);
    service.CheckPendingYarn();
    EXPECT_EQ(Held("Yarn"), 0);
    // Yarn is exchanged one for one: 3 rag held and 12 yarn left over make 15.
    EXPECT_EQ(Held(Kinds::kRag), 15);
    EXPECT_FALSE(service.PendingYarnExchange());

    // Asked again after the delay, the same competition pays nothing more.
    Pass(61);
    Await(service.InitCompetitions(false));
    EXPECT_EQ(Held(Kinds::kGold), 20);
}

TEST_F(TailorTest, TheWinnerOfAGroupGetsAChestUnlessNothingWasKnitted) {
    AddTailor();
    TailorCompetitionsService& service = LaunchWith({.serverCompId = "tc_1_20231114"});
    m_Replies["competition_start"] = Competition("", -100, 600);
    m_Replies["competition_get"] =
        Competition("tc_1_20231114", -100, 600, User("me", 0) + "," + User("b", 0), false, -50);
    Await(service.InitCompetitions(true));
    EXPECT_TRUE(service.RewardsReceived());
    EXPECT_FALSE(service.HasPendingChest()) << "a first place with no yarn wins nothing";
    EXPECT_FALSE(service.PendingYarnExchange());

    // Forgets that this competition was already settled, so the same id can be rated once more,
    // this time with yarn.
    service.Clear();
    m_Replies["competition_get"] =
        Competition("tc_1_20231114", -100, 600, User("me", 8) + "," + User("b", 3), false, -50);
    Await(service.InitCompetitions(true));
    // The dialog refreshes on every change; taking what waits out must not start that again from within.
    int refreshes = 0;
    // The handler takes the chest again from within the event. If handing out the chest raised
    // evChanged on the spot, the count would not stay at 0.
    service.evChanged.Connect(*this, [&] {
        ++refreshes;
        service.GetPendingChest();
    });
    // The first opening of all, so the first name of the line, "common", at level 1: a box of 7
    // coins and a box with the hat.
    EXPECT_EQ(service.GetPendingChest(), (std::vector<NKind>{{"Coins", 7}, {"ct_hat", 1}}));
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(service.GetPendingChest(), std::nullopt) << "handed out once";
    EXPECT_EQ(Held(TailorCompetitionsService::kTailorChestOpenCount_Win), 1);
}

TEST_F(TailorTest, AnUnratedCompetitionIsAskedAgainUntilTheServerHasRatedIt) {
    AddTailor();
    TailorCompetitionsService& service = LaunchWith({.serverCompId = "tc_1_20231114"});
    Hold(Kinds::kGold, 0);
    m_Replies["competition_start"] = Competition("", -100, 3600);
    m_Replies["competition_get"] =
        Competition("tc_1_20231114", -100, 3600, User("b", 9) + "," + User("me", 5), false, -200);
    Await(service.InitCompetitions(false));
    EXPECT_FALSE(service.RewardsReceived());
    EXPECT_EQ(service.ForceUpdateTime(), Now() + 60);
    EXPECT_EQ(service.currentState(), State::Cooldown);
    // Drops the actions of the first round, so that the check below sees only what the loop asked.
    TakeAsked();

    m_Replies["competition_get"] =
        Competition("tc_1_20231114", -160, 3540, User("b", 9) + "," + User("me", 5), false, -1);
    // Just over the 60 seconds until the next attempt.
    RunSeconds(62);
    EXPECT_THAT(TakeAsked(), ElementsAre("competition_get", "competition_start"))
        << "the loop asks again by itself";
    EXPECT_TRUE(service.RewardsReceived());
    EXPECT_EQ(Held(Kinds::kGold), 20);
}

TEST_F(TailorTest, WithoutTheServerTheSavedTimesDriveTheState) {
    AddTailor();
    // Neither a reply nor an error is set, so every request fails as if offline and only these two
    // saved times are left to go by.
    TailorCompetitionsService& service = LaunchWith(
        {.serverCompId = "tc_1_20231114", .serverCompEndTs = Now() + 5.0, .serverCompNextTs = Now() + 50.0});
    Await(service.InitCompetitions(false));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("Error in tailor comp RequestTeamInfo")));
    EXPECT_EQ(service.currentState(), State::Active);
    EXPECT_TRUE(service.NeedNetworkingInit());

    // The end counts at the finish itself; the next start only once it has passed.
    RunSeconds(5.5);
    EXPECT_EQ(service.currentState(), State::Cooldown);
    RunSeconds(44);
    EXPECT_EQ(service.currentState(), State::Cooldown);
    RunSeconds(2);
    EXPECT_EQ(service.currentState(), State::Undefined);
    TakeLog(LogType::Error);
}

TEST_F(TailorTest, ASecondJoinThatTheServerRefusesIsTriedAgainLater) {
    AddTailor();
    TailorCompetitionsService& service = Launch();
    m_Errors["competition_get"] = "Competition not found in user";
    // The two answers contradict each other: no competition to get, yet one that already exists
    // when joining. The service must not loop on them at once.
    m_Errors["competition_start"] = "Competition already exists";
    Await(service.InitCompetitions(false));
    EXPECT_FALSE(service.NeedNetworkingInit());
    // A refused join waits 20 seconds, against the 60 of a competition that is not rated yet.
    EXPECT_EQ(service.ForceUpdateTime(), Now() + 20);
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(HasSubstr("RequestTeamInfo"), HasSubstr("RequestJoin(service init)")));
}

TEST_F(TailorTest, TheRatingsAreCachedForAMinuteAndAFailedRequestKeepsThem) {
    AddTailor();
    TailorCompetitionsService& service = LaunchWith({.serverCompId = "tc_1_20231114",
                                                     .serverCompEndTs = Now() + 500.0,
                                                     .serverCompNextTs = Now() + 900.0});
    m_Replies["competition_rating"] = "[" + User("a", 1) + "," + User("b", 7) + "]";
    // Nothing is there to show before the first request has been answered.
    EXPECT_FALSE(service.GlobalRating());
    EXPECT_THAT(Ids(*Await(service.GetGlobalRating(false))), ElementsAre("b", "a"));
    // A changed reply reveals whether the server was asked: still getting b and a means the answer
    // came from the cache.
    m_Replies["competition_rating"] = "[" + User("c", 1) + "]";
    EXPECT_THAT(Ids(*Await(service.GetGlobalRating(false))), ElementsAre("b", "a")) << "within the minute";
    m_Errors["competition_rating"] = "down";
    // True goes past the cache. The failed request hands back nothing to its caller, while the
    // rating stored earlier stays readable.
    EXPECT_FALSE(Await(service.GetGlobalRating(true)));
    EXPECT_THAT(Ids(*service.GlobalRating()), ElementsAre("b", "a"));

    // The group's rating comes with the competition itself, so it is asked through competition_get
    // and not competition_rating.
    m_Replies["competition_get"] = Competition("tc_1_20231114", 500, 900, User("me", 3) + "," + User("x", 4));
    EXPECT_TRUE(service.CanUpdateGroup());
    EXPECT_THAT(Ids(*Await(service.GetGroupRating())), ElementsAre("x", "me"));
    EXPECT_FALSE(service.CanUpdateGroup());
    TakeLog(LogType::Error);
}

TEST_F(TailorTest, TheStateSurvivesARestartAndAnUnreadableSaveStartsAfresh) {
    // Every field is given a value, so one lost on the way through the file would show in the text
    // compared below.
    TailorCompetitionsService& service = LaunchWith({.orders = {Order("fr_apple", 2)},
                                                     .chest_progress = 2,
                                                     .new_order_stamp = 77,
                                                     .order_coin_speedup_count = 1,
                                                     .serverCompId = "tc_5_20231201",
                                                     .serverCompEndTs = 10,
                                                     .serverCompNextTs = 20,
                                                     .pendingRewards = std::vector<NKind>{{"Gold", 2}},
                                                     .pendingChest = std::vector<NKind>{{"Coins", 5}},
                                                     .pendingYarn = true,
                                                     .rewardsReceived = true});
    // The old service is destroyed in here; only the returned one may be used from now on.
    TailorCompetitionsService& again = SaveAndRelaunch(service);
    EXPECT_EQ(
        ToJsonText(again.GetSerializationData()),
        R"({"orders":[{"items":[{"kind":"fr_apple","count":2}],"reward":[{"kind":"Exp","count":1},)"
        R"({"kind":"Yarn","count":4}],"kind":"order_mittens"}],"chest_progress":2,"new_order_stamp":77.0,)"
        R"("order_coin_speedup_count":1,"serverCompId":"tc_5_20231201","serverCompEndTs":10.0,"serverCompNextTs":20.0,)"
        R"("pendingRewards":[{"kind":"Gold","count":2}],"pendingChest":[{"kind":"Coins","count":5}],)"
        R"("pendingYarn":true,"rewardsReceived":true})");

    // Well-formed JSON with a number where the list of orders belongs: the reading fails on the
    // type, and the service must start empty instead of failing to start.
    FileCrypt::WriteAllText("save/tailor_comp.sv", R"({"orders": 5})");
    Commit();
    again.GetNode().Destroy();
    RunFrames();
    TailorCompetitionsService& fresh = Launch();
    EXPECT_THAT(fresh.orders(), IsEmpty());
    EXPECT_FALSE(fresh.HaveCompetitionData());
    EXPECT_FALSE(fresh.PendingYarnExchange());

    // The admin's reset forgets everything at once.
    fresh.GetNode().Destroy();
    RunFrames();
    TailorCompetitionsService& kept = LaunchWith({.orders = {Order("fr_apple", 2)},
                                                  .serverCompId = "x",
                                                  .pendingRewards = std::vector<NKind>{{"Gold", 2}}});
    kept.Clear();
    EXPECT_THAT(kept.orders(), IsEmpty());
    EXPECT_FALSE(kept.HaveCompetitionData());
    EXPECT_THAT(kept.PendingRewards(), IsEmpty());
}

}  // namespace
}  // namespace quoffles::TailorCompetitions
