/*
 * Drives a building from ruins through paid repair to its finished use, and writes and restores
 * that progress. A tap enters through ImplAction, which opens the workshop handler, queues a
 * repair step or runs the finished action, depending on the state. ChangeState is the usual way to
 * move on: it assigns the state, announces it, then lays out the parts and refreshes the look.
 * Repairs and crafts run as the one assigned task, which the record reads for its progress and
 * RestoreFrom sets up again after the state is back.
 */
#include "objects/buildings/building.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/data/board/expansions.h"
#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "economy/player/player_requests.h"
#include "engine/animation/motion.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "objects/buildings/building_factory.h"
#include "objects/buildings/building_ports.h"
#include "objects/buildings/building_tasks.h"
#include "objects/buildings/custom_active_object.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

constexpr std::array<std::pair<std::string_view, BuildingGroup>, 17> kGroups{{
    {"crab_traps", BuildingGroup::CRAB_TRAPS},
    {"festival", BuildingGroup::FESTIVAL},
    {"fishing", BuildingGroup::FISHING},
    {"guest", BuildingGroup::GUEST},
    {"hammer", BuildingGroup::HAMMER},
    {"house", BuildingGroup::HOUSE},
    {"mail", BuildingGroup::MAIL},
    {"mine", BuildingGroup::MINE},
    {"pan", BuildingGroup::PAN},
    {"science", BuildingGroup::SCIENCE},
    {"shop", BuildingGroup::SHOP},
    {"static", BuildingGroup::STATIC},
    {"tools", BuildingGroup::TOOLS},
    {"workshop", BuildingGroup::WORKSHOP},
    {"bee", BuildingGroup::BEE},
    {"event_station", BuildingGroup::EVENT_STATION},
    {"exchange", BuildingGroup::EXCHANGE},
}};

// The order must follow the values of Building::State, since both lookups below turn an index into
// a state or back: "scaffold" at index 1 is SCAFFOLDED.
constexpr std::array<std::string_view, 4> kStateNames{"ruins", "scaffold", "building", "finished"};

// An unknown or missing name falls back to ruins, so a record without a state restores as an
// untouched building.
Building::State StateFromName(std::string_view name) {
    const auto found = std::ranges::find(kStateNames, name);
    return found == kStateNames.end() ? Building::State::RUINS
                                      : static_cast<Building::State>(found - kStateNames.begin());
}

}  // namespace

// These names are the keys of the level's record, so renaming one would cut off the values stored
// under it.
void Building::BuildingLevelObjectParams::Members(JsonMembers& m) {
    m("state", state);
    m("craft_kind", craft_kind);
    m("craft_count", craft_count);
    m("progress", progress);
    m("building_level", building_level);
}

BuildingGroup Building::GroupFromString(std::string_view group) {
    const auto found = std::ranges::find(kGroups, group, &std::pair<std::string_view, BuildingGroup>::first);
    return found == kGroups.end() ? BuildingGroup::TOOLS : found->second;
}

std::string_view Building::StateName(State state) {
    // As an unsigned index a negative state becomes huge, so the single check below catches values
    // out of range on both sides.
    const auto index = static_cast<std::size_t>(state);
    if (index >= kStateNames.size())
        throw std::invalid_argument(fmt::format("Unknown building state '{}'", static_cast<int>(state)));
    return kStateNames[index];
}

// ---- What it is

void Building::SetState(State value) {
    // Only a real change marks the building dirty, but the action and the number of steps are
    // worked out anew on every call.
    if (value != m_State) SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS | DirtyFlags::MODIFIED);
    m_State = value;
    if (value == State::FINISHED) {
        m_ActionType = m_DefaultActionType;
        m_ActionsTotal = 0;
    } else {
        // A building that is still to come offers no action and no steps, so it cannot be built
        // yet.
        const bool soon = ComingSoon();
        m_ActionType = soon ? "" : QuestAction::AC_BUILD;
        m_ActionsTotal = soon ? 0 : m_Info->steps;
    }
    evStateChanged().Raise(*this);
}

