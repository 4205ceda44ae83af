#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"
#include "engine/base/port.h"

namespace quoffles {

class Backpack;
class IStorage;
class Random;
struct UserId;

/// What one part of a trader's trade holds.
enum class TravelOfferType { Basic = 0, Advanced = 1, Energy = 2 };

constexpr auto EnumNames(TravelOfferType) {
    return std::to_array<EnumName<TravelOfferType>>({{TravelOfferType::Basic, "Basic"},
                                                     {TravelOfferType::Advanced, "Advanced"},
                                                     {TravelOfferType::Energy, "Energy"}});
}

namespace Data {

/// Counts from `minValue` up to and with `maxValue`; written {"min": 2, "max": 5}.
struct TravelOfferRange {
    int minValue = 0;
    int maxValue = 0;

    constexpr TravelOfferRange() = default;
    constexpr TravelOfferRange(int min, int max) : minValue(min), maxValue(max) {}

    void Members(JsonMembers& m);
};

/// The trader's tuning for one capacity level of the backpack. Chances are percentages from 0 to 100.
struct TravelOfferData : DataItem {
    int level = 0;
    int double_offer_prob = 0;
    int first_offer_prob = 0;
    int second_offer_prob = 0;
    int third_offer_prob = 0;
    int rare_first_offer_prob = 0;
    int rare_second_offer_prob = 0;
    int rare_third_offer_prob = 0;
    int cheap_first_offer_prob = 0;
    int offer_prob_guest = 0;
    /// Trades that the player may take for less than their price, each day.
    int cheap_offers_daylimit = 0;
    /// Drawn by the weights of `goods_groups_probs`, one for each.
    std::vector<TravelOfferType> goods_groups;
    std::vector<int> goods_groups_probs;
    TravelOfferRange basic_goods_counts;
    TravelOfferRange advanced_goods_counts;
    TravelOfferRange energy_counts;
    TravelOfferRange rare_basic_goods_counts;
    TravelOfferRange rare_advanced_goods_counts;
    TravelOfferRange rare_energy_counts;

    void Members(JsonMembers& m);
};

/// One row for each capacity level of the backpack.
struct TravelOffersData : BaseDataTable<TravelOfferData> {
    static constexpr std::string_view kName = "travel_offers";

    const TravelOfferData* FindItem(int level) const;
};

}  // namespace Data

/// One trade that the trader has made up for the valley being visited. A second part of count 0 is none.
struct TravelOffer {
    TravelOfferType goodsType = TravelOfferType::Basic;
    int goodsCount = 0;
    TravelOfferType secondGoodsType = TravelOfferType::Basic;
    int secondGoodsCount = 0;
    /// The full price, in kcal.
    int kcalCost = 0;
    bool isRareOffer = false;
    /// The player has less kcal than the price, and pays all that they have.
    bool isDiscount = false;

    bool operator==(const TravelOffer&) const = default;
};

/// The guest houses' part in the trader's trades: each guest's slot is asked once, until the guest houses
/// let it be asked again. A Port, provided by the guest houses; without it no guest brings a trade.
class GuestOfferLock {
public:
    /// Finds the slot that holds `guest`. When there is one and its trade is not locked, locks it and answers
    /// true; otherwise answers false.
    virtual bool LockOffer(const UserId& guest) = 0;

protected:
    ~GuestOfferLock() = default;
};

/// The travelling trader: on which of the day's visits a trade comes up, what it holds and costs, and the
/// purchase. Its day lives in the backpack's storage (Backpack's offer keys), so it is saved with the
/// backpack; `Travelling` begins each new day with ResetForNextDay and counts random valleys with
/// NextFarmVisited. Guest visits do not advance the day.
class TravelOffers {
public:
    static constexpr std::array<std::string_view, 3> BASIC_GOODS = {"ra_leaf", "ra_bark", "ra_crystal"};
    static constexpr std::array<std::string_view, 7> ADVANCED_GOODS = {
        "ra_acorn", "ra_moss", "ra_beetle", "ra_snail", "ra_dry_grass", "ra_root", "ra_butterfly"};
    // Kcal for each unit, drawn for each trade.
    static constexpr float BASIC_PRICE_MIN = 0.2f;
    static constexpr float BASIC_PRICE_MAX = 0.6f;
    static constexpr float ADVANCED_PRICE_MIN = 0.5f;
    static constexpr float ADVANCED_PRICE_MAX = 1.1f;
    static constexpr float ENERGY_PRICE_MIN = 0.2f;
    static constexpr float ENERGY_PRICE_MAX = 0.6f;
    /// The visits of the day on which each of the three trades may come up, both ends included.
    static constexpr Data::TravelOfferRange FIRST_OFFER_RANGE{1, 4};
    static constexpr Data::TravelOfferRange SECOND_OFFER_RANGE{5, 9};
    static constexpr Data::TravelOfferRange THIRD_OFFER_RANGE{10, 15};

    /// Whether a visit brings a trade, and its chances in percent of being rare and of being discounted.
    struct OfferProbs {
        bool comesUp = false;
        int rareProb = 0;
        int discountProb = 0;
    };

    /// One part of a trade as drawn.
    struct Goods {
        TravelOfferType type = TravelOfferType::Basic;
        int count = 0;
        int price = 0;
    };

    /// Begins a day when the backpack has none yet. `random` defaults to the game's.
    TravelOffers(Backpack& backpack, const Data::TravelOffersData& table);
    TravelOffers(Backpack& backpack, const Data::TravelOffersData& table, Random& random);

    /// Draws the day's three trade positions and clears the counters.
    void ResetForNextDay();
    /// One more random valley visited today.
    void NextFarmVisited();
    /// The random valleys visited today.
    int TravelIndex() const;

    /// The trade for the valley being visited, with the player's current kcal and the guest whose valley it
    /// is (null for a random valley); none when the trader has nothing this time. Uses up the visit's
    /// trade position, and a guest slot's turn.
    std::optional<TravelOffer> GetTravelOffer(int kcal, const UserId* guest);
    /// Whether the visit of that number brings a trade. A matched position is used up.
    OfferProbs GetTravelOfferProbs(const Data::TravelOfferData& row, int visit);
    /// Throws std::out_of_range for a goods group that is none of the three.
    Goods CalcGoods(const Data::TravelOfferData& row, bool rare);

    /// One or two rewards, chosen from what the backpack carries now.
    std::vector<NKind> GetOfferRewards(const TravelOffer& offer);
    /// The trader prefers the goods that the player is collecting on this trip.
    NKind SelectOfferRewardKind(TravelOfferType type, std::span<const NKind> carried, int count,
                                std::string_view exclude);

    /// Pays the player's kcal and puts the rewards into the backpack as trade goods, which take no room.
    /// Throws std::runtime_error, with nothing paid or handed over, when the player cannot pay.
    void BuyOffer(const TravelOffer& offer, std::span<const NKind> rewards);

private:
    /// The row of the backpack's capacity level. Throws std::out_of_range when the table lacks it.
    const Data::TravelOfferData& CurrentRow() const;
    int Value(std::string_view key) const;
    /// Whether a draw from 0 to 99 falls below `percent`.
    bool Chance(int percent);
    int DrawPosition(int percent, Data::TravelOfferRange range);

    const Data::TravelOffersData& m_TravelOffers;
    Backpack& m_Backpack;
    IStorage& m_BackpackStorage;
    Random& m_Random;
};

}  // namespace quoffles
