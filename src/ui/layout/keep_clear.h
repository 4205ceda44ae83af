#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Marks a widget that stands on the interface over the board with a button of its own, such as a reward
/// that waits to be taken or the quest column, so that what floats over the board moves out of its way rather
/// than cover it or hide under it: the panel of an item mode, and the info panel of the selected object.
class KeepClear final : public Component {
public:
    /// Which way the panel of an item mode keeps out of its way: below it, as below a reward that hangs from
    /// the HUD's strip, or aside, as beside the column at the screen's edge.
    enum class Way { Below, Aside };

    struct Area {
        /// In screen pixels.
        Rect rect;
        Way way = Way::Below;
        const Node* node = nullptr;
    };

    explicit KeepClear(Way way = Way::Below) : m_Way(way) {}

    /// Where those that are live stand now.
    static std::vector<Area> Areas();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    static std::vector<const KeepClear*>& Live();

    Way m_Way;
};

}  // namespace quoffles
