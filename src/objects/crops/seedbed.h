#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/data/json_members.h"
#include "objects/crops/garden_object.h"
#include "objects/tasks/friend_valley_task.h"
#include "objects/tasks/instant_task.h"
#include "objects/tasks/own_valley_task.h"

namespace quoffles {

class BoardObjectFactory;

namespace Data {
struct PlantItem;
}

/// The crop bed: its weeds are cut in three steps, a seed is planted in it, the plant grows on the game
/// clock and is harvested one fruit a step. It is drawn with the clips of "sb_seedbed", whatever its kind,
/// and takes on the clips "step1" to "step3" of the crop that grows in it.
class Seedbed final : public GardenObject {
public:
    enum class Status { Weeds = 0, ReadyForPlant = 1, Growth = 2, ReadyForHarvest = 3 };
    /// A visitor helps with it in a friend's valley, for action points.
    static constexpr bool kTappableInFriendValleys = true;

    /// Steps of cutting the weeds.
    static constexpr int kCutWeedsSteps = 3;
    static constexpr std::string_view kArtKind = "sb_seedbed";
    static constexpr std::string_view C_PLANT = "plant";

    /// The state that it keeps in its record's "param".
    struct SeedbedLevelObjectParams {
        std::string state;
        std::optional<std::string> plant;
        double plantTime = 0;  ///< Always 0 now; an old save's growth start on the device's clock.
        double plantServerTime = 0;
        int progress = 0;

        void Members(JsonMembers& m);
    };

    class SeedbedTask;
    class SeedbedCutWeedsTask;
    class SeedbedHarvestTask;
    class SeedbedPlantTask;
    class FriendFarmSeedbedCutWeedsTask;
    class FriendFarmSeedbedHarvestTask;

    /// Made with the clips of "sb_seedbed".
    static Seedbed& Create(BoardObjectFactory& factory, LevelObjectPtr record);

    Status GetStatus() const { return m_Status; }
    /// Sets what the next tap does, and marks it modified when the status changes.
    void SetStatus(Status status);
    /// Null while nothing grows in it.
    const Data::PlantItem* Plant() const { return m_Plant; }
    int CutWeedsStepsPerformed() const { return m_CutWeedsStepsPerformed; }
    /// The plant's clip on show: "step1" to "step3", or empty.
    const std::string& StepPlants() const { return m_StepPlants; }
    /// The frame of the ground that shows the weeds; -1 until one is chosen.
    int CutWeedsAnimationStep() const { return m_CutWeedsAnimationStep; }

    /// Swaps the crop's clips; with a plant the bed is ready for harvest. Null empties it and leaves its
    /// status.
    void SetPlant(const Data::PlantItem* item);
    /// Starts the plant's growth now.
    void PrepareForGrowth(const Data::PlantItem& item);
    /// Redraws the ground and the plant for the status.
    void UpdateFrame();
    /// Whole seconds since the growth began; 0 unless it grows.
    int GetGrowthElapsedTime() const;
    /// Plants a seed, from storage or bought, while the plant mode is on.
    void PlantAction(const Data::PlantItem& item);
    std::shared_ptr<InstantTask> CreatePlantTask(const Data::PlantItem& plant);

    // ---- BoardObject
    std::string ColliderCacheKey() const override;
    bool CanMove() const override { return true; }
    bool CanSelect() const override;
    std::string Group() const override { return "seedbed"; }
    AnimationPtr MainAnimation() const override;
    Json GetLevelObjectParams() const override;

    // ---- ActiveObject
    bool IsSupertoolApplicable() const override;
    std::string GetHintTitle() const override;
    std::string GetHintDesc() const override;
    std::vector<std::string> GetHintIconNames() const override;
    std::optional<Progress> GetTaskScheduledProgress() const override;

    // ---- IFertile
    bool IsGrowing() const override { return m_Status == Status::Growth; }
    std::string FruitKind() const override;
    int GetGrowthTimeLeft() const override;
    std::string FullGrowthFertilize() const override { return "fe_fast_grown100"; }
    std::string HalfGrowthFertilize() const override { return "fe_fast_grown50"; }
    bool CanUseFertilizer() const override { return true; }

protected:
    void ImplRestore(const Json& params) override;
    void OnCreate() override;
    std::vector<std::string> GetHighlightedClips() const override { return {"ground", std::string(C_PLANT)}; }
    void ImplAction() override;
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) override;

    void CheckGrowth() override;
    void RefreshWhileGrowing() override;

private:
    static const char* StateName(Status status);
    void ShowGroundFrame();

    const Data::PlantItem* m_Plant = nullptr;
    std::string m_StepPlants;
    int m_CutWeedsStepsPerformed = 0;
    int m_CutWeedsAnimationStep = -1;
    Status m_Status = Status::ReadyForPlant;
};

/// Work on a seedbed of the player's own valley.
class Seedbed::SeedbedTask : public OwnValleyAOT {
public:
    SeedbedTask(Seedbed& seedbed, int steps, int done) : OwnValleyAOT(steps, done), m_Seedbed(seedbed) {}

protected:
    /// Null once the bed has gone.
    Seedbed* Bed() const { return m_Seedbed.Get(); }

    Handle<Seedbed> m_Seedbed;
};

/// Three steps with the shovel, after which the bed can be planted.
class Seedbed::SeedbedCutWeedsTask final : public SeedbedTask {
public:
    SeedbedCutWeedsTask(Seedbed& seedbed, int done) : SeedbedTask(seedbed, kCutWeedsSteps, done) {}
    std::string Animation() const override { return Supertool() ? "cultivator" : "shovel"; }

protected:
    bool ImplExecute() override;
};

/// One fruit a step, into the player's storage.
class Seedbed::SeedbedHarvestTask final : public SeedbedTask {
public:
    SeedbedHarvestTask(Seedbed& seedbed, const Data::PlantItem& plant, int done);
    std::string Animation() const override { return Supertool() ? "cultivator" : "assemble"; }

protected:
    int EnergyPerAction() const override;
    bool ImplExecute() override;

private:
    const Data::PlantItem& m_Plant;
};

/// Sows the seed at once.
class Seedbed::SeedbedPlantTask final : public InstantTask {
public:
    explicit SeedbedPlantTask(const Data::PlantItem& plant) : m_Plant(plant) {}

protected:
    void ImplExecute() override;

private:
    const Data::PlantItem& m_Plant;
};

/// Help in a friend's valley: the weeds go for drops.
class Seedbed::FriendFarmSeedbedCutWeedsTask final : public FriendValleyAOT {
public:
    FriendFarmSeedbedCutWeedsTask(Seedbed& seedbed, int done)
        : FriendValleyAOT(kCutWeedsSteps, done), m_Seedbed(seedbed) {}
    std::string Animation() const override { return "shovel"; }

protected:
    bool ImplExecute() override;

private:
    Handle<Seedbed> m_Seedbed;
};

/// Help in a friend's valley: the harvest yields drops, and no fruit.
class Seedbed::FriendFarmSeedbedHarvestTask final : public FriendValleyAOT {
public:
    FriendFarmSeedbedHarvestTask(Seedbed& seedbed, int steps, int done)
        : FriendValleyAOT(steps, done), m_Seedbed(seedbed) {}
    std::string Animation() const override { return "assemble"; }

protected:
    bool ImplExecute() override;

private:
    Handle<Seedbed> m_Seedbed;
};

}  // namespace quoffles
