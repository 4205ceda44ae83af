#pragma once

#include "engine/scene/component.h"

namespace quoffles {

/// Measures the screen when it starts, and notes whether low graphics quality would gain from drawing at
/// 720 by 1280. The game always draws at the window's own size; this only keeps the wish.
class ScreenResolution final : public Component {
public:
    /// The optimal resolution has fewer pixels than the screen had when it was measured.
    static bool CanUseOptimal();
    /// Follows the player's graphics quality. Ignored unless CanUseOptimal.
    static void UpdateResolution(bool lowRes);
    static bool IsLowResWanted();

private:
    void Start() override;
};

}  // namespace quoffles
