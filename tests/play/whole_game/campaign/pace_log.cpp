/*
 * Adds up steps of waiting into single waits and, beside them, into a running tally for the next
 * level. Reached turns that tally into a row and empties it, while the list of waits grows until
 * Start clears it. SetClock has to come before the first step of a wait, which takes its beginning
 * from there.
 */
#include "tests/play/whole_game/campaign/pace_log.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ostream.h>

namespace quoffles {
namespace {

/// "1h02m03s", "2m03s", "3s".
std::string Clock(double seconds) {
    // Rounded before the split, so that 59.6 gives "1m00s" and not "60s".
    const long total = std::lround(seconds);
    const long h = total / 3600, m = total / 60 % 60, s = total % 60;
    if (h > 0) return fmt::format("{}h{:02}m{:02}s", h, m, s);
    if (m > 0) return fmt::format("{}m{:02}s", m, s);
    return fmt::format("{}s", s);
}

}  // namespace

void PaceLog::Start(int level) {
    m_Levels = {Level{.level = level}};
    m_Running = {};
    m_Waits.clear();
    m_Waiting = false;
}

void PaceLog::Waited(double seconds, std::string reason) {
    if (!m_Waiting || m_Waits.empty()) {
        m_Waits.push_back({.at = m_Clock, .reason = std::move(reason)});
        ++m_Running.waits;
        m_Waiting = true;
    }
    Wait& wait = m_Waits.back();
    wait.seconds += seconds;
    wait.lastStep = seconds;
    m_Running.waited += seconds;
    // Compares the whole wait so far: steps of 30 and 40 make 70.
    m_Running.longest = std::max(m_Running.longest, wait.seconds);
}

void PaceLog::Reached(int level, double gameTime) {
    if (!m_Levels.empty() && level <= m_Levels.back().level) return;
    Level reached = m_Running;
    reached.level = level;
    reached.reachedAt = gameTime;
    m_Levels.push_back(reached);
    m_Running = {};
    // A wait never spans two levels: the next step opens a new one.
    m_Waiting = false;
}

void PaceLog::Print(std::ostream& out) const {
    fmt::print(out, "{:>5}  {:>10}  {:>5}  {:>10}  {:>10}\n", "level", "reached", "waits", "waited",
               "longest");
    for (const Level& level : m_Levels) {
        fmt::print(out, "{:>5}  {:>10}  {:>5}  {:>10}  {:>10}\n", level.level, Clock(level.reachedAt),
                   level.waits, Clock(level.waited), Clock(level.longest));
    }
    for (const Wait& wait : m_Waits) {
        fmt::print(out, "wait of {} (more than {}) at {}: {}\n", Clock(wait.seconds), Clock(wait.AtLeast()),
                   Clock(wait.at), wait.reason);
    }
}

}  // namespace quoffles
