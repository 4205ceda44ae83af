#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "objects/hedgehog/animation_action_data.h"
#include "objects/hedgehog/hedgehog_puppet.h"

namespace quoffles {

class Animator;

/// A pose of a joint at a time of a clip; between two keys the pose eases in and out.
struct PuppetKey {
    float time;
    JointPose pose;
};
/// The keys of one joint, in order of time.
struct PuppetTrack {
    Joint joint;
    std::vector<PuppetKey> keys;
};
using PuppetTracks = std::vector<PuppetTrack>;

/// A clip of the body that poses the joints of `tracks` and leaves the others of the body at rest; the
/// face's joints are the face animator's.
AnimationClip PuppetClip(HedgehogPuppet& puppet, float seconds, bool looping, PuppetTracks tracks);
/// A swing that comes back to its start: `from` at the start and end, `to` at `at`.
std::vector<PuppetKey> PuppetSwing(float length, JointPose from, JointPose to, float at);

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