void Building::ChangeState(State value, bool force) {
    // Restoring needs `force`: a new building is already in RUINS, and a record of ruins would
    // otherwise never lay out its parts.
    if (value == m_State && !force) return;
    SetState(value);
    SyncBuildingParts();
    UpdateAppearance();
}

int Building::BuildingLevel() {
    // The default is stored on first use, which is why this is not const. WriteLevelObjectParams
    // works out the same default without storing it, and the two must agree.
    if (!m_BuildingLevel) m_BuildingLevel = Kind() == kBeeGarden ? 0 : 1;
    return *m_BuildingLevel;
}

bool Building::ComingSoon() const {
    return std::ranges::any_of(m_Info->requirements,
                               [](const Requirement& r) { return r.type == Requirement::Type::Soon; });
}

bool Building::IsScaffoldingAllowed() const {
    return m_BuildingGroup != BuildingGroup::FISHING && m_BuildingGroup != BuildingGroup::MINE &&
           m_BuildingGroup != BuildingGroup::STATIC;
}

bool Building::IsCraftBuilding() const {
    return std::ranges::find(CRAFT_BUILDINGS, std::string_view(Kind())) != CRAFT_BUILDINGS.end();
}

std::string Building::CompleteAnimationName() {
    const int level = BuildingLevel();
    // Level 0 plays plain "complete"; above it the suffix is one more than the level, so level 1
    // gives "complete2" and level 2 "complete3".
    return level == 0 ? std::string(A_COMPLETE) : fmt::format("{}{}", A_COMPLETE, level + 1);
}

bool Building::CanSelect() const {
    if (GetValleyMode() == ValleyMode::FRIEND) return false;
    // A finished building without a default action has nothing to offer a tap, while an unfinished
    // one stays selectable.
    return !(m_State == State::FINISHED && !m_DefaultAction);
}

AnimationPtr Building::MainAnimation() const {
    const VOAnimationTimeline* timeline = Timeline();
    return timeline ? timeline->GetAnimationByAlias(C_BUILDING) : nullptr;
}

int Building::GetGroundAnimationFrameIndex(const VOAnimation& animation) const {
    return animation.frames.size() >= 3 ? 1 : -2;
}

int Building::GetShadowAnimationFrameIndex(const VOAnimation& /*animation*/) const {
    return -1;
}

// ---- Work

void Building::Repair() {
    // The price is taken only before building begins. In BUILDING the call skips straight to the
    // task, so later taps cost nothing here.
    if (m_State == State::RUINS || m_State == State::SCAFFOLDED) {
        // When the price cannot be paid, nothing has changed yet: the state stays and no task is
        // assigned.
        if (!Player::Instance()->TakeOrShowMissing(m_Info->startPrice, Visualize::Yes)) return;
        // The one report of the purchase, whatever the number of steps.
        ActionBus::Report(QuestAction::AC_BUY_BUILDING, Kind().ToString(), 1);
        ChangeState(State::BUILDING);
    }
    AssignRepairTask(m_Info->steps, 0);
}

void Building::AssignRepairTask(int steps, int done) {
    // No steps means nothing to schedule: the instant task is assigned and the rest is skipped.
    if (steps == 0) {
        AssignTask(std::make_shared<RepairBuildingInstantTask>(*this, ShouldBeRemoved()));
        return;
    }
    // A repair that still runs is kept, and `steps` and `done` are then ignored; the call only
    // schedules its next step.
    if (!AssignedTask() || AssignedTask()->Complete()) {
        std::optional<LevelObject> replacement;
        if (!IsBlank(m_Info->replacement)) {
            replacement = FromJsonText<LevelObject>(m_Info->replacement);
            // The row's text is the same for each building of the kind, so the object made from it
            // needs an id of its own.
            replacement->id = LevelObject::GenerateUniqueID();
        }
        AssignTask(std::make_shared<RepairBuildingTask>(*this, ShouldBeRemoved(), std::move(replacement),
                                                        steps, done));
    }
    // Asked for again, because the assignment above may have put a new task in place.
    if (IActiveObjectTask* task = AssignedTask()) task->Schedule();
}

