#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Marks a widget that stands on the interface with a button of its own, such as a reward that waits to be
/// taken, so that what floats over the board with buttons of its own moves out of its way rather than
/// cover it.
class KeepClear final : public Component {
public:
    /// Where those that are live stand now, in screen pixels.
    static std::vector<Rect> ScreenRects();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    static std::vector<const KeepClear*>& Live();
};

}  // namespace quoffles
