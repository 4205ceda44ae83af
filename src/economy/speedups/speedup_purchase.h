#pragma once

#include <string>

#include "economy/speedups/speeduper.h"
#include "engine/tasks/task.h"
#include "sdk/analytics/reports.h"

namespace quoffles::Speedups {

/// Whose timer a speed-up shortens, as the gold log and the analytics name it.
struct SpeedupSubject {
    std::string kind;      ///< The gold log's subject: the mine's kind, the tool's kind.
    std::string purchase;  ///< The analytics' subject of a purchase for gold: "Mine", "Forge".
    EventParameters payload;
};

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

}  // namespace quoffles::Speedups
