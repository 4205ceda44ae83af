#pragma once

#include "engine/scene/component.h"

namespace quoffles {

/// Tells the player of each achievement reached: a floating message and the hedgehog's cheer. It follows
/// the achievements of its scene once they are there.
class AchievementNotices final : public Component {
public:
    static constexpr char kMessage[] = "new_achievement";
    static constexpr char kVoice[] = "v_achievement";

private:
    void Start() override;
    Routine Follow();
};

}  // namespace quoffles
