/*
 * Runs a mine's endless cycle: loading the trolley, a trip of a fixed time, unloading, and loading
 * again. Loading and unloading are tasks given to the trolley, whose completion events start the
 * next phase; the trip has no task and ends when Update finds its time on the server clock used
 * up. A change of phase sets m_MineState first, because CreatePhaseTask and SyncWork read it, and
 * refreshes the trolley's look last. m_MiningTrip numbers the trips, so that a speed-up dialog
 * opened during one cannot act on a later one. The phase, with its progress or start time, is
 * saved with the building and taken up again by ImplRestore.
 */
#include "objects/mine/mine.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/data/board/buildings.h"
#include "core/data/data_registry.h"
#include "economy/speedups/speedup_purchase.h"
#include "economy/speedups/speedup_requests.h"
#include "engine/base/log.h"
#include "engine/data/json_members.h"
#include "objects/active/board_ports.h"
#include "objects/buildings/building_factory.h"
#include "objects/mine/mine_tasks.h"
#include "objects/mine/trolley.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

// Written to saves and looked up by the number of the state, so the order has to be that of
// MineState. A renamed entry would make older records read as an unknown phase.
constexpr std::array<std::string_view, 3> kStateNames{"preparation", "mining", "unloading"};

// Null stays null, and a task that cannot be assigned to an object becomes null as well.
std::shared_ptr<IAssignableTask<ActiveObject>> AsAssignable(const std::shared_ptr<IActiveObjectTask>& task) {
    return std::dynamic_pointer_cast<IAssignableTask<ActiveObject>>(task);
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

void Float(const std::string& text, FadeAway::FontSize size) {
    if (FadeAway* floating = FadeAway::Instance().Get())
        floating->Message(text, FadeAway::FontColor::GREEN, size);
}

}  // namespace

void Mine::MineLevelObjectParams::Members(JsonMembers& m) {
    BuildingLevelObjectParams::Members(m);
    m("mineState", mineState);
    m("mineProgress", mineProgress);
    m("miningStartTime", miningStartTime);
}

std::string_view Mine::StateName(MineState state) {
    const auto index = static_cast<std::size_t>(state);
    if (index >= kStateNames.size())
        throw std::invalid_argument(fmt::format("Unknown mine state '{}'", static_cast<int>(state)));
    return kStateNames[index];
}

// An unknown name is an ordinary answer here, unlike in StateName, because names come from saves
// and ImplRestore has a fallback for it.
std::optional<MineState> Mine::StateFromName(std::string_view name) {
    for (std::size_t i = 0; i < kStateNames.size(); ++i) {
        if (kStateNames[i] == name) return static_cast<MineState>(i);
    }
    return std::nullopt;
}

void Mine::Init(const Data::MineItem& item) {
    m_PreparationSteps = item.presteps;
    m_Capacity = item.trolleyCapacity;
    m_MiningDuration = item.miningTime;
    m_TenPercentSpeeduper = item.tenPercentSpeeduper;
    m_GoldSpeedup = item.goldSpeedup;
}

// Whole seconds, with the fraction cut off: a start at 1000 and a duration of 600 leave 349 at
// 1250.5. It reaches 0 up to a second before the trip ends and turns negative when the end is
// overdue.
int Mine::MiningTimeLeft() const {
    return static_cast<int>(m_MiningStartTime + m_MiningDuration - Utils::ServerTime());
}

// ---- The cycle

void Mine::ChangeToPreparationState(int progress) {
    // CreatePhaseTask chooses the task by this state, so it has to be set first.
    m_MineState = MineState::PREPARATION;
    if (Trolley* trolley = GetTrolley()) trolley->AssignTask(AsAssignable(CreatePhaseTask(progress)));
    SyncWork();
    if (Trolley* trolley = GetTrolley()) trolley->UpdateAppearance();
}

void Mine::ChangeToUnloadingState(int progress) {
    m_MineState = MineState::UNLOADING;
    // Declared outside the try block so that the event below can tell whether a task was made
    // before something failed.
    std::shared_ptr<IActiveObjectTask> task;
    std::string error;
    try {
        task = CreatePhaseTask(progress);
        Trolley* trolley = GetTrolley();
        // Raised as an exception so that a missing trolley takes the same way as other failures:
        // logged, and sent with the event.
        if (!trolley) throw std::logic_error(fmt::format("{} has no trolley", Kind().ToString()));
        trolley->AssignTask(AsAssignable(task));
        SyncWork();
        trolley->UpdateAppearance();
    } catch (const std::exception& failure) {
        // The phase stays: the trolley is back, whatever went wrong in showing it.
        error = failure.what();
        Log::Error("{} could not turn to unloading: {}", Kind().ToString(), error);
    }
    EventParameters parameters{{"kind", Kind().ToString()}};
    // Present only after a failure.
    if (!error.empty()) parameters.emplace_back("error", error);
    parameters.emplace_back("restored", TrueOrFalse(Restored()));
    parameters.emplace_back("total", std::to_string(m_Capacity));
    if (task) {
        const Progress done = task->GetProgress();
        parameters.emplace_back("task", "UnloadTrolleyTask");
        parameters.emplace_back("task.complete", TrueOrFalse(task->Complete()));
        parameters.emplace_back("task.count", std::to_string(done.done));
        parameters.emplace_back("task.steps", std::to_string(done.total));
    } else {
        parameters.emplace_back("task", "NULL");
    }
    Corvane::SendEvent("ChangeToUnload", std::move(parameters));
}

