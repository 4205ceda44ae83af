/*
 * Builds the trolley and keeps its look, its selectability, its hint and its task in step with the
 * mine's phase. The phase is read from the mine through a handle at each call; the trolley keeps
 * only the last phase it drew, and tolerates a mine that is gone. The share of the assigned task
 * that is done picks the clip shown while unloading. When a task has to be made, the trolley asks
 * the mine for it.
 */
#include "objects/mine/trolley.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/format.h>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/objects/board_object_factory.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "objects/buildings/building_parts.h"
#include "objects/mine/mine_tasks.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// The class name of the task for the event and the log, found by its dynamic type; any other task
// is reported as "Task".
std::string TaskName(const IActiveObjectTask& task) {
    if (dynamic_cast<const PrepareTrolleyTask*>(&task)) return "PrepareTrolleyTask";
    if (dynamic_cast<const UnloadTrolleyTask*>(&task)) return "UnloadTrolleyTask";
    return "Task";
}

}  // namespace

// The mine must already be on a board, since the factory needs it. When several part rows match
// the mine's kind, the first gives the offset and size.
Trolley& Trolley::Create(Mine& mine, const std::string& parameters) {
    Board* board = mine.GetBoard();
    if (!board)
        throw std::runtime_error(fmt::format("{} makes its trolley before it has a board", mine.ToString()));
    const std::string kind = mine.Kind().ToString();
    const auto parts =
        BuildingPartsDictionary::Find(kind + std::string(BuildingPartsDictionary::kTrolleySuffix));
    if (parts.empty()) throw std::runtime_error(fmt::format("The mine {} has no trolley", kind));
    const BuildingPartDescriptor& part = parts.front();
    auto record =
        std::make_shared<LevelObject>(LevelObject::Create(kKind, mine.Position(), parameters, false));
    record->id.clear();
    // Below the mine, whose node it moves and goes with.
    BoardObjectFactory factory(*board, mine.GetNode(), mine.GetValleyMode(), FindService<ImportLevelData>());
    Trolley& trolley =
        factory.Create<Trolley>(std::move(record), part.offset, part.size, part.realUseOffset, kind);
    // The handle is set only after the factory has built the trolley. Until then GetMine() is
    // null, which is why the methods here check it; ColliderCacheKey(), for one, falls back to
    // "trolley_trolley".
    trolley.m_Mine = mine;
    return trolley;
}

// ---- Appearance

void Trolley::Show(std::string_view clip) {
    AddAnimation(clip, ModeFlags::ALLOWREPLACE, C_MAIN, 1);
    GotoAndStop(C_MAIN, 0);
    m_Shown = true;
}

void Trolley::Hide() {
    RemoveAnimation(C_MAIN);
    m_Shown = false;
}

// Cuts the share of blows done into quarters, counted from 1. With 3 of 10 done, 0.3 * 4 = 1.2 is
// floored to 1 and gives stage 2; only a share of 1 gives stage 5. Without a task, or with a total
// of 0, the share is 0 and the stage is 1.
int Trolley::UnloadingStage() const {
    const IActiveObjectTask* task = AssignedTask();
    const Progress progress = task ? task->GetProgress() : Progress{0, 0};
    const double share = progress.total > 0 ? static_cast<double>(progress.done) / progress.total : 0;
    if (share < 0) return 1;
    return static_cast<int>(std::floor(std::min(share, 1.0) * 4)) + 1;
}

