#pragma once

#include <string_view>
#include <vector>

#include "objects/hedgehog/animation_action_data.h"

namespace quoffles {

class Animator;
class HedgehogPuppet;

/// The clips of the hedgehog's body and the transitions between them, as the parameters of Hedgehog
/// drive them: standing, idling, appearing, starting to walk, "walk", greeting, fishing, and each work
/// clip N with its start N + "_begin". The first state is "stand".
void AddBodyClips(Animator& body, HedgehogPuppet& puppet);

/// Blinks and ear twitches, on triggers of their own (see HedgehogEmotion).
void AddFaceClips(Animator& face, HedgehogPuppet& puppet);

/// The fishing rod's cast and pull, on its triggers "Cast" and "Pull".
void AddRodClips(Animator& rod);

/// Every work clip: the tool that it shows and the sounds that it makes.
std::vector<AnimationActionData> WorkActions(const HedgehogPuppet& puppet);

/// The names of the work clips, in the order of WorkActions.
std::vector<std::string_view> WorkClipNames();

}  // namespace quoffles
