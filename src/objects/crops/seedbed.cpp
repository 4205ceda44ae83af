/*
 * Runs the bed through its cycle of weeds, free, growing and ripe. SetStatus decides what the next
 * tap does, ImplAction turns that tap into the fertiliser flow, a sowing or a stepwise task, and
 * the tasks then move the status on. Ripening is the one change made by the clock, through
 * CheckGrowth. Status and crop are set first and UpdateFrame is called afterwards, since it draws
 * from both. GetLevelObjectParams and ImplRestore carry the same state to and from the save.
 */
#include "objects/crops/seedbed.h"

#include <fmt/core.h>

#include "board/animation/import_level_data.h"
#include "board/objects/board_object_factory.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "objects/active/board_ports.h"
#include "objects/crops/garden_ports.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

constexpr std::string_view kStand = "stand";

/// The seed that the plant mode carries; null outside that mode.
const Data::PlantItem* PlantModeSeed() {
    const auto& taps = Port<GardenTaps>::Get();
    return taps ? taps->PlantModePayload() : nullptr;
}

bool InPlantMode() {
    return CurrentInteractionMode() == InteractionMode::PLANT;
}

/// The clips of a crop's kind, which a bed shows while it grows there.
AnimationSetPtr ClipsOf(const Data::PlantItem& plant) {
    return Service<ImportLevelData>().GetAnimations(plant.kind);
}

}  // namespace

void Seedbed::SeedbedLevelObjectParams::Members(JsonMembers& m) {
    // These names are the keys of the saved record, so renaming one loses that value from existing
    // saves.
    m("state", state);
    m("plant", plant);
    m("plantTime", plantTime);
    m("plantServerTime", plantServerTime);
    m("progress", progress);
}

Seedbed& Seedbed::Create(BoardObjectFactory& factory, LevelObjectPtr record) {
    return factory.Create<Seedbed>(std::move(record), {0, 0}, std::nullopt, false, kArtKind);
}

// ---- Status

const char* Seedbed::StateName(Status status) {
    // The names go into the save and ImplRestore compares against the same literals, so the two
    // must change together.
    switch (status) {
        case Status::Weeds:
            return "weeds";
        case Status::ReadyForPlant:
            return "ready_for_plant";
        case Status::Growth:
            return "growth";
        case Status::ReadyForHarvest:
            return "ready_for_harvest";
    }
    return "ready_for_plant";
}

void Seedbed::SetStatus(Status status) {
    if (status != m_Status) SetModified();
    m_Status = status;
    m_SpeedupsCount = 0;
    // Any change of status ends the countdown, and only Growth starts it again. A bed that is not
    // live yet leaves the start to OnEnable, which begins it for whatever is growing.
    StopHintRefresh();
    switch (status) {
        case Status::Weeds:
            m_ActionType = QuestAction::AC_KICK_WEED;
            m_ActionsTotal = kCutWeedsSteps;
            m_CutWeedsStepsPerformed = 0;
            m_CutWeedsAnimationStep = -1;
            break;
        case Status::ReadyForPlant:
            m_ActionType = QuestAction::AC_PLANT_PLANT;
            m_ActionsTotal = 1;
            break;
        case Status::Growth:
            m_ActionType.clear();
            m_ActionsTotal = 0;
            if (IsLive()) StartHintRefresh();
            break;
        case Status::ReadyForHarvest:
            // The caller sets the steps.
            m_ActionType = QuestAction::AC_HARVEST_PLANT;
            break;
    }
}

// ---- The crop

void Seedbed::SetPlant(const Data::PlantItem* item) {
    // The old crop's clips go before the new ones come, even when both are the same crop. The
    // pointer is passed by value, so a call with m_Plant itself still holds the item after the
    // field is cleared.
    if (m_Plant) {
        if (const AnimationSetPtr clips = ClipsOf(*m_Plant)) RemoveClips(*clips);
    }
    m_Plant = nullptr;
    if (!item) return;
    m_Plant = item;
    if (const AnimationSetPtr clips = ClipsOf(*item)) AddClips(*clips);
    // SetStatus leaves the step count alone for a ripe bed, so it is filled in right after: a crop
    // with a harvest of 4 takes four steps.
    SetStatus(Status::ReadyForHarvest);
    m_ActionsTotal = item->harvest;
}

