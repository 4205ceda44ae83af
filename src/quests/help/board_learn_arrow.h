#pragma once

#include "engine/scene/component.h"

namespace quoffles {

class BoardObject;

/// The arrow of quest help over a board object: it hangs above the object's icon point, moves with it,
/// bobs toward it and goes with it.
class BoardLearnArrow final : public Component {
public:
    /// In front of the board and its bubbles, behind the info panel of the selection: the panel stands above
    /// the arrow of its own object, and an arrow over another object beside it must not hide what it says.
    static constexpr int kSortLayer = 105;
    /// World units to a unit of the arrow, which is drawn as the interface is.
    static constexpr float kScale = 0.005f;
    static constexpr float kSize = 200;
    static constexpr float kWidth = 160;
    /// How far it bobs, in its own units, and how often a second.
    static constexpr float kBob = 36;
    static constexpr double kBobsPerSecond = 1.5;

    /// Makes the arrow as a child of the object's node.
    static Node& AddTo(BoardObject& bo);

private:
    void Wake() override;
    void LateUpdate() override;

    Handle<Node> m_Picture;
    double m_Since = 0;
};

}  // namespace quoffles
