#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

class Animator;

/// The face's own life: a blink now and then, and a twitch of the ears.
class HedgehogEmotion final : public Component {
public:
    static constexpr std::string_view kFaceBlink = "face|blink";
    static constexpr std::string_view kFaceEars = "face|ears";
    /// Draws of 0 to 99 at or below this twitch the ears.
    static constexpr int kEarsChance = 30;

    explicit HedgehogEmotion(Animator& face) : m_Animator(face) {}

    float Timer() const { return m_Timer; }

private:
    void Wake() override;
    void Update() override;

    Handle<Animator> m_Animator;
    float m_Timer = 0;
};

}  // namespace quoffles