void Seedbed::PrepareForGrowth(const Data::PlantItem& item) {
    // SetPlant leaves the bed ready for harvest, so the switch to Growth has to come after it.
    SetPlant(&item);
    m_ActionsTotal = 1;
    m_GrowStartTime = Utils::ServerTime();
    SetStatus(Status::Growth);
}

int Seedbed::GetGrowthElapsedTime() const {
    return m_Status == Status::Growth ? ElapsedSinceGrowStart() : 0;
}

int Seedbed::GetGrowthTimeLeft() const {
    // Goes below zero once the time has passed: a growTime of 60 with 75 seconds elapsed gives
    // -15. CheckGrowth takes anything up to 0 as ripe, and the hint clamps it to 0.
    return m_Status == Status::Growth && m_Plant ? m_Plant->growTime - ElapsedSinceGrowStart() : 0;
}

std::string Seedbed::FruitKind() const {
    return m_Status == Status::Growth && m_Plant ? m_Plant->fruit : std::string();
}

void Seedbed::CheckGrowth() {
    if (GetGrowthTimeLeft() > 0) return;
    // Setting the same crop again is what ripens it: SetPlant moves the status to ReadyForHarvest,
    // which stops the countdown, and sets the harvest steps.
    SetPlant(m_Plant);
    UpdateFrame();
}

void Seedbed::RefreshWhileGrowing() {
    UpdateFrame();
    SetDirty(DirtyFlags::HINT);
}

// ---- Drawing

void Seedbed::OnCreate() {
    GardenObject::OnCreate();
    if (HasAnimation(kStand)) SetGround(kStand, 0);
}

void Seedbed::ShowGroundFrame() {
    const bool shown = AnimationOf(C_GROUND) != nullptr;
    if (m_Status != Status::Weeds) {
        if (shown) GotoAndStop(C_GROUND, 0);
        return;
    }
    // Thick weeds at first, thinner ones once two steps are done.
    Random& random = Service<Random>();
    // With no step done, each redraw picks a thick frame anew. After one step the frame already
    // chosen stays, and only a missing one (-1, as after a restore) is picked. At two steps a thin
    // frame is picked on each redraw, and beyond that again only if none is set.
    if (m_CutWeedsStepsPerformed == 0 || (m_CutWeedsStepsPerformed == 1 && m_CutWeedsAnimationStep < 0)) {
        m_CutWeedsAnimationStep = random.Range(3, 5);
    } else if (m_CutWeedsStepsPerformed >= 2 &&
               (m_CutWeedsStepsPerformed == 2 || m_CutWeedsAnimationStep < 0)) {
        m_CutWeedsAnimationStep = random.Range(1, 3);
    }
    if (shown) GotoAndStop(C_GROUND, m_CutWeedsAnimationStep);
}

void Seedbed::UpdateFrame() {
    ShowGroundFrame();
    if (m_Plant) {
        const std::string old = m_StepPlants;
        m_StepPlants = "step3";
        // Integer halves decide the clip: with a growTime of 75 the half is 37, so 36 seconds
        // elapsed show "step1" and 37 show "step2". A ripe crop keeps "step3".
        if (m_Status == Status::Growth)
            m_StepPlants = GetGrowthElapsedTime() < m_Plant->growTime / 2 ? "step1" : "step2";
        // A crop still set under another status leaves the plant layer as it is, so whoever
        // empties the bed must call SetPlant(nullptr) before redrawing.
        if (m_Status != Status::Growth && m_Status != Status::ReadyForHarvest) return;
        // Another crop's clip of the same name counts as a change too.
        const AnimationPtr clip = FindAnimation(m_StepPlants);
        if (m_StepPlants != old || AnimationOf(C_PLANT) != clip) {
            SetShadow({});
            RemoveAnimation(C_PLANT);
            if (clip) {
                // Only a clip of more than one frame gets a shadow.
                if (clip->frames.size() > 1) SetShadow(m_StepPlants);
                AddAnimation(m_StepPlants, Highlighted() ? ModeFlags::HIGHLIGHTED : ModeFlags::NONE, C_PLANT,
                             1);
                GotoAndStop(C_PLANT, 0);
            }
        }
    } else {
        SetShadow({});
        RemoveAnimation(C_PLANT);
    }
    SetDirty(DirtyFlags::COLLIDER);
}

std::string Seedbed::ColliderCacheKey() const {
    const std::string key = GardenObject::ColliderCacheKey();
    // The plant's outline differs by crop and by clip, so both are part of the key, as in
    // "key:kind:step2". Without them, a bed could be given the collider of another stage.
    return m_Plant ? fmt::format("{}:{}:{}", key, m_Plant->kind, m_StepPlants) : key;
}

