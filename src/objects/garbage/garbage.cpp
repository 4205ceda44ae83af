/*
 * Makes garbage from level records, names the actions and animations for hitting it, and saves and
 * restores how far it has been cleared. Create draws the number of hits and copies what it needs
 * from the data row; the group set there shapes the action names, and the hit count sizes the task
 * that CreateTask makes. The assigned task's progress then drives both the damage clip and the
 * saved params. ImplRestore goes the other way, rebuilding the task from the params before it
 * shows the clip.
 */
#include "objects/garbage/garbage.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "board/objects/board_object_factory.h"
#include "core/actions/quest_action.h"
#include "core/data/data_registry.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "economy/tools/player_inventory.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "objects/garbage/garbage_tasks.h"
#include "objects/garbage/step_clips.h"
#include "objects/tasks/task.h"

namespace quoffles {
namespace {

// Being marked noreturn, it can end a function that returns a value, after a switch whose cases
// all return.
[[noreturn]] void UnexpectedMode(std::string_view what = "Unexpected valley mode") {
    throw std::invalid_argument(std::string(what));
}

}  // namespace

// The own valley draws between the row's two bounds. A friend's valley ignores the upper bound and
// stays near 3 or 4 hits: a minimum of 2 draws from Range(2, 4), one of 7 from Range(4, 6), while
// 3 and 4 are used as they are.
int Garbage::DrawHitCount(const Data::GarbageItem& row, ValleyMode mode, Random& random) {
    switch (mode) {
        case ValleyMode::SELF:
            return random.Range(row.minStamina, row.maxStamina);
        case ValleyMode::FRIEND:
            if (row.minStamina < 3) return random.Range(2, 4);
            if (row.minStamina > 4) return random.Range(4, 6);
            return row.minStamina;
    }
    UnexpectedMode();
}

Garbage& Garbage::Create(BoardObjectFactory& factory, LevelObjectPtr record, const Data::GarbageItem& row,
                         Random& random) {
    // Drawn first, so that an unexpected mode throws before the factory has made an object.
    const int hits = DrawHitCount(row, factory.Mode(), random);
    Garbage& garbage = factory.Create<Garbage>(std::move(record));
    // Only the address is kept, so the row must outlive the garbage.
    garbage.m_Row = &row;
    garbage.m_IsEventGarbage = row.group == Data::GarbageItem::Group::kEvent;
    // Event garbage goes by its event group, which gives it that group's actions and hit
    // animation; the flag remembers that it came from an event. The group must be set before
    // KickAction is called, as the name is built from it.
    garbage.m_GarbageGroup = garbage.m_IsEventGarbage ? row.eventGroup : row.group;
    garbage.m_ActionType = garbage.KickAction();
    garbage.m_ActionsTotal = hits;
    garbage.m_UseEnergy = row.useEnergy;
    return garbage;
}

Garbage& Garbage::Create(BoardObjectFactory& factory, LevelObjectPtr record) {
    const Data::GarbageItem* row =
        DataRegistry::Get<Data::Garbages>().FindItem(std::string_view(record->kind));
    if (!row) {
        throw std::invalid_argument(fmt::format("The garbage {} ({}) has no row in the garbage table",
                                                std::string_view(record->kind), record->id));
    }
    return Create(factory, std::move(record), *row, Service<Random>().Stream(kHitsChance));
}

void RegisterGarbageKinds(BoardObjectKinds& kinds) {
    kinds.Register("ga", [](BoardObjectFactory& factory, LevelObjectPtr record) -> BoardObject& {
        return Garbage::Create(factory, std::move(record));
    });
}

// ---- What it is

bool Garbage::CanSelect() const {
    // In a friend's valley, garbage that has a price for its action cannot be selected.
    return GetValleyMode() == ValleyMode::SELF || !ActionPrice();
}

AnimationPtr Garbage::MainAnimation() const {
    return StepClips::Shown(*this);
}

std::vector<std::string> Garbage::GetHighlightedClips() const {
    return StepClips::HighlightedClips();
}

// ---- Actions

std::string Garbage::KickAction() const {
    switch (GetValleyMode()) {
        case ValleyMode::SELF:
            return "ac_kick_" + m_GarbageGroup;
        case ValleyMode::FRIEND:
            return "ac_fr_kick_" + m_GarbageGroup;
    }
    UnexpectedMode();
}

std::string Garbage::CutAction() const {
    switch (GetValleyMode()) {
        case ValleyMode::SELF:
            return "ac_cut_" + m_GarbageGroup;
        case ValleyMode::FRIEND:
            return "ac_fr_cut_" + m_GarbageGroup;
    }
    UnexpectedMode();
}

std::string Garbage::SuperCutAction() const {
    if (GetValleyMode() != ValleyMode::SELF) UnexpectedMode("Unsupported valley mode");
    return "ac_super_cut_" + m_GarbageGroup;
}

// Drops for event garbage are looked up under one shared name per valley mode, whatever its event
// group, while KickAction still names that group.
std::string Garbage::KickActionForDrop() const {
    if (!m_IsEventGarbage) return KickAction();
    switch (GetValleyMode()) {
        case ValleyMode::SELF:
            return QuestAction::AC_KICK_EVENT_GARBAGE;
        case ValleyMode::FRIEND:
            return "ac_fr_kick_event_garbage";
    }
    throw std::out_of_range("Unexpected valley mode of event garbage");
}

std::string Garbage::CutActionForDrop() const {
    if (!m_IsEventGarbage) return CutAction();
    switch (GetValleyMode()) {
        case ValleyMode::SELF:
            return QuestAction::AC_CUT_EVENT_GARBAGE;
        case ValleyMode::FRIEND:
            return "ac_fr_cut_event_garbage";
    }
    throw std::out_of_range("Unexpected valley mode of event garbage");
}

// In the own valley a price outranks the supertool for bushes and stones: a priced bush gives
// "assemble" even with the supertool, an unpriced one "saw". Trees ignore the price, and in a
// friend's valley neither price nor supertool changes the result.
std::string Garbage::HitAnimation(bool supertool) const {
    const bool own = GetValleyMode() == ValleyMode::SELF;
    const bool priced = ActionPrice().has_value();
    using Group = Data::GarbageItem::Group;
    if (m_GarbageGroup == Group::kBush) {
        if (!own) return "axe";
        return priced ? "assemble" : supertool ? "saw" : "axe";
    }
    if (m_GarbageGroup == Group::kStone) {
        if (!own) return "pickaxe";
        return priced ? "assemble" : supertool ? "jackhammer" : "pickaxe";
    }
    if (m_GarbageGroup == Group::kTree) return own && supertool ? "saw" : "axe";
    if (m_GarbageGroup == Group::kBrushwood || m_GarbageGroup == Group::kStump ||
        m_GarbageGroup == Group::kGrass) {
        return "shovel";
    }
    return "assemble";
}

// ---- ActiveObject

const HandTool& Garbage::RequiredTool() const {
    // The row is attached only after the factory has made the object, so a call before that falls
    // back to the base class, as do a blank tool and a missing player.
    if (!m_Row || IsBlank(m_Row->tool) || !Player::HasInstance()) return ActiveObject::RequiredTool();
    return Player::Instance()->Inventory().GetToolByKind(m_Row->tool);
}

std::optional<NKind> Garbage::ActionPrice() const {
    // An empty kind in the row means that the action has no price.
    if (!m_Row || m_Row->kickPrice.kind.empty()) return std::nullopt;
    return m_Row->kickPrice;
}

std::string Garbage::GetHintDesc() const {
    return GetDefaultProgress("garbage_status");
}

std::vector<std::string> Garbage::GetHintIconNames() const {
    // Icons appear only in a friend's valley, where they show the reserve kinds of the drop for
    // cutting this garbage.
    if (GetValleyMode() == ValleyMode::SELF || !DropManager::HasInstance()) return {};
    const PlayerDrop drop =
        DropManager::Instance()->GetDropItem(CutActionForDrop(), std::string_view(Kind()));
    std::vector<std::string> icons;
    if (drop.drop) {
        for (const Data::Drop& reserve : drop.drop->dropReserve) icons.push_back(reserve.kind);
    }
    return icons;
}

std::shared_ptr<IActiveObjectTask> Garbage::CreateTask(const std::string& /*action*/, int done) {
    switch (GetValleyMode()) {
        case ValleyMode::SELF:
            return std::make_shared<GarbageTask>(*this, m_ActionsTotal, done);
        case ValleyMode::FRIEND:
            return std::make_shared<FriendFarmGarbageTask>(*this, m_ActionsTotal, done);
    }
    throw std::out_of_range("Unexpected valley mode for a garbage task");
}

// ---- The damage clip

void Garbage::OnCreate() {
    m_AnimationStepsCount = StepClips::Count(*this);
    m_CurrentAnimationStep = 1;
}

// Maps the hits done to a clip number. With 4 clips and 6 hits, a task with 0 done gives 2, 3 done
// gives 3 and 5 done gives 4, so clip 1 is for garbage without a task. A complete task must keep
// the current step: a full share would give 5, one past the last clip.
int Garbage::CalculateAnimationStep() const {
    if (m_AnimationStepsCount == 1) return 1;
    const IActiveObjectTask* task = AssignedTask();
    if (!task || task->Complete()) return m_CurrentAnimationStep;
    const Progress progress = task->GetProgress();
    const float share =
        progress.total > 0
            ? std::clamp(static_cast<float>(progress.done) / static_cast<float>(progress.total), 0.0f, 1.0f)
            : 0.0f;
    return static_cast<int>(static_cast<float>(m_AnimationStepsCount - 1) * share + 1.0f) + 1;
}

void Garbage::SyncAnimation(bool force) {
    const int step = CalculateAnimationStep();
    if (step == m_CurrentAnimationStep && !force) return;
    m_CurrentAnimationStep = step;
    StepClips::Show(*this, StepClips::Name(step));
}

// ---- Saving

Json Garbage::GetLevelObjectParams() const {
    const std::optional<Progress> progress = GetTaskActualProgress();
    // Garbage that has taken no hit saves nothing, so its hit count is drawn again the next time
    // it is made.
    if (!AssignedTask() || !progress || progress->done == 0) return nullptr;
    return ToJson(GarbageLevelObjectParams{
        .action = std::string(kSavedAction), .steps = m_ActionsTotal, .progress = progress->done});
}

void Garbage::ImplRestore(const Json& params) {
    if (params.IsObject()) {
        const auto saved = ReadParams<GarbageLevelObjectParams>(params);
        // The saved total replaces the one just drawn, and must do so before CreateTask reads it:
        // with 5 drawn, 4 saved and 3 done, the task resumes at 3 of 4.
        if (saved.steps > 0) m_ActionsTotal = saved.steps;
        if (saved.progress > 0) {
            const auto task = std::dynamic_pointer_cast<IAssignableTask<ActiveObject>>(
                CreateTask(saved.action, saved.progress));
            AssignTask(task);
        }
    }
    // Forced because untouched garbage already stands at step 1, and SyncAnimation would otherwise
    // return without showing a clip.
    SyncAnimation(true);
}

}  // namespace quoffles