void Trolley::UpdateAppearance() {
    // The rails stay whatever the phase.
    SetShadow(kTrolleyClip, -1);
    Mine* mine = GetMine();
    // An unfinished mine returns before m_LastSyncedState is set, so a phase counts as synced only
    // once it has been handled below.
    if (!mine || !mine->IsFinished()) {
        Hide();
        return;
    }
    const MineState state = mine->GetMineState();
    switch (state) {
        case MineState::UNLOADING:
            // Redrawn at every call, unlike the loading phase, because the stage can change with
            // each blow while the phase stays the same.
            Show(fmt::format(fmt::runtime(kStageClip), UnloadingStage()));
            m_ActionType = "ac_kick_trolley";
            m_ActionsTotal = mine->Capacity();
            SetDirty(DirtyFlags::COLLIDER);
            break;
        case MineState::MINING:
            // The trolley cannot be selected while it is away, so a selection must not outlast its
            // leaving.
            Mine::ClearSelection();
            Hide();
            m_ActionsTotal = 0;
            break;
        case MineState::PREPARATION:
            // Skips the work when the loading trolley already stands there. m_LastSyncedState
            // starts as MINING, so the first call always draws; m_Shown catches a trolley that was
            // hidden without a change of phase.
            if (m_LastSyncedState != MineState::PREPARATION || !m_Shown) {
                Show(kTrolleyClip);
                m_ActionType = "ac_send_trolley";
                m_ActionsTotal = mine->PreparationSteps();
                SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS | DirtyFlags::COLLIDER);
            }
            break;
    }
    m_LastSyncedState = state;
}

// ---- What it is

std::string Trolley::ColliderCacheKey() const {
    const Mine* mine = GetMine();
    return (mine ? mine->Kind().ToString() : std::string(kKind)) + "_trolley";
}

bool Trolley::CanSelect() const {
    const Mine* mine = GetMine();
    if (!mine || GetValleyMode() != ValleyMode::SELF || !mine->IsFinished()) return false;
    return mine->GetMineState() == MineState::PREPARATION || mine->GetMineState() == MineState::UNLOADING;
}

AnimationPtr Trolley::MainAnimation() const {
    return AnimationOf(C_MAIN);
}

Json Trolley::GetLevelObjectParams() const {
    // Persistent() answers false, so a call here is a programming error and is made to fail
    // loudly.
    throw std::logic_error("A trolley is never saved");
}

std::string Trolley::GetHintDesc() const {
    const Mine* mine = GetMine();
    if (!mine) return {};
    switch (mine->GetMineState()) {
        case MineState::PREPARATION:
            return GetDefaultProgress("mine_prepare");
        case MineState::UNLOADING:
            return GetDefaultProgress("mine_ready");
        case MineState::MINING:
            break;
    }
    return {};
}

// ---- Its task

std::shared_ptr<IActiveObjectTask> Trolley::GetAssignedTask(const std::string& action) {
    EventParameters parameters{{"kind", Kind().ToString()},
                               {"mine", GetMine() ? GetMine()->Kind().ToString() : std::string()}};
    // The event goes out before the base class is asked, so it describes the task as it stood on
    // entry. Without one, only "assignedTask" is sent, with the text "NULL", and the progress
    // entries are left out.
    if (const IActiveObjectTask* task = AssignedTask()) {
        const Progress progress = task->GetProgress();
        parameters.emplace_back("assignedTask", TaskName(*task));
        parameters.emplace_back("assignedTask.complete", TrueOrFalse(task->Complete()));
        parameters.emplace_back("assignedTask.done", std::to_string(progress.done));
        parameters.emplace_back("assignedTask.count", std::to_string(progress.total));
    } else {
        parameters.emplace_back("assignedTask", "NULL");
    }
    Corvane::SendEvent("TrolleyGetAssignedTask", std::move(parameters));
    return ActiveObject::GetAssignedTask(action);
}

std::shared_ptr<IActiveObjectTask> Trolley::CreateTask(const std::string& /*action*/, int done) {
    // Reached when a cancel took the task away before its first blow: the phase's task is made anew.
    Mine* mine = GetMine();
    // The action is ignored because the mine's phase alone decides the kind of task. Null comes
    // back when the mine is gone or is mining; that is logged with the state and handed on to the
    // caller.
    std::shared_ptr<IActiveObjectTask> task = mine ? mine->CreatePhaseTask(done) : nullptr;
    if (!task) {
        const Progress progress = GetTaskActualProgress().value_or(Progress{0, 0});
        Log::Error("Mining state: {0}; Task: {1}; Progress: {2} / {3}; Trolley selected: {4}; CanSelect: {5}",
                   mine ? Mine::StateName(mine->GetMineState()) : "none",
                   AssignedTask() ? TaskName(*AssignedTask()) : "NULL", progress.done, progress.total,
                   Selected(), CanSelect());
    }
    return task;
}

}  // namespace quoffles
