#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/animation/animation_timeline.h"
#include "board/objects/dirty_flags.h"
#include "core/level/level_object.h"
#include "engine/animation/tween.h"
#include "engine/base/signal.h"
#include "engine/data/json_form.h"
#include "engine/scene/component.h"

namespace quoffles {

class Board;
class JsonMembers;

using LevelObjectPtr = std::shared_ptr<LevelObject>;

/// Everything that stands on the board: tiles, decor and all that the hedgehog works on. It shows its
/// record, which it shares with the level: moving or flipping it changes what the level saves.
///
/// Its node has the visual layer as the first child, and may have a collision layer as the second. A
/// BoardObjectFactory makes it; then it is restored, once, before it joins the board.
class BoardObject : public Component, public TimelineOwner {
public:
    static constexpr std::string_view C_MAIN = "main";
    static constexpr std::string_view C_GROUND = "ground";
    static constexpr std::string_view C_SHADOW = "shadow";
    /// Made without a collision layer in a friend's valley, so that nothing there can be tapped, unless a
    /// class says otherwise.
    static constexpr bool kTappableInFriendValleys = false;

    /// Leaves its board, if OnDestroy has not: an object that never woke gets none.
    ~BoardObject() override;

    /// A part of the object, such as a wing of a building. Its footprint has its own size, and its front
    /// corner lies `offset` cells before the object's position.
    struct SubObject {
        Handle<Node> obj;
        Cell offset{0, 0};
        bool realUseOffset = false;
        Vec2i size{1, 1};
    };

    /// The saved state changed. Raised by the pass after the frame's updates, or at once by a forced
    /// SetModified.
    Signal<BoardObject&> evObjectModified;

    // ---- The record

    const LevelObject& Record() const { return *m_LevelObject; }
    const LevelObjectPtr& RecordPtr() const { return m_LevelObject; }
    const std::string& Id() const { return m_LevelObject->id; }
    const StringId& Kind() const { return m_LevelObject->kind; }
    Cell Position() const { return m_LevelObject->pos; }
    bool Flipped() const { return m_LevelObject->flipped; }
    /// Counts as a change once restored. Either way the node moves.
    void SetPosition(Cell position);
    void SetFlipped(bool flipped);

    /// The footprint, swapped while flipped.
    Vec2i Size() const { return m_LevelObject->flipped ? Vec2i(m_Size.y, m_Size.x) : m_Size; }
    Vec2i RealSize() const { return m_Size; }
    /// The cells that it stands on.
    CellRect Footprint() const { return CellRect::Footprint(Position(), Size()); }
    Cell Offset() const { return m_RealUseOffset ? m_Offset : Cell(0, 0); }
    Vec2 ImageOffset() const { return m_RealUseOffset && m_ImageOffset ? *m_ImageOffset : Vec2(0); }
    Vec2 RealImageOffset() const { return m_ImageOffset.value_or(Vec2(0)); }
    /// In cells, swapped while flipped.
    Vec2i ImageSize() const override;
    bool IsFlipped() const override { return Flipped(); }

    ValleyMode GetValleyMode() const { return m_ValleyMode; }
    /// Objects of the own valley report their changes to the level's store.
    virtual bool Persistent() const { return m_ValleyMode == ValleyMode::SELF; }
    bool Restored() const { return m_Restored; }
    /// Null until a factory has made it.
    Board* GetBoard() const { return m_Board; }

    // ---- What it can do. The board asks these, never what class an object is.

    virtual bool CanMove() const = 0;
    virtual bool CanSelect() const = 0;
    virtual bool CanRotate() const { return false; }
    virtual bool CanPutToStorage() const { return false; }
    /// A tile lies under other objects, in a layer of its own, and never hinders walking.
    virtual bool IsTile() const { return false; }
    /// What walking over one of its cells costs: `frontEdge` for the cells of its two front edges. From 1 on
    /// the cell blocks.
    virtual float WalkCost(bool frontEdge) const { return frontEdge ? 1.0f : 2.0f; }
    /// Quests count placements by it: "ac_place_" + group.
    virtual std::string Group() const = 0;
    /// Whether the class draws its own mirrored art, where others are mirrored by scale.
    virtual bool UseLeftRight() const { return false; }
    /// Objects with one key look alike, and may share an outline.
    virtual std::string ColliderCacheKey() const;

    // ---- Changes

    DirtyFlags Dirty() const { return m_Dirty; }
    /// Leaves MODIFIED out until restored.
    void SetDirty(DirtyFlags flags);
    void ResetDirty(DirtyFlags flags) { m_Dirty = m_Dirty & ~flags; }
    /// With `force` the change is reported at once, even before restoring; otherwise by the next pass.
    void SetModified(bool force = false);
    /// Reads the record's state. Once only, before the object joins the board. A state that the class
    /// refuses is logged, and the object takes its empty state.
    void Restore();

    /// Handles what waits, in the order of the flags. A flag that no class handles stays. Called by the
    /// board after the frame's updates; an object that is not shown has only MODIFIED handled.
    void RunDirtyPass(bool shown);

    // ---- Parts

    const std::optional<std::vector<SubObject>>& SubObjects() const { return m_SubObjects; }
    /// Without `obj` it also sets the object's own image: its offset and size.
    void AddSubObject(Node* obj, Cell offset, Vec2i size, bool realUseOffset);
    void AddSubObject(int x, int y, int width, int height, bool realUseOffset = false) {
        AddSubObject(nullptr, {x, y}, {width, height}, realUseOffset);
    }
    void ClearSubObjects();

