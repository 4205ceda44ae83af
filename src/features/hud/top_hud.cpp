/*
 * Builds the strip of counters and buttons along the top of the screen and keeps it in step with
 * the player. AddTo makes the tree and binds its parts to the controller's handles, on which the
 * other methods rely. Start draws the player's values and follows their signals, while a routine
 * redraws the restore countdown. Other code reaches the HUD through the ports provided in OnAwake.
 * Hide and Show share a counter that decides whether the strip and the promotions panel stand on
 * the screen or slide off it.
 */
#include "features/hud/top_hud.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/data/data_registry.h"
#include "core/data/progression/promotions.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/player/player_requests.h"
#include "economy/views/timer_view.h"
#include "engine/animation/motion.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/hud/daily_gift.h"
#include "features/hud/double_gold_promotion.h"
#include "features/hud/hud_promotions.h"
#include "features/hud/hud_requests.h"
#include "features/hud/promotions_panel.h"
#include "objects/scene/game_scene_port.h"
#include "quests/manager/quest_list.h"
#include "quests/manager/quest_manager.h"
#include "sdk/lang/lang.h"
#include "ui/connection/connection_indicator.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/effects/shake.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"
#include "ui/orientation/safe_area.h"

namespace quoffles {
namespace {

constexpr float kCounterIcon = 88;
/// The daily gift's button shows a wrapped box, drawn among the interface's pictures so that the board's page
/// of gifts need not stay whole on the card for it.
constexpr std::string_view kDailyGiftIcon = "glyph_gift_box";

/// An icon beside a bar that carries the counter's number.
ui::Element Counter(std::string name, std::string_view icon, ui::Hue hue, Handle<ui::BarView>& bar,
                    Handle<Label>& text, Handle<Node>& target) {
    using namespace ui;
    // This only describes the row; the handles are filled when it is built under a parent, so
    // whatever they refer to must live until then.
    return Row(Picture(icon, kCounterIcon).Named("Icon").Bind(target),
               Bar(hue).Named("Bar").Bind(bar).Bind(text).Wide())
        .Named(std::move(name))
        .Gap(-kSmallGap)
        .Align({0, 0.5f});
}

/// A counter that opens where more of it is had, with the plus that says so.
ui::Element CounterButton(std::string name, std::string_view icon, Handle<ui::BarView>& bar,
                          Handle<Label>& text, Handle<Node>& target, const Object& owner, int clickType) {
    using namespace ui;
    // `clickType` is a case of ButtonClick: 1 opens the coin shop and 2 the bank.
    return Tappable(Counter(std::move(name), icon, Hue::Cream, bar, text, target)
                        .Corner({1, 0.5f}, Picture("glyph_plus", kIconSize * 0.8f).Named("Plus")))
        .OnClick(owner, [clickType] { TopHudController::ButtonClick(clickType); });
}

}  // namespace

TopHudController& TopHudController::AddTo(Node& root) {
    using namespace ui;
    Node& canvas = AddInterfaceCanvas(root, "TopHud", kSortOrder);
    Node& safe = SafeArea::AddTo(canvas);
    // The controller is added before the strip is described, so that Bind can write straight into
    // its members.
    TopHudController& hud = canvas.Add<TopHudController>();
    hud.m_SafeArea = safe;

    Handle<Node> infiniteBar;
    Handle<Label> infiniteText;
    Handle<Button> settings, language, dailyGift;
    const Element level = Row(Layers(Picture("Exp", kTapSize * 1.1f).Named("Star").Bind(hud.m_ExpTarget),
                                     Text(kCaptionText).Named("Level").Bind(hud.m_LevelText)),
                              Bar(Hue::Gold).Named("Bar").Bind(hud.m_ExpBar).Bind(hud.m_ExpText).Wide())
                              .Named("Experience")
                              .Gap(-kSmallGap)
                              .Align({0, 0.5f});
    // Two bars lie on top of each other, the ordinary one and the one for infinite energy.
    // RefreshEnergyInfinite shows the second and hides the first one's number and restore text.
    const Element energyBars =
        Layers(Bar(Hue::Blue).Named("Bar").Bind(hud.m_EnergyBar).Bind(hud.m_EnergyText).Wide(),
               Bar(Hue::Gold).Named("InfiniteEnergy").Bind(infiniteBar).Bind(infiniteText).Wide().Hidden())
            .Named("Bars")
            .Wide()
            .Corner({0.5f, 0},
                    Text(kNoteText.In(kLightLook).OnOneLine()).Named("Restore").Bind(hud.m_RestoreText))
            .Then([](Node& node) {
                // It hangs under the bar, clear of the number on it.
                node.Find("Restore")->Require<Box>().SetPivot({0.5f, 1}).SetAnchoredPosition({0, 2});
            });
    // The target is the layer around both icons and not one of them, since RefreshEnergyInfinite
    // switches the icons on and off while the layer stays active.
    const Element energy =
        Tappable(Row(Layers(Picture("Energy", kCounterIcon).Named("Icon").Bind(hud.m_EnergyIcon),
                            Picture("hud_energy_infinite", kCounterIcon)
                                .Named("InfiniteIcon")
                                .Hidden()
                                .Bind(hud.m_InfiniteIcon))
                         .Named("Icons")
                         .Then([&hud](Node& node) { hud.m_EnergyTarget = node; }),
                     energyBars)
                     .Named("Energy")
                     .Gap(-kSmallGap)
                     .Align({0, 0.5f})
                     .Corner({1, 0.5f}, Picture("glyph_plus", kIconSize * 0.8f).Named("Plus")))
            .OnClick(hud, [] { ButtonClick(0); });
    Handle<ui::BarView> comfortBar, coinsBar, goldBar;
    Handle<Node> comfortIcon;
    // Language and DailyGift are bound twice: to a Button for connecting the click below, and to a
    // member through which the whole button is hidden or shown later.
    const Element buttons =
        Stack(
            // The network icon sits on its corner, where it stays out of the way.
            IconButton("glyph_settings", Hue::Blue)
                .Named("Settings")
                .Bind(settings)
                .Corner({0, 0}, ConnectionIndicator::Icon(kIconSize * 0.9f)),
            IconButton("country_flag_en", Hue::Cream).Named("Language").Bind(language).Bind(hud.m_LangButton),
            IconButton(kDailyGiftIcon, Hue::Gold)
                .Named("DailyGift")
                .Bind(dailyGift)
                .Bind(hud.m_DailyGift)
                .Hidden())
            .Named("Buttons")
            .Gap(kSmallGap);
    // Upright the counters take two rows beside a column of the buttons, with room between them for the
    // restore time; on its side all stand in one row.
    Node& strip =
        Row(Stack(
                Row(level.Share(1), energy.Share(1.15f)).Named("Progress").Gap(kLargeGap).Wide(),
                Row(Counter("Comfort", "Comfort", Hue::Cream, comfortBar, hud.m_ComfortText, comfortIcon)
                        .Share(0.8f),
                    CounterButton("Coins", "Coins", coinsBar, hud.m_CoinsText, hud.m_CoinsTarget, hud, 1)
                        .Share(1.1f),
                    CounterButton("Gold", "Gold", goldBar, hud.m_GoldText, hud.m_GoldTarget, hud, 2).Share(1))
                    .Named("Counters")
                    .Gap(kLargeGap)
                    .Wide())
                .Named("Rows")
                .Gap(kLargeGap)
                .Wide(),
            buttons)
            .Named("Strip")
            .Gap(kGap)
            .Align({0, 1})
            .Padded({.left = kGap, .right = kGap, .top = kSmallGap, .bottom = kGap})
            .AddTo(safe);
    // The width comes from the anchors, 0 to 1 with a size delta of 0, so fitting the content is
    // turned off in that direction. The height is carried over from what the box has now.
    Box& stripBox = strip.Require<Box>();
    stripBox.FitContent(kHorizontal, false);
    stripBox.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, stripBox.SizeDelta().y});
    stripBox.SetAnchoredPosition({0, 0});
    hud.m_Strip = strip;
    // As a child of the strip the panel moves up and down with it; sideways it has its own slide,
    // to PanelTargetX.
    hud.m_PromotionsPanel = HudPromotionsPanel::AddTo(strip, Service<HudPromotions>());
    hud.m_InfiniteEnergy = infiniteBar;
    Views::TimerView& timer = infiniteBar->Add<Views::TimerView>();
    timer.m_TimerLabel = infiniteText;
    hud.m_InfiniteTimer = timer;
    hud.m_LangFlag = language->GetNode().Find("Glyph")->Require<Image>();
    // ShakeDailyGift looks for this component on the button and does nothing when it is missing.
    dailyGift->GetNode().Add<Shake>();
    Images::GetImage(dailyGift->GetNode().Find("Glyph")->Require<Image>(), kDailyGiftIcon);
    dailyGift->evClicked.Connect(hud, [] { ButtonClick(3); });
    settings->evClicked.Connect(hud, [] { DialogManager::Open(ShowSettings{}); });
    // The click is stored before the dialog opens, so the button disappears even if the player
    // closes the dialog without choosing a language.
    language->evClicked.Connect(hud, [&hud] {
        hud.SetHudLangClickedKey();
        DialogManager::Open(ShowSettings{.languagePage = true});
    });
    return hud;
}

