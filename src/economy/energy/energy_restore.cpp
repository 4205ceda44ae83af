/*
 * Turns elapsed clock time into energy points, counting from a stored start time. Start settles
 * the time since the last run, Update settles it during play, and a fast-forward of the clock
 * calls RestoreEnergy directly. RestoreEnergy moves the start time on, or sets it to 0 once energy
 * is full; Update sets it again when it finds energy below the maximum.
 */
#include "economy/energy/energy_restore.h"

#include <algorithm>

#include "core/clock/game_clock.h"
#include "economy/player/player.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

int Now() {
    return Utils::ServerTime(true);
}

}  // namespace

int EnergyRestore::EnergyRestoreTimeLeft() const {
    return m_RestoreEnergyStartTime == 0 ? 0 : energyRestorePeriod + m_RestoreEnergyStartTime - Now();
}

void EnergyRestore::RestoreEnergy(int elapsed) {
    // The test of the period also keeps the division below from dividing by 0.
    if (energyRestorePeriod <= 0 || elapsed < energyRestorePeriod) return;
    ReservableIntProperty& energy = m_Player->Energy();
    const int room = m_Player->MaxEnergy().Value() - energy.Value();
    // The clock can leap by hours after a pause, so every whole period is credited at once.
    if (const int points = std::min(elapsed / energyRestorePeriod, room); points > 0) {
        energy.Inc(points);
        // Keeps the unfinished part of a period: with a period of 60 and 150 elapsed, 2 points are
        // added and the start becomes 30 seconds ago. If the maximum cut the points short, energy
        // is now full and the step below clears this value.
        SetStartTime(Now() + points * energyRestorePeriod - elapsed);
    }
    if (energy.Value() >= m_Player->MaxEnergy().Value()) SetStartTime(0);
}

void EnergyRestore::Wake() {
    m_Player = GetNode().Get<Player>();
    Utils::evTimeFastForwarded().Connect(*this, [this](int seconds) { RestoreEnergy(seconds); });
}

void EnergyRestore::Start() {
    Preferences& preferences = Service<Preferences>();
    if (preferences.Has(K_RESTORE_ENERGY_START_TIME)) {
        // Where an older version kept it.
        m_RestoreEnergyStartTime = preferences.GetInt(K_RESTORE_ENERGY_START_TIME);
        preferences.Remove(K_RESTORE_ENERGY_START_TIME);
    } else if (const int stored = m_Player->GetStorage().GetValue(K_RESTORE_ENERGY_START_TIME); stored >= 1) {
        m_RestoreEnergyStartTime = stored;
    }
    if (m_RestoreEnergyStartTime == 0) return;
    try {
        RestoreEnergy(Now() - m_RestoreEnergyStartTime);
    } catch (const std::exception&) {
        Corvane::ReportError("Energy", "Failed to restore energy on start", std::current_exception());
        // With the start at 0, Update begins a fresh period if energy is short.
        SetStartTime(0);
    }
}

void EnergyRestore::Update() {
    const ReservableIntProperty& energy = m_Player->Energy();
    if (energy.Value() >= m_Player->MaxEnergy().Value()) return;
    if (m_RestoreEnergyStartTime == 0) {
        SetStartTime(Now());
    } else if (Time::FrameCount() % kFramesBetweenChecks == 0) {
        RestoreEnergy(Now() - m_RestoreEnergyStartTime);
    }
}

void EnergyRestore::SetStartTime(int time) {
    m_RestoreEnergyStartTime = time;
    m_Player->GetStorage().SetValue(K_RESTORE_ENERGY_START_TIME, time);
}

}  // namespace quoffles
