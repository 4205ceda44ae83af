#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quoffles {

/// The pace of a campaign: for each level, the game time at which it was reached and the waits that the
/// player sat through on the way, a wait being a stretch in which the clock was moved on because nothing
/// could be done until then. Game time is the device's clock since the new game began, played and waited.
///
/// The clock is moved on a step at a time, with a look between the steps at whether anything can be done;
/// the steps in a row that end with nothing done are one wait, which ends when something moves.
class PaceLog {
public:
    /// One wait as a player sits through it: the steps in a row before something moved.
    struct Wait {
        double at = 0;  ///< Seconds of game time at which it began.
        double seconds = 0;
        /// The last step, after which something could be done: the wait lasted more than `seconds` less
        /// this, and at most `seconds`.
        double lastStep = 0;
        std::string reason;

        double AtLeast() const { return seconds - lastStep; }
    };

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
    /// A step of that many seconds toward the next level, for what `reason` says; it joins the wait that
    /// the step before began unless something has moved since.
    void Waited(double seconds, std::string reason);
    /// Something was done: the wait, if any, is over.
    void Moved() { m_Waiting = false; }
    /// The player has reached `level` at `gameTime`; levels passed over together share the waits.
    void Reached(int level, double gameTime);

    const std::vector<Level>& Levels() const { return m_Levels; }
    /// The waits since the last level.
    const Level& Running() const { return m_Running; }
    const std::vector<Wait>& Waits() const { return m_Waits; }

    /// One line a level: its number, when it was reached, and the count, total and longest of its waits;
    /// then one line a wait, with its reason.
    void Print(std::ostream& out) const;

private:
    std::vector<Level> m_Levels;
    std::vector<Wait> m_Waits;
    Level m_Running;
    double m_Clock = 0;
    bool m_Waiting = false;
};

}  // namespace quoffles
