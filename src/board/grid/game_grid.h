#pragma once

#include <atomic>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "core/level/areas.h"
#include "engine/base/signal.h"

namespace quoffles {

namespace GameGridCell {

/// What the level allows on a cell.
enum Permission : std::uint8_t { PERM_NOT_A_CELL, PERM_EXPANSION, PERM_PATH, PERM_ROAD };

}  // namespace GameGridCell

/// What is known of each cell of a level, and which of its areas are open. A cell outside the grid stands
/// for the nearest one on the edge.
///
/// Only the main thread may change it, but any thread may call the const functions meanwhile. Each answer
/// is then either the old value or the new one.
class GameGrid {
public:
    static constexpr Vec2i kDefaultGridSize{330, 350};
    static constexpr Cell kDefaultGridOffset{-52, -65};
    static constexpr int kMaxAreaId = 31;
    /// Nobody walks on a cell whose path level is this or more.
    static constexpr float kBlockingPathLevel = 1;

    /// All areas begin locked. Throws std::invalid_argument for a grid without cells, too many areas, or
    /// an area that reaches outside.
    explicit GameGrid(std::span<const Areas> areas, Vec2i size = kDefaultGridSize,
                      Cell offset = kDefaultGridOffset);

    Cell Offset() const { return m_Bounds.min; }
    Vec2i Size() const { return m_Bounds.max - m_Bounds.min + 1; }
    const CellRect& Bounds() const { return m_Bounds; }
    std::size_t CellCount() const { return m_Cells.size(); }

    bool IsInGrid(Cell cell) const { return m_Bounds.Contains(cell); }
    /// The cell's place in an array of CellCount elements, where x varies fastest.
    std::size_t ToGridIndex(Cell cell) const {
        const Vec2i local = glm::clamp(cell, m_Bounds.min, m_Bounds.max) - m_Bounds.min;
        return local.x + static_cast<std::size_t>(Size().x) * local.y;
    }
    /// The same without the clamping: outside the grid it names no cell, or another one.
    std::ptrdiff_t ToUncroppedGridIndex(Cell cell) const {
        const Vec2i local = cell - m_Bounds.min;
        return local.x + static_cast<std::ptrdiff_t>(Size().x) * local.y;
    }

    /// Calls `visit` with each cell of `rect` that lies in the grid.
    template <class Visitor>
    void ForEachCell(const CellRect& rect, Visitor visit) const {
        const CellRect inside = rect.Intersection(m_Bounds);
        for (int y = inside.min.y; y <= inside.max.y; ++y) {
            for (int x = inside.min.x; x <= inside.max.x; ++x) visit(Cell(x, y));
        }
    }

    // ---- Standing and walking

    GameGridCell::Permission GetCellPermissions(Cell cell) const {
        return static_cast<GameGridCell::Permission>(BitsOf(cell) & kPermissionBits);
    }
    /// Whether nothing can be put there: the cell is no part of the valley, or an object stands on it.
    bool IsBlock(Cell cell) const;
    /// Of the cell nearest to a point of the board, halves going to the even neighbour.
    bool IsBlock(Vec2 point) const;
    void Block(Cell cell) { SetBits(cell, BitsOf(cell) | kBusyBit); }
    void Unblock(Cell cell) { SetBits(cell, BitsOf(cell) & ~kBusyBit); }

    /// What a step onto the cell costs; 0 on free ground.
    float GetPathLevel(Cell cell) const { return m_Walkability[ToGridIndex(cell)].load(kOrder); }
    void SetPathLevel(Cell cell, float level) { m_Walkability[ToGridIndex(cell)].store(level, kOrder); }
    /// Throws std::out_of_range for an index that names no cell.
    void SetPathLevel(std::size_t index, float level) { m_Walkability.at(index).store(level, kOrder); }

    // ---- Areas. Of an id, only the lowest five bits count.

    /// 0 where there is no area.
    int GetAreaID(Cell cell) const { return BitsOf(cell) >> kAreaShift; }
    void SetAreaID(Cell cell, int id);

    bool IsAreaUnlocked(int id) const { return (m_UnlockedAreas.load(kOrder) & AreaBit(id)) != 0; }
    bool IsAreaUnlocked(Cell cell) const { return IsAreaUnlocked(GetAreaID(cell)); }
    /// Unlocking notifies even when the area was open already; locking never does.
    void SetAreaUnlocked(int id, bool unlocked, bool notify = true);
    std::set<int> GetUnlockedAreas() const;

    /// The rectangle around the area's expansion cells. Throws std::out_of_range for an id that no area has.
    const CellRect& GetAreaDimensions(int id) const;

    Signal<int> evAreaUnlocked;

private:
    static constexpr unsigned kPermissionBits = 3;
    static constexpr unsigned kBusyBit = 4;
    static constexpr unsigned kAreaShift = 3;
    static constexpr auto kOrder = std::memory_order_relaxed;

    static std::uint32_t AreaBit(int id) { return 1u << (id & kMaxAreaId); }

    unsigned BitsOf(Cell cell) const { return m_Cells[ToGridIndex(cell)].load(kOrder); }
    void SetBits(Cell cell, unsigned bits) { m_Cells[ToGridIndex(cell)].store(bits, kOrder); }
    void AddCells(std::span<const Cell> cells, int areaId, GameGridCell::Permission permission);

    CellRect m_Bounds;
    std::vector<std::atomic<std::uint8_t>> m_Cells;
    std::vector<std::atomic<float>> m_Walkability;
    std::vector<CellRect> m_ExpansionDimensions;  ///< The first is that of area 1.
    std::atomic<std::uint32_t> m_UnlockedAreas = 0;
};

}  // namespace quoffles
