/*
 * Checks how trades on a trip are drawn, priced, turned into goods and paid for, against a table
 * of one row and a random generator with a fixed seed. The day's state, namely three positions,
 * the visit count and the discounts used, lives in the backpack's storage, so it outlasts any one
 * TravelOffers object. A test usually sets the positions by hand, calls NextFarmVisited to count a
 * visit, and then asks GetTravelOffer whether that visit brings a trade. GetOfferRewards and
 * BuyOffer are tested apart from that draw, with offers written out in the test.
 */
#include "features/travel/travel_offers.h"

#include <set>

#include "core/identity/user_id.h"
#include "engine/data/json.h"
#include "engine/data/random.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A row in which every position comes up and every trade is plain Basic goods of exactly 10 units, so
/// that each costs from 2 to 6 kcal; `extra` replaces or adds members.
std::string Row(std::string_view extra = {}) {
    // Each range has equal ends, so counts do not depend on the draw. Apart from basic and energy
    // goods, which share 10, the counts differ, and a result shows which range it came from.
    Json row = Json::Parse(R"({"level": 1, "first_offer_prob": 100, "second_offer_prob": 100,
        "third_offer_prob": 100, "goods_groups": ["Basic"], "goods_groups_probs": [1],
        "basic_goods_counts": {"min": 10, "max": 10}, "advanced_goods_counts": {"min": 4, "max": 4},
        "energy_counts": {"min": 10, "max": 10}, "rare_basic_goods_counts": {"min": 30, "max": 30},
        "rare_advanced_goods_counts": {"min": 20, "max": 20}, "rare_energy_counts": {"min": 50, "max": 50}})");
    // Wrapping the members in braces makes them an object, and an empty `extra` becomes {}. They
    // are set last, so they win over the defaults.
    const Json more = Json::Parse("{" + std::string(extra) + "}");
    for (const auto& [name, value] : more.AsObject()) row.Set(name, value);
    return row.Dump();
}

// A lock that grants the first request and refuses the later ones, whichever guest asks.
class GrantOnce final : public Object, public GuestOfferLock {
public:
    bool LockOffer(const UserId& guest) override {
        // Noted before the answer, so refused requests are listed too.
        asked.push_back(guest.id);
        // std::exchange hands back the old value: false at first, which gives true, and true from
        // then on, which gives false.
        return !std::exchange(locked, true);
    }
    bool locked = false;
    std::vector<std::string> asked;
};

class TravelOffersTest : public PlayerTest {
protected:
    TravelOffersTest() { UseRow(); }

    // Reads a table of one row and points m_Table at it. An m_Offers that already exists was built
    // from the earlier row, so a test that changes rows midway has to reset it before calling
    // Offers() again.
    void UseRow(std::string_view extra = {}) {
        m_Table = &UseTable<Data::TravelOffersData>("[" + Row(extra) + "]");
    }

    // The player is added first, because Bag() dereferences the backpack's instance. After
    // m_Offers.reset() the same player and backpack are used again, with the day's state still in
    // them.
    TravelOffers& Offers() {
        if (!m_Player) m_Player = AddPlayer();
        if (!m_Offers) m_Offers.emplace(Bag(), *m_Table, m_Random);
        return *m_Offers;
    }
    static Backpack& Bag() { return *Backpack::Instance(); }
    static int Key(const char* key) { return Bag().GetStorage().GetValue(key); }
    // Replaces the drawn positions with known ones; 0 means that the position brings nothing. Call
    // it after anything that starts a new day, since that draws them anew.
    static void SetPositions(int first, int second, int third) {
        Bag().GetStorage().SetValue(Backpack::FIRST_OFFER_POS, first);
        Bag().GetStorage().SetValue(Backpack::SECOND_OFFER_POS, second);
        Bag().GetStorage().SetValue(Backpack::THIRD_OFFER_POS, third);
    }
    /// The visits of the day, up to `visits`, on which a random valley brings a trade.
    std::vector<int> VisitsWithTrades(int visits, int kcal) {
        // The visit is counted before the trade is asked for, so the first visit is number 1. The
        // numbers match the positions only if the day's count stood at 0 beforehand.
        std::vector<int> found;
        for (int visit = 1; visit <= visits; ++visit) {
            Offers().NextFarmVisited();
            if (Offers().GetTravelOffer(kcal, nullptr)) found.push_back(visit);
        }
        return found;
    }

