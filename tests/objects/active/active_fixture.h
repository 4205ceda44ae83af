/*
 * Gives tests of active objects a player, an own and a friend's board, a stump to tap and a worker
 * that runs the queued work on demand. A test adjusts the storage if it needs to, calls Start to
 * add the player and begin recording, and makes a stump on one of the boards. Work that the stump
 * queues reaches FakeWorker through its port and waits there until Work is called, so a test can
 * look at the state between the tap and its effect.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/action_bus.h"
#include "objects/active/active_object.h"
#include "objects/active/board_ports.h"
#include "objects/tasks/friend_valley_task.h"
#include "objects/tasks/own_valley_task.h"
#include "objects/tasks/work_queue.h"
#include "tests/board/board_fixture.h"
#include "tests/economy/player_fixture.h"
#include "tests/objects/queued_work.h"

namespace quoffles {

/// One step of work whose effect a test decides.
class ChopTask final : public OwnValleyAOT {
public:
    ChopTask(int steps, int done, int energy = 1) : OwnValleyAOT(steps, done), m_Energy(energy) {}

    std::string Animation() const override { return "chop"; }

    // While false, ImplExecute reports failure and m_Effects stays as it was, which lets a test
    // play a step that comes to nothing.
    bool m_Works = true;
    int m_Effects = 0;

protected:
    int EnergyPerAction() const override { return m_Energy; }
    bool ImplExecute() override {
        if (!m_Works) return false;
        ++m_Effects;
        return true;
    }

private:
    int m_Energy;
};

// The work on a friend's board; its step always succeeds.
class HelpTask final : public FriendValleyAOT {
public:
    using FriendValleyAOT::FriendValleyAOT;
    std::string Animation() const override { return "chop"; }

protected:
    bool ImplExecute() override { return true; }
};

/// A stump that takes `m_Steps` kicks of the axe, and may cost an item a tap.
class Stump final : public ActiveObject {
public:
    Stump() { m_ActionType = "ac_kick_tree"; }

    bool CanMove() const override { return false; }
    bool CanSelect() const override { return true; }
    std::string Group() const override { return "garbage"; }
    std::string GetHintDesc() const override { return GetDefaultProgress("stump_desc"); }
    bool IsSupertoolApplicable() const override { return true; }
    std::optional<NKind> ActionPrice() const override { return m_Price; }
    // With no m_Required the choice is left to the base class. Otherwise the tool comes from the
    // player's inventory, so the player must exist by then.
    const HandTool& RequiredTool() const override {
        return m_Required.empty() ? ActiveObject::RequiredTool()
                                  : Player::Instance()->Inventory().GetToolByKind(m_Required);
    }

    void SetActionsTotal(int total) { m_ActionsTotal = total; }
    void SetActionType(std::string action) { m_ActionType = std::move(action); }

    // m_Steps and m_Energy are read when CreateTask runs, so changing them later does not alter a
    // task already made.
    int m_Steps = 3;
    int m_Energy = 1;
    std::optional<NKind> m_Price;
    std::string m_Required;  ///< A tool kind.
    // Counts the calls of ImplAction, before the base class does its part, so a call counts
    // whatever comes of it.
    int m_ImplActions = 0;

protected:
    void ImplAction() override {
        ++m_ImplActions;
        ActiveObject::ImplAction();
    }
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string&, int done) override {
        // The mode of the stump's valley picks the task: HelpTask for a friend's, which ignores
        // m_Energy, and ChopTask for any other.
        if (GetValleyMode() == ValleyMode::FRIEND) return std::make_shared<HelpTask>(m_Steps, done);
        return std::make_shared<ChopTask>(m_Steps, done, m_Energy);
    }
};

/// Stands in for the hedgehog and for tap dispatch: notes what is queued, and executes on demand.
class FakeWorker final : public Object, public WorkQueue, public TapDispatch {
public:
    // Constructing the worker is enough to make it the provider of both ports; a test has nothing
    // more to connect.
    FakeWorker() {
        Port<WorkQueue>::Provide(*this);
        Port<TapDispatch>::Provide(*this);
    }

    void AddAction(ActiveObject& object) override { queued.emplace_back(object); }
    void ContinueAutoClick() override { ++autoClicks; }
    // Does nothing, so no further object is picked by itself and the queue holds just what was
    // added.
    void FindNearestObject(ActiveObject&) override {}
    void ClearSelection() override { ++selectionsCleared; }

    /// Executes every scheduled step of the queued objects, as the hedgehog does, and counts them.
    int Work() { return WorkQueued(queued); }

    // Filled in the order of the AddAction calls; an object added twice is listed twice.
    std::vector<Handle<ActiveObject>> queued;
    int autoClicks = 0;
    int selectionsCleared = 0;
};

/// A player with an axe of level 1 (a free step every third use) and a shovel, and a
/// valley to work in.
class ActiveObjectTest : public PlayerTest {
protected:
    static constexpr std::string_view kTools = R"([
        {"kind": "axe_0", "type": "axe", "level": 0},
        {"kind": "axe_1", "type": "axe", "level": 1, "period": 3},
        {"kind": "axe_2", "type": "axe", "level": 2, "period": 3},
        {"kind": "shovel_0", "type": "shovel", "level": 0}
    ])";

    // The table and the storage are filled before Start adds the player. A test that needs another
    // axe level or energy can set it in the storage between the two.
    ActiveObjectTest() {
        UseTable<Data::Tools>(kTools);
        m_Storage->SetValue("axe_level", 1);
        m_Storage->SetValue("Energy", 50);
        m_Storage->SetValue("Exp", 0);
    }

    // Deeds and clicks are recorded from here on; what happened before is not in the lists. Both
    // are kept as strings of their own, since the views in the events need not outlive the call.
    Player& Start() {
        Player& player = AddPlayer();
        Service<ActionBus>().evDeed.Connect(
            *this, [this](const Deed& deed) { deeds.push_back(std::string(deed.action)); });
        Service<ActionBus>().evObjectClick.Connect(
            *this, [this](std::string_view name) { clicks.emplace_back(name); });
        return player;
    }

    Stump& MakeStump(Cell at = {3, 3}) { return m_Level.Make<Stump>("gb_stump", at); }
    // Stands on a board of its own, so it can share the default cell with a stump from MakeStump.
    Stump& MakeFriendsStump(Cell at = {3, 3}) { return m_FriendLevel.Make<Stump>("gb_stump", at); }

    // Dereferences the instance unchecked, as Energy and Exp do through it, so all three need
    // Start first.
    static Player& GetPlayer() { return *Player::Instance(); }
    static ReservableIntProperty& Energy() { return GetPlayer().Energy(); }
    static ReservableIntProperty& Exp() { return GetPlayer().Experience(); }

    BoardFixture m_Level{Root()};
    BoardFixture m_FriendLevel{Root(), ValleyMode::FRIEND};
    FakeWorker m_Worker;
    std::vector<std::string> deeds;
    std::vector<std::string> clicks;
};

}  // namespace quoffles
