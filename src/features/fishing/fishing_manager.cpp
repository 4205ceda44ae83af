/*
 * Runs one fishing attempt at a time and builds the canvas that shows it. A fish attempt goes from
 * the lure dialog to an order, then a wait at the spot, then PulloutFish; a crab attempt starts in
 * PulloutCrab with the order that the trap already holds. Both meet in OnCatchFishButtonClick,
 * which counts clicks until HandleFishingResult pays out or reports the loss. The steps share
 * m_InAttempt, m_Spot, m_ActiveOrder and m_FishItem, and success, loss and cancelling all finish
 * in EndFishing. Setting traps and opening the speed-up dialog do not start an attempt.
 */
#include "features/fishing/fishing_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/grid/board.h"
#include "board/grid/game_grid.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/items/fishing.h"
#include "core/data/items/supplies.h"
#include "core/values/kinds.h"
#include "economy/drops/drop_manager.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/speedups/speedup_requests.h"
#include "economy/tools/player_inventory.h"
#include "engine/base/log.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "features/fishing/crab_catch_view.h"
#include "features/fishing/fishing_dialogs.h"
#include "features/fishing/fishing_requests.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/modes/mode_manager.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"
#include "sdk/lang/lang.h"
#include "ui/bubbles/bubble_text.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles::Fishing {
namespace {

constexpr int kSortOrder = 53;
constexpr float kHideClipsSeconds = 0.2f;
constexpr Color kVeil = Color::Hex(0x4a2f1b, 0.35f);

// Null while there is no hedgehog; callers then leave out its part and carry on with the attempt.
Hedgehog* GetHedgehog() {
    return Hedgehog::HasInstance() ? Hedgehog::Instance().Get() : nullptr;
}

void PlaySfx(std::string_view id) {
    if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX(id);
}

void Red(std::string_view key) {
    if (FadeAway* floating = FadeAway::Instance().Get())
        floating->Message(Lang::GetString(key), FadeAway::FontColor::RED, FadeAway::FontSize::MEDIUM);
}

// Without an orientation service the screen counts as upright, so SyncOrientation still has a
// layout to choose.
bool IsVertical() {
    return !OrientationService::HasInstance() || OrientationService::Instance()->IsVertical();
}

}  // namespace

// ---- The catch control

void FishCatchControl::Start() {
    if (waterClip_1) waterClip_1->SetActive(false);
    if (waterClip_2) waterClip_2->SetActive(false);
}

// Takes a fraction and clamps it, so a caller may pass clicks over stamina unchecked: 5 clicks of
// 4 give 1.25 and fill the bar to 1.
void FishCatchControl::SetProgress(float value) {
    m_Progress = std::clamp(value, 0.0f, 1.0f);
    if (progressImage) progressImage->SetFraction(m_Progress);
}

// Must run at each showing: the control is reused between attempts, and resetting `clicked` lets
// the first click change the text again.
void FishCatchControl::OnShown() {
    clicked = false;
    if (moto) moto->SetText(Lang::GetString("fishing_biting"));
}

void FishCatchControl::OnButtonClick() {
    const Splashes splashes = SplashesFor(Service<Random>().Value());
    if (waterClip_1) waterClip_1->SetActive(splashes.first);
    if (waterClip_2) waterClip_2->SetActive(splashes.second);
    // Each click restarts the timer, so under quick clicking the splashes stay up until 0.2
    // seconds after the last click instead of being hidden by an earlier click's tween.
    m_HideClips.Kill();
    m_HideClips = Tween::Play(
        *this, Motion::Sequence({Motion::Rest(kHideClipsSeconds), Motion::Call([this] { HideClips(); })}));
    if (!clicked) {
        clicked = true;
        if (moto) moto->SetText(Lang::GetString("fishing_catch"));
    }
}

FishCatchControl::Splashes FishCatchControl::SplashesFor(float v) {
    if (v <= 0.425f) return {.first = true, .second = false};
    if (v <= 0.85f) return {.first = false, .second = true};
    return {.first = true, .second = true};
}

void FishCatchControl::HideClips() {
    if (waterClip_1) waterClip_1->SetActive(false);
    if (waterClip_2) waterClip_2->SetActive(false);
}

// ---- The manager

