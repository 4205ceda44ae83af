/*
 * Trades one holding for another, and in each case the payment comes first: only when the whole
 * price has been taken is the item credited, the purchase counted or a quest told. Treasures go
 * through PurchaseWithLimits and storage items through Purchase, so both share that order and its
 * gold logging. Seeds and food are looked for in the storage before anything is paid. Gold that
 * changes hands is explained through LogGold in the same call, since the plain AddResources and
 * the payments leave that to their caller.
 */
#include "core/actions/action_bus.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/data/production/tools.h"
#include "core/level/level_object.h"
#include "economy/player/player.h"
#include "sdk/admin/admin_service.h"
#include "sdk/facade/corvane.h"
#include "ui/sound/sound_proxy.h"

// What the player buys and sells, and what he eats.

namespace quoffles {
namespace {

// Null while no audit log is provided; LogGold then does nothing.
GoldAudit* Audit() {
    return Port<GoldAudit>::Get().Get();
}

}  // namespace

void Player::LogGold(int golds, const NKind& item, bool sold) {
    if (GoldAudit* audit = Audit()) {
        if (sold) {
            audit->LogSell(golds, item);
        } else {
            audit->LogBuy(golds, item);
        }
    }
}

bool Player::Purchase(const NKind& item, const Price& price, Visualize visualize, Store store) {
    if (!TakeOrShowMissing(price, visualize)) return false;
    if (store == Store::Yes) AddResources(item, visualize);
    // Runs whether or not the item was stored, because the gold is spent either way. The value is
    // the price of the whole item count.
    if (price.IsGold()) {
        LogGold(price.Value(), item);
        LogECommercePurchaseWithGolds(item, price.Value());
    }
    if (Kinds::IsDecor(item.kind)) ActionBus::Report(QuestAction::AC_BUY_DECOR, item.kind, 1);
    return true;
}

bool Player::CanPurchaseWithLimits(std::string_view purchaseId, int limit) const {
    // With a limit of 3 the stored counts 0, 1 and 2 pass and 3 is refused. A limit of 0 passes
    // without a look at the storage.
    return limit == 0 || m_Storage->GetValue(fmt::format("buy_cnt_{}", purchaseId)) < limit;
}

bool Player::PurchaseWithLimits(std::string_view purchaseId, int limit, const NKind& item, const Price& price,
                                Visualize visualize, Store store) {
    // The limit is checked before the payment, so a used-up limit costs nothing and opens no
    // dialog.
    if (!CanPurchaseWithLimits(purchaseId, limit) || !TakeOrShowMissing(price, visualize)) return false;
    if (store == Store::Yes) AddResources(item, visualize);
    // Purchases without a limit are not counted, so they do not weigh on a limit that the same id
    // gets later.
    if (limit > 0) m_Storage->AddValue(fmt::format("buy_cnt_{}", purchaseId), 1);
    if (price.IsGold()) {
        LogGold(price.Value(), item);
        LogECommercePurchaseWithGolds(item, price.Value());
    }
    return true;
}

bool Player::PurchaseTreasure(const Data::ShopTreasureItem& treasure, const Price& price, Visualize visualize,
                              Store store) {
    const auto& sales = Port<SalePrices>::Get();
    // The lowered price is the one that is paid and logged, so the audit sees the gold that really
    // left the counter.
    const Price discounted = sales ? sales->DiscountedPrice(price, treasure) : price;
    // The limit is counted under the treasure's kind, while what the player receives is its meta.
    if (!PurchaseWithLimits(treasure.kind, treasure.buyLimit, treasure.meta, discounted, visualize, store)) {
        return false;
    }
    if (treasure.IsEventItem()) ActionBus::Report(QuestAction::AC_BUY_EVENT_TREASURES, treasure.origin, 1);
    return true;
}

bool Player::PurchaseStorageItem(const Data::StorageItem& item, const Price& price, Visualize visualize,
                                 Store store) {
    if (!Purchase({item.kind, 1}, price, visualize, store)) return false;
    if (item.IsEventItem()) ActionBus::Report(QuestAction::AC_BUY_EVENT_TREASURES, item.kind, 1);
    return true;
}

bool Player::Sell(const NKind& item, const Price& price, Visualize visualize) {
    if (!TakeOrShowMissing(item, visualize)) return false;
    // The price is per unit: 3 items at 5 coins earn 15. The audit below gets this total too, not
    // the unit price.
    const Price earned = price * item.count;
    AddResources(earned.ToNKind(), visualize);
    if (price.IsGold()) LogGold(earned.Value(), item, true);
    return true;
}

bool Player::TakeFromStorageOrPurchase(const Data::PlantItem& plant, int count) {
    // All or nothing: with 3 seeds stored and 5 wanted, the 3 stay where they are and all 5 are
    // paid for. Bought seeds are not put into the storage; true means that the caller may plant
    // them.
    if (TakeFromStorage({plant.kind, count}, Visualize::Yes)) return true;
    const Price price = plant.price * count;
    if (!TakeOrShowMissing(price, Visualize::Yes)) return false;
    if (price.IsGold()) LogGold(price.Value(), {plant.kind, count});
    return true;
}

bool Player::TakeFromStorageOrPurchase(const Data::FoodItem& food) {
    if (!TakeFromStorage({food.kind, 1})) {
        // Food that is not for sale fails here without a dialog; food that is too dear opens one.
        if (!food.canBuy || !TakeOrShowMissing(food.price, Visualize::Yes)) return false;
        if (food.price.IsGold()) {
            LogGold(food.price.Value(), {food.kind, 1});
            LogECommercePurchaseWithGolds({food.kind, 1}, food.price.Value());
        }
    }
    // Reached only once the food has been taken or paid for, so a refused purchase has no effect
    // and plays no sound.
    ApplyFoodEffect(food.effect);
    if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX(food.kind);
    return true;
}

void Player::ApplyFoodEffect(const NKind& effect) {
    if (effect.kind == "energy_inc") {
        AddResources(NKind{Kinds::kEnergy, effect.count}, Visualize::Yes);
    } else if (effect.kind == "energy_max_inc") {
        // One point, whatever the count: the maximum grows slowly, and the energy is filled up to it.
        m_MaxEnergy->Inc(1);
        // With the maximum raised from 20 to 21 and 15 energy, the gap is 6. Energy may already be
        // above the maximum; the gap is then negative, and adding it would take energy away.
        if (const int gap = m_MaxEnergy->Value() - m_Energy->Value(); gap >= 1) {
            AddResources(NKind{Kinds::kEnergy, gap}, Visualize::Yes);
        }
    } else {
        Log::Error("Invalid food effect {}", effect.kind);
    }
}

bool Player::BeginToolProduction(ToolForge& forge, const Data::ToolItem& tool,
                                 std::vector<NKind>* unavailable) {
    // The forge starts only after the full price is taken. On failure `unavailable` holds the
    // shortfalls, for the caller to show.
    if (!TryTake(tool.price, unavailable)) return false;
    forge.BeginProduction(tool.kind);
    return true;
}

void Player::LogECommercePurchaseWithGolds(const NKind& purchasedItem, int priceInGolds) {
    if (AdminService::FeaturesOn()) return;
    // The gold goes into the internal price and the real price stays 0, so spent gold does not
    // count as revenue. The callers here pass the price of the whole quantity, not of one unit.
    Corvane::ReportECommerce({.orderId = LevelObject::GenerateUniqueID(),
                              .productId = purchasedItem.kind,
                              .productName = purchasedItem.kind,
                              .quantity = purchasedItem.count,
                              .price = {0, "USD"},
                              .internalPrice = {static_cast<double>(priceInGolds), "GLD"}});
}

void Player::LogECommerceGoldSpeedup(std::string_view subjectKind, int priceInGolds,
                                     EventParameters payload) {
    if (AdminService::FeaturesOn()) return;
    // The prefix keeps a speedup apart from a purchase of the same kind in the reports.
    const std::string product = fmt::format("speedup_{}", subjectKind);
    Corvane::ReportECommerce({.orderId = LevelObject::GenerateUniqueID(),
                              .productId = product,
                              .productName = product,
                              .quantity = 1,
                              .price = {0, "USD"},
                              .internalPrice = {static_cast<double>(priceInGolds), "GLD"},
                              .payload = std::move(payload)});
}

}  // namespace quoffles
