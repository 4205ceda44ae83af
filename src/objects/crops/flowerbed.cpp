/*
 * Runs the flowerbed's cycle, from its saved state through taps and growth to the harvest.
 * m_Iteration drives it all: SetIteration assigns it and derives the action, the step count and
 * the picture from it, while NextStep adds the growth clock and hint refresh. Taps become tasks
 * through CreateTask, and a task's last step moves the bed on; growing iterations have no task and
 * end in CheckGrowth. The data row must be set before the iteration, because step counts and
 * growth times are read from it.
 */
#include "objects/crops/flowerbed.h"

#include <stdexcept>

#include <fmt/core.h>

#include "board/objects/board_object_factory.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "sdk/lang/lang.h"

namespace quoffles {

void Flowerbed::FlowerbedLevelObjectParams::Members(JsonMembers& m) {
    m("iteration", iteration);
    m("progress", progress);
    m("growStartTime", growStartTime);
}

// The row is looked up before the record is moved away and before any object is made, so an
// unknown kind leaves no bed behind. m_DataItem is null until it is set here, and most members
// dereference it unchecked.
Flowerbed& Flowerbed::Create(BoardObjectFactory& factory, LevelObjectPtr record) {
    const Data::FlowerbedItem* item = DataRegistry::Flowerbeds().FindItem(record->kind.ToString());
    if (!item)
        throw std::invalid_argument(fmt::format("the flowerbed {} has no row", record->kind.ToString()));
    Flowerbed& bed = factory.Create<Flowerbed>(std::move(record));
    bed.m_DataItem = item;
    return bed;
}

// ---- The cycle

int Flowerbed::Presteps() const {
    // Iterations 1, 3 and 5 map to indices 0, 1 and 2: for 5, (5 - 1) / 2 = 2.
    return IsWeeds() ? m_DataItem->preSteps[(m_Iteration - 1) / 2] : 0;
}

int Flowerbed::GrowTime() const {
    // Iterations 2, 4 and 6 map to indices 0, 1 and 2: for 4, (4 - 2) / 2 = 1.
    return IsGrowing() ? m_DataItem->growTime[(m_Iteration - 2) / 2] : 0;
}

void Flowerbed::SetIteration(int iteration) {
    if (iteration < 1 || iteration > kIterations)
        throw std::out_of_range(fmt::format("Flowerbed iteration value {0} is out of bounds", iteration));
    // Set before the branches below, since IsWeeds, IsGrowing and Presteps all read it. A rejected
    // value has thrown by now and left the bed as it was.
    m_Iteration = iteration;
    if (IsWeeds()) {
        m_ActionType = QuestAction::AC_KICK_FLBED;
        m_ActionsTotal = Presteps();
    } else if (IsGrowing()) {
        // The steps of the weeding stay on show.
        m_ActionType.clear();
    } else {
        m_ActionType = QuestAction::AC_HARVEST_FLBED;
        m_ActionsTotal =
            GetValleyMode() == ValleyMode::SELF ? m_DataItem->harvest : Service<Random>().Range(4, 6);
    }
    UpdateAppearance();
}

void Flowerbed::NextStep() {
    // SetIteration comes first because IsGrowing must answer for the new iteration: from 1 the bed
    // goes to 2 and the clock starts, from 7 it wraps to 1 and the refresh stops.
    SetIteration(m_Iteration >= kIterations ? 1 : m_Iteration + 1);
    if (IsGrowing()) {
        m_GrowStartTime = Utils::ServerTime();
        StartHintRefresh();
    } else {
        StopHintRefresh();
    }
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS);
}

void Flowerbed::UpdateAppearance() {
    const std::string clip = fmt::format("step{}", m_Iteration);
    if (HasAnimation(clip)) {
        // A layer added later lies nearer, so the picture comes after its shadow.
        RemoveAnimation(C_MAIN);
        SetShadow(clip);
        AddAnimation(clip, ModeFlags::ALLOWREPLACE, C_MAIN, 1);
        GotoAndStop(C_MAIN, 0);
    }
    SetDirty(DirtyFlags::HINT | DirtyFlags::COLLIDER);
}

void Flowerbed::CheckGrowth() {
    // Valid for growing iterations only: GrowTime() is 0 in the others, so the test would pass at
    // once and skip the weeding or the harvest.
    if (static_cast<double>(Utils::ServerTime()) - m_GrowStartTime >= GrowTime()) NextStep();
}

int Flowerbed::GetGrowthTimeLeft() const {
    // Goes below zero once overdue: with 600 seconds of growth and 650 elapsed it gives -50, which
    // the hint clamps to 0.
    return GrowTime() - ElapsedSinceGrowStart();
}

std::string Flowerbed::FruitKind() const {
    return m_DataItem->fruit;
}

std::string Flowerbed::HalfGrowthFertilize() const {
    return m_DataItem->fertilizer;
}

// ---- Taps

bool Flowerbed::CanSelect() const {
    return GetValleyMode() == ValleyMode::SELF || IsReadyForHarvest();
}

std::optional<NKind> Flowerbed::ActionPrice() const {
    // A row without a price asks for none.
    if (GetValleyMode() != ValleyMode::SELF || !IsWeeds() || m_DataItem->kick_price.kind.empty())
        return std::nullopt;
    return m_DataItem->kick_price;
}

void Flowerbed::ImplAction() {
    // A growing bed has an empty m_ActionType and so no work to start; the tap can only offer to
    // hasten it.
    if (IsGrowing()) {
        HandOverToFertilizerFlow();
        return;
    }
    GardenObject::ImplAction();
}

