#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/ground/valley_land.h"
#include "board/path/walk_ports.h"
#include "engine/graphics/mesh_drawable.h"
#include "engine/scene/component.h"

namespace quoffles {

/// The land's shapes in the world, in the order in which they are painted over the grass: lighter meadows,
/// the shade of woods, stony ground, sandy banks, water with its foam, snow, paths, and the faces of cliffs.
/// One mesh a shape, so that each is culled on its own; the colours are the vertices' own.
std::vector<Mesh> MakeLandMeshes(const ValleyLand& land);

/// Paints a ValleyLand over the grass, and scatters flowers, tufts and pebbles over the open meadow in
/// `cells` (the board's cells from `first`, `size` of them), the same on every launch. Where the land's
/// dressings hold a cell of an area, their own things are scattered there instead.
class LandPainter final : public Component, public GroundWater {
public:
    /// The little pictures strewn over the grass, and one for how many cells.
    static constexpr int kScatterEvery = 23;
    /// Scattered pictures are gathered in meshes of this many cells a side.
    static constexpr int kScatterBlock = 24;

    explicit LandPainter(ValleyLand land, Vec2i first, Vec2i size);

    const ValleyLand& Land() const { return m_Land; }
    /// Whether the middle of the cell lies in a lake or a river. It serves GroundWater from its start.
    bool IsWater(Cell cell) const override { return m_Land.IsWater(Vec2(cell) + 0.5f); }
    /// The area of each cell of the span, row by row along x; without them no dressing is laid. Set before
    /// the painter starts.
    void SetAreas(std::vector<std::uint8_t> areas);

private:
    void Start() override;
    void Scatter();
    int AreaOf(Vec2i cell) const;

    ValleyLand m_Land;
    std::vector<std::uint8_t> m_Areas;
    Vec2i m_First;
    Vec2i m_Size;
};

}  // namespace quoffles