FishingManager& FishingManager::AddTo(Node& root) {
    using namespace ui;
    Node& canvas = AddInterfaceCanvas(root, "Fishing", kSortOrder);
    FishingManager& manager = canvas.Add<FishingManager>();

    // The veils darken the screen's edges while an attempt runs, and keep the HUD's buttons from taps.
    for (const auto& [name, anchorY] : {std::pair{"VeilTop", 1.0f}, std::pair{"VeilBottom", 0.0f}}) {
        // Anchor and pivot share the same edge, so each veil spans the full width and reaches 180
        // units inward: down from the top for anchorY 1, up from the bottom for 0.
        Node& veil = AddWidget<Image>(canvas, name, kVeil).GetNode();
        veil.Require<Box>()
            .SetAnchors({0, anchorY}, {1, anchorY})
            .SetPivot({0.5f, anchorY})
            .SetSizeDelta({0, 180});
        manager.m_Veils.emplace_back(veil);
    }

    Handle<Button> cancel;
    Node& panel = Plate(Text("fishing_in_progress", kHeadingText).Named("FishingHint"),
                        TextButton("bt_cancel", Hue::Red)
                            .Named("CancelFishing")
                            .Bind(cancel)
                            .OnClick(manager, [&manager] { manager.OnCancelFishingButtonClick(); }))
                      .Named("FishingPanel")
                      .Gap(kGap)
                      .AddTo(canvas);
    panel.Require<Box>().SetAnchors({0.5f, 0}, {0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 40});
    manager.m_ActiveFishingPanel = panel;

    Handle<Button> button;
    Handle<ui::BarView> bar;
    Handle<Node> splash1, splash2;
    Handle<Label> moto;
    Node& control =
        Tile(ButtonOf(Hue::Blue, Picture("fishing_catch_button", {260, 220}))
                 .Named("CatchFish")
                 .Bind(button)
                 .Corner({0, 1}, Picture("fishing_splash_1", {120, 100}).Named("Splash1").Bind(splash1))
                 .Corner({1, 1}, Picture("fishing_splash_2", {120, 100}).Named("Splash2").Bind(splash2)),
             Bar(Hue::Gold).Named("CatchProgress").Bind(bar).Wide(),
             Text("fishing_biting", kHeadingText).Named("Moto").Bind(moto))
            .Named("CatchControl")
            .Gap(kSmallGap)
            .AddTo(canvas);
    FishCatchControl& catchControl = control.Add<FishCatchControl>();
    catchControl.catchButton = button;
    catchControl.progressImage = bar;
    catchControl.waterClip_1 = splash1;
    catchControl.waterClip_2 = splash2;
    catchControl.moto = moto;
    // The control reacts before the manager, because the manager's handler may hide the control
    // and end the attempt on this very click.
    button->evClicked.Connect(manager, [&manager] {
        if (FishCatchControl* c = manager.m_CatchControl.Get()) c->OnButtonClick();
        manager.OnCatchFishButtonClick();
    });
    manager.m_CatchControl = catchControl;
    return manager;
}

void FishingManager::Start() {
    if (m_ActiveFishingPanel) m_ActiveFishingPanel->SetActive(false);
    if (m_CatchControl) m_CatchControl->GetNode().SetActive(false);
    ShowVeils(false);
    // Connected once for the manager's lifetime; m_FollowsOrientation gates it, so turning the
    // screen moves the control only between ShowCatchControl and EndFishing.
    if (OrientationService::HasInstance())
        OrientationService::Instance()->evOrientationChanged.Connect(*this, [this] {
            if (m_FollowsOrientation) SyncOrientation();
        });
}

void FishingManager::ShowVeils(bool shown) {
    for (const Handle<Node>& veil : m_Veils)
        if (veil) veil->SetActive(shown);
}

// Common start of fish and crab attempts. Callers check m_InAttempt first, as nothing here refuses
// a second start. The catch control stays hidden: a fish has yet to bite, and PulloutCrab shows
// the control itself afterwards.
void FishingManager::StartFishing(AbstractFishingSpot& spot) {
    if (ModeManager::HasInstance()) ModeManager::Instance()->EnterFishingMode(spot.BuildingKind());
    ShowVeils(true);
    if (m_CatchControl) m_CatchControl->GetNode().SetActive(false);
    m_Spot = spot;
    m_InAttempt = true;
    if (m_ActiveFishingPanel) m_ActiveFishingPanel->SetActive(true);
}

// ---- Fish