// The step total comes from m_ActionsTotal, so SetIteration must have run for the current
// iteration first. Weeding in a friend's valley gets no task.
std::shared_ptr<IActiveObjectTask> Flowerbed::CreateTask(const std::string& action, int done) {
    const bool own = GetValleyMode() == ValleyMode::SELF;
    if (action == QuestAction::AC_KICK_FLBED && own)
        return std::make_shared<FlowerbedCutWeedsTask>(*this, m_ActionsTotal, done);
    if (action == QuestAction::AC_HARVEST_FLBED) {
        if (own) return std::make_shared<FlowerbedHarvestTask>(*this, m_ActionsTotal, done);
        return std::make_shared<FriendFarmFlowerbedHarvestTask>(*this, m_ActionsTotal, done);
    }
    return nullptr;
}

// ---- Hints

std::string Flowerbed::GetHintDesc() const {
    if (IsWeeds()) return GetDefaultProgress("flowers_dig");
    if (IsReadyForHarvest()) return GetDefaultProgress("tree_fully_grow");
    if (IsGrowing()) {
        return Lang::GetReplaceString("seedbed_grow", "__TIME__",
                                      Lang::GetTimeDesc(std::max(0, GetGrowthTimeLeft()), false, false));
    }
    return {};
}

std::vector<std::string> Flowerbed::GetHintIconNames() const {
    if (GetValleyMode() == ValleyMode::SELF) return {};
    return ReserveDropKinds(QuestAction::AC_FR_HARVEST_FLBED, Kind().ToString());
}

// ---- Save

Json Flowerbed::GetLevelObjectParams() const {
    FlowerbedLevelObjectParams params;
    params.iteration = m_Iteration;
    if (const IActiveObjectTask* task = AssignedTask()) params.progress = task->GetProgress().done;
    if (IsGrowing()) params.growStartTime = m_GrowStartTime;
    return ToJson(params);
}

void Flowerbed::ImplRestore(const Json& params) {
    if (!params.IsObject()) {
        SetIteration(1);
        m_GrowStartTime = 0;
        return;
    }
    // Every friend's bed that has a state is shown in bloom.
    if (GetValleyMode() == ValleyMode::FRIEND) {
        SetIteration(kIterations);
        return;
    }
    const auto saved = ReadParams<FlowerbedLevelObjectParams>(params);
    // A zero iteration, the struct's default, counts as a new bed; other values outside 1 to 7
    // make SetIteration throw. It must precede the lines below, which rely on the iteration's
    // growth time and m_ActionType.
    SetIteration(saved.iteration == 0 ? 1 : saved.iteration);
    if (IsGrowing()) {
        m_GrowStartTime = saved.growStartTime;
        // A start after the clock's time completes at the next check.
        const auto now = static_cast<double>(Utils::ServerTime());
        // With the clock at 1000 and 300 seconds of growth the start becomes 700, and 1000 - 700
        // just meets the test in CheckGrowth.
        if (m_GrowStartTime > now) m_GrowStartTime = now - GrowTime();
        // The countdown in the hint follows the clock from the start.
        StartHintRefresh();
    }
    if (!m_ActionType.empty() && saved.progress > 0) AssignRestoredTask(m_ActionType, saved.progress);
}

// ---- Work

bool Flowerbed::FlowerbedCutWeedsTask::ImplExecute() {
    Flowerbed* bed = m_Flowerbed.Get();
    if (!bed) return false;
    const std::string kind = bed->Kind().ToString();
    ActionBus::Report(QuestAction::AC_KICK_FLBED, kind);
    if (!LastIteration()) {
        bed->RollDrop(QuestAction::AC_KICK_FLBED, kind);
    } else {
        // The iteration is read before NextStep changes it: the third weeding, 5, ends with its
        // own drop, while 1 and 3 share one. This roll replaces the ordinary step's roll rather
        // than adding to it.
        bed->RollDrop(bed->m_Iteration == 5 ? QuestAction::AC_FINISH_CUT_FLBED : QuestAction::AC_CUT_FLBED,
                      kind);
    }
    bed->SetModified();
    if (LastIteration()) bed->NextStep();
    return true;
}

bool Flowerbed::FlowerbedHarvestTask::ImplExecute() {
    Flowerbed* bed = m_Flowerbed.Get();
    const auto& player = Player::Instance();
    // Both checks stand before the first change, so a failed step neither pays out nor marks the
    // bed as modified.
    if (!bed || !player) return false;
    const std::string kind = bed->Kind().ToString();
    const std::string& fruit = bed->Item().fruit;
    bed->SetModified();
    player->GetStorage().AddValue(fruit, 1);
    ActionBus::Report(QuestAction::AC_HARVEST_FLBED, kind);
    bed->CreateDrop(fruit, 1, 0);
    bed->RollDrop(LastIteration() ? QuestAction::AC_FINISH_HARVEST_FLBED : QuestAction::AC_HARVEST_FLBED,
                  kind);
    if (LastIteration()) bed->NextStep();
    return true;
}

bool Flowerbed::FriendFarmFlowerbedHarvestTask::ImplExecute() {
    Flowerbed* bed = m_Flowerbed.Get();
    if (!bed) return false;
    bed->RollDrop(QuestAction::AC_FR_HARVEST_FLBED, bed->Kind().ToString());
    // The helper's harvest returns the bed to weeds. CanSelect no longer holds there in a friend's
    // valley, so a selection still on the bed is dropped.
    if (LastIteration()) {
        bed->SetIteration(1);
        if (bed->Selected()) bed->ClearSelection();
    }
    bed->SetModified();
    return true;
}

}  // namespace quoffles
