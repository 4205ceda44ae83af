#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace quoffles {

class Player;

/// A bought spell of time in which the player's own valley takes no energy. It stands on the player's node
/// and keeps its end in the player's storage.
class EnergyInfinite final : public Component {
public:
    static constexpr char K_INFINITE_ENERGY_END_TIME[] = "INFINITE_ENERGY_END_TIME";

    bool IsActive() const;
    /// 0 or less once it is over.
    int GetRemainingTime() const;
    /// Adds `duration` seconds to what is left, or with `isResetExisting` starts afresh.
    void Activate(int duration, bool isResetExisting);
    void Deactivate();
    void SetEndTime(int value, bool saveToStorage);

    /// Whether it runs, each time an end is set.
    Signal<bool> evStateChanged;

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    static int CurrentTime();

    Handle<Player> m_Player;
    int m_InfiniteEnergyEndTime = 0;
    float m_Timer = 0;  ///< Seconds of frame time since the end was last looked at.
    bool m_CheckOnEnd = false;
};

}  // namespace quoffles
