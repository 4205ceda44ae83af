#pragma once

#include <functional>
#include <optional>

#include "engine/base/geometry.h"
#include "ui/effects/effect_tween.h"

namespace quoffles {

class Node;

/// Carries a node in world space along a line, or along a curve that bends toward a point between, such
/// as an icon that flies to its counter. It starts at once.
class Move final : public EffectTween {
public:
    enum class Type { LINEAR, BEZIER };
    using Callback = std::function<void(Node& moved)>;

    static Move& CreateLinear(Node& object, Vec3 to, float duration, Callback onFinish = {});
    /// The curve ends at depth 0.
    static Move& CreateBezier(Node& object, Vec3 to, Vec3 between, float duration, Callback onFinish = {});
    /// Follows `to` wherever it goes on the way.
    static Move& CreateBezier(Node& object, Node& to, Vec3 between, float duration, Callback onFinish = {});
    static void Bezier(Node& object, Vec3 to, Vec3 between, float duration, Callback onFinish = {}) {
        CreateBezier(object, to, between, duration, std::move(onFinish));
    }
    static void Bezier(Node& object, Node& to, Vec3 between, float duration, Callback onFinish = {}) {
        CreateBezier(object, to, between, duration, std::move(onFinish));
    }

    /// Where the curve from `from` through the pull of `between` to `to` is at `t`, at depth 0.
    static Vec3 QuadraticBezier(Vec3 from, Vec3 between, Vec3 to, float t);

private:
    static Move& Create(Node& object, Type type, Vec3 to, Vec3 between, float duration, Callback onFinish);

    void Apply(float t) override;
    void CallBack() override;
    void OnDestroy() override { m_OnFinish = {}; }

    Type m_Type = Type::LINEAR;
    std::optional<Handle<Node>> m_TargetTransform;
    Vec3 m_InitialPosition;
    Vec3 m_TargetPosition;
    Vec3 m_BezierIntermediatePoint;
    Callback m_OnFinish;
};

}  // namespace quoffles