// Needs the tree from AddTo, because m_DailyGift is used right away. The availability is read once
// by hand, since the signal tells only of later changes.
void TopHudController::OnAwake() {
    Port<DropTargets>::Provide(*this);
    Port<ModeHud>::Provide(*this);
    Port<ScreenCover>::Provide(*this);
    DailyGiftAvailability& gifts = Service<DailyGiftAvailability>();
    gifts.evAvailabilityChanged.Connect(*this, &TopHudController::ChangeDailyGiftAvailable);
    ChangeDailyGiftAvailable(gifts.IsAvailable());
}

// The old routine is cancelled first, so two of them cannot shake the button at once. While the
// HUD's own node is inactive no routine is started; OnEnable makes up for it.
void TopHudController::ChangeDailyGiftAvailable(bool available) {
    m_DailyGiftShaking.Cancel();
    m_DailyGift->SetActive(available);
    if (available && GetNode().IsActive()) m_DailyGiftShaking = StartRoutine(ShakeDailyGift());
}

// The wait comes first, so a gift that has just become available stays still for one period.
Routine TopHudController::ShakeDailyGift() {
    while (true) {
        co_await Seconds(kDailyGiftShakePeriod);
        if (Shake* shake = m_DailyGift->Get<Shake>()) shake->RunShakeEx(kDailyGiftShakeSeconds, true);
    }
}

