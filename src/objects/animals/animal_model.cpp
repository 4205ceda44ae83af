/*
 * Builds an animal out of the hedgehog's puppet and gives it its movements. The art library
 * supplies the rig, the puppet is dressed in it, and two animators are laid over the result: one
 * for the body on the model's node, one for the face on the head's joint. The body's states are
 * then joined by the parameters that NpcBehavior sets, so the values 0 and 1 tested here must stay
 * the ones it writes.
 */
#include "objects/animals/animal_model.h"

#include <string>

#include "board/animation/import_level_data.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/graphics/draw_group.h"
#include "engine/runtime/service.h"
#include "objects/animals/npc_behavior.h"
#include "objects/hedgehog/hedgehog_clips.h"
#include "objects/hedgehog/hedgehog_emotion.h"
#include "objects/hedgehog/hedgehog_puppet.h"

namespace quoffles {
namespace {

using enum Joint;

// Null both when the library holds no rig for the kind and when the lookup throws a
// std::exception; either way a warning is logged and the caller goes on. The pointer is borrowed
// from the library, so it must not be deleted.
const AnimationSet* Rig(const std::string& kind) {
    try {
        const AnimationSetPtr rig = Service<ImportLevelData>().GetAnimations(kind);
        if (!rig) Log::Warning("The art has no rig for {}", kind);
        // The library lives as long as the run.
        return rig.get();
    } catch (const std::exception& error) {
        Log::Warning("{} is drawn without art: {}", kind, error.what());
        return nullptr;
    }
}

}  // namespace

// The order of the steps counts: the clips are made for the puppet, so it is built first, and
// HedgehogEmotion takes the face's animator, so that one must exist before it. NpcBehavior and Npc
// find the figure by the name "Model", and NpcBehavior expects the body's Animator and the puppet
// on that very node.
Node& BuildAnimalModel(Node& parent, std::string_view species) {
    Node& model = parent.AddChild("Model");
    model.Add<DrawGroup>();
    HedgehogPuppet& puppet = model.Add<HedgehogPuppet>();
    const std::string name(species);
    puppet.Build(Rig("animal_" + name), "an_" + name + "_");
    AddAnimalClips(model.Add<Animator>(), puppet);
    // On the head's node, not the model's, so that NpcBehavior's Get<Animator> on the model finds
    // the body's animator and sends Move and Idle there.
    Animator& face = puppet.JointNode(Head).Add<Animator>();
    AddFaceClips(face, puppet);
    model.Add<HedgehogEmotion>(face);
    return model;
}

// Key lists of the clips that play once start and end on the empty key {}, the rest pose, so that
// they join "stand" without a jump: in "idle_0" the head goes from {} at 0 s to -10, over to 8,
// and back to {} at 2.0 s. The greeting's open mouth is the exception: {} would show it at full
// size, so it is scaled to 0 at both ends.
void AddAnimalClips(Animator& body, HedgehogPuppet& puppet) {
    // Breathing: the chest swells and the head bobs a little.
    body.AddState("stand", PuppetClip(puppet, 2.8f, true,
                                      {{Torso, PuppetSwing(2.8f, {}, {.y = -0.4f, .scaleY = 1.04f}, 1.4f)},
                                       {Head, PuppetSwing(2.8f, {}, {.y = -0.7f, .rotation = -2}, 1.4f)},
                                       {ArmNear, PuppetSwing(2.8f, {}, {.rotation = -4}, 1.4f)},
                                       {ArmFar, PuppetSwing(2.8f, {}, {.rotation = -3}, 1.5f)}}));
    // A look about: up, and over to the other side.
    body.AddState("idle_0",
                  PuppetClip(puppet, 2.0f, false,
                             {{Head,
                               {{0, {}},
                                {0.4f, {.rotation = -10}},
                                {0.9f, {.rotation = -10}},
                                {1.3f, {.x = -1, .rotation = 8}},
                                {1.7f, {.rotation = 8}},
                                {2.0f, {}}}},
                              {Torso, PuppetSwing(2.0f, {}, {.rotation = -3, .scaleY = 1.02f}, 0.6f)}}));
    // A hop and a wave, with a word.
    body.AddState("greeting", PuppetClip(puppet, 1.4f, false,
                                         {{Whole,
                                           {{0, {}},
                                            {0.12f, {.y = 1, .scaleX = 1.06f, .scaleY = 0.92f}},
                                            {0.3f, {.y = -5, .scaleX = 0.96f, .scaleY = 1.05f}},
                                            {0.45f, {}},
                                            {1.4f, {}}}},
                                          {ArmNear,
                                           {{0, {}},
                                            {0.3f, {.x = -1, .y = -7, .rotation = 165}},
                                            {0.55f, {.x = -1, .y = -7, .rotation = 130}},
                                            {0.8f, {.x = -1, .y = -7, .rotation = 165}},
                                            {1.05f, {.x = -1, .y = -7, .rotation = 130}},
                                            {1.4f, {}}}},
                                          {Head, PuppetSwing(1.4f, {}, {.rotation = -8}, 0.5f)},
                                          {MouthOpen,
                                           {{0, {.scaleX = 0, .scaleY = 0}},
                                            {0.25f, {}},
                                            {1.1f, {}},
                                            {1.25f, {.scaleX = 0, .scaleY = 0}}}}}));
    // A waddle: the whole body rocks from foot to foot as each steps forward, slowly, as a big animal
    // ambles.
    body.AddState("walk", PuppetWaddleClip(puppet, {.stride = 0.7f,
                                                    .body = Whole,
                                                    .rock = -4,
                                                    .bob = 1.5f,
                                                    .sway = 3,
                                                    .head = -2,
                                                    .footBack = -3,
                                                    .footFront = 4,
                                                    .lift = {.x = 1, .y = -3.5f},
                                                    .armNear = 18,
                                                    .armFar = -15}));

    const std::string move(NpcBehavior::kMove);
    const std::string type(NpcBehavior::kIdleType);
    const std::string idle(NpcBehavior::kIdle);
    // The two conditions exclude each other, so the body settles in one state for either value of
    // Move.
    ConnectStates(body, "stand", "walk", {{move, 1}});
    ConnectStates(body, "walk", "stand", {{move, 0}});
    // The greeting names no source state, while the look about starts from "stand".
    // NpcBehavior::Greeting stops a walk and fires the trigger in one call, when the body may
    // still be in "walk".
    ConnectStates(body, "", "greeting", {{type, 1}}, idle);
    ConnectStates(body, "stand", "idle_0", {{type, 0}}, idle);
    // Neither way back has a condition or a trigger, so the behavior need not end these clips.
    // Neither clip leads straight to "walk" either: if Move becomes 1 during a greeting, the body
    // passes through "stand" first.
    ConnectStates(body, "idle_0", "stand", {}, {}, true);
    ConnectStates(body, "greeting", "stand", {}, {}, true);
}

}  // namespace quoffles
