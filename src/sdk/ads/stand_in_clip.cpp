/*
 * Builds a looping cartoon as a MovieClip: a frame plus a function that fills the given root node
 * with sprites and returns their animation. The pose function sets positions, rotations and scales
 * from the clip time alone, so it keeps no state from one call to the next. Ramp turns a time
 * window into a share from 0 to 1, which Eased and Drop shape into motion.
 */
#include "sdk/ads/stand_in_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"

namespace quoffles::Ads {
namespace {

// The stage in world units, y up: the backdrop's 10 by 7.
constexpr Rect kFrame{{-5, -3.5f}, {5, 3.5f}};
constexpr float kHillCrest = -1.6f;
constexpr Vec2 kJarAt{2.3f, -2.4f};
constexpr float kPi = 3.14159265f;

Node& Put(Node& parent, std::string name, std::string_view sprite, Vec2 at, int order) {
    Node& node = parent.AddChild(std::move(name));
    SpriteDrawable& drawable = node.Add<SpriteDrawable>();
    // A sprite that fails to load costs only its picture: the node is still returned, so the
    // animation can move it as usual.
    try {
        drawable.SetSprite(Service<Assets>().GetSprite(sprite));
    } catch (const std::exception& error) {
        Log::Warning("The stand-in ad goes without '{}': {}", sprite, error.what());
    }
    drawable.SetSortOrder(order);
    node.SetPosition(at);
    return node;
}

// Stays at 0 before the window and at 1 after it; `to` must be greater than `from`. Ramp(1.2, 0.8,
// 1.6) is 0.5.
float Ramp(float time, float from, float to) {
    return std::clamp((time - from) / (to - from), 0.0f, 1.0f);
}

// Smoothstep: the slope is 0 at both ends, so a motion starts and stops softly. 0.25 gives about
// 0.16, 0.5 gives 0.5.
float Eased(float share) {
    return share * share * (3 - 2 * share);
}

/// A fall that lands at 1 and bounces twice, each time lower.
float Drop(float share) {
    if (share < 0.5f) return share * share * 4;
    // Maps each bounce to -1..1, making a parabola that leaves 1 and returns to it: the first dips
    // to 0.82 at share 0.65, the second to 0.94 at 0.9.
    const float bounce = share < 0.8f ? (share - 0.65f) / 0.15f : (share - 0.9f) / 0.1f;
    const float height = share < 0.8f ? 0.18f : 0.06f;
    return 1 + height * (bounce * bounce - 1);
}

}  // namespace

MovieClip StandInAdClip() {
    return {kFrame, [](Node& root) {
                Put(root, "Backdrop", "ad_backdrop", {0, 0}, -20);
                Handle<Node> sun = Put(root, "Sun", "ad_sun", {-3.2f, 2.2f}, -16);
                Handle<Node> cloudA = Put(root, "CloudA", "ad_cloud", {-4, 2.6f}, -15);
                Handle<Node> cloudB = Put(root, "CloudB", "ad_cloud", {2, 1.9f}, -15);
                Handle<Node> hedgehog = Put(root, "Hedgehog", "ad_hedgehog", {-1.2f, -4}, -5);
                Put(root, "Hill", "ad_hill", {0, kHillCrest}, 0);
                Handle<Node> jar = Put(root, "Jam", "ad_jam", {kJarAt.x, 5}, 5);
                std::vector<Handle<Node>> sparkles;
                for (const Vec2& at : {Vec2{1.3f, -0.3f}, Vec2{3.3f, 0.1f}, Vec2{2.6f, -1.1f}}) {
                    sparkles.push_back(Put(root, "Sparkle", "ad_sparkle", at, 10));
                }
                Handle<Node> leaf = Put(root, "Leaf", "ad_leaf", {-6, 3}, 12);

                return AnimationClip(kStandInClipSeconds).Looping().Pose([=](float time) {
                    const float rise = Eased(Ramp(time, 0, 1.5f));
                    sun->SetPosition({-3.2f, -0.6f + 2.8f * rise});
                    sun->SetRotation(time * 12);
                    cloudA->SetPosition({-6 + 12 * time / kStandInClipSeconds, 2.6f});
                    // Wrapping at 12 makes the cloud jump from x 6 to -6, both beyond the frame's
                    // edges at 5 and -5. It starts at -4 and ends there too, so its position
                    // matches across the loop.
                    cloudB->SetPosition({std::fmod(2 + 12 * time / kStandInClipSeconds, 12.0f) - 6, 1.9f});

                    // Up from behind the hill, then a happy bob.
                    const float peek = Eased(Ramp(time, 0.8f, 1.6f));
                    const float bob = time > 1.6f ? 0.08f * std::sin((time - 1.6f) * 2 * kPi) : 0;
                    hedgehog->SetPosition({-1.2f, -4 + (2.35f + bob) * peek});
                    hedgehog->SetRotation(time > 1.6f ? 4 * std::sin((time - 1.6f) * kPi) : 0);

                    const float fall = Drop(Ramp(time, 1.8f, 2.9f));
                    jar->SetPosition({kJarAt.x, 5 + (kJarAt.y - 5) * fall});
                    // The jar lands at 2.35, halfway through its window of 1.8 to 2.9; around that
                    // it widens to 1.08 and flattens to 0.92, at the most at 2.4.
                    const float squash =
                        time > 2.3f && time < 2.5f ? 0.08f * std::sin((time - 2.3f) * 5 * kPi) : 0;
                    jar->SetScale({1 + squash, 1 - squash});

                    for (std::size_t i = 0; i < sparkles.size(); ++i) {
                        const float start = 3 + 0.35f * static_cast<float>(i);
                        const float phase = std::max(0.0f, time - start);
                        // Hidden until its start, at 3, 3.35 or 3.7, a sparkle then pulses between
                        // 0.5 and 1.
                        const float size =
                            time < start ? 0 : 0.5f + 0.5f * std::abs(std::sin(phase * 1.6f * kPi));
                        sparkles[i]->SetActive(size > 0);
                        sparkles[i]->SetScale({size, size});
                        sparkles[i]->SetRotation(phase * 40);
                    }

                    const float drift = time / kStandInClipSeconds;
                    // Three whole waves fit the clip, so the sway is 0 at both ends, where the
                    // leaf is outside the frame.
                    leaf->SetPosition({-6 + 12 * drift, 3 - 4 * drift + 0.3f * std::sin(drift * 6 * kPi)});
                    leaf->SetRotation(30 * std::sin(drift * 4 * kPi));
                });
            }};
}

}  // namespace quoffles::Ads
