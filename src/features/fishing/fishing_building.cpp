/*
 * Gives fishing buildings their spots: separate board objects at fixed cells, made on restore and
 * saved within the building. ImplRestore reads the state, creates the spots and opens or closes
 * the water around them; a building not yet finished repeats that last step whenever it is
 * modified. GetLevelObjectParams writes the spots back in the same order, so a spot is known by
 * its position in the cell table.
 */
#include "features/fishing/fishing_building.h"

#include <array>
#include <utility>

#include "board/grid/board.h"
#include "board/grid/game_grid.h"
#include "core/data/data_registry.h"
#include "core/data/items/fishing.h"
#include "engine/base/log.h"
#include "engine/data/json_form.h"
#include "engine/data/json_members.h"
#include "engine/runtime/service.h"
#include "features/fishing/fishing_manager.h"
#include "features/fishing/fishing_spots.h"
#include "objects/buildings/building_factory.h"
#include "sdk/lang/lang.h"

namespace quoffles::Fishing {
namespace {

// The order matters: saved spots are matched to these cells by index, so reordering a table would
// hand one spot's state to another.
constexpr std::array<SpotCell, 3> kTackleSpots{{{93, 100, 1}, {89, 102, 1}, {83, 99, 1}}};
constexpr std::array<SpotCell, 4> kCordonSpots{{{237, 119, 9}, {230, 127, 9}, {234, 121, 9}, {236, 116, 9}}};
constexpr std::array<SpotCell, 3> kCrabSpots{{{132, 224, 8}, {135, 220, 8}, {133, 215, 8}}};

/// Kinds of the fishing group that carry no spots.
bool HasNoSpots(std::string_view kind) {
    return kind == "bl_cool_place" || kind == "bl_dock";
}

}  // namespace

void FishingBuilding::FishingBuildingLevelObjectParams::Members(JsonMembers& m) {
    BuildingLevelObjectParams::Members(m);
    m.OmitIfNull("spots_v2", spots_v2);
}

// Other kinds get an empty span, which makes the loops over it do nothing.
std::span<const SpotCell> FishingBuilding::SpotCells(std::string_view kind) {
    if (kind == FISHING_TACKLE) return kTackleSpots;
    if (kind == FARTHEST_CORDON) return kCordonSpots;
    if (kind == CRAB_TRAPS) return kCrabSpots;
    return {};
}

std::vector<Cell> FishingBuilding::AdditionalAreaCells(std::string_view kind) {
    std::vector<Cell> cells;
    if (kind != FISHING_TACKLE) return cells;
    // Six rows of 17 cells, one of 15 and one of 13 make exactly 130.
    cells.reserve(130);
    for (int y = 95; y <= 100; ++y)
        for (int x = 80; x <= 96; ++x) cells.emplace_back(x, y);
    for (int x = 82; x <= 96; ++x) cells.emplace_back(x, 101);
    for (int x = 83; x <= 95; ++x) cells.emplace_back(x, 102);
    return cells;
}

void FishingBuilding::ImplRestore(const Json& params) {
    const auto saved = ReadParams<FishingBuildingLevelObjectParams>(params);
    // Comes first, since the kind and the state read below are the building's restored ones.
    RestoreFrom(saved);
    if (const auto* table = DataRegistry::Find<Data::FishingBuildings>())
        m_FishingInfo = table->FindItem(Kind());
    // In a friend's valley the building stands without spots, and its water area is left as it is.
    if (GetValleyMode() == ValleyMode::FRIEND || HasNoSpots(Kind())) return;
    CreateSpots(saved);
    UpdateMaelstromsArea();
    if (GetState() != State::FINISHED && !m_FollowsRepair) {
        // The water opens once the building is repaired.
        m_FollowsRepair = true;
        evObjectModified.Connect(*this, [this](BoardObject&) { UpdateMaelstromsArea(); });
    }
}

void FishingBuilding::CreateSpots(const FishingBuildingLevelObjectParams& params) {
    // Clears what an earlier restore made, so that a repeated one doesn't double the spots.
    DestroySpots();
    Board* board = GetBoard();
    if (!board) return;
    const std::span<const SpotCell> cells = SpotCells(Kind());
    // Fish spots take their numbers from the table row, which is dereferenced below; crab traps
    // need none and so go on without it.
    if (!IsCrabTraps() && !m_FishingInfo && !cells.empty()) {
        Log::Error("The fishing building {} has no row of the fishing buildings table, so it has no spots",
                   Kind().ToString());
        return;
    }
    FishingManager* manager = FishingManager::Instance().Get();
    const Handle<Component> owner = manager ? Handle<Component>(*manager) : Handle<Component>();
    m_Spots.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A save with fewer entries than cells is accepted: with two texts for the three tackle
        // cells, the third spot starts from an empty string. Surplus entries are ignored.
        const std::string text =
            params.spots_v2 && i < params.spots_v2->size() ? (*params.spots_v2)[i] : std::string();
        const Cell cell(cells[i].x, cells[i].y);
        AbstractFishingSpot* spot = nullptr;
        if (IsCrabTraps()) {
            spot = &CrabSpot::Create(*this, manager, owner, cell, text);
        } else {
            spot = &FishSpot::Create(*this, manager, owner, cell, m_FishingInfo->fishesPerSpot,
                                     m_FishingInfo->cooldown, m_FishingInfo->tenPercentSpeedupers, text);
        }
        // Restored before the handler is connected, so loading a spot doesn't mark the building as
        // modified through it.
        spot->Restore();
        // A change of a spot is a change of the building, which saves it.
        spot->evObjectModified.Connect(*this, [this](BoardObject&) { SetDirty(DirtyFlags::MODIFIED); });
        m_Spots.emplace_back(*spot);
        board->AddBoardObject(*spot, false);
    }
}

