#include "quests/story/tutorial_clips.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/graphics/draw_group.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_puppet.h"

namespace quoffles {
namespace {

// The scene, in world units with y up: a meadow of 10 by 6, the bed to the right of the middle.
constexpr Rect kFrame{{-5, -3}, {5, 3}};
constexpr Vec2 kBedAt{2.3f, -1.9f};
constexpr float kBedScale = 2.1f;
constexpr Vec2 kHedgehogFrom{-3.2f, -1.2f};
/// Where he stands to work at the bed, in front of its left corner.
constexpr Vec2 kHedgehogAt{0.2f, -1.5f};
constexpr float kHedgehogScale = 2.4f;
constexpr Vec2 kBedMiddle{kBedAt.x, kBedAt.y + 1.1f};
constexpr float kFingerScale = 1.1f;
/// Where the finger taps away from the pointer, and where the help button pops up.
constexpr Vec2 kTapAt{-2.6f, -1.8f};
constexpr Vec2 kButtonAt{2.2f, 1.6f};
constexpr float kCarrotScale = 0.6f;

/// A sprite of the art on a node of its own.
Node& Put(Node& parent, std::string name, std::string_view sprite, Vec2 at, int order, float scale = 1) {
    Node& node = parent.AddChild(std::move(name));
    SpriteDrawable& drawable = node.Add<SpriteDrawable>();
    try {
        drawable.SetSprite(Service<Assets>().GetSprite(sprite));
    } catch (const std::exception& error) {
        Log::Warning("A tutorial clip goes without '{}': {}", sprite, error.what());
    }
    drawable.SetSortOrder(order);
    node.SetPosition(at);
    node.SetScale({scale, scale});
    return node;
}

/// Steps that happen once a loop: each runs when the clip's time passes its moment, and a new round starts
/// them over. Poses in between belong to the tracks.
class Beats {
public:
    Beats& At(float time, std::function<void()> step) {
        m_Steps.push_back({time, std::move(step)});
        return *this;
    }

