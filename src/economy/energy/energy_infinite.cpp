/*
 * Keeps one number, the clock time at which free energy ends, and works out the rest by comparing
 * it with the clock. Activate, Deactivate and the load in Start all go through SetEndTime, which
 * raises evStateChanged. Update looks at the end about once a second and deactivates when it is
 * reached.
 */
#include "economy/energy/energy_infinite.h"

#include <algorithm>

#include "core/clock/game_clock.h"
#include "economy/player/player.h"
#include "engine/runtime/time.h"
#include "sdk/facade/corvane.h"

namespace quoffles {

bool EnergyInfinite::IsActive() const {
    return CurrentTime() < m_InfiniteEnergyEndTime;
}

int EnergyInfinite::GetRemainingTime() const {
    return m_InfiniteEnergyEndTime - CurrentTime();
}

void EnergyInfinite::Activate(int duration, bool isResetExisting) {
    if (duration < 0) {
        Log::Error("bad {0}='{1}'", "duration", duration);
        duration = 0;
    }
    const int now = CurrentTime();
    // With 100 seconds left, 60 more end 160 from now, or 60 with a reset. An end already past
    // counts as 0, so it cannot shorten the new spell.
    const int remaining = isResetExisting ? 0 : std::max(0, m_InfiniteEnergyEndTime - now);
    SetEndTime(now + duration + remaining, true);
    Corvane::SendEvent("InfiniteEnergyActivated", {{"duration", std::to_string(duration)}});
}

void EnergyInfinite::Deactivate() {
    SetEndTime(0, true);
    Corvane::SendEvent("InfiniteEnergyDeactivated");
}

void EnergyInfinite::SetEndTime(int value, bool saveToStorage) {
    m_InfiniteEnergyEndTime = value;
    if (saveToStorage) m_Player->GetStorage().SetValue(K_INFINITE_ENERGY_END_TIME, value);
    m_Timer = 0;
    // An end of 0 turns the check off, so Update does not deactivate again every second.
    m_CheckOnEnd = value > 0;
    evStateChanged.Raise(CurrentTime() < value);
}

void EnergyInfinite::Wake() {
    m_Player = GetNode().Get<Player>();
}

void EnergyInfinite::Start() {
    SetEndTime(m_Player->GetStorage().GetValue(K_INFINITE_ENERGY_END_TIME), false);
}

void EnergyInfinite::Update() {
    m_Timer += Time::Delta();
    if (m_Timer < 1) return;
    m_Timer = 0;
    if (m_CheckOnEnd && CurrentTime() >= m_InfiniteEnergyEndTime) Deactivate();
}

int EnergyInfinite::CurrentTime() {
    return Utils::ServerTime(true);
}

}  // namespace quoffles
