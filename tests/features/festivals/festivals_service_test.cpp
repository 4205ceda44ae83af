/*
 * Takes festivals through their whole round on the fixture's board: a paid start, orders, the gift
 * box, the party and back to idle, and then through rounds where a step fails or is cut short.
 * Removing the gift box from the board counts as opening it and starts the celebration. Pass moves
 * the clock, and the RunSeconds(1.1) that follows gives the service frames in which to notice that
 * a phase is over. Tests of the save write it, destroy the old service's node and launch a new
 * one, which loads from the file.
 */
#include "features/festivals/festivals_service.h"

#include <gtest/gtest.h>

#include "save/texts/file_crypt.h"
#include "tests/features/festivals/festival_fixture.h"

namespace quoffles::Festivals {
namespace {

// Has to be the path that the service itself uses, since tests write, edit and look for this file
// directly.
constexpr const char* kSavePath = "save/festivals.sv";

TEST_F(FestivalTest, ADayOfStartsCostsEachPriceInTurnAndTheLastOneAfter) {
    // A festival on its own, without the service: nothing is paid, only the choice of the price is
    // tested.
    Festival festival("bl_cooking_festival", "CookingCoins", NKind::ParseArray("10C; 20C; 30C"));
    std::vector<int> prices;
    for (int start = 0; start < 5; ++start) {
        prices.push_back(festival.StartPrice().count);
        festival.StartPreparations({}, {}, 60, Now());
        // Brings the festival back to idle but keeps the number of starts; if it cleared that too,
        // each price would be 10.
        festival.Reset();
    }
    // The number of earlier starts picks the price: 0, 1 and 2 give 10, 20 and 30, and 3 and 4
    // stay at the last one.
    EXPECT_EQ(prices, (std::vector<int>{10, 20, 30, 30, 30}));
    // With the count back at zero the first price applies again; "10C" is parsed into the kind
    // Coins.
    festival.ResetNumberOfStarts();
    EXPECT_EQ(festival.StartPrice(), (NKind{"Coins", 10}));
    festival.SetStartPrices({});
    EXPECT_EQ(festival.StartPrice(), (NKind{"", 0})) << "without prices a start is free";
}

TEST_F(FestivalTest, AFestivalRunsFromItsStartThroughItsBoxAndPartyBackToIdle) {
    FestivalsService& service = Launch();
    Festival& cooking = *service.GetFestival("bl_cooking_festival");
    EXPECT_EQ(service.GetFestival("bl_no_festival"), nullptr);
    std::vector<Festival::State> changes;
    // Records the state at the moment of each signal, so the comparison at the end also catches a
    // change that is signalled twice or out of order.
    service.evFestivalChanged.Connect(service,
                                      [&](Festival& festival) { changes.push_back(festival.GetState()); });
    const int coins = m_Player.Coins().Value();

    service.StartPreparations(cooking);
    ASSERT_TRUE(cooking.isPreparing());
    EXPECT_EQ(m_Player.Coins().Value(), coins - 10);
    ASSERT_EQ(cooking.orders().size(), 2u);
    EXPECT_EQ(cooking.orders().front().items(), (std::vector<NKind>{{"fr_carrot", 3}}));
    // 3 carrots x 2C = 6 Coins, and 3 x 2 = 6 CookingCoins.
    EXPECT_EQ(cooking.orders().front().reward(), (std::vector<NKind>{{"Coins", 6}, {"CookingCoins", 6}}));
    // The loot box that the table lacks gives nothing.
    EXPECT_EQ(cooking.reward(), (std::vector<NKind>{{"Gold", 3}}));
    EXPECT_EQ(cooking.preparationTimeLeft(Now()), 3600);

    // Without the goods the order stays open.
    service.SendOrder(cooking, cooking.orders().front());
    EXPECT_FALSE(cooking.orders().front().isComplete);
    // Goods for exactly one of the two orders, so the festival has to go on preparing and no box
    // may drop yet.
    Held().SetValue("fr_carrot", 3);
    service.SendOrder(cooking, cooking.orders().front());
    EXPECT_TRUE(cooking.orders().front().isComplete);
    EXPECT_EQ(Held().GetValue("CookingCoins"), 6);
    EXPECT_TRUE(cooking.isPreparing());
    EXPECT_EQ(m_Level.board.GetBoardObjectsOf<GiftBox>().empty(), true);

    DeliverAll(service, cooking);
    ASSERT_TRUE(cooking.isRewarding());
    GiftBox* box = BoxOf(cooking);
    ASSERT_NE(box, nullptr);
    // Three cells less than the building on both axes: (12, 12) gives (9, 9).
    EXPECT_EQ(box->Position(), kCooking - Cell(3, 3));
    EXPECT_TRUE(box->IsFestivalBox());
    EXPECT_EQ(box->Gifts(), cooking.reward());

    // The box is opened: the party begins at the building, for the celebration's time.
    m_Level.board.RemoveBoardObject(*box);
    // No frame has run since the box was removed, so the celebration begins within that call.
    ASSERT_TRUE(cooking.isCelebrating());
    EXPECT_TRUE(cooking.orders().empty());
    EXPECT_EQ(m_Party->currentMode(), PartyController::Mode::wait);
    EXPECT_FLOAT_EQ(m_Party->PartyTimeLeft(), 600);

    // One second past the 600 of the celebration.
    Pass(601);
    RunSeconds(1.1);
    EXPECT_TRUE(cooking.isIdle());
    EXPECT_EQ(m_Party->currentMode(), PartyController::Mode::stop);
    EXPECT_EQ(changes, (std::vector<Festival::State>{Festival::State::PREPARATION, Festival::State::REWARDING,
                                                     Festival::State::CELEBRATION, Festival::State::IDLE}));
    // Two orders give two deeds, although the first was also sent without goods and DeliverAll
    // walked over it again once it was complete. Neither a refused send nor a repeated one is
    // reported.
    EXPECT_EQ(m_FestivalDeeds,
              (std::vector<std::string>{"ac_start_festival bl_cooking_festival",
                                        "ac_do_order bl_cooking_festival", "ac_do_order bl_cooking_festival",
                                        "ac_succeed_celebration bl_cooking_festival"}));
    // The next start of the day costs the second price.
    EXPECT_EQ(cooking.StartPrice(), (NKind{"Coins", 20}));
}

TEST_F(FestivalTest, AStartThatCannotBePaidLeavesTheFestivalIdleAndAPreparationRunsOut) {
    FestivalsService& service = Launch();
    Festival& cooking = *service.GetFestival("bl_cooking_festival");
    // Less than the first price of 10.
    m_Player.Coins().Set(5);
    service.StartPreparations(cooking);
    EXPECT_TRUE(cooking.isIdle());
    EXPECT_EQ(m_Player.Coins().Value(), 5);
    // A start that fails is not counted, so the next try still costs the first price.
    EXPECT_EQ(cooking.NumberOfStarts(), 0);

    m_Player.Coins().Set(100);
    service.StartPreparations(cooking);
    ASSERT_TRUE(cooking.isPreparing());
    // With the 1.1 seconds of frames this makes about 3598 of the 3600 seconds, just inside the
    // preparation. The next step brings it to about 3601 and ends it.
    Pass(3597);
    RunSeconds(1.1);
    EXPECT_TRUE(cooking.isPreparing());
    Pass(2);
    RunSeconds(1.1);
    EXPECT_TRUE(cooking.isIdle());
    EXPECT_TRUE(cooking.orders().empty());
    EXPECT_TRUE(cooking.reward().empty());
    // 100 less the start price of 10.
    EXPECT_EQ(m_Player.Coins().Value(), 90) << "the price is not given back";
}

TEST_F(FestivalTest, OnlyTheFestivalWhoseBoxIsOpenedCelebratesAndTheRunningPartyStays) {
    FestivalsService& service = Launch();
    Festival& cooking = *service.GetFestival("bl_cooking_festival");
    Festival& crafting = *service.GetFestival("bl_crafting_festival");
    for (Festival* festival : {&cooking, &crafting}) {
        service.StartPreparations(*festival);
        DeliverAll(service, *festival);
        ASSERT_TRUE(festival->isRewarding());
    }
    // The ids have to differ, since the id of the removed box decides which festival celebrates.
    ASSERT_NE(cooking.giftBoxId(), crafting.giftBoxId());
    m_Level.board.RemoveBoardObject(*BoxOf(crafting));
    EXPECT_TRUE(crafting.isCelebrating());
    EXPECT_TRUE(cooking.isRewarding());
    // Crafting celebrates for 900 seconds; cooking's party would show 600.
    EXPECT_FLOAT_EQ(m_Party->PartyTimeLeft(), 900);

    // The second celebration changes its own festival's state but must not restart the party,
    // which would drop to 600 seconds.
    m_Level.board.RemoveBoardObject(*BoxOf(cooking));
    EXPECT_TRUE(cooking.isCelebrating());
    EXPECT_FLOAT_EQ(m_Party->PartyTimeLeft(), 900) << "the other festival's party goes on";
}

TEST_F(FestivalTest, TheEndOfOneCelebrationLeavesThePartyToTheOtherThatGoesOn) {
    FestivalsService& service = Launch();
    Festival& cooking = *service.GetFestival("bl_cooking_festival");
    Festival& crafting = *service.GetFestival("bl_crafting_festival");
    // Takes a festival from idle to celebrating. A failed ASSERT in here leaves only the lambda,
    // and the test goes on after it.
    const auto open = [&](Festival& festival) {
        service.StartPreparations(festival);
        DeliverAll(service, festival);
        m_Level.board.RemoveBoardObject(*BoxOf(festival));
        ASSERT_TRUE(festival.isCelebrating());
    };

    // The party is the longer one's, at its building; the shorter celebration ends beside it.
    open(crafting);
    open(cooking);
    EXPECT_TRUE(m_Party->IsAt(*m_Crafting));
    // Past cooking's 600 seconds but well inside crafting's 900.
    Pass(601);
    RunSeconds(1.1);
    EXPECT_TRUE(cooking.isIdle());
    EXPECT_TRUE(crafting.isCelebrating());
    EXPECT_TRUE(m_Party->IsAt(*m_Crafting)) << "the crafting festival's party goes on";
    // 601 + 300 seconds and the frames run between them pass crafting's 900.
    Pass(300);
    RunSeconds(1.1);
    EXPECT_TRUE(crafting.isIdle());
    EXPECT_EQ(m_Party->currentMode(), PartyController::Mode::stop);

    // The party is the shorter one's: once it ends, the other festival's celebration gets it.
    open(cooking);
    // Cooking is 100 seconds ahead, so it ends first although the party is at its building.
    Pass(100);
    open(crafting);
    EXPECT_TRUE(m_Party->IsAt(*m_Cooking));
    // 100 + 501 = 601 seconds for cooking, but only 501 for crafting.
    Pass(501);
    RunSeconds(1.1);
    EXPECT_TRUE(cooking.isIdle());
    EXPECT_TRUE(m_Party->IsAt(*m_Crafting));
    // The party moves over for what is left of crafting's celebration, 900 - 501 = 399, and not
    // for a full 900. The tolerance covers the frames run in between.
    EXPECT_NEAR(m_Party->PartyTimeLeft(), 399, 2);
}

TEST_F(FestivalTest, TheLastOrderOfAFestivalWhoseBuildingIsGoneTakesNothing) {
    FestivalsService& service = Launch();
    Festival& cooking = *service.GetFestival("bl_cooking_festival");
    service.StartPreparations(cooking);
    // The festival has exactly two orders, so these are the first and the last.
    Order& first = cooking.orders().front();
    Order& last = cooking.orders().back();
    // Enough for both orders at 3 carrots each, so a refusal below cannot come from missing goods.
    Held().SetValue("fr_carrot", 6);
    // Taking the building off the board leaves its node alive, so the node is destroyed
    // separately.
    m_Level.board.RemoveBoardObject(*m_Cooking);
    m_Cooking->GetNode().Destroy();
    RunFrames();

    // An order that is not the last drops nothing, and is paid as ever.
    service.SendOrder(cooking, first);
    EXPECT_TRUE(first.isComplete);
    EXPECT_EQ(Held().GetValue("fr_carrot"), 3);
    // The last order has to drop the gift box beside the building, and that has no place now. The
    // failure must come before anything changes: the 3 carrots stay, the order stays open, and the
    // 6 coins are those of the first order.
    EXPECT_THROW(service.SendOrder(cooking, last), std::runtime_error);
    EXPECT_FALSE(last.isComplete);
    EXPECT_EQ(Held().GetValue("fr_carrot"), 3);
    EXPECT_EQ(Held().GetValue("CookingCoins"), 6);
    EXPECT_TRUE(cooking.isPreparing());
}

TEST_F(FestivalTest, ALostBoxIsDroppedAgainWithItsIdAndReward) {
    FestivalsService& service = Launch();
    Festival& cooking = *service.GetFestival("bl_cooking_festival");
    service.StartPreparations(cooking);
    DeliverAll(service, cooking);
    // A copy, because the festival that holds the id goes away with its service below.
    const std::string id = cooking.giftBoxId();
    service.RedropGiftBox(cooking);
    EXPECT_EQ(std::ranges::distance(m_Level.board.GetBoardObjectsOf<GiftBox>()), 1) << "one is there already";

    // The box goes while nobody listens, as with a valley that was saved without it.
    FestivalsService::Save(service.GetSerializationData());
    Commit();
    service.GetNode().Destroy();
    RunFrames();
    GiftBox& lost = *m_Level.board.GetBoardObjectById<GiftBox>(id);
    // With a service listening, this removal would count as opening the box and start the
    // celebration.
    m_Level.board.RemoveBoardObject(lost);
    lost.GetNode().Destroy();
    FestivalsService& again = Launch();
    Festival& rewarding = *again.GetFestival("bl_cooking_festival");
    ASSERT_TRUE(rewarding.isRewarding());
    again.RedropGiftBox(rewarding);
    GiftBox* box = BoxOf(rewarding);
    ASSERT_NE(box, nullptr);
    // The old id has to come back, because the festival knows its box only by that id; under a new
    // one, opening the box would start nothing.
    EXPECT_EQ(box->Id(), id);
    EXPECT_EQ(box->Position(), kCooking - Cell(3, 3));
    // The gifts come from the reward kept in the save, as no new start has drawn one.
    EXPECT_EQ(box->Gifts(), (std::vector<NKind>{{"Gold", 3}}));
    EXPECT_TRUE(rewarding.isRewarding());
}

TEST_F(FestivalTest, TheSaveKeepsEveryFestivalAndAPhaseFromTheFutureExpiresAtOnce) {
    FestivalsService& service = Launch();
    Festival& cooking = *service.GetFestival("bl_cooking_festival");
    service.StartPreparations(cooking);
    // Set directly, without delivering anything, so the flag after the relaunch can only come from
    // the save.
    cooking.orders().front().isComplete = true;
    // A festival joins the service's data when it is first asked for. This call makes the save
    // hold two, in the order of asking.
    service.GetFestival("bl_crafting_festival");

    FestivalsService& again = SaveAndRelaunch(service);
    Festival& loaded = *again.GetFestival("bl_cooking_festival");
    EXPECT_TRUE(loaded.isPreparing());
    EXPECT_EQ(loaded.orders().size(), 2u);
    EXPECT_TRUE(loaded.orders().front().isComplete);
    EXPECT_EQ(loaded.reward(), (std::vector<NKind>{{"Gold", 3}}));
    EXPECT_EQ(loaded.NumberOfStarts(), 1);
    // One start was saved, so the second price of the table applies.
    EXPECT_EQ(loaded.StartPrice(), (NKind{"Coins", 20})) << "the prices come from the table";
    ASSERT_EQ(again.GetSerializationData().size(), 2u);
    EXPECT_EQ(again.GetSerializationData()[1].kind(), "bl_crafting_festival");

    // A clock put back: the preparation began an hour from now.
    Json saved = Json::Parse(FileCrypt::ReadAllText(kSavePath));
    // Entry 0 is the cooking festival, the first one asked for. Simple arithmetic would leave 3600
    // + 3600 = 7200 seconds; a start in the future has to count as no time left instead.
    saved.AsArray()[0].Set("m_PreparationStartTime", static_cast<double>(Now() + 3600));
    FileCrypt::WriteAllText(kSavePath, saved.Dump());
    Commit();
    // Destroyed without another Save call, so the edited file is what the next launch reads.
    again.GetNode().Destroy();
    RunFrames();
    FestivalsService& moved = Launch();
    EXPECT_EQ(moved.GetFestival("bl_cooking_festival")->preparationTimeLeft(Now()), 0);
    RunSeconds(1.1);
    EXPECT_TRUE(moved.GetFestival("bl_cooking_festival")->isIdle());

    // Clears the file and the festivals in memory alike; a festival asked for afterwards starts
    // afresh as idle.
    moved.Clear();
    EXPECT_FALSE(FileCrypt::Exists(kSavePath));
    EXPECT_TRUE(moved.GetSerializationData().empty());
    EXPECT_TRUE(moved.GetFestival("bl_cooking_festival")->isIdle());
}

TEST_F(FestivalTest, LoadingStopsAtAFestivalThatTheTableNoLongerHas) {
    // The unknown kind stands in the middle on purpose: the entry before it is kept with its 2
    // starts, and the one after it is dropped.
    FileCrypt::WriteAllText(kSavePath, R"([
        {"m_Kind": "bl_crafting_festival", "m_State": 0, "m_NumberOfStarts": 2},
        {"m_Kind": "bl_gone_festival", "m_State": 0},
        {"m_Kind": "bl_cooking_festival", "m_State": 0, "m_NumberOfStarts": 1}])");
    Commit();
    FestivalsService& service = Launch();
    const FestivalsService::SerializationData data = service.GetSerializationData();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data.front().kind(), "bl_crafting_festival");
    EXPECT_EQ(data.front().NumberOfStarts(), 2);
    // Would be 1 if loading had skipped the unknown entry and gone on.
    EXPECT_EQ(service.GetFestival("bl_cooking_festival")->NumberOfStarts(), 0);
}

TEST_F(FestivalTest, TheFactsOfTheBottomMenuAndTheReminderFollowTheFestivals) {
    FestivalsService& service = Launch();
    EXPECT_EQ(service.AvailableFestivalState("bl_cooking_festival"), FestivalFacts::State::IDLE);
    // Only a preparation has time left to tell; an idle festival gives nullopt, not zero.
    EXPECT_EQ(service.PreparationTimeLeft("bl_cooking_festival"), std::nullopt);
    service.StartPreparations(*service.GetFestival("bl_cooking_festival"));
    EXPECT_EQ(service.AvailableFestivalState("bl_cooking_festival"), FestivalFacts::State::PREPARATION);
    Pass(100);
    // 3600 - 100, worked out from the clock when asked: no frame has run since Pass.
    EXPECT_EQ(service.PreparationTimeLeft("bl_cooking_festival"), 3500);
    // A building that is no longer finished makes the state nullopt, which is not the same as
    // IDLE.
    m_Crafting->ChangeState(Building::State::RUINS);
    EXPECT_EQ(service.AvailableFestivalState("bl_crafting_festival"), std::nullopt)
        << "its building is not finished";
}

}  // namespace
}  // namespace quoffles::Festivals
