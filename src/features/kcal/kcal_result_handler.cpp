/*
 * Carries a chosen dish through to the kcal it gives. HandleDialogResult opens the exchange dialog
 * with ExchangeStep as its result handler, and ExchangeStep moves the goods, reports the quest
 * actions and redraws the kcal dialog beneath. The returned bool tells the dialog that asked
 * whether it may close.
 */
#include "features/kcal/kcal_result_handler.h"

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/data/items/goods.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/base/rounding.h"
#include "features/kcal/kcal_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"

namespace quoffles::KCalDialogResultHandler {

bool HandleDialogResult(const Data::RareItem* const& row) {
    if (!row) return true;
    DialogManager::Open(ShowKCalExchangeDialog{row, &ExchangeStep});
    return false;
}

bool ExchangeStep(const KCalExchange& exchange) {
    const auto& [row, count] = exchange;
    if (!row) return true;
    // The product is formed in 64 bits and then clamped: 50000 pieces of 50000 kcal make
    // 2500000000, which a 32-bit int cannot hold.
    const int kcal = ClampToInt(std::int64_t{row->kcals} * count);
    const auto& player = Player::Instance();
    // The count held may have fallen below the chosen one while the dialog was open.
    const bool taken =
        count >= 1 && player && player->TakeFromStorage(NKind{row->kind, count}, Visualize::No);
    if (taken) {
        player->AddResources(NKind{Kinds::kKcal, kcal}, Visualize::No);
        ActionBus::Report(QuestAction::AC_MAKE_KCAL, {}, static_cast<float>(kcal));
        ActionBus::Report(QuestAction::AC_EXTRACT_COOK, row->kind, static_cast<float>(count));
    }
    const auto& dialog = DialogManager::GetDialog<KCalDialog>();
    // The refresh follows the taking, so that the cards show the counts that are left.
    if (dialog && dialog->IsOpen()) dialog->UpdateContext();
    if (taken) {
        if (const auto& fade = FadeAway::Instance()) {
            FloatFrom from;
            if (dialog && dialog->IsOpen()) from.parent = dialog->GetNode();
            fade->Resource(Kinds::kKcal, kcal, from);
        }
    }
    return true;
}

}  // namespace quoffles::KCalDialogResultHandler
