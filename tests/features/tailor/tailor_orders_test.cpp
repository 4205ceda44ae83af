/*
 * Runs the tailor's order board through its service: each test launches it, sometimes with saved
 * orders and a saved timer stamp, then draws, sends or speeds up orders. It reads back what
 * changed in the board, the held goods, the timer stamp and the recorded deeds. Time moves by hand
 * through Pass, so a stamp can be compared exactly with Now. The prize choice and the reward sums
 * are checked on their own objects, without going through an order.
 */
#include <gmock/gmock.h>

#include "tests/features/tailor/tailor_fixture.h"

namespace quoffles::TailorCompetitions {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The date is read from the end of the id and matched by month to topWinnerDates, whose index then
// picks the kind: 20250519 meets 2025-05-01 at index 0, giving "may". Dates in the table may be
// written with or without dashes, and a trailing letter on the id does no harm. A date that does
// not exist, such as 30 February, falls back to the default prize.
TEST(TailorTopWinnerTest, TheMonthOfTheIdsDateChoosesThePrize) {
    Data::TailorCompetitionInfo info;
    info.topWinnerPrize = "default";
    info.topWinnerDates = {"2025-05-01", "20250602"};
    info.topWinnerKinds = {"may", "june"};
    const struct {
        const char* id;
        const char* prize;
    } cases[] = {
        {"tc_7_20250519", "may"},     {"tc_7_20250630x", "june"},
        {"tc_7_20250701", "default"}, {"20250511", "may"},
        {"tc_7_2025", "default"},     {"tc_7_20250230", "default"},
        {"tc_7_2025AB01", "default"}, {"", "default"},
    };
    for (const auto& [id, prize] : cases) EXPECT_EQ(info.GetTopWinnerReward(id), prize) << id;
}

TEST_F(TailorTest, OrdersKeepToTheLevelsSizeAskEachGoodOnceAndPayAtLeastOne) {
    TailorCompetitionsService& service = Launch();
    // Twenty orders are drawn so that the rules below are tested on many draws; what a single
    // order asks for is not fixed.
    service.GenerateOrders(20);
    ASSERT_EQ(service.orders().size(), 20u);
    for (const TailorOrder& order : service.orders()) {
        ASSERT_GE(order.items().size(), 1u);
        ASSERT_LE(order.items().size(), 2u) << "the level's maxOrderSize";
        if (order.items().size() == 2) EXPECT_NE(order.items()[0].kind, order.items()[1].kind);
        EXPECT_THAT((std::vector<std::string>{"order_mittens", "order_scarf"}), Contains(order.kind));
        EXPECT_EQ(order.reward().at(0).kind, "Exp");
        EXPECT_EQ(order.reward().at(1).kind, "Yarn");
    }
    // Two apples or one wood: experience min(floor(1.5 × n), 2) or min(4, 9), yarn 2 × coins.
    TailorCompetitionOrderCreator creator(service.info());
    // The worked sum: two apples give min(floor(3.0), 2) = 2 experience and one wood gives min(4,
    // 9) = 4, together 6. The yarn of 8 is twice the 4 coins that the goods come to.
    const Data::GoodsItem* apple = m_Fruits->FindItem("fr_apple");
    const Data::GoodsItem* wood = m_RareItems->FindItem("ra_wood");
    const std::pair<const Data::GoodsItem*, int> both[] = {{apple, 2}, {wood, 1}};
    EXPECT_THAT(creator.CalculateOrderReward(both), ElementsAre(NKind{"Exp", 6}, NKind{"Yarn", 8}));
    // With no goods both sums are 0 and are raised to 1, so an order never pays nothing.
    EXPECT_THAT(creator.CalculateOrderReward({}), ElementsAre(NKind{"Exp", 1}, NKind{"Yarn", 1}));
}

// The one group on offer is "basic", and a good already in the order is excluded from the next
// pick. When all its goods are excluded the draw throws instead of returning a shorter order.
TEST_F(TailorTest, AGroupWithoutGoodsLeftRefusesTheOrder) {
    m_Promotions = &UseTable<Data::Promotions>(
        R"([{"level": 1, "experience": 0, "maxOrderSize": 3, "tailorMinDifficulty": 50,
        "tailorMaxDifficulty": 50, "tailorCompetitionGroupProbabilities": ["basic 1"]}])");
    TailorCompetitionsService& service = Launch();
    EXPECT_THAT([&] { service.GenerateOrders(1); },
                testing::ThrowsMessage<std::runtime_error>("exclude list is full, no items left!"));
}