void FishingManager::SelectLureAndThrowRod(FishSpot& spot) {
    Hedgehog* hedgehog = GetHedgehog();
    // A hedgehog busy with something else blocks the start just as a running attempt does, since
    // it has to swing the rod.
    if (m_InAttempt || (hedgehog && hedgehog->IsInAction())) {
        Red("fishing_bad_start");
        return;
    }
    // The attempt begins before a lure is chosen, so fishing mode, veils and the cancel panel are
    // already up behind the dialog. Every way out of the choice must therefore reach EndFishing.
    StartFishing(spot);
    // The callbacks outlive this call, so they hold a handle and test it rather than keep the
    // reference to a spot that may be gone by then.
    const Handle<FishSpot> target(spot);
    DialogManager::Open(ShowSelectLureDialog{
        .spot = target,
        .onResult =
            [this, target](const Data::LureItem* const& lure) {
                if (lure && target) OnLureSelected(*lure, *target);
                return true;
            },
        .onDismissed =
            [this, target] {
                // Leaving the choice ends the attempt as the cancel button does.
                if (m_InAttempt && m_Spot.Get() == target.Get() && !m_ActiveOrder)
                    OnCancelFishingButtonClick();
            },
    });
}

// Turns the chosen lure into a running catch: pays for it, draws the order and hands that to the
// spot. Both early returns call EndFishing, because the attempt has been running since the dialog
// opened.
void FishingManager::OnLureSelected(const Data::LureItem& lure, FishSpot& spot) {
    Player* player = Player::Instance().Get();
    // With none held, the attempt ends first and the player is led to help for this lure, instead
    // of the missing-goods display of TakeOrShowMissing below.
    if (!player || player->GetStorage().GetValue(lure.kind) < 1) {
        EndFishing();
        if (const auto& help = Port<QuestHelpRoute>::Get()) help->CostHelp(lure.kind, true);
        return;
    }
    // The lure is spent here, before the outcome is drawn. Cancelling later goes through
    // EndFishing, which does not give it back.
    if (!player->TakeOrShowMissing(NKind{lure.kind, 1}, Visualize::Yes)) {
        EndFishing();
        return;
    }
    ActionBus::Report(QuestAction::AC_USE_LURE, lure.kind, 1);
    const int modifier = player->Inventory().GetToolForAction(QuestAction::AC_CATCH_FISH, true).Period();
    const Data::Fishes& fishes = DataRegistry::Get<Data::Fishes>();
    Order order = FishOrderCreator(fishes, Service<Random>()).CreateOrder(lure, modifier);
    // Looked up by Kind(), not by Catch(): an order whose catch is empty still needs a row for its
    // biting time, time limit and clicks, so the loss shows only at the last click.
    m_FishItem = fishes.FindItem(order.Kind());
    // Copied before the order is moved into the spot below. Once it is set, dismissing the lure
    // dialog no longer cancels the attempt.
    m_ActiveOrder = order;
    if (Hedgehog* hedgehog = GetHedgehog()) hedgehog->StartFishing();
    spot.StartFishing(std::move(order), m_FishItem ? m_FishItem->bitingTime : 0);
    PlaySfx("fish_rod_swing");
    ShowHedghogThoughts();
}

// Areas up to 1 use the plain keys and later ones carry their number: area 0 or 1 gives
// "fish_talk_1", area 3 gives "fish_talk3_1". Numbering starts at 1, and each area needs
// kThoughtsCount texts.
std::vector<std::string> FishingManager::ThoughtKeys(int area) {
    const std::string prefix = area > 1 ? fmt::format("fish_talk{0}_", area) : std::string("fish_talk_");
    std::vector<std::string> keys;
    keys.reserve(kThoughtsCount);
    for (int i = 1; i <= kThoughtsCount; ++i) keys.push_back(fmt::format("{}{}", prefix, i));
    return keys;
}

