#pragma once

#include "engine/animation/tween.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Jitters its node about where it stood, and puts it back there at the end.
class Shake final : public Component {
public:
    /// At most this far either way, along each axis.
    explicit Shake(float amount = 5) : m_Amount(amount) {}

    void RunShake(float duration) { RunShakeEx(duration, false); }
    /// A call during a shake only moves its end. `isUseAnchoredPosition` shakes the box within its parent.
    void RunShakeEx(float duration, bool isUseAnchoredPosition);

    bool IsShaking() const { return m_Shaking; }

    /// Shakes every Shake on `node`, and with `below` also every one under it.
    static void Send(Node& node, float duration, bool below = false);

private:
    void Update() override;
    void SetPosition(Vec2 position);

    float m_Amount;
    bool m_Shaking = false;
    bool m_IsUseAnchoredPosition = false;
    Vec3 m_InitialPosition;
    double m_FinishTime = 0;
};

/// Small flourishes of the interface.
namespace TweenFx {

/// A quick squash that bounces back, for a counter that has just changed.
Tween Punch(Node& node);

}  // namespace TweenFx

}  // namespace quoffles
