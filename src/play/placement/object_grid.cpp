/*
 * Tests whether a board object may stand where it is being held, and draws coloured markers for
 * its cells and for occupied cells nearby. SetBoardObject starts or ends the watch. From then on
 * Update and IsReady run UpdateGrid, which does its work again only when the object's cell or flip
 * changes. Each test lays the markers out afresh, judges the footprint cell by cell, tints the
 * objects in the way and rebuilds the mesh. The verdict stays in m_LocalReady.
 */
#include "play/placement/object_grid.h"

#include <cstdlib>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "core/data/board/buildings.h"
#include "core/data/data_registry.h"
#include "core/level/shipped_level.h"
#include "core/values/kinds.h"
#include "engine/base/port.h"
#include "engine/graphics/mesh_drawable.h"
#include "engine/scene/node.h"
#include "ui/images/images.h"

namespace quoffles {
namespace {

/// A marker covers this much of its cell, and lets the ground show through.
constexpr float kMarkerInset = 0.86f;
constexpr float kMarkerOpacity = 0.55f;

/// Those that cannot stand on a tile, nor under one.
bool KeepsOffTiles(std::string_view kind) {
    return Kinds::IsSeedbed(kind) || Kinds::IsFruitTree(kind) || Kinds::IsGarbage(kind) ||
           Kinds::IsGiftBox(kind);
}

bool BuildingCanTile(std::string_view kind) {
    // A kind the workshop does not list gives null and so counts as unable to share its cells with
    // tiles.
    const Data::BuildingItem* building = DataRegistry::WorkshopItems().FindItem(kind);
    return building && building->canTile;
}

}  // namespace

ObjectGrid& ObjectGrid::AddTo(Node& parent) {
    Node& node = parent.AddChild("ObjectGrid");
    ObjectGrid& grid = node.Add<ObjectGrid>(ValleyLand::Shipped(ShippedLevel::kValley));
    // The node starts inactive, so it has to be activated before any marker can be seen.
    node.SetActive(false);
    return grid;
}

void ObjectGrid::Wake() {
    m_Mesh = GetNode().Add<MeshDrawable>();
    m_Mesh->SetSortLayer(kSortLayer);
    // Room for an object of kPooledSide by kPooledSide cells with a border of kOffsetSize all
    // round, the same sum LayOut makes.
    const int side = 2 * kOffsetSize + kPooledSide;
    m_Markers.resize(static_cast<std::size_t>(side) * side);
}

void ObjectGrid::Update() {
    // Without a provider of the load status the test runs at once; with one it waits until the
    // level is loaded.
    const auto& level = Port<LevelImportStatus>::Get();
    if (m_BoardObject && (!level || level->IsLevelLoaded())) UpdateGrid(false);
}

const ObjectGrid::Marker* ObjectGrid::MarkerAt(Vec2i offset) const {
    // Only the first m_Active markers belong to the current layout; those after them may be left
    // over from a larger object.
    for (std::size_t k = 0; k < m_Active; ++k) {
        if (m_Markers[k].offset == offset) return &m_Markers[k];
    }
    return nullptr;
}

void ObjectGrid::ClearCollisions() {
    for (const Handle<BoardObject>& o : m_CollisionObjects) {
        // White takes the collision tint off again. Handles whose object has gone are skipped.
        if (o) o->SetColor(Color::White());
    }
    m_CollisionObjects.clear();
}

bool ObjectGrid::IsReady() {
    // Tests again first, so the answer fits where the object is now and not where it was at the
    // last Update.
    if (m_BoardObject) UpdateGrid(false);
    return m_LocalReady;
}

bool ObjectGrid::IsLand(Cell cell) const {
    if (!m_Land) return true;
    // Land is sampled at the middle of the cell: cell (3, 4) is looked up at (3.5, 4.5).
    const Vec2 middle = Vec2(cell) + 0.5f;
    return !m_Land->IsWater(middle) && !m_Land->IsCliff(middle);
}

// ---- Layout

void ObjectGrid::SetBoardObject(BoardObject* obj) {
    m_BoardObject = obj;
    m_SpriteRenderersIsReady = false;
    m_LocalReady = true;
    m_Active = 0;
    ClearCollisions();
    if (!obj) {
        Redraw();
        return;
    }
    const std::string_view kind = obj->Kind();
    // "dc_fence" is itself 8 characters long, so the bare name is no fence; something must follow
    // it.
    m_IsFence = kind.size() > 8 && kind.starts_with("dc_fence");
    m_MoveObjectIsTileObject = obj->IsTile();
    GetNode().SetWorldPosition(Vec3(Vec2(Isometric::PosToScreen(Vec2(obj->Position()))), 0.5f));
    LayOut(obj->Position(), obj->Size());
    // Must be set before UpdateGrid, which otherwise returns early with the verdict at false. The
    // test is forced because the new object may be in the very cell where the last one was tested.
    m_SpriteRenderersIsReady = true;
    UpdateGrid(true);
}

void ObjectGrid::LayOut(Cell position, Vec2i size) {
    const int w = kOffsetSize;
    const std::size_t count = static_cast<std::size_t>(size.x + 2 * w) * (size.y + 2 * w);
    // The pool grows for the larger objects only.
    if (m_Markers.size() < count) m_Markers.resize(count);
    const Board* board = m_BoardObject->GetBoard();
    std::size_t k = 0;
    for (int a = -w; a < size.x + w; ++a) {
        for (int b = -w; b < size.y + w; ++b) {
            Marker& marker = m_Markers[k++];
            marker.offset = {a, b};
            // Offsets count down from the position, so it is the footprint's highest cell: a 2 by
            // 3 object at (10, 10) covers x 9 to 10 and y 8 to 10.
            marker.cell = position - Cell(a, b);
            marker.color = kFreeColor;
            marker.footprint = a >= 0 && a < size.x && b >= 0 && b < size.y;
            marker.shown = marker.footprint;
            if (marker.footprint) continue;
            const BoardObject* o = board ? board->GetBoardObject(marker.cell, true, true) : nullptr;
            // Distance is counted in steps from offset (0, 0), not from the footprint's edge. The
            // grey fades with it: one step away has alpha (w - 1) / w, and from w steps on nothing
            // is shown.
            const int u = std::abs(a) + std::abs(b);
            if (o && o != m_BoardObject.Get() && u < w) {
                marker.shown = true;
                marker.color = kGrayColor.WithAlpha(static_cast<float>(w - u) / w);
            }
        }
    }
    m_Active = count;
}

// ---- The test

void ObjectGrid::UpdateGrid(bool force) {
    const bool prev = m_LocalReady;
    // False until proven otherwise, so the early return below reports not ready. An object that
    // has not moved gets its previous verdict back.
    m_LocalReady = false;
    BoardObject* obj = m_BoardObject.Get();
    if (!m_SpriteRenderersIsReady || !obj || !obj->GetBoard()) return;

    // The cell comes from where the node is drawn, so the test follows the object while it is
    // moved.
    const Cell c0 = Isometric::ScreenToPos(Vec2(obj->GetNode().WorldPosition()));
    if (!force && c0 == m_PrevTilePosition && obj->Flipped() == m_PrevFlipped) {
        m_LocalReady = prev;
        return;
    }
    ClearCollisions();
    m_PrevTilePosition = c0;
    m_PrevFlipped = obj->Flipped();
    const Vec2i s = obj->Size();
    GetNode().SetWorldPosition(Vec3(Vec2(Isometric::PosToScreen(Vec2(c0))), 0.5f));
    // From here a cell can only turn the verdict to false; one bad cell refuses the whole
    // footprint.
    m_LocalReady = true;
    LayOut(c0, s);

    const Board& board = *obj->GetBoard();
    const GameGrid& grid = board.Grid();
    for (std::size_t k = 0; k < m_Active; ++k) {
        Marker& marker = m_Markers[k];
        if (!marker.footprint) continue;
        const Cell c = marker.cell;
        const int a = marker.offset.x, b = marker.offset.y;
        if (!grid.IsInGrid(c)) {
            m_LocalReady = false;
            marker.shown = false;
            continue;
        }
        if (!grid.IsAreaUnlocked(c) || !IsLand(c)) {
            m_LocalReady = false;
            continue;
        }
        BoardObject* o = m_MoveObjectIsTileObject ? board.GetBoardObject(c, false, true) : nullptr;
        if (!o) o = board.GetBoardObject(c, true, true);
        if (!o) {
            // An empty cell can still refuse, by a block or by its path level.
            if (grid.IsBlock(c) || grid.GetPathLevel(c) >= GameGrid::kBlockingPathLevel) m_LocalReady = false;
            continue;
        }
        if (m_IsFence && o->Kind() == obj->Kind()) {
            // Two fences of a kind may share the cell where both of them end.
            int n = 0;
            for (const Cell& step : {Cell(-1, 0), Cell(0, 1), Cell(1, 0), Cell(0, -1)}) {
                if (board.GetBoardObject(c + step, true, true) == o) ++n;
            }
            // The ends lie along the longer side: for a 1 by 3 fence b 0 and 2 are ends and b 1 is
            // not. The other fence's cell is an end when exactly one neighbour belongs to the same
            // fence (n is 1).
            const bool end = s.y >= s.x ? (b == 0 || b == s.y - 1) : (a == 0 || a == s.x - 1);
            if (n == 1 && end) continue;
        }
        if (o == obj) continue;  // Its own old cells.
        // The list was emptied for this test, so an object is listed here only if an earlier
        // footprint cell met it. It is added once however many cells it covers, and its further
        // cells still refuse.
        const bool listed =
            std::ranges::any_of(m_CollisionObjects, [o](const auto& h) { return h.Get() == o; });
        // A whirlpool, or an object watched already, blocks the cell; a busy one is watched until it is done.
        const bool blocks = o->Group() == kMaelstrom || listed;
        if (!blocks && IsObjectBusy(o)) {
            m_CollisionObjects.emplace_back(*o);
            m_LocalReady = false;
        } else if (blocks || grid.GetPathLevel(c) >= GameGrid::kBlockingPathLevel) {
            m_LocalReady = false;
        }
    }
    for (std::size_t k = 0; k < m_Active; ++k) {
        // The whole footprint takes one colour, set after the loop because the last cell may still
        // change the verdict. Surrounding markers keep their grey.
        if (m_Markers[k].footprint) m_Markers[k].color = m_LocalReady ? kFreeColor : kBusyColor;
    }
    for (const Handle<BoardObject>& o : m_CollisionObjects) o->SetColor(kCollisionColor);
    Redraw();
}

// Busy means that the two cannot share a cell. One of them must be a tile and the other must
// tolerate it: two tiles clash, as do two objects that are not tiles.
bool ObjectGrid::IsObjectBusy(const BoardObject* o) const {
    const BoardObject& m = *m_BoardObject;
    if (m.IsTile()) {
        if (!o) return false;
        if (Kinds::IsBuilding(o->Kind())) return !BuildingCanTile(o->Kind());
        return o->IsTile() || KeepsOffTiles(o->Kind());
    }
    if (!o || !o->IsTile()) return true;
    return KeepsOffTiles(m.Kind());
}

// ---- Drawing

void ObjectGrid::Redraw() {
    Mesh mesh;
    // The markers are laid out in the world; the mesh lies in the node's space, whatever its parent.
    const Affine toLocal = GetNode().LocalToWorld().Inverse();
    const Vec2 across = Vec2(Isometric::kCellSize.x / 2, 0) * kMarkerInset;
    const Vec2 down = Vec2(0, Isometric::kCellSize.y / 2) * kMarkerInset;
    for (std::size_t k = 0; k < m_Active; ++k) {
        const Marker& marker = m_Markers[k];
        if (!marker.shown) continue;
        const Vec2 middle(Isometric::PosToScreen(Vec2(marker.cell)));
        // The opacity multiplies the marker's own alpha, so a grey marker at 0.5 is drawn at
        // 0.275.
        const Color color = marker.color.WithAlpha(marker.color.a * kMarkerOpacity);
        const auto corner = [&](Vec2 point) { return Vertex{toLocal.Apply(point), {}, color}; };
        mesh.AddQuad(corner(middle + down), corner(middle + across), corner(middle - down),
                     corner(middle - across));
    }
    m_Mesh->SetMesh(std::move(mesh));
}

}  // namespace quoffles