// The argument is the number of steps already done: 0 for a fresh phase, the saved count after a
// restore. The handler connected here is what carries the cycle on when the task completes.
std::shared_ptr<IActiveObjectTask> Mine::CreatePhaseTask(int done) {
    std::shared_ptr<MineTask> task;
    switch (m_MineState) {
        case MineState::PREPARATION:
            task = std::make_shared<PrepareTrolleyTask>(*this, done);
            task->evTaskDidComplete.Connect(*this, &Mine::OnPreparationComplete);
            break;
        case MineState::UNLOADING:
            task = std::make_shared<UnloadTrolleyTask>(*this, done);
            task->evTaskDidComplete.Connect(*this, &Mine::OnUnloadingComplete);
            break;
        // Time ends this phase and not work, so the result is null.
        case MineState::MINING:
            break;
    }
    return task;
}

void Mine::OnPreparationComplete(ITask& task) {
    // The finished task lets go of the mine before the next phase begins, so it cannot advance the
    // cycle a second time.
    task.evTaskDidComplete.Disconnect(*this);
    StartMining();
}

void Mine::OnUnloadingComplete(ITask& task) {
    task.evTaskDidComplete.Disconnect(*this);
    ChangeToPreparationState(0);
}

void Mine::StartMining() {
    m_MiningStartTime = Utils::ServerTime();
    m_MineState = MineState::MINING;
    // From here on, dialogs opened during an earlier trip no longer match in Runs.
    ++m_MiningTrip;
    SyncWork();
    if (Trolley* trolley = GetTrolley()) trolley->UpdateAppearance();
    m_HintCountdown.Start(*this);
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS | DirtyFlags::MODIFIED);
}

void Mine::FinishMining() {
    Float(Lang::GetString("trolley_ready"), FadeAway::FontSize::LARGE);
    if (const auto& sound = SoundProxy::Instance()) sound->PlayRandomVoice("v_trolley", 2);
    ChangeToUnloadingState(0);
    m_HintCountdown.Stop();
    // A finished mine can be selected only during a trip, which has just ended.
    ClearSelection();
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS | DirtyFlags::MODIFIED);
}

void Mine::CheckMiningComplete() {
    if (m_MineState != MineState::MINING || !IsFinished()) return;
    // Compares the exact times, since MiningTimeLeft cuts off the fraction and would end the trip
    // early. A trip that ran out while the game was closed ends here too, at the first update
    // after loading.
    if (Utils::ServerTime() - m_MiningStartTime >= m_MiningDuration) FinishMining();
}

void Mine::Update() {
    Building::Update();
    // A clock read and a comparison, and only while the trolley is away.
    if (m_MineState == MineState::MINING) CheckMiningComplete();
}

// Brings the building's work display in line with the phase, so it has to be called after
// m_MineState changes. An unfinished building counts as not working, whatever the phase says.
void Mine::SyncWork() {
    if (m_MineState == MineState::MINING && IsFinished()) {
        StartWork(m_MiningDuration, true);
    } else {
        StopWork();
    }
}

void Mine::ClearSelection() {
    if (const auto& taps = Port<TapDispatch>::Get()) taps->ClearSelection();
}

// ---- Speed-ups

bool Mine::Runs(int trip) const {
    // The trip number matters because the mine may be mining again, on a new trip, when an old
    // dialog asks.
    return IsFinished() && m_MineState == MineState::MINING && m_MiningTrip == trip && MiningTimeLeft() > 0;
}

