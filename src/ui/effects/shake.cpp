/*
 * Offsets a node at random around a remembered home until a deadline on the game clock, then puts
 * it back. RunShakeEx sets the deadline and the home, and Update does the rest each frame; Send
 * starts shakes from outside. Punch is separate, a single scale tween.
 */
#include "ui/effects/shake.h"

#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"

namespace quoffles {

void Shake::RunShakeEx(float duration, bool isUseAnchoredPosition) {
    m_FinishTime = Time::Now() + duration;
    m_IsUseAnchoredPosition = isUseAnchoredPosition;
    // The home is taken only at rest; in mid-shake it would be a jittered place, and the node
    // would end there. The deadline can also come sooner: 0.5 s asked for at 1 s of a 2 s shake
    // ends it at 1.5 s.
    if (m_Shaking) return;
    m_Shaking = true;
    const Box* box = GetNode().Get<Box>();
    m_InitialPosition =
        isUseAnchoredPosition && box ? Vec3(box->AnchoredPosition(), 0) : GetNode().Position();
}

void Shake::Send(Node& node, float duration, bool below) {
    const auto shake = [duration](Shake& found) { found.RunShake(duration); };
    if (!below) return node.ForEach<Shake>(shake);
    for (Shake* found : node.FindAllInChildren<Shake>(Search::All)) shake(*found);
}

void Shake::Update() {
    if (!m_Shaking) return;
    if (Time::HasReached(Time::Now(), m_FinishTime)) {
        m_Shaking = false;
        if (m_IsUseAnchoredPosition && GetNode().Get<Box>()) {
            GetNode().Get<Box>()->SetAnchoredPosition(Vec2(m_InitialPosition));
        } else {
            GetNode().SetPosition(m_InitialPosition);
        }
        return;
    }
    Random& random = Service<Random>();
    const float x = random.Range(-m_Amount, m_Amount);
    const float y = random.Range(-m_Amount, m_Amount);
    // Measured from the home, not from the last place, so the jitter cannot wander: with an amount
    // of 5 and a home x of 100, x stays between 95 and 105.
    SetPosition(Vec2(m_InitialPosition) + Vec2(x, y));
}

void Shake::SetPosition(Vec2 position) {
    if (Box* box = GetNode().Get<Box>(); box && m_IsUseAnchoredPosition) {
        box->SetAnchoredPosition(position);
    } else {
        GetNode().SetPosition(Vec3(position, 0));
    }
}

namespace TweenFx {

Tween Punch(Node& node) {
    return Tween::Play(node, Motion::PunchScale(node, {0.02f, 0.1f}, 0.3f, 5, 0.5f));
}

}  // namespace TweenFx

}  // namespace quoffles
