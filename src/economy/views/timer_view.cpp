/*
 * Shows a running time on a label, worked out anew from the server clock at each refresh, so late
 * or missed ticks do not add up to an error. StartTimer notes the start and launches the Tick
 * routine; OnEnable launches it again after a pause without touching the start. If nobody has
 * called StartTimer, the first Update does so with the configured values.
 */
#include "economy/views/timer_view.h"

#include <algorithm>
#include <cmath>

#include "core/clock/game_clock.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "sdk/lang/lang.h"

namespace quoffles::Views {

void TimerView::StartTimer(double value, bool countdown) {
    m_InitialTimerValue = value;
    m_Countdown = countdown;
    m_StartTime = Utils::ServerTime(true);
    m_Started = true;
    // Without this, a second start would leave two Tick loops running.
    StopAllRoutines();
    StartRoutine(Tick());
}

int TimerView::Value() const {
    const double elapsed = Utils::ServerTime(true) - m_StartTime;
    const double value = m_Countdown ? m_InitialTimerValue - elapsed : m_InitialTimerValue + elapsed;
    // Fractions are cut off and the value stops at 0: a countdown from 10 reads 6 after 3.2
    // seconds, and already 0 after 9.5.
    return static_cast<int>(std::max(0.0, std::trunc(value)));
}

void TimerView::OnEnable() {
    if (!m_Started) return;  // The first update starts it.
    StopAllRoutines();
    StartRoutine(Tick());
}

void TimerView::Update() {
    if (m_Started) return;
    StartTimer(m_InitialTimerValue, m_Countdown);
}

Routine TimerView::Tick() {
    for (;;) {
        Refresh();
        co_await RealSeconds(1);
    }
}

void TimerView::Refresh() {
    const int value = Value();
    if (m_TimerLabel) m_TimerLabel->SetText(Lang::GetTimeDesc(value, m_UseDay, false));
    // The member is emptied before the call, so an action that sets a new one does not have it
    // wiped afterwards.
    if (value == 0 && m_OnEndTimeOnceAction) std::exchange(m_OnEndTimeOnceAction, {})();
}

}  // namespace quoffles::Views
