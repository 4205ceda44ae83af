#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "play/camera/camera_ports.h"

namespace quoffles {

class ArrowRender;
class Box;
class WidgetGroup;

/// The arrow at the edge of the view that points toward the hedgehog once he is out of sight, and a tap on
/// which glides the view back to him. The board camera shows it while the view has left the open land
/// (it provides HedgehogArrow).
///
/// It lives on a node that stays active; its arrow is a child that the camera shows and hides. The arrow
/// circles that child's middle, on which the view's middle lies.
class ArrowPointer final : public Component, public HedgehogArrow {
public:
    /// The arrow shows only while the hedgehog is farther than this from the middle, in world units.
    static constexpr float kShowDistance = 4;
    /// The radius of the arrow's circle, in interface units.
    static constexpr float kOffset = 200;
    /// Seconds of rest after each hide and each tap.
    static constexpr float kIdleSeconds = 1;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kTapFadeSeconds = 0.5f;

    /// Gives the hedgehog's node, or null while there is none.
    using HedgehogFinder = std::function<Node*()>;

    /// `arrow` is the child that is shown and hidden; `move` circles its middle and fades, and `rotate`,
    /// below it, turns to point.
    ArrowPointer(Node& arrow, Box& move, Box& rotate, HedgehogFinder hedgehog);

    /// Makes the arrow on an interface canvas below `parent`.
    static ArrowPointer& AddTo(Node& parent, HedgehogFinder hedgehog);

    void SetArrowShown(bool shown) override;
    std::optional<Vec2> HedgehogPosition() const override;

    /// The tap: fades the arrow out and glides the view to the hedgehog.
    void Show();
    /// Out of sight at once, and at rest for a second.
    void Hide();

    /// Whether the arrow points now, rather than fading or resting.
    bool IsPointing() const { return m_PrevEnabled && m_TimerDelay <= 0; }
    Node& Arrow() const { return *m_Arrow; }

private:
    void Wake() override;
    void Update() override;
    void OnDestroy() override;

    /// Once, when the camera first shows it.
    void StartArrow();
    void FadeTo(float alpha, float seconds);
    std::optional<Vec2> ArrowWorldPosition() const;

    Handle<Node> m_Arrow;
    Handle<Box> m_Move;
    Handle<Box> m_Rotate;
    Handle<WidgetGroup> m_CanvasGroup;
    std::vector<Handle<ArrowRender>> m_Renders;  ///< The rim and the fill.
    HedgehogFinder m_Hedgehog;
    float m_StartRotate = 0;
    Vec2 m_StartOffset{0};
    float m_TimerDelay = 0;
    bool m_PrevEnabled = true;
    bool m_Started = false;
    Tween m_Fade;
};

}  // namespace quoffles
