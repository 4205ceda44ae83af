/*
 * Moves a node in world space from where it stood at creation to a fixed point or a living target.
 * The factories go through Create, which stores the path and starts the clock; Apply then places
 * the node each frame, and CallBack hands it to the caller at the end.
 */
#include "ui/effects/move.h"

#include "engine/animation/easing.h"
#include "engine/scene/node.h"

namespace quoffles {

Move& Move::CreateLinear(Node& object, Vec3 to, float duration, Callback onFinish) {
    return Create(object, Type::LINEAR, to, {}, duration, std::move(onFinish));
}

Move& Move::CreateBezier(Node& object, Vec3 to, Vec3 between, float duration, Callback onFinish) {
    return Create(object, Type::BEZIER, to, between, duration, std::move(onFinish));
}

Move& Move::CreateBezier(Node& object, Node& to, Vec3 between, float duration, Callback onFinish) {
    Move& move = Create(object, Type::BEZIER, to.WorldPosition(), between, duration, std::move(onFinish));
    move.m_TargetTransform = Handle<Node>(to);
    return move;
}

Vec3 Move::QuadraticBezier(Vec3 from, Vec3 between, Vec3 to, float t) {
    // On one axis, from 0 with a pull of 10 and back to 0, t = 0.5 gives 5 for both halves, so the
    // curve peaks at 5, half way to the pull point.
    const Vec2 first = Lerp(Vec2(from), Vec2(between), t);
    const Vec2 second = Lerp(Vec2(between), Vec2(to), t);
    return {Lerp(first, second, t), 0};
}

Move& Move::Create(Node& object, Type type, Vec3 to, Vec3 between, float duration, Callback onFinish) {
    Move& move = object.Add<Move>();
    move.m_Type = type;
    move.m_InitialPosition = object.WorldPosition();
    move.m_TargetPosition = to;
    move.m_BezierIntermediatePoint = between;
    move.m_OnFinish = std::move(onFinish);
    move.Begin(duration, 0);
    return move;
}

void Move::Apply(float t) {
    // A target that has gone leaves the end where it last was.
    if (m_TargetTransform && *m_TargetTransform) m_TargetPosition = (*m_TargetTransform)->WorldPosition();
    Node& node = GetNode();
    if (m_Type == Type::LINEAR) {
        node.SetWorldPosition(Lerp(m_InitialPosition, m_TargetPosition, t));
    } else {
        // With a moving target the curve is worked out anew from the same start each frame; at t =
        // 1 it gives the target's latest x and y.
        node.SetWorldPosition(
            QuadraticBezier(m_InitialPosition, m_BezierIntermediatePoint, m_TargetPosition, t));
    }
}

void Move::CallBack() {
    if (const Callback onFinish = std::exchange(m_OnFinish, {})) onFinish(GetNode());
}

}  // namespace quoffles
