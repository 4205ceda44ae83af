#pragma once

#include <functional>
#include <optional>

#include "core/session/session.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"

namespace quoffles {

/// Starts a session when it is enabled, after every pause and on a fast-forward. It wakes disabled, and
/// boot enables it once the clock is anchored.
///
/// The running session's span is kept in the player's storage, `Port<IStorage>`, where the next launch finds
/// it. Provide that before enabling this: without it sessions follow one another within this run only, so
/// the first of a launch is never a next-day session.
class SessionService final : public Singleton<SessionService> {
public:
    SessionService() { m_DisabledAfterAwake = true; }

    /// None before the first session and in the background.
    const std::optional<Session>& GetSession() const { return m_Session; }
    /// Replaces the running session. Throws when the clock cannot be read.
    void StartSession(bool fromBackground);

    /// Connects `handler` to evSessionStarted, and calls it at once if a session is running.
    Connection WatchSessions(const Object& owner, std::function<void(const Session&)> handler);

    Signal<const Session&> evSessionStarted;

private:
    void Start() override { StartSession(false); }
    void Update() override;
    void OnPause(bool paused) override;

    std::optional<SessionSpan> FindPreviousSession(int now) const;

    std::optional<Session> m_Session;
    /// Set aside by a pause, until the next session has taken it as its previous one.
    std::optional<Session> m_TempSession;
    bool m_ApplicationInBackground = false;
};

}  // namespace quoffles