void TopHudController::OnEnable() {
    // Dropping the old connection first keeps one enabling after another from laying the strip out
    // twice for one turn.
    m_Orientation.Disconnect();
    if (OrientationService::HasInstance()) {
        m_Orientation =
            OrientationService::Instance()->evOrientationChanged.Connect(*this, &TopHudController::LayOut);
    } else {
        Log::Error("no {0}, this={1}", "OrientationService", ToString());
    }
    // Catches up with a turn of the screen that came while the HUD was disabled and not listening.
    LayOut();
    // Routines stop with the node; a HUD switched on again goes on counting the restore time.
    m_RestoreRedrawQueued = false;
    // At the first enabling Start has not run yet and will start this routine itself; without the
    // test two loops would redraw the text.
    if (m_Started) StartRoutine(RestoreTimer());
    // The shaking stopped with the node, too.
    if (m_DailyGift->IsActiveSelf() && !m_DailyGiftShaking.IsRunning())
        m_DailyGiftShaking = StartRoutine(ShakeDailyGift());
}

void TopHudController::OnDisable() {
    m_Orientation.Disconnect();
}

// Without a Player nothing is connected: the restore routine runs on but draws nothing, and
// RefreshEnergyInfinite logs an error and returns.
void TopHudController::Start() {
    m_Started = true;
    if (Player::HasInstance()) Connect(*Player::Instance());
    StartRoutine(RestoreTimer());
    RefreshEnergyInfinite();
    DoubleGoldPromotion::Watch(*this);
}

