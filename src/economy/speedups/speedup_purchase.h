#pragma once

#include <memory>
#include <string>

#include "economy/speedups/speeduper.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "sdk/analytics/reports.h"

namespace quoffles::Speedups {

/// Whose timer a speed-up shortens, as the gold log and the analytics name it.
struct SpeedupSubject {
    std::string kind;      ///< The gold log's subject: the mine's kind, the tool's kind.
    std::string purchase;  ///< The analytics' subject of a purchase for gold: "Mine", "Forge".
    EventParameters payload;
};

/// A job on the game clock that speed-ups shorten, such as the mine's trip or the forge's tool, counted in
/// runs: a speed-up is offered for one run, and is worth nothing once that run is over.
class SpedUpJob {
public:
    /// The run that goes on now.
    virtual int CurrentRun() const = 0;
    /// Whether that run goes on and has time left.
    virtual bool Runs(int run) const = 0;
    virtual SpeedupSubject Subject() const = 0;
    /// Skips what the speed-up buys of the run that goes on, once paid.
    virtual void SpeedUp(const Speeduper& speeduper) = 0;
    /// Ends the run that goes on when its time is over.
    virtual void CheckComplete() = 0;

protected:
    ~SpedUpJob() = default;
};

/// The player's choice in the speed-up dialog offered for the run `run` of `job`, which `owner` is. Takes
/// nothing and changes nothing unless that run still goes on: a priced offer is paid and applied at once, a
/// video once it has been watched to the end. True once the run is over, so that the dialog may close;
/// while it goes on the dialog shows the time anew.
template <std::derived_from<Component> Owner>
    requires std::derived_from<Owner, SpedUpJob>
bool ChooseSpeedup(Owner& owner, const std::shared_ptr<const Speeduper>& chosen, int run);

/// Pays for `chosen` and applies it to the run that goes on now, as ChooseSpeedup does.
template <std::derived_from<Component> Owner>
    requires std::derived_from<Owner, SpedUpJob>
void ApplySpeedup(Owner& owner, const std::shared_ptr<const Speeduper>& chosen);

/// Takes the price of a priced speed-up without floating it. A price that cannot be paid opens the
/// out-of-resources dialog and takes nothing. Gold is logged in the audit and reported as a purchase.
/// False when nothing was taken.
bool PayFor(const SimpleSpeeduper& speeduper, const SpeedupSubject& subject);

/// Plays the video that pays for `target`: true once the player has earned the reward. False at once without
/// a video service or without a video ready for that placement.
Task<bool> WatchVideo(RewardedVideoTarget target);

/// Has the open speed-up dialog show its offers and the time left anew, once its opener has shortened the
/// timer and keeps it open.
void RefreshSpeedupDialog();

/// Floats "-" and the time skipped up the screen, in green.
void ShowSkippedTime(int seconds);

namespace detail {
bool Pay(SpedUpJob& job, const std::shared_ptr<const Speeduper>& chosen);
Task<> SpeedUpAfterVideo(Handle<Component> owner, SpedUpJob* job, std::shared_ptr<const Speeduper> video,
                         int run);
}  // namespace detail

template <std::derived_from<Component> Owner>
    requires std::derived_from<Owner, SpedUpJob>
void ApplySpeedup(Owner& owner, const std::shared_ptr<const Speeduper>& chosen) {
    SpedUpJob& job = owner;
    if (!chosen || !job.Runs(job.CurrentRun())) return;
    if (dynamic_cast<const RewardedVideoSpeeduper*>(chosen.get())) {
        owner.StartTask(detail::SpeedUpAfterVideo(Handle<Component>(owner), &job, chosen, job.CurrentRun()));
    } else if (detail::Pay(job, chosen)) {
        job.SpeedUp(*chosen);
    }
}

template <std::derived_from<Component> Owner>
    requires std::derived_from<Owner, SpedUpJob>
bool ChooseSpeedup(Owner& owner, const std::shared_ptr<const Speeduper>& chosen, int run) {
    SpedUpJob& job = owner;
    // A choice that arrives once its run is over (a tap as the dialog closes) buys nothing.
    if (chosen && job.Runs(run)) ApplySpeedup(owner, chosen);
    job.CheckComplete();
    if (!job.Runs(run)) return true;
    RefreshSpeedupDialog();
    return false;
}

}  // namespace quoffles::Speedups
