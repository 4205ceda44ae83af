#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/data/json_members.h"
#include "objects/crops/garden_object.h"
#include "objects/tasks/friend_valley_task.h"
#include "objects/tasks/own_valley_task.h"

namespace quoffles {

class BoardObjectFactory;

namespace Data {
struct FlowerbedItem;
}

/// A bed that goes round a cycle of seven iterations: weeds (1, 3, 5), each followed by growing on the
/// game clock (2, 4, 6), then the harvest (7), one flower a step, after which it starts again. It shows the
/// clip "step" + iteration, whose last frame is its shadow.
class Flowerbed final : public GardenObject {
public:
    static constexpr int kIterations = 7;
    /// A visitor helps with it in a friend's valley, for action points.
    static constexpr bool kTappableInFriendValleys = true;

    struct FlowerbedLevelObjectParams {
        int iteration = 0;
        int progress = 0;
        double growStartTime = 0;

        void Members(JsonMembers& m);
    };

    class FlowerbedTask;
    class FlowerbedCutWeedsTask;
    class FlowerbedHarvestTask;
    class FriendFarmFlowerbedHarvestTask;

    /// Throws std::invalid_argument for a kind that the table lacks.
    static Flowerbed& Create(BoardObjectFactory& factory, LevelObjectPtr record);

    const Data::FlowerbedItem& Item() const { return *m_DataItem; }
    int Iteration() const { return m_Iteration; }
    /// 1 to 7; throws std::out_of_range for anything else.
    void SetIteration(int iteration);
    /// On to the next iteration, 1 after 7. A growing one starts now.
    void NextStep();
    void UpdateAppearance();

    /// Weeding steps of this weeds iteration; 0 in any other.
    int Presteps() const;
    /// Seconds of this growing iteration; 0 in any other.
    int GrowTime() const;
    bool IsWeeds() const { return m_Iteration == 1 || m_Iteration == 3 || m_Iteration == 5; }
    bool IsReadyForHarvest() const { return m_Iteration == kIterations; }

    // ---- BoardObject
    bool CanMove() const override { return true; }
    bool CanSelect() const override;
    std::string Group() const override { return "flbed"; }
    Json GetLevelObjectParams() const override;

    // ---- ActiveObject
    std::optional<NKind> ActionPrice() const override;
    std::string GetHintDesc() const override;
    std::vector<std::string> GetHintIconNames() const override;

    // ---- IFertile
    bool IsGrowing() const override { return m_Iteration == 2 || m_Iteration == 4 || m_Iteration == 6; }
    std::string FruitKind() const override;
    int GetGrowthTimeLeft() const override;
    std::string FullGrowthFertilize() const override { return "fe_flower_fast_grown100"; }
    std::string HalfGrowthFertilize() const override;
    bool CanUseFertilizer() const override { return true; }

protected:
    void ImplRestore(const Json& params) override;
    void ImplAction() override;
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) override;
    void CheckGrowth() override;

private:
    const Data::FlowerbedItem* m_DataItem = nullptr;
    int m_Iteration = 0;
};

/// Work on a flowerbed of the player's own valley, one energy a step.
class Flowerbed::FlowerbedTask : public OwnValleyAOT {
public:
    FlowerbedTask(Flowerbed& flowerbed, int steps, int done)
        : OwnValleyAOT(steps, done), m_Flowerbed(flowerbed) {}
    std::string Animation() const override { return "assemble"; }

protected:
    Handle<Flowerbed> m_Flowerbed;
};

/// Pulls the weeds of one weeds iteration; the last step sets the bed growing.
class Flowerbed::FlowerbedCutWeedsTask final : public FlowerbedTask {
public:
    using FlowerbedTask::FlowerbedTask;

protected:
    bool ImplExecute() override;
};

/// One flower a step into the player's storage; the last step starts the cycle again.
class Flowerbed::FlowerbedHarvestTask final : public FlowerbedTask {
public:
    using FlowerbedTask::FlowerbedTask;

protected:
    bool ImplExecute() override;
};

/// Help in a friend's valley: the flowers go for drops.
class Flowerbed::FriendFarmFlowerbedHarvestTask final : public FriendValleyAOT {
public:
    FriendFarmFlowerbedHarvestTask(Flowerbed& flowerbed, int steps, int done)
        : FriendValleyAOT(steps, done), m_Flowerbed(flowerbed) {}
    std::string Animation() const override { return "assemble"; }

protected:
    bool ImplExecute() override;

private:
    Handle<Flowerbed> m_Flowerbed;
};

}  // namespace quoffles
