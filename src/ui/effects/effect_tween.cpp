/*
 * Turns the game clock into a share from 0 to 1 for a derived effect's Apply, then destroys the
 * component and calls it back.
 */
#include "ui/effects/effect_tween.h"

#include <algorithm>

#include "engine/runtime/time.h"

namespace quoffles {

void EffectTween::Begin(float duration, float delay) {
    m_StartTime = Time::Now() + delay;
    m_Duration = duration;
    m_Stop = false;
}

void EffectTween::Update() {
    if (m_Stop) return;
    const double elapsed = Time::Now() - m_StartTime;
    if (elapsed < 0 && !Time::HasReached(Time::Now(), m_StartTime)) return;
    m_Stop = Time::HasReached(elapsed, m_Duration);
    // At 0.5 s of 2 s this is 0.25; a zero duration skips the division and gives 1.
    const float t =
        m_Duration > 0 ? std::clamp(static_cast<float>(std::max(elapsed, 0.0)) / m_Duration, 0.0f, 1.0f) : 1;
    Apply(m_Stop ? 1 : t);
    if (!m_Stop) return;
    // First, so that a callback that throws still leaves nothing behind.
    Destroy();
    CallBack();
}

}  // namespace quoffles
