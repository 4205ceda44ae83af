/*
 * Takes payment for speed-ups and applies the ones paid with a video. A priced offer goes through
 * Pay to PayFor and is settled at once, while a video suspends SpeedUpAfterVideo until it has been
 * watched, and that task then shortens the job itself.
 */
#include "economy/speedups/speedup_purchase.h"

#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/speedups/speedup_requests.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"

namespace quoffles::Speedups {

bool PayFor(const SimpleSpeeduper& speeduper, const SpeedupSubject& subject) {
    const NKind& price = speeduper.Price();
    // Payment comes first, so the log and the report below record only gold that was really taken.
    if (!Player::Instance()->TakeOrShowMissing(price, Visualize::No)) return false;
    if (price.kind == Kinds::kGold) {
        // The audit gets spending as a negative count, the analytics as a positive one: a price of
        // 30 gold gives -30 here and 30 below.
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

namespace detail {

bool Pay(SpedUpJob& job, const std::shared_ptr<const Speeduper>& chosen) {
    const auto* priced = dynamic_cast<const SimpleSpeeduper*>(chosen.get());
    return priced && PayFor(*priced, job.Subject());
}

Task<> SpeedUpAfterVideo(Handle<Component> owner, SpedUpJob* job, std::shared_ptr<const Speeduper> video,
                         int run) {
    // The cast holds because ApplySpeedup starts this task only for a RewardedVideoSpeeduper. The
    // shared pointer is taken by value, which keeps the offer alive while the task is suspended.
    const auto& offer = static_cast<const RewardedVideoSpeeduper&>(*video);
    const bool rewarded = co_await WatchVideo(offer.VideoTarget());
    // The reward may come late: it is worth nothing once its run is over, or once the owner has gone.
    if (!rewarded || !owner || !job->Runs(run)) co_return;
    job->SpeedUp(offer);
    // The reward may use up the time left. Completing the run first means that the dialog is
    // refreshed only if the same run still goes on.
    job->CheckComplete();
    if (job->Runs(run)) RefreshSpeedupDialog();
}

}  // namespace detail

void RefreshSpeedupDialog() {
    if (!DialogManager::HasInstance()) return;
    const Handle<BaseDialog> dialog = DialogManager::GetDialogFor<ShowSpeedupDialog>();
    if (dialog && dialog->IsOpen()) dialog->UpdateContext();
}

void ShowSkippedTime(int seconds) {
    if (seconds <= 0) return;
    if (FadeAway* floating = FadeAway::Instance().Get()) {
        floating->Message("-" + Lang::GetTimeDesc(seconds, true, false), FadeAway::FontColor::GREEN,
                          FadeAway::FontSize::MEDIUM);
    }
}

}  // namespace quoffles::Speedups
