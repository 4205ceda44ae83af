#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/animation/animation_timeline.h"
#include "board/animation/frame_animation.h"

namespace quoffles {

/// What shows board objects and lets them be found by their outlines: the frame-animation timeline on an
/// object's visual layer, and the outlines built from what it shows. A Port. Without a provider the
/// objects show nothing and have no hit shape, and everything else about them works as ever.
///
/// Each call names the object's visual layer. Aliases are those of the timeline.
class ObjectPictures {
public:
    /// Once, when the object is made. The layer shows `clips`, which may be null, for `owner`.
    virtual void Attach(Node& visualLayer, const TimelineOwner& owner, AnimationSetPtr clips) = 0;

    virtual bool HasClip(const Node& visualLayer, std::string_view name) const = 0;
    /// Null for a clip that the object lacks, and from a provider that keeps no clips.
    virtual AnimationPtr FindClip(const Node& /*visualLayer*/, std::string_view /*name*/) const {
        return nullptr;
    }
    /// Clips for this object alone, as a seedbed takes on and gives up those of its crop. A provider that
    /// keeps no clips ignores them.
    virtual void AddClips(Node& /*visualLayer*/, const AnimationSet& /*clips*/) {}
    virtual void RemoveClips(Node& /*visualLayer*/, const AnimationSet& /*clips*/) {}
    /// Throws std::out_of_range for a clip that the object lacks.
    virtual void AddClip(Node& visualLayer, std::string_view name, ModeFlags flags, Vec2 offset, Vec2 zOffset,
                         std::string_view alias, std::uint32_t count) = 0;
    /// Does nothing for an alias that is not shown.
    virtual void RemoveClip(Node& visualLayer, std::string_view alias) = 0;
    /// Holds the layer at `frame` and gives its root.
    virtual Node& StopAt(Node& visualLayer, std::string_view alias, int frame) = 0;
    /// Null for an alias that is not shown.
    virtual AnimationPtr ClipOf(const Node& visualLayer, std::string_view alias) const = 0;
    /// Lights a clip up with a rim of `rim`, or puts the rim out.
    virtual void SetHighlight(Node& visualLayer, std::string_view alias, bool highlight, Color rim) = 0;
    /// After the object has been flipped.
    virtual void Reload(Node& visualLayer) = 0;

    /// Gives `collisionLayer` a HitShape of the outline of what `visualLayer` shows. Objects with one
    /// `cacheKey` look alike and may share it.
    virtual void BuildOutline(std::string cacheKey, Node& visualLayer, Node& collisionLayer) = 0;

protected:
    ~ObjectPictures() = default;
};

}  // namespace quoffles
