#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "objects/buildings/building.h"

namespace quoffles {

namespace Data {
struct FishingBuildingItem;
}

namespace Fishing {

class AbstractFishingSpot;

/// A spot's cell and the area that it belongs to once its building stands.
struct SpotCell {
    int x = 0;
    int y = 0;
    int area = 0;
};

/// A building with fishing spots on the water beside it: fish spots, or crab-trap spots. It makes its spots
/// at fixed cells at every restore, saves their params among its own, and opens their water to the player
/// only once it is finished.
class FishingBuilding final : public Building {
public:
    static constexpr std::string_view FISHING_TACKLE = "bl_fishing_tackle";
    static constexpr std::string_view FARTHEST_CORDON = "bl_farthest_cordon";
    static constexpr std::string_view CRAB_TRAPS = "bl_crab_traps";

    struct FishingBuildingLevelObjectParams : BuildingLevelObjectParams {
        /// Each spot's params as JSON text, in spot order.
        std::optional<std::vector<std::string>> spots_v2;

        void Members(JsonMembers& m);
    };

    /// The spot cells of a building kind, in spot order; empty for a kind without spots.
    static std::span<const SpotCell> SpotCells(std::string_view kind);
    /// The cells around the spots that belong to the building, for the kinds that have them.
    static std::vector<Cell> AdditionalAreaCells(std::string_view kind);

    bool IsCrabTraps() const { return Kind() == CRAB_TRAPS; }
    std::span<const Handle<AbstractFishingSpot>> Spots() const { return m_Spots; }

    Json GetLevelObjectParams() const override;
    std::string GetHintDesc() const override;

protected:
    void ImplRestore(const Json& params) override;
    void OnRemovedFromBoard() override;
    BuildingLevelObjectParams CreateLevelObjectParams() const override { return {}; }

private:
    void CreateSpots(const FishingBuildingLevelObjectParams& params);
    void DestroySpots();
    void UpdateMaelstromsArea();

    const Data::FishingBuildingItem* m_FishingInfo = nullptr;
    std::vector<Handle<AbstractFishingSpot>> m_Spots;
    bool m_FollowsRepair = false;
};

/// Gives the fishing buildings their class. At launch, once the fishing tables are registered.
void RegisterFishingKinds();

}  // namespace Fishing
}  // namespace quoffles