void FishingManager::ShowHedghogThoughts() {
    // Drops the earlier bubble first, as m_HedgehogThoughtsBubble can hold just one and a replaced
    // one could no longer be hidden from here.
    HideHedghogThoughts();
    Hedgehog* hedgehog = GetHedgehog();
    if (!BubbleTextManager::HasInstance() || !hedgehog || !m_Spot) return;
    // Stays 0 when the spot has no board or lies outside the grid, which selects the plain texts.
    int area = 0;
    if (Board* board = m_Spot->GetBoard()) {
        const Cell cell = m_Spot->Position();
        if (board->IsInGrid(cell)) area = board->Grid().GetAreaID(cell);
    }
    BubbleText& bubble = BubbleTextManager::Instance()->CreateBubble();
    bubble.SetArrowMode(BubbleText::ArrowMode::BOTTOM);
    for (const std::string& key : ThoughtKeys(area)) bubble.texts.push_back(Lang::GetString(key));
    bubble.contentDuration = static_cast<float>(kThoughtSeconds);
    bubble.pauseDuration = static_cast<float>(kThoughtPause);
    bubble.startIndex = Service<Random>().Range(0, kThoughtsCount);
    bubble.options = BubbleText::LOOP;
    bubble.Show(hedgehog->GetNode(), {0, 0.9f, -0.5f}, 0, 0);
    bubble.GetNode().SetSiblingIndex(0);
    m_HedgehogThoughtsBubble = bubble;
}

void FishingManager::HideHedghogThoughts() {
    if (BubbleText* bubble = m_HedgehogThoughtsBubble.Get()) bubble->Hide(false, true);
    m_HedgehogThoughtsBubble = {};
}

// The fish has bitten: from here the player has the row's timeLimit in seconds to finish the
// clicks. The click count restarts here, and the old timer is killed so that a timeout left from
// an earlier bite cannot end this one.
void FishingManager::PulloutFish(FishSpot& spot) {
    m_Spot = spot;
    m_ClicksDone = 0;
    if (const auto& sound = SoundProxy::Instance()) sound->PlayVoice("v_fishing");
    m_CatchingTimeout.Kill();
    if (m_FishItem)
        m_CatchingTimeout =
            Tween::Play(*this, Motion::Sequence({Motion::Rest(static_cast<float>(m_FishItem->timeLimit)),
                                                 Motion::Call([this] { OnCatchingTimeout(); })}));
    ShowCatchControl();
    HideHedghogThoughts();
}

void FishingManager::ShowCatchControl() {
    if (FishCatchControl* control = m_CatchControl.Get()) {
        control->SetProgress(0);
        control->GetNode().SetActive(true);
        control->OnShown();
    }
    // Turns of the screen were ignored while the control was hidden, so it is placed once now as
    // well as at later changes.
    m_FollowsOrientation = true;
    SyncOrientation();
}

// One click of the catch, for fish and crabs alike. With a clicksStamina of 4 the bar goes 0.25,
// 0.5, 0.75, 1, and the fourth click settles the result. Clicks outside an attempt, or before an
// order and its row exist, do nothing.
void FishingManager::OnCatchFishButtonClick() {
    if (!m_InAttempt || !m_ActiveOrder || !m_FishItem) return;
    ++m_ClicksDone;
    // A stamina of zero or less counts as 1, which avoids dividing by zero and lets a single click
    // finish the catch.
    const int stamina = std::max(m_FishItem->clicksStamina, 1);
    if (m_CatchControl)
        m_CatchControl->SetProgress(static_cast<float>(m_ClicksDone) / static_cast<float>(stamina));
    if (Hedgehog* hedgehog = GetHedgehog()) hedgehog->PullFishOut();
    PlaySfx("fish_get");
    std::string_view action = QuestAction::AC_KICK_FISH;
    // Kind and position are taken before the result is handled, since that hides the control and
    // ends the attempt, while the drops below still need both.
    const std::string kind = m_FishItem->kind;
    const Vec2 at = m_CatchControl ? Vec2(m_CatchControl->GetNode().WorldPosition()) : Vec2(0);
    if (m_ClicksDone == stamina) {
        if (m_CatchControl) m_CatchControl->GetNode().SetActive(false);
        // The outcome was fixed when the order was made: an empty Catch() means that the fish gets
        // away however well the player clicks. The last click then drops as a kick, like the ones
        // before it.
        const bool success = !m_ActiveOrder->Catch().empty();
        action = success ? QuestAction::AC_CATCH_FISH : QuestAction::AC_KICK_FISH;
        HandleFishingResult(success);
    }
    if (DropManager* drops = DropManager::Instance().Get())
        drops->CreateDropIcons(action, kind, DropOrigin(at));
}