void Building::Upgrade() {
    const int level = BuildingLevel();
    const std::string kind = Kind().ToString();
    const BeeGardenSite* bees = Port<BeeGardenSite>::Get().Get();
    // Only the bee garden at levels 0 to 2 can have a next level: level 2 looks up 3, and level 3
    // looks up nothing. A missing site port ends in the same exception as a missing level.
    const std::optional<BeeGardenLevel> next =
        kind == kBeeGarden && level >= 0 && level <= 2 && bees ? bees->FindLevel(level + 1) : std::nullopt;
    if (!next)
        throw std::runtime_error(
            fmt::format("Building have no upgrades: {} at upgrade level {}", kind, level));
    if (!next->requirements.AreMet())
        throw std::runtime_error(
            fmt::format("Upgrade requirements not met: {} at upgrade level {}", kind, level));
    Player& player = *Player::Instance();
    std::vector<NKind> missing;
    // Payment is the last thing that can refuse, so the level is raised only once the price is
    // taken.
    if (!player.TryTake(next->price, &missing)) {
        std::vector<std::string> costs;
        costs.reserve(missing.size());
        for (const NKind& item : missing) {
            // Each entry reads as owned over needed: 3 owned of 10 gives "3/10" after the kind.
            costs.push_back(
                fmt::format("{} {}/{}", item.kind, player.GetStorage().GetValue(item.kind), item.count));
        }
        DialogManager::Open(ShowOutOfResources{missing});
        throw std::runtime_error(fmt::format("Cant pay for upgrade: {} at upgrade level {} with costs: {}",
                                             kind, level, fmt::join(costs, ";")));
    }
    m_BuildingLevel = level + 1;
    SetDirty(DirtyFlags::MODIFIED);
    UpdateAppearance();
    ActionBus::Report(QuestAction::AC_UPGRADE_BEE_GARDEN, kBeeGarden, 1);
    if (BuildingHelp* help = Port<BuildingHelp>::Get().Get()) help->ToHelpObject(*this);
}

void Building::OnBuildingRepaired() {
    if (Kind() != kBeeGarden) return;
    if (BeeGardenSite* bees = Port<BeeGardenSite>::Get().Get()) bees->UpdateBuilding();
}

bool Building::ShouldBeRemoved(std::string_view kind) {
    // An expansion can only add a reason for removal. When it does not ask for it, the building's
    // own row still decides, and a kind with neither stays on the board.
    if (const Data::ExpansionItem* expansion = GetExpansionItem(kind)) {
        if (expansion->removeBuilding) return true;
    }
    const Data::BuildingItem* item = DataRegistry::GetBuildingItem(kind);
    return item && item->removeAfterRepair;
}

const Data::ExpansionItem* Building::GetExpansionItem(std::string_view kind) {
    // The table is searched in its own order, so when several expansions name the same building,
    // the first one also decides UnlockedArea.
    for (const Data::ExpansionItem& expansion : DataRegistry::Expansions().Items()) {
        if (expansion.building == kind) return &expansion;
    }
    return nullptr;
}

int Building::UnlockedArea() const {
    const Data::ExpansionItem* expansion = GetExpansionItem(Kind());
    return expansion ? expansion->id : 0;
}

void Building::StartWork(int /*time*/, bool /*isDuration*/) {
    VOAnimationTimeline* timeline = Timeline();
    if (!timeline) return;
    // The layer is added only when the timeline does not hold it yet, so repeated starts do not
    // stack loops. A building without a "work" animation simply shows none.
    if (!timeline->ContainsItem(A_WORK)) {
        if (!timeline->ContainsAnimation(A_WORK)) return;
        AddAnimation(A_WORK, ModeFlags::LOOP | ModeFlags::AUTOREMOVE, A_WORK);
    }
    timeline->PlayAnimation(A_WORK);
}

void Building::StopWork() {
    VOAnimationTimeline* timeline = Timeline();
    if (timeline && timeline->ContainsItem(A_WORK)) timeline->StopAnimation(A_WORK);
}

