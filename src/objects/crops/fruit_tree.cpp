/*
 * Runs the fruit tree through watering, growth and picking, and saves and restores where it
 * stands. ChangeState is the hub: it resets the speed-ups, starts the growth clock, then has the
 * picture and the next action derived from m_State. The last step of a watering or harvest task
 * calls it, as does CheckGrowth when the time is up. Restoring sets m_State directly and then
 * forces ChangeState, so that everything derived from the state is rebuilt.
 */
#include "objects/crops/fruit_tree.h"

#include <fmt/core.h>

#include "board/objects/board_object_factory.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "economy/player/player.h"
#include "sdk/lang/lang.h"

namespace quoffles {
namespace {

constexpr std::string_view kStand = "stand";

}  // namespace

void FruitTree::FruitTreeLevelObjectParams::Members(JsonMembers& m) {
    m("state", state);
    m("growStartTime", growStartTime);
    m("progress", progress);
}

FruitTree& FruitTree::Create(BoardObjectFactory& factory, LevelObjectPtr record) {
    const Data::FruitTreeItem* item = DataRegistry::GetFruitTree(record->kind.ToString());
    if (!item)
        throw std::invalid_argument(fmt::format("the fruit tree {} has no row", record->kind.ToString()));
    FruitTree& tree = factory.Create<FruitTree>(std::move(record));
    tree.m_Item = item;
    return tree;
}

// These names go into the save, and ImplRestore compares against "ready" and "growing"; any other
// text is taken as empty. Changing a name here needs the same change there.
const char* FruitTree::StateName(State state) {
    switch (state) {
        case State::EMPTY:
            return "empty";
        case State::GROWING:
            return "growing";
        case State::READY:
            return "ready";
    }
    return "empty";
}

// ---- State

void FruitTree::ChangeState(State value, bool force) {
    // Repeating the current state would reset the speed-up count and, for GROWING, could restart
    // the clock, so it is ignored unless forced.
    if (value == m_State && !force) return;
    m_SpeedupsCount = 0;
    SetDirty(DirtyFlags::HINT | DirtyFlags::MODIFIED);
    StopHintRefresh();
    m_State = value;
    if (value == State::GROWING) {
        // On restore the saved start stands.
        if (Restored()) m_GrowStartTime = Utils::ServerTime();
        if (IsLive()) StartHintRefresh();
    }
    // Both calls read m_State and so must follow its assignment.
    UpdateAppearance();
    UpdateActionInfo();
}

void FruitTree::UpdateActionInfo() {
    switch (m_State) {
        case State::EMPTY:
            m_ActionType = QuestAction::AC_WATER_FRTREE;
            m_ActionsTotal = m_Item->preSteps;
            break;
        case State::GROWING:
            // With no action type a growing tree offers no work; ImplAction sends its taps to the
            // fertiliser flow instead.
            m_ActionType.clear();
            m_ActionsTotal = 0;
            break;
        case State::READY:
            m_ActionType = QuestAction::AC_HARVEST_FRTREE;
            m_ActionsTotal = m_Item->harvest;
            break;
    }
}

void FruitTree::UpdateAppearance() {
    if (HasAnimation(kStand)) {
        // Shadow and ground are the same in every state, so the flags let them be set once while
        // the main picture is replaced at each change.
        if (!m_ShadowSet) SetShadow(kStand, -1);
        if (!m_GroundSet) SetGround(kStand, -2);
        m_ShadowSet = m_GroundSet = true;
        RemoveAnimation(C_MAIN);
        const std::string_view step = m_State == State::GROWING ? "step1"
                                      : m_State == State::READY ? "step2"
                                                                : "";
        if (!step.empty() && HasAnimation(step)) {
            AddAnimation(step, ModeFlags::ALLOWREPLACE, C_MAIN);
            GotoAndStop(C_MAIN, 0);
        } else {
            AddAnimation(kStand, ModeFlags::ALLOWREPLACE, C_MAIN);
            // The State values double as frame numbers of this clip: EMPTY shows frame 0, GROWING
            // 1 and READY 2. Reordering the enum would show the wrong pictures.
            GotoAndStop(C_MAIN, static_cast<int>(m_State));
        }
    }
    SetDirty(DirtyFlags::COLLIDER);
}

void FruitTree::CheckGrowth() {
    // The state is not tested here, so this is for growing trees only; an empty one with an old
    // start time would turn ripe without watering.
    if (static_cast<double>(Utils::ServerTime()) - m_GrowStartTime >= m_Item->growTime)
        ChangeState(State::READY);
}

int FruitTree::GetGrowthTimeLeft() const {
    // Started at 1000 with 3600 seconds to grow, a tree asked at 2000 has 2600 left. The cast cuts
    // toward zero, so half a second left reads as 0.
    return static_cast<int>(m_GrowStartTime - static_cast<double>(Utils::ServerTime()) + m_Item->growTime);
}

std::string FruitTree::FruitKind() const {
    return m_Item->fruit;
}

bool FruitTree::CanUseFertilizer() const {
    return m_Item->canFertilize;
}

std::string FruitTree::GetEventFruit() const {
    const IGameEvent* event = CurrentEvent();
    if (!event || event->TimeUntilFinish() <= 0) return {};
    for (const NKind& fruit : m_Item->eventFruits) {
        // In this list count holds the id of the event the fruit belongs to, not an amount: an
        // entry with count 12 is given while event 12 runs. The first match wins.
        if (fruit.count == event->Item().id) return fruit.kind;
    }
    return {};
}

// ---- Taps

bool FruitTree::CanSelect() const {
    return GetValleyMode() == ValleyMode::SELF || m_State == State::READY;
}

void FruitTree::ImplAction() {
    if (m_State == State::GROWING) {
        HandOverToFertilizerFlow();
        return;
    }
    GardenObject::ImplAction();
}

// Steps come from the row rather than m_ActionsTotal, so a task can be made during restore, before
// UpdateActionInfo has run.
std::shared_ptr<IActiveObjectTask> FruitTree::CreateTask(const std::string& action, int done) {
    const bool own = GetValleyMode() == ValleyMode::SELF;
    if (action == QuestAction::AC_WATER_FRTREE && own)
        return std::make_shared<FruitTreeWaterTask>(*this, m_Item->preSteps, done);
    if (action == QuestAction::AC_HARVEST_FRTREE) {
        if (own) return std::make_shared<FruitTreeHarvestTask>(*this, m_Item->harvest, done);
        return std::make_shared<FriendFarmFruitTreeHarvestTask>(*this, m_Item->harvest, done);
    }
    return nullptr;
}

// ---- Hints

std::string FruitTree::GetHintDesc() const {
    switch (m_State) {
        case State::EMPTY:
            return GetDefaultProgress("tree_dig");
        case State::READY:
            return GetDefaultProgress("tree_fully_grow");
        case State::GROWING:
            return Lang::GetReplaceString("seedbed_grow", "__TIME__",
                                          Lang::GetTimeDesc(std::max(0, GetGrowthTimeLeft()), false, false));
    }
    return {};
}

std::vector<std::string> FruitTree::GetHintIconNames() const {
    if (GetValleyMode() == ValleyMode::SELF) return {};
    return ReserveDropKinds(QuestAction::AC_FR_FINISH_HARVEST_FRTREE, Kind().ToString());
}

// ---- Save

Json FruitTree::GetLevelObjectParams() const {
    FruitTreeLevelObjectParams params;
    params.state = StateName(m_State);
    if (m_State == State::GROWING) params.growStartTime = m_GrowStartTime;
    // A complete task is left out because its last step has already changed the state. After a
    // finished harvest the tree is EMPTY, and ImplRestore would take the saved count for watering
    // progress.
    if (const IActiveObjectTask* task = AssignedTask();
        task && !task->Complete() && task->GetProgress().done > 0)
        params.progress = task->GetProgress().done;
    return ToJson(params);
}

void FruitTree::ImplRestore(const Json& params) {
    // Params that are not an object are swapped for an empty Json, so the tree starts from the
    // struct's defaults: empty and without progress.
    const auto saved = ReadParams<FruitTreeLevelObjectParams>(params.IsObject() ? params : Json());
    m_State = State::EMPTY;
    if (saved.state == "ready") {
        m_State = State::READY;
        if (saved.progress > 0) AssignRestoredTask(QuestAction::AC_HARVEST_FRTREE, saved.progress);
    } else if (saved.state == "growing") {
        m_State = State::GROWING;
        m_GrowStartTime = saved.growStartTime;
        // A start after the clock's time ripens at the next check.
        const auto now = static_cast<double>(Utils::ServerTime());
        // With the clock at 5000 and a growth time of 3600 the start becomes 1400, which exactly
        // meets the test in CheckGrowth.
        if (m_GrowStartTime > now) m_GrowStartTime = now - m_Item->growTime;
        ChangeState(State::GROWING, true);
    } else if (saved.progress > 0) {
        AssignRestoredTask(QuestAction::AC_WATER_FRTREE, saved.progress);
    }
    // Force is needed because m_State already holds the target; without it the call would return
    // early and leave the picture and action unset.
    ChangeState(m_State, true);
}

// ---- Work

bool FruitTree::FruitTreeWaterTask::ImplExecute() {
    FruitTree* tree = m_Tree.Get();
    if (!tree) return false;
    const std::string kind = tree->Kind().ToString();
    tree->SetModified();
    ActionBus::Report(QuestAction::AC_WATER_FRTREE, kind);
    tree->RollSpecialDrop(QuestAction::AC_WATER_FRTREE, kind);
    // The last watering rolls the finishing drop on top of the step's own. Then the state changes,
    // which starts the growth clock.
    if (LastIteration()) {
        tree->RollSpecialDrop(QuestAction::AC_FINISH_WATER_FRTREE, kind);
        tree->ChangeState(State::GROWING);
        tree->ShowParticleFX("fertilizer");
    }
    return true;
}

std::string FruitTree::FruitTreeHarvestTask::GetEventFruit() const {
    const FruitTree* tree = m_Tree.Get();
    // The handle gives null once the tree is gone, and the answer is then the same as for no
    // event.
    return tree ? tree->GetEventFruit() : std::string();
}

bool FruitTree::FruitTreeHarvestTask::ImplExecute() {
    FruitTree* tree = m_Tree.Get();
    const auto& player = Player::Instance();
    if (!tree || !player) return false;
    const std::string kind = tree->Kind().ToString();
    const std::string& fruit = tree->Item().fruit;
    tree->SetModified();
    player->GetStorage().AddValue(fruit, 1);
    ActionBus::Report(QuestAction::AC_HARVEST_FRTREE, kind);
    tree->RollSpecialDrop(QuestAction::AC_HARVEST_FRTREE, kind);
    tree->CreateDrop(fruit, 1, 0);
    // Asked anew at each step, so an event that ends halfway through a harvest stops adding its
    // fruit from the next step on.
    if (const std::string eventFruit = GetEventFruit(); !eventFruit.empty()) {
        tree->CreateDrop(eventFruit, 1, 0.1f);
        player->GetStorage().AddValue(eventFruit, 1);
    }
    if (LastIteration()) {
        tree->ChangeState(State::EMPTY);
        tree->ShowParticleFX("fertilizer");
    }
    return true;
}

bool FruitTree::FriendFarmFruitTreeHarvestTask::ImplExecute() {
    FruitTree* tree = m_Tree.Get();
    if (!tree) return false;
    // Rolled at every step, not just the last, despite the action's name; GetHintIconNames asks
    // for the same action's drops.
    tree->RollDrop(QuestAction::AC_FR_FINISH_HARVEST_FRTREE, tree->Kind().ToString());
    if (LastIteration()) {
        tree->ChangeState(State::EMPTY);
        tree->ShowParticleFX("fertilizer");
        // In a friend's valley CanSelect needs a ripe tree, so the selection has to go once the
        // state is EMPTY.
        if (tree->Selected()) tree->ClearSelection();
    }
    tree->SetModified();
    return true;
}

}  // namespace quoffles
