#pragma once

#include <memory>

#include "engine/animation/motion.h"
#include "engine/base/object.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// A Motion being played on game time. Copies stand for the same tween, and dropping them changes
/// nothing. Every operation is safe on a tween that is over, and from inside its own motion.
class Tween {
public:
    /// No tween.
    Tween() = default;

    /// Plays from the next animation phase on, for as long as `owner` lives, active or not.
    /// A motion that throws is reported as uncaught and ends there.
    static Tween Play(const Object& owner, Motion motion);
    static void KillAll(const Object& owner);

    /// Neither finished nor killed. A paused tween counts.
    bool IsAlive() const;
    void SetPaused(bool paused) const;

    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end, making every call on the way. A tween without an end is killed instead.
    void Complete() const;

    /// Ends when the tween does; a killed tween cancels it.
    StartedTask<> Finished() const;

private:
    struct State;
    class Player;

    std::shared_ptr<State> m_State;
};

}  // namespace quoffles