void FishingBuilding::DestroySpots() {
    Board* board = GetBoard();
    for (const Handle<AbstractFishingSpot>& spot : m_Spots) {
        if (!spot) continue;
        // The spot leaves the board before its node is destroyed, so that the board isn't left
        // holding an object that is going away.
        if (board) board->RemoveBoardObject(*spot);
        spot->GetNode().Destroy();
    }
    m_Spots.clear();
}

void FishingBuilding::UpdateMaelstromsArea() {
    Board* board = GetBoard();
    if (!board) return;
    // Area 0 stands for closed water here: until the building is finished its cells get 0, and
    // afterwards the area from the table.
    const bool finished = GetState() == State::FINISHED;
    GameGrid& grid = board->Grid();
    for (const SpotCell& cell : SpotCells(Kind())) {
        const Cell at(cell.x, cell.y);
        if (grid.IsInGrid(at)) grid.SetAreaID(at, finished ? cell.area : 0);
    }
    // A spot is tapped by its outline, which only an open area gives it.
    for (const Handle<AbstractFishingSpot>& spot : m_Spots)
        if (spot) spot->SetDirty(DirtyFlags::COLLIDER);
    const std::span<const SpotCell> spots = SpotCells(Kind());
    // The extra water joins the area of the first spot, so it opens and closes together with the
    // spots.
    const int area = spots.empty() ? 0 : spots.front().area;
    for (const Cell& cell : AdditionalAreaCells(Kind())) {
        if (!grid.IsInGrid(cell)) continue;
        grid.SetAreaID(cell, finished ? area : 0);
        // The water by the tackle belongs to it whatever its state, so that nothing is put there.
        board->SetBusy(*this, cell, {1, 1});
    }
}

Json FishingBuilding::GetLevelObjectParams() const {
    FishingBuildingLevelObjectParams params;
    WriteLevelObjectParams(params);
    // A building without spots leaves the member unset, and it is then omitted from the save.
    if (!m_Spots.empty()) {
        std::vector<std::string> spots;
        spots.reserve(m_Spots.size());
        // A lost spot still writes an entry, "null", because leaving it out would shift the later
        // spots onto the wrong cells.
        for (const Handle<AbstractFishingSpot>& spot : m_Spots)
            spots.push_back(spot ? SerializeParams(spot->GetLevelObjectParams()) : std::string("null"));
        params.spots_v2 = std::move(spots);
    }
    return ToJson(params);
}

std::string FishingBuilding::GetHintDesc() const {
    if (GetState() != State::FINISHED) return Building::GetHintDesc();
    return Lang::GetString(IsCrabTraps() ? "crab_trap_craft" : "fishing_craft");
}

void FishingBuilding::OnRemovedFromBoard() {
    // The spots are board objects in their own right and would otherwise stay behind on the water.
    DestroySpots();
    Building::OnRemovedFromBoard();
}

// Both groups share one class; IsCrabTraps later decides which sort of spot is made. This has to
// run before buildings of these groups are created, or they would not get this class.
void RegisterFishingKinds() {
    BuildingKinds& buildings = Service<BuildingKinds>();
    const auto maker = [](BoardObjectFactory& factory, LevelObjectPtr record, Cell offset,
                          std::optional<Vec2i> size, bool realUseOffset) -> Building& {
        return factory.Create<FishingBuilding>(std::move(record), offset, size, realUseOffset);
    };
    buildings.RegisterGroupClass(BuildingGroup::FISHING, maker);
    buildings.RegisterGroupClass(BuildingGroup::CRAB_TRAPS, maker);
}

}  // namespace quoffles::Fishing