void Mine::ShowSpeedupDialog() {
    // The dialog can outlive both the mine and the trip, so its callbacks hold a handle and the
    // number of the trip instead of relying on this object.
    const Handle<Mine> self(*this);
    const int trip = m_MiningTrip;
    DialogManager::Open(quoffles::ShowSpeedupDialog{
        .title = Lang::GetString(Kind().ToString()),
        .subtitle = Lang::GetString("mine_speedup_time"),
        .action = Lang::GetString("mine_speedup_desc"),
        .remainingSeconds = [self, trip] { return self && self->Runs(trip) ? self->MiningTimeLeft() : 0; },
        .tenPercent =
            Speedups::Speeduper::TenPercentSpeedup(m_TenPercentSpeeduper.kind, m_TenPercentSpeeduper),
        .gold = Speedups::Speeduper::GoldSpeedup("Gold", m_GoldSpeedup),
        .video = std::make_shared<Speedups::RewardedVideoSpeeduper>(RewardedVideoTarget::MineSpeedup,
                                                                    Speedups::TimeSpan{kVideoSpeedupSeconds}),
        .onResult =
            [self, trip](const std::shared_ptr<const Speedups::Speeduper>& speeduper) {
                // With the mine gone, the answer is true and nothing is applied.
                return !self || self->OnSpeedupChosen(speeduper, trip);
            },
        .auxView = {},
    });
}

bool Mine::OnSpeedupChosen(const std::shared_ptr<const Speedups::Speeduper>& speeduper, int trip) {
    return Speedups::ChooseSpeedup(*this, speeduper, trip);
}

void Mine::ApplySpeedup(const std::shared_ptr<const Speedups::Speeduper>& speeduper) {
    Speedups::ApplySpeedup(*this, speeduper);
}

Speedups::SpeedupSubject Mine::Subject() const {
    return {.kind = Kind().ToString(), .purchase = "Mine", .payload = {}};
}

void Mine::SpeedUp(const Speedups::Speeduper& speeduper) {
    ActionBus::Report(QuestAction::AC_SPEEDUP_TROLLEY, Kind().ToString(), 1);
    // Keeps the fraction of a second that MiningTimeLeft drops, so the speed-up is worked out from
    // the exact rest.
    const double remaining = m_MiningStartTime + m_MiningDuration - Utils::ServerTime();
    const Speedups::TimeSpan delta = speeduper.CalculateTimeDelta(
        Speedups::TimeSpan{static_cast<double>(m_MiningDuration)}, Speedups::TimeSpan{remaining});
    // Moves the start back and leaves the duration alone. With a start at 1000 and a duration of
    // 600, a gain of 60 gives a start at 940 and an end at 1540 instead of 1600. The saved start
    // time thus carries the gain, and if no time is left, the next update ends the trip.
    m_MiningStartTime -= delta.count();
    Float("-" + Lang::GetTimeDesc(static_cast<int>(delta.count()), true, false), FadeAway::FontSize::MEDIUM);
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS | DirtyFlags::MODIFIED);
}

// ---- Hints

void Mine::OnEnable() {
    Building::OnEnable();
    // Its routines stopped with the node; the countdown goes on while the trolley is away.
    if (m_MineState == MineState::MINING && IsFinished()) m_HintCountdown.Start(*this);
}

std::string Mine::GetHintTitle() const {
    if (IsFinished() && m_MineState == MineState::MINING) return Lang::GetString("mine_speedup_time");
    return Building::GetHintTitle();
}

std::string Mine::GetHintDesc() const {
    if (!IsFinished() || m_MineState != MineState::MINING) return Building::GetHintDesc();
    // Held at 0, because the hint may be asked for after the time has run out but before Update
    // ends the trip.
    return Lang::GetReplaceString("mine_time", "__TIME__",
                                  Lang::GetTimeDesc(std::max(MiningTimeLeft(), 0), false, false));
}

// ---- The object

bool Mine::CanSelect() const {
    if (GetValleyMode() == ValleyMode::FRIEND) return false;
    // An unfinished mine is selected as a building to work on, a finished one for its speed-up; in
    // the other phases taps are meant for the trolley.
    return !IsFinished() || m_MineState == MineState::MINING;
}

void Mine::ImplAction() {
    if (!IsFinished()) {
        Building::ImplAction();
        return;
    }
    // While it prepares or unloads, the trolley is what the hedgehog works on.
    if (m_MineState == MineState::MINING) ShowSpeedupDialog();
}

void Mine::OnBuildingRepaired() {
    Building::OnBuildingRepaired();
    // The first loading starts here, with no steps done; from then on the phases call each other.
    ChangeToPreparationState(0);
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS);
    ClearSelection();
}

int Mine::GetGroundAnimationFrameIndex(const VOAnimation& /*animation*/) const {
    return 1;
}

int Mine::GetShadowAnimationFrameIndex(const VOAnimation& /*animation*/) const {
    return -2;
}

void Mine::AddTrolley() {
    Board* board = GetBoard();
    Trolley* trolley = GetTrolley();
    // The trolley is made in ImplRestore, so a mine put on the board without one simply adds
    // nothing.
    if (!board || !trolley) return;
    board->AddBoardObject(*trolley);
    trolley->UpdateAppearance();
}

