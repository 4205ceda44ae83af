#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/animation/frame_animation.h"
#include "board/animation/frames_pool.h"
#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace quoffles {

enum class ModeFlags : std::uint32_t {
    NONE = 0,
    LOOP = 1,
    AUTOPLAY = 2,      ///< Plays as soon as it is added.
    AUTOREMOVE = 4,    ///< Goes when it ends, or is stopped without pause.
    ALLOWREPLACE = 8,  ///< Adding under its alias replaces its clip and its flags.
    HIGHLIGHTED = 16,
};

constexpr ModeFlags operator|(ModeFlags a, ModeFlags b) {
    return ModeFlags{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}

/// One layer of a timeline.
struct TimelineItem {
    int layer = 0;  ///< A higher one is nearer.
    std::string alias;
    AnimationPtr animation;
    ModeFlags flags = ModeFlags::NONE;
    Color rim = Color::Clear();  ///< While HIGHLIGHTED.
    std::uint32_t currentFrameIndex = 0;
    std::uint32_t count = 1;  ///< Plays left, unless it loops.
    bool playing = false;
    double nextFrameTime = 0;
    Handle<Node> root;     ///< Parent of its sprites, named alias + ":" + clip name.
    bool removed = false;  ///< It waits to be taken out of the list at the next update.
    // In cells, as for the unflipped object.
    Vec2 offset;
    Vec2 zOffset;

    bool Mode(ModeFlags mode) const { return (flags | mode) == flags; }
};

/// What a timeline needs to know of the object that it shows.
class TimelineOwner {
public:
    virtual bool IsFlipped() const = 0;
    /// The cells that its picture stands on, swapped while it is flipped.
    virtual Vec2i ImageSize() const = 0;

protected:
    ~TimelineOwner() = default;
};

/// Shows the clips of one board object, in layers that are known by their aliases. It costs nothing per
/// frame while no layer plays. The pictures of an oblong object are cut into columns, each at its own depth.
///
/// Operations on an alias that no layer has throw std::out_of_range, unless they say otherwise. So does a
/// frame that the clip lacks; a negative one counts from the end.
class VOAnimationTimeline final : public Component {
public:
    /// `owner` outlives the timeline. Without one it shows an unflipped object of one cell.
    void SetOwner(const TimelineOwner& owner) { m_Owner = &owner; }

    // ---- The clips that it can show

    void SetAnimations(AnimationSetPtr animations) { m_Animations = std::move(animations); }
    /// For this timeline alone, as a seedbed takes on and gives up the clips of its crop.
    void AddClips(const AnimationSet& clips);
    void RemoveClips(const AnimationSet& clips);
    /// "base" also stands for every name that begins with it.
    bool ContainsAnimation(std::string_view name) const;
    /// Null when there is none of exactly that name.
    AnimationPtr FindAnimation(std::string_view name) const;

    // ---- Layers

    /// Adds a layer or renews that of the same alias, at frame 0. Without an alias it takes the clip's name.
    ///
    /// The layer stands `offset` cells from the object and takes the depth of the cell `zOffset`, both for
    /// the object as it is now flipped. Its pictures stand on the footprint when `offset` is minus half the
    /// image size. Throws std::out_of_range for an unknown name.
    void AddAnimation(std::string_view name, ModeFlags flags, Vec2 offset, Vec2 zOffset,
                      std::string_view alias = {}, std::uint32_t count = 1);
    void AddAnimation(AnimationPtr animation, ModeFlags flags, Vec2 offset, Vec2 zOffset,
                      std::string_view alias = {}, std::uint32_t count = 1);
    /// Does nothing for an unknown alias.
    void RemoveAnimation(std::string_view alias);

    // These four give null or false for an unknown alias. An item is valid until its layer is removed.
    const TimelineItem* GetItem(std::string_view alias) const;
    bool ContainsItem(std::string_view alias) const { return GetItem(alias) != nullptr; }
    AnimationPtr GetAnimationByAlias(std::string_view alias) const;
    Node* GetAnimationRootObject(std::string_view alias) const;

    void GotoAndStop(std::string_view alias, int frame);
    void PlayAnimation(std::string_view alias);
    void StopAnimation(std::string_view alias, bool pause = false);

    /// Does nothing for an unknown alias.
    void SetAnimationHighlight(std::string_view alias, bool highlight, Color rim);
    /// Multiplies the colours of all layers, in this frame and in later ones.
    void SetTint(Color tint);
    /// After the owner has been flipped.
    void ReloadAllAnimation();

    // These change the order in which layers advance, not their depth. They ignore an unknown alias.
    void MoveTo(std::string_view alias, std::size_t index);
    void MoveBehind(std::string_view alias, std::string_view behind);

    /// Names the clips on show: equal for objects of one kind that look alike.
    std::string Appearance() const;

private:
    using Items = std::vector<std::unique_ptr<TimelineItem>>;

    void Update() override;

    Items::const_iterator Find(std::string_view alias) const;
    TimelineItem& Require(std::string_view alias);
    /// Swaps the axes while the owner is flipped.
    Vec2 Oriented(Vec2 cells) const;
    void Remove(TimelineItem& item);
    void UpdateRootPosition(TimelineItem& item);
    void ChangeFrame(TimelineItem& item, int frameIndex);
    void NextFrame(TimelineItem& item);
    void Stop(TimelineItem& item, bool pause);
    void SwitchOn() { SetEnabled(true); }
    Node& Shelf();

    const TimelineOwner* m_Owner = nullptr;
    AnimationSetPtr m_Animations;
    Items m_Items;
    std::vector<TimelineItem*> m_Removed;
    FramesPool m_Pool;
    Handle<Node> m_Shelf;
    Color m_Tint;
};

}  // namespace quoffles
