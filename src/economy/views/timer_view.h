#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quoffles {

class Label;

namespace Views {

/// A countdown, or a count up, on a label that changes once a second of real time. It runs on the game
/// clock, so hiding it for a while does not put it wrong.
class TimerView final : public Component {
public:
    Handle<Label> m_TimerLabel;
    /// Seconds. Counted from when the view first updates, unless StartTimer says otherwise.
    double m_InitialTimerValue = 0;
    bool m_Countdown = true;
    bool m_UseDay = false;

    void StartTimer(double value, bool countdown);
    void SetUseDay(bool value) { m_UseDay = value; }
    /// Runs once, when the value shown reaches 0. Empty clears it.
    void SetOnEndTimeOnceAction(std::function<void()> value) { m_OnEndTimeOnceAction = std::move(value); }

    /// What the timer shows now, in whole seconds.
    int Value() const;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void Update() override;

    Routine Tick();
    void Refresh();

    double m_StartTime = 0;
    std::function<void()> m_OnEndTimeOnceAction;
    bool m_Started = false;
};

}  // namespace Views
}  // namespace quoffles
