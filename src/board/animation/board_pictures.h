#pragma once

#include "board/objects/object_pictures.h"
#include "engine/scene/singleton.h"

namespace quoffles {

/// Shows board objects with a VOAnimationTimeline on each visual layer, and gives them the outlines of
/// their pictures through PolygonColliders, which it adds beside itself. It serves ObjectPictures while
/// its scene is loaded.
class BoardPictures final : public Singleton<BoardPictures>, public ObjectPictures {
public:
    void Attach(Node& visualLayer, const TimelineOwner& owner, AnimationSetPtr clips) override;
    bool HasClip(const Node& visualLayer, std::string_view name) const override;
    AnimationPtr FindClip(const Node& visualLayer, std::string_view name) const override;
    void AddClips(Node& visualLayer, const AnimationSet& clips) override;
    void RemoveClips(Node& visualLayer, const AnimationSet& clips) override;
    void AddClip(Node& visualLayer, std::string_view name, ModeFlags flags, Vec2 offset, Vec2 zOffset,
                 std::string_view alias, std::uint32_t count) override;
    void RemoveClip(Node& visualLayer, std::string_view alias) override;
    Node& StopAt(Node& visualLayer, std::string_view alias, int frame) override;
    AnimationPtr ClipOf(const Node& visualLayer, std::string_view alias) const override;
    void SetHighlight(Node& visualLayer, std::string_view alias, bool highlight, Color rim) override;
    void Reload(Node& visualLayer) override;
    void BuildOutline(std::string cacheKey, Node& visualLayer, Node& collisionLayer) override;

private:
    void OnAwake() override;

    /// Throws std::logic_error for a layer that was never attached.
    static VOAnimationTimeline& TimelineOf(const Node& visualLayer);
};

}  // namespace quoffles
