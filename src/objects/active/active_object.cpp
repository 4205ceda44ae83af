/*
 * Turns taps on a board object into scheduled task steps, and keeps the task, its progress bar and
 * its hint in step with each other. A tap passes the tool and price checks in Action, then
 * ImplAction finds or makes the task through GetAssignedTask and schedules a step on it. A bound
 * task reports its end by a signal, which leads through OnActiveObjectTaskComplete to
 * UnassignTask, and the next tap can then make a new one. Changes to the task or the selection set
 * dirty flags; HandleDirtyFlag later turns those into a bar update or a hint signal.
 */
#include "objects/active/active_object.h"

#include <algorithm>

#include "board/objects/board_object_progress_bar.h"
#include "core/actions/action_bus.h"
#include "core/data/data_registry.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "objects/active/active_object_views.h"
#include "objects/active/board_ports.h"
#include "objects/tasks/instant_task.h"
#include "objects/tasks/task.h"
#include "sdk/lang/lang.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/floating/fade_away.h"

namespace quoffles {

namespace {

constexpr Vec3 kBubbleOffset{0, 1.4f, -1};

// Takes over a panel that the caller has already built under the object's node. Without a bubble
// manager the panel is destroyed, or it would stay on the object as a child that no tap closes.
void ShowAsBubble(const ActiveObject& object, Node& panel) {
    BubbleTextManager* bubbles = BubbleTextManager::Instance().Get();
    if (!bubbles) {
        panel.Destroy();
        return;
    }
    BubbleText& bubble = bubbles->CreateBubble();
    bubble.SetArrowMode(BubbleText::ArrowMode::BOTTOM);
    bubble.options = BubbleText::TAPCLOSE | BubbleText::TAPCLOSE_SELF;
    bubble.SetContent(&panel);
    bubble.Show(object.GetNode(), kBubbleOffset, 0, 0);
}

}  // namespace

// NONE when no port is set, which UpdateProgressBar treats as the object not being moved.
InteractionMode CurrentInteractionMode() {
    const auto& modes = Port<InteractionModes>::Get();
    return modes ? modes->CurrentMode() : InteractionMode::NONE;
}

// ---- The tap

void ActiveObject::Action() {
    const HandTool& required = RequiredTool();
    // The null tool must be let through before the check, as it stands for no requirement, while
    // CheckToolRequirement refuses a tool without a row.
    if (!required.IsNullTool() && !CheckToolRequirement(required)) {
        ShowRequiredTool(required);
        return;
    }

    Player& player = *Player::Instance();
    const std::optional<NKind> price = ActionPrice();
    if (price) {
        // Only a check: with a price of 3, a storage of 2 ends the tap here and a storage of 3
        // goes on, still untouched.
        if (player.GetStorage().GetValue(price->kind) < price->count) {
            ShowMissingPrice(*price);
            return;
        }
        // A priced tap on a fully scheduled task, say 5 of 5, ends before the click is reported.
        // Without a price the tap goes on to ImplAction, and the task decides.
        if (m_AssignedTask && !m_AssignedTask->Complete() &&
            m_AssignedTask->Scheduled() >= m_AssignedTask->GetProgress().total)
            return;
    }

    // Stands after the checks, so a refused tap is not reported, but before ImplAction, so a tap
    // that then schedules nothing still is.
    if (GetValleyMode() == ValleyMode::SELF) ActionBus::ReportObjectClick(Kind().ToString());

    // The price pays for a step, so it is taken only once one is scheduled: a tap that schedules none (no
    // energy, say) costs nothing, and nothing is given back that the quests would count as a gain.
    const int scheduledBefore = m_StepsScheduled;
    ImplAction();
    // The counter lives on the object, so the comparison holds even when ImplAction has just made
    // the task. Going from 7 to 7 takes nothing; from 7 to 8 takes the price, and a tap that
    // schedules several steps still pays once.
    if (price && m_StepsScheduled > scheduledBefore && !player.TakeOrShowMissing(*price, Visualize::Yes)) {
        Log::Error("{0} could not take the price {1} it had checked", Kind().ToString(), price->ToString());
        // Steps that were not paid for must not run. With false, a task that already has executed
        // steps stays assigned and keeps its progress.
        CancelAction(false);
    }

    if (const auto& taps = Port<TapDispatch>::Get()) taps->ContinueAutoClick();
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS);
    if (const auto& taps = Port<TapDispatch>::Get()) taps->FindNearestObject(*this);
}

