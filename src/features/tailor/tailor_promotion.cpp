/*
 * Adds the tailor competition's button to the HUD promotions. AddTo hands over State as a
 * function, not as a value, so the HUD can ask for it again, and each call reads the
 * TailorCompetitionsService afresh and stores nothing. A click opens the competition's dialog
 * through DialogManager.
 */
#include "features/tailor/tailor_promotion.h"

#include <string>

#include "features/hud/hud_promotions.h"
#include "features/tailor/tailor_competitions_service.h"
#include "objects/buildings/building_requests.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles::TailorPromotion {
namespace {

/// Below the puzzles' button.
constexpr int kOrder = 40;

PromotionState State() {
    using TailorCompetitions::TailorCompetitionsService;
    const auto& service = TailorCompetitionsService::Instance();
    if (!service || !service->HasBuilding()) return {};
    const bool isWinner = service->HasPendingChest() || !service->PendingRewards().empty();
    PromotionState state{.shown = true, .isNew = isWinner || service->PendingYarnExchange()};
    // Between competitions, and while the server has not rated the last one, there is no time to show.
    const bool isWait = service->NextCompetitionTimeLeft() < 0 || service->ForceUpdateTimeLeft() > 0;
    if (!isWait && service->CurrentCompetitionTimeLeft() > 0)
        state.seconds = service->CurrentCompetitionTimeLeft();
    // The yarn's exchange sets isNew but is not counted here: two pending rewards and a chest give
    // 3, while an exchange alone leaves the count at its default.
    if (isWinner) {
        state.count =
            static_cast<int>(service->PendingRewards().size()) + (service->HasPendingChest() ? 1 : 0);
    }
    return state;
}

}  // namespace

void AddTo(HudPromotions& promotions) {
    promotions.Add({.name = std::string(kName),
                    .icon = std::string(kIcon),
                    .order = kOrder,
                    .state = State,
                    .onClick = [] { DialogManager::Open(ShowTailorCompetition{}); }});
}

}  // namespace quoffles::TailorPromotion
