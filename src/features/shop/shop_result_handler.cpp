/*
 * Carries out a chosen shop offer by switching on the row's type, after two gates: an offer
 * without an item and a row with unmet requirements end early and let the dialog close. Tiles,
 * decor and plants only enter a board mode here, food and videos go through the player, and
 * treasures may do either or both. The bool passed back is the dialog's answer: true closes it,
 * false keeps it open. The food and treasure helpers dereference the player untested, so they rely
 * on the check made before the switch.
 */
#include "features/shop/shop_result_handler.h"

#include "core/data/data_registry.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/values/current_event.h"
#include "economy/ads/rewarded_videos.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "features/shop/energy_shop_dialog.h"
#include "features/shop/shop_dialog.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/scene/game_scene_port.h"
#include "play/modes/mode_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles::ShopDialogResultHandler {
namespace {

constexpr std::string_view kBlackberry = "en_blackberry";

/// Stops with the player, and so with the game scene.
Routine RewardAfterVideo(NKind reward) {
    const auto& videos = Port<RewardedVideos>::Get();
    if (!videos) co_return;
    const bool rewarded = co_await videos->Show(RewardedVideoTarget::Energy_60);
    if (!rewarded) co_return;
    // Looked up only now, because the player may have changed or gone while the video was playing.
    if (const auto& player = Player::Instance()) player->AddResources(reward, Visualize::Yes);
}

bool HandleFood(const Data::StorageItem& row) {
    const auto* food = dynamic_cast<const Data::FoodItem*>(&row);
    if (!food) {
        Log::Error("Item with ENERGIZE action is not a Food");
        return true;
    }
    Player& player = *Player::Instance();
    // The order of these tests matters: the first takes or buys the food, so the last reads what
    // remains. With three blackberries stored, one is taken, two remain and the shop stays open;
    // with one, none remain and it closes.
    if (!player.TakeFromStorageOrPurchase(*food) || row.kind != kBlackberry ||
        player.GetStorage().GetValue(row.kind) <= 0) {
        return true;
    }
    // More blackberries are left: the card shows one fewer, and the shop stays for the next.
    if (const auto& manager = DialogManager::Instance()) {
        BaseDialog* top = manager->TopDialog().Get();
        if (auto* shop = dynamic_cast<ShopDialog*>(top)) shop->RefreshElement(row.kind);
        if (auto* energyShop = dynamic_cast<EnergyShopDialog*>(top)) energyShop->RefreshElement(row.kind);
    }
    return false;
}

// The prefix of the origin picks the route, and an origin with none of the three is simply bought.
// Only a fertiliser whose purchase fails keeps the dialog open.
bool HandleTreasure(const Data::ShopTreasureItem& treasure, const Price& price) {
    Player& player = *Player::Instance();
    const std::string& origin = treasure.origin;
    if (origin.starts_with("ct_")) {
        if (player.PurchaseTreasure(treasure, price, Visualize::Yes, Store::Yes)) {
            // Without a scene or a hedgehog the clothes are still bought, just not put on.
            const auto& scene = Port<IGameScene>::Get();
            if (Hedgehog* hedgehog = scene ? scene->GetHedgehog() : nullptr) hedgehog->SetClothes(origin);
        }
        return true;
    }
    ModeManager* modes = ModeManager::Instance().Get();
    if (origin.starts_with("gb_")) {
        if (modes) modes->EnterPlaceGiftboxMode(treasure, price);
        return true;
    }
    if (origin.starts_with("fe_")) {
        // A stored fertiliser short-circuits the test, so nothing is paid for it; only at a count
        // of zero is one bought first.
        if (player.GetStorage().GetValue(origin) <= 0 &&
            !player.PurchaseTreasure(treasure, price, Visualize::Yes, Store::Yes)) {
            return false;
        }
        const Data::FertilizerItem* fertilizer = DataRegistry::Get<Data::Fertilizers>().FindItem(origin);
        if (!fertilizer || !modes) return true;
        const std::string& effect = fertilizer->effect.kind;
        if (effect == "fast_grown") {
            modes->EnterFastGrowFertilizeMode(*fertilizer);
        } else if (effect == "garbage_grown" || effect == "grass_grown" || effect == "event_grown" ||
                   effect == "woods_grown" || effect == "bush_grown" || effect == "stone_grown") {
            modes->EnterGrowGarbageFertilizerMode(*fertilizer);
        }
        return true;
    }
    player.PurchaseTreasure(treasure, price, Visualize::Yes, Store::Yes);
    return true;
}

}  // namespace

DialogResult<ShopDialogElementData> OnShopDialogResult(DialogResult<ShopDialogElementData> next) {
    return [next = std::move(next)](const ShopDialogElementData& data) {
        // A false here skips `next` altogether, while an empty `next` counts as consent to close.
        if (!HandleShopDialogResult(data)) return false;
        return !next || next(data);
    };
}

bool HandleShopDialogResult(const ShopDialogElementData& data) {
    if (!data.item) return true;
    const Data::StorageItem& row = *data.item;
    if (const std::vector<Requirement> unmet = Requirement::TestRequirements(row.requirements);
        !unmet.empty()) {
        // Only the first unmet requirement gets help, even when several are unmet.
        if (const auto& help = Port<QuestHelpRoute>::Get()) help->RequirementHelp(unmet.front(), nullptr);
        return true;
    }
    if (!Player::Instance()) return true;
    ModeManager* modes = ModeManager::Instance().Get();
    using enum Data::ItemType;
    switch (row.type) {
        case Tile:
        case Decor:
            if (modes)
                modes->EnterPlaceStorageItemMode(row,
                                                 data.discountedPrice.value_or(row.GetPrice(CurrentEvent())));
            return true;
        case Food:
            return HandleFood(row);
        case Plant:
            if (const auto* plant = dynamic_cast<const Data::PlantItem*>(&row); plant && modes) {
                modes->EnterPlantMode(*plant);
            }
            return true;
        case ShopTreasure:
            if (const auto* treasure = dynamic_cast<const Data::ShopTreasureItem*>(&row)) {
                return HandleTreasure(*treasure, row.GetPrice(CurrentEvent()));
            }
            return true;
        case RewardedVideo:
            if (const auto* video = dynamic_cast<const Data::RewardedVideo*>(&row)) {
                // The routine takes the reward by value, so it keeps its own copy while it waits
                // and does not depend on the dialog's data.
                Player::Instance()->StartTask(RewardAfterVideo(video->reward));
            }
            return true;
        default:
            return true;
    }
}

}  // namespace quoffles::ShopDialogResultHandler