void Mine::OnAddedToBoard() {
    Building::OnAddedToBoard();
    AddTrolley();
}

void Mine::OnRemovedFromBoard() {
    // The reverse of OnAddedToBoard: the trolley leaves first, while the base class has not yet
    // handled the removal and the board can still be asked for.
    if (Trolley* trolley = GetTrolley()) {
        if (Board* board = GetBoard()) board->RemoveBoardObject(*trolley);
    }
    Building::OnRemovedFromBoard();
}

// ---- The record

Json Mine::GetLevelObjectParams() const {
    MineLevelObjectParams params;
    WriteLevelObjectParams(params);
    // An unfinished mine writes no phase. A finished one writes the start time during a trip, and
    // the steps done by the trolley otherwise.
    if (IsFinished()) {
        params.mineState = std::string(StateName(m_MineState));
        if (m_MineState == MineState::MINING) {
            params.miningStartTime = m_MiningStartTime;
        } else if (const Trolley* trolley = GetTrolley()) {
            // Without a task there is no count to save, and the field keeps its default.
            if (const std::optional<Progress> progress = trolley->GetTaskActualProgress())
                params.mineProgress = progress->done;
        }
    }
    return ToJson(params);
}

void Mine::ImplRestore(const Json& params) {
    const auto saved = ReadParams<MineLevelObjectParams>(params);
    // Restores the building first, as the check of IsFinished below depends on it.
    RestoreFrom(saved);
    // A second restore keeps the trolley it already has.
    if (!m_Trolley) m_Trolley = Trolley::Create(*this, "");
    m_Trolley->UpdateAppearance();
    // In a friend's valley the trolley is shown, but the cycle does not run.
    if (!IsFinished() || GetValleyMode() == ValleyMode::FRIEND) return;
    const std::string stateName = saved.mineState.value_or("");
    // A finished mine without a saved phase starts with loading. That is kept apart from a name
    // that is not in the table, which gives no state and is logged.
    const std::optional<MineState> state =
        stateName.empty() ? MineState::PREPARATION : StateFromName(stateName);
    if (!state) {
        // Nothing to resume from; the trolley is loaded anew rather than left without work.
        Log::Warning("{} ({}) was saved in the unknown phase '{}', so it starts loading again",
                     Kind().ToString(), Id(), stateName);
        ChangeToPreparationState(0);
        return;
    }
    switch (*state) {
        case MineState::PREPARATION:
            ChangeToPreparationState(saved.mineProgress);
            break;
        case MineState::UNLOADING:
            ChangeToUnloadingState(saved.mineProgress);
            break;
        case MineState::MINING: {
            // Set by hand, because StartMining would stamp the present time and begin the whole
            // trip again.
            m_MineState = MineState::MINING;
            // With the time at 1000 and a duration of 600, a saved start of 1200 becomes 400,
            // which leaves 0 seconds. A saved start of 700 is kept and leaves 300.
            const double now = Utils::ServerTime();
            // A start after the clock cannot be trusted: the trip ends at the next look.
            m_MiningStartTime = saved.miningStartTime > now ? now - m_MiningDuration : saved.miningStartTime;
            ++m_MiningTrip;
            SyncWork();
            m_Trolley->UpdateAppearance();
            m_HintCountdown.Start(*this);
            break;
        }
    }
}

// ---- The kinds

void RegisterMineKinds(BoardObjectKinds& /*kinds*/) {
    Service<BuildingKinds>().RegisterGroupClass(
        BuildingGroup::MINE,
        [](BoardObjectFactory& factory, LevelObjectPtr record, Cell offset, std::optional<Vec2i> size,
           bool realUseOffset) -> Building& {
            const std::string kind = record->kind.ToString();
            const Data::MineItem* item = DataRegistry::Mines().FindItem(kind);
            // A mine needs both its row, for the numbers of the cycle, and the parts of its
            // trolley. If either is missing, a plain building takes its place, so the board still
            // loads.
            if (!item || !BuildingPartsDictionary::Contains(
                             kind + std::string(BuildingPartsDictionary::kTrolleySuffix))) {
                Log::Error("The mine {} has no row of the mines table or no trolley, so it stands idle",
                           kind);
                return factory.Create<Building>(std::move(record), offset, size, realUseOffset);
            }
            Mine& mine = factory.Create<Mine>(std::move(record), offset, size, realUseOffset);
            // The factory passes only what any building takes, so the steps, capacity, duration
            // and speed-ups from the table are set here, before the mine is handed out.
            mine.Init(*item);
            return mine;
        });
}

}  // namespace quoffles
