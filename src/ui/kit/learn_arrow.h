#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "ui/kit/element.h"
#include "ui/kit/theme.h"

namespace quoffles::ui {

/// The arrow's side, and how far it bobs toward its target, in the target's units: what stands beside the
/// target keeps this clear of it.
inline constexpr float kLearnArrowSize = kTapSize;
inline constexpr float kLearnArrowBob = 18;

/// The arrow of help that points at one thing in a dialog, such as the card of a kind the player was sent to
/// find. It bobs toward its target and follows it as a list scrolls; a target that is switched off or gone
/// hides it.
class LearnArrowView final : public Component {
public:
    /// Stands `offset` (in the target's units) from the middle of `target`, pointing back at it.
    void Show(Node& target, Vec2 offset);
    /// Stands beside `target`, to its right or else its left, with `gap` between the two edges however wide
    /// the target grows as its dialog is laid out, so that it never covers the target's own words.
    void ShowBeside(Node& target, bool right, float gap);
    void Hide();

    bool IsShown() const { return GetNode().IsActiveSelf(); }
    Node* Target() const { return m_Target.Get(); }

private:
    void LateUpdate() override;

    Handle<Node> m_Target;
    Vec2 m_Offset;
    /// Beside the target by this gap, measured from its edge each frame; none for a fixed offset.
    std::optional<float> m_Gap;
    double m_Since = 0;
};

/// Put it anywhere in the dialog: it takes no room, and starts hidden. Bind it to a LearnArrowView.
Element LearnArrow();

}  // namespace quoffles::ui