    // ---- Pictures, through ObjectPictures

    Node* VisualLayer() const { return m_VisualLayer.Get(); }
    Node* CollisionLayer() const { return m_CollisionLayer.Get(); }
    /// Where hints and bars stand, from the node.
    Vec2 IconPosition() const;
    /// The world point at the middle of the footprint, at the depth of its front.
    Vec3 CursorPoint() const { return ImplGetObjectCursorPoint(); }

    /// Shows a clip on the footprint.
    void AddAnimation(std::string_view name, ModeFlags flags, std::string_view alias = {},
                      std::uint32_t count = 1);
    void AddAnimation(std::string_view name, ModeFlags flags, Vec2 offset, Vec2 zOffset,
                      std::string_view alias = {}, std::uint32_t count = 1);
    /// Whether it has a clip of that name; false without pictures.
    bool HasAnimation(std::string_view name) const;
    /// Null for a clip that it lacks, or without pictures.
    AnimationPtr FindAnimation(std::string_view name) const;
    /// The clip shown under `alias`; null for none.
    AnimationPtr AnimationOf(std::string_view alias) const;
    /// Does nothing for an alias that is not shown.
    void RemoveAnimation(std::string_view alias);
    /// Holds the layer of `alias` at `frame`.
    void GotoAndStop(std::string_view alias, int frame);
    /// Clips for this object alone, beside those of its kind.
    void AddClips(const AnimationSet& clips);
    void RemoveClips(const AnimationSet& clips);
    /// Shows an effect from the object's node.
    void AddAnimationFX(std::string_view name, ModeFlags flags, Vec2 offset = Vec2(0),
                        std::string_view alias = {}, std::uint32_t count = 1);
    /// An empty name takes it away.
    virtual void SetGround(std::string_view animname, int frameidx, ModeFlags flags = ModeFlags::NONE);
    virtual void SetShadow(std::string_view animname, int frameidx = -1);
    /// Multiplies the colours of all its sprites.
    void SetColor(Color color);
    void ResetVisualLayerPosition(bool useFX = false);

    bool Highlighted() const { return m_Highlighted; }
    bool Selected() const { return m_Selected; }
    void SetSelected(bool value);
    /// The tap's action of interactive objects.
    virtual void Action() {}

    /// A params record read from the record's "param", or its empty state when there is none or it does
    /// not fit.
    template <class Params>
    static Params ReadParams(const Json& params);
    /// The record's "param": compact JSON, and "null" for none.
    static std::string SerializeParams(const Json& params) { return params.Dump(); }

protected:
    friend class Board;
    friend class BoardObjectFactory;

    // ---- What classes add. The board calls the first two.

    virtual void OnAddedToBoard() {}
    virtual void OnRemovedFromBoard() {}
    /// `params` is the record's "param" as JSON: null when there is none or it is no JSON.
    virtual void ImplRestore(const Json& /*params*/) {}
    virtual void OnRestore() {}
    virtual void OnCreate() {}
    /// Once, when first shown, before its first frame.
    virtual void OnBoardStart() {}

public:
    /// The state to save in "param": null for a class that keeps none.
    virtual Json GetLevelObjectParams() const { return nullptr; }
    /// The clip that shows it; by default that of the alias "main".
    virtual AnimationPtr MainAnimation() const;

protected:
    virtual void SetHighlighted(bool value);
    virtual void ImplSetSelected(bool value);
    virtual Vec3 ImplGetObjectCursorPoint() const;
    /// The aliases of the clips that light up with it.
    virtual std::vector<std::string> GetHighlightedClips() const { return {std::string(C_MAIN)}; }
    /// True when the flag has been dealt with.
    virtual bool HandleDirtyFlag(DirtyFlags flag);
    virtual void UpdateCollider();
    virtual void UpdateFlip();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateTransform();

    Board* m_Board = nullptr;
    LevelObjectPtr m_LevelObject;
    ValleyMode m_ValleyMode = ValleyMode::SELF;
    Vec2i m_Size{1, 1};
    Cell m_Offset{0, 0};
    bool m_RealUseOffset = false;
    std::optional<Vec2> m_ImageOffset;
    std::optional<Vec2i> m_ImageSize;
    bool m_Restored = false;
    DirtyFlags m_Dirty = DirtyFlags::NONE;
    Handle<Node> m_Shadow;
    Handle<Node> m_Ground;
    bool m_Highlighted = false;
    bool m_Selected = false;
    std::optional<std::vector<SubObject>> m_SubObjects;
    Handle<Node> m_VisualLayer;
    Handle<Node> m_CollisionLayer;
    Tween m_Punch;

    // The board's bookkeeping.
    std::vector<std::list<BoardObject*>::iterator> m_BoardEntries;  ///< Where it is in the board's list.
    std::vector<CellRect> m_Marked;  ///< The cells that the board marked as its own, until freed.
    bool m_AwaitsPass = false;       ///< In the board's list of dirty objects.
};

template <class Params>
Params BoardObject::ReadParams(const Json& params) {
    if (params.IsNull()) return {};
    try {
        return FromJson<Params>(params);
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace quoffles
