#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/easing.h"

namespace quoffles {

template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::InOutSine;  ///< Of the way from the key before to this one.
};

/// Poses and events over time, for an Animator. Unlike a Motion it can be shown at any moment, in any order.
///
///     AnimationClip(0.4f).Looping()
///         .Track<float>({{0, -6}, {0.2f, 6}, {0.4f, -6}}, [body](float tilt) { body->SetRotation(tilt); })
///         .Event(0.2f, "step");
class AnimationClip {
public:
    struct TimedEvent {
        float time;
        std::string name;
    };

    /// Refuses a length that is not positive.
    explicit AnimationClip(float seconds);

    AnimationClip& Looping();
    /// `pose` shows the clip at a time from 0 to its length.
    AnimationClip& Pose(std::function<void(float seconds)> pose);
    AnimationClip& Event(float time, std::string name);

    /// `keys` are in order of time. The value rests before the first and after the last.
    template <class T>
    AnimationClip& Track(std::vector<Keyframe<T>> keys, std::function<void(T)> set) {
        if (keys.empty()) return *this;
        return Pose([keys = std::move(keys), set = std::move(set)](float time) {
            const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
            if (next == keys.begin()) return set(keys.front().value);
            if (next == keys.end()) return set(keys.back().value);
            const Keyframe<T>& last = next[-1];
            set(Lerp(last.value, next->value,
                     Eased(next->ease, (time - last.time) / (next->time - last.time))));
        });
    }

    float Length() const { return m_Length; }
    bool IsLooping() const { return m_Looping; }
    /// In order of time.
    const std::vector<TimedEvent>& Events() const { return m_Events; }
    void Show(float seconds) const;

private:
    float m_Length;
    bool m_Looping = false;
    std::vector<std::function<void(float)>> m_Poses;
    std::vector<TimedEvent> m_Events;
};

}  // namespace quoffles