void TopHudController::Connect(Player& player) {
    // Set before anything is drawn, because DrawEnergy and DrawExperience read the player from
    // here and return when it is empty.
    m_Player = &player;
    DrawEnergy();
    DrawExperience();
    DrawLevel(player.Level());
    m_ComfortText->SetText(std::to_string(player.Comfort().Value()));
    m_GoldText->SetText(std::to_string(player.Gold().Value()));
    m_CoinsText->SetText(std::to_string(player.Coins().Value()));

    // The signals report changes alone, which is why the current values were drawn above.
    player.Coins().evValueChanged.Connect(
        *this, [this](int, int coins) { m_CoinsText->SetText(std::to_string(coins)); });
    player.Gold().evValueChanged.Connect(
        *this, [this](int, int gold) { m_GoldText->SetText(std::to_string(gold)); });
    player.Comfort().evValueChanged.Connect(
        *this, [this](int, int comfort) { m_ComfortText->SetText(std::to_string(comfort)); });
    // The bar shows what is stored, not what queued work has reserved.
    player.Experience().evValueChanged.Connect(*this, [this](int, int) { DrawExperience(); });
    player.Energy().evValueChanged.Connect(*this, [this](int, int) { DrawEnergy(); });
    player.MaxEnergy().evValueChanged.Connect(*this, [this](int, int) { DrawEnergy(); });
    // A new level moves both ends of the experience bar, so the bar is redrawn even if the
    // experience itself stays the same.
    player.evLevelChanged.Connect(*this, [this](int level) {
        DrawLevel(level);
        DrawExperience();
    });
    player.evEnergyInfiniteStateChanged.Connect(*this, [this](bool) { RefreshEnergyInfinite(); });
}

// The slide and the routines use this object's handles, so they are stopped before the base class
// takes the instance down.
void TopHudController::OnDestroy() {
    StopAllRoutines();
    m_Slide.Kill();
    Singleton::OnDestroy();
}

// With 5 of 20 energy and 90 seconds left it gives "+1 / " and the time in words; with 20 of 20,
// or with no seconds left, it gives an empty text.
std::string TopHudController::RestoreText(int energy, int maxEnergy, int secondsLeft) {
    if (energy >= maxEnergy || secondsLeft <= 0) return {};
    return "+1 / " + Lang::GetTimeDesc(secondsLeft, false, false);
}

// With 150 experience on a level that runs from 100 to 300 this is 50 * 100 / 200, so "25%". The
// division drops the fraction, so 299 still reads "99%". A span of 0 is caught before dividing.
std::string TopHudController::ExperiencePercent(int experience, int levelStart, int nextLevel) {
    const int span = nextLevel - levelStart;
    return fmt::format("{}%", span == 0 ? 0 : (experience - levelStart) * 100 / span);
}

void TopHudController::DrawEnergy() {
    Player* player = m_Player.Get();
    if (!player) return;
    const int energy = player->Energy().Value(), max = player->MaxEnergy().Value();
    // 5 of 20 fills a quarter. Energy at or above the maximum fills the bar, and so does a maximum
    // of 0, which must not be divided by.
    m_EnergyBar->SetFraction(max > 0 && energy < max ? static_cast<float>(energy) / static_cast<float>(max)
                                                     : 1);
    m_EnergyText->SetText(std::to_string(energy));
    DrawRestoreText();
}

void TopHudController::DrawRestoreText() {
    Player* player = m_Player.Get();
    if (!player) return;
    const int energy = player->Energy().Value(), max = player->MaxEnergy().Value();
    m_RestoreText->SetText(RestoreText(energy, max, player->EnergyRestoreTimeLeft()));
    // Energy can be below the maximum while the time left is not positive, for instance when the
    // value has changed ahead of its timer. The text is then empty, and one more drawing is queued
    // for the next frame instead of waiting for RestoreTimer. The flag keeps several calls in one
    // frame from queuing several routines.
    if (energy < max && m_RestoreText->Text().empty() && !m_RestoreRedrawQueued && GetNode().IsActive()) {
        m_RestoreRedrawQueued = true;
        StartRoutine(RedrawRestoreText());
    }
}

Routine TopHudController::RedrawRestoreText() {
    co_await Frames(1);
    // Cleared before drawing, so that DrawRestoreText can queue another try if the text is still
    // empty.
    m_RestoreRedrawQueued = false;
    DrawRestoreText();
}

