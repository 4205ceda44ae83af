#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/objects/board_object.h"
#include "core/data/board/expansions.h"
#include "core/data/board/garbage.h"

namespace quoffles {

class Board;
class Random;

namespace Data {
struct FertilizerItem;
}

/// How many objects one schedule of growth intervals grows in `interval` seconds: the first after the
/// first interval, the second after the first two, and never more than the schedule has intervals. A
/// time exactly equal to a sum counts; a negative one grows nothing.
int GetGarbageGrowthCount(std::span<const int> times, int interval);

/// Grows garbage on the own valley's board: after an absence, spread over the open areas up to each
/// area's maximum of a group, and by fertiliser, on the free places nearest to a cell. Every object it
/// grows is a fresh record of no state, made by `Maker`, restored and put on the board.
class GarbageGrowth {
public:
    /// Makes the object of a record, neither restored nor on the board; null when it cannot.
    using Maker = std::function<BoardObject*(LevelObjectPtr record)>;
    /// The footprint of a kind.
    using SizeOf = std::function<Vec2i(std::string_view kind)>;
    /// Whether a cell lies under water, where nothing grows although the level counts it as land.
    using IsWater = std::function<bool(Cell cell)>;

    /// The area rows and garbage rows in table order.
    GarbageGrowth(Board& board, std::span<const Data::ExpansionItem> areas,
                  std::span<const Data::GarbageItem> garbages, SizeOf sizeOf, Maker maker, Random& random);

    /// Nothing grows where this says; without it no cell is water.
    void SetWater(IsWater isWater) { m_IsWater = std::move(isWater); }
    /// Nothing grows on this cell either, such as the one the hedgehog stands on.
    void KeepFree(Cell cell) { m_KeptFree.insert({cell.x, cell.y}); }

    /// Grows what `timePassed` seconds of absence bring. `events` are the ids of the running events.
    void GrowDailyGarbage(int timePassed, std::span<const int> events);
    /// Grows the fertiliser's garbage near `cell`; gives how many objects it placed, 0 when none could grow.
    int GrowGarbage(const Data::FertilizerItem& fertilizer, Cell cell, std::span<const int> events);

    /// A kind of `group` that may grow on the area, weighted by probability; none when no kind fits.
    std::optional<std::string> ChooseGrowGarbageKind(std::string_view group, int areaId,
                                                     std::span<const int> events, bool allowEmptyExpansions);

private:
    /// The free cells of one area's bounding box: 0 is free, 255 is of no use.
    struct ExpansionMap {
        static constexpr std::uint8_t kFree = 0;
        static constexpr std::uint8_t kTaken = 255;

        Cell offset;
        Vec2i size{0, 0};
        std::vector<std::uint8_t> map;

        bool IsFree(Cell cell) const;
        void Take(Cell cell);
    };
    /// Counts by area and group.
    using Statistics = std::map<int, std::map<std::string, int, std::less<>>>;
    using Totals = Data::ByGarbageGroup<int>;

    bool IsAreaUnlocked(int areaId) const;
    ExpansionMap GetExpansionMap(int areaId) const;
    std::pair<Totals, Totals> GetGarbageToGrow(int timePassed) const;
    Statistics GetGarbageStatistics(bool special) const;
    void GrowGroups(const Totals& totals, Statistics& stats, bool special, std::span<const int> events);
    bool TryGrowGarbageOnExpansion(std::string_view group, int areaId, std::span<const int> events,
                                   Statistics& stats, const Data::ByGarbageGroup<int>& max);
    int TryGrowingSingleUnitOfGarbage(int areaId, Cell near, std::string group, ExpansionMap& map,
                                      std::span<const int> events);
    std::optional<std::string> GetRandomGarbageGroup(int areaId);
    std::optional<Cell> FindRandomFreePlace(Vec2i size, int areaId);
    bool CheckPlace(int areaId, Cell cell, Vec2i size) const;
    std::optional<Cell> FindNearestFreePlace(Cell near, Vec2i size, const ExpansionMap& map, int r) const;
    /// A free cell of the area, on which garbage may stand.
    bool IsFreeLand(Cell cell, int areaId) const;
    /// The cells that the hedgehog stands on to work at the objects on the board are kept free, so that
    /// he is never sent to work across new garbage.
    void KeepWorkPlacesFree();
    bool IsKeptFree(Cell cell) const { return m_KeptFree.contains({cell.x, cell.y}); }
    /// Whether garbage of `size` at `position` leaves the kept cells alone and can be worked at from its
    /// own place beside it.
    bool LeavesWorkPlaces(Cell position, Vec2i size) const;
    /// Puts the object on the board, and keeps its own work place free from then on.
    BoardObject* Grow(std::string_view kind, Cell cell);

    Board& m_Board;
    std::span<const Data::ExpansionItem> m_Areas;
    std::span<const Data::GarbageItem> m_Garbages;
    SizeOf m_SizeOf;
    Maker m_Maker;
    Random& m_Random;
    IsWater m_IsWater;
    std::set<std::pair<int, int>> m_KeptFree;
};

}  // namespace quoffles
