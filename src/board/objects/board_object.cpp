/*
 * Ties an object on the board to its level record and to its pictures. Setters write to the record
 * and collect dirty flags; the object is queued at its board, and RunDirtyPass hands the flags to
 * HandleDirtyFlag, which raises evObjectModified or refreshes outline and pictures. Restore has to
 * come before changes count as modifications. The picture methods go through the ObjectPictures
 * port and do nothing while that or the visual layer is missing.
 */
#include "board/objects/board_object.h"

#include <algorithm>

#include "board/grid/board.h"
#include "board/grid/game_grid.h"
#include "board/grid/isometric.h"
#include "board/grid/z_keeper.h"
#include "board/objects/object_pictures.h"
#include "engine/animation/motion.h"
#include "engine/base/port.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"

namespace quoffles {
namespace {

/// Selecting these never makes them jump.
bool PunchesWhenSelected(std::string_view kind) {
    return kind != "bl_old_fence";
}

// Grounds and shadows lie flat, so they are drawn behind all that stands, even in the farthest corner of the
// grid, where cells lie deeper than 0. A shadow lies on the ground.
float ShadowDepth() {
    return Isometric::PosToScreen(Vec2(GameGrid::kDefaultGridOffset)).z;
}
float GroundDepth() {
    // Slightly deeper than the shadow, so that a shadow is drawn over the ground and not hidden by
    // it.
    return ShadowDepth() + 0.1f;
}

ObjectPictures* Pictures() {
    return Port<ObjectPictures>::Get().Get();
}

}  // namespace

// ---- The record

void BoardObject::SetPosition(Cell position) {
    if (position != m_LevelObject->pos) {
        if (m_Restored) SetDirty(DirtyFlags::MODIFIED);
        m_LevelObject->pos = position;
    }
    // Runs even for an unchanged position, which puts a node that has strayed back on its cell.
    UpdateTransform();
}

void BoardObject::SetFlipped(bool flipped) {
    if (flipped != m_LevelObject->flipped) {
        // Before Restore, SetDirty takes MODIFIED out of these, but the collider and the pictures
        // are still refreshed.
        SetDirty(DirtyFlags::COLLIDER | DirtyFlags::FLIPPED | DirtyFlags::MODIFIED);
        m_LevelObject->flipped = flipped;
    }
    UpdateTransform();
}

Vec2i BoardObject::ImageSize() const {
    if (!m_ImageSize) return Size();
    // A flip swaps the two sides on the grid: a picture of 2 by 3 cells covers 3 by 2.
    return Flipped() ? Vec2i(m_ImageSize->y, m_ImageSize->x) : *m_ImageSize;
}

std::string BoardObject::ColliderCacheKey() const {
    std::string key = Kind().ToString();
    // The flipped outline needs a key of its own, or both directions would share one:
    // "bl_old_fence" and "bl_old_fence_l".
    if (Flipped()) key += "_l";
    return key;
}

void BoardObject::UpdateTransform() {
    if (!m_LevelObject || !HasNode()) return;
    Node& node = GetNode();
    node.SetWorldPosition(Isometric::PosToScreen(Vec2(Position())));
    // Mirrors the node by a negative width, except for objects with UseLeftRight, whose scale
    // stays 1.
    node.SetScale(Flipped() && !UseLeftRight() ? Vec2(-1, 1) : Vec2(1, 1));
}

// ---- Changes

void BoardObject::SetDirty(DirtyFlags flags) {
    // Setting up an object from its record is no change by the player. If MODIFIED was the only
    // flag, nothing is left and the object is not queued.
    if (!m_Restored) flags = flags & ~DirtyFlags::MODIFIED;
    if (flags == DirtyFlags::NONE) return;
    m_Dirty = m_Dirty | flags;
    if (m_Board) m_Board->QueueDirty(*this);
}

// Without `force` the change waits for the dirty pass. With it, evObjectModified is raised before
// this returns, and also before Restore, since the filter in SetDirty is passed by.
void BoardObject::SetModified(bool force) {
    if (!force) {
        SetDirty(DirtyFlags::MODIFIED);
        return;
    }
    m_Dirty = m_Dirty | DirtyFlags::MODIFIED;
    if (HandleDirtyFlag(DirtyFlags::MODIFIED)) ResetDirty(DirtyFlags::MODIFIED);
}

void BoardObject::Restore() {
    if (m_Restored) throw std::logic_error(fmt::format("{} is restored already", ToString()));
    // Stays null if the record has no text, an empty one or one that is no JSON, so ImplRestore
    // has to accept a null value as the empty state.
    Json params;
    if (const std::optional<std::string>& text = m_LevelObject->param; text && !text->empty()) {
        try {
            params = Json::Parse(*text);
        } catch (const JsonError&) {
            Log::Warning("The state of {} ({}) is no JSON: {}", Kind().ToString(), Id(), *text);
        }
    }
    try {
        ImplRestore(params);
    } catch (const std::exception& error) {
        // Such as a crop that the tables no longer know. Better an empty bed than no valley.
        Log::Error("The state of {} ({}) cannot be restored, so it starts empty: {}", Kind().ToString(), Id(),
                   error.what());
        // This second try is not guarded: if the empty state fails too, the exception reaches the
        // caller and the object stays unrestored.
        ImplRestore(Json());
    }
    // Set after ImplRestore, so that what it changes does not count as modified, and before
    // OnRestore, whose changes do.
    m_Restored = true;
    OnRestore();
}

void BoardObject::RunDirtyPass(bool shown) {
    constexpr std::array kOrder{DirtyFlags::NONE,     DirtyFlags::HINT,     DirtyFlags::PROGRESS,
                                DirtyFlags::COLLIDER, DirtyFlags::MODIFIED, DirtyFlags::FLIPPED};
    if (m_Dirty == DirtyFlags::NONE) return;
    for (const DirtyFlags flag : kOrder) {
        // A hidden object still reports its changes, so that they get saved. Flipped while hidden,
        // it has COLLIDER, FLIPPED and MODIFIED set; this pass handles MODIFIED, and the other two
        // wait until OnEnable queues the object again.
        if (!shown && flag != DirtyFlags::MODIFIED) continue;
        // m_Dirty is read afresh for each flag, so a flag that a handler sets is still dealt with
        // in this pass if it comes later in the order.
        if (HasFlag(m_Dirty, flag) && HandleDirtyFlag(flag)) ResetDirty(flag);
    }
}

// True means that the flag is dealt with and may be reset. HINT and PROGRESS have no handling
// here, so they give false and stay set.
bool BoardObject::HandleDirtyFlag(DirtyFlags flag) {
    switch (flag) {
        case DirtyFlags::FLIPPED:
            UpdateFlip();
            return true;
        case DirtyFlags::COLLIDER:
            UpdateCollider();
            return true;
        case DirtyFlags::MODIFIED:
            evObjectModified.Raise(*this);
            return true;
        default:
            return false;
    }
}

void BoardObject::UpdateCollider() {
    ObjectPictures* pictures = Pictures();
    // HandleDirtyFlag returns true even if this stops early, so the flag is not kept: COLLIDER
    // must be set again once the parts are there or the area is unlocked.
    if (!pictures || !m_CollisionLayer || !m_VisualLayer || !m_Board) return;
    // Nothing in a locked area can be tapped.
    if (!m_Board->Grid().IsAreaUnlocked(Position())) return;
    pictures->BuildOutline(ColliderCacheKey(), *m_VisualLayer, *m_CollisionLayer);
}

void BoardObject::UpdateFlip() {
    if (ObjectPictures* pictures = Pictures(); pictures && m_VisualLayer) pictures->Reload(*m_VisualLayer);
}

// ---- Parts

void BoardObject::AddSubObject(Node* obj, Cell offset, Vec2i size, bool realUseOffset) {
    if (!m_SubObjects) m_SubObjects.emplace();
    // A null `obj` stands for the object's own picture: offset and size are then kept for
    // ImageOffset and ImageSize. It still gets an entry in the list, with an empty handle.
    if (!obj) {
        m_ImageOffset = Vec2(offset);
        m_ImageSize = size;
        m_RealUseOffset = realUseOffset;
        if (m_LevelObject && HasNode()) GetNode().SetName(Kind().ToString());
        UpdateTransform();
    }
    m_SubObjects->push_back({obj, offset, realUseOffset, size});
}

void BoardObject::ClearSubObjects() {
    if (!m_SubObjects || m_SubObjects->empty()) return;
    for (const SubObject& part : *m_SubObjects) {
        // The handle is empty for the object's own picture and for parts that have gone already.
        if (Node* node = part.obj.Get()) node->Destroy();
    }
    m_SubObjects->clear();
    SetDirty(DirtyFlags::MODIFIED);
}

// ---- Pictures

AnimationPtr BoardObject::MainAnimation() const {
    ObjectPictures* pictures = Pictures();
    return pictures && m_VisualLayer ? pictures->ClipOf(*m_VisualLayer, C_MAIN) : nullptr;
}

Vec2 BoardObject::IconPosition() const {
    const AnimationPtr main = MainAnimation();
    return main ? main->IconPosition() : Vec2(0);
}

Vec3 BoardObject::ImplGetObjectCursorPoint() const {
    const Vec2 size(Size());
    // Starts from the corner half the size away from the position: at (10, 10) with size 2 by 2
    // that is (9, 9).
    return Isometric::PosToScreen(Vec2(Position()) - size / 2.0f, size);
}

void BoardObject::AddAnimation(std::string_view name, ModeFlags flags, std::string_view alias,
                               std::uint32_t count) {
    // Centres the picture on the object. For 2 by 4 cells and no image offset this gives (-1, -2),
    // and the depth is taken half a cell further on, at (-0.5, -1.5).
    const Vec2 offset = -Vec2(ImageSize()) / 2.0f - ImageOffset();
    AddAnimation(name, flags, offset, offset + 0.5f, alias, count);
}

void BoardObject::AddAnimation(std::string_view name, ModeFlags flags, Vec2 offset, Vec2 zOffset,
                               std::string_view alias, std::uint32_t count) {
    if (ObjectPictures* pictures = Pictures(); pictures && m_VisualLayer) {
        pictures->AddClip(*m_VisualLayer, name, flags, offset, zOffset, alias, count);
    }
}

bool BoardObject::HasAnimation(std::string_view name) const {
    ObjectPictures* pictures = Pictures();
    return pictures && m_VisualLayer && pictures->HasClip(*m_VisualLayer, name);
}

AnimationPtr BoardObject::FindAnimation(std::string_view name) const {
    ObjectPictures* pictures = Pictures();
    return pictures && m_VisualLayer ? pictures->FindClip(*m_VisualLayer, name) : nullptr;
}

AnimationPtr BoardObject::AnimationOf(std::string_view alias) const {
    ObjectPictures* pictures = Pictures();
    return pictures && m_VisualLayer ? pictures->ClipOf(*m_VisualLayer, alias) : nullptr;
}

void BoardObject::RemoveAnimation(std::string_view alias) {
    if (ObjectPictures* pictures = Pictures(); pictures && m_VisualLayer)
        pictures->RemoveClip(*m_VisualLayer, alias);
}

void BoardObject::GotoAndStop(std::string_view alias, int frame) {
    if (ObjectPictures* pictures = Pictures(); pictures && m_VisualLayer)
        pictures->StopAt(*m_VisualLayer, alias, frame);
}

void BoardObject::AddClips(const AnimationSet& clips) {
    if (ObjectPictures* pictures = Pictures(); pictures && m_VisualLayer)
        pictures->AddClips(*m_VisualLayer, clips);
}

void BoardObject::RemoveClips(const AnimationSet& clips) {
    if (ObjectPictures* pictures = Pictures(); pictures && m_VisualLayer)
        pictures->RemoveClips(*m_VisualLayer, clips);
}

void BoardObject::AddAnimationFX(std::string_view name, ModeFlags flags, Vec2 offset, std::string_view alias,
                                 std::uint32_t count) {
    // Effects are sorted by the object's own position, with no half cell added.
    AddAnimation(name, flags, offset, Vec2(0), alias, count);
}

void BoardObject::SetGround(std::string_view animname, int frameidx, ModeFlags flags) {
    ObjectPictures* pictures = Pictures();
    if (!pictures || !m_VisualLayer) return;
    // Unregistered before RemoveClip, while the handle still leads to the old node.
    if (Node* old = m_Ground.Get()) Service<ZKeeper>().UnregObject(*old);
    pictures->RemoveClip(*m_VisualLayer, C_GROUND);
    m_Ground = nullptr;
    // An empty name just takes the old ground away.
    if (animname.empty()) return;
    AddAnimation(animname, flags | ModeFlags::ALLOWREPLACE, C_GROUND);
    Node& ground = pictures->StopAt(*m_VisualLayer, C_GROUND, frameidx);
    m_Ground = ground;
    // Flat on the ground, behind everything that stands on it, wherever the object moves.
    Service<ZKeeper>().RegObject(ground, GroundDepth());
}

void BoardObject::SetShadow(std::string_view animname, int frameidx) {
    ObjectPictures* pictures = Pictures();
    if (!pictures || !m_VisualLayer) return;
    if (Node* old = m_Shadow.Get()) Service<ZKeeper>().UnregObject(*old);
    pictures->RemoveClip(*m_VisualLayer, C_SHADOW);
    m_Shadow = nullptr;
    // As with the ground, an empty name leaves the object without a shadow.
    if (animname.empty()) return;
    AddAnimation(animname, ModeFlags::ALLOWREPLACE, C_SHADOW);
    Node& shadow = pictures->StopAt(*m_VisualLayer, C_SHADOW, frameidx);
    m_Shadow = shadow;
    Service<ZKeeper>().RegObject(shadow, ShadowDepth());
}

void BoardObject::SetColor(Color color) {
    if (!m_VisualLayer) return;
    for (SpriteDrawable* sprite : m_VisualLayer->FindAllInChildren<SpriteDrawable>()) sprite->SetTint(color);
}

void BoardObject::ResetVisualLayerPosition(bool useFX) {
    Node* layer = m_VisualLayer.Get();
    if (!layer) return;
    // The pictures lie behind the node by the depth of one cell, so that the node's own parts come first.
    const Vec3 target(0, 0, -Isometric::PosToScreen(Vec2(1, 1)).z);
    if (!useFX) {
        layer->SetPosition(target);
        return;
    }
    const Vec3 from = layer->Position();
    // The tween holds a handle and not a pointer, so a layer that is destroyed on the way is
    // skipped. It mixes from the starting position, so it ends exactly on the target at t = 1.
    Tween::Play(*this, Motion::Between<float>(0, 1, 0.3f, Ease::OutQuad,
                                              [layer = m_VisualLayer, from, target](float t) {
                                                  if (layer) layer->SetPosition(glm::mix(from, target, t));
                                              }));
}

void BoardObject::SetHighlighted(bool value) {
    if (value == m_Highlighted) return;
    // Remembered even when there are no pictures to show it.
    m_Highlighted = value;
    ObjectPictures* pictures = Pictures();
    if (!pictures || !m_VisualLayer) return;
    const Color rim = m_Board ? m_Board->SelectionRim() : Board::kSelectionRim;
    for (const std::string& alias : GetHighlightedClips())
        pictures->SetHighlight(*m_VisualLayer, alias, value, rim);
}

void BoardObject::SetSelected(bool value) {
    if (value == m_Selected) return;
    m_Selected = value;
    ImplSetSelected(value);
}

void BoardObject::ImplSetSelected(bool value) {
    if (!value) {
        SetHighlighted(false);
        return;
    }
    // Selecting the same object twice in a row punches once.
    Handle<BoardObject>* last = m_Board ? &m_Board->m_LastPunched : nullptr;
    // The board remembers the last object selected, across deselection. Selecting A, A, B, A
    // punches on the first, third and fourth time. An object without a board punches each time,
    // unless its kind never does.
    if (PunchesWhenSelected(Kind()) && !(last && *last == this) && m_VisualLayer) {
        // The running punch is finished first, so that the new one does not start from a scale in
        // mid-swing.
        m_Punch.Complete();
        m_Punch = Tween::Play(*this, Motion::PunchScale(*m_VisualLayer, {0.02f, 0.1f}, 0.3f, 5, 0.5f));
    }
    // Also set by kinds that do not punch: after a fence has been selected, the object before it
    // punches again.
    if (last) *last = *this;
    SetHighlighted(true);
}

// ---- Life

BoardObject::~BoardObject() {
    // OnDestroy may have called Forget already, so the board has to accept a second call for the
    // same object.
    if (m_Board) m_Board->Forget(*this);
}

void BoardObject::Start() {
    OnBoardStart();
}

void BoardObject::OnEnable() {
    // Changes that waited while it was not shown.
    if (m_Dirty != DirtyFlags::NONE && m_Board) m_Board->QueueDirty(*this);
}

void BoardObject::OnDestroy() {
    if (!m_LevelObject) Log::Warning("LEVEL BUYLLL {}", GetNode().Name());
    // Stopped here, so that the tween does not go on scaling the visual layer of an object that is
    // going away.
    m_Punch.Kill();
    if (m_Board) m_Board->Forget(*this);
}

}  // namespace quoffles
