#pragma once

#include <map>
#include <string>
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

/// A looping waddle, one stride long: `body` rocks from foot to foot, rising by `bob` as each foot steps
/// forward, while the feet and arms swing against each other. Each angle and place is the one at the start of
/// the stride, and halfway through it is mirrored.
struct PuppetWaddle {
    float stride;
    Joint body;
    float rock;
    float bob;
    /// The torso's rock against the body's; none where it is 0.
    float sway = 0;
    float head;
    /// Where the near foot starts and where it steps to, and how it lifts on the way; the far foot the
    /// other way round.
    float footBack;
    float footFront;
    JointPose lift;
    float armNear;
    float armFar;
};
AnimationClip PuppetWaddleClip(HedgehogPuppet& puppet, const PuppetWaddle& waddle);

/// A transition of the animator `body` from state `from` (any, where empty) to `to`, when `parameters` hold,
/// on `trigger` where it is given, and only once `from` has played to its end where `atEnd`.
void ConnectStates(Animator& body, std::string from, std::string to, std::map<std::string, float> parameters,
                   std::string trigger = {}, bool atEnd = false);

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