void Building::StopWorkIn(float seconds) {
    // The earlier countdown has to go first, or it would end the loop at its own, sooner time.
    // With 2 seconds left and a new call for 5, the loop runs the full 5.
    m_PendingStopWork.Kill();
    m_PendingStopWork =
        Tween::Play(*this, Motion::Sequence({Motion::Rest(seconds), Motion::Call([this] { StopWork(); })}));
}

void Building::CancelStopWork() {
    m_PendingStopWork.Kill();
}

void Building::ShowBalloons() {
    VOAnimationTimeline* timeline = Timeline();
    if (!timeline) return;
    // Two balloons share one animation under different aliases, each stopped on its own frame, 0
    // and 1; a third comes from "balloon2" where the building has it.
    if (timeline->ContainsAnimation("balloon")) {
        AddAnimationFX("balloon", ModeFlags::NONE, Vec2(0), "balloon_1");
        timeline->GotoAndStop("balloon_1", 0);
        AddAnimationFX("balloon", ModeFlags::NONE, Vec2(0), "balloon_2");
        timeline->GotoAndStop("balloon_2", 1);
    }
    if (timeline->ContainsAnimation("balloon2")) {
        AddAnimationFX("balloon2", ModeFlags::NONE, Vec2(0), "balloon_3");
        timeline->GotoAndStop("balloon_3", 0);
    }
}

void Building::HideBalloons() {
    VOAnimationTimeline* timeline = Timeline();
    if (!timeline || !timeline->ContainsAnimation("balloon")) return;
    for (const std::string_view alias : {"balloon_1", "balloon_2", "balloon_3"})
        timeline->RemoveAnimation(alias);
}

// ---- The tap, the hint and the cursor

void Building::ImplAction() {
    if (ComingSoon()) return;
    switch (m_State) {
        case State::RUINS:
        case State::SCAFFOLDED:
            // The factory returns the handler for this kind, and the second pair of brackets calls
            // it at once.
            BuildingFactory::ShowWorkshopHandler(Kind().ToString())();
            break;
        case State::BUILDING:
            Repair();
            break;
        case State::FINISHED:
            // A running task comes before the default action: the tap schedules its next step, and
            // the action runs only when no task is left unfinished.
            if (IActiveObjectTask* task = AssignedTask(); task && !task->Complete()) {
                task->Schedule();
                SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS);
            } else if (m_DefaultAction) {
                m_DefaultAction();
            }
            break;
    }
}

std::shared_ptr<IActiveObjectTask> Building::CreateTask(const std::string& /*action*/, int /*done*/) {
    // Buildings get their tasks only by assignment.
    return nullptr;
}

std::string Building::GetHintDesc() const {
    if (ComingSoon()) return Lang::GetString("coming_soon");
    switch (m_State) {
        case State::SCAFFOLDED:
        case State::BUILDING:
            return GetDefaultProgress("build_in_progress");
        case State::RUINS:
            return Lang::GetString("build_ruins_start");
        case State::FINISHED:
            break;
    }
    if (ShouldBeRemoved()) return Lang::GetString("build_ruins_start");
    if (!IsCraftBuilding()) return {};
    // The cast of a null task is null as well, so the next line covers no task, a task of another
    // sort and a finished craft together.
    const auto* craft = dynamic_cast<const CraftTask*>(AssignedTask());
    if (!craft || craft->Complete()) return Lang::GetString("build_craft_start");
    return GetDefaultProgress("build_craft_run") + "\n" + Lang::GetString(craft->Item().kind);
}

Vec3 Building::ImplGetObjectCursorPoint() const {
    if (Kind() == "bl_fishing_tackle" || Kind() == "bl_farthest_cordon") {
        // For these two kinds the cursor stands 6 and 3 cells before the position: from (20, 10)
        // it points at (14, 7).
        return Isometric::PosToScreen(Vec2(Position() - Cell(6, 3)), Vec2(1, 1));
    }
    return ActiveObject::ImplGetObjectCursorPoint();
}

std::vector<std::string> Building::GetHighlightedClips() const {
    return {"above", "below", "ruins_above", "ruins_below", "work", std::string(C_BUILDING)};
}

