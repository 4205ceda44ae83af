/*
 * Waits until the achievement manager exists, then answers each evAchievementOpened with a green
 * message and a voice; states restored by a load raise no such signal and stay silent.
 */
#include "quests/achievements/achievement_notices.h"

#include "engine/tasks/waits.h"
#include "quests/achievements/achievement_manager.h"
#include "sdk/lang/lang.h"
#include "ui/floating/fade_away.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {

void AchievementNotices::Start() {
    StartRoutine(Follow());
}

Routine AchievementNotices::Follow() {
    co_await Until([] { return AchievementManager::HasInstance(); });
    AchievementManager::Instance()->evAchievementOpened.Connect(*this, [](const Achievement&) {
        // Both helpers are looked up when the signal comes, and a missing one drops only its own
        // half of the notice.
        if (FadeAway::HasInstance())
            FadeAway::Instance()->Message(Lang::GetString(kMessage), FadeAway::FontColor::GREEN,
                                          FadeAway::FontSize::MEDIUM);
        if (SoundProxy::HasInstance()) SoundProxy::Instance()->PlayVoice(kVoice);
    });
}

}  // namespace quoffles