void ActiveObject::ImplAction() {
    if (const std::shared_ptr<IActiveObjectTask> task = GetAssignedTask(m_ActionType)) task->Schedule();
}

void ActiveObject::ShowRequiredTool(const HandTool& tool) {
    const Data::ToolItem* row = DataRegistry::Tools().FindItem(tool.Kind());
    if (!row) {
        Log::Error("The tool {0} has no row", tool.Kind());
        return;
    }
    ShowAsBubble(*this, MakeRequiredToolPanel(GetNode(), *row));
}

// A price with a row in the crafts table gets a panel with a button to its making; any other gets
// a floating text that names it.
void ActiveObject::ShowMissingPrice(const NKind& price) {
    if (DataRegistry::Crafts().FindItem(price.kind)) {
        ShowAsBubble(*this, MakeKickPricePanel(GetNode(), price));
        return;
    }
    if (FadeAway* floating = FadeAway::Instance().Get()) {
        floating->Message(Lang::GetReplaceString("no_kick_rare", "__TITLE__", Lang::GetString(price.kind)),
                          FadeAway::FontColor::RED, FadeAway::FontSize::MEDIUM);
    }
}

// ---- Tools

HandTool& ActiveObject::GetTool() const {
    PlayerInventory& inventory = Player::Instance()->Inventory();
    if (m_ActionType.empty()) return inventory.NullTool();
    // The supertool is preferred only for an action without a price, in the own valley, on an
    // object that allows it.
    const bool preferSupertool =
        IsSupertoolApplicable() && !ActionPrice() && GetValleyMode() == ValleyMode::SELF;
    return inventory.GetToolForAction(m_ActionType, preferSupertool);
}

const HandTool& ActiveObject::RequiredTool() const {
    return Player::Instance()->Inventory().NullTool();
}

// Levels compare within one type: owning level 3 meets a requirement of level 2. For a tool
// without a row, Action stops the tap and ShowRequiredTool logs instead of opening a bubble.
bool ActiveObject::CheckToolRequirement(const HandTool& tool) const {
    const Data::ToolItem* row = DataRegistry::Tools().FindItem(tool.Kind());
    if (!row) return false;
    return Player::Instance()->Inventory().GetToolLevel(row->type) >= row->level;
}

// ---- Hints

std::string ActiveObject::GetHintTitle() const {
    return Lang::GetString(Kind().ToString());
}

std::string ActiveObject::GetDefaultProgress(std::string_view key) const {
    // With 2 of 5 steps scheduled the value is "2/5"; an idle object with m_ActionsTotal of 5
    // gives "0/5".
    if (const std::optional<Progress> progress = GetTaskScheduledProgress()) {
        return Lang::GetPatternString(key, "__VALUE__",
                                      fmt::format("{0}/{1}", progress->done, progress->total), false);
    }
    return Lang::GetString(key);
}

// ---- The task

std::optional<Progress> ActiveObject::GetTaskScheduledProgress() const {
    // A completed task counts as none, so the numbers already describe the next work.
    if (!m_AssignedTask || m_AssignedTask->Complete()) {
        if (m_ActionsTotal <= 0) return std::nullopt;
        return Progress{0, m_ActionsTotal};
    }
    // With 3 steps scheduled and 1 executed of 5, this gives 3/5 where GetTaskActualProgress gives
    // 1/5.
    return Progress{m_AssignedTask->Scheduled(), m_AssignedTask->GetProgress().total};
}