std::string Building::ColliderCacheKey() const {
    // The state belongs in the key because the outline differs between states; without it a
    // finished building could be given the collider of its ruins.
    return fmt::format("{}/{}", ActiveObject::ColliderCacheKey(), StateName(m_State));
}

void Building::UpdateCollider() {
    ActiveObject::UpdateCollider();
    // Parts that are objects of their own keep separate colliders, so they are rebuilt along with
    // the building's; the cast passes over other kinds of part.
    for (const Handle<BoardObject>& part : RegisteredSubObjects()) {
        if (auto* custom = dynamic_cast<CustomActiveObject*>(part.Get())) custom->RebuildCollider();
    }
}

// ---- The record

void Building::WriteLevelObjectParams(BuildingLevelObjectParams& params) const {
    params.state = std::string(StateName(m_State));
    const int level = m_BuildingLevel.value_or(Kind() == kBeeGarden ? 0 : 1);
    // The usual starting level is left out as 0: a workshop at level 1 writes nothing. The bee
    // garden starts at 0, so for it level 1 is already worth writing.
    if (level > 1) params.building_level = level;
    if (level > 0 && Kind() == kBeeGarden) params.building_level = level;
    const IActiveObjectTask* task = AssignedTask();
    // A finished task leaves progress at 0, and RestoreFrom then assigns none.
    if (!task || task->Complete()) return;
    if (m_State == State::FINISHED) {
        if (const auto* craft = dynamic_cast<const CraftTask*>(task)) {
            params.progress = craft->Count();
            params.craft_kind = craft->Item().kind;
            // The task counts steps, the record counts items: 12 steps at 4 an item give 3. The
            // lower bound of 1 keeps a row with no steps from dividing by zero.
            params.craft_count = craft->Steps() / std::max(craft->Item().steps, 1);
        }
    } else if (m_State == State::BUILDING) {
        params.progress = task->GetProgress().done;
    }
}

Json Building::GetLevelObjectParams() const {
    BuildingLevelObjectParams params = CreateLevelObjectParams();
    WriteLevelObjectParams(params);
    return ToJson(params);
}

void Building::ImplRestore(const Json& params) {
    RestoreFrom(ReadParams<BuildingLevelObjectParams>(params));
}

void Building::RestoreFrom(const BuildingLevelObjectParams& params) {
    const State state = StateFromName(params.state.value_or(""));
    if (state == State::FINISHED) {
        // The same thresholds as in WriteLevelObjectParams; any lower value leaves the default
        // level in place.
        if (params.building_level > 1 || (params.building_level == 1 && Kind() == kBeeGarden))
            m_BuildingLevel = params.building_level;
    }
    // The level is set before this, so the look is refreshed with the right level. The task comes
    // after, since it belongs to the restored state.
    ChangeState(state, true);
    // A friend's valley shows the state but runs no tasks. A repair recorded with no steps done
    // gets no task here either; the next tap assigns it through Repair.
    if (GetValleyMode() == ValleyMode::FRIEND || params.progress == 0) return;
    if (state == State::FINISHED && params.craft_count > 0) {
        const Data::CraftItem* item = DataRegistry::GetCraft(params.craft_kind.value_or(""));
        if (!item) {
            Log::Warning("{} ({}) was crafting {}, which the craft table lacks, so the craft is dropped",
                         Kind().ToString(), Id(), params.craft_kind.value_or(""));
            return;
        }
        AssignTask(std::make_shared<CraftTask>(*this, *item, params.craft_count, params.progress));
    } else if (state == State::BUILDING) {
        // The total comes from the current row and only the steps done from the record.
        AssignRepairTask(m_Info->steps, params.progress);
    }
}

void Building::OnAddedToBoard() {
    // Set before the base runs, so that a sync from here on may mark cells on the board.
    m_OnBoard = true;
    ActiveObject::OnAddedToBoard();
}

void Building::OnRemovedFromBoard() {
    m_OnBoard = false;
    // Its parts go with it; were they only forgotten, a building that came back would show them twice.
    UnregisterSubObjects();
    ActiveObject::OnRemovedFromBoard();
}

}  // namespace quoffles
