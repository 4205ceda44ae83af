#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quoffles {

/// The pace of a campaign: for each level, the game time at which it was reached and the waits that the
/// player sat through on the way, a wait being a stretch in which the clock was moved on because nothing
/// could be done until then. Game time is the device's clock since the new game began, played and waited.
class PaceLog {
public:
    struct Level {
        int level = 0;
        double reachedAt = 0;  ///< Seconds of game time.
        int waits = 0;
        double waited = 0;   ///< All the waits on the way from the level before, in seconds.
        double longest = 0;  ///< The longest of them.
    };

    /// The level that the new game starts at, at game time 0.
    void Start(int level);
    /// The game time now, which the waits are noted at.
    void SetClock(double gameTime) { m_Clock = gameTime; }
    /// A wait of that many seconds toward the next level, for what `reason` says.
    void Waited(double seconds, std::string reason);
    /// The player has reached `level` at `gameTime`; levels passed over together share the waits.
    void Reached(int level, double gameTime);

    const std::vector<Level>& Levels() const { return m_Levels; }
    /// The waits since the last level.
    const Level& Running() const { return m_Running; }

    /// One line a level: its number, when it was reached, and the count, total and longest of its waits;
    /// then one line a wait, with its reason.
    void Print(std::ostream& out) const;

private:
    struct Wait {
        double at = 0;  ///< Seconds of game time at which it began.
        double seconds = 0;
        std::string reason;
    };

    std::vector<Level> m_Levels;
    std::vector<Wait> m_Waits;
    Level m_Running;
    double m_Clock = 0;
};

}  // namespace quoffles