std::optional<Progress> ActiveObject::GetTaskActualProgress() const {
    if (!m_AssignedTask || m_AssignedTask->Complete()) {
        if (m_ActionsTotal <= 0) return std::nullopt;
        return Progress{0, m_ActionsTotal};
    }
    return m_AssignedTask->GetProgress();
}

std::shared_ptr<IActiveObjectTask> ActiveObject::GetAssignedTask(const std::string& action) {
    // A live task is returned whatever the action asked for; the action matters only when a new
    // task is made.
    if (m_AssignedTask && !m_AssignedTask->Complete()) return m_AssignedTask;
    std::shared_ptr<IActiveObjectTask> task = CreateTask(action, 0);
    if (task) {
        if (auto assignable = std::dynamic_pointer_cast<IAssignableTask<ActiveObject>>(task)) {
            AssignTask(assignable);
        } else {
            // Held without a completion signal: once complete, it stays here until the next call
            // replaces it.
            m_AssignedTask = task;
        }
    }
    return task;
}

void ActiveObject::AssignTask(const std::shared_ptr<IAssignableTask<ActiveObject>>& task) {
    if (!task) {
        m_AssignedTask = nullptr;
        return;
    }
    auto asTask = std::dynamic_pointer_cast<ITask>(task);
    // The pointers have different interface types, so both are compared as ITask. Assigning the
    // same task again must stop here, or it would be connected and assigned twice.
    if (asTask && asTask == std::dynamic_pointer_cast<ITask>(m_AssignedTask)) return;
    if (auto active = std::dynamic_pointer_cast<IActiveObjectTask>(task)) m_AssignedTask = active;
    if (asTask) {
        asTask->evTaskDidComplete.Connect(*this, &ActiveObject::OnActiveObjectTaskComplete);
        // One entry per task, because UnassignTask erases a single one.
        if (std::find(m_BoundTasks.begin(), m_BoundTasks.end(), asTask) == m_BoundTasks.end())
            m_BoundTasks.push_back(asTask);
    }
    task->Assign(*this);
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS);
}

void ActiveObject::AssignInstantTask(const std::shared_ptr<InstantTask>& task) {
    if (!task) return;
    // Connected and listed before Assign, since the task runs inside that call: its completion
    // must already reach UnassignTask and find the entry there.
    task->evTaskDidComplete.Connect(*this, &ActiveObject::OnActiveObjectTaskComplete);
    m_BoundTasks.push_back(task);
    task->Assign(*this);
    if (const auto& taps = Port<TapDispatch>::Get()) taps->FindNearestObject(*this);
}

void ActiveObject::UnassignTask(IAssignableTask<ActiveObject>& task) {
    // Kept alive to the end of the call: the list may hold the last owner.
    std::shared_ptr<ITask> keep;
    auto* asTask = dynamic_cast<ITask*>(&task);
    if (asTask) {
        const auto bound = std::find_if(m_BoundTasks.begin(), m_BoundTasks.end(),
                                        [&](const auto& held) { return held.get() == asTask; });
        if (bound != m_BoundTasks.end()) {
            keep = *bound;
            m_BoundTasks.erase(bound);
        }
    }
    // The object lets go of the task before Unassign is called, so code that runs from there
    // already sees no assigned task.
    if (m_AssignedTask && dynamic_cast<ITask*>(m_AssignedTask.get()) == asTask) {
        if (!keep) keep = m_AssignedTask;
        m_AssignedTask = nullptr;
    }
    task.Unassign();
    if (asTask) asTask->evTaskDidComplete.Disconnect(*this);
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS);
}

void ActiveObject::OnActiveObjectTaskComplete(ITask& task) {
    if (auto* assignable = dynamic_cast<IAssignableTask<ActiveObject>*>(&task)) UnassignTask(*assignable);
}