void FishingManager::HandleFishingResult(bool success) {
    if (!m_ActiveOrder) {
        EndFishing();
        return;
    }
    // A copy, because EndFishing resets m_ActiveOrder while the dialog and the reports work from
    // this order.
    const Order order = *m_ActiveOrder;
    if (success) {
        const std::vector<NKind> reward = order.TotalReward();
        const Data::FishItem* row = DataRegistry::Get<Data::Fishes>().FindItem(order.Catch());
        // The floating reward waits for the dialog to close, but the goods themselves are added
        // right below without a visual, so they do not depend on the dialog being closed.
        DialogManager::Open(ShowFishingSucceedDialog{.order = order, .onClosed = [reward] {
                                                         if (FadeAway* floating = FadeAway::Instance().Get())
                                                             floating->Resource(reward, false);
                                                     }});
        PlaySfx("fish_reward");
        if (Player* player = Player::Instance().Get()) player->AddResources(reward, Visualize::No);
        for (const NKind& item : reward) {
            if (item.kind == Kinds::kGold && row)
                if (GoldLogger* log = GoldLogger::Instance().Get())
                    log->LogFishingReward(item.count, row->kind);
        }
        // A missing row leaves the group empty, so both branches that read `row` are passed over
        // and the error is logged instead.
        const std::string group = row ? row->group : std::string();
        if (group == "fish") {
            // Quests get the catch twice, once by its kind and once by its fishType, so a target
            // may name either. Achievements get the kind alone.
            ActionBus::ReportToQuests(QuestAction::AC_CATCH_FISH, row->kind, 1);
            ActionBus::ReportToQuests(QuestAction::AC_CATCH_FISH, row->fishType, 1);
            ActionBus::ReportToQuests(QuestAction::AC_CATCH_FISH_WEIGHT, row->fishType, order.Weight());
            ActionBus::ReportToAchievements(QuestAction::AC_CATCH_FISH, row->kind);
        } else if (group == "crab") {
            const auto energy = std::ranges::find(reward, std::string_view(Kinds::kEnergy), &NKind::kind);
            // Energy is reported only when the reward holds some; the count sent is that of its
            // first energy entry.
            if (energy != reward.end())
                ActionBus::ReportToQuests(QuestAction::AC_GET_CRAB_ENERGY, row->fishType,
                                          static_cast<float>(energy->count));
            ActionBus::ReportToQuests(QuestAction::AC_CATCH_CRAB, row->fishType, 1);
            ActionBus::ReportToAchievements(QuestAction::AC_CATCH_CRAB, row->kind);
        } else {
            Log::Error("Invalid fish group {}", group);
        }
    } else {
        DialogManager::Open(ShowFishingFailedDialog{});
    }
    EndFishing();
}

void FishingManager::OnCancelFishingButtonClick() {
    HideHedghogThoughts();
    EndFishing();
}

// The single way out of an attempt, also called when none may be running. Hiding the controls can
// be repeated without harm, while ending the spot's fishing and leaving the mode happen only if an
// attempt was running.
void FishingManager::EndFishing() {
    m_CatchingTimeout.Kill();
    const bool wasInAttempt = m_InAttempt;
    // Cleared before anything else is told of the end. Dismissing the lure dialog below runs its
    // onDismissed, which cancels while m_InAttempt is set and would otherwise call back into this
    // method.
    m_InAttempt = false;
    if (AbstractFishingSpot* spot = m_Spot.Get()) {
        // Fish and crab spots are ended through their own types, so a new kind of spot needs a
        // branch here. m_Spot itself is kept after the attempt; m_InAttempt tells whether it is in
        // use.
        if (auto* fish = dynamic_cast<FishSpot*>(spot)) {
            if (wasInAttempt) fish->EndFishing();
        } else if (auto* crab = dynamic_cast<CrabSpot*>(spot)) {
            if (wasInAttempt) crab->EndFishing();
        }
    }
    if (m_ActiveFishingPanel) m_ActiveFishingPanel->SetActive(false);
    if (m_CatchControl) m_CatchControl->GetNode().SetActive(false);
    m_FollowsOrientation = false;
    if (wasInAttempt && ModeManager::HasInstance()) ModeManager::Instance()->ExitCurrentMode();
    ShowVeils(false);
    HideHedghogThoughts();
    if (Hedgehog* hedgehog = GetHedgehog(); hedgehog && hedgehog->IsFishing()) hedgehog->EndFishing();
    if (DialogManager::IsDialogOpen<SelectLureDialog>()) {
        if (const Handle<BaseDialog> dialog = DialogManager::GetDialogFor<ShowSelectLureDialog>())
            dialog->Dismiss();
    }
    m_ActiveOrder.reset();
}

