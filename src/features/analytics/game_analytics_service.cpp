/*
 * Start subscribes to the quest engine and the board camera. Quest events are turned into stage
 * names and sent on at once, while the end of a drag is timed against the level's load and
 * reported as one of four facts. The drag's outcome is kept in Preferences, with m_DragTracked as
 * the shortcut for this instance.
 */
#include "features/analytics/game_analytics_service.h"

#include "core/analytics/halvorn_analytics.h"
#include "core/analytics/stages.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"

namespace quoffles::Analytics {
namespace {

// Empty names are dropped here, so the quest handlers can pass on whatever Stages gives them.
void SendStage(std::string_view stage) {
    if (stage.empty()) return;
    // The client sends each stage once per install.
    if (const auto& analytics = HalvornAnalytics::Instance()) analytics->SendStage(stage);
}

}  // namespace

// Bounds are tested in rising order and the first that fits wins: 10 gives the 10s fact, 10.4 the
// 30s one, 301 nothing. A negative time, as after the clock was set back, also lands in the first.
std::string_view GameAnalyticsService::DragFact(double seconds) {
    if (seconds <= 10) return "A_use_drag_mode_10s";
    if (seconds <= 30) return "A_use_drag_mode_30s";
    if (seconds <= 60) return "A_use_drag_mode_1m";
    if (seconds <= 300) return "A_use_drag_mode_5m";
    return {};
}

// Each source is connected only if it exists by now; there is no later attempt.
void GameAnalyticsService::Start() {
    if (const auto& quests = QuestEngine::Instance()) {
        quests->evQuestStarted.Connect(
            *this, [](Quests::Quest& quest) { SendStage(Stages::QuestStarted(quest.Name())); });
        quests->evQuestProgress.Connect(*this, [](Quests::Quest& quest, Quests::QuestTarget& target) {
            SendStage(Stages::QuestProgress(quest.Name(), target.Progress()));
        });
        quests->evQuestCompleted.Connect(
            *this, [](Quests::Quest& quest) { SendStage(Stages::QuestCompleted(quest.Name())); });
    }
    if (const auto& camera = AreaManager::Instance())
        camera->evDragEnded.Connect(*this, [this] { TrackSuccessfulDrag(); });
}

void GameAnalyticsService::TrackSuccessfulDrag() {
    if (m_DragTracked) return;
    Preferences& preferences = Service<Preferences>();
    if (!preferences.Has(kDragTracked)) {
        const auto& level = ImportLevel::Instance();
        const std::optional<CalendarTime> loaded = level ? level->LevelLoadDateTime() : std::nullopt;
        // Without a loaded level there is nothing to count from; the next drag is asked again.
        if (!loaded) return;
        // Converted to double before dividing, so fractions count: 10,400 ms is 10.4 seconds and
        // misses the first bound.
        const double seconds = static_cast<double>(Service<Device>().WallClock().milliseconds -
                                                   loaded->ToTimestamp().milliseconds) /
                               1000;
        const std::string_view fact = DragFact(seconds);
        if (!fact.empty()) {
            if (const auto& analytics = HalvornAnalytics::Instance()) analytics->SendFact(fact);
        }
        // Also reached when the fact is empty or analytics is absent, so either case uses up the
        // one report.
        preferences.SetInt(kDragTracked, 1);
    }
    m_DragTracked = true;
}

}  // namespace quoffles::Analytics
