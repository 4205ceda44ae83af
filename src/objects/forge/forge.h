#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "economy/player/player_ports.h"
#include "economy/speedups/speedup_purchase.h"
#include "engine/tasks/task.h"
#include "objects/active/hint_countdown.h"
#include "objects/buildings/building.h"

namespace quoffles {

class BoardObjectKinds;

namespace Data {
struct ToolItem;
}

/// The building that makes the next level of the player's hand tools: the player picks a tool in the forge
/// dialog and pays for it, and once the tool's time has passed on the game clock the player owns it. One
/// tool at a time; while it is made, a tap offers to speed it up.
class Forge final : public Building, public ToolForge, public Speedups::SpedUpJob {
public:
    static constexpr std::string_view kKind = "bl_forge";
    /// What a watched video skips.
    static constexpr double kVideoSpeedupSeconds = 20 * 60;

    struct ForgeLevelObjectParams : BuildingLevelObjectParams {
        /// The kind of the tool being made; left out while the forge is idle.
        std::optional<std::string> productionToolKind;
        /// Game-clock seconds at which it began, moved back by speed-ups; 0 while idle.
        double productionStartTime = 0;

        void Members(JsonMembers& m);
    };

    /// The tool being made; null while idle.
    const Data::ToolItem* Tool() const { return m_ToolItem; }
    bool ProductionInProgress() const;
    /// Seconds until the tool is done, which may be below 0; 0 when nothing is made.
    int ProductionTimeLeft() const;

    /// Starts making the tool at the game clock; the player has paid for it.
    void BeginProduction(std::string_view toolKind) override;
    /// Throws std::runtime_error for a kind that the tools table lacks, and then changes nothing.
    void SetProductionInProgressState(std::string_view toolKind, int startTime);
    void CompleteProduction();
    void CheckProductionComplete();

    /// The forge dialog, pointing at `helpKind` when it is not empty; a chosen tool is paid for and begun.
    void ShowForgeDialog(std::string helpKind = {});
    void ShowSpeedupDialog();
    /// The player's choice in the speed-up dialog offered for the tool begun as `serial`. Takes nothing and
    /// changes nothing unless that tool is still being made. True once it is done, so the dialog may close.
    bool OnSpeedupChosen(const std::shared_ptr<const Speedups::Speeduper>& speeduper, int serial);
    /// Pays for the speed-up and applies it to the tool being made; a video applies it once watched to the
    /// end, if that tool is still being made.
    void ApplySpeedup(const std::shared_ptr<const Speedups::Speeduper>& speeduper);

    // ---- SpedUpJob: a run is one tool.

    int CurrentRun() const override { return m_ProductionSerial; }
    bool Runs(int serial) const override;
    Speedups::SpeedupSubject Subject() const override;
    void SpeedUp(const Speedups::Speeduper& speeduper) override;
    void CheckComplete() override { CheckProductionComplete(); }

    std::string GetHintTitle() const override;
    std::string GetHintDesc() const override;
    Json GetLevelObjectParams() const override;

    bool HintRefreshRunning() const { return m_HintCountdown.IsRunning(); }

protected:
    void ImplRestore(const Json& params) override;
    void ImplAction() override;
    void Update() override;
    void OnEnable() override;

private:
    int m_ProductionStartTime = 0;
    const Data::ToolItem* m_ToolItem = nullptr;
    int m_ProductionSerial = 0;
    HintCountdown m_HintCountdown;
};

/// Makes a Forge of every building of the group "tools", and gives the forge its dialog.
void RegisterForgeKinds(BoardObjectKinds& kinds);

}  // namespace quoffles