// Upright, the control sits centred, 480 units above the bottom edge; sideways, it sits 160 units
// in from the right edge and 60 above the middle.
void FishingManager::SyncOrientation() {
    FishCatchControl* control = m_CatchControl.Get();
    if (!control) return;
    Box& box = control->GetNode().Require<Box>();
    if (IsVertical()) {
        box.SetAnchors({0.5f, 0}, {0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 480});
    } else {
        box.SetAnchors({1, 0.5f}, {1, 0.5f}).SetPivot({1, 0.5f}).SetAnchoredPosition({-160, 60});
    }
}

// ---- Speed-ups

void FishingManager::SelectAndApplySpeeduper(FishSpot& spot, const NKind& assignedSpeeduper,
                                             TimeLeft timeLeft) {
    const auto* table = DataRegistry::Find<Data::FishingBuildings>();
    const Data::FishingBuildingItem* row = table ? table->FindItem(spot.BuildingKind()) : nullptr;
    // A building without a row gives a gold price of 0. No side view is passed for fish.
    OpenSpeedupDialog(spot, false, assignedSpeeduper, std::move(timeLeft), row ? row->goldSpeedup : 0, {});
}

void FishingManager::SelectAndApplySpeeduper(CrabSpot& spot, const NKind& assignedSpeeduper,
                                             TimeLeft timeLeft) {
    const auto* table = DataRegistry::Find<Data::FishingOrders>();
    // The price comes from the order in the trap, so a trap without an order, or an order without
    // a row, gives 0.
    const Data::FishingOrderItem* row =
        table && spot.GetOrder() ? table->FindItem(spot.GetOrder()->Kind()) : nullptr;
    // The dialog takes the side view over, so each showing gets one of its own.
    Handle<Node> crabs;
    if (spot.GetOrder()) {
        CrabCatchView& view = CrabCatchView::Create(GetNode());
        view.SetOrder(*spot.GetOrder());
        crabs = view.GetNode();
    }
    OpenSpeedupDialog(spot, true, assignedSpeeduper, std::move(timeLeft), row ? row->goldSpeedup : 0, crabs);
}

void FishingManager::OpenSpeedupDialog(AbstractFishingSpot& spot, bool crab, const NKind& assignedSpeeduper,
                                       TimeLeft timeLeft, int goldPrice, Handle<Node> auxView) {
    const std::string name = crab ? "trap_speedup" : "feed_fish";
    const Handle<AbstractFishingSpot> target(spot);
    // Ties the dialog to the run it was opened for. If the spot goes away or starts another run
    // while the dialog is open, the remaining time reads 0 instead of counting the new run, and
    // the choice is passed on with the old run number.
    const int run = spot.CurrentRun();
    // Stays null when no speeduper was assigned, and the dialog is then opened without the ten
    // percent offer.
    std::shared_ptr<const Speedups::Speeduper> tenPercent;
    if (!assignedSpeeduper.kind.empty())
        tenPercent = Speedups::Speeduper::TenPercentSpeedup(assignedSpeeduper.kind, assignedSpeeduper);
    DialogManager::Open(ShowSpeedupDialog{
        .title = Lang::GetString(name),
        .subtitle = Lang::GetString(name + "_time"),
        .action = Lang::GetString(name + "_desc"),
        .remainingSeconds = [timeLeft, target,
                             run] { return target && target->Runs(run) ? std::max(timeLeft(), 0) : 0; },
        .tenPercent = tenPercent,
        // Named for its picture: the gold that it costs.
        .gold = Speedups::Speeduper::GoldSpeedup(Kinds::kGold, goldPrice),
        .video = std::make_shared<Speedups::RewardedVideoSpeeduper>(
            RewardedVideoTarget::FishingSpeedup,
            Speedups::TimeSpan{static_cast<double>(kVideoSpeedupSeconds)}),
        .onResult =
            [target, run](const std::shared_ptr<const Speedups::Speeduper>& chosen) {
                return !target || target->OnSpeedupChosen(chosen, run);
            },
        .auxView = auxView,
    });
}

// ---- Crabs

