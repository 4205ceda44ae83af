/*
 * Scales a node from its size at creation to a target through an easing curve, then hands the node
 * to the callback; Spring supplies a curve that overshoots.
 */
#include "ui/effects/scale.h"

#include <cmath>
#include <numbers>

#include "engine/scene/node.h"

namespace quoffles {

EasingCurve EasingCurve::Spring() {
    return EasingCurve([](float t) {
        if (t <= 0) return 0.0f;
        if (t >= 1) return 1.0f;
        // At t = 2/7 the cosine is -1 and the result 1 + 25/49, about 1.51; at 4/7 it is 1 and the
        // result 1 - 9/49, about 0.82. The squared factor shrinks each swing.
        const float swing = std::cos(3.5f * std::numbers::pi_v<float> * t);
        return 1 - (1 - t) * (1 - t) * swing;
    });
}

Scale& Scale::CreateScale(Node& object, Vec2 to, float duration, Callback onFinish, EasingCurve easing) {
    Scale& scale = object.Add<Scale>();
    scale.m_InitialScale = object.Scale();
    scale.m_TargetScale = to;
    scale.m_Easing = std::move(easing);
    scale.m_OnFinish = std::move(onFinish);
    scale.Begin(duration, 0);
    return scale;
}

void Scale::Apply(float t) {
    GetNode().SetScale(Lerp(m_InitialScale, m_TargetScale, m_Easing(t)));
}

void Scale::CallBack() {
    if (const Callback onFinish = std::exchange(m_OnFinish, {})) onFinish(GetNode());
}

}  // namespace quoffles
