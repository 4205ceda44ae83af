/*
 * Shows a board object as a list of layers, each playing a clip under a root node of its own.
 * Layers are found by alias, and ChangeFrame turns the current frame of one into sprites that it
 * reuses or takes from a pool. Update moves playing layers on, erases those marked as removed, and
 * disables the component once nothing plays. Code that gives Update new work therefore has to call
 * SwitchOn, directly or through ChangeFrame.
 */
#include "board/animation/animation_timeline.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "board/grid/depth_columns.h"
#include "board/grid/isometric.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/time.h"

namespace quoffles {

namespace {

// The layer with this alias never gets a rim, even while its HIGHLIGHTED flag is set.
constexpr std::string_view kShadow = "shadow";
/// The width of the rim of a highlighted object.
constexpr float kHighlightWidth = 0.04f;
/// Each later layer lies this much nearer, and each later picture of a frame a hundredth of a unit.
constexpr float kLayerDepth = 1.0f / 20;
// Five of these steps make one layer step: with equal positions, the picture at index 5 of a frame
// lies as near as the one at index 0 in the next layer.
constexpr float kPlacementDepth = 1.0f / 100;

ModeFlags With(ModeFlags flags, ModeFlags mode, bool on) {
    const auto bits = static_cast<std::uint32_t>(flags);
    const auto bit = static_cast<std::uint32_t>(mode);
    return ModeFlags{on ? bits | bit : bits & ~bit};
}

std::string RootName(const TimelineItem& item) {
    return fmt::format("{}:{}", item.alias, item.animation ? item.animation->name : "");
}

}  // namespace

// ---- Clips

void VOAnimationTimeline::AddClips(const AnimationSet& clips) {
    // The set is copied and swapped, not changed in place, so whoever shares the earlier set keeps
    // it as it was. On equal names the newcomer wins, but a layer already showing the old clip
    // holds its own pointer and plays on.
    auto merged =
        m_Animations ? std::make_shared<AnimationSet>(*m_Animations) : std::make_shared<AnimationSet>();
    for (const auto& [name, clip] : clips) (*merged)[name] = clip;
    m_Animations = std::move(merged);
}

void VOAnimationTimeline::RemoveClips(const AnimationSet& clips) {
    if (!m_Animations) return;
    auto kept = std::make_shared<AnimationSet>(*m_Animations);
    for (const auto& [name, clip] : clips) {
        // The pointer is compared as well as the name. If sets A and B both bring "base" and B
        // came later, removing A leaves B's clip alone; removing B does not bring A's back.
        if (const auto found = kept->find(name); found != kept->end() && found->second == clip)
            kept->erase(found);
    }
    m_Animations = std::move(kept);
}

bool VOAnimationTimeline::ContainsAnimation(std::string_view name) const {
    if (!m_Animations) return false;
    // "base" also counts as present when only a longer name such as "base_1" exists. FindAnimation
    // still wants the exact name, so a yes here does not promise that it finds a clip called
    // "base".
    if (name == "base") {
        const bool longer = std::ranges::any_of(*m_Animations, [&](const auto& entry) {
            return entry.first.size() > name.size() && entry.first.starts_with(name);
        });
        if (longer) return true;
    }
    return m_Animations->contains(name);
}

AnimationPtr VOAnimationTimeline::FindAnimation(std::string_view name) const {
    if (!m_Animations) return nullptr;
    const auto found = m_Animations->find(name);
    return found == m_Animations->end() ? nullptr : found->second;
}

// ---- Layers

void VOAnimationTimeline::AddAnimation(std::string_view name, ModeFlags flags, Vec2 offset, Vec2 zOffset,
                                       std::string_view alias, std::uint32_t count) {
    AnimationPtr animation = FindAnimation(name);
    if (!animation) throw std::out_of_range(fmt::format("There is no clip \"{}\" to show", name));
    AddAnimation(std::move(animation), flags, offset, zOffset, alias, count);
}

void VOAnimationTimeline::AddAnimation(AnimationPtr animation, ModeFlags flags, Vec2 offset, Vec2 zOffset,
                                       std::string_view alias, std::uint32_t count) {
    if (!animation) throw std::invalid_argument("A layer needs a clip");
    // From here the alias may be a view into the clip's own name, so it must not be read after the
    // pointer is moved from below.
    if (alias.empty()) alias = animation->name;
    TimelineItem* item = const_cast<TimelineItem*>(GetItem(alias));
    if (!item) {
        auto added = std::make_unique<TimelineItem>();
        added->alias = std::string(alias);
        added->animation = animation;
        added->flags = flags;
        // The number is fixed when the layer is made and sets its depth; layers marked as removed
        // but not yet erased still count.
        added->layer = static_cast<int>(m_Items.size());
        added->root = GetNode().AddChild(RootName(*added));
        item = m_Items.emplace_back(std::move(added)).get();
    } else if (item->Mode(ModeFlags::ALLOWREPLACE)) {
        item->animation = std::move(animation);
        item->flags = flags;
        if (Node* root = item->root.Get()) root->SetName(RootName(*item));
    }
    item->offset = Oriented(offset);
    item->zOffset = Oriented(zOffset);
    UpdateRootPosition(*item);
    item->count = count;
    if (item->Mode(ModeFlags::AUTOPLAY)) {
        ChangeFrame(*item, 0);
        item->playing = true;
    } else {
        ChangeFrame(*item, 0);
        item->playing = false;
    }
}

void VOAnimationTimeline::RemoveAnimation(std::string_view alias) {
    if (const auto found = Find(alias); found != m_Items.end()) Remove(**found);
}

void VOAnimationTimeline::Remove(TimelineItem& item) {
    if (item.removed) return;
    if (Node* root = item.root.Get()) {
        // The sprites go back to the pool before the root is destroyed, or they would be lost with
        // it.
        for (SpriteDrawable* sprite : root->FindAllInChildren<SpriteDrawable>(Search::All)) {
            m_Pool.Return(*sprite, Shelf());
        }
        root->Destroy();
    }
    // The layer is only marked here, because Update may be walking the list and NextFrame may
    // still hold this reference. Update erases it after the walk, which is why it is switched on.
    item.removed = true;
    m_Removed.push_back(&item);
    SwitchOn();
}

VOAnimationTimeline::Items::const_iterator VOAnimationTimeline::Find(std::string_view alias) const {
    // Skipping marked layers lets an alias be used again at once, before Update has erased its
    // former holder.
    return std::ranges::find_if(m_Items,
                                [&](const auto& item) { return !item->removed && item->alias == alias; });
}

// For callers that need the layer to exist: playing, stopping or seeking an unknown alias throws,
// whereas removing, highlighting or moving one does nothing.
TimelineItem& VOAnimationTimeline::Require(std::string_view alias) {
    const auto found = Find(alias);
    if (found == m_Items.end()) throw std::out_of_range(fmt::format("There is no layer \"{}\"", alias));
    return **found;
}

const TimelineItem* VOAnimationTimeline::GetItem(std::string_view alias) const {
    const auto found = Find(alias);
    return found == m_Items.end() ? nullptr : found->get();
}

AnimationPtr VOAnimationTimeline::GetAnimationByAlias(std::string_view alias) const {
    const TimelineItem* item = GetItem(alias);
    return item ? item->animation : nullptr;
}

Node* VOAnimationTimeline::GetAnimationRootObject(std::string_view alias) const {
    const TimelineItem* item = GetItem(alias);
    return item ? item->root.Get() : nullptr;
}

void VOAnimationTimeline::GotoAndStop(std::string_view alias, int frame) {
    TimelineItem& item = Require(alias);
    // The frame is shown first, so an index out of range throws and leaves the layer playing. A
    // negative one counts from the end: -1 is the last frame.
    ChangeFrame(item, frame);
    item.playing = false;
}

void VOAnimationTimeline::PlayAnimation(std::string_view alias) {
    Require(alias).playing = true;
    SwitchOn();
}

void VOAnimationTimeline::StopAnimation(std::string_view alias, bool pause) {
    Stop(Require(alias), pause);
}

void VOAnimationTimeline::Stop(TimelineItem& item, bool pause) {
    item.playing = false;
    // A pause keeps even an AUTOREMOVE layer, so that it can be played again; a real stop removes
    // it.
    if (!pause && item.Mode(ModeFlags::AUTOREMOVE)) Remove(item);
}

void VOAnimationTimeline::SetAnimationHighlight(std::string_view alias, bool highlight, Color rim) {
    SwitchOn();
    const auto found = Find(alias);
    if (found == m_Items.end()) return;
    TimelineItem& item = **found;
    if (item.Mode(ModeFlags::HIGHLIGHTED) == highlight && (!highlight || item.rim == rim)) return;
    item.flags = With(item.flags, ModeFlags::HIGHLIGHTED, highlight);
    item.rim = rim;
    // The rim belongs to the sprites and is set only while a frame is shown, so the current frame
    // is shown again.
    ChangeFrame(item, static_cast<int>(item.currentFrameIndex));
}

void VOAnimationTimeline::SetTint(Color tint) {
    // Remembered for the sprites that later frames bring in; the loop below reaches only those on
    // show now.
    m_Tint = tint;
    for (const auto& item : m_Items) {
        if (Node* root = item->root.Get()) {
            for (SpriteDrawable* sprite : root->FindAllInChildren<SpriteDrawable>(Search::All))
                sprite->SetTint(tint);
        }
    }
}

// ChangeFrame asks the owner for its size and flip each time, so this brings a change of either
// into the picture without moving the clips on.
void VOAnimationTimeline::ReloadAllAnimation() {
    // By index: showing a frame never adds or takes layers, but stay safe should it ever.
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        TimelineItem& item = *m_Items[i];
        if (!item.removed) ChangeFrame(item, static_cast<int>(item.currentFrameIndex));
    }
}