std::vector<std::string> FishingManager::WantedTraps() const {
    // Collects the first kind of each set-trap target in the active quests that have started. A
    // kind wanted by two quests is listed twice; without a quest engine the list is empty.
    std::vector<std::string> wanted;
    QuestEngine* quests = QuestEngine::Instance().Get();
    if (!quests) return wanted;
    for (const std::string& name : quests->ActiveQuests()) {
        const Quests::Quest* quest = quests->GetQuest(name);
        if (!quest || !quest->Started()) continue;
        for (const Quests::QuestTarget& target : quest->Targets()) {
            if (target.Action() == QuestAction::AC_SET_TRAP && !target.Kinds().empty())
                wanted.push_back(target.Kinds().front().ToString());
        }
    }
    return wanted;
}

// Draws a new set of offers at each call, which is why SelectCrabOrderAndSetTrap keeps the result.
// Empty when the crab building has no row.
std::vector<Order> FishingManager::GetFishingOrders() const {
    const auto* buildings = DataRegistry::Find<Data::FishingBuildings>();
    const Data::FishingBuildingItem* row = buildings ? buildings->FindItem("bl_crab_traps") : nullptr;
    if (!row) return {};
    const CrabOrdersCreator creator(DataRegistry::Get<Data::FishingOrders>(),
                                    DataRegistry::Get<Data::Fishes>(), DataRegistry::CrabTraps(),
                                    Service<Random>(), [this] { return WantedTraps(); });
    // A constantOrder in the building's row is forced into the offers; otherwise none is forced.
    std::vector<std::string> force;
    if (!row->constantOrder.empty()) force.push_back(row->constantOrder);
    return creator.CreateOrders(row->ordersCount, force, row->ordersList);
}

void FishingManager::SelectCrabOrderAndSetTrap(CrabSpot& spot) {
    // Offers are kept until a trap is paid for, so closing and reopening the dialog cannot be used
    // to draw better ones, and all crab spots share the same set.
    if (m_CachedOrders.empty()) m_CachedOrders = GetFishingOrders();
    const Handle<CrabSpot> target(spot);
    DialogManager::Open(ShowSelectCrabDialog{
        .orders = m_CachedOrders,
        .onResult =
            [this, target](const Order& order) {
                Player* player = Player::Instance().Get();
                // The spot is tested before the goods are taken, so nothing is paid for a trap
                // that can no longer be set. If the goods are short, the method returns before the
                // offers are cleared and they stay the same.
                if (!target || !player || !player->TakeOrShowMissing(order.Items(), Visualize::Yes))
                    return true;
                m_CachedOrders.clear();
                const auto* rows = DataRegistry::Find<Data::FishingOrders>();
                const Data::FishingOrderItem* row = rows ? rows->FindItem(order.Kind()) : nullptr;
                NKind speeduper;
                // One of the row's speedupers is picked at random now and given to the trap along
                // with the order. Without a row the trap gets a cooldown of 0.
                if (row && !row->tenPercentSpeedupers.empty())
                    speeduper = Service<Random>().Pick(row->tenPercentSpeedupers);
                target->SetTrap(order, speeduper, row ? row->bitingCooldown : 0);
                // Reported after SetTrap, because Trap() is read from the spot that was just set.
                ActionBus::Report(QuestAction::AC_SET_TRAP, target->Trap(), 1);
                return true;
            },
    });
}

// Starts the catch at once, with no dialog, payment or wait, as the trap was paid for when it was
// set. No m_CatchingTimeout is started either, so a crab has no time limit here.
void FishingManager::PulloutCrab(CrabSpot& spot) {
    if (m_InAttempt || !spot.GetOrder()) return;
    m_ActiveOrder = *spot.GetOrder();
    m_ClicksDone = 0;
    m_FishItem = DataRegistry::Get<Data::Fishes>().FindItem(m_ActiveOrder->Catch());
    // Checked before StartFishing, so a crab without a row leaves no mode, veils or attempt
    // behind; only the order has to be taken back.
    if (!m_FishItem) {
        Log::Error("The crab '{}' of a trap has no row of the fishes table", m_ActiveOrder->Catch());
        m_ActiveOrder.reset();
        return;
    }
    // An EndFishing that runs while the mode is being entered would reset m_ActiveOrder, so the
    // order is copied before StartFishing and set again after it. Without it every click would be
    // ignored.
    const Order order = *m_ActiveOrder;
    StartFishing(spot);
    m_ActiveOrder = order;
    ShowCatchControl();
    if (Hedgehog* hedgehog = GetHedgehog()) hedgehog->StartFishing();
}

}  // namespace quoffles::Fishing
