/*
 * Enters the ladder in two places, the start-up offers and the HUD's promotions, and keeps no
 * state of its own. Both entries ask the service anew at each call, so their answers follow the
 * ladder as it starts, closes or goes away with its service.
 */
#include "features/newcomer_bonuses/newbies_bonuses_offers.h"

#include <string>

#include "features/hud/hud_promotions.h"
#include "features/newcomer_bonuses/newbies_bonuses_requests.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "objects/scene/startup_offers.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles::NewbiesBonusesOffers {
namespace {

/// Among the timed offers, below the sale groups and the puzzles.
constexpr int kOrder = 30;

// Without a service, or when the ladder is not started, the default state is returned. In a
// running ladder the seconds stay empty until a closing time has been set.
PromotionState State() {
    const auto& service = NewbiesBonusesService::Instance();
    if (!service || !service->IsStarted()) return {};
    return {.shown = true,
            .seconds = service->CalcRemainingTime().RemainingTime,
            .count = service->GetCanTakeBonusCount(),
            .isNew = service->IsNewDialogToShow()};
}

// Gives true only after the dialog has been asked for.
bool TryShowNew() {
    const auto& service = NewbiesBonusesService::Instance();
    if (!service || !service->IsNewDialogToShow()) return false;
    // The dialog marks itself as shown when it opens.
    DialogManager::Open(ShowNewbiesBonusesDialog{.reason = std::string(kStartupOfferReason)});
    return true;
}

}  // namespace

void JoinStartupOffer(StartupOfferSources& sources) {
    sources.Join(StartupOfferStage::NewcomerBonuses, {.name = "NewbiesBonuses", .tryShowNew = TryShowNew});
}

void AddTo(HudPromotions& promotions) {
    promotions.Add(
        {.name = std::string(kPromotionName),
         .icon = std::string(kPromotionIcon),
         .order = kOrder,
         .state = State,
         .onClick = [] { DialogManager::Open(ShowNewbiesBonusesDialog{.reason = std::string(kHudReason)}); },
         .highlighting = HudPromotionButtonHighlighting::Type::NewbiesBonuses});
}

}  // namespace quoffles::NewbiesBonusesOffers
