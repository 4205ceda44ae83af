/*
 * Runs the bee orders: works out the current weekly round, fills it with generated orders and
 * takes the player's goods for them. TryEnterToOrders compares the round's start point with the
 * stored one, and on a new round calls GenerateOrder and then CalcOrderReward for each order. Both
 * work on goods from the rare items and the fruits. SendOrder later takes the required goods, pays
 * the stored rewards and bonuses and marks the order completed.
 */
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/data/data_registry.h"
#include "core/values/kinds.h"
#include "core/values/weighted_choice.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "features/bee_garden/bee_service.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

using Goods = std::vector<const Data::GoodsItem*>;

// The result refers to a list inside `references`, which must outlive it. A group name used in the
// promotions needs a branch here, since an unknown one throws and stops the order's generation.
const std::vector<std::string>& GroupKinds(const Data::BeeReferencesInfo& references,
                                           std::string_view group) {
    if (group == "sweets") return references.ordersSweetsList;
    if (group == "drinks") return references.ordersDrinksList;
    if (group == "fruits") return references.ordersFruitsList;
    if (group == "flowers") return references.ordersFlowersList;
    if (group == "bouquets") return references.ordersBouquetsList;
    throw std::invalid_argument("Generate Bee Order: unknown goods group");
}

Goods GroupOf(const Data::BeeReferencesInfo& references, std::string_view group, const Goods& goods) {
    const std::vector<std::string>& kinds = GroupKinds(references, group);
    Goods members;
    for (const Data::GoodsItem* item : goods) {
        if (std::ranges::find(kinds, item->kind) != kinds.end()) members.push_back(item);
    }
    return members;
}

// The group must not be empty; GenerateOrder checks that before both of its calls.
NKind GroupLine(const Goods& group) {
    Random& random = Service<Random>();
    const Data::GoodsItem& item = *random.Pick(group);
    // The maximum itself is never asked for.
    return {item.kind, random.Range(item.festivalMinCount, item.festivalMaxCount)};
}

// Under the default rounding mode a half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives
// 4.
int RoundHalfToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// The pointers lead into the registry's own tables, so they are good only as long as those tables
// stay in place.
std::vector<const Data::GoodsItem*> BeeService::GoodsItems() const {
    Goods goods;
    for (const Data::RareItem& item : DataRegistry::Get<Data::RareItems>()) goods.push_back(&item);
    for (const Data::FruitItem& item : DataRegistry::Get<Data::Fruits>()) goods.push_back(&item);
    return goods;
}

// Rare items are searched first, so a kind present in both tables resolves to the rare item.
const Data::GoodsItem* BeeService::FindGoodsItem(std::string_view kind) const {
    if (const Data::RareItem* rare = DataRegistry::Get<Data::RareItems>().FindItem(kind)) return rare;
    return DataRegistry::Get<Data::Fruits>().FindItem(kind);
}

// Counts from the stored round, so it turns negative after the end point until m_OrdersTime is
// calculated again.
double BeeService::RemainingTime() const {
    return m_OrdersTime.curEndPoint - CurTime();
}

bool BeeService::IsOrdersUnlocked() const {
    return m_References->ordersRequirement.AreMet();
}

BeeService::BeeOrdersTime BeeService::CalcOrdersTime(int curTime) const {
    const int passed = curTime - m_References->ordersStartPoint;
    // The cast drops the fraction: two and a half weeks after the start point gives 2, so the
    // round began at the start point plus two weeks. Its end and its entry limit are both counted
    // from there.
    const int weeks = static_cast<int>(passed / static_cast<double>(kWeek));
    BeeOrdersTime time;
    time.curStartPoint = m_References->ordersStartPoint + weeks * kWeek;
    time.curEndPoint = time.curStartPoint + m_References->ordersDuration;
    time.canEnter = curTime < time.curStartPoint + m_References->ordersEnterTime;
    Log::Info("CalcOrdersTime: passed {0} s, {1} days, {2} weeks, {3} s left", passed, passed / 86400, weeks,
              time.curEndPoint - curTime);
    return time;
}

