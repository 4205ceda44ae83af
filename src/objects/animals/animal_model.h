#pragma once

#include <string_view>

namespace quoffles {

class Animator;
class HedgehogPuppet;
class Node;

/// An animal's figure below `parent`, as a node "Model": a puppet of the hedgehog's joints dressed in the
/// rig of the kind "animal_" + `species` (whose parts are named "an_" + `species` + "_…"), with the body's
/// Animator and its clips (see AddAnimalClips), and the face with its own animator, which blinks and
/// twitches the ears now and then.
Node& BuildAnimalModel(Node& parent, std::string_view species);

/// The body's clips: "stand", breathing; "walk", a waddle, while "Move" is set; on the trigger "Idle" a
/// look about ("idle_0") with "IdleType" 0 or a greeting ("greeting") with 1, each back to "stand".
void AddAnimalClips(Animator& body, HedgehogPuppet& puppet);

}  // namespace quoffles
