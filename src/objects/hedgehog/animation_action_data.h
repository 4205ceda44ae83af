#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "ui/sound/sound_variants.h"

namespace quoffles {

/// One work clip of the hedgehog, matched by name against a task's animation.
struct AnimationActionData {
    std::string baseTrigger;
    /// The tool in his paws while he works, with an animator of its own whose flag "active" it shows by;
    /// none for work done with bare paws.
    Handle<Node> device;
    std::vector<Sound::SoundSFXVariant> sfx;
    /// One sound starts with the clip and all stop with it; otherwise one plays at each blow.
    bool loop = false;
};

}  // namespace quoffles
