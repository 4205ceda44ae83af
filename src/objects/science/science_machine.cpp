/*
 * Makes a building follow the research held by the researches service: it works while a research
 * runs and goes back to its usual tap action when that ends. The service's start and finish events
 * drive the change, and a restore catches up with a research already under way. Titles, times and
 * speed-ups are read from the service when needed, so the machine itself keeps only whether it
 * works and the action it set aside.
 */
#include "objects/science/science_machine.h"

#include <memory>

#include "economy/researches/researches_service.h"
#include "economy/speedups/speedup_requests.h"
#include "engine/runtime/service.h"
#include "objects/buildings/building_factory.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {

void RegisterScienceKinds(BoardObjectKinds& /*kinds*/) {
    Service<BuildingKinds>().RegisterClass<ScienceMachine>(std::string(ScienceMachine::kKind));
}

// ---- Following the research

void ScienceMachine::OnRestore() {
    Building::OnRestore();
    // A friend's machine studies nothing of the visitor's.
    if (GetValleyMode() != ValleyMode::SELF) return;
    ResearchesService* service = ResearchesService::Instance().Get();
    if (!service) return;
    service->evResearchStarted.Connect(*this, &ScienceMachine::OnResearchStarted);
    service->evResearchFinished.Connect(*this, &ScienceMachine::OnResearchFinished);
    // A research that began before this restore sends no start event to this machine, so its state
    // is taken up here, without opening the dialog as a fresh start would.
    if (service->IsConductingResearch()) HandleResearchStart(false);
}

void ScienceMachine::OnEnable() {
    Building::OnEnable();
    // Starts the countdown again for a machine that is already working when it is enabled.
    if (m_Working) m_HintCountdown.Start(*this);
}

void ScienceMachine::OnDestroy() {
    m_HintCountdown.Stop();
    Building::OnDestroy();
}

void ScienceMachine::OnResearchStarted(const std::string&) {
    HandleResearchStart(true);
}

void ScienceMachine::HandleResearchStart(bool openSpeedupDialog) {
    // The usual action is set aside only on the first start. A second start while working would
    // otherwise save the emptied m_ActionType over it, and the real action would be lost.
    if (!m_Working) m_SavedActionType = std::exchange(m_ActionType, {});
    m_Working = true;
    StartWork(0, false);
    m_HintCountdown.Start(*this);
    SetDirty(DirtyFlags::HINT);
    if (openSpeedupDialog) OpenSpeedupDialog();
}

void ScienceMachine::OnResearchFinished(const std::string&) {
    // Without this guard, a finish that had no start would put the empty m_SavedActionType in
    // place of the usual action.
    if (!m_Working) return;
    m_ActionType = std::exchange(m_SavedActionType, {});
    if (SoundProxy* sound = SoundProxy::Instance().Get()) sound->PlaySFX("science_complete");
    m_Working = false;
    StopWork();
    m_HintCountdown.Stop();
    SetDirty(DirtyFlags::HINT);
}

// ---- The tap

void ScienceMachine::ImplAction() {
    const ResearchesService* service = ResearchesService::Instance().Get();
    // While a research runs, a tap leads to its speed-up dialog; the building's own action is
    // reached only when none does.
    if (service && service->IsConductingResearch()) {
        OpenSpeedupDialog();
        return;
    }
    Building::ImplAction();
}

void ScienceMachine::OpenSpeedupDialog() {
    ResearchesService* service = ResearchesService::Instance().Get();
    if (!service) return;
    const std::shared_ptr<const ResearchesService::ConductedResearch> research =
        service->ResearchInProgress();
    if (!research || !research->DataItem()) return;
    const Data::ResearchItem& row = *research->DataItem();
    // The run's number is taken once and captured by both callbacks below. If run 3 ends and run 4
    // begins while the dialog is open, they still ask about run 3, so the choice is not meant for
    // the new research.
    const int run = service->CurrentRun();
    ShowSpeedupDialog request{
        .title = Lang::GetString(row.kind),
        .subtitle = Lang::GetString("science_speedup_time"),
        .action = Lang::GetString("science_speedup_desc"),
        // Read by the run, so that the dialog goes once its research has ended, been replaced or cleared.
        .remainingSeconds =
            [run] {
                const ResearchesService* researches = ResearchesService::Instance().Get();
                return researches ? researches->TimeLeft(run) : 0;
            },
        .tenPercent =
            Speedups::Speeduper::TenPercentSpeedup(row.tenPercentSpeeduper.kind, row.tenPercentSpeeduper),
        .gold = Speedups::Speeduper::GoldSpeedup("Gold", row.goldSpeedup),
        .video = std::make_shared<Speedups::RewardedVideoSpeeduper>(
            RewardedVideoTarget::ResearchSpeedup,
            Speedups::TimeSpan{static_cast<double>(ResearchesService::kVideoSpeedupSeconds)}),
        .onResult =
            [machine = Handle<ScienceMachine>(*this),
             run](const std::shared_ptr<const Speedups::Speeduper>& chosen) {
                // The dialog can outlive both the service and the machine, so each is looked up
                // again here. The choice goes to the service even when the machine is gone; the
                // handle is needed only to mark the machine for refresh.
                ResearchesService* researches = ResearchesService::Instance().Get();
                if (!researches) return true;
                const bool over = researches->ChooseSpeedup(chosen, run);
                if (machine)
                    machine->SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS | DirtyFlags::MODIFIED);
                return over;
            },
    };
    DialogManager::Open(request);
}

// ---- Hints and looks

std::string ScienceMachine::GetHintTitle() const {
    const ResearchesService* service = ResearchesService::Instance().Get();
    // An unfinished building keeps its ordinary title even while a research runs.
    if (GetState() == State::FINISHED && service && service->IsConductingResearch())
        return Lang::GetPatternString("build_science_run", "__VALUE__", service->ResearchInProgress()->Kind(),
                                      true);
    return Building::GetHintTitle();
}

// Three cases in order: an unfinished machine gives the building's hint, an idle one the
// invitation to start, and a working one the time left. The progress pointer is read only after
// IsConductingResearch() has answered true.
std::string ScienceMachine::GetHintDesc() const {
    if (GetState() != State::FINISHED) return Building::GetHintDesc();
    const ResearchesService* service = ResearchesService::Instance().Get();
    if (!service || !service->IsConductingResearch()) return Lang::GetString("build_science_start");
    return Lang::GetReplaceString(
        "science_time", "__TIME__",
        Lang::GetTimeDesc(service->ResearchInProgress()->ResearchTimeLeft(), false, false));
}

std::vector<std::string> ScienceMachine::GetHighlightedClips() const {
    return {"above", "below", "ruins_above", "ruins_below", std::string(C_BUILDING)};
}

}  // namespace quoffles
