/*
 * Brings the puzzles to the player in two ways: a startup offer that opens a puzzle whose dialog
 * has not been shown, and a HUD button that counts down to the end of the first one. Both read the
 * service afresh when asked and share the wasDialogShown mark, while Watch tells the HUD when the
 * set of puzzles changes.
 */
#include "features/puzzles/puzzle_offers.h"

#include <algorithm>
#include <string>

#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "features/hud/hud_promotions.h"
#include "features/puzzles/puzzle_requests.h"
#include "features/puzzles/puzzles_service.h"
#include "objects/scene/game_scene_port.h"
#include "objects/scene/startup_offers.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles::PuzzleOffers {
namespace {

/// Below the sale groups' buttons.
constexpr int kOrder = 30;

PromotionState State() {
    const auto& service = PuzzlesService::Instance();
    const PuzzlesService::PuzzleSD* first = service ? service->GetFirstActivePuzzle(true) : nullptr;
    if (!first) return {};
    // The countdown is the first puzzle's, but isNew looks at all the active ones, so a later
    // puzzle not yet shown marks the button too.
    return {.shown = true,
            .seconds = std::max(0.0, first->endTime - PuzzlesService::CurrentTime()),
            .isNew = HasPuzzleNotPresented()};
}

// Tries at most one puzzle a call and returns whether its dialog opened; with two unshown puzzles,
// the second waits for the next call.
bool TryShowNew() {
    const auto& service = PuzzlesService::Instance();
    if (!service) return false;
    for (PuzzlesService::PuzzleSD* puzzle : service->SortedActivePuzzles()) {
        if (puzzle->wasDialogShown) continue;
        // Marked also when no dialog opened, so that a broken puzzle does not hold up the other offers.
        puzzle->wasDialogShown = true;
        return static_cast<bool>(
            DialogManager::Open(ShowPuzzleDialog{.puzzleId = puzzle->id, .showReason = kPuzzleNewReason}));
    }
    return false;
}

}  // namespace

void JoinStartupOffer(StartupOfferSources& sources) {
    sources.Join(StartupOfferStage::Puzzles, {.name = "Puzzles", .tryShowNew = TryShowNew});
}

void AddTo(HudPromotions& promotions) {
    // The click names no puzzle, so PuzzleDialog::Open picks the first running one at that moment.
    promotions.Add(
        {.name = std::string(kPromotion),
         .icon = std::string(kPromotionIcon),
         .order = kOrder,
         .state = State,
         .onClick = [] { DialogManager::Open(ShowPuzzleDialog{.showReason = kPuzzleDefaultReason}); },
         .highlighting = HudPromotionButtonHighlighting::Type::Puzzles});
}

void Watch(PuzzlesService& service) {
    service.evActivePuzzlesChanged.Connect(service, [](const PuzzlesService::PuzzleSD*) {
        // A puzzle started or ended is saved at once, so that a kill neither loses nor repeats it.
        if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
        Service<HudPromotions>().Changed(kPromotion);
    });
}

bool HasPuzzleNotPresented() {
    const auto& service = PuzzlesService::Instance();
    return service &&
           std::ranges::any_of(service->ActivePuzzles(),
                               [](const PuzzlesService::PuzzleSD& puzzle) { return !puzzle.wasDialogShown; });
}

}  // namespace quoffles::PuzzleOffers
