#include "economy/speedups/speedup_purchase.h"

#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/speedups/speedup_requests.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles::Speedups {

bool PayFor(const SimpleSpeeduper& speeduper, const SpeedupSubject& subject) {
    const NKind& price = speeduper.Price();
    if (!Player::Instance()->TakeOrShowMissing(price, Visualize::No)) return false;
    if (price.kind == Kinds::kGold) {
        if (const auto& audit = Port<GoldAudit>::Get()) audit->Log(-price.count, "speedup", subject.kind, 1);
        Player::LogECommerceGoldSpeedup(subject.purchase, price.count, subject.payload);
    }
    return true;
}

Task<bool> WatchVideo(RewardedVideoTarget target) {
    const Handle<RewardedVideos> videos = Port<RewardedVideos>::Get();
    if (!videos || !videos->IsAdLoaded(target)) co_return false;
    co_return co_await videos->Show(target);
}

void RefreshSpeedupDialog() {
    if (!DialogManager::HasInstance()) return;
    const Handle<BaseDialog> dialog = DialogManager::GetDialogFor<ShowSpeedupDialog>();
    if (dialog && dialog->IsOpen()) dialog->UpdateContext();
}

}  // namespace quoffles::Speedups