void TopHudController::DrawExperience() {
    Player* player = m_Player.Get();
    if (!player) return;
    const Data::Promotions& promotions = DataRegistry::Promotions();
    const int level = player->Level(), experience = player->Experience().Commited();
    // Both begin at 0, so if the current level is itself missing from the table, the span is 0 as
    // well and the bar is full.
    int from = 0, to = 0;
    try {
        from = promotions.GetExperienceByLevel(level);
        to = promotions.GetExperienceByLevel(level + 1);
    } catch (const std::out_of_range&) {
        // The last level has no next: its bar stays full.
        to = from;
    }
    const int span = to - from;
    m_ExpText->SetText(ExperiencePercent(experience, from, to));
    // Experience 150 between 100 and 300 fills 50 / 200, a quarter. At or past the end of the
    // level, or with no span, the bar is full.
    m_ExpBar->SetFraction(span > 0 && experience - from < span
                              ? static_cast<float>(experience - from) / static_cast<float>(span)
                              : 1);
}

void TopHudController::DrawLevel(int level) {
    m_LevelText->SetText(std::to_string(level));
}

// Runs at Start and whenever the infinite state changes. It sets both sides of the display each
// time, so it can be called again in the same state.
void TopHudController::RefreshEnergyInfinite() {
    Player* player = m_Player.Get();
    if (!player) {
        Log::Error("RefreshEnergy...: stop because no Instance of Player, this={0}", ToString());
        return;
    }
    const bool infinite = player->IsEnergyInfiniteActive();
    m_EnergyIcon->SetActive(!infinite);
    m_EnergyText->GetNode().SetActive(!infinite);
    m_RestoreText->GetNode().SetActive(!infinite);
    m_InfiniteIcon->SetActive(infinite);
    m_InfiniteEnergy->SetActive(infinite);
    // The bar itself stays full; the time is told by the countdown on it, which starts from what
    // the player has left at this moment.
    if (infinite) {
        m_InfiniteEnergy->Require<ui::BarView>().SetFraction(1);
        m_InfiniteTimer->StartTimer(player->GetEnergyInfiniteRemainingTime(), true);
    }
}

// The time left goes down without any signal from the player, so the text is drawn again once in
// each period.
Routine TopHudController::RestoreTimer() {
    while (true) {
        DrawRestoreText();
        co_await Seconds(kRestoreTimerPeriod);
    }
}

bool TopHudController::IsHudLangClicked() {
    return Service<Preferences>().GetString(kHudLangClickedKey) == "true";
}

// The key must be written before the refresh, which reads it back to decide whether the button is
// hidden.
void TopHudController::SetHudLangClickedKey() {
    Service<Preferences>().SetString(kHudLangClickedKey, "true");
    RefreshLanguageButton();
}

