/*
 * Builds the animation clips of the hedgehog's body, face and fishing rod, and wires them into
 * their animators as states and transitions. A clip is a set of joint tracks: at each sample the
 * puppet is first put back to rest, then each track that has keys poses its joint by easing
 * between the two keys around the current time. One table of work clips feeds the body's work
 * states, the list of actions with their tools and sounds, and the list of clip names, so these
 * stay in agreement. The body and face clips reset separate joints, which lets two animators drive
 * one puppet at once. One-shot clips leave their state when they end, while most looping ones wait
 * for a parameter to change.
 */
#include "objects/hedgehog/hedgehog_clips.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_emotion.h"
#include "objects/hedgehog/hedgehog_puppet.h"

namespace quoffles {
namespace {

using enum Joint;
using enum Sound::SoundSFXVariant;

using Key = PuppetKey;
using Track = PuppetTrack;
using Tracks = PuppetTracks;

/// How long a work clip takes to bring its tool out.
constexpr float kBeginSeconds = 0.1f;
// The return state of the body's clips. AddWorkClips also spells this name out in its list of
// starting states, so a rename has to change both.
constexpr std::string_view kStand = "stand";

// Finds the pose at a time between two keys. The keys must not be empty and must ascend in time,
// since the search is binary. Before the first key and from the last one on, the end pose is held,
// so a track with a single key is a constant pose.
JointPose At(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().pose;
    if (next == keys.end()) return keys.back().pose;
    const Key& last = next[-1];
    // The next key is strictly later than `time` and the last one is not, so the divisor is above
    // zero even when two keys share a time. With keys at 0.3 and 0.5, time 0.35 gives the fraction
    // 0.25, which InOutSine eases to about 0.15; the motion slows down at each key.
    return Blend(last.pose, next->pose,
                 Eased(Ease::InOutSine, (time - last.time) / (next->time - last.time)));
}

/// The clips of the body leave the face's joints alone, which the face's own animator moves.
void ResetBody(HedgehogPuppet& puppet) {
    // Without this a joint moved by the previous clip would keep its last pose in a clip that has
    // no track for it.
    for (const Joint joint : {Whole, Torso, Head, ArmFar, ArmNear, Grip, FootFar, FootNear})
        puppet.Pose(joint, {});
    // The open mouth rests at scale zero, not at the default pose. A clip shows it by posing
    // MouthOpen with a default pose, as the yawn does.
    puppet.Pose(MouthOpen, {.scaleX = 0, .scaleY = 0});
}

// Wraps tracks into a clip that samples them on the puppet. The clip owns its tracks and holds the
// puppet by handle, so it does nothing once the handle is empty. `reset` decides which joints the
// clip claims; it is a plain function pointer, so a lambda passed here may not capture anything.
AnimationClip Clip(HedgehogPuppet& puppet, float seconds, bool looping, Tracks tracks,
                   void (*reset)(HedgehogPuppet&) = ResetBody) {
    AnimationClip clip(seconds);
    if (looping) clip.Looping();
    clip.Pose([puppet = Handle<HedgehogPuppet>(puppet), tracks = std::move(tracks), reset](float time) {
        if (!puppet) return;
        // The reset has to come before the tracks, or it would wipe out the poses they have just
        // set. Tracks are applied in their order in the list, so a later one on the same joint is
        // posed last.
        reset(*puppet);
        for (const Track& track : tracks) {
            if (!track.keys.empty()) puppet->Pose(track.joint, At(track.keys, time));
        }
    });
    return clip;
}

/// From rest into the first pose of `tracks`.
Tracks Lead(const Tracks& tracks) {
    // Each joint gets two keys, rest at 0 and its first pose at kBeginSeconds, so the work loop
    // takes over exactly where the lead stops. The rest poses have to agree with ResetBody,
    // otherwise the joint would jump on the lead's first frame.
    Tracks lead;
    for (const Track& track : tracks) {
        // A track without keys has no first pose to lead into, and front() on it would be
        // undefined.
        if (track.keys.empty()) continue;
        JointPose rest;
        if (track.joint == MouthOpen) rest = {.scaleX = 0, .scaleY = 0};
        lead.push_back({track.joint, {{0, rest}, {kBeginSeconds, track.keys.front().pose}}});
    }
    return lead;
}

// A short local name for PuppetSwing, which the tables below use throughout.
std::vector<Key> Swing(float length, JointPose from, JointPose to, float at) {
    return PuppetSwing(length, from, to, at);
}

// One kind of work. AddWorkClips turns it into two states, a short lead-in and the loop itself;
// WorkActions turns the same entry into the tool and the sounds.
struct Work {
    // Names the looping state and the bool that keeps it running; with kBeginSuffix added it names
    // the lead-in state and its trigger. It may differ from the tool: "water" uses "watering_can"
    // and "carry" uses "crate".
    std::string_view name;
    std::string_view tool;  ///< None for bare paws.
    std::vector<Sound::SoundSFXVariant> sfx;
    // Says that the sound loops, not the animation: the work clip itself repeats in either case.
    // It also moves the ShowFX event from the loop to the end of the lead-in.
    bool loop = false;
    float length = 0.5f;
    // Keys should run from 0 to `length` and end in the pose they started with, so that the loop
    // has no jump.
    Tracks tracks;
    std::vector<float> blows;  ///< When each blow lands, for its sound and shake.
};

/// A chop over the shoulder that lands at `land`: the arm from behind the head to before him, the tool
/// turned in the paw to strike ahead.
Tracks Chop(float wind, float strike, float grip, float land, float lean) {
    // Entries built on this also give 0.5 as their length. A longer clip would hold the last pose
    // for the rest of its time, and a shorter one would cut off the way back.
    constexpr float kLength = 0.5f;
    // For the axe, with wind 150, strike -40 and land 0.3, the near arm goes 150 at 0, 160 at
    // 0.18, -40 at 0.3, -36 at 0.36 and 150 again at 0.5. The keys stay in order only while `land`
    // lies between 0.12 and 0.44.
    return {
        {ArmNear,
         {{0, {.rotation = wind}},
          {land - 0.12f, {.rotation = wind + 10}},
          {land, {.rotation = strike}},
          {land + 0.06f, {.rotation = strike + 4}},
          {kLength, {.rotation = wind}}}},
        {Grip, {{0, {.rotation = grip}}}},
        {ArmFar, Swing(kLength, {.rotation = -10}, {.rotation = -35}, land)},
        {Torso, Swing(kLength, {.rotation = -3}, {.y = 0.5f, .rotation = lean}, land)},
        {Head, Swing(kLength, {.rotation = -4}, {.rotation = 4}, land)},
    };
}

// Builds the table anew on each call, so callers may move tracks and sounds out of the entries
// without touching what another caller gets.
std::vector<Work> Works() {
    std::vector<Work> works;
    works.push_back({"axe", "axe", {axe1, axe2, axe3}, false, 0.5f, Chop(150, -40, 140, 0.3f, 7), {0.3f}});
    works.push_back({"pickaxe",
                     "pickaxe",
                     {pickaxe1, pickaxe2, pickaxe3},
                     false,
                     0.5f,
                     Chop(150, -35, 135, 0.3f, 9),
                     {0.3f}});
    works.push_back({"hammer", "hammer", {hammer1}, false, 0.5f, Chop(110, -30, 110, 0.3f, 5), {0.3f}});
    works.push_back(
        {"saw",
         "saw",
         {pre_sawing1},
         true,
         0.5f,
         {
             {ArmNear, Swing(0.5f, {.x = -2, .rotation = -70}, {.x = 2.5f, .rotation = -78}, 0.25f)},
             {Grip, Swing(0.5f, {.rotation = 72}, {.rotation = 80}, 0.25f)},
             {ArmFar, Swing(0.5f, {.rotation = -50}, {.rotation = -58}, 0.25f)},
             {Torso, Swing(0.5f, {.rotation = 2}, {.x = 1, .rotation = 6}, 0.25f)},
         },
         {0}});
    // The arm's -20 and the grip's 20 cancel out, and both stay still: the shaking comes from the
    // two tracks filled in below.
    Tracks drill{{ArmNear, {{0, {.rotation = -20}}}},
                 {Grip, {{0, {.rotation = 20}}}},
                 {ArmFar, {{0, {.rotation = -30}}}},
                 {Head, {{0, {.rotation = 6}}}}};
    Track shudder{Whole, {}};
    Track jolt{Torso, {}};
    // Eleven keys, 0.05 apart, fill the 0.5 seconds of the clip. Even keys lean to -0.6 and odd
    // ones to 0.6; since the first and the last are both even, the loop closes without a jump. An
    // even number of keys would break that.
    for (int i = 0; i <= 10; ++i) {
        const float time = 0.05f * static_cast<float>(i);
        const float side = i % 2 ? 0.6f : -0.6f;
        shudder.keys.push_back({time, {.x = side}});
        jolt.keys.push_back({time, {.y = i % 2 ? 0.8f : 0.0f, .rotation = 4 + side}});
    }
    drill.push_back(std::move(shudder));
    drill.push_back(std::move(jolt));
    works.push_back({"jackhammer", "jackhammer", {pre_molot1}, true, 0.5f, std::move(drill), {0}});

    // One dig, with all key times divided by `speed`. At 1 it takes 0.5 seconds and the torso is
    // bent deepest at 0.2; at 2 it takes 0.25 seconds with that point at 0.1.
    const auto dig = [](float speed) {
        const float length = 0.5f / speed;
        return Tracks{
            {ArmNear,
             {{0, {.rotation = -30}},
              {0.2f / speed, {.rotation = -8}},
              {0.38f / speed, {.rotation = -62}},
              {length, {.rotation = -30}}}},
            {Grip,
             {{0, {.rotation = -20}},
              {0.2f / speed, {.rotation = -12}},
              {0.38f / speed, {.rotation = 14}},
              {length, {.rotation = -20}}}},
            {ArmFar,
             {{0, {.rotation = -30}}, {0.2f / speed, {.rotation = -10}}, {length, {.rotation = -30}}}},
            {Torso, Swing(length, {.rotation = 3}, {.y = 1, .rotation = 10}, 0.2f / speed)},
            {Head, Swing(length, {.rotation = 2}, {.rotation = 10}, 0.2f / speed)},
            {FootNear, Swing(length, {}, {.x = 1, .y = -1.5f}, 0.12f / speed)},
        };
    };
    // The blow at 0.2 falls on the deepest bend of the torso, after the foot has pushed at 0.12
    // and before the arm lifts to -62 at 0.38.
    works.push_back({"shovel", "shovel", {shovel1}, false, 0.5f, dig(1), {0.2f}});
    // Two quick digs make up one 0.5 second clip: the second half is a copy of the first, 0.25
    // later.
    Tracks scratch = dig(2);
    for (Track& track : scratch) {
        // The copy is needed because push_back may reallocate the vector being read. The near
        // arm's times become 0, 0.1, 0.19, 0.25, 0.25, 0.35, 0.44 and 0.5. The doubled key at 0.25
        // does no harm, as a dig ends in the pose it began with.
        const std::vector<Key> once = track.keys;
        for (const Key& key : once) track.keys.push_back({key.time + 0.25f, key.pose});
        std::ranges::sort(track.keys, {}, &Key::time);
    }
    works.push_back({"cultivator", "cultivator", {pre_cultivator1}, true, 0.5f, std::move(scratch), {0.1f}});

    // The far arm reaches up to -165 at 0.1, and the blow at 0.3 is timed to the moment it comes
    // down to -20.
    works.push_back({"basket",
                     "basket",
                     {harvest1, harvest2, harvest3},
                     false,
                     0.5f,
                     {
                         {ArmNear, {{0, {.rotation = -12}}}},
                         {Grip, {{0, {.rotation = 12}}}},
                         {ArmFar,
                          {{0, {.rotation = -40}},
                           {0.1f, {.rotation = -165}},
                           {0.16f, {.rotation = -160}},
                           {0.3f, {.rotation = -20}},
                           {0.5f, {.rotation = -40}}}},
                         {Head, Swing(0.5f, {.rotation = 0}, {.rotation = -12}, 0.14f)},
                         {Torso, Swing(0.5f, {}, {.y = -1.5f, .rotation = -3, .scaleY = 1.04f}, 0.14f)},
                     },
                     {0.3f}});
    // The arms swing against each other, one going from -55 to -15 while the other goes the
    // opposite way. The kick of the near foot is furthest out at 0.25, together with the blow.
    works.push_back({"assemble",
                     "",
                     {assemble1, assemble2, assemble3},
                     false,
                     0.5f,
                     {
                         {ArmNear, Swing(0.5f, {.rotation = -55}, {.rotation = -15}, 0.25f)},
                         {ArmFar, Swing(0.5f, {.rotation = -15}, {.rotation = -55}, 0.25f)},
                         {Torso, Swing(0.5f, {.rotation = 8}, {.y = 0.5f, .rotation = 12}, 0.25f)},
                         {Head, Swing(0.5f, {.rotation = 8}, {.rotation = 12}, 0.25f)},
                         {FootNear,
                          {{0, {}},
                           {0.16f, {.x = -1, .y = -1}},
                           {0.25f, {.x = 5, .y = -2.5f, .rotation = -25}},
                           {0.36f, {}},
                           {0.5f, {}}}},
                     },
                     {0.25f}});
    works.push_back({"pan",
                     "pan",
                     {pan1},
                     false,
                     0.5f,
                     {
                         {ArmNear, Swing(0.5f, {.x = -1, .rotation = -55}, {.x = 1, .rotation = -48}, 0.25f)},
                         {Grip, Swing(0.5f, {.rotation = 47}, {.rotation = 62}, 0.25f)},
                         {ArmFar, Swing(0.5f, {.rotation = -45}, {.rotation = -40}, 0.25f)},
                         {Torso, Swing(0.5f, {.rotation = 5}, {.x = 1, .rotation = 8}, 0.25f)},
                         {Head, {{0, {.rotation = 10}}}},
                     },
                     {0.25f}});
    // With no blows the clip carries no ShowFX event, and its list of sounds is empty too; the
    // same holds for "carry" below.
    works.push_back({"water",
                     "watering_can",
                     {},
                     false,
                     1.0f,
                     {
                         {ArmNear, Swing(1.0f, {.rotation = -60}, {.rotation = -66}, 0.5f)},
                         {Grip, Swing(1.0f, {.rotation = 95}, {.rotation = 110}, 0.5f)},
                         {ArmFar, {{0, {.rotation = -20}}}},
                         {Torso, Swing(1.0f, {.rotation = 4}, {.rotation = 6}, 0.5f)},
                         {Head, {{0, {.rotation = 8}}}},
                     },
                     {}});
    works.push_back({"carry",
                     "crate",
                     {},
                     false,
                     0.6f,
                     {
                         {ArmNear, {{0, {.rotation = -168}}}},
                         {ArmFar, {{0, {.rotation = -160}}}},
                         {Grip, {{0, {.rotation = 168}}}},
                         {Torso, Swing(0.6f, {}, {.y = 1, .scaleY = 0.96f}, 0.3f)},
                         {Head, {{0, {.rotation = -6}}}},
                     },
                     {}});
    return works;
}

// Adds two states for each work and the transitions around them. To start one, the trigger with
// the suffix is fired and the bool of the work's name is 1; setting the bool to 0 ends it.
void AddWorkClips(Animator& body, HedgehogPuppet& puppet) {
    for (Work& work : Works()) {
        const std::string name(work.name);
        const std::string begin = name + std::string(Hedgehog::kBeginSuffix);
        // The lead-in has to be built first, because the next line moves the tracks out of the
        // entry.
        AnimationClip lead = Clip(puppet, kBeginSeconds, false, Lead(work.tracks));
        AnimationClip loop = Clip(puppet, work.length, true, std::move(work.tracks));
        // In a work with a looping sound the times in `blows` are not used: each entry puts an
        // event at the end of the lead-in, 0.1 seconds in. In the others an event fires at the
        // blow's time in every round of the loop.
        for (const float blow : work.blows) {
            // A loop's sound starts with the clip and its shake with the first blow; others at each blow.
            (work.loop ? lead : loop).Event(work.loop ? kBeginSeconds : blow, "ShowFX " + name);
        }
        body.AddState(begin, std::move(lead));
        body.AddState(name, std::move(loop));
        // Not from "show", which plays its hop to the end first.
        for (const char* from : {"stand", "idle_0", "idle_1", "greeting"})
            ConnectStates(body, from, begin, {}, begin);
        // The lead-in plays to its end before the loop takes over. The two transitions below do
        // not wait for an end, so clearing the bool returns him to standing from the middle of
        // either clip.
        ConnectStates(body, begin, name, {{name, 1}}, {}, true);
        ConnectStates(body, begin, std::string(kStand), {{name, 0}});
        ConnectStates(body, name, std::string(kStand), {{name, 0}});
    }
}

}  // namespace

// Makes a body clip for use elsewhere. It resets the body's joints at each sample, so joints
// without a track are held at rest.
AnimationClip PuppetClip(HedgehogPuppet& puppet, float seconds, bool looping, PuppetTracks tracks) {
    return Clip(puppet, seconds, looping, std::move(tracks));
}

// Goes from one pose to another and back. `at` has to lie between 0 and `length` to keep the keys
// in order; it need not be the middle, so a blow can be quick and the return slow. Equal end poses
// let the swing loop.
std::vector<PuppetKey> PuppetSwing(float length, JointPose from, JointPose to, float at) {
    return {{0, from}, {at, to}, {length, from}};
}

// Builds one full stride, a step with each foot, from a few measures. All tracks end in the pose
// they start with, so the clip can repeat.
AnimationClip PuppetWaddleClip(HedgehogPuppet& puppet, const PuppetWaddle& waddle) {
    const float stride = waddle.stride;
    // Back and forth: `start` at the start and end of the stride, its mirror halfway.
    const auto swing = [stride](float start) -> std::vector<PuppetKey> {
        return {
            {0, {.rotation = start}}, {0.5f * stride, {.rotation = -start}}, {stride, {.rotation = start}}};
    };
    // The body leans to one side at the start and to the other halfway, and bobs upright at each
    // quarter between. With a stride of 0.36 the keys fall at 0, 0.09, 0.18, 0.27 and 0.36.
    PuppetTracks tracks{{waddle.body,
                         {{0, {.rotation = waddle.rock}},
                          {0.25f * stride, {.y = -waddle.bob}},
                          {0.5f * stride, {.rotation = -waddle.rock}},
                          {0.75f * stride, {.y = -waddle.bob}},
                          {stride, {.rotation = waddle.rock}}}}};
    // A second Torso track is posed after the body's own. When `body` is already Torso, a sway
    // would take the place of its rock and bob.
    if (waddle.sway != 0) tracks.push_back({Torso, swing(waddle.sway)});
    tracks.push_back({Head, swing(waddle.head)});
    // The near foot lifts in the first half while it swings from back to front, then slides back
    // in the second. The far foot below does the same half a stride later, so one foot is down
    // while the other is in the air.
    tracks.push_back({FootNear,
                      {{0, {.x = waddle.footBack}},
                       {0.25f * stride, waddle.lift},
                       {0.5f * stride, {.x = waddle.footFront}},
                       {stride, {.x = waddle.footBack}}}});
    tracks.push_back({FootFar,
                      {{0, {.x = waddle.footFront}},
                       {0.5f * stride, {.x = waddle.footBack}},
                       {0.75f * stride, waddle.lift},
                       {stride, {.x = waddle.footFront}}}});
    tracks.push_back({ArmNear, swing(waddle.armNear)});
    tracks.push_back({ArmFar, swing(waddle.armFar)});
    return Clip(puppet, stride, true, std::move(tracks));
}

// Adds one transition. `parameters` lists the values that must hold, `trigger` the event that sets
// it off, and `atEnd` makes it wait until the clip of `from` has finished.
void ConnectStates(Animator& body, std::string from, std::string to, std::map<std::string, float> parameters,
                   std::string trigger, bool atEnd) {
    body.AddTransition({.from = std::move(from),
                        .to = std::move(to),
                        .trigger = std::move(trigger),
                        .parameters = std::move(parameters),
                        .atEnd = atEnd});
}

// Adds the body's states first and then the transitions between them. "stand" is the hub: fishing,
// greeting and the idle clips start from it and lead back to it.
void AddBodyClips(Animator& body, HedgehogPuppet& puppet) {
    const std::string stand(kStand);
    const std::string walk(Hedgehog::kWalkClip);
    // A slow breath. The far arm turns at 1.3 and the rest at 1.2, so the two arms do not move in
    // unison.
    body.AddState(stand, Clip(puppet, 2.4f, true,
                              {{Torso, Swing(2.4f, {}, {.y = -0.3f, .scaleY = 1.035f}, 1.2f)},
                               {Head, Swing(2.4f, {}, {.y = -0.6f, .rotation = -2}, 1.2f)},
                               {ArmNear, Swing(2.4f, {}, {.rotation = -4}, 1.2f)},
                               {ArmFar, Swing(2.4f, {}, {.rotation = -3}, 1.3f)}}));
    // Looking about: up, and over to the other side.
    body.AddState("idle_0", Clip(puppet, 2.0f, false,
                                 {{Head,
                                   {{0, {}},
                                    {0.4f, {.rotation = -12}},
                                    {0.9f, {.rotation = -12}},
                                    {1.3f, {.x = -1, .rotation = 9}},
                                    {1.7f, {.rotation = 9}},
                                    {2.0f, {}}}},
                                  {Torso, Swing(2.0f, {}, {.rotation = -3, .scaleY = 1.02f}, 0.6f)},
                                  {ArmNear, Swing(2.0f, {}, {.rotation = 10}, 1.2f)}}));
    // A stretch and a yawn.
    body.AddState(
        "idle_1",
        Clip(puppet, 2.4f, false,
             {{ArmNear,
               {{0, {}},
                {0.6f, {.x = 2, .y = -8, .rotation = -160}},
                {1.6f, {.x = 2, .y = -9, .rotation = -168}},
                {2.2f, {}}}},
              {ArmFar,
               {{0, {}},
                {0.6f, {.x = -1, .y = -8, .rotation = -150}},
                {1.6f, {.x = -1, .y = -9, .rotation = -158}},
                {2.2f, {}}}},
              {Torso,
               {{0, {}}, {0.6f, {.y = -1, .scaleY = 1.07f}}, {1.6f, {.y = -1, .scaleY = 1.08f}}, {2.2f, {}}}},
              {Head, {{0, {}}, {0.6f, {.rotation = -10}}, {1.6f, {.rotation = -8}}, {2.2f, {}}}},
              {MouthOpen,
               {{0, {.scaleX = 0, .scaleY = 0}},
                {0.55f, {.scaleX = 0, .scaleY = 0}},
                {0.7f, {}},
                {1.5f, {}},
                {1.7f, {.scaleX = 0, .scaleY = 0}}}}}));
    // He pops up where he lands.
    body.AddState("show", Clip(puppet, 0.28f, false,
                               {{Whole,
                                 {{0, {.y = -14, .scaleX = 0.3f, .scaleY = 0.3f}},
                                  {0.12f, {.scaleX = 1.18f, .scaleY = 0.82f}},
                                  {0.2f, {.y = -3, .scaleX = 0.94f, .scaleY = 1.08f}},
                                  {0.28f, {}}}}}));
    // The arms end at 20 and -20, close to the 22 and -18 where the walk begins, so the change to
    // "walk" hardly shows.
    body.AddState("start_move",
                  Clip(puppet, 0.15f, false,
                       {{Torso, Swing(0.15f, {}, {.y = 1, .scaleX = 1.05f, .scaleY = 0.9f}, 0.08f)},
                        {ArmNear, {{0, {}}, {0.15f, {.rotation = 20}}}},
                        {ArmFar, {{0, {}}, {0.15f, {.rotation = -20}}}}}));
    // A waddle: the body rocks from foot to foot as each steps forward. Short steps, quickly: he scurries.
    body.AddState(walk, PuppetWaddleClip(puppet, {.stride = 0.36f,
                                                  .body = Torso,
                                                  .rock = -5,
                                                  .bob = 1.6f,
                                                  .head = 2,
                                                  .footBack = -2,
                                                  .footFront = 3,
                                                  .lift = {.x = 1, .y = -3},
                                                  .armNear = 22,
                                                  .armFar = -18}));
    // The arm waves twice in 0.8 seconds, between 165 and 130. The single default key keeps the
    // mouth open for the whole clip, against the reset that closes it at each sample.
    body.AddState("greeting",
                  Clip(puppet, 0.8f, true,
                       {{ArmNear,
                         {{0, {.x = -1, .y = -7, .rotation = 165}},
                          {0.2f, {.x = -1, .y = -7, .rotation = 130}},
                          {0.4f, {.x = -1, .y = -7, .rotation = 165}},
                          {0.6f, {.x = -1, .y = -7, .rotation = 130}},
                          {0.8f, {.x = -1, .y = -7, .rotation = 165}}}},
                        {Head, Swing(0.8f, {.rotation = -6}, {.rotation = -3}, 0.4f)},
                        {Torso, Swing(0.8f, {.rotation = -3}, {.rotation = -1, .scaleY = 1.02f}, 0.4f)},
                        {MouthOpen, {{0, {}}}}}));
    // The rod is held out over the water, cast from behind the head and pulled back with a jerk.
    const Tracks hold{{ArmNear, {{0, {.rotation = -45}}}},
                      {Grip, {{0, {.rotation = 35}}}},
                      {ArmFar, {{0, {.rotation = -40}}}}};
    // Fishing holds the near arm at -45 and the grip at 35. "cast" and "pull" start and end at the
    // same two angles, so a change to the hold has to be made in them as well.
    Tracks fishing = hold;
    fishing.push_back({Torso, Swing(2.0f, {}, {.y = -0.3f, .scaleY = 1.03f}, 1.0f)});
    body.AddState("fishing", Clip(puppet, 2.0f, true, std::move(fishing)));
    // The keys at 0.22, 0.36 and 0.6 are also those of the rod's "cast" in AddRodClips. The two
    // clips run in separate animators, so arm and rod agree only while these times match and both
    // are triggered together.
    body.AddState(
        "cast", Clip(puppet, 0.6f, false,
                     {{ArmNear,
                       {{0, {.rotation = -45}},
                        {0.22f, {.rotation = 120}},
                        {0.36f, {.rotation = -70}},
                        {0.6f, {.rotation = -45}}}},
                      {Grip, {{0, {.rotation = 35}}}},
                      {Torso, {{0, {}}, {0.22f, {.rotation = -8}}, {0.36f, {.rotation = 8}}, {0.6f, {}}}}}));
    // The jerk at 0.15 matches the rod's "pull" in the same way. The mouth is fully open from 0.1
    // to 0.5.
    body.AddState(
        "pull",
        Clip(puppet, 0.6f, false,
             {{ArmNear, {{0, {.rotation = -45}}, {0.15f, {.rotation = 50}}, {0.6f, {.rotation = -45}}}},
              {Grip, {{0, {.rotation = 35}}}},
              {ArmFar, {{0, {.rotation = -40}}, {0.15f, {.rotation = 30}}, {0.6f, {.rotation = -40}}}},
              {Torso, {{0, {}}, {0.15f, {.x = -1, .rotation = -10}}, {0.6f, {}}}},
              {MouthOpen,
               {{0, {.scaleX = 0, .scaleY = 0}},
                {0.1f, {}},
                {0.5f, {}},
                {0.6f, {.scaleX = 0, .scaleY = 0}}}}}));

    const std::string move(Hedgehog::kMove);
    ConnectStates(body, "", "show", {}, std::string(Hedgehog::kShow));
    ConnectStates(body, "show", stand, {}, {}, true);
    ConnectStates(body, "", "start_move", {}, std::string(Hedgehog::kStartMove));
    // Move is looked at when the start clip ends: 1 leads into the walk, 0 back to standing. An
    // order withdrawn within those 0.15 seconds therefore never reaches "walk".
    ConnectStates(body, "start_move", walk, {{move, 1}}, {}, true);
    ConnectStates(body, "start_move", stand, {{move, 0}}, {}, true);
    ConnectStates(body, walk, stand, {{move, 0}});
    // Setting Move alone is enough to walk from standing, without the start clip.
    ConnectStates(body, stand, walk, {{move, 1}});

    const std::string fish(Hedgehog::kFishing);
    // Casting and pulling can be reached only from "fishing" and return there when they end. If
    // the bool is cleared during a cast, he finishes the cast first and then stands.
    ConnectStates(body, stand, "fishing", {{fish, 1}});
    ConnectStates(body, "fishing", "cast", {}, std::string(Hedgehog::kFishCast));
    ConnectStates(body, "fishing", "pull", {}, std::string(Hedgehog::kFishPull));
    ConnectStates(body, "cast", "fishing", {}, {}, true);
    ConnectStates(body, "pull", "fishing", {}, {}, true);
    ConnectStates(body, "fishing", stand, {{fish, 0}});

    const std::string greeting(Hedgehog::kGreeting);
    // The greeting lasts as long as its bool. Work can interrupt it, and if the bool is still 1
    // when he stands again afterwards, he goes on waving.
    ConnectStates(body, stand, "greeting", {{greeting, 1}});
    ConnectStates(body, "greeting", stand, {{greeting, 0}});

    AddWorkClips(body, puppet);

    const std::string idle(Hedgehog::kIdle);
    const std::string type(Hedgehog::kIdleType);
    // Idle is the trigger here and IdleType picks the clip, so the type has to be set before the
    // trigger fires. With a value other than 0 or 1 neither transition applies.
    ConnectStates(body, stand, "idle_0", {{type, 0}}, idle);
    ConnectStates(body, stand, "idle_1", {{type, 1}}, idle);
    ConnectStates(body, "idle_0", stand, {}, {}, true);
    ConnectStates(body, "idle_1", stand, {}, {}, true);
}

void AddFaceClips(Animator& face, HedgehogPuppet& puppet) {
    // Touches only the ears and the eyelids, which ResetBody leaves alone, so a blink can play
    // during a body clip. Scale zero hides the lids, which means open eyes.
    const auto resetFace = [](HedgehogPuppet& p) {
        for (const Joint joint : {EarFar, EarNear}) p.Pose(joint, {});
        p.Pose(Eyelids, {.scaleX = 0, .scaleY = 0});
    };
    // It has no tracks: the reset alone makes the face with open eyes and resting ears.
    face.AddState("open", Clip(puppet, 1.0f, true, {}, resetFace));
    // One default key shows the lids at full size for all of the 0.16 seconds; there is no gradual
    // closing.
    face.AddState("blink", Clip(puppet, 0.16f, false, {{Eyelids, {{0, {}}}}}, resetFace));
    face.AddState(
        "ears", Clip(puppet, 0.45f, false,
                     {{EarNear,
                       {{0, {}},
                        {0.08f, {.rotation = -18}},
                        {0.2f, {.rotation = 10}},
                        {0.32f, {.rotation = -6}},
                        {0.45f, {}}}},
                      {EarFar, {{0, {}}, {0.1f, {.rotation = 14}}, {0.24f, {.rotation = -8}}, {0.45f, {}}}}},
                     resetFace));
    ConnectStates(face, "", "blink", {}, std::string(HedgehogEmotion::kFaceBlink));
    ConnectStates(face, "", "ears", {}, std::string(HedgehogEmotion::kFaceEars));
    ConnectStates(face, "blink", "open", {}, {}, true);
    ConnectStates(face, "ears", "open", {}, {}, true);
}

void AddRodClips(Animator& rod) {
    Node& node = rod.GetNode();
    const Handle<Node> handle(node);
    // Turns the rod's own node through the given angles. The clip lasts until its last key, so
    // `keys` may not be empty. The handle is tested on each call, as the node may be gone.
    const auto bend = [handle](std::vector<Keyframe<float>> keys) {
        return AnimationClip(keys.back().time).Track<float>(std::move(keys), [handle](float degrees) {
            if (handle) handle->SetRotation(degrees);
        });
    };
    rod.AddState("still", bend({{0, 0}, {1, 0}}).Looping());
    rod.AddState("cast", bend({{0, 0}, {0.22f, -12}, {0.36f, 10}, {0.6f, 0}}));
    rod.AddState("pull", bend({{0, 0}, {0.15f, 14}, {0.35f, -4}, {0.6f, 0}}));
    ConnectStates(rod, "", "cast", {}, "Cast");
    ConnectStates(rod, "", "pull", {}, "Pull");
    ConnectStates(rod, "cast", "still", {}, {}, true);
    ConnectStates(rod, "pull", "still", {}, {}, true);
}

// Pairs each work with its tool's node on this puppet. The handle stays empty when the work has no
// tool or the puppet does not find one, so users of `device` have to test it.
std::vector<AnimationActionData> WorkActions(const HedgehogPuppet& puppet) {
    std::vector<AnimationActionData> actions;
    for (Work& work : Works()) {
        Node* tool = work.tool.empty() ? nullptr : puppet.Tool(work.tool);
        actions.push_back({.baseTrigger = std::string(work.name),
                           .device = tool ? Handle<Node>(*tool) : Handle<Node>(),
                           .sfx = std::move(work.sfx),
                           .loop = work.loop});
    }
    return actions;
}

// The table is gone when this returns, but the views stay valid because they point at string
// literals. They would dangle if Work kept its name in a std::string.
std::vector<std::string_view> WorkClipNames() {
    std::vector<std::string_view> names;
    for (const Work& work : Works()) names.push_back(work.name);
    return names;
}

}  // namespace quoffles