TEST_F(TailorTest, TheOrderTimerAddsAnOrderForEachCooldownUpToAFullBoardAndASendFromAFullBoardRestartsIt) {
    const double stamp = Now() - 3.5 * kCooldown;
    TailorCompetitionsService& service = LaunchWith(
        {.orders = {Order("fr_apple", 2), Order("fr_apple", 3), Order("ra_wood", 1), Order("ra_wood", 1)},
         .new_order_stamp = stamp});
    // The stamp lies 3.5 cooldowns back and four orders wait. One order fills the board at five,
    // so one cooldown is used up and the stamp still lies 2.5 cooldowns back.
    EXPECT_TRUE(service.CheckNextOrderCooldown());
    EXPECT_EQ(service.orders().size(), 5u);
    EXPECT_EQ(service.newOrderStamp(), stamp + kCooldown) << "one whole cooldown on, still in the past";
    EXPECT_FALSE(service.CheckNextOrderCooldown()) << "the board is full";

    Hold("fr_apple", 10);
    // Leaving a full board sets the stamp a whole cooldown ahead. With the old stamp, still in the
    // past, the freed place would be filled at the very next check.
    service.SendOrder(service.orders().front());
    EXPECT_EQ(service.newOrderStamp(), Now() + kCooldown);
    Pass(kCooldown / 2.0);
    service.SendOrder(service.orders().front());
    EXPECT_EQ(service.newOrderStamp(), Now() + kCooldown / 2.0)
        << "a send from a board not full leaves the timer";
    EXPECT_FALSE(service.CheckNextOrderCooldown());
    Pass(kCooldown / 2.0);
    // The return value and the adding use different bounds: a stamp equal to Now already answers
    // true, but an order comes only once the stamp is less than Now, here one second later.
    EXPECT_TRUE(service.CheckNextOrderCooldown()) << "due exactly now";
    EXPECT_EQ(service.orders().size(), 3u) << "but only a stamp in the past adds an order";
    Pass(1);
    EXPECT_TRUE(service.CheckNextOrderCooldown());
    EXPECT_EQ(service.orders().size(), 4u);
}

TEST_F(TailorTest, EveryThirdSentOrderBringsTheTailorsGift) {
    // The third argument of Order is the yarn it pays: 5 for the first, and 4 where it is left
    // out.
    TailorCompetitionsService& service = LaunchWith({.orders = {Order("fr_apple", 2, 5), Order("fr_apple", 2),
                                                                Order("fr_apple", 2), Order("fr_apple", 2)}});
    Hold("fr_apple", 1);
    // The refusal comes before anything is taken, so the one apple and all four orders are still
    // there.
    EXPECT_THAT([&] { service.SendOrder(service.orders().front()); },
                testing::ThrowsMessage<std::runtime_error>("Not enough to send order: fr_apple 1/2"));
    EXPECT_EQ(service.orders().size(), 4u);
    EXPECT_EQ(Held("fr_apple"), 1);

    Hold("fr_apple", 8);
    const int coins = Held(Kinds::kCoins);
    // An empty result means no gift yet. The progress goes 1, 2, and the third send hands out the
    // gift and returns it to 0.
    EXPECT_FALSE(service.SendOrder(service.orders().front()));
    EXPECT_EQ(Held("Yarn"), 5);
    EXPECT_FALSE(service.SendOrder(service.orders().front()));
    EXPECT_EQ(service.tailorChestProgress(), 2);
    const auto gift = service.SendOrder(service.orders().front());
    ASSERT_TRUE(gift);
    EXPECT_THAT(*gift, ElementsAre(NKind{"Yarn", 4}, NKind{"Coins", 7}));
    EXPECT_EQ(service.tailorChestProgress(), 0);
    // In turn: the first order, the second, the third, and the gift's own 4 yarn.
    EXPECT_EQ(Held("Yarn"), 5 + 4 + 4 + 4);
    EXPECT_EQ(Held(Kinds::kCoins), coins + 7);
    // The gift's deed is recorded before the two yarn deeds of that same send, and the 7 coins add
    // none.
    EXPECT_THAT(m_Deeds, ElementsAre("ac_earn_knit 5", "ac_earn_knit 4", "ac_open_tailors_gift 1",
                                     "ac_earn_knit 4", "ac_earn_knit 4"));
    EXPECT_EQ(service.orders().size(), 1u);
    EXPECT_THAT(TakeAsked(), testing::IsEmpty()) << "no score is reported before the competition is known";
}

TEST_F(TailorTest, CoinSpeedUpsWalkThroughThePricesAndRepeatTheLast) {
    TailorCompetitionsService& service = Launch();
    Hold(Kinds::kCoins, 100);
    Hold(Kinds::kGold, 5);
    // The prices paid are 10, 20 and 20: once the list runs out its last entry is charged again,
    // which is also the next price shown.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(service.SpeedupOrder(false));
    EXPECT_EQ(Held(Kinds::kCoins), 100 - 10 - 20 - 20);
    EXPECT_EQ(service.speedupOrderCoinsCost(), (NKind{"Coins", 20}));
    // True pays in gold instead, 3 of the 5 held. Each of the four paid speed-ups has added one
    // order.
    ASSERT_TRUE(service.SpeedupOrder(true));
    EXPECT_EQ(Held(Kinds::kGold), 2);
    EXPECT_EQ(service.orders().size(), 4u);
    EXPECT_EQ(service.newOrderStamp(), 0) << "a speed-up leaves the timer";
}

}  // namespace
}  // namespace quoffles::TailorCompetitions
