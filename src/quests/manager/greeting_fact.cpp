/*
 * Reports a clamped text index to analytics and sets a preference that makes later calls return at
 * once.
 */
#include "quests/manager/greeting_fact.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/analytics/halvorn_analytics.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"

namespace quoffles {

void TrackGreetingBubbleTextIndex(int index) {
    Preferences& preferences = Service<Preferences>();
    if (preferences.Has(kGreetingBubbleTracked)) return;
    // The index is held to 0 through 10: 14 is sent as 10.
    if (HalvornAnalytics::HasInstance())
        HalvornAnalytics::Instance()->SendFact(
            fmt::format("A_bubble_greeting_{0}", std::clamp(index, 0, 10)));
    preferences.SetInt(kGreetingBubbleTracked, 1);
}

}  // namespace quoffles
