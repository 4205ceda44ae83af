#pragma once

#include <functional>

#include "engine/animation/easing.h"
#include "engine/base/geometry.h"
#include "ui/effects/effect_tween.h"

namespace quoffles {

class Node;

/// How far along the way a share of the time has come: 0 at the start, 1 at the end, and in between
/// beyond either for the curves that overshoot.
class EasingCurve {
public:
    EasingCurve(Ease ease = Ease::Linear) : m_Curve([ease](float t) { return Eased(ease, t); }) {}
    /// Shoots past the end and swings back to it, ever less.
    static EasingCurve Spring();

    float operator()(float t) const { return m_Curve(t); }

private:
    explicit EasingCurve(std::function<float(float)> curve) : m_Curve(std::move(curve)) {}

    std::function<float(float)> m_Curve;
};

/// Grows or shrinks a node from its present scale. It starts at once.
class Scale final : public EffectTween {
public:
    using Callback = std::function<void(Node& scaled)>;

    static Scale& CreateScale(Node& object, Vec2 to, float duration, Callback onFinish = {},
                              EasingCurve easing = Ease::Linear);

private:
    void Apply(float t) override;
    void CallBack() override;
    void OnDestroy() override { m_OnFinish = {}; }

    Vec2 m_InitialScale{1, 1};
    Vec2 m_TargetScale{1, 1};
    EasingCurve m_Easing;
    Callback m_OnFinish;
};

}  // namespace quoffles
