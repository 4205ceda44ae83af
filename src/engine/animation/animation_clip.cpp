/*
 * Gathers poses and timed events into a clip through calls that can be chained, and shows all its
 * poses for a given time.
 */
#include "engine/animation/animation_clip.h"

#include <stdexcept>

namespace quoffles {

AnimationClip::AnimationClip(float seconds) : m_Length(seconds) {
    // Written as a negation so that NaN is refused too; the Animator divides by this length.
    if (!(seconds > 0)) throw std::invalid_argument("An animation clip must take some time");
}

AnimationClip& AnimationClip::Looping() {
    m_Looping = true;
    return *this;
}

AnimationClip& AnimationClip::Pose(std::function<void(float)> pose) {
    m_Poses.push_back(std::move(pose));
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name) {
    time = std::clamp(time, 0.0f, m_Length);
    // Inserting after equal times keeps events of the same moment in the order added. In a clip of
    // 0.4 seconds, an event at 0.5 lands at 0.4.
    m_Events.insert(std::ranges::upper_bound(m_Events, time, {}, &TimedEvent::time), {time, std::move(name)});
    return *this;
}

void AnimationClip::Show(float seconds) const {
    for (const auto& pose : m_Poses) pose(seconds);
}

}  // namespace quoffles
