#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

class Image;

/// The arrow of help on the travel map. It hangs from the button that it points at, above or below it,
/// drawn over the button's own parts, and bobs toward it.
class TravelLearnArrow final : public Component {
public:
    enum class Side { Above, Below };

    /// Its side in the interface's units.
    static constexpr float kSize = 96;
    /// How far it bobs toward the button.
    static constexpr float kBob = 16;

    /// A hidden arrow below `parent`, which it leaves when it is first shown.
    static TravelLearnArrow& AddTo(Node& parent);

    /// Hangs it `gap` units clear of the edge of `target` on that side, and shows it.
    void Show(Node& target, Side side, float gap);
    void Hide();

    bool IsShown() const { return GetNode().IsActiveSelf(); }
    Node* Target() const { return GetNode().Parent(); }
    Side GetSide() const { return m_Side; }

private:
    void Update() override;

    Handle<Image> m_Image;
    Side m_Side = Side::Above;
    float m_Rest = 0;
    double m_Since = 0;
};

}  // namespace quoffles
