#pragma once

#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {

/// Fits its box, whose parent covers the screen, to the part that no notch hides.
class SafeArea final : public AbstractByOrientationAdjuster {
public:
    /// Along an axis that does not conform, the box spans the whole screen.
    explicit SafeArea(bool conformX = true, bool conformY = true)
        : m_ConformX(conformX), m_ConformY(conformY) {}

    /// A child "Safe" of `parent`, which covers the screen, fitted to the safe area.
    static Node& AddTo(Node& parent);

    /// Whether the safe area ends short of the screen's height. The HUD picks its offsets by this.
    static bool BottomZone();

private:
    void RefreshInternal(const OrientationObserver& screen) override;

    bool m_ConformX;
    bool m_ConformY;
};

}  // namespace quoffles
