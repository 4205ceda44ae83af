#pragma once

#include <optional>
#include <vector>

#include "board/ground/valley_land.h"
#include "core/level/cell.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace quoffles {

class BoardObject;
class MeshDrawable;

/// The cell markers under an object that the player moves, and the test of whether it may be put down
/// where it hovers. The footprint's markers are all green while the place is free and all red while it is
/// not; a ring around it shows, fading with distance, the cells of the objects nearby. Objects that block
/// the place are tinted.
///
/// It lives on a node of its own, active only while something moves. The markers are pooled records drawn
/// as one mesh on the ground.
class ObjectGrid final : public Component {
public:
    static constexpr int kOffsetSize = 16;
    /// The pool holds the overlay of an object of up to this many cells a side without growing.
    static constexpr int kPooledSide = 11;
    static constexpr Color kFreeColor{0, 1, 0, 1};
    static constexpr Color kBusyColor{1, 0, 0, 1};
    static constexpr Color kGrayColor{1, 1, 1, 1};
    static constexpr Color kCollisionColor{1, 0.5f, 0.5f, 0.75f};
    /// Under the objects, over the land.
    static constexpr int kSortLayer = -5;
    /// Where no placement tests a group: the fishing and crab spots.
    static constexpr char kMaelstrom[] = "maelstrom";

    struct Marker {
        Vec2i offset{};  ///< (a, b): the cell is the object's position minus this.
        Cell cell{};
        Color color = kFreeColor;
        bool shown = false;
        bool footprint = false;
    };

    /// `land` tells water and cliffs, where nothing stands; without it every cell is land.
    explicit ObjectGrid(std::optional<ValleyLand> land = std::nullopt) : m_Land(std::move(land)) {}

    /// On a new inactive node "ObjectGrid" below `parent`, with the shipped valley's land.
    static ObjectGrid& AddTo(Node& parent);

    /// Lays the overlay out for `obj`, or clears it with null.
    void SetBoardObject(BoardObject* obj);
    BoardObject* GetBoardObject() const { return m_BoardObject.Get(); }

    /// With an object, tests its place unless it has neither changed cell nor flip since the last test.
    bool IsReady();
    bool HasCollisions() { return !IsReady(); }

    /// In overlay order; only the first ActiveMarkers() belong to the object being moved.
    const std::vector<Marker>& Markers() const { return m_Markers; }
    std::size_t ActiveMarkers() const { return m_Active; }
    /// The marker of cell offset (a, b) from the object's position, or null.
    const Marker* MarkerAt(Vec2i offset) const;
    const std::vector<Handle<BoardObject>>& CollisionObjects() const { return m_CollisionObjects; }

private:
    void Wake() override;
    void Update() override;

    void UpdateGrid(bool force);
    /// Whether `o`, found on a footprint cell, keeps the moved object from standing there.
    bool IsObjectBusy(const BoardObject* o) const;
    bool IsLand(Cell cell) const;
    void ClearCollisions();
    void LayOut(Cell position, Vec2i size);
    void Redraw();

    Handle<MeshDrawable> m_Mesh;
    std::vector<Marker> m_Markers;
    std::size_t m_Active = 0;
    bool m_SpriteRenderersIsReady = false;
    Handle<BoardObject> m_BoardObject;
    bool m_IsFence = false;
    bool m_LocalReady = true;
    bool m_MoveObjectIsTileObject = false;
    std::vector<Handle<BoardObject>> m_CollisionObjects;
    Cell m_PrevTilePosition{};
    bool m_PrevFlipped = false;
    std::optional<ValleyLand> m_Land;
};

}  // namespace quoffles
