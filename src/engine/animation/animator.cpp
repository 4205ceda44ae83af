/*
 * Runs a small state machine over clips. In the animation phase, Advance moves the time on, shows
 * the pose, raises the events passed and then takes at most one due transition through Play. The
 * time and the count of passed events keep growing through a looping clip's rounds and start
 * afresh only in Enter. States have to be added before the transitions that name them.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"

namespace quoffles {
namespace {

/// When the clip raises its `index`th event, counting on through the rounds; never, past the last.
double TimeOfEvent(const AnimationClip& clip, std::size_t index) {
    const auto& events = clip.Events();
    // An infinite time is never reached, so the loops that wait for the next event stop here.
    if (events.empty() || (index >= events.size() && !clip.IsLooping())) return HUGE_VAL;
    const std::size_t round = index / events.size();
    // In a looping clip of 0.4 seconds with events at 0.1 and 0.3, index 3 is the second event of
    // the second round: 0.4 + 0.3 = 0.7.
    return static_cast<double>(round) * clip.Length() + events[index % events.size()].time;
}

}  // namespace

Animator& Animator::AddState(std::string name, AnimationClip clip) {
    m_States.emplace_back(std::move(name), std::move(clip));
    // The members' defaults already stand for time 0 with no events passed, so the first state
    // needs no Enter.
    if (!m_Current) m_Current = &m_States.front();
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    // Looked up only for the exception, so that a wrong name fails during setup and not when the
    // transition falls due.
    if (!transition.from.empty()) StateNamed(transition.from);
    StateNamed(transition.to);
    m_Transitions.push_back(std::move(transition));
    return *this;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // An unknown name throws before anything has changed. A name that is found proves that there
    // is a state, so m_Current can be dereferenced on the next line.
    const State& entered = StateNamed(state);
    const State& left = *m_Current;
    Enter(entered, normalizedTime > 0 ? std::min(normalizedTime, 1.0f) * entered.clip.Length() : 0);
    ShowPose();
    // Raised last, so listeners already see the new state and its pose. Replaying the current
    // state raises nothing.
    if (&left != m_Current) evStateExited.RaiseGuarded(left.name);
}

std::string_view Animator::CurrentState() const {
    return m_Current ? m_Current->name : std::string_view();
}

float Animator::CurrentLength() const {
    return m_Current ? m_Current->clip.Length() : 0;
}

float Animator::NormalizedTime() const {
    return m_Current ? static_cast<float>(m_Time / m_Current->clip.Length()) : 0;
}

void Animator::Set(std::string_view parameter, float value) {
    // The map's transparent comparison finds a string_view directly; a std::string is made only
    // for a new parameter.
    if (const auto known = m_Parameters.find(parameter); known != m_Parameters.end()) {
        known->second = value;
    } else {
        m_Parameters.emplace(parameter, value);
    }
}

float Animator::Get(std::string_view parameter) const {
    const auto known = m_Parameters.find(parameter);
    return known == m_Parameters.end() ? 0 : known->second;
}

void Animator::OnEnable() {
    m_Clock = Engine::Current().On(Phase::Animation).Connect(*this, &Animator::Advance);
}

void Animator::OnDisable() {
    m_Clock.Disconnect();
    // If the node is still active, only the animator was switched off, and state, time and
    // parameters stay for when it goes on.
    if (GetNode().IsActive() || m_States.empty()) return;
    // Enter alone shows no pose and raises no exit; the first pose appears with the next Advance.
    Enter(m_States.front(), 0);
    ResetParameters();
}

const Animator::State& Animator::StateNamed(std::string_view name) const {
    const auto found = std::ranges::find(m_States, name, &State::name);
    if (found == m_States.end())
        throw std::invalid_argument(fmt::format("{} has no state '{}'", ToString(), name));
    return *found;
}

void Animator::Enter(const State& state, double time) {
    ++m_Entries;
    m_Current = &state;
    m_Time = time;
    // The loop below counts the events up to the entry time as passed without raising them.
    // Entering at 0.3 with events at 0.1, 0.3 and 0.5 starts the count at 2; entering at 0 leaves
    // an event at 0 still to come.
    m_EventsPassed = 0;
    while (time > 0 && TimeOfEvent(state.clip, m_EventsPassed) <= time) ++m_EventsPassed;
}

void Animator::Advance() {
    if (!m_Current || m_Speed == 0) return;

    // A clip that rests at its end is not shown again, so that it costs nothing and fights no tween.
    const bool resting = !m_Current->clip.IsLooping() && m_Time >= m_Current->clip.Length();
    // Time grows even at rest, so transitions can still fall due. `resting` was taken before this
    // step, so the frame that reaches the end still shows the final pose.
    m_Time += Time::Delta() * m_Speed;
    if (!resting) ShowPose();
    RaiseEvents();
    if (!IsLive()) return;

    const auto due = std::ranges::find_if(m_Transitions, [this](const Transition& t) { return IsDue(t); });
    if (due == m_Transitions.end()) return;
    // Used up before Play, so a listener to evStateExited can set the same trigger again without
    // losing it.
    if (!due->trigger.empty()) Set(due->trigger, 0);
    Play(due->to);
}

void Animator::ShowPose() const {
    const AnimationClip& clip = m_Current->clip;
    const double length = clip.Length();
    // At time 1.0 a looping clip of 0.4 seconds shows 0.2, while one that does not loop stays at
    // 0.4.
    clip.Show(static_cast<float>(clip.IsLooping() ? std::fmod(m_Time, length) : std::min(m_Time, length)));
}

void Animator::RaiseEvents() {
    // A handler may play another state, whose events then wait for the next frame.
    const std::size_t entry = m_Entries;
    while (IsLive() && m_Entries == entry &&
           Time::HasReached(m_Time, TimeOfEvent(m_Current->clip, m_EventsPassed))) {
        const auto& events = m_Current->clip.Events();
        // The count goes up before the handler runs. If the handler plays another state, the count
        // that Enter has just set is left alone.
        evEvent.RaiseGuarded(events[m_EventsPassed++ % events.size()].name);
    }
}

bool Animator::IsDue(const Transition& transition) const {
    if (transition.from.empty()) {
        // Without a trigger to use up, it would restart its own state in every frame.
        if (transition.trigger.empty() && transition.to == m_Current->name) return false;
    } else if (transition.from != m_Current->name) {
        return false;
    }
    // The time is not wrapped, so for a looping clip this holds from the end of the first round
    // onwards.
    if (transition.atEnd && !Time::HasReached(m_Time, m_Current->clip.Length())) return false;
    if (!transition.trigger.empty() && Get(transition.trigger) == 0) return false;
    // Values are compared exactly, and a wanted 0 is also met by a parameter that was never set.
    return std::ranges::all_of(transition.parameters,
                               [this](const auto& wanted) { return Get(wanted.first) == wanted.second; });
}

std::vector<std::string> Animator::ParameterNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : m_Parameters) names.push_back(name);
    for (const Transition& transition : m_Transitions) {
        if (!transition.trigger.empty()) names.push_back(transition.trigger);
        for (const auto& [name, value] : transition.parameters) names.push_back(name);
    }
    // std::unique drops only neighbouring duplicates, so the names have to be sorted first.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool Animator::IsTrigger(std::string_view parameter) const {
    return std::ranges::any_of(
        m_Transitions, [parameter](const Transition& transition) { return transition.trigger == parameter; });
}

}  // namespace quoffles
