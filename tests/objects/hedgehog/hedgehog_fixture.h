/*
 * Gives hedgehog tests a small valley to work in, with the test itself standing in for the loaded
 * board, the game scene and the modes. A WorkSite is tapped, which schedules a step on its
 * CountingTask and enters the site in the work queue. The hedgehog later executes the step, and
 * the task notes when. RunUntil() drives the frames in between until a condition holds. Taps and
 * finished steps are counted apart, so a test can tell work that is waiting from work that is
 * done.
 */
#pragma once

#include <string>

#include "board/path/walk_ports.h"
#include "engine/base/port.h"
#include "engine/runtime/time.h"
#include "objects/active/active_object.h"
#include "objects/active/board_ports.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/scene/game_scene_port.h"
#include "objects/tasks/abstract_active_object_task.h"
#include "objects/tasks/work_queue.h"
#include "tests/board/board_fixture.h"
#include "tests/support/save_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {

/// Steps that do nothing but count, played with a work clip of its choosing.
class CountingTask final : public AbstractActiveObjectTask {
public:
    CountingTask(int steps, std::string animation, bool wrap)
        : AbstractActiveObjectTask(steps, 0), m_Animation(std::move(animation)), m_Wrap(wrap) {}

    std::string Animation() const override { return m_Animation; }
    bool WrapToAssignedObject() const override { return m_Wrap; }
    // Refuses once all steps are spoken for: with 5 steps the sixth call returns false and queues
    // nothing. Without a work queue or an assigned object the step still counts as scheduled, it
    // just reaches no queue.
    bool Schedule() override {
        if (m_Scheduled >= m_Steps) return false;
        ++m_Scheduled;
        if (ActiveObject* object = AssignedTo(); object && Port<WorkQueue>::Get())
            Port<WorkQueue>::Get()->AddAction(*object);
        return true;
    }
    bool Execute() override {
        // `m_Fails` lets a test make the work go wrong: the step is refused, and neither the count
        // nor the times change.
        if (!Active() || m_Fails) return false;
        // The count goes up before Complete() is asked, so that the last step can end the task.
        ++m_Count;
        executedAt.push_back(Time::Now());
        if (Complete()) FireTaskCompleteEvent();
        return true;
    }
    bool TryCancel() override {
        // Gives up the steps that wait and keeps those done: 4 scheduled and 1 executed become 1
        // and 1, after which the others may be scheduled anew.
        m_Scheduled = m_Count;
        return true;
    }

    std::vector<double> executedAt;
    bool m_Fails = false;

private:
    std::string m_Animation;
    bool m_Wrap;
};

/// A thing to work at, whose task counts its steps.
class WorkSite final : public ActiveObject {
public:
    std::string GetHintDesc() const override { return {}; }
    std::string Group() const override { return "site"; }
    bool CanMove() const override { return false; }
    bool CanSelect() const override { return true; }

    CountingTask& Task() { return *m_Task; }
    /// Schedules a step, as a tap does.
    void Tap() {
        // Assigned at the first tap alone; later taps add steps to the same task and keep its
        // progress.
        if (!AssignedTask()) AssignTask(std::static_pointer_cast<IAssignableTask<ActiveObject>>(m_Task));
        m_Task->Schedule();
    }

    std::shared_ptr<CountingTask> m_Task = std::make_shared<CountingTask>(5, "axe", false);

protected:
    // The same task is handed out whatever the action or progress asked for, so the counts a test
    // reads through Task() are those the hedgehog works on.
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string&, int) override { return m_Task; }
};

/// The valley that the hedgehog lives in: a board, a loaded level and a game scene that counts the shows
/// and hides of its cancel button.
class HedgehogTest : public SaveTest,
                     public LoadedBoard,
                     public LevelImportStatus,
                     public IGameScene,
                     public InteractionModes {
protected:
    // The ports hold this object itself, which works because it is also the board, the status, the
    // scene and the modes. They are filled before Make() adds a hedgehog that may ask for them.
    HedgehogTest() {
        Port<LoadedBoard>::Provide(*this);
        Port<LevelImportStatus>::Provide(*this);
        Port<IGameScene>::Provide(*this);
        Port<InteractionModes>::Provide(*this);
        m_Level.board.Grid().SetAreaUnlocked(1, true, false);
    }

    Hedgehog& Make(ValleyMode mode = ValleyMode::SELF) {
        // Anew after a relaunch.
        if (!OrientationService::HasInstance()) Root().AddChild("Orientation").Add<OrientationService>();
        // Both services are added when absent, so Make() can be called again in one test without a
        // second copy.
        if (!DialogManager::HasInstance()) DialogManager::AddTo(Root());
        Hedgehog& hedgehog = Hedgehog::AddTo(Root(), mode);
        RunFrames(2);
        return hedgehog;
    }

    WorkSite& Site(Cell cell) { return m_Level.Make<WorkSite>("ga_stump", cell); }

    /// Runs frames until `done` holds, for at most `seconds`.
    template <class Condition>
    static bool RunUntil(Condition done, double seconds = 10) {
        // Time is counted in frames of `kStep` and not by the wall clock, so a slow machine gets
        // just as many frames. The condition is tested before each frame and once more after the
        // last.
        for (double waited = 0; waited < seconds; waited += kStep) {
            if (done()) return true;
            RunFrames();
        }
        return done();
    }

    // ---- The ports
    Board* GetLoadedBoard() override { return &m_Level.board; }
    bool IsLevelLoaded() const override { return true; }
    // Stays SELF even when Make() is given a friend's mode: that mode goes to the hedgehog alone.
    ValleyMode GetValleyMode() const override { return ValleyMode::SELF; }
    Hedgehog* GetHedgehog() const override { return Hedgehog::Instance().Get(); }
    void SetDirty() override {}
    void SaveGame(bool) override {}
    void SaveGameIfDirty() override {}
    void ShowCancelActionsButton() override { ++m_CancelShown; }
    void HideCancelActionsButton() override { ++m_CancelHidden; }
    InteractionMode CurrentMode() const override { return m_Mode; }

    BoardFixture m_Level{Root()};
    int m_CancelShown = 0;
    int m_CancelHidden = 0;
    InteractionMode m_Mode = InteractionMode::NONE;
};

}  // namespace quoffles