    // The fixed seed makes each run repeat the same draws.
    Random m_Random{7};
    const Data::TravelOffersData* m_Table = nullptr;
    Handle<Player> m_Player;
    std::optional<TravelOffers> m_Offers;
};

TEST_F(TravelOffersTest, TradesComeUpOnlyAtTheDaysPositionsAndEachPositionOnce) {
    Offers();
    // The second position is off, so of fifteen visits only the 3rd and the 12th bring a trade,
    // and both positions then read 0.
    SetPositions(3, 0, 12);
    EXPECT_THAT(VisitsWithTrades(15, 1000), ElementsAre(3, 12));
    EXPECT_EQ(Key(Backpack::FIRST_OFFER_POS), 0);
    EXPECT_EQ(Key(Backpack::THIRD_OFFER_POS), 0);
    EXPECT_EQ(Offers().TravelIndex(), 15);

    // A new day draws new positions in their ranges, and starts the count again.
    std::set<int> firsts, seconds, thirds;
    // The widest range has six values, so with an even draw 200 days leave next to no chance of
    // missing one.
    for (int day = 0; day < 200; ++day) {
        Offers().ResetForNextDay();
        firsts.insert(Key(Backpack::FIRST_OFFER_POS));
        seconds.insert(Key(Backpack::SECOND_OFFER_POS));
        thirds.insert(Key(Backpack::THIRD_OFFER_POS));
    }
    EXPECT_EQ(firsts, (std::set{1, 2, 3, 4}));
    EXPECT_EQ(seconds, (std::set{5, 6, 7, 8, 9}));
    EXPECT_EQ(thirds, (std::set{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(Offers().TravelIndex(), 0);
    EXPECT_EQ(Key(Backpack::OFFER_DISCOUNTS_USED), 0);
}

TEST_F(TravelOffersTest, TheFirstBackpackBeginsADayAndALaterOneKeepsIt) {
    // With no chance of any position, a freshly drawn day leaves all three at 0, which makes a
    // redraw easy to tell from a day that was kept.
    UseRow(R"("first_offer_prob": 0, "second_offer_prob": 0, "third_offer_prob": 0)");
    Offers();
    EXPECT_EQ(Key(Backpack::OFFER_DISCOUNTS_USED), 0);
    EXPECT_EQ(Key(Backpack::FIRST_OFFER_POS), 0);
    SetPositions(2, 7, 11);
    Offers().NextFarmVisited();
    // A second object over the same backpack. Had it begun a new day, the count would be 0 instead
    // of 1 and the second position 0 instead of 7.
    TravelOffers again(Bag(), *m_Table, m_Random);
    EXPECT_EQ(again.TravelIndex(), 1);
    EXPECT_EQ(Key(Backpack::SECOND_OFFER_POS), 7);
}

TEST_F(TravelOffersTest, WithoutKcalThereIsNoTradeAndThePositionWaits) {
    Offers();
    SetPositions(1, 0, 0);
    Offers().NextFarmVisited();
    // Having no kcal at all differs from having too few: here the position stays, while in the
    // next test 1 kcal uses it up.
    EXPECT_FALSE(Offers().GetTravelOffer(0, nullptr));
    EXPECT_EQ(Key(Backpack::FIRST_OFFER_POS), 1);
}

TEST_F(TravelOffersTest, ATradeThePlayerCannotAffordNeedsTheFirstPositionsDiscountWithinTheDaysLimit) {
    // Every trade costs at least 2 kcal, and the player has 1.
    struct Case {
        std::string_view row;
        std::vector<int> discounted;  ///< The positions, of 1, 5 and 10, that bring a discounted trade.
    };
    // The first case leaves room in the daily limit but gives the first position no chance, the
    // second allows the chance but no discounts, and the third allows both. Positions 5 and 10
    // bring nothing in any of them.
    for (const Case& test : {
             Case{R"("cheap_first_offer_prob": 0, "cheap_offers_daylimit": 3)", {}},
             Case{R"("cheap_first_offer_prob": 100, "cheap_offers_daylimit": 0)", {}},
             Case{R"("cheap_first_offer_prob": 100, "cheap_offers_daylimit": 1)", {1}},
         }) {
        SCOPED_TRACE(test.row);
        UseRow(test.row);
        m_Offers.reset();
        // The backpack carries the visit count and used discounts over from the previous case, so
        // a new day has to begin before the positions are set.
        Offers().ResetForNextDay();
        SetPositions(1, 5, 10);
        std::vector<int> found;
        for (int visit = 1; visit <= 10; ++visit) {
            Offers().NextFarmVisited();
            if (const auto offer = Offers().GetTravelOffer(1, nullptr)) {
                EXPECT_TRUE(offer->isDiscount);
                // The offer keeps its full price; the discount shows only in the flag, and
                // BuyOffer later takes what the player has.
                EXPECT_GE(offer->kcalCost, 2);
                found.push_back(visit);
            }
        }
        EXPECT_EQ(found, test.discounted);
        EXPECT_EQ(Key(Backpack::OFFER_DISCOUNTS_USED), static_cast<int>(test.discounted.size()));
        // Matched positions are used up, whether a trade came or not.
        EXPECT_EQ(
            Key(Backpack::FIRST_OFFER_POS) + Key(Backpack::SECOND_OFFER_POS) + Key(Backpack::THIRD_OFFER_POS),
            0);
    }
}

TEST_F(TravelOffersTest, PartsArePricedByTheirGroupsAndTwoEnergyPartsMerge) {
    struct Case {
        std::string_view row;
        bool rare;
        int firstCount;
        int secondCount;  ///< 0 for one part.
        int minCost, maxCost;
    };
    // The cost bounds cover both parts together. Two energy parts of 10 become one of 20, at 4 to
    // 12 kcal, and a rare trade of 20 and 20 advanced units costs 20 to 44.
    for (const Case& test : {
             // 10 basic units at 0.2 to 0.6 kcal each.
             Case{"", false, 10, 0, 2, 6},
             Case{R"("double_offer_prob": 100, "goods_groups": ["Advanced"])", false, 4, 4, 4, 8},
             Case{R"("double_offer_prob": 100, "goods_groups": ["Energy"])", false, 20, 0, 4, 12},
             // A rare trade has two parts, of the rare counts.
             Case{R"("rare_first_offer_prob": 100, "goods_groups": ["Advanced"])", true, 20, 20, 20, 44},
         }) {
        SCOPED_TRACE(test.row);
        UseRow(test.row);
        m_Offers.reset();
        // The price is drawn anew each day, so twenty days try the bounds on several draws. The
        // reset also makes the next visit number 1 again, matching the position set below.
        for (int day = 0; day < 20; ++day) {
            Offers().ResetForNextDay();
            SetPositions(1, 0, 0);
            Offers().NextFarmVisited();
            const std::optional<TravelOffer> offer = Offers().GetTravelOffer(1000, nullptr);
            ASSERT_TRUE(offer);
            EXPECT_EQ(offer->isRareOffer, test.rare);
            EXPECT_FALSE(offer->isDiscount);
            EXPECT_EQ(offer->goodsCount, test.firstCount);
            EXPECT_EQ(offer->secondGoodsCount, test.secondCount);
            EXPECT_GE(offer->kcalCost, test.minCost);
            EXPECT_LE(offer->kcalCost, test.maxCost);
        }
    }
}

TEST_F(TravelOffersTest, APriceIsAtLeastOneAndAGroupOutsideTheThreeIsRefused) {
    UseRow(R"("basic_goods_counts": {"min": 1, "max": 1})");
    Data::TravelOfferData row = m_Table->Items()[0];
    // One basic unit would cost 0.2 to 0.6 kcal, which is raised to 1.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Offers().CalcGoods(row, false).price, 1);
    // An unknown group name is refused when the table is read, so the value is put straight into a
    // copy of the row. It is the only group, so each draw picks it.
    row.goods_groups = {TravelOfferType{7}};
    EXPECT_THROW(Offers().CalcGoods(row, false), std::out_of_range);
}

TEST_F(TravelOffersTest, AGuestsSlotIsAskedOnceAndGuestsLeaveTheDayAlone) {
    UseRow(R"("offer_prob_guest": 100, "double_offer_prob": 100, "rare_first_offer_prob": 100)");
    Offers();
    SetPositions(1, 0, 0);
    const UserId guest{"42", "npc"};
    // Nothing provides a GuestOfferLock yet, so even a chance of 100 gives no trade.
    EXPECT_FALSE(Offers().GetTravelOffer(100, &guest)) << "no guest houses, no guest's trade";

    GrantOnce slots;
    Port<GuestOfferLock>::Provide(slots);
    Offers().NextFarmVisited();
    const std::optional<TravelOffer> offer = Offers().GetTravelOffer(100, &guest);
    ASSERT_TRUE(offer);
    // The row makes the first position's trades rare for certain and this is visit 1, yet a
    // guest's trade stays ordinary. The chance of a second part does apply to it.
    EXPECT_FALSE(offer->isRareOffer);
    EXPECT_GT(offer->secondGoodsCount, 0);
    EXPECT_FALSE(Offers().GetTravelOffer(100, &guest));
    // Two entries for three calls: the first call came before the lock was provided, and the
    // refused third one was still passed on to it.
    EXPECT_THAT(slots.asked, ElementsAre("42", "42"));
    EXPECT_EQ(Key(Backpack::FIRST_OFFER_POS), 1) << "a guest's valley uses up no position";
}

TEST_F(TravelOffersTest, RewardsPreferTheGoodsOfTheTripAndTheSecondSkipsALeadingFirst) {
    Offers();
    // The carrot is not among the trader's advanced goods and never comes up. Carrying one moss is
    // enough to make it a candidate for a reward of three.
    const std::vector<NKind> carried{{"ra_root", 2}, {"fr_carrot", 3}, {"ra_moss", 1}};
    std::set<std::string> advanced, afterMoss, afterRoot, basic;
    for (int i = 0; i < 100; ++i) {
        advanced.insert(Offers().SelectOfferRewardKind(TravelOfferType::Advanced, carried, 3, {}).kind);
        afterMoss.insert(
            Offers().SelectOfferRewardKind(TravelOfferType::Advanced, carried, 3, "ra_moss").kind);
        afterRoot.insert(
            Offers().SelectOfferRewardKind(TravelOfferType::Advanced, carried, 3, "ra_root").kind);
        // Nothing is carried, so the choice falls back on the whole basic list, from which the
        // leading leaf is skipped.
        basic.insert(Offers().SelectOfferRewardKind(TravelOfferType::Basic, {}, 3, "ra_leaf").kind);
    }
    EXPECT_EQ(advanced, (std::set<std::string>{"ra_moss", "ra_root"}));
    // Moss comes first in the trader's order, so only it can be skipped.
    EXPECT_EQ(afterMoss, (std::set<std::string>{"ra_root"}));
    EXPECT_EQ(afterRoot, (std::set<std::string>{"ra_moss", "ra_root"}));
    EXPECT_EQ(basic, (std::set<std::string>{"ra_bark", "ra_crystal"}));
    EXPECT_EQ(Offers().SelectOfferRewardKind(TravelOfferType::Energy, carried, 25, {}),
              (NKind{"Energy", 25}));

    // GetOfferRewards looks at what is in the backpack, so the carried snail decides the first
    // reward.
    Bag().AddResources({"ra_snail", 2});
    const TravelOffer offer{.goodsType = TravelOfferType::Advanced,
                            .goodsCount = 4,
                            .secondGoodsType = TravelOfferType::Advanced,
                            .secondGoodsCount = 5};
    // The snail is the only candidate, and no leading run of the whole list is a snail.
    for (int i = 0; i < 20; ++i) {
        const std::vector<NKind> rewards = Offers().GetOfferRewards(offer);
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(rewards[0], (NKind{"ra_snail", 4}));
        // Skipping the snail leaves no carried candidate, so the second reward comes from the
        // whole list and only its membership can be checked.
        EXPECT_THAT(TravelOffers::ADVANCED_GOODS, testing::Contains(rewards[1].kind));
        EXPECT_EQ(rewards[1].count, 5);
    }
    EXPECT_THAT(Offers().GetOfferRewards({.goodsType = TravelOfferType::Energy, .goodsCount = 25}),
                ElementsAre(NKind{"Energy", 25}));
}

TEST_F(TravelOffersTest, BuyingPaysKcalAndPacksTheGoodsBesideTheItems) {
    Offers();
    Player& player = *m_Player;
    const std::vector<NKind> rewards{{"ra_moss", 4}, {"Energy", 25}};
    player.Kcal().Set(30);
    // Only the price matters here, since the rewards are passed in separately: 30 less 12 leaves
    // 18. The goods go to the offer items, outside the item count, and the bought energy is packed
    // without raising the backpack's own energy.
    Offers().BuyOffer({.kcalCost = 12}, rewards);
    EXPECT_EQ(player.Kcal().Value(), 18);
    EXPECT_THAT(Bag().GetOfferItems(), ElementsAre(NKind{"ra_moss", 4}, NKind{"Energy", 25}));
    EXPECT_EQ(Bag().GetItemsCount(), 0);
    EXPECT_EQ(Bag().Energy().Value(), 0);

    struct Case {
        int kcal;
        TravelOffer offer;
        std::string_view failure;  ///< Empty when it succeeds.
        int kcalAfter;
    };
    // A discounted offer takes all the player has, so 40 kcal buy one of 55 and leave 0. With 60
    // kcal the discount is refused because the full price could be paid, and without a discount 9
    // kcal do not buy an offer of 10.
    for (const Case& test : {
             Case{40, {.kcalCost = 55, .isDiscount = true}, "", 0},
             Case{60, {.kcalCost = 55, .isDiscount = true}, "Offer discount > base cost: 60/55", 60},
             Case{9, {.kcalCost = 10}, "Not enough kcals to pay for offer: 10/9", 9},
         }) {
        SCOPED_TRACE(test.kcal);
        player.Kcal().Set(test.kcal);
        // Empties the backpack so that goods from the previous purchase cannot pass for this
        // one's.
        Bag().Clear();
        try {
            Offers().BuyOffer(test.offer, rewards);
            EXPECT_TRUE(test.failure.empty());
            EXPECT_FALSE(Bag().GetOfferItems().empty());
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), test.failure);
            // A refused purchase changes nothing: no goods are packed, and the check below finds
            // the kcal as they were.
            EXPECT_THAT(Bag().GetOfferItems(), IsEmpty());
        }
        EXPECT_EQ(player.Kcal().Value(), test.kcalAfter);
    }
}

TEST_F(TravelOffersTest, ARowThatCannotDrawIsRefusedAsItIsRead) {
    // In turn: two weights for one group, weights that add up to nothing, an unknown group, a
    // chance above 100, and a range whose minimum exceeds its maximum.
    for (std::string_view extra : {
             R"("goods_groups_probs": [1, 2])",
             R"("goods_groups_probs": [0])",
             R"("goods_groups": ["Gold"])",
             R"("double_offer_prob": 101)",
             R"("energy_counts": {"min": 5, "max": 4})",
         }) {
        SCOPED_TRACE(extra);
        // The error comes from reading the table, before any TravelOffers is built from it.
        EXPECT_THROW(UseRow(extra), FormatError);
    }
}

}  // namespace
}  // namespace quoffles
