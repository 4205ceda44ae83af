/*
 * Checks how fishing orders are drawn from the tables and what an order holds, with no building or
 * manager involved. FishOrderCreator turns a lure and a rod's bonus into an order whose catch is
 * empty when the fish gets away. CrabOrdersCreator picks a trap, goods and crabs for a row, and
 * assembles the list of offers from drawn and forced rows. As the draws are random, the tests
 * either repeat them or choose weights and chances that leave one outcome. Order itself is tested
 * for its reward sums and its JSON.
 */
#include "features/fishing/fishing_order.h"

#include <gmock/gmock.h>

#include "core/data/board/buildings.h"
#include "core/data/items/fishing.h"
#include "core/data/items/supplies.h"
#include "engine/data/json_form.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "tests/economy/player_fixture.h"

namespace quoffles::Fishing {
namespace {

using testing::ElementsAre;

/// Two fish and three crabs; three crab orders besides the constant one, one of them out of the draw.
class FishingOrderTest : public PlayerTest {
protected:
    FishingOrderTest() {
        UseTable<Data::Fishes>(R"([
            {"kind": "fs_perch_bronze", "type": "Fish", "fishType": "ft_perch", "group": "fish", "minWeight": 1, "maxWeight": 2,
             "reward": ["10C"]},
            {"kind": "fs_pike_gold", "type": "Fish", "fishType": "ft_pike", "group": "fish", "minWeight": 3, "maxWeight": 3,
             "reward": ["1G"]},
            {"kind": "fs_crab_bronze", "type": "Crab", "fishType": "ft_crab", "group": "crab", "minWeight": 1, "maxWeight": 1,
             "reward": ["Gold 5", "Energy 2"]},
            {"kind": "fs_crab_silver", "type": "Crab", "fishType": "ft_crab", "group": "crab", "minWeight": 1, "maxWeight": 1,
             "reward": ["Energy 4"]},
            {"kind": "fs_crab_gold", "type": "Crab", "fishType": "ft_crab", "group": "crab", "minWeight": 1, "maxWeight": 1,
             "reward": ["Gold 9"]}])");
        // Two rows must stay out of the draw for different reasons: fo_never has no weight, while
        // fo_later has by far the largest but asks for level 9.
        UseTable<Data::FishingOrders>(R"([
            {"kind": "fs_random_base_crab", "fishProbability": ["fs_crab_bronze 1", "fs_crab_silver 1"],
             "extraReward1": "Energy 3", "extraReward2": "Coins 1"},
            {"kind": "fo_a", "probability": 5, "fishProbability": ["fs_crab_bronze 1"]},
            {"kind": "fo_b", "probability": 5, "fishProbability": ["fs_crab_silver 1"]},
            {"kind": "fo_c", "probability": 5, "fishProbability": ["fs_crab_gold 1"]},
            {"kind": "fo_never", "probability": 0, "fishProbability": ["fs_crab_gold 1"]},
            {"kind": "fo_later", "probability": 50, "requirements": "level 9", "fishProbability": ["fs_crab_gold 1"]}])");
        UseTraps(R"([{"kind": "ra_crab_trap", "probability": 1}])");
        AddPlayer();
    }

    void UseTraps(std::string_view rows) { UseTable<Data::CrabTraps>(rows); }

    // Reads the tables when called, so make a new creator after each UseTable or UseTraps. The
    // argument is a function naming the traps that are wanted; left empty, no trap is favoured.
    CrabOrdersCreator Creator(CrabOrdersCreator::WantedTraps wanted = {}) {
        return {DataRegistry::Get<Data::FishingOrders>(), DataRegistry::Get<Data::Fishes>(),
                DataRegistry::Get<Data::CrabTraps>(), Service<Random>(), std::move(wanted)};
    }
    const Data::FishingOrderItem& Row(std::string_view kind) {
        // The kind must be in the table that is current now, and the row should be fetched again
        // once that table is replaced.
        return *DataRegistry::Get<Data::FishingOrders>().FindItem(kind);
    }
};

std::vector<std::string> KindsOf(const std::vector<Order>& orders) {
    std::vector<std::string> kinds;
    kinds.reserve(orders.size());
    // Keeps the order of the offers, so an index here is also an index in the list.
    for (const Order& order : orders) kinds.push_back(order.Kind());
    return kinds;
}

TEST(FishingOrder, TheTotalRewardAddsTheExtraToItsKindOrAppendsIt) {
    const std::vector<NKind> reward{{"Gold", 5}, {"Energy", 2}};
    const struct {
        std::optional<NKind> extra;
        std::vector<NKind> total;
    } cases[] = {
        {std::nullopt, {{"Gold", 5}, {"Energy", 2}}},
        {NKind{"Energy", 3}, {{"Gold", 5}, {"Energy", 5}}},
        {NKind{"Coins", 1}, {{"Gold", 5}, {"Energy", 2}, {"Coins", 1}}},
    };
    for (const auto& [extra, total] : cases) {
        const Order order("fo_a", {"fs_crab_bronze"}, {}, "fs_crab_bronze", 1, reward, extra);
        // An extra of a kind already in the reward is added in its place, 2 + 3 = 5 energy;
        // another kind goes to the end.
        EXPECT_EQ(order.TotalReward(), total);
        EXPECT_EQ(order.Reward(), reward) << "the reward itself stays as it was";
    }
}

