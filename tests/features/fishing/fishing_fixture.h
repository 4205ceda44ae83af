/*
 * Sets up what the fishing tests share: a board of water, the tables and clips of two fishing
 * buildings, and 20 gold. The constructor fills tables and level data and registers the fishing
 * kinds, after which Tackle() and CrabTraps() can place buildings through PlaceBuilding(). The
 * static helpers then reach a building's spots and saved params by index, and supply ready-made
 * orders.
 */
#pragma once

#include <string>
#include <vector>

#include "core/data/items/fishing.h"
#include "engine/data/json_form.h"
#include "features/fishing/fishing_building.h"
#include "features/fishing/fishing_spots.h"
#include "tests/objects/buildings/building_fixture.h"

namespace quoffles::Fishing {

using State = FishSpot::State;
using CrabState = CrabSpot::State;

/// The water of the tackle and of the crab traps, in one area.
struct WaterBoard {
    static std::vector<Areas> Water() {
        Areas area;
        for (int y = 90; y < 230; ++y)
            for (int x = 70; x < 150; ++x) area.expansions.emplace_back(x, y);
        return {area};
    }

    // Size and origin repeat the loop bounds of Water(): 150 - 70 = 80 by 230 - 90 = 140 cells,
    // starting at (70, 90). Change them together.
    explicit WaterBoard(Node& root)
        : board(std::make_unique<GameGrid>(Water(), Vec2i(80, 140), Cell(70, 90)), {}),
          parent(root.AddChild("Water")) {}

    Board board;
    Node& parent;
};

/// The fishing tackle, whose spots allow three casts and then rest for 600 s, and the crab traps.
class FishingBuildingTest : public BuildingTest {
protected:
    FishingBuildingTest() {
        UseTable<Data::Buildings>(R"([
            {"kind": "bl_fishing_tackle", "group": "fishing", "steps": 2, "startPrice": "10C"},
            {"kind": "bl_crab_traps", "group": "crab_traps", "steps": 2, "startPrice": "10C"}])");
        // A fixture derived from this one can call UseTable again for the same type to put richer
        // rows in place of these.
        UseTable<Data::FishingBuildings>(R"([
            {"kind": "bl_fishing_tackle", "lures": ["lu_worm"], "fishesPerSpot": 3, "cooldown": 600,
             "goldSpeedup": 4, "tenPercentSpeedupers": ["ra_leaf 3"]},
            {"kind": "bl_crab_traps", "constantOrder": "fs_random_base_crab"}])");
        Provide<ImportLevelData>(ImportLevelData::Kinds{
            {"bl_fishing_tackle", {Clips({{"complete", 3}, {"ruins", 3}, {"chair", 1}}), Vec2i(7, 6)}},
            {"bl_crab_traps", {Clips({{"complete", 3}, {"ruins", 3}}), Vec2i(6, 5)}},
            {"maelstrom",
             {Clips({{"maelstrom", 4},
                     {"float", 4},
                     {"fish_loader", 4},
                     {"trap1", 4},
                     {"trap2", 4},
                     {"trap2_a", 4}}),
              Vec2i(1, 1)}},
        });
        // Needed before a building is placed, since PlaceBuilding expects the factory to return a
        // FishingBuilding.
        RegisterFishingKinds();
        m_Water.board.Grid().SetAreaUnlocked(1, true);
        // The gold checks count from this sum: a speedup for 4 leaves 16, one for 3 leaves 17.
        m_Player.Gold().Set(20);
    }

    FishingBuilding& Tackle(std::string params = R"({"state":"finished"})") {
        return PlaceBuilding("bl_fishing_tackle", {100, 110}, std::move(params));
    }

    FishingBuilding& CrabTraps(std::string params = R"({"state":"finished"})") {
        return PlaceBuilding("bl_crab_traps", {144, 222}, std::move(params));
    }

    /// A building restored from its record, as a loaded valley places it.
    FishingBuilding& PlaceBuilding(std::string_view kind, Cell cell, std::string params) {
        auto record = std::make_shared<LevelObject>(LevelObject::Create(kind, cell, std::move(params)));
        BoardObjectFactory factory(m_Water.board, m_Water.parent, ValleyMode::SELF,
                                   &Service<ImportLevelData>());
        // The cast is to a reference, so a kind that yields another class throws std::bad_cast
        // here instead of failing later in a test.
        auto& building = dynamic_cast<FishingBuilding&>(BuildingFactory::Create(factory, std::move(record)));
        // The saved state is applied before the board takes the building.
        building.Restore();
        m_Water.board.AddBoardObject(building);
        return building;
    }

    // A spot of the other sort makes the cast throw, so use Fish with the tackle and Crab with the
    // crab traps.
    static FishSpot& Fish(const FishingBuilding& building, std::size_t i) {
        return dynamic_cast<FishSpot&>(*building.Spots()[i]);
    }
    static CrabSpot& Crab(const FishingBuilding& building, std::size_t i) {
        return dynamic_cast<CrabSpot&>(*building.Spots()[i]);
    }
    static std::string SpotParams(const FishingBuilding& building, std::size_t i) {
        // The entry is itself JSON text, so a caller that wants a field has to parse it once more.
        return building.GetLevelObjectParams()["spots_v2"].AsArray().at(i).AsText();
    }
    static Order FishOrder() {
        return {"fs_perch_bronze", {}, {}, "fs_perch_bronze", 1, {{"Coins", 5}}, std::nullopt};
    }
    static Order CrabOrder() {
        // The order's one item is the trap, which the spot then reports as its Trap().
        return {"fs_random_base_crab", {"fs_crab_bronze"}, {{"ra_crab_trap", 1}}, "fs_crab_bronze", 1, {},
                std::nullopt};
    }

    // Made before the constructor's body runs, which unlocks its area; Root() is ready by then
    // because the base class comes first.
    WaterBoard m_Water{Root()};
};

}  // namespace quoffles::Fishing
