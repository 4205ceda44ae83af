/*
 * Builds a party guest from the hedgehog model and teaches its animator the dance figures. Each
 * figure is a set of puppet tracks turned into a looping state, and links between states are
 * steered by the parameters NpcWalk names. MakePartyGuest ties it together and has the shape of
 * PartyController's guest factory.
 */
#include "features/festivals/party_guests.h"

#include <string>

#include "board/path/find_path.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "features/festivals/npc_walk.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clips.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "objects/hedgehog/hedgehog_puppet.h"

namespace quoffles::Festivals {
namespace {

using enum Joint;

// Names the animator state of a figure, such as "dance3". States and links both take the name from
// here, so they can't drift apart.
std::string Figure(int type) {
    return "dance" + std::to_string(type);
}

/// The figures, each a loop: arms up and hopping, swaying, twirling the paws, bobbing, a side step, a
/// stamp and a wave.
PuppetTracks FigureTracks(int type) {
    // Within a figure the tracks share one length, because AddDanceClips reads it from the first
    // track alone. Tracks written out key by key end on the pose they began with, so the loop
    // closes without a jump: the torso in figure 1 goes from -8 to 8 and back to -8 in 0.8
    // seconds.
    switch (type) {
        case 0:
            return {{ArmNear, PuppetSwing(0.5f, {.rotation = -150}, {.rotation = -170}, 0.25f)},
                    {ArmFar, PuppetSwing(0.5f, {.rotation = -140}, {.rotation = -165}, 0.25f)},
                    {Whole, PuppetSwing(0.5f, {}, {.y = -6, .scaleY = 1.05f}, 0.25f)}};
        case 1:
            return {{Torso, {{0, {.rotation = -8}}, {0.4f, {.rotation = 8}}, {0.8f, {.rotation = -8}}}},
                    {Head, {{0, {.rotation = 6}}, {0.4f, {.rotation = -6}}, {0.8f, {.rotation = 6}}}},
                    {ArmNear, PuppetSwing(0.8f, {.rotation = -40}, {.rotation = 30}, 0.4f)},
                    {ArmFar, PuppetSwing(0.8f, {.rotation = 30}, {.rotation = -40}, 0.4f)}};
        case 2:
            return {
                {ArmNear, {{0, {.rotation = -90}}, {0.3f, {.rotation = -200}}, {0.6f, {.rotation = -90}}}},
                {ArmFar, {{0, {.rotation = -200}}, {0.3f, {.rotation = -90}}, {0.6f, {.rotation = -200}}}},
                {Torso, PuppetSwing(0.6f, {}, {.scaleX = 1.04f, .scaleY = 0.97f}, 0.3f)}};
        case 3:
            return {{Whole, PuppetSwing(0.4f, {}, {.y = 2, .scaleX = 1.06f, .scaleY = 0.92f}, 0.2f)},
                    {Head, PuppetSwing(0.4f, {}, {.y = 1, .rotation = -5}, 0.2f)},
                    {ArmNear, PuppetSwing(0.4f, {.rotation = 20}, {.rotation = -20}, 0.2f)}};
        case 4:
            return {{Whole, {{0, {.x = -4}}, {0.5f, {.x = 4, .y = -3}}, {1.0f, {.x = -4}}}},
                    {FootNear, PuppetSwing(1.0f, {}, {.x = 2, .y = -3}, 0.5f)},
                    {ArmNear, PuppetSwing(1.0f, {.rotation = -60}, {.rotation = -110}, 0.5f)}};
        case 5:
            // The feet work in opposite phase: one starts at rest while the other starts at -4,
            // and they swap halfway.
            return {{FootNear, PuppetSwing(0.3f, {}, {.y = -4}, 0.15f)},
                    {FootFar, PuppetSwing(0.3f, {.y = -4}, {}, 0.15f)},
                    {Torso, PuppetSwing(0.3f, {.y = 0.5f}, {.y = -1, .scaleY = 1.04f}, 0.15f)},
                    {ArmFar, PuppetSwing(0.3f, {.rotation = -30}, {.rotation = 10}, 0.15f)}};
        default:
            return {{ArmNear,
                     {{0, {.x = -1, .y = -7, .rotation = 165}},
                      {0.25f, {.x = -1, .y = -7, .rotation = 125}},
                      {0.5f, {.x = -1, .y = -7, .rotation = 165}}}},
                    {Head, PuppetSwing(0.5f, {.rotation = -4}, {.rotation = 4}, 0.25f)},
                    {Torso, PuppetSwing(0.5f, {.rotation = -3}, {.rotation = 3}, 0.25f)}};
    }
}

void AddDanceClips(Animator& body, HedgehogPuppet& puppet) {
    for (int type = 0; type < NpcWalk::kDanceFigures; ++type) {
        PuppetTracks tracks = FigureTracks(type);
        // Has to be read before the next statement, which moves the tracks away.
        const float length = tracks.front().keys.back().time;
        body.AddState(Figure(type), PuppetClip(puppet, length, true, std::move(tracks)));
    }
    const std::string dancing(NpcWalk::kDancing);
    const std::string figure(NpcWalk::kDanceType);
    // The start link leads to figure 0 whatever the figure parameter says. The links in the loop
    // below then choose by number, so a parameter of 4 leads to "dance4", and each figure returns
    // to "stand" once the dancing parameter is 0.
    ConnectStates(body, {}, Figure(0), {{dancing, 1}}, NpcWalk::kStartDance);
    for (int type = 0; type < NpcWalk::kDanceFigures; ++type) {
        ConnectStates(body, {}, Figure(type), {{dancing, 1}, {figure, static_cast<float>(type)}});
        ConnectStates(body, Figure(type), "stand", {{dancing, 0}});
    }
}

}  // namespace

NpcWalk& MakePartyGuest(Node& parent) {
    // The path finder and the walk sit on `parent` itself and the model hangs below it, so
    // destroying the walk's node, as PartyController does, takes the whole guest along.
    parent.Add<FindPath>();
    Node& model = BuildHedgehogModel(parent);
    auto* puppet = model.Get<HedgehogPuppet>();
    auto* body = model.Get<Animator>();
    // A model without a puppet or an animator gets no dance clips, and the walk is then handed the
    // null pointer.
    if (puppet && body) AddDanceClips(*body, *puppet);
    if (auto* clothes = model.Get<HedgehogClothes>()) clothes->SetRandomClothes();
    return parent.Add<NpcWalk>(body, puppet);
}

}  // namespace quoffles::Festivals
