/*
 * Turns each request about a visual layer into calls on the VOAnimationTimeline component of that
 * node, and keeps no state of its own. Attach has to come first, since it adds the timeline; the
 * later calls look it up through TimelineOf, which throws when there is none. Outlines go on to
 * PolygonColliders, which OnAwake places on the same node.
 */
#include "board/animation/board_pictures.h"

#include <stdexcept>

#include "board/animation/polygon_colliders.h"
#include "engine/base/port.h"

namespace quoffles {

// BuildOutline reaches PolygonColliders through Instance(), so the component has to be in place
// before the first outline is asked for.
void BoardPictures::OnAwake() {
    Port<ObjectPictures>::Provide(*this);
    GetNode().GetOrAdd<PolygonColliders>();
}

VOAnimationTimeline& BoardPictures::TimelineOf(const Node& visualLayer) {
    VOAnimationTimeline* timeline = visualLayer.Get<VOAnimationTimeline>();
    if (!timeline) throw std::logic_error("The layer " + visualLayer.Path() + " shows no clips");
    return *timeline;
}

// Attaching a layer again keeps its timeline and replaces only the owner and the clip set.
void BoardPictures::Attach(Node& visualLayer, const TimelineOwner& owner, AnimationSetPtr clips) {
    VOAnimationTimeline& timeline = visualLayer.GetOrAdd<VOAnimationTimeline>();
    timeline.SetOwner(owner);
    timeline.SetAnimations(std::move(clips));
}

// True for a prefix too: with only "base_1" in the set, "base" is found here, yet FindClip gives
// null for it.
bool BoardPictures::HasClip(const Node& visualLayer, std::string_view name) const {
    return TimelineOf(visualLayer).ContainsAnimation(name);
}

AnimationPtr BoardPictures::FindClip(const Node& visualLayer, std::string_view name) const {
    return TimelineOf(visualLayer).FindAnimation(name);
}

void BoardPictures::AddClips(Node& visualLayer, const AnimationSet& clips) {
    TimelineOf(visualLayer).AddClips(clips);
}

void BoardPictures::RemoveClips(Node& visualLayer, const AnimationSet& clips) {
    TimelineOf(visualLayer).RemoveClips(clips);
}

void BoardPictures::AddClip(Node& visualLayer, std::string_view name, ModeFlags flags, Vec2 offset,
                            Vec2 zOffset, std::string_view alias, std::uint32_t count) {
    TimelineOf(visualLayer).AddAnimation(name, flags, offset, zOffset, alias, count);
}

void BoardPictures::RemoveClip(Node& visualLayer, std::string_view alias) {
    TimelineOf(visualLayer).RemoveAnimation(alias);
}

Node& BoardPictures::StopAt(Node& visualLayer, std::string_view alias, int frame) {
    VOAnimationTimeline& timeline = TimelineOf(visualLayer);
    // Has to come before the dereference: it throws std::out_of_range for an unknown alias, for
    // which GetAnimationRootObject gives null.
    timeline.GotoAndStop(alias, frame);
    return *timeline.GetAnimationRootObject(alias);
}

AnimationPtr BoardPictures::ClipOf(const Node& visualLayer, std::string_view alias) const {
    return TimelineOf(visualLayer).GetAnimationByAlias(alias);
}

void BoardPictures::SetHighlight(Node& visualLayer, std::string_view alias, bool highlight, Color rim) {
    TimelineOf(visualLayer).SetAnimationHighlight(alias, highlight, rim);
}

void BoardPictures::Reload(Node& visualLayer) {
    TimelineOf(visualLayer).ReloadAllAnimation();
}

void BoardPictures::BuildOutline(std::string cacheKey, Node& visualLayer, Node& collisionLayer) {
    // The key names the kind; what it shows tells apart objects of one kind that look different.
    const VOAnimationTimeline& timeline = TimelineOf(visualLayer);
    // "oak" showing "idle" would get the key "oak/idle".
    PolygonColliders::Instance()->CreateCollider(cacheKey + "/" + timeline.Appearance(), visualLayer,
                                                 collisionLayer);
}

}  // namespace quoffles