    void Play(float time) {
        if (time < m_Last) m_Next = 0;
        m_Last = time;
        while (m_Next < m_Steps.size() && m_Steps[m_Next].first <= time) m_Steps[m_Next++].second();
    }

private:
    std::vector<std::pair<float, std::function<void()>>> m_Steps;
    std::size_t m_Next = 0;
    float m_Last = -1;
};

float Ramp(float time, float from, float to) {
    if (to <= from) return time >= to ? 1.0f : 0.0f;
    return std::clamp((time - from) / (to - from), 0.0f, 1.0f);
}

Vec2 Along(Vec2 a, Vec2 b, float share) {
    const float eased = share * share * (3 - 2 * share);
    return a + (b - a) * eased;
}

/// What every clip shows, and the moments at which the hedgehog goes and works.
struct Scene {
    Handle<Node> world;  ///< The meadow and all on it, which a drag moves.
    Handle<Node> crop;
    Handle<Node> carrot;
    Handle<Node> hedgehog;
    Handle<Animator> body;
    Handle<Node> basket;
    Handle<Node> finger;
    Handle<Node> ripple;
};

Scene BuildScene(Node& root) {
    Scene scene;
    Node& world = root.AddChild("World");
    scene.world = world;
    Put(world, "Meadow", "tutorial_meadow", {0, 0}, -20);
    Put(world, "Soil", "seedbed_soil", kBedAt, -10, kBedScale);
    scene.crop = Put(world, "Crop", "crop_carrot_3", kBedAt, -9, kBedScale);
    Node& model = BuildHedgehogModel(world);
    model.SetScale({kHedgehogScale, kHedgehogScale});
    model.Require<DrawGroup>().SetSortOrder(0);
    scene.hedgehog = model;
    scene.body = model.Get<Animator>();
    if (HedgehogPuppet* puppet = model.Get<HedgehogPuppet>()) {
        puppet->SetView(HedgehogPuppet::View::Front, false);
        if (Node* basket = puppet->Tool("basket")) scene.basket = *basket;
    }
    scene.carrot = Put(world, "Carrot", "fr_carrot", kBedMiddle, 10, kCarrotScale);
    scene.ripple = Put(root, "Ripple", "tutorial_tap", {0, 0}, 20);
    scene.finger = Put(root, "Finger", "tutorial_finger", {6, -4}, 30, kFingerScale);
    return scene;
}

void PlayBody(const Scene& scene, std::string_view state) {
    if (scene.body) scene.body->Play(state);
    if (scene.basket) scene.basket->SetActive(state == "basket");
}

/// The hedgehog walks to the bed from `walk`, works from `work` and shows the carrot he got at `crop`.
void Harvest(Beats& beats, const Scene& scene, float walk, float work, float crop) {
    beats
        .At(0,
            [scene] {
                PlayBody(scene, "stand");
                scene.crop->SetActive(true);
                scene.carrot->SetActive(false);
            })
        .At(walk, [scene] { PlayBody(scene, std::string(Hedgehog::kWalkClip)); })
        .At(work, [scene] { PlayBody(scene, "basket"); })
        .At(crop, [scene] {
            PlayBody(scene, "stand");
            scene.crop->SetActive(false);
            scene.carrot->SetActive(true);
        });
}

void PoseHarvest(const Scene& scene, float time, float walk, float work, float crop) {
    scene.hedgehog->SetPosition(Along(kHedgehogFrom, kHedgehogAt, Ramp(time, walk, work)));
    const float rise = Ramp(time, crop, crop + 1.2f);
    scene.carrot->SetPosition(kBedMiddle + Vec2(0, 1.4f * rise));
    const float size = kCarrotScale * (1 + 0.3f * std::sin(rise * 3.1416f));
    scene.carrot->SetScale({size, size});
}

/// A tap of the finger at `at`, with its ripple, around `time`.
void PoseTap(const Scene& scene, float time, float tap, Vec2 at) {
    const float press = Ramp(time, tap - 0.15f, tap) - Ramp(time, tap, tap + 0.2f);
    const float scale = kFingerScale * (1 - 0.12f * press);
    scene.finger->SetScale({scale, scale});
    const float spread = Ramp(time, tap, tap + 0.5f);
    scene.ripple->SetActive(spread > 0 && spread < 1);
    scene.ripple->SetPosition(at);
    const float ring = 0.5f + 1.2f * spread;
    scene.ripple->SetScale({ring, ring});
}

/// The finger moves in to `at` by `arrive` and leaves after `leave`.
Vec2 FingerPath(float time, Vec2 at, float arrive, float leave) {
    constexpr Vec2 kAway{6.5f, -4.5f};
    if (time < leave) return Along(kAway, at, Ramp(time, arrive - 0.6f, arrive));
    return Along(at, kAway, Ramp(time, leave, leave + 0.6f));
}

MovieClip FingerTouchClip() {
    return {kFrame, [](Node& root) {
                const Scene scene = BuildScene(root);
                auto beats = std::make_shared<Beats>();
                constexpr float kTap = 1.4f, kWalk = 1.8f, kWork = 3.4f, kCrop = 4.6f;
                Harvest(*beats, scene, kWalk, kWork, kCrop);
                return AnimationClip(kTutorialClipSeconds).Looping().Pose([scene, beats](float time) {
                    beats->Play(time);
                    PoseHarvest(scene, time, kWalk, kWork, kCrop);
                    scene.finger->SetPosition(FingerPath(time, kBedMiddle, kTap - 0.2f, kTap + 0.5f));
                    PoseTap(scene, time, kTap, kBedMiddle);
                });
            }};
}

/// The meadow slides left under the pointer in the middle, as the finger drags it, until the bed is there.
Vec2 Dragged(float time, float from, float to) {
    return Along({0, 0}, -kBedMiddle, Ramp(time, from, to));
}

MovieClip IconTouchClip() {
    return {kFrame, [](Node& root) {
                const Scene scene = BuildScene(root);
                Put(root, "Pointer", "view_pointer", {0, 0}, 15, 1.4f);
                auto beats = std::make_shared<Beats>();
                constexpr float kDrag = 0.8f, kDragEnd = 1.8f, kTap = 2.5f, kWalk = 2.8f, kWork = 4.2f,
                                kCrop = 5.3f;
                Harvest(*beats, scene, kWalk, kWork, kCrop);
                return AnimationClip(kTutorialClipSeconds).Looping().Pose([scene, beats](float time) {
                    beats->Play(time);
                    const Vec2 shift = Dragged(time, kDrag, kDragEnd);
                    scene.world->SetPosition(shift);
                    PoseHarvest(scene, time, kWalk, kWork, kCrop);
                    // The finger drags from the right, lets go, then taps somewhere else altogether.
                    const Vec2 grab{2.8f, -0.6f};
                    Vec2 finger = time < kDragEnd + 0.2f
                                      ? FingerPath(time, grab, kDrag, 99) + shift
                                      : Along(grab - kBedMiddle, kTapAt, Ramp(time, 2.0f, 2.4f));
                    if (time > kTap + 0.5f) finger = FingerPath(time, kTapAt, 0, kTap + 0.5f);
                    scene.finger->SetPosition(finger);
                    PoseTap(scene, time, kTap, kTapAt);
                });
            }};
}

MovieClip HelpActionClip() {
    return {kFrame, [](Node& root) {
                const Scene scene = BuildScene(root);
                Put(root, "Pointer", "view_pointer", {0, 0}, 15, 1.4f);
                Node& button = Put(root, "Button", "tutorial_help_button", kButtonAt, 16);
                Put(button, "Icon", "fr_carrot", {0, 0}, 17, 0.75f);
                auto beats = std::make_shared<Beats>();
                constexpr float kDrag = 0.8f, kDragEnd = 1.8f, kShow = 2.0f, kTap = 2.8f, kWalk = 3.1f,
                                kWork = 4.4f, kCrop = 5.5f;
                Harvest(*beats, scene, kWalk, kWork, kCrop);
                Handle<Node> shown = button;
                return AnimationClip(kTutorialClipSeconds).Looping().Pose([scene, beats, shown](float time) {
                    beats->Play(time);
                    const Vec2 shift = Dragged(time, kDrag, kDragEnd);
                    scene.world->SetPosition(shift);
                    PoseHarvest(scene, time, kWalk, kWork, kCrop);
                    // The help button pops up beside the pointer once the bed is under it.
                    const float pop = Ramp(time, kShow, kShow + 0.3f) * (1 - Ramp(time, kCrop, kCrop + 0.3f));
                    shown->SetActive(pop > 0);
                    const float size = pop * (1 + 0.15f * std::sin(pop * 3.1416f));
                    shown->SetScale({size, size});
                    const Vec2 grab{2.8f, -0.6f};
                    Vec2 finger = time < kDragEnd + 0.2f
                                      ? FingerPath(time, grab, kDrag, 99) + shift
                                      : Along(grab - kBedMiddle, kButtonAt, Ramp(time, 2.1f, 2.7f));
                    if (time > kTap + 0.5f) finger = FingerPath(time, kButtonAt, 0, kTap + 0.5f);
                    scene.finger->SetPosition(finger);
                    PoseTap(scene, time, kTap, kButtonAt);
                });
            }};
}

}  // namespace

MovieClip TutorialClip(ControlMode mode) {
    switch (mode) {
        case ControlMode::IconTouch:
            return IconTouchClip();
        case ControlMode::HelpAction:
            return HelpActionClip();
        case ControlMode::FingerTouch:
            break;
    }
    return FingerTouchClip();
}

const char* TutorialCaptionKey(ControlMode mode) {
    switch (mode) {
        case ControlMode::IconTouch:
            return "tutorial_video_icon_touch";
        case ControlMode::HelpAction:
            return "tutorial_video_help_action";
        case ControlMode::FingerTouch:
            break;
    }
    return "tutorial_video_finger_touch";
}

}  // namespace quoffles