AnimationPtr Seedbed::MainAnimation() const {
    const bool planted = m_Status == Status::Growth || m_Status == Status::ReadyForHarvest;
    return AnimationOf(planted ? C_PLANT : C_GROUND);
}

// ---- Taps

bool Seedbed::CanSelect() const {
    if (GetValleyMode() == ValleyMode::SELF) return true;
    // In a friend's valley only weeds and a ripe crop offer a visitor any work.
    return m_Status == Status::Weeds || m_Status == Status::ReadyForHarvest;
}

bool Seedbed::IsSupertoolApplicable() const {
    return !(m_Status == Status::ReadyForHarvest && m_Plant && !m_Plant->useEnergy);
}

void Seedbed::ImplAction() {
    switch (m_Status) {
        case Status::Growth:
            HandOverToFertilizerFlow();
            return;
        case Status::ReadyForPlant:
            if (InPlantMode()) {
                // In plant mode without a seed the tap ends here and the shop stays closed.
                if (const Data::PlantItem* seed = PlantModeSeed()) PlantAction(*seed);
                return;
            }
            // The bed may be gone by the time the player chooses, so the callback holds a handle
            // and checks it.
            DialogManager::Open(ShowPlantShop{[bed = Handle<Seedbed>(this)](const Data::PlantItem& chosen) {
                if (bed) bed->PlantAction(chosen);
            }});
            return;
        case Status::Weeds:
        case Status::ReadyForHarvest:
            GardenObject::ImplAction();
            return;
    }
}

void Seedbed::PlantAction(const Data::PlantItem& item) {
    if (!InPlantMode()) return;
    const auto& player = Player::Instance();
    // The seed is taken or bought before the task exists, and a failure leaves the bed untouched.
    // The mode check stands ahead of it so that nothing is spent outside plant mode.
    if (!player || !player->TakeFromStorageOrPurchase(item, 1)) return;
    AssignTask(CreatePlantTask(item));
}

std::shared_ptr<InstantTask> Seedbed::CreatePlantTask(const Data::PlantItem& plant) {
    return std::make_shared<SeedbedPlantTask>(plant);
}

std::shared_ptr<IActiveObjectTask> Seedbed::CreateTask(const std::string& action, int done) {
    const bool own = GetValleyMode() == ValleyMode::SELF;
    if (action == QuestAction::AC_KICK_WEED) {
        if (own) return std::make_shared<SeedbedCutWeedsTask>(*this, done);
        return std::make_shared<FriendFarmSeedbedCutWeedsTask>(*this, done);
    }
    // A harvest needs the crop for its number of steps, so a bed without one gets no task. On
    // restore SetPlant must therefore run before the task is created.
    if (action == QuestAction::AC_HARVEST_PLANT && m_Plant) {
        if (own) return std::make_shared<SeedbedHarvestTask>(*this, *m_Plant, done);
        return std::make_shared<FriendFarmSeedbedHarvestTask>(*this, m_Plant->harvest, done);
    }
    return nullptr;
}

// ---- Hints

std::string Seedbed::GetHintTitle() const {
    if ((m_Status == Status::Growth || m_Status == Status::ReadyForHarvest) && m_Plant)
        return Lang::GetString(m_Plant->kind);
    return GardenObject::GetHintTitle();
}

std::string Seedbed::GetHintDesc() const {
    switch (m_Status) {
        case Status::Weeds:
            return GetDefaultProgress("seedbed_dig");
        case Status::ReadyForHarvest:
            return GetDefaultProgress("seedbed_fully_grow");
        case Status::ReadyForPlant:
            return Lang::GetString("seedbed_free");
        case Status::Growth:
            return Lang::GetReplaceString("seedbed_grow", "__TIME__",
                                          Lang::GetTimeDesc(std::max(0, GetGrowthTimeLeft()), false, false));
    }
    return {};
}

std::vector<std::string> Seedbed::GetHintIconNames() const {
    if (GetValleyMode() == ValleyMode::SELF) return {};
    if (m_Status == Status::Weeds) return ReserveDropKinds(QuestAction::AC_FR_CUT_WEED, Kind().ToString());
    if (m_Status == Status::ReadyForHarvest)
        return ReserveDropKinds(QuestAction::AC_FR_FINISH_HARVEST_PLANT, Kind().ToString());
    return {};
}