bool ActiveObject::CancelAction(bool forceUnassign) {
    if (!m_AssignedTask) return true;
    // An own reference, as UnassignTask clears the member while the task is still in use here.
    const std::shared_ptr<IActiveObjectTask> task = m_AssignedTask;
    const bool ok = task->TryCancel();
    // With 0 steps executed the task is released, and the next tap makes a fresh one. With 2
    // executed it stays unless forced, so the next tap continues from there. A refused cancel
    // keeps it in either case.
    if (ok && (task->GetProgress().done == 0 || forceUnassign)) {
        if (auto* assignable = dynamic_cast<IAssignableTask<ActiveObject>*>(task.get())) {
            UnassignTask(*assignable);
        } else {
            m_AssignedTask = nullptr;
        }
    }
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS);
    return ok;
}

void ActiveObject::OnDestroy() {
    // The player goes with the scene as well; then nothing that is reserved outlives it anyway.
    if (m_AssignedTask && Player::HasInstance()) {
        try {
            // Calls the task directly instead of CancelAction, which would also unassign it and
            // set dirty flags on an object that is going away. The catch lets the base class still
            // do its own cleanup.
            m_AssignedTask->TryCancel();
        } catch (const std::exception& error) {
            Log::Error("{0} could not give back its reservations: {1}", Kind().ToString(), error.what());
        }
    }
    BoardObject::OnDestroy();
}

// ---- Drops

void ActiveObject::CreateDrop(const PlayerDrop& drop) const {
    if (DropManager* drops = DropManager::Instance().Get()) drops->CreateDropIcons(drop, GetNode());
}

void ActiveObject::CreateDrop(std::string_view icon, int count, float delay) const {
    DropManager* drops = DropManager::Instance().Get();
    if (!drops) return;
    // A count of 3 makes three icons with the same delay; 0 or less makes none.
    for (int i = 0; i < count; ++i) drops->CreateDropIcon(icon, GetNode(), delay);
}

// ---- Selection, the bar and the pass

void ActiveObject::ImplSetSelected(bool value) {
    BoardObject::ImplSetSelected(value);
    // Selection decides whether a bar at zero shows, so the bar must be looked at again.
    SetDirty(DirtyFlags::PROGRESS);
    evObjectSelected.Raise(*this);
}

bool ActiveObject::HandleDirtyFlag(DirtyFlags flag) {
    if (flag == DirtyFlags::PROGRESS) {
        UpdateProgressBar();
        // The base class gets the flag too, but its answer is ignored: the flag counts as handled
        // here.
        BoardObject::HandleDirtyFlag(flag);
        return true;
    }
    if (flag == DirtyFlags::HINT) {
        evObjectHintDirty.Raise(*this);
        BoardObject::HandleDirtyFlag(flag);
        return true;
    }
    return BoardObject::HandleDirtyFlag(flag);
}

void ActiveObject::UpdateProgressBar() {
    std::optional<Progress> progress = GetTaskScheduledProgress();
    // While objects are being moved in the own valley, the bar is hidden whatever the progress.
    if (GetValleyMode() == ValleyMode::SELF && CurrentInteractionMode() == InteractionMode::MOVE_OBJECT) {
        progress.reset();
    } else if (progress && progress->done == 0 && !Selected()) {
        // A bar with nothing scheduled shows only on the selected object.
        progress.reset();
    }
    // At 0/5 an unselected object has no bar and a selected one an empty bar; from 1/5 on, both
    // show it. A total of 0 or less hides it as well.
    if (!progress || progress->total <= 0) {
        if (m_ProgressBar) m_ProgressBar->GetNode().SetActive(false);
        return;
    }
    // Made on first need, so an object that never has progress to show gets no bar nodes; later it
    // is only hidden and shown again.
    if (!m_ProgressBar) {
        m_ProgressBar = MakeProgressBar(GetNode());
        if (Node* pictures = VisualLayer()) m_ProgressBar->SetPictures(*pictures);
    }
    Node& bar = m_ProgressBar->GetNode();
    bar.SetActive(true);
    // Read at every update, so the bar follows when the icon's place changes.
    const Vec2 icon = IconPosition();
    // Its depth follows the object's pictures.
    bar.SetPosition({icon.x, icon.y - 0.1f, bar.Position().z});
    m_ProgressBar->SetProgress(progress->Fraction());
}

}  // namespace quoffles
