#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/signal.h"

namespace quoffles {

struct LogEntry;

/// Gathers what a player should never meet: error reports and uncaught exceptions as the log tells of them,
/// pictures that the game asked for by a name it does not know, and, when asked to look, a missing text
/// ("#key") or a picture without its sprite on the screen. Each fault is kept once, with where it was met.
class FaultWatch final : public Object {
public:
    FaultWatch();

    /// Looks over the visible widgets now; `where` says what the player was doing.
    void LookAtTheScreen(const std::string& where);
    /// Looks over the board objects that are shown now: each that is drawn at all has a picture.
    void LookAtTheBoard(const std::string& where);
    /// What the player was doing, for the faults that the log tells of from now on.
    void SetPlace(std::string where) { m_Place = std::move(where); }

    /// The faults met since the last call.
    std::vector<std::string> Take();

private:
    void OnLog(const LogEntry& entry);
    void Add(std::string fault);

    Connection m_Listening;
    std::string m_Place;
    std::set<std::string> m_Seen;
    std::vector<std::string> m_Faults;
};

}  // namespace quoffles