void BeeService::TryEnterToOrders() {
    m_OrdersTime = CalcOrdersTime(CurTime());
    // The start point identifies a round. Within the same one this returns with the times
    // refreshed and the orders untouched, so repeated calls do not draw new orders.
    if (m_OrdersStartPoint == m_OrdersTime.curStartPoint) return;

    // The old single-order fields are moved out before they are cleared, so that their contents
    // can go into the first order of the new round.
    std::vector<NKind> oldOrder = std::move(m_Order);
    std::vector<NKind> oldReward = std::move(m_OrderReward);
    m_Order.clear();
    m_OrderReward.clear();
    m_Orders.clear();
    m_OrderCooldownTime = 0;
    // Stored before the entry check, so a player who comes late is marked LateToEnter once and
    // gets no orders until the start point changes.
    m_OrdersStartPoint = m_OrdersTime.curStartPoint;
    m_OrdersMembershipStatus =
        m_OrdersTime.canEnter ? OrdersMembershipStatus::Entered : OrdersMembershipStatus::LateToEnter;
    MarkDirty();
    if (m_OrdersMembershipStatus != OrdersMembershipStatus::Entered) return;

    // A copy, because drawn bonuses are erased from it and the reference list must stay whole for
    // later rounds.
    std::vector<NKind> candidates = m_References->ordersElixirRewardList;
    Random& random = Service<Random>();
    for (int i = 0; i < m_References->ordersAmount; ++i) {
        BeeOrderSD order;
        order.required = GenerateOrder();
        order.rewards = CalcOrderReward(order.required);
        if (!oldOrder.empty()) {
            Log::Warning("TryEnterToOrders: use old version of field for Req for Order {0}, this={1}", i,
                         "BeeService");
            order.required = std::move(oldOrder);
            // A moved-from vector has no guaranteed contents. Clearing it makes sure that the next
            // pass of the loop keeps its own generated goods.
            oldOrder.clear();
        }
        if (!oldReward.empty()) {
            Log::Warning("TryEnterToOrders: use old version of field for Rew for Order {0}, this={1}", i,
                         "BeeService");
            order.rewards = std::move(oldReward);
            oldReward.clear();
        }
        if (!candidates.empty()) {
            const std::size_t drawn = random.Index(candidates.size());
            order.bonuses.push_back(candidates[drawn]);
            // Erasing the drawn entry keeps it from going to a second order. With three candidates
            // and four orders, the fourth gets no bonus and an error is logged.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drawn));
        } else {
            Log::Error("TryEnterToOrders: empty {0}, {1}={2}, this={3}", "candidateBonuses", "i", i,
                       "BeeService");
        }
        m_Orders.push_back(std::move(order));
    }
}

bool BeeService::TestOrderItemRequirements(const Data::GoodsItem& item,
                                           const Data::PromotionItem& promotion) {
    return promotion.level >= item.festivalRequiredUserLevel && item.festivalRequirements.AreMet() &&
           item.festivalNewItemsRequirements.AreMet();
}

// Builds the lines in steps: the constant goods, the minimum lines of each group, random lines up
// to a drawn total, then a merge by kind and a shuffle. Goods the player's level or requirements
// rule out are removed before any group is drawn from.
std::vector<NKind> BeeService::GenerateOrder() const {
    Random& random = Service<Random>();
    const Data::BeeReferencesInfo& references = *m_References;
    std::vector<NKind> lines;
    lines.emplace_back(references.orderConstantGoodsKind,
                       random.Range(references.orderConstantGoodsMin, references.orderConstantGoodsMax + 1));

    const int level = Player::HasInstance() ? Player::Instance()->Level() : 1;
    const Data::PromotionItem* promotion = m_Tables.promotions->FindFirst(
        [level](const Data::PromotionItem& row) { return row.level == level; });
    if (!promotion) throw std::logic_error(fmt::format("The promotions have no level {0}", level));

    Goods goods;
    for (const Data::GoodsItem* item : GoodsItems()) {
        if (TestOrderItemRequirements(*item, *promotion)) goods.push_back(item);
    }

    int minimumLines = 0;
    for (const NKind& minimum : promotion->beeFoodGoodsGroupsMinCount) {
        if (minimum.count <= 0) continue;
        const Goods group = GroupOf(references, minimum.kind, goods);
        // A group without available goods adds nothing to `minimumLines`, so its share is left to
        // the random lines below.
        if (group.empty()) continue;
        for (int i = 0; i < minimum.count; ++i) lines.push_back(GroupLine(group));
        minimumLines += minimum.count;
    }

    // The drawn total covers the minimum lines but not the constant goods. A total of 5 with 3
    // minimum lines leaves 2 random ones; a total of 2 gives -1, and none are added.
    const int random_lines =
        random.Range(references.ordersCountMin, references.ordersCountMax + 1) - minimumLines;
    if (random_lines > 0) {
        std::vector<int> weights;
        weights.reserve(promotion->beeFoodGoodsGroupsProbabilities.size());
        for (const NKind& group : promotion->beeFoodGoodsGroupsProbabilities) weights.push_back(group.count);
        for (int i = 0; i < random_lines; ++i) {
            const int drawn = Utils::RandomIndex(weights);
            const Goods group =
                GroupOf(references, promotion->beeFoodGoodsGroupsProbabilities.at(drawn).kind, goods);
            // Drawing an empty group uses up the attempt, so an order can end with fewer lines
            // than the drawn total.
            if (!group.empty()) lines.push_back(GroupLine(group));
        }
    }

    // Separate draws can give the same kind, so 3 and 4 of one kind become a single line of 7.
    // CalcOrderReward then applies its price cap to the joint count.
    std::vector<NKind> merged;
    for (const NKind& line : lines) {
        const auto same = std::ranges::find(merged, line.kind, &NKind::kind);
        if (same == merged.end()) {
            merged.push_back(line);
        } else {
            same->count += line.count;
        }
    }
    // Sorting by random keys shuffles the lines; otherwise the constant goods would always come
    // first. The projection compares the keys alone, so NKind needs no ordering.
    std::vector<std::pair<float, NKind>> keyed;
    keyed.reserve(merged.size());
    for (NKind& line : merged) keyed.emplace_back(random.Value(), std::move(line));
    std::ranges::sort(keyed, {}, &std::pair<float, NKind>::first);
    std::vector<NKind> shuffled;
    shuffled.reserve(keyed.size());
    for (auto& [key, line] : keyed) shuffled.push_back(std::move(line));
    return shuffled;
}

