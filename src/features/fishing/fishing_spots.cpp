/*
 * Runs the fishing spots on the water as small state machines. A fish spot goes from idle through
 * biting to catching, then back to idle or, with its casts used up, into a cooldown; a crab spot
 * goes from idle to awaiting and then to biting. A tap changes no state by itself: ImplAction
 * hands it to the logic delegate. Waits are kept as a start time and a duration and measured
 * against the clock, so a speedup only moves the start back. Each change of state goes through
 * UpdateAppearance, which sets the picture to match.
 */
#include "features/fishing/fishing_spots.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/objects/board_object_factory.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/values/kinds.h"
#include "engine/base/log.h"
#include "engine/data/json_form.h"
#include "engine/data/json_members.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "features/fishing/fishing_manager.h"
#include "features/fishing/render_maelstrom.h"
#include "objects/buildings/building.h"
#include "sdk/lang/lang.h"
#include "ui/floating/fade_away.h"

namespace quoffles::Fishing {
namespace {

constexpr std::string_view kSpotKind = "maelstrom";
constexpr ModeFlags kLoop = ModeFlags::LOOP | ModeFlags::AUTOPLAY | ModeFlags::ALLOWREPLACE;

int Now() {
    return Utils::ServerTime(true);
}

/// The spot's delegate while its owner lives, else the fishing manager of the scene.
template <class Logic>
Logic* LogicOf(Logic* logic, const Handle<Component>& owner) {
    // The raw pointer is good only while its owner lives, so the owner's handle is asked first.
    // Without a manager in the scene the result is null, which callers must check.
    if (logic && owner) return logic;
    FishingManager* manager = FishingManager::Instance().Get();
    return manager;
}

void FloatSkipped(int seconds) {
    if (FadeAway* floating = FadeAway::Instance().Get())
        floating->Message("-" + Lang::GetTimeDesc(seconds, true, false), FadeAway::FontColor::GREEN,
                          FadeAway::FontSize::MEDIUM);
}

}  // namespace

// ---- Both kinds

/// A spot's object at `cell`, beside the building's node rather than below it: the spots lie apart on the
/// water, and must not come and go with the building's own picture.
template <class Spot>
Spot& AbstractFishingSpot::MakeSpot(Building& building, Cell cell, const std::string& params) {
    Board* board = building.GetBoard();
    if (!board)
        throw std::logic_error(fmt::format("{} makes its spots before it has a board", building.ToString()));
    auto record = std::make_shared<LevelObject>(LevelObject::Create(
        kSpotKind, cell, params.empty() ? std::nullopt : std::optional<std::string>(params), false));
    record->id.clear();
    Node& parent = building.GetNode().Parent() ? *building.GetNode().Parent() : building.GetNode();
    BoardObjectFactory factory(*board, parent, building.GetValleyMode(), FindService<ImportLevelData>());
    Spot& spot = factory.template Create<Spot>(std::move(record));
    // Set only after the factory returns, so nothing that the factory calls on the spot may rely
    // on it. Subject and SkipTime read it later.
    spot.m_Building = building.Kind().ToString();
    return spot;
}

AnimationPtr AbstractFishingSpot::MainAnimation() const {
    return AnimationOf(C_MAELSTROM);
}

std::shared_ptr<IActiveObjectTask> AbstractFishingSpot::CreateTask(const std::string& /*action*/,
                                                                   int /*done*/) {
    // A spot never gives the hedgehog work; its tap goes to the logic delegate.
    return nullptr;
}

void AbstractFishingSpot::OnBoardStart() {
    ActiveObject::OnBoardStart();
    EnsureRing();
}

RenderMaelstrom& AbstractFishingSpot::EnsureRing() {
    // Made on first need, whether OnBoardStart or UpdateAppearance asks first; later calls return
    // the same ring.
    if (!m_Ring) {
        Node* layer = VisualLayer();
        Node& parent = layer ? *layer : GetNode();
        Node& node = parent.AddChild("Maelstrom");
        node.SetSiblingIndex(0);
        m_Ring = node.Add<RenderMaelstrom>();
    }
    return *m_Ring;
}

void AbstractFishingSpot::SetHighlighted(bool value) {
    // A crab spot with a trap hides its ring, so there the highlight is left to the base class.
    if (m_Ring && m_Ring->GetNode().IsActiveSelf()) m_Ring->SetSelect(value);
    ActiveObject::SetHighlighted(value);
}

Speedups::SpeedupSubject AbstractFishingSpot::Subject() const {
    return {.kind = m_Building, .purchase = "Fishing", .payload = {}};
}

void AbstractFishingSpot::ApplySpeedup(const std::shared_ptr<const Speedups::Speeduper>& speeduper) {
    Speedups::ApplySpeedup(*this, speeduper);
}

bool AbstractFishingSpot::OnSpeedupChosen(const std::shared_ptr<const Speedups::Speeduper>& speeduper,
                                          int run) {
    return Speedups::ChooseSpeedup(*this, speeduper, run);
}

int AbstractFishingSpot::SkipTime(const Speedups::Speeduper& speeduper, int total, int left,
                                  std::string_view action) {
    ActionBus::Report(action, m_Building, 1);
    const auto delta =
        speeduper.CalculateTimeDelta(Speedups::TimeSpan{static_cast<double>(total)},
                                     Speedups::TimeSpan{static_cast<double>(std::max(left, 0))});
    // Never more than what is left, and 0 when the wait is over: a speedup worth 1200 seconds with
    // 300 left skips 300. The caller must move its own start time by the result.
    const int seconds = std::clamp(static_cast<int>(delta.count()), 0, std::max(left, 0));
    FloatSkipped(seconds);
    SetDirty(DirtyFlags::HINT | DirtyFlags::MODIFIED);
    return seconds;
}

// ---- Fish spots

void FishSpot::Params::Members(JsonMembers& m) {
    m("state", state);
    m("usages", usages);
    m("cooldownStartTime", cooldownStartTime);
    m("speeduper", speeduper);
}

FishSpot& FishSpot::Create(Building& building, IFishSpotLogicDelegate* logic, Handle<Component> logicOwner,
                           Cell cell, int maxUsages, int cooldownDuration, std::vector<NKind> speedupers,
                           const std::string& params) {
    FishSpot& spot = MakeSpot<FishSpot>(building, cell, params);
    // ImplRestore compares with m_MaxUsages and may pick from m_Speedupers, so it depends on these
    // being set before it runs.
    spot.m_Logic = logic;
    spot.m_LogicOwner = std::move(logicOwner);
    spot.m_MaxUsages = maxUsages;
    spot.m_CooldownDuration = cooldownDuration;
    spot.m_Speedupers = std::move(speedupers);
    return spot;
}

int FishSpot::CooldownTimeLeft() const {
    // Start 1000, duration 600 and a clock at 1300 leave 300. The result turns negative after the
    // end and has no meaning outside COOLDOWN.
    return m_CooldownStartTime + m_CooldownDuration - Now();
}

void FishSpot::ImplRestore(const Json& params) {
    if (params.IsNull()) {
        ChangeToIdle(0);
        return;
    }
    const auto saved = ReadParams<Params>(params);
    // The state is saved as a number, so renumbering State would change the meaning of old saves.
    // A rest that ran out in the meantime is still entered, and the next check ends it.
    if (saved.state == static_cast<int>(State::COOLDOWN)) {
        // A start after the clock cannot be trusted: the rest is counted from now at most.
        EnterCooldown(std::min(saved.cooldownStartTime, Now()), saved.speeduper);
    } else if (saved.usages >= m_MaxUsages) {
        // The table may have lowered the casts since.
        StartCooldown();
    } else {
        // A cast under way when the game stopped is lost, though it was counted.
        ChangeToIdle(saved.usages);
    }
}

void FishSpot::ChangeToIdle(int usages) {
    // `usages` counts the casts since the last rest: 0 after a cooldown, the running count between
    // casts.
    m_State = State::IDLE;
    m_Usages = usages;
    m_AssignedSpeeduper.reset();
    m_CooldownStartTime = 0;
    UpdateAppearance();
    SetDirty(DirtyFlags::HINT | DirtyFlags::MODIFIED);
}

void FishSpot::StartCooldown() {
    std::optional<NKind> item;
    // Picked once per rest and saved with it, so the player is offered the same item each time.
    // With an empty list there is none, and ImplAction passes an empty NKind.
    if (!m_Speedupers.empty()) item = Service<Random>().Pick(m_Speedupers);
    EnterCooldown(Now(), std::move(item));
}

void FishSpot::EnterCooldown(int startTime, std::optional<NKind> speeduper) {
    m_State = State::COOLDOWN;
    m_AssignedSpeeduper = std::move(speeduper);
    m_Usages = 0;
    m_CooldownStartTime = startTime;
    ++m_Run;
    UpdateAppearance();
    SetDirty(DirtyFlags::HINT | DirtyFlags::MODIFIED);
}

void FishSpot::StartFishing(Order order, int bitingTime) {
    m_Order = std::move(order);
    // Counted as the cast begins, not as it ends, so leaving the game halfway does not give the
    // cast back.
    ++m_Usages;
    m_State = State::BITING;
    UpdateAppearance();
    // A bite still pending from before would otherwise fire into the new cast.
    m_PendingCatch.Kill();
    m_PendingCatch =
        Tween::Play(*this, Motion::Sequence({Motion::Rest(static_cast<float>(std::max(bitingTime, 0))),
                                             Motion::Call([this] { OnStartCatching(); })}));
    SetDirty(DirtyFlags::HINT | DirtyFlags::MODIFIED);
}

void FishSpot::OnStartCatching() {
    // Set before the delegate is called, because PulloutFish may end the attempt within the call
    // and a later assignment would overwrite the state that this leaves.
    m_State = State::CATCHING;
    UpdateAppearance();
    if (IFishSpotLogicDelegate* logic = LogicOf(m_Logic, m_LogicOwner)) logic->PulloutFish(*this);
}

void FishSpot::EndFishing() {
    // An attempt can end before the bite, and the pending call would then put a finished spot into
    // CATCHING. With 3 casts allowed, the end of the third starts the cooldown; before that the
    // count is kept.
    m_PendingCatch.Kill();
    if (m_Usages >= m_MaxUsages) {
        StartCooldown();
    } else {
        ChangeToIdle(m_Usages);
    }
}

void FishSpot::CheckCooldownFinished() {
    // Without the test of the state, an idle spot, whose start time is 0, would have its usages
    // reset on every frame.
    if (m_State == State::COOLDOWN && CooldownTimeLeft() <= 0) ChangeToIdle(0);
}

void FishSpot::Update() {
    ActiveObject::Update();
    // A read of the clock and a comparison, on every frame.
    CheckCooldownFinished();
}

void FishSpot::SpeedUp(const Speedups::Speeduper& speeduper) {
    const int skipped =
        SkipTime(speeduper, m_CooldownDuration, CooldownTimeLeft(), QuestAction::AC_SPEEDUP_FISH_SPOT);
    // With start 1000, duration 600 and a clock at 1100, skipping the 500 left moves the start to
    // 500 and leaves 0. The check then ends the rest at once.
    m_CooldownStartTime -= skipped;
    CheckCooldownFinished();
}

void FishSpot::ImplAction() {
    IFishSpotLogicDelegate* logic = LogicOf(m_Logic, m_LogicOwner);
    if (!logic) return;
    switch (m_State) {
        case State::IDLE:
            logic->SelectLureAndThrowRod(*this);
            break;
        case State::COOLDOWN: {
            // The callback may outlive the spot, so it holds a handle and answers 0 once the spot
            // is gone.
            const Handle<FishSpot> self(*this);
            logic->SelectAndApplySpeeduper(*this, m_AssignedSpeeduper.value_or(NKind{}),
                                           [self] { return self ? self->CooldownTimeLeft() : 0; });
            break;
        }
        case State::BITING:
        case State::CATCHING:
            break;
    }
}

void FishSpot::UpdateAppearance() {
    AddAnimation(C_MAELSTROM, kLoop, C_MAELSTROM);
    RenderMaelstrom& ring = EnsureRing();
    ring.SetSelect(Highlighted());
    // Taken off in every state and put back only for BITING, so that CATCHING and the cooldown do
    // not keep them.
    for (const std::string_view alias : {"fish_loader", "float"}) RemoveAnimation(alias);
    if (m_State == State::BITING) {
        AddAnimation("fish_loader", kLoop, "fish_loader");
        AddAnimation("float", kLoop, "float");
    }
    ring.SetEmpty(m_State == State::COOLDOWN);
}

Json FishSpot::GetLevelObjectParams() const {
    // The order of a cast is not saved, so ImplRestore has nothing to resume a cast from.
    return ToJson(Params{static_cast<int>(m_State), m_Usages, m_CooldownStartTime, m_AssignedSpeeduper});
}

std::string FishSpot::GetHintDesc() const {
    return Lang::GetString(m_State == State::COOLDOWN ? "maelstrom_cooldown" : "maelstrom_active");
}

// ---- Crab spots

void CrabSpot::Params::Members(JsonMembers& m) {
    m("state", state);
    m("awaitingStartTime", awaitingStartTime);
    m("awaitingDuration", awaitingDuration);
    m.OmitIfNull("order", order);
    m("speeduper", speeduper);
}

CrabSpot& CrabSpot::Create(Building& building, ICrabSpotLogicDelegate* logic, Handle<Component> logicOwner,
                           Cell cell, const std::string& params) {
    CrabSpot& spot = MakeSpot<CrabSpot>(building, cell, params);
    spot.m_Logic = logic;
    spot.m_LogicOwner = std::move(logicOwner);
    return spot;
}

std::string CrabSpot::Trap() const {
    if (m_State == State::IDLE || !m_Order)
        throw std::logic_error("GetTrap must not be called in Idle state");
    const auto& items = m_Order->Items();
    // An order without a trap among its items gives an empty string.
    const auto trap =
        std::ranges::find_if(items, [](const NKind& item) { return Kinds::IsCrabTrap(item.kind); });
    return trap == items.end() ? std::string() : trap->kind;
}

int CrabSpot::AwatingTimeLeft() const {
    // Can be negative between the end of the wait and the routine's next look, so it is clamped
    // where it is shown or skipped.
    return m_State == State::AWAITING ? m_AwatingDuration + m_AwaitingStartTime - Now() : 0;
}

void CrabSpot::ImplRestore(const Json& params) {
    const auto saved = ReadParams<Params>(params);
    // Both states are useless without their order, so a save that lacks it falls back to idle.
    if (saved.state == static_cast<int>(State::BITING) && saved.order) {
        ChangeToBitingState(saved.order);
    } else if (saved.state == static_cast<int>(State::AWAITING) && saved.order) {
        // A start after the clock cannot be trusted: the wait ends at the next look.
        const int start = std::min(saved.awaitingStartTime, Now());
        ChangeToAwaitingState(*saved.order, saved.speeduper, start, saved.awaitingDuration);
    } else {
        ChangeToIdleState();
    }
}

void CrabSpot::SetTrap(Order order, NKind speeduper, int duration) {
    ChangeToAwaitingState(std::move(order), std::move(speeduper), Now(), duration);
}

void CrabSpot::ChangeToAwaitingState(Order order, std::optional<NKind> speeduper, int startTime,
                                     int duration) {
    // Times and state go in before RestartExpiry, which starts a routine only in AWAITING; that
    // routine measures against these times.
    m_AwaitingStartTime = startTime;
    m_AwatingDuration = duration;
    m_State = State::AWAITING;
    m_Order = std::move(order);
    m_AssignedSpeeduper = std::move(speeduper);
    ++m_Run;
    RestartExpiry();
    UpdateAppearance();
    SetDirty(DirtyFlags::HINT | DirtyFlags::MODIFIED);
}

void CrabSpot::ChangeToBitingState(std::optional<Order> order) {
    m_State = State::BITING;
    // Expiry passes no order and so keeps the one set with the trap; a restore passes the saved
    // one. Expiry calls this from inside its routine, so a RestartExpiry here would cancel the
    // routine that is running it.
    if (order) m_Order = std::move(order);
    m_AwaitingStartTime = 0;
    m_AwatingDuration = 0;
    m_AssignedSpeeduper.reset();
    UpdateAppearance();
    SetDirty(DirtyFlags::HINT | DirtyFlags::MODIFIED);
}

void CrabSpot::ChangeToIdleState() {
    m_State = State::IDLE;
    m_Order.reset();
    m_AwaitingStartTime = 0;
    m_AwatingDuration = 0;
    m_AssignedSpeeduper.reset();
    UpdateAppearance();
    SetDirty(DirtyFlags::HINT | DirtyFlags::MODIFIED);
}

void CrabSpot::OnEnable() {
    AbstractFishingSpot::OnEnable();
    // Its routine stopped with the node.
    RestartExpiry();
}

void CrabSpot::RestartExpiry() {
    // Cancelled first, so that two routines never run for one spot. On an inactive node none is
    // started; OnEnable does that later, and the clock has counted the time in between.
    m_ExpiryTask.Cancel();
    m_ExpiryTask = {};
    if (m_State == State::AWAITING && HasNode() && GetNode().IsActive())
        m_ExpiryTask = StartRoutine(Expiry(Handle<CrabSpot>(*this)));
}

Routine CrabSpot::Expiry(Handle<CrabSpot> spot) {
    // The spot can be destroyed or change its state during a pause, so the handle and the state
    // are checked after each one. The time comes from the clock, not from the number of pauses, so
    // a speedup shows at the next pass.
    while (spot && spot->m_State == State::AWAITING && spot->AwatingTimeLeft() > 0) {
        co_await RealSeconds(1);
        // Its hint counts the wait down.
        if (spot) spot->SetDirty(DirtyFlags::HINT);
    }
    if (spot && spot->m_State == State::AWAITING) spot->ChangeToBitingState(std::nullopt);
}

void CrabSpot::SpeedUp(const Speedups::Speeduper& speeduper) {
    const int skipped =
        SkipTime(speeduper, m_AwatingDuration, AwatingTimeLeft(), QuestAction::AC_SPEEDUP_CRAB_SPOT);
    // The change of state is left to Expiry, which finds the time used up when it next wakes.
    m_AwaitingStartTime -= skipped;
}

void CrabSpot::ImplAction() {
    ICrabSpotLogicDelegate* logic = LogicOf(m_Logic, m_LogicOwner);
    if (!logic) return;
    switch (m_State) {
        case State::IDLE:
            logic->SelectCrabOrderAndSetTrap(*this);
            return;
        case State::AWAITING: {
            const Handle<CrabSpot> self(*this);
            logic->SelectAndApplySpeeduper(*this, m_AssignedSpeeduper.value_or(NKind{}),
                                           [self] { return self ? self->AwatingTimeLeft() : 0; });
            return;
        }
        case State::BITING:
            logic->PulloutCrab(*this);
            return;
    }
    throw std::out_of_range(fmt::format("CrabSpot state {}", static_cast<int>(m_State)));
}

void CrabSpot::UpdateAppearance() {
    // Both trap clips go under the alias C_TRAP, so GetHighlightedClips can name the trap without
    // knowing which one plays. C_EYE belongs to BITING alone and is taken off in the other states.
    switch (m_State) {
        case State::BITING:
            AddAnimation("trap2", kLoop, C_TRAP);
            AddAnimation("trap2_a", kLoop, C_EYE);
            break;
        case State::AWAITING:
            AddAnimation("trap1", kLoop, C_TRAP);
            RemoveAnimation(C_EYE);
            break;
        case State::IDLE:
            RemoveAnimation(C_TRAP);
            RemoveAnimation(C_EYE);
            break;
        default:
            throw std::out_of_range(fmt::format("CrabSpot state {}", static_cast<int>(m_State)));
    }
    // The swirl shows where a trap can be set.
    if (m_State == State::IDLE) {
        AddAnimation(C_MAELSTROM, kLoop, C_MAELSTROM);
    } else {
        RemoveAnimation(C_MAELSTROM);
    }
    EnsureRing().GetNode().SetActive(m_State == State::IDLE);
    SetDirty(DirtyFlags::COLLIDER);
}

std::vector<std::string> CrabSpot::GetHighlightedClips() const {
    if (m_State == State::IDLE) return {std::string(C_MAELSTROM)};
    return {std::string(C_TRAP)};
}

Json CrabSpot::GetLevelObjectParams() const {
    // A trap in BITING is saved with its order and zero times, which is enough for ImplRestore to
    // bring it back.
    return ToJson(Params{static_cast<int>(m_State), m_AwaitingStartTime, m_AwatingDuration, m_Order,
                         m_AssignedSpeeduper});
}

std::string CrabSpot::GetHintTitle() const {
    return m_State == State::IDLE ? AbstractFishingSpot::GetHintTitle() : Lang::GetString("trap");
}

std::string CrabSpot::GetHintDesc() const {
    switch (m_State) {
        case State::BITING:
            return Lang::GetString("trap_catching");
        case State::AWAITING:
            // The wait can be over shortly before Expiry notices; the hint then shows 0 instead of
            // a negative time.
            return Lang::GetReplaceString("trap_cooldown", "__TIME__",
                                          Lang::GetTimeDesc(std::max(AwatingTimeLeft(), 0), false, false));
        case State::IDLE:
            return Lang::GetString("maelstrom_active");
    }
    throw std::out_of_range(fmt::format("CrabSpot state {}", static_cast<int>(m_State)));
}

std::vector<std::string> CrabSpot::GetHintIconNames() const {
    if (m_State != State::AWAITING || !m_Order) return AbstractFishingSpot::GetHintIconNames();
    // This order shows an icon of its own instead of its possible crabs.
    if (m_Order->Kind() == "fs_random_base_crab") return {"fs_random_base_crab"};
    return m_Order->PossibleFishes();
}

}  // namespace quoffles::Fishing
