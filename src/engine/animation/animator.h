#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Plays one of several named clips and moves between them by its transitions. Things that move
/// independently, such as a body and a face, have an animator each.
///
/// Deactivating its node sends it back to its first state and clears its parameters; disabling the
/// animator alone freezes it.
class Animator : public Component {
public:
    /// Taken as soon as everything that it names holds. At most one is taken a frame, the first added.
    struct Transition {
        std::string from;  ///< Empty for any state.
        std::string to;
        std::string trigger;                      ///< If named, must be set, and is used up.
        std::map<std::string, float> parameters;  ///< The values that these must have.
        bool atEnd = false;                       ///< The clip must have played through once.
    };

    /// The first state added is the one that the animator starts in.
    Animator& AddState(std::string name, AnimationClip clip);
    /// Both states must have been added.
    Animator& AddTransition(Transition transition);

    /// Enters a state at a share of its clip's length, and shows that pose at once. Events up to there are
    /// skipped, except those at the very start when it is played from 0. Throws for an unknown state.
    void Play(std::string_view state, float normalizedTime = 0);
    std::string_view CurrentState() const;
    /// The length of the current state's clip in seconds, 0 before any.
    float CurrentLength() const;
    /// Goes beyond 1 as a clip loops or rests at its end.
    float NormalizedTime() const;

    void SetSpeed(float speed) { m_Speed = std::max(speed, 0.0f); }

    /// Flags and whole numbers are parameters too. One that was never set reads 0.
    void Set(std::string_view parameter, float value);
    float Get(std::string_view parameter) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view trigger) { Set(trigger, 1); }
    void ResetParameters() { m_Parameters.clear(); }
    /// Those that have been set and those that a transition names, sorted.
    std::vector<std::string> ParameterNames() const;
    /// Whether a transition uses the parameter up as its trigger.
    bool IsTrigger(std::string_view parameter) const;

    /// The clip has passed one of its events.
    Signal<const std::string&> evEvent;
    /// The named state was left, by a transition or by Play.
    Signal<const std::string&> evStateExited;

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };

    void OnEnable() override;
    void OnDisable() override;

    const State& StateNamed(std::string_view name) const;
    void Enter(const State& state, double time);
    void Advance();
    void ShowPose() const;
    void RaiseEvents();
    bool IsDue(const Transition& transition) const;

    std::deque<State> m_States;  ///< A deque, so that pointers to them last.
    std::vector<Transition> m_Transitions;
    std::map<std::string, float, std::less<>> m_Parameters;
    const State* m_Current = nullptr;
    double m_Time = 0;
    std::size_t m_EventsPassed = 0;  ///< Since the state was entered, counting every round.
    std::size_t m_Entries = 0;       ///< How often a state has been entered.
    float m_Speed = 1;
    Connection m_Clock;
};

}  // namespace quoffles