std::optional<Progress> Seedbed::GetTaskScheduledProgress() const {
    // SetStatus gives a free bed one step for sowing, but no progress is shown for it.
    if (m_Status == Status::ReadyForPlant) return std::nullopt;
    return GardenObject::GetTaskScheduledProgress();
}

// ---- Save

Json Seedbed::GetLevelObjectParams() const {
    SeedbedLevelObjectParams params;
    params.state = StateName(m_Status);
    if (m_Status == Status::ReadyForPlant) return ToJson(params);
    if (m_Plant && (m_Status == Status::Growth || m_Status == Status::ReadyForHarvest))
        params.plant = m_Plant->kind;
    if (m_Status == Status::Growth) params.plantServerTime = m_GrowStartTime;
    // Only a task that is begun and unfinished leaves a progress in the save; otherwise it stays 0
    // and ImplRestore creates no task.
    if (const IActiveObjectTask* task = AssignedTask();
        task && !task->Complete() && task->GetProgress().done > 0)
        params.progress = task->GetProgress().done;
    return ToJson(params);
}

void Seedbed::ImplRestore(const Json& params) {
    if (!params.IsObject()) {
        SetStatus(Status::ReadyForPlant);
        UpdateFrame();
        return;
    }
    const auto saved = ReadParams<SeedbedLevelObjectParams>(params);
    if (saved.state == "ready_for_plant") {
        SetStatus(Status::ReadyForPlant);
        UpdateFrame();
        return;
    }
    const Data::PlantItem* plant = nullptr;
    if (saved.plant && !saved.plant->empty()) {
        plant = DataRegistry::GetPlantItem(*saved.plant);
        // Better an empty bed than no valley.
        if (!plant) throw std::invalid_argument(fmt::format("there is no plant '{}'", *saved.plant));
    }
    const bool planted = saved.state == "ready_for_harvest" || saved.state == "growth";
    // Both checks on the plant throw before the status or crop is touched, so a bad record leaves
    // no half-restored bed.
    if (planted && !plant) throw std::invalid_argument(fmt::format("its {} names no plant", saved.state));

    if (saved.state == "ready_for_harvest") {
        SetPlant(plant);
        UpdateFrame();
        if (saved.progress > 0) AssignRestoredTask(QuestAction::AC_HARVEST_PLANT, saved.progress);
    } else if (saved.state == "growth") {
        // PrepareForGrowth sets the start to now, so the saved start is written over it
        // afterwards. An old start is shifted by the gap between the clocks: planted at 1000, with
        // the device at 1300 and the server at 5300, it becomes 5000, and 300 seconds have elapsed
        // on either clock.
        PrepareForGrowth(*plant);
        // An old save kept the start on the device's clock.
        m_GrowStartTime = saved.plantServerTime > 1.0
                              ? saved.plantServerTime
                              : saved.plantTime + Utils::ServerTime() - Utils::CurrentTime();
        // More time left than the whole growTime means a start in the future: 20 seconds ahead
        // with a growTime of 60 leaves 80. This is reported, and the bed keeps that start.
        if (GetGrowthTimeLeft() > plant->growTime) {
            Corvane::ReportError(
                "SEEDBED ERROR",
                fmt::format("Plant = {0} Time left: {1} PlantTime: {2} PlantServerTime: {3} CurrentTime: {4} "
                            "ServerTime: {5}",
                            plant->kind, GetGrowthTimeLeft(), saved.plantTime, saved.plantServerTime,
                            Utils::CurrentTime(), Utils::ServerTime()));
        }
        // A crop that ripened while the game was closed is still in Growth here and is drawn as
        // "step2"; the next growth check turns it to harvest.
        UpdateFrame();
    } else if (saved.state == "weeds") {
        SetStatus(Status::Weeds);
        m_CutWeedsAnimationStep = -1;
        // SetStatus has just zeroed the counter, so the saved steps go in after it, and before
        // UpdateFrame, which picks the weeds' frame by them.
        m_CutWeedsStepsPerformed = saved.progress;
        UpdateFrame();
        if (saved.progress > 0) AssignRestoredTask(QuestAction::AC_KICK_WEED, saved.progress);
    } else {
        // A state of any other name falls back to a free bed.
        SetStatus(Status::ReadyForPlant);
        UpdateFrame();
    }
}

}  // namespace quoffles