// Each line's price is capped before it is added: 4 items at 1.5 honey come to 6, but a maximum of
// 5 makes the line worth 5. Rounding is done once, on the sums, and both rewards are at least 1. A
// kind found in neither goods table is logged and adds nothing.
std::vector<NKind> BeeService::CalcOrderReward(const std::vector<NKind>& order) const {
    float honey = 0;
    float coins = 0;
    for (const NKind& line : order) {
        const Data::GoodsItem* item = FindGoodsItem(line.kind);
        if (!item) {
            Log::Error("CalcOrderReward: the goods have no {0}", line.kind);
            continue;
        }
        honey += std::min(item->honeyPrice * static_cast<float>(line.count),
                          static_cast<float>(item->honeyMaxPrice));
        coins += std::min(item->beeCoinsPrice * static_cast<float>(line.count),
                          static_cast<float>(item->beeCoinsMaxPrice));
    }
    return {NKind(std::string(kHoney), std::max(1, RoundHalfToEven(honey))),
            NKind(Kinds::kBeeCoins, std::max(1, RoundHalfToEven(coins)))};
}

// A null or completed order is logged and ignored, while a lack of goods throws. The
// `is_completed` check keeps the same order from being paid twice.
void BeeService::SendOrder(BeeOrderSD* order, const FloatFrom& from) {
    if (!order) {
        Log::Error("SendOrder: stop, null {0}, this={1}", "order", "BeeService");
        return;
    }
    if (order->is_completed) {
        Log::Error("SendOrder: stop, {0} already completed, this={1}", "order", "BeeService");
        return;
    }
    Player& player = *Player::Instance();
    if (!player.TryTake(order->required)) {
        std::vector<std::string> lacking;
        // Gathers the short lines for the message as kind, held and needed, for example "milk
        // 3/5;eggs 0/2".
        for (const NKind& line : order->required) {
            const int held = player.GetStorage().GetValue(line.kind);
            if (held < line.count) lacking.push_back(fmt::format("{0} {1}/{2}", line.kind, held, line.count));
        }
        throw std::runtime_error("[BeeService.SendOrder] Not enough to send order: " +
                                 fmt::format("{}", fmt::join(lacking, ";")));
    }
    player.AddResources(order->rewards, Visualize::No);
    player.AddResources(order->bonuses, Visualize::No);
    // The rewards are already in the player's storage here, so a missing FadeAway or SoundProxy
    // costs no more than the effect.
    if (const auto& fade = FadeAway::Instance()) {
        fade->Resource(order->rewards, false, from);
        fade->Resource(order->bonuses, false, from);
    }
    order->is_completed = true;
    MarkDirty();
    if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX("take_rare");
    ActionBus::Report(QuestAction::AC_FEED_BEES, {}, 1);
}

}  // namespace quoffles
