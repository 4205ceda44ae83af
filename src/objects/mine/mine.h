#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/values/nkind.h"
#include "economy/speedups/speedup_purchase.h"
#include "engine/base/object.h"
#include "engine/tasks/task.h"
#include "objects/active/hint_countdown.h"
#include "objects/buildings/building.h"

namespace quoffles {

class BoardObjectKinds;
class Trolley;

namespace Data {
struct MineItem;
}

/// The phase of a mine's cycle, saved by name.
enum class MineState : std::int32_t { PREPARATION = 0, MINING = 1, UNLOADING = 2 };

/// A building that, once repaired, yields goods in a cycle driven by the trolley beside it: the hedgehog
/// loads the trolley with hammer blows, the trolley is away for a time on the game clock (which the player
/// may shorten), and comes back full for him to empty with pickaxe blows, each throwing what the drop
/// tables give for the mine's kind. Then the cycle begins again.
///
/// The trolley is an object of its own, never saved: the mine makes it anew at each restore, and works
/// its two tasks through it.
class Mine final : public Building, public Speedups::SpedUpJob {
public:
    /// What a watched video skips of a trip.
    static constexpr double kVideoSpeedupSeconds = 20 * 60;

    struct MineLevelObjectParams : BuildingLevelObjectParams {
        /// "preparation", "mining" or "unloading"; null while the mine is not finished.
        std::optional<std::string> mineState;
        /// Steps done of the trolley's task; 0 while mining.
        int mineProgress = 0;
        /// Game-clock seconds at which the mining began; 0 in the other phases.
        double miningStartTime = 0;

        void Members(JsonMembers& m);
    };

    static std::string_view StateName(MineState state);
    /// None for a text that names no phase.
    static std::optional<MineState> StateFromName(std::string_view name);

    /// Copies the cycle's numbers from the kind's row. Called once, by the factory.
    void Init(const Data::MineItem& item);

    Trolley* GetTrolley() const { return m_Trolley.Get(); }
    MineState GetMineState() const { return m_MineState; }
    int PreparationSteps() const { return m_PreparationSteps; }
    int Capacity() const { return m_Capacity; }
    int MiningDuration() const { return m_MiningDuration; }
    /// Whole seconds until the trolley is back; meaningful only while mining.
    int MiningTimeLeft() const;
    bool IsFinished() const { return GetState() == State::FINISHED; }

    // ---- The cycle

    /// A new loading task with `progress` steps done, assigned to the trolley.
    void ChangeToPreparationState(int progress);
    /// A new unloading task with `progress` steps done, assigned to the trolley.
    void ChangeToUnloadingState(int progress);
    void StartMining();
    void FinishMining();
    /// Finishes the mining when its time has passed.
    void CheckMiningComplete();
    /// The task of the phase anew, as the trolley asks for it when a cancel has taken its task away; null
    /// while mining, when there is no task to do.
    std::shared_ptr<IActiveObjectTask> CreatePhaseTask(int done);

    // ---- Speed-ups

    /// Opens the speed-up dialog for the trip that runs.
    void ShowSpeedupDialog();
    /// The player's choice in the speed-up dialog for the trip `trip`. Takes nothing and changes nothing
    /// unless that trip still runs. True once the trolley is back, so the dialog may close.
    bool OnSpeedupChosen(const std::shared_ptr<const Speedups::Speeduper>& speeduper, int trip);
    /// Pays for the speed-up and applies it to the trip that runs; a video applies it once it has been
    /// watched to the end, if that trip still runs.
    void ApplySpeedup(const std::shared_ptr<const Speedups::Speeduper>& speeduper);

    // ---- SpedUpJob: a run is a trip of the trolley.

    int CurrentRun() const override { return m_MiningTrip; }
    bool Runs(int trip) const override;
    Speedups::SpeedupSubject Subject() const override;
    void SpeedUp(const Speedups::Speeduper& speeduper) override;
    void CheckComplete() override { CheckMiningComplete(); }

    // ---- Object

    bool CanSelect() const override;
    std::string GetHintTitle() const override;
    std::string GetHintDesc() const override;
    Json GetLevelObjectParams() const override;
    void OnBuildingRepaired() override;

    /// Selects nothing, as when the trolley leaves or comes back.
    static void ClearSelection();

    /// Puts the trolley on the mine's board beside it.
    void AddTrolley();

    /// Whether the hint's countdown runs, for tests.
    bool HintRefreshRunning() const { return m_HintCountdown.IsRunning(); }

protected:
    void OnAddedToBoard() override;
    void OnRemovedFromBoard() override;
    void ImplRestore(const Json& params) override;
    void ImplAction() override;
    void Update() override;
    void OnEnable() override;
    int GetGroundAnimationFrameIndex(const VOAnimation& animation) const override;
    int GetShadowAnimationFrameIndex(const VOAnimation& animation) const override;

private:
    void OnPreparationComplete(ITask& task);
    void OnUnloadingComplete(ITask& task);
    /// The work loop while the trolley is away.
    void SyncWork();

    Handle<Trolley> m_Trolley;
    MineState m_MineState = MineState::PREPARATION;
    int m_PreparationSteps = 0;
    int m_Capacity = 0;
    int m_MiningDuration = 0;
    double m_MiningStartTime = 0;
    NKind m_TenPercentSpeeduper;
    int m_GoldSpeedup = 0;
    int m_MiningTrip = 0;
    HintCountdown m_HintCountdown;
};

/// Makes a Mine of every building of the group "mine" whose kind has a row of the mines table and a
/// trolley in the parts table; without them it stands as a plain building.
void RegisterMineKinds(BoardObjectKinds& kinds);

}  // namespace quoffles
