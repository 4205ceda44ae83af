/*
 * Decides whether the travelling trader turns up in a visited valley, what the trade holds and
 * costs, and carries out the purchase. ResetForNextDay draws the visit numbers at which a trade
 * comes up, NextFarmVisited counts the visits, and GetTravelOffer compares the two, so a visit
 * must be counted before its offer is asked for. GetOfferRewards then turns the offer's types into
 * actual goods, and BuyOffer takes the kcal and puts the goods into the backpack. The day's state
 * lies in the backpack's storage, while the chances come from the table row for the backpack's
 * capacity level.
 */
#include "features/travel/travel_offers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/identity/user_id.h"
#include "core/values/kinds.h"
#include "core/values/weighted_choice.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "engine/data/random.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"

namespace quoffles {

namespace Data {

// The checks run on reading only. Together they also keep the maximum from being negative, so the
// draws further down can rely on 0 <= min <= max.
void TravelOfferRange::Members(JsonMembers& m) {
    m.Required("min", minValue);
    m.Required("max", maxValue);
    if (m.IsReading() && minValue > maxValue) throw JsonError("min can't be above max", "min");
    if (m.IsReading() && minValue < 0) throw JsonError("a count can't be negative", "min");
}

namespace {

// Throws when a chance read from the data lies outside 0 to 100; both ends are allowed.
void Percent(JsonMembers& m, std::string_view name, int& value) {
    m(name, value);
    if (m.IsReading() && (value < 0 || value > 100))
        throw JsonError("a chance is a percentage from 0 to 100", std::string(name));
}

}  // namespace

// Reads one row of the trader's table. The checks at the end guarantee what CalcGoods needs for
// its draw: at least one group, one weight per group, no negative weight and at least one above 0.
// For example, weights 3, 0, 1 pass for three groups, while 0, 0, 0 do not.
void TravelOfferData::Members(JsonMembers& m) {
    m.Required("level", level);
    Percent(m, "double_offer_prob", double_offer_prob);
    Percent(m, "first_offer_prob", first_offer_prob);
    Percent(m, "second_offer_prob", second_offer_prob);
    Percent(m, "third_offer_prob", third_offer_prob);
    Percent(m, "rare_first_offer_prob", rare_first_offer_prob);
    Percent(m, "rare_second_offer_prob", rare_second_offer_prob);
    Percent(m, "rare_third_offer_prob", rare_third_offer_prob);
    Percent(m, "cheap_first_offer_prob", cheap_first_offer_prob);
    Percent(m, "offer_prob_guest", offer_prob_guest);
    m("cheap_offers_daylimit", cheap_offers_daylimit);
    m.Required("goods_groups", goods_groups);
    m.Required("goods_groups_probs", goods_groups_probs);
    m("basic_goods_counts", basic_goods_counts);
    m("advanced_goods_counts", advanced_goods_counts);
    m("energy_counts", energy_counts);
    m("rare_basic_goods_counts", rare_basic_goods_counts);
    m("rare_advanced_goods_counts", rare_advanced_goods_counts);
    m("rare_energy_counts", rare_energy_counts);
    if (!m.IsReading()) return;
    if (goods_groups.empty()) throw JsonError("the trader needs a goods group", "goods_groups");
    if (goods_groups_probs.size() != goods_groups.size())
        throw JsonError("one weight for each goods group", "goods_groups_probs");
    if (std::ranges::any_of(goods_groups_probs, [](int weight) { return weight < 0; }) ||
        std::ranges::all_of(goods_groups_probs, [](int weight) { return weight == 0; }))
        throw JsonError("the weights must be positive, and not all 0", "goods_groups_probs");
    if (cheap_offers_daylimit < 0) throw JsonError("a limit can't be negative", "cheap_offers_daylimit");
}

// Matches the level exactly. A level without a row gives null, not the nearest lower row.
const TravelOfferData* TravelOffersData::FindItem(int level) const {
    return FindFirst([=](const TravelOfferData& row) { return row.level == level; });
}

}  // namespace Data

namespace {

/// The middle of the screen, where the goods bought fly from.
Vec2 ScreenMiddle() {
    const Vec2i size = Service<Screen>().Size();
    return {static_cast<float>(size.x) / 2, static_cast<float>(size.y) / 2};
}

}  // namespace

TravelOffers::TravelOffers(Backpack& backpack, const Data::TravelOffersData& table)
    : TravelOffers(backpack, table, Service<Random>()) {}

TravelOffers::TravelOffers(Backpack& backpack, const Data::TravelOffersData& table, Random& random)
    : m_TravelOffers(table),
      m_Backpack(backpack),
      m_BackpackStorage(backpack.GetStorage()),
      m_Random(random) {
    // A missing key, not a 0: a day may well have used no discount.
    if (m_BackpackStorage.GetValue(Backpack::OFFER_DISCOUNTS_USED, -1) < 0) ResetForNextDay();
}

// Throws for a capacity level that the table lacks, so the table needs a row for each level the
// backpack can reach.
const Data::TravelOfferData& TravelOffers::CurrentRow() const {
    if (const Data::TravelOfferData* row = m_TravelOffers.FindItem(m_Backpack.CapacityLevel())) return *row;
    throw std::out_of_range(
        fmt::format("The trader has no row for backpack level {}", m_Backpack.CapacityLevel()));
}

int TravelOffers::Value(std::string_view key) const {
    return m_BackpackStorage.GetValue(key);
}

// The draw runs from 0 to 99, so 30 succeeds on 0 to 29, 0 never succeeds and 100 always does.
bool TravelOffers::Chance(int percent) {
    return m_Random.Range(0, 100) < percent;
}

// Returns the number of the visit at which an offer comes up, or 0 for none. The + 1 makes the
// range's maximum reachable: a range of 2 to 4 gives 2, 3 or 4.
int TravelOffers::DrawPosition(int percent, Data::TravelOfferRange range) {
    if (!Chance(percent)) return 0;
    return m_Random.Range(range.minValue, range.maxValue + 1);
}

// Everything is drawn before anything is stored, so a missing row throws with the old day's state
// untouched. The count of visits restarts together with the positions, because the positions are
// visit numbers within the day.
void TravelOffers::ResetForNextDay() {
    const Data::TravelOfferData& row = CurrentRow();
    const int first = DrawPosition(row.first_offer_prob, FIRST_OFFER_RANGE);
    const int second = DrawPosition(row.second_offer_prob, SECOND_OFFER_RANGE);
    const int third = DrawPosition(row.third_offer_prob, THIRD_OFFER_RANGE);
    m_BackpackStorage.SetValue(Backpack::OFFER_DISCOUNTS_USED, 0);
    m_BackpackStorage.SetValue(Backpack::BOARDS_VISITED, 0);
    m_BackpackStorage.SetValue(Backpack::FIRST_OFFER_POS, first);
    m_BackpackStorage.SetValue(Backpack::SECOND_OFFER_POS, second);
    m_BackpackStorage.SetValue(Backpack::THIRD_OFFER_POS, third);
}

void TravelOffers::NextFarmVisited() {
    m_BackpackStorage.AddValue(Backpack::BOARDS_VISITED, 1);
}

int TravelOffers::TravelIndex() const {
    return Value(Backpack::BOARDS_VISITED);
}

// Finds out whether this visit is one of the day's drawn positions and uses that position up by
// setting it to 0, so asking again does not bring the same offer back. With a first position of 3,
// the third visit matches once. Only the first offer has a chance of a discount; the other two
// return 0 for it.
TravelOffers::OfferProbs TravelOffers::GetTravelOfferProbs(const Data::TravelOfferData& row, int visit) {
    // A position of 0 is none, and no visit has the number 0 once the day has begun.
    const auto matches = [&](const char* key) { return Value(key) != 0 && Value(key) == visit; };
    if (matches(Backpack::FIRST_OFFER_POS)) {
        m_BackpackStorage.SetValue(Backpack::FIRST_OFFER_POS, 0);
        return {true, row.rare_first_offer_prob, row.cheap_first_offer_prob};
    }
    if (matches(Backpack::SECOND_OFFER_POS)) {
        m_BackpackStorage.SetValue(Backpack::SECOND_OFFER_POS, 0);
        return {true, row.rare_second_offer_prob, 0};
    }
    if (matches(Backpack::THIRD_OFFER_POS)) {
        m_BackpackStorage.SetValue(Backpack::THIRD_OFFER_POS, 0);
        return {true, row.rare_third_offer_prob, 0};
    }
    return {};
}

// Draws one part of a trade: a goods group by weight, then a count and a price factor from that
// group's limits. A rare trade differs only in its counts; the price factors stay the same.
TravelOffers::Goods TravelOffers::CalcGoods(const Data::TravelOfferData& row, bool rare) {
    const int index = Utils::RandomIndex(row.goods_groups_probs);
    if (index < 0 || static_cast<std::size_t>(index) >= row.goods_groups.size())
        throw std::out_of_range("The trader's row has no goods group to draw");
    const TravelOfferType type = row.goods_groups[static_cast<std::size_t>(index)];
    float minFactor = 0;
    float maxFactor = 0;
    Data::TravelOfferRange counts;
    switch (type) {
        case TravelOfferType::Basic:
            minFactor = BASIC_PRICE_MIN;
            maxFactor = BASIC_PRICE_MAX;
            counts = rare ? row.rare_basic_goods_counts : row.basic_goods_counts;
            break;
        case TravelOfferType::Advanced:
            minFactor = ADVANCED_PRICE_MIN;
            maxFactor = ADVANCED_PRICE_MAX;
            counts = rare ? row.rare_advanced_goods_counts : row.advanced_goods_counts;
            break;
        case TravelOfferType::Energy:
            minFactor = ENERGY_PRICE_MIN;
            maxFactor = ENERGY_PRICE_MAX;
            counts = rare ? row.rare_energy_counts : row.energy_counts;
            break;
        default:
            throw std::out_of_range(fmt::format("Unknown goods group {}", static_cast<int>(type)));
    }
    const int count = m_Random.Range(counts.minValue, counts.maxValue + 1);
    const float factor = m_Random.Range(minFactor, maxFactor);
    // The price is rounded down but never below 1: 3 goods at a factor of 2.5 cost 7, and 3 at 0.2
    // would come to 0 and cost 1.
    const int price = std::max(1, static_cast<int>(std::floor(factor * static_cast<float>(count))));
    return {type, count, price};
}

// Returns an offer or nothing, and can change the stored state even when it returns nothing, since
// a matching position is used up before the later draws. Without `guest` the day's positions
// decide; with it, the guest's lock and a single chance do, and such an offer is neither rare nor
// discounted. `kcal` is what the player can pay; at 0 or less nothing is drawn or used up.
std::optional<TravelOffer> TravelOffers::GetTravelOffer(int kcal, const UserId* guest) {
    if (kcal <= 0) return std::nullopt;
    const Data::TravelOfferData& row = CurrentRow();
    bool rare = false;
    int discountProb = 0;
    if (!guest) {
        const OfferProbs probs = GetTravelOfferProbs(row, TravelIndex());
        if (!probs.comesUp) return std::nullopt;
        rare = probs.rareProb > 0 && Chance(probs.rareProb);
        discountProb = probs.discountProb;
    } else {
        const auto& slots = Port<GuestOfferLock>::Get();
        // The lock is taken before the chance is drawn and is not given back here when that draw
        // fails.
        if (!slots || !slots->LockOffer(*guest)) return std::nullopt;
        if (!Chance(row.offer_prob_guest)) return std::nullopt;
    }
    // A rare trade always has two parts.
    const bool twoParts = rare || (row.double_offer_prob > 0 && Chance(row.double_offer_prob));

    TravelOffer offer;
    const Goods first = CalcGoods(row, rare);
    offer.goodsType = first.type;
    offer.goodsCount = first.count;
    offer.kcalCost = first.price;
    if (twoParts) {
        const Goods second = CalcGoods(row, rare);
        // Two parts of energy become one, with the counts added: 10 and 15 make 25. Other pairs
        // stay apart, even of the same type, and GetOfferRewards then picks a different kind for
        // the second.
        if (first.type == TravelOfferType::Energy && second.type == TravelOfferType::Energy) {
            offer.goodsCount += second.count;
        } else {
            offer.secondGoodsType = second.type;
            offer.secondGoodsCount = second.count;
        }
        // The price covers both parts, whether or not they were merged.
        offer.kcalCost += second.price;
    }
    offer.isRareOffer = rare;
    // A trade the player cannot pay in full can only come up as a discount: with 40 kcal and a
    // cost of 55 it is one, with 55 it is not.
    offer.isDiscount = kcal < offer.kcalCost;
    if (offer.isDiscount) {
        // A discount needs its chance to succeed and the day's limit not to be reached; otherwise
        // the whole offer is dropped, not shown at full price. Visits to guests have a chance of 0
        // and end here.
        if (discountProb <= 0 || row.cheap_offers_daylimit == 0 || !Chance(discountProb)) return std::nullopt;
        if (Value(Backpack::OFFER_DISCOUNTS_USED) >= row.cheap_offers_daylimit) return std::nullopt;
        // Counted when the offer is made, whether or not the player buys it.
        m_BackpackStorage.AddValue(Backpack::OFFER_DISCOUNTS_USED, 1);
    }
    return offer;
}

// The kinds are chosen at random, so a second call may give other goods. Keep the result and pass
// that same list to BuyOffer.
std::vector<NKind> TravelOffers::GetOfferRewards(const TravelOffer& offer) {
    const std::vector<NKind> carried = m_Backpack.GetItems();
    std::vector<NKind> rewards{SelectOfferRewardKind(offer.goodsType, carried, offer.goodsCount, {})};
    if (offer.secondGoodsCount > 0)
        rewards.push_back(SelectOfferRewardKind(offer.secondGoodsType, carried, offer.secondGoodsCount,
                                                rewards.front().kind));
    return rewards;
}

// Prefers goods of the group that the player already carries, and draws from the whole group only
// when none of those is left. Energy is a single kind and needs no choice. `exclude` holds the
// first part's kind when the second part is chosen, and is empty for the first.
NKind TravelOffers::SelectOfferRewardKind(TravelOfferType type, std::span<const NKind> carried, int count,
                                          std::string_view exclude) {
    if (type == TravelOfferType::Energy) return {Kinds::kEnergy, count};
    std::span<const std::string_view> base;
    if (type == TravelOfferType::Basic) {
        base = BASIC_GOODS;
    } else if (type == TravelOfferType::Advanced) {
        base = ADVANCED_GOODS;
    } else {
        throw std::out_of_range(fmt::format("Unknown goods group {}", static_cast<int>(type)));
    }
    // Only a leading run of the excluded kind is dropped.
    const auto dropLeading = [&](std::vector<std::string_view>& candidates) {
        const auto kept =
            std::ranges::find_if(candidates, [&](std::string_view kind) { return kind != exclude; });
        candidates.erase(candidates.begin(), kept);
    };
    std::vector<std::string_view> candidates;
    for (std::string_view kind : base) {
        // Only kinds that begin with "ra_" count as carried; others are reached through the
        // fallback to the whole group.
        const bool isCarried = std::ranges::any_of(carried, [&](const NKind& item) {
            return item.kind == kind && item.count > 0 && item.kind.starts_with("ra_");
        });
        if (isCarried && std::ranges::find(candidates, kind) == candidates.end()) candidates.push_back(kind);
    }
    dropLeading(candidates);
    if (candidates.empty()) {
        // `exclude` is applied to the refilled list as well, so it must be dropped again here.
        candidates.assign(base.begin(), base.end());
        dropLeading(candidates);
    }
    if (candidates.empty()) throw std::out_of_range("The trader has no goods to choose from");
    return {std::string(m_Random.Pick(candidates)), count};
}

// All checks come before the kcal is taken, so a purchase that throws there leaves the kcal and
// the backpack as they were. The rewards are not compared with the offer; the caller has to pass
// the goods chosen for it.
void TravelOffers::BuyOffer(const TravelOffer& offer, std::span<const NKind> rewards) {
    const auto& player = Player::Instance();
    if (!player) throw std::runtime_error("No player to pay for the offer");
    PersistentIntProperty& kcal = player->Kcal();
    const int current = kcal.Value();
    int price = offer.kcalCost;
    // A discounted offer costs whatever the player has left: a cost of 55 with 40 kcal takes 40
    // and leaves 0. If the kcal has risen above the cost since the offer was made, the purchase
    // throws.
    if (offer.isDiscount) {
        if (current > offer.kcalCost)
            throw std::runtime_error(
                fmt::format("Offer discount > base cost: {0}/{1}", current, offer.kcalCost));
        price = current;
    }
    if (current < price)
        throw std::runtime_error(fmt::format("Not enough kcals to pay for offer: {0}/{1}", price, current));
    kcal.Dec(price);
    // The icons are for show only; without a DropManager the goods still reach the backpack below.
    if (const auto& drops = DropManager::Instance()) {
        const DropOrigin middle(ScreenMiddle());
        float delay = 0;
        for (const NKind& reward : rewards) {
            drops->CreateDropIcon(reward.kind, middle, delay);
            delay += DropManager::kIconInterval;
        }
    }
    m_Backpack.AddOfferResources(rewards);
}

}  // namespace quoffles