// Once the button has been clicked it stays hidden, in later runs too, as long as the stored
// preference remains.
void TopHudController::RefreshLanguageButton() {
    if (IsHudLangClicked()) {
        m_LangButton->SetActive(false);
        return;
    }
    m_LangButton->SetActive(true);
    // The pictures are named in lower case: a locale named "EN" gives "country_flag_en".
    std::string flag = "country_flag_" + std::string(LocaleName(Lang::GetLocale()));
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(flag, flag.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Images::GetImage(*m_LangFlag, flag);
}

// Puts the strip and the panel at their targets at once, without a slide. It runs at each enabling
// and each turn, as the targets depend on sizes that a turn changes.
void TopHudController::LayOut() {
    if (!OrientationService::HasInstance()) {
        Log::Error("Refresh: no Instance of OrientationService, this={0}", ToString());
        return;
    }
    RefreshLanguageButton();
    // A turn while hidden keeps the strip out of the screen at its new height.
    m_Slide.Kill();
    m_Strip->Require<Box>().SetAnchoredY(TargetY());
    m_PromotionsPanel->GetNode().Require<Box>().SetAnchoredX(PanelTargetX());
}

// How much of the screen's top the strip covers, in screen units counted from the bottom: on a
// screen 1920 high with the strip's lower edge at 1700 it is 220. A strip that has slid out has
// its edge at or above the top, and the result is held at 0.
float TopHudController::CoveredTop() const {
    if (!m_Strip || !m_Strip->IsActive()) return 0;
    const float bottom = WidgetToScreen(*m_Strip).Apply(m_Strip->Require<Box>().LocalRect().min).y;
    return std::max(0.0f, static_cast<float>(Service<Screen>().Size().y) - bottom);
}

// The strip hangs from the top of the safe area, so 0 is its shown place. For a strip 160 high on
// a canvas 2000 high whose safe area ends at 0.95, the hidden place is 160 + 100 = 260.
float TopHudController::TargetY() const {
    if (!m_IsHideMode) return 0;
    const Box& safe = m_SafeArea->Require<Box>();
    // Past the notch too, which lies above the safe area. The canvas covers the screen.
    const float inset = GetNode().Require<Box>().Height() * (1 - safe.AnchorMax().y);
    return m_Strip->Require<Box>().Height() + inset;
}

float TopHudController::PanelTargetX() const {
    if (!m_IsHideMode) return kGapX;
    // Fully past the left edge, and past the notch beside it.
    const float inset = GetNode().Require<Box>().Width() * m_SafeArea->Require<Box>().AnchorMin().x;
    return -inset - m_PromotionsPanel->GetNode().Require<Box>().Width();
}

// Starts from where things stand now, so a Show in the middle of a Hide turns back without a jump.
void TopHudController::PlayVisibilityAnimation() {
    m_Slide.Kill();
    const float fromY = m_Strip->Require<Box>().AnchoredPosition().y;
    const float fromX = m_PromotionsPanel->GetNode().Require<Box>().AnchoredPosition().x;
    // Both targets are worked out now, from m_IsHideMode, so the callers have to set the mode
    // before they call this.
    auto slide = [strip = m_Strip, panel = m_PromotionsPanel, fromY, fromX, toY = TargetY(),
                  toX = PanelTargetX()](float t) {
        // Whole pixels, so that the counters' text stays crisp as it goes.
        if (strip) strip->Require<Box>().SetAnchoredY(std::round(std::lerp(fromY, toY, t)));
        if (panel) panel->GetNode().Require<Box>().SetAnchoredX(std::round(std::lerp(fromX, toX, t)));
    };
    m_Slide =
        Tween::Play(*this, Motion::Between<float>(0, 1, kSlideSeconds, Ease::OutQuad, std::move(slide)));
}

// Hides are counted, so several callers can hide the HUD independently. After two calls of Hide it
// takes two of Show to bring it back, and the slide plays just at the first Hide and the last
// Show.
void TopHudController::Hide() {
    if (m_HideCounter++ != 0) return;
    m_IsHideMode = true;
    PlayVisibilityAnimation();
}

void TopHudController::Show() {
    // A Show without a Hide before it stops at the first test, so the counter cannot drop below 0.
    if (m_HideCounter == 0 || --m_HideCounter != 0) return;
    m_IsHideMode = false;
    PlayVisibilityAnimation();
}

// Types 2 and 3 both open the bank and differ in the source they name; 3 is the daily gift's
// button. Other numbers do nothing.
void TopHudController::ButtonClick(int clickType) {
    switch (clickType) {
        case 0:
            DialogManager::Open(ShowEnergyShop{});
            break;
        case 1:
            DialogManager::Open(ShowCoinShop{});
            break;
        case 2:
            DialogManager::Open(ShowBank{.source = "TopMenu"});
            break;
        case 3:
            DialogManager::Open(ShowBank{.source = "TopMenuGiftBt"});
            break;
        default:
            break;
    }
}

// Kinds without a counter of their own go to the storage target. If the chosen handle is empty,
// the strip stands in for it, so the caller gets a node as long as the strip exists.
const Node& TopHudController::GetTarget(std::string_view kind) const {
    const Handle<Node>* target = kind == Kinds::kGold     ? &m_GoldTarget
                                 : kind == Kinds::kCoins  ? &m_CoinsTarget
                                 : kind == Kinds::kExp    ? &m_ExpTarget
                                 : kind == Kinds::kEnergy ? &m_EnergyTarget
                                                          : &m_StorageTarget;
    return *target ? **target : *m_Strip;
}

void TopHudController::SetQuestListShown(bool shown) {
    if (!QuestManager::HasInstance()) return;
    QuestList& list = QuestManager::Instance()->QuestListDialog();
    shown ? list.Show() : list.Hide();
}

// Goes through the same counter as Hide and Show, so each call with false has to be matched by one
// with true.
void TopHudController::SetTopHudShown(bool shown) {
    shown ? Show() : Hide();
}

void TopHudController::SetCancelActionsButtonShown(bool shown) {
    // The port may have no scene behind it, and then the request is dropped.
    const auto& scene = Port<IGameScene>::Get();
    if (!scene) return;
    shown ? scene->ShowCancelActionsButton() : scene->HideCancelActionsButton();
}

}  // namespace quoffles
