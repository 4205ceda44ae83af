#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/objects/board_object.h"
#include "core/values/nkind.h"
#include "core/values/progress.h"
#include "engine/assets/sprite.h"
#include "objects/tasks/instant_task.h"

namespace quoffles {

class BoardObjectProgressBar;
class HandTool;
class IActiveObjectTask;
class ITask;
struct PlayerDrop;
template <class T>
class IAssignableTask;

/// A board object that the player works on: a tap checks the tool and the price, and schedules a step of
/// the object's task, which the hedgehog then executes. It shows the task's progress in a bar over itself.
///
/// The object holds its task; the hedgehog's queue holds the object. A class sets `m_ActionType` and
/// `m_ActionsTotal` as its state changes, and on restore assigns a task made with the saved progress.
class ActiveObject : public BoardObject {
public:
    /// Raised after its selection changed, with itself, or a building's after that of one of its parts
    /// that are objects of their own, with the part. The camera listens.
    Signal<ActiveObject&> evObjectSelected;
    /// Its hint must be rebuilt. The hint view listens.
    Signal<ActiveObject&> evObjectHintDirty;

    /// The tap: the tool and price checks, the quest click, then ImplAction. A price is taken only when the
    /// tap has scheduled a step.
    void Action() override;

    // ---- What it offers

    const std::string& ActionType() const { return m_ActionType; }
    int ActionsTotal() const { return m_ActionsTotal; }
    virtual const Sprite* Icon() const { return m_Icon.get(); }
    virtual void SetIcon(SpritePtr icon) { m_Icon = std::move(icon); }

    virtual bool IsSupertoolApplicable() const { return false; }
    /// The tool that the current action would be done with; the null tool without an action.
    virtual HandTool& GetTool() const;
    /// The tool that the player must own (at its level or better); the null tool for none.
    virtual const HandTool& RequiredTool() const;
    /// What a tap costs, if anything.
    virtual std::optional<NKind> ActionPrice() const { return std::nullopt; }
    /// Whether the player owns the tool's type at its level or better. A tool that the table lacks fails.
    bool CheckToolRequirement(const HandTool& tool) const;

    // ---- Hints

    /// By default the kind's name.
    virtual std::string GetHintTitle() const;
    virtual std::string GetHintDesc() const = 0;
    virtual std::vector<std::string> GetHintIconNames() const { return {}; }
    /// The text of `key`, its "__VALUE__" replaced by the scheduled progress "done/total" when there is one.
    std::string GetDefaultProgress(std::string_view key) const;

    // ---- Its task

    /// Scheduled steps of all; 0 of `m_ActionsTotal` without a live task, none when that is 0 or less.
    virtual std::optional<Progress> GetTaskScheduledProgress() const;
    /// The same with the executed steps.
    virtual std::optional<Progress> GetTaskActualProgress() const;
    /// The live task for `action`, made and assigned if there is none. Null when the class makes none.
    virtual std::shared_ptr<IActiveObjectTask> GetAssignedTask(const std::string& action);
    /// Null when none is assigned.
    IActiveObjectTask* AssignedTask() const { return m_AssignedTask.get(); }
    const std::shared_ptr<IActiveObjectTask>& AssignedTaskPtr() const { return m_AssignedTask; }

    /// Binds the task: it takes the place of the assigned task when it is an IActiveObjectTask. Null clears.
    void AssignTask(const std::shared_ptr<IAssignableTask<ActiveObject>>& task);
    /// Runs the task at once; the assigned task stays.
    void AssignInstantTask(const std::shared_ptr<InstantTask>& task);
    template <std::derived_from<InstantTask> T>
    void AssignTask(const std::shared_ptr<T>& task) {
        AssignInstantTask(task);
    }
    void UnassignTask(IAssignableTask<ActiveObject>& task);
    /// Cancels the unexecuted steps of the assigned task. A task that has executed steps stays assigned
    /// unless `forceUnassign`. False when the task refused.
    bool CancelAction(bool forceUnassign);
    /// Counts the steps that its tasks schedule, so a tap knows whether it scheduled any. Tasks call it.
    void NoteStepScheduled() { ++m_StepsScheduled; }

    // ---- Drops, from the object

    void CreateDrop(const PlayerDrop& drop) const;
    void CreateDrop(std::string_view icon, int count, float delay) const;

    /// Shows, places and fills the bar, or hides it.
    void UpdateProgressBar();
    /// Null until first shown.
    BoardObjectProgressBar* ProgressBar() const { return m_ProgressBar.Get(); }

protected:
    /// By default schedules a step of the task for `m_ActionType`.
    virtual void ImplAction();
    /// A task for the action with `done` steps executed; null when there is none.
    virtual std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) = 0;

    void ImplSetSelected(bool value) override;
    bool HandleDirtyFlag(DirtyFlags flag) override;
    /// Gives back what the queued steps of its task hold in reserve, which no step can spend any more.
    void OnDestroy() override;

    /// The work it offers, as an action string ("ac_kick_weed"); empty for none.
    std::string m_ActionType;
    /// Steps of that work while no task is assigned; 0 or less for no progress to show.
    int m_ActionsTotal = 0;

private:
    void OnActiveObjectTaskComplete(ITask& task);
    void ShowRequiredTool(const HandTool& tool);
    void ShowMissingPrice(const NKind& price);

    SpritePtr m_Icon;
    Handle<BoardObjectProgressBar> m_ProgressBar;
    std::shared_ptr<IActiveObjectTask> m_AssignedTask;
    /// Tasks bound to it, so that a completing one can be found by its interface.
    std::vector<std::shared_ptr<ITask>> m_BoundTasks;
    int m_StepsScheduled = 0;
};

}  // namespace quoffles
