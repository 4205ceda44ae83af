/*
 * Counts down a random pause, fires one face trigger when it runs out, then draws the next pause,
 * which is shorter after a blink.
 */
#include "objects/hedgehog/hedgehog_emotion.h"

#include "engine/animation/animator.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"

namespace quoffles {

void HedgehogEmotion::Wake() {
    m_Timer = static_cast<float>(Service<Random>().Range(2, 5));
}

void HedgehogEmotion::Update() {
    m_Timer -= Time::Delta();
    if (m_Timer > 0 || !m_Animator) return;
    Random& random = Service<Random>();
    // The draw 30 counts too, so the ears twitch on 31 draws of 100.
    if (random.Range(0, 100) <= kEarsChance) {
        m_Animator->SetTrigger(kFaceEars);
        m_Timer = static_cast<float>(random.Range(2, 5));
    } else {
        m_Animator->SetTrigger(kFaceBlink);
        m_Timer = static_cast<float>(random.Range(1, 3));
    }
}

}  // namespace quoffles
