#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/grid/board.h"

namespace quoffles {

class JsonMembers;

/// The cells that stay walkable under large objects, by kind: the hedgehog may pass behind or through
/// parts of them. Under such an object a listed cell costs 0.75, any other cell of its two far edges
/// 0.25, and the rest blocks. It serves the board as its KindWalkCosts while it lives.
///
/// The tables lie in "content/board/walk_grids.json": rows of the kinds that share a table and its flat
/// list of cells, x then y, each counted from the object's position towards lower coordinates.
class BuildingGrid final : public Object, public KindWalkCosts {
public:
    static constexpr std::string_view kFile = "content/board/walk_grids.json";

    struct Row {
        std::vector<std::string> kinds;
        std::vector<int> cells;

        void Members(JsonMembers& m);
    };

    /// Reads the shipped tables. Throws FormatError, naming the file, when they cannot be read.
    BuildingGrid();
    /// A later row for a kind replaces an earlier one.
    explicit BuildingGrid(const std::vector<Row>& rows);

    bool IsWalkHash(const BoardObject& obj) const { return m_WalkHash.contains(obj.Kind().ToString()); }
    /// Writes the costs of each footprint cell in the grid, for a kind that has a table.
    bool SetBusy(const BoardObject& obj, GameGrid& grid, Cell pos, Vec2i size) const;
    bool WriteWalkCosts(const BoardObject& obj, GameGrid& grid) override {
        return SetBusy(obj, grid, obj.Position(), obj.Size());
    }

    /// 1 for a listed cell, else 3 on the far edges (x = w - 1 or y = h - 1), else 0. The table is read
    /// in pairs from its end, so that an odd one leaves its first value out.
    static int GetWalkFactor(int x, int y, const std::vector<int>& table, Vec2i size);
    /// 1 blocks; the greater the factor, the cheaper.
    static float CostOf(int factor) { return factor > 0 ? static_cast<float>(4 - factor) * 0.25f : 1.0f; }

    /// Provides the board's KindWalkCosts.
    void Serve() { Port<KindWalkCosts>::Provide(*this); }

private:
    std::unordered_map<std::string, std::vector<int>> m_WalkHash;
};

}  // namespace quoffles
