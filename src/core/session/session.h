#pragma once

#include <optional>

namespace quoffles {

/// When a session began, and its last known moment of play, on the game clock.
struct SessionSpan {
    int StartTime = 0;
    int EndTime = 0;
};

/// One stretch of play, from coming to the foreground until going to the background.
struct Session : SessionSpan {
    std::optional<SessionSpan> PreviousSession;
    bool ReturnedFromBackground = false;

    /// Seconds from the previous session's end to this one's start; 0 without a previous session.
    int TimeSincePreviousSesssion() const;
    /// The previous session began on another day, by UTC. Daily limits are reset on this.
    bool IsNextDaySession() const;
};

}  // namespace quoffles