void VOAnimationTimeline::MoveTo(std::string_view alias, std::size_t index) {
    const auto found = Find(alias);
    if (found == m_Items.end()) return;
    const auto from = static_cast<std::size_t>(found - m_Items.begin());
    auto item = std::move(m_Items[from]);
    m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is meant for the list before the layer was taken out. In a, b, c, d, moving a to 3
    // leaves b, c, d, lowers the index to 2 and gives b, c, a, d. An index past the end appends.
    if (from < index) --index;
    index = std::min(index, m_Items.size());
    m_Items.insert(m_Items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

void VOAnimationTimeline::MoveBehind(std::string_view alias, std::string_view behind) {
    const auto moved = Find(alias);
    const auto before = Find(behind);
    if (moved == m_Items.end() || before == m_Items.end() || moved == before) return;
    MoveTo(alias, static_cast<std::size_t>(before - m_Items.begin()));
}

// Joins "alias:clip" pairs with "|" in list order, such as "shadow:shade|base:idle". Frames,
// offsets and flags leave no trace in it.
std::string VOAnimationTimeline::Appearance() const {
    std::string appearance;
    for (const auto& item : m_Items) {
        if (item->removed || !item->animation) continue;
        appearance +=
            fmt::format("{}{}:{}", appearance.empty() ? "" : "|", item->alias, item->animation->name);
    }
    return appearance;
}

// ---- Showing

Vec2 VOAnimationTimeline::Oriented(Vec2 cells) const {
    return m_Owner && m_Owner->IsFlipped() ? Vec2(cells.y, cells.x) : cells;
}

Node& VOAnimationTimeline::Shelf() {
    if (Node* shelf = m_Shelf.Get()) return *shelf;
    // Made at first need and kept inactive, so that the sprites parked under it are not drawn.
    Node& shelf = GetNode().AddChild("pool");
    shelf.SetActive(false);
    m_Shelf = shelf;
    return shelf;
}

void VOAnimationTimeline::UpdateRootPosition(TimelineItem& item) {
    Node* root = item.root.Get();
    if (!root) return;
    const Vec2 offset = Oriented(item.offset);
    const Vec2 zOffset = Oriented(item.zOffset);
    const Vec3 at = Isometric::PosToScreen(offset, zOffset);
    // A smaller z is nearer: layer 3 lies 0.15 in front of layer 0 at the same offsets.
    root->SetPosition(Vec3(at.x, at.y, at.z - static_cast<float>(item.layer) * kLayerDepth));
    // The mirror of a flipped object is its node's, which this timeline lies under; mirroring here too
    // would cancel it.
    root->SetScale(Vec2(1, 1));
}

void VOAnimationTimeline::ChangeFrame(TimelineItem& item, int frameIndex) {
    if (item.removed) return;
    Node* root = item.root.Get();
    const VOAnimation& clip = *item.animation;
    const int frames = static_cast<int>(clip.frames.size());
    // With 8 frames, -1 becomes 7, while -9 becomes -1 and is refused below.
    if (frameIndex < 0) frameIndex += frames;
    if (frameIndex < 0 || frameIndex >= frames) {
        throw std::out_of_range(fmt::format("Clip \"{}\" of layer \"{}\" has no frame {} of {}", clip.name,
                                            item.alias, frameIndex, frames));
    }
    item.currentFrameIndex = static_cast<std::uint32_t>(frameIndex);
    if (!root) return;

    const Vec2i size = m_Owner ? m_Owner->ImageSize() : Vec2i(1, 1);
    // What the picture was drawn for: the unflipped footprint.
    const Vec2i drawnFor = m_Owner && m_Owner->IsFlipped() ? Vec2i(size.y, size.x) : size;
    // A picture over a wide footprint can be cut into upright strips, each with its own depth
    // along the slope, so that neighbours can stand before one part of it and behind another.
    const int columns = DepthColumns::CountFor(drawnFor);
    const float slope = Isometric::FootprintSlope(drawnFor);
    const bool highlighted = item.Mode(ModeFlags::HIGHLIGHTED) && item.alias != kShadow;

    std::size_t used = 0;
    const Frame& frame = *clip.frames[frameIndex];
    for (std::size_t i = 0; i < frame.imageArray.size(); ++i) {
        const VOImage& image = frame.imageArray[i];
        if (!image.sprite) continue;
        // Placed for the footprint as the object stands; the node's mirror then turns the picture round.
        const Vec3 at = Isometric::ImagePosition(Vec2(0), size, Vec2(image.x, image.y));
        const Rect box = image.sprite->Frame();
        for (int c = 0; c < columns; ++c) {
            // Sprites already under the root are reused in order before the pool is asked. All
            // children are taken for sprites, so nothing else may be hung under a layer's root.
            SpriteDrawable& sprite =
                used < root->ChildCount() ? root->Child(used).Require<SpriteDrawable>() : m_Pool.Take(*root);
            ++used;
            Node& node = sprite.GetNode();
            const float from = static_cast<float>(c) / columns;
            const float to = static_cast<float>(c + 1) / columns;
            // The strip's depth is taken at its middle. With 4 columns, strip 0 covers 0 to 0.25
            // of the width and is measured at 0.125.
            const float middle = box.min.x + (from + to) / 2 * box.Width();
            node.SetPosition(Vec3(at.x, at.y,
                                  at.z - static_cast<float>(i) * kPlacementDepth +
                                      (columns > 1 ? slope * middle * image.scale : 0)));
            node.SetScale(Vec2(image.isFlip ? -image.scale : image.scale, image.scale));
            node.SetRotation(image.rotation);
            sprite.SetSprite(image.sprite);
            sprite.SetStrip(columns > 1 ? from : 0, columns > 1 ? to : 1);
            // A reused sprite still carries the look of its last picture, so the outline is
            // written even when it is clear.
            sprite.SetOutline({highlighted ? item.rim : Color::Clear(), kHighlightWidth});
            sprite.SetTint(m_Tint);
        }
    }
    UpdateRootPosition(item);
    // Takes the surplus from the end, for a frame with fewer strips than the last. Return has to
    // move the sprite off the root, or this loop would not end.
    while (root->ChildCount() > used) {
        m_Pool.Return(root->Child(root->ChildCount() - 1).Require<SpriteDrawable>(), Shelf());
    }
    SwitchOn();
}

void VOAnimationTimeline::NextFrame(TimelineItem& item) {
    const std::uint32_t k = item.currentFrameIndex;
    const std::size_t frames = item.animation->frames.size();
    if (k + 1 < frames) {
        ChangeFrame(item, static_cast<int>(k + 1));
    } else if (item.Mode(ModeFlags::LOOP)) {
        if (k != 0) ChangeFrame(item, 0);
    } else {
        // The count falls at the end of each run. With 4 frames and a count of 2, frames 0 to 3
        // show twice, then the layer rests on frame 0 and stops, which removes it if it is
        // AUTOREMOVE.
        --item.count;  // From 0 it wraps round, and such a layer all but never ends.
        if (k != 0) {
            ChangeFrame(item, 0);
            if (item.count == 0) Stop(item, false);
        }
    }
}

void VOAnimationTimeline::Update() {
    const double now = Time::Now();
    bool playing = false;
    // By index, since a layer that ends is only marked while the list is walked.
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        TimelineItem& item = *m_Items[i];
        if (!item.playing || item.removed) continue;
        playing = true;
        if (item.nextFrameTime < now) {
            // The next change is reckoned from now, not from when this one was due, so after a
            // long gap a layer moves on by one frame and does not race to catch up.
            item.nextFrameTime = now + item.animation->frameDelay;
            NextFrame(item);
        }
    }
    if (!m_Removed.empty()) {
        std::erase_if(m_Items, [](const auto& item) { return item->removed; });
        m_Removed.clear();
    }
    // A layer that ended in this pass still counted as playing, so the component goes to sleep one
    // update later.
    if (!playing) SetEnabled(false);
}

}  // namespace quoffles