TEST(FishingOrder, WeightsKeepOneDecimalAndTiesGoToTheEvenDigit) {
    // 1.25 and 1.75 are exact in binary, so they are true ties: 12.5 tenths go down to 12 and 17.5
    // go up to 18. The rest go to the nearest tenth, such as 30.4 to 30 and 9.6 to 10.
    const std::pair<float, float> cases[] = {
        {1.25f, 1.2f}, {1.75f, 1.8f}, {2.5f, 2.5f}, {3.04f, 3.0f}, {0.96f, 1.0f}};
    for (const auto& [drawn, kept] : cases) EXPECT_FLOAT_EQ(RoundWeight(drawn), kept) << drawn;
}

TEST(FishingOrder, ItsJsonLeavesOutAMissingExtraAndReadsBackWhatWasWritten) {
    const Order withExtra("fo_a", {"fs_crab_bronze", "fs_crab_silver"}, {{"ra_crab_trap", 1}, {"ra_wood", 3}},
                          "fs_crab_silver", 1.4f, {{"Energy", 4}}, NKind{"Energy", 3});
    const Json json = ToJson(withExtra);
    // The written total is worked out from the reward and the extra, 4 + 3 = 7, and stands beside
    // them in the JSON.
    EXPECT_EQ(json["TotalReward"].Dump(), R"([{"kind":"Energy","count":7}])");
    const Order back = FromJson<Order>(json);
    EXPECT_EQ(back.Kind(), "fo_a");
    EXPECT_THAT(back.PossibleFishes(), ElementsAre("fs_crab_bronze", "fs_crab_silver"));
    EXPECT_EQ(back.Items(), withExtra.Items());
    EXPECT_EQ(back.Catch(), "fs_crab_silver");
    EXPECT_FLOAT_EQ(back.Weight(), 1.4f);
    EXPECT_EQ(back.ExtraReward(), withExtra.ExtraReward());

    // An order with no catch: empty name, weight 0, no rewards.
    const Order plain("fs_perch_bronze", {}, {}, "", 0, {}, std::nullopt);
    const Json saved = ToJson(plain);
    // A missing key reads as null, so this alone would not show that the key is left out; the
    // search of the text does.
    EXPECT_TRUE(saved["extra"].IsNull());
    EXPECT_EQ(saved.Dump().find("extra"), std::string::npos);
    EXPECT_FALSE(FromJson<Order>(saved).ExtraReward());
}

TEST_F(FishingOrderTest, ACastIsCaughtOnlyWithinTheLuresChanceAndTheRodsBonus) {
    Data::LureItem lure;
    lure.kind = "lu_worm";
    // The pike is listed with weight 0 to show that such an entry is skipped.
    lure.fishProbability = {{"fs_perch_bronze", 1}, {"fs_pike_gold", 0}};
    const FishOrderCreator creator(DataRegistry::Get<Data::Fishes>(), Service<Random>());
    // Chance and modifier are added: 90 + 10 is a sure catch, and 20 - 20 none at all. Sums of
    // exactly 100 or 0 make each of the twenty casts predictable.
    for (const auto& [chance, modifier, caught] :
         {std::tuple{100, 0, true}, {90, 10, true}, {0, 0, false}, {20, -20, false}}) {
        lure.catchProbability = chance;
        for (int cast = 0; cast < 20; ++cast) {
            const Order order = creator.CreateOrder(lure, modifier);
            // The fish is drawn whether or not it is caught. The order's kind names it in both
            // cases, and only Catch() tells them apart.
            EXPECT_EQ(order.Kind(), "fs_perch_bronze") << "a fish of weight 0 is never drawn";
            if (caught) {
                EXPECT_EQ(order.Catch(), "fs_perch_bronze");
                EXPECT_EQ(order.Reward(), (std::vector<NKind>{{"Coins", 10}}));
                // The weight is drawn between the perch's minimum of 1 and maximum of 2, both
                // included.
                EXPECT_GE(order.Weight(), 1.0f);
                EXPECT_LE(order.Weight(), 2.0f);
            } else {
                EXPECT_EQ(order.Catch(), "");
                EXPECT_EQ(order.Weight(), 0);
                EXPECT_TRUE(order.TotalReward().empty());
            }
        }
    }
}

