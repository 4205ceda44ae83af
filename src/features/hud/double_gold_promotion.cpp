/*
 * Joins the sales service's double-gold event to a button of the promotions panel: State works out
 * what to show from the event, and Watch tells the panel when the event starts or ends.
 */
#include "features/hud/double_gold_promotion.h"

#include <string>

#include "economy/player/player_requests.h"
#include "economy/sales/sales_service.h"
#include "engine/runtime/service.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles::DoubleGoldPromotion {
namespace {

/// Under the other timed offers.
constexpr int kOrder = 100;

}  // namespace

void AddTo(HudPromotions& promotions) {
    promotions.Add({.name = std::string(kName),
                    .icon = std::string(kIcon),
                    .order = kOrder,
                    .state = State,
                    .onClick = [] { DialogManager::Open(ShowBank{.source = std::string(kBankSource)}); }});
}

PromotionState State() {
    const auto& sales = Sales::SalesService::Instance();
    const Sales::DoubleGoldEvent* event = sales ? sales->GetDoubleGoldEvent() : nullptr;
    // An event that is held but not active counts as none, and the default state hides the button.
    if (!event || !event->IsActive()) return {};
    return {.shown = true, .seconds = event->TimeUntilFinish()};
}

void Watch(const Object& owner) {
    const auto& sales = Sales::SalesService::Instance();
    // Nothing is connected without the service, so it must exist before this call.
    if (!sales) return;
    const auto changed = [] { Service<HudPromotions>().Changed(kName); };
    sales->evDoubleGoldEventStarted.Connect(owner, changed);
    sales->evDoubleGoldEventEnded.Connect(owner, changed);
}

}  // namespace quoffles::DoubleGoldPromotion
