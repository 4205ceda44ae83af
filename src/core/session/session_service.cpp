/*
 * Runs the sequence of sessions and keeps the running one's start and end on record. StartSession
 * finds the previous session, stamps the new one into the storage, reports it and announces it. A
 * pause sets the session aside, and the return starts another with it as the previous one. Update
 * moves the end stamp forward while a session runs, so that the next launch finds a recent end
 * even if the game is killed.
 */
#include "core/session/session_service.h"

#include "core/clock/game_clock.h"
#include "core/storage/istorage.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

constexpr std::string_view kStartKey = "SESSION_START_TIMESTAMP";
constexpr std::string_view kEndKey = "SESSION_END_TIMESTAMP";
constexpr int kFramesBetweenEndStamps = 60;

void StoreStamp(std::string_view key, int time) {
    if (const auto& storage = Port<IStorage>::Get()) storage->SetValue(key, time);
}

void ReportStart(const Session& session, bool serviceEnabled) {
    AnalyticsValues values = {{"fromBackground", TrueOrFalse(session.ReturnedFromBackground)},
                              {"startTime", std::to_string(session.StartTime)},
                              {"enabled", TrueOrFalse(serviceEnabled)}};
    if (const auto& previous = session.PreviousSession) {
        values.emplace_back("prevSessionStart", previous->StartTime);
        values.emplace_back("prevSessionEnd", previous->EndTime);
    }
    values.emplace_back("isNextDay", TrueOrFalse(session.IsNextDaySession()));
    Corvane::SendEvent("SessionStart", std::move(values), false);
}

}  // namespace

void SessionService::StartSession(bool fromBackground) {
    // The clock is read before anything changes, so if it throws, the running session and the
    // stamps stay as they were.
    const int now = Utils::ServerTime();
    // The search must come before StoreStamp, which overwrites the previous session's start and
    // end.
    const Session session{{now, now}, FindPreviousSession(now), fromBackground};
    m_TempSession.reset();

    StoreStamp(kStartKey, now);
    StoreStamp(kEndKey, now);
    m_Session = session;
    ReportStart(session, IsEnabled());
    evSessionStarted.Raise(session);
}

Connection SessionService::WatchSessions(const Object& owner, std::function<void(const Session&)> handler) {
    Connection connection = evSessionStarted.Connect(owner, handler);
    // The handler gets a copy, which stays valid even if the handler starts another session.
    if (const auto running = m_Session) handler(*running);
    return connection;
}

void SessionService::Update() {
    if (!m_Session || Time::FrameCount() % kFramesBetweenEndStamps != 0) return;
    m_Session->EndTime = Utils::ServerTime();
    StoreStamp(kEndKey, m_Session->EndTime);
}

void SessionService::OnPause(bool paused) {
    if (!IsEnabled()) return;
    // Only a resume that follows a recorded pause starts a session.
    const bool wasInBackground = std::exchange(m_ApplicationInBackground, paused);
    if (paused) {
        m_TempSession = std::exchange(m_Session, std::nullopt);
    } else if (wasInBackground) {
        StartSession(true);
    }
}

std::optional<SessionSpan> SessionService::FindPreviousSession(int now) const {
    if (m_TempSession) return *m_TempSession;

    if (const auto& storage = Port<IStorage>::Get()) {
        // A missing start counts as 0 and so fails the test for at least 1.
        if (storage->HasValue(kStartKey, 1)) {
            const int end = storage->GetValue(kEndKey);
            return SessionSpan{storage->GetValue(kStartKey), end != 0 ? end : now};
        }
    } else if (m_Session) {
        // Without a storage, the session being replaced is the previous one.
        return *m_Session;
    }

    // Where an older version kept it.
    const Preferences& preferences = Service<Preferences>();
    if (preferences.Has(kStartKey)) return SessionSpan{preferences.GetInt(kStartKey), now};
    return std::nullopt;
}

}  // namespace quoffles