TEST_F(FishingOrderTest, TheOfferedOrdersAreTheDrawnOnesFirstAndTheForcedOneLastNeverTwice) {
    for (int round = 0; round < 20; ++round) {
        // The constant order is in the forced list and in the list to draw from, yet may appear
        // only once. Two drawn and one forced make three.
        const std::vector<Order> orders =
            Creator().CreateOrders(2, {"fs_random_base_crab"},
                                   {"fs_random_base_crab", "fo_a", "fo_b", "fo_c", "fo_never", "fo_later"});
        const std::vector<std::string> kinds = KindsOf(orders);
        ASSERT_EQ(kinds.size(), 3u);
        EXPECT_EQ(kinds.back(), "fs_random_base_crab");
        // Drawn without putting back, so the two differ; with three rows to draw from, twenty
        // rounds give a repeat ample chance to show.
        EXPECT_NE(kinds[0], kinds[1]);
        for (int i = 0; i < 2; ++i) {
            EXPECT_THAT(kinds[i], testing::AnyOf("fo_a", "fo_b", "fo_c"))
                << "no weight, or not yet: never drawn";
        }
    }
    // Nothing is drawn here, so the list holds the forced order alone.
    EXPECT_THAT(KindsOf(Creator().CreateOrders(0, {"fo_never"}, {})), ElementsAre("fo_never"))
        << "a forced order needs neither weight nor requirements";
}

TEST_F(FishingOrderTest, ATrapComesFirstThenAFixedNumberOfGoodsWithoutRepeats) {
    // The expected number of goods is the distance between the two sizes plus one, whichever is
    // larger: 2 and 2 give one, 1 and 3 give three, 4 and 3 give two. The sizes are therefore not
    // a range to draw a number from.
    UseTable<Data::FishingOrders>(R"([
        {"kind": "fo_one", "fishProbability": ["fs_crab_bronze 1"], "easyGoodsList": ["ra_wood 2:4", "ra_leaf 1"],
         "easyPartMinSize": 2, "easyPartMaxSize": 2},
        {"kind": "fo_three", "fishProbability": ["fs_crab_bronze 1"],
         "easyGoodsList": ["ra_wood 1", "ra_leaf 1", "ra_bark 1"], "easyPartMinSize": 1, "easyPartMaxSize": 3,
         "hardGoodsList": ["ra_wood 5", "ra_iron 2"], "hardPartMinSize": 4, "hardPartMaxSize": 3}])");
    for (int round = 0; round < 10; ++round) {
        const Order one = Creator().CreateOrder(Row("fo_one"));
        ASSERT_EQ(one.Items().size(), 2u);
        // The trap stands first and is not counted among the goods.
        EXPECT_EQ(one.Items()[0], (NKind{"ra_crab_trap", 1}));
        // Either good may be drawn, and only the wood has a range, 2 to 4, to check.
        if (one.Items()[1].kind == "ra_wood") {
            EXPECT_GE(one.Items()[1].count, 2);
            EXPECT_LE(one.Items()[1].count, 4);
        }
        const Order three = Creator().CreateOrder(Row("fo_three"));
        // Three easy goods; of the two hard ones the wood is there already, and is not replaced.
        ASSERT_EQ(three.Items().size(), 5u);
        // Goods follow in the order of their parts, easy before hard, which puts the iron behind
        // the trap and three easy goods.
        EXPECT_EQ(three.Items()[4], (NKind{"ra_iron", 2}));
        // Counted by kind alone, so a second wood entry of 5 would be found as well.
        EXPECT_EQ(std::ranges::count(three.Items(), "ra_wood", &NKind::kind), 1);
    }
}

TEST_F(FishingOrderTest, TheTrapsExtraLevelPicksTheExtraRewardAndAQuestsTrapIsFavoured) {
    // With every weight at 0 no trap can be drawn by itself, so a trap that does come out owes it
    // to being wanted.
    UseTraps(R"([{"kind": "ra_crab_trap", "probability": 0}, {"kind": "ra_crab_trap_wicker", "probability": 0,
                 "extraLevel": 1}, {"kind": "ra_crab_trap_copper", "probability": 0, "extraLevel": 2}])");
    const struct {
        std::string trap;
        // The level picks the column of the row: 1 gives extraReward1, 2 gives extraReward2, and a
        // trap without a level gives nothing extra.
        std::optional<NKind> extra;
    } cases[] = {{"ra_crab_trap", std::nullopt},
                 {"ra_crab_trap_wicker", NKind{"Energy", 3}},
                 {"ra_crab_trap_copper", NKind{"Coins", 1}}};
    for (const auto& [trap, extra] : cases) {
        const Order order = Creator([trap] {
                                return std::vector<std::string>{trap};
                            }).CreateOrder(Row("fs_random_base_crab"));
        EXPECT_EQ(order.Items().front().kind, trap) << "the only trap of any weight";
        EXPECT_EQ(order.ExtraReward(), extra) << trap;
        EXPECT_THAT(order.PossibleFishes(), ElementsAre("fs_crab_bronze", "fs_crab_silver"));
    }
    // Without a wanted trap the zero weights leave nothing to draw, and the creator throws rather
    // than return an order without a trap.
    EXPECT_THROW(Creator().CreateOrder(Row("fs_random_base_crab")), std::exception) << "no trap can be drawn";
    UseTable<Data::FishingOrders>(R"([{"kind": "fo_empty"}])");
    // A trap that can be drawn again, so that the throw below comes from the missing crabs and not
    // from the missing trap.
    UseTraps(R"([{"kind": "ra_crab_trap", "probability": 1}])");
    EXPECT_THROW(Creator().CreateOrder(Row("fo_empty")), std::invalid_argument) << "a row without crabs";
}

}  // namespace
}  // namespace quoffles::Fishing
