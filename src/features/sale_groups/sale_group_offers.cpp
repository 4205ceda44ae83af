/*
 * Connects the sale groups to the rest of the game: the two buttons of the HUD, the offer made at
 * startup and the dialogs. Groups fall into two types, those with infinite energy and all others,
 * and each type has its own button and dialog. Every way to a dialog goes through ShowOffer, which
 * picks it by kind. Button states are worked out from the service when asked for, and Watch tells
 * the buttons when the groups have changed.
 */
#include "features/sale_groups/sale_group_offers.h"

#include <string>

#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "features/hud/hud_promotions.h"
#include "features/sale_groups/sale_group_requests.h"
#include "features/sale_groups/sale_groups_service.h"
#include "objects/scene/game_scene_port.h"
#include "objects/scene/startup_offers.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles::SaleGroupOffers {
namespace {

/// Above the double-gold event's button.
constexpr int kInfiniteEnergyOrder = 10;
constexpr int kItemsPackOrder = 20;

using Group = SaleGroupsService::SaleGroupSD;

/// The first open group of the type, earliest to end first, or null; also null without the service.
const Group* FirstOfType(bool infiniteEnergy) {
    // The service is looked up on each call, so the callbacks of the buttons hold nothing that
    // could go stale.
    const auto& service = SaleGroupsService::Instance();
    if (!service) return nullptr;
    for (const Group* group : service->SortedActiveSaleGroups()) {
        if (SaleGroupsService::ContainsInfiniteEnergy(group->kind) == infiniteEnergy) return group;
    }
    return nullptr;
}

bool HasNotShown(bool infiniteEnergy) {
    const auto& service = SaleGroupsService::Instance();
    if (!service) return false;
    // Any unseen group of the type will do, so the unsorted list is enough.
    for (const Group& group : service->ActiveSaleGroups()) {
        if (!group.wasDialogShown && SaleGroupsService::ContainsInfiniteEnergy(group.kind) == infiniteEnergy)
            return true;
    }
    return false;
}

PromotionState StateOf(bool infiniteEnergy) {
    const Group* first = FirstOfType(infiniteEnergy);
    if (!first) return {};
    // Time and novelty may come from different groups. With a seen group ending in 100 seconds and
    // an unseen one in 500, the button shows 100 and is still new. The lower bound of 0 covers a
    // group that is past its end but still listed.
    return {.shown = true,
            .seconds = std::max(0.0, first->endTime - SaleGroupsService::CurrentTime()),
            .isNew = HasNotShown(infiniteEnergy)};
}

void OpenFirstOfType(bool infiniteEnergy) {
    if (const Group* first = FirstOfType(infiniteEnergy)) ShowOffer(first->kind, kSaleGroupDefaultReason);
}

bool TryShowNew() {
    const auto& service = SaleGroupsService::Instance();
    if (!service) return false;
    for (const Group* group : service->SortedActiveSaleGroups()) {
        if (group->wasDialogShown) continue;
        // The id is copied before the dialog opens, since opening it may change the groups and the
        // pointer might not outlast that.
        const int id = group->id;
        const bool shown = ShowOffer(group->kind, kStartupOfferReason);
        // Marked also when no dialog opened, so that a broken offer does not hold up the others.
        service->SetWasDialogShown(id, true);
        // One call tries one group. If its dialog fails, the result is false, and the next call
        // moves on to the next unseen group.
        return shown;
    }
    return false;
}

}  // namespace

bool ShowOffer(std::string_view saleGroupKind, std::string_view showReason) {
    const auto& service = SaleGroupsService::Instance();
    if (!service) return false;
    // The dialogs look their group up by kind and would come up empty without one, so a kind with
    // no open group is turned away here.
    const bool open = std::ranges::any_of(service->ActiveSaleGroups(),
                                          [&](const Group& group) { return group.kind == saleGroupKind; });
    if (!open) {
        Log::Error("no open sale group of kind='{0}'", saleGroupKind);
        return false;
    }
    if (SaleGroupsService::ContainsInfiniteEnergy(saleGroupKind)) {
        return static_cast<bool>(DialogManager::Open(ShowInfiniteEnergyPurchaseDialog{
            .saleGroupKind = std::string(saleGroupKind), .showReason = std::string(showReason)}));
    }
    return static_cast<bool>(DialogManager::Open(ShowItemsPackPurchaseDialog{
        .saleGroupKind = std::string(saleGroupKind), .showReason = std::string(showReason)}));
}

void JoinStartupOffer(StartupOfferSources& sources) {
    sources.Join(StartupOfferStage::SaleGroups, {.name = "SaleGroups", .tryShowNew = TryShowNew});
}

void AddTo(HudPromotions& promotions) {
    // Both buttons share the same functions and differ in the flag: true selects the groups with
    // infinite energy, false the rest.
    promotions.Add({.name = std::string(kInfiniteEnergyPromotion),
                    .icon = std::string(kInfiniteEnergyIcon),
                    .order = kInfiniteEnergyOrder,
                    .state = [] { return StateOf(true); },
                    .onClick = [] { OpenFirstOfType(true); },
                    .highlighting = HudPromotionButtonHighlighting::Type::InfiniteEnergy});
    promotions.Add({.name = std::string(kItemsPackPromotion),
                    .icon = std::string(kItemsPackIcon),
                    .order = kItemsPackOrder,
                    .state = [] { return StateOf(false); },
                    .onClick = [] { OpenFirstOfType(false); },
                    .highlighting = HudPromotionButtonHighlighting::Type::ItemsPack});
}

void Watch(SaleGroupsService& service) {
    // The service is also the owner of the connection, so the handler lasts as long as the service
    // does.
    service.evActiveSaleGroupsChanged.Connect(service, [](const Group*) {
        // A group offered or ended is saved at once, so that a kill neither loses nor repeats it.
        if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
        // The handler ignores which group changed, so both buttons are told and each works out its
        // state anew.
        HudPromotions& promotions = Service<HudPromotions>();
        promotions.Changed(kInfiniteEnergyPromotion);
        promotions.Changed(kItemsPackPromotion);
    });
}

bool HasInfiniteEnergyNotPresented() {
    return HasNotShown(true);
}

bool HasItemsPackNotPresented() {
    return HasNotShown(false);
}

}  // namespace quoffles::SaleGroupOffers
