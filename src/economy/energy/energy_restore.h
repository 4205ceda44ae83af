#pragma once

#include "engine/scene/component.h"

namespace quoffles {

class Player;

/// Gives the player back a point of energy for every period of the game clock spent below the maximum,
/// the time the game was not running included. It stands on the player's node.
class EnergyRestore final : public Component {
public:
    static constexpr char K_RESTORE_ENERGY_START_TIME[] = "RESTORE_ENERGY_START_TIME";
    static constexpr int kFramesBetweenChecks = 15;

    /// Seconds for each point. One of 0 or less restores nothing.
    explicit EnergyRestore(int period = 60) : energyRestorePeriod(period) {}

    /// 0 while nothing is on its way. It can be negative for a moment before the next check.
    int EnergyRestoreTimeLeft() const;
    /// Credits every whole period of `elapsed` seconds at once, as far as the maximum, and keeps the part of
    /// a period already earned.
    void RestoreEnergy(int elapsed);

    int energyRestorePeriod;

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    void SetStartTime(int time);

    Handle<Player> m_Player;
    int m_RestoreEnergyStartTime = 0;  ///< From when the current point is earned; 0 while not running.
};

}  // namespace quoffles
