/*
 * Runs the bee garden dialog, whose five tabs share one strip of counters and one season timer.
 * Each refresh goes through BuildDialog, which settles the tab, InitView, which hides what the
 * season or the service does not allow, and OnSelectTab, which fills the chosen panel from
 * BeeService and the player's storage. Player actions go to the service first and are followed by
 * a rebuild. Prizes of a travel are uncovered one by one in a claim panel, and a refresh in
 * between must carry their progress over, because filling the travel tab clears it.
 */
#include "features/bee_garden/bee_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/values/kinds.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/purchases/iap_manager.h"
#include "economy/views/amount_views.h"
#include "economy/views/nkind_view.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/animation/motion.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "objects/buildings/building.h"
#include "sdk/admin/admin_service.h"
#include "sdk/lang/lang.h"
#include "ui/admin/admin_fast_forward_panel.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/floating/fade_away.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/panels/swipe_panel.h"

namespace quoffles::BeeInterface {
namespace {

using namespace ui;
using Travel = BeeService::TravelVariant;

// The position in this array is the value of BeeTab: the tab strip, m_Panels and the casts in
// InitView and OnSelectTab all rely on the same order.
constexpr std::array<const char*, 5> kTabKeys = {"bee_tab_orders", "bee_tab_travel", "bee_tab_rewards",
                                                 "bee_tab_list", "bee_tab_pass"};
// The order matches the arguments of UpdateInfo. The fourth entry is empty because InfoStrip puts
// the season timer there instead of a counter.
constexpr std::array<const char*, 5> kInfoIcons = {"kcal", "ra_honey", "fr_linden", "", "BeeCoins"};
constexpr std::array<const char*, 3> kTravelTitles = {"bee_travel1", "bee_travel2", "bee_travel3"};
constexpr std::array<const char*, 3> kTravelPictures = {"bee_travel1", "bee_travel2", "bee_travel3"};

/// How a travel's card stands.
enum class TravelState { Avaliable = 0, Waiting = 1, Reward = 2, Locked = 3, CanUpdate = 4 };

// Null when there is no service, so callers test the result before using it.
BeeService* Bees() {
    return BeeService::Instance().Get();
}

// Without a player every kind counts as zero, so panels can still be filled.
int StorageCount(std::string_view kind) {
    return Player::HasInstance() ? Player::Instance()->GetStorage().GetValue(kind) : 0;
}

Label& LabelBelow(const Node& node, std::string_view name) {
    return Element::Part<Label>(Element::Below(node, name));
}

// UpdateInfo finds the number by the name "Value", so that name must stay the same in both places.
Element Counter(std::string_view icon, std::string_view name) {
    return Row(Picture(icon, kIconSize).Named("Icon"), Text(kNameText.OnOneLine()).Named("Value"))
        .Gap(kSmallGap / 2)
        .Named(std::string(name));
}

}  // namespace

// ---- Opening

void BeeDialog::Open(const ShowBeeGarden&) {
    Show();
}

// The flag makes the next BuildDialog take m_OpenTab even if the dialog is already shown on
// another tab.
void BeeDialog::Preset(const PresetBeeGarden& preset) {
    m_OpenTab = preset.tab;
    m_IsResetDialog = true;
}

void BeeDialog::Start() {
    SwipePanelDialog::Start();
    if (BeeService* bees = Bees()) {
        // A hidden dialog skips the rebuild, since UpdateContext builds it afresh from the
        // service's current state.
        bees->evChanged.Connect(*this, [this] {
            if (IsVisible()) Rebuild();
        });
    }
    // The track's admin buttons follow the admin's switch also while the dialog is open.
    if (const Handle<AdminService>& admin = AdminService::Instance()) {
        admin->WatchAdminFeatures(*this, [this](bool on) {
            if (m_AdminButtons) m_AdminButtons->SetActive(on);
        });
    }
}

// The panels lie on top of each other and all start hidden. InitView later shows one of them or,
// without a season, the note that stands last.
void BeeDialog::BuildCard(ui::Card& card) {
    std::vector<Element> tabs;
    for (std::size_t i = 0; i < kTabKeys.size(); ++i) tabs.push_back(Tab(kTabKeys[i]).Named(kTabKeys[i]));
    card.Title("bl_bee_garden")
        .Body(Tabs(tabs).Named("Tabs").Bind(m_Tabs).Wide(), InfoStrip(),
              Layers(OrdersPanel().Bind(m_Panels[0]).Hidden(), TravelPanel().Bind(m_Panels[1]).Hidden(),
                     RewardsPanel().Bind(m_Panels[2]).Hidden(), ListPanel().Bind(m_Panels[3]).Hidden(),
                     PassPanel().Bind(m_Panels[4]).Hidden(),
                     EmptyNote("bee_season_end").Named("SeasonEnd").Bind(m_SeasonEnd).Hidden())
                  .Fill());
    // m_OpenTab is read back from m_CurrentTab after the switch, so the next opening starts on the
    // tab selected last, unless Preset names another.
    m_Tabs->evSelected.Connect(*this, [this](int index) {
        OnSelectTab(static_cast<BeeTab>(index));
        m_OpenTab = m_CurrentTab;
    });
    // The fourth slot holds the timer that InfoStrip built, so this must run after the body is
    // made and its handles are bound.
    m_InfoTimer = m_InfoContainers[3]->Require<Views::TimerView>();
    m_InfoTimer->SetUseDay(true);
}

Element BeeDialog::InfoStrip() {
    std::vector<Element> counters;
    for (std::size_t i = 0; i < kInfoIcons.size(); ++i) {
        Element counter =
            i == 3 ? Views::Timer().Named("SeasonTimer") : Counter(kInfoIcons[i], fmt::format("Info{}", i));
        counters.push_back(counter.Bind(m_InfoContainers[i]));
    }
    return Row().Holding(std::move(counters)).Gap(kGap).Named("Info").Bind(m_Info);
}

// Passes m_OpenTab, though BuildDialog keeps the current tab when the dialog is already shown and
// no reset was asked for. While purchases are not ready it also waits for their start. The old
// connection is dropped first so that repeated updates do not pile up handlers, and after a
// failure no new wait begins until the dialog has closed.
void BeeDialog::UpdateContext() {
    BuildDialog(false, m_OpenTab);
    if (!IAPManager::initialized() && !m_IAPInitFailed) {
        m_IAPInitialized.Disconnect();
        m_IAPInitialized = IAPManager::evIAPInitialized(
            *this, [this](bool initialized) { OnIAPManagerInitialized(initialized); });
    }
}

// Handles one answer and disconnects. A failure is remembered and told to the player in a message.
// Either way the pass tab, if it is on screen, is redrawn to show the new state.
void BeeDialog::OnIAPManagerInitialized(bool initialized) {
    m_IAPInitialized.Disconnect();
    if (!initialized) {
        m_IAPInitFailed = true;
        if (const auto message = DialogManager::CreateMessageDialog(
                Lang::GetString("error_title"), Lang::GetString("inapp_not_initialized"))) {
            message->AddOKButton();
            message->Show();
        }
    }
    if (m_CurrentTab == BeeTab::Pass && IsVisible()) Rebuild();
}

// Puts the flags back for the next opening: it starts from m_OpenTab, may wait for purchases
// again, and has no claim to carry over because m_Shown is false.
void BeeDialog::DialogDidClose(bool dismissed) {
    m_IAPInitialized.Disconnect();
    m_IsResetDialog = true;
    m_IAPInitFailed = false;
    m_Shown = false;
    SwipePanelDialog::DialogDidClose(dismissed);
}

// The tab passed in counts on the first build or after a reset; otherwise the player's current tab
// wins. For example, an update that passes Orders while Travel is open stays on Travel.
void BeeDialog::BuildDialog(bool isUpdate, BeeTab tab) {
    if (!m_IsResetDialog && m_Shown) tab = m_CurrentTab;
    m_IsResetDialog = false;
    std::optional<BeeClaimRewardsData> claim;
    // Taken before InitView, because UpdateTravel empties m_ClaimRewards. Afterwards the same
    // prizes are set again with as many uncovered as before: with an index of 2, the first two are
    // shown at once, without animation.
    if (tab == BeeTab::Travel && m_Shown) claim = GetClaimRewardsData();
    m_Shown = true;
    InitView(tab, isUpdate);
    if (claim) SetClaimRewardsData(claim->rewardsList, claim->currentIndex);
    // Keeps the dialog locked while prizes are still being claimed and unlocks it in every other
    // case.
    LockUI(claim.has_value());
}

// The tabs are switched separately from the panel's controls, so that the player cannot leave a
// claim halfway by choosing another tab.
void BeeDialog::LockUI(bool value) {
    m_Locked = value;
    Panel().DisableControls(value);
    for (int i = 0; i < m_Tabs->Count(); ++i) m_Tabs->At(i).SetInteractable(!value);
}

// Without a service or a current season, the tabs, counters and panels are hidden and the season's
// end note remains. Past that return, bees is known not to be null.
void BeeDialog::InitView(BeeTab tab, bool isUpdate) {
    BeeService* bees = Bees();
    const bool season = bees && bees->CurrentSeason();
    m_SeasonEnd->SetActive(!season);
    m_Tabs->GetNode().SetActive(season);
    if (!season) {
        UpdateInfo(-1, -1, -1, -1, -1);
        for (const Handle<Node>& panel : m_Panels) panel->SetActive(false);
        return;
    }
    // Every tab is switched on before the two conditional ones are set: the pass goes away once
    // bought, and the orders stay hidden until unlocked.
    for (int i = 0; i < m_Tabs->Count(); ++i) m_Tabs->At(i).GetNode().SetActive(true);
    m_Tabs->At(static_cast<int>(BeeTab::Pass)).GetNode().SetActive(!bees->IsPassPurchased());
    m_Tabs->At(static_cast<int>(BeeTab::Orders)).GetNode().SetActive(bees->IsOrdersUnlocked());
    // A tab that is not shown gives way to the rewards.
    if (!m_Tabs->At(static_cast<int>(tab)).GetNode().IsActiveSelf()) tab = BeeTab::Rewards;
    // OnSelectTab has no parameter for this, so the flag carries isUpdate through to
    // UpdateRewards. It is cleared right after, so that a tab chosen by hand does not count as an
    // update.
    m_IsUpdate = isUpdate;
    OnSelectTab(tab);
    m_IsUpdate = false;
}

// False before the card is built and also when the whole strip is hidden for lack of a season,
// whatever the state of the single tab.
bool BeeDialog::IsTabShown(BeeTab tab) const {
    return m_Tabs && m_Tabs->GetNode().IsActiveSelf() &&
           m_Tabs->At(static_cast<int>(tab)).GetNode().IsActiveSelf();
}

// Moves the strip and the panels first, so that the right panel is in view even if there is no
// service to fill it.
void BeeDialog::OnSelectTab(BeeTab tab) {
    m_CurrentTab = tab;
    m_Tabs->Select(static_cast<int>(tab));
    for (std::size_t i = 0; i < m_Panels.size(); ++i)
        m_Panels[i]->SetActive(static_cast<int>(i) == static_cast<int>(tab));
    BeeService* bees = Bees();
    if (!bees) return;
    const int honey = StorageCount(BeeService::kHoney);
    switch (tab) {
        case BeeTab::Orders:
            UpdateInfo(-1, honey, -1, -1, -1);
            UpdateOrders(std::nullopt);
            break;
        case BeeTab::Travel: {
            const int kcal = Player::HasInstance() ? Player::Instance()->Kcal().Value() : 0;
            // Linden appears from building level 3 on, the same level at which UpdateTravel opens
            // the third travel.
            const bool linden = bees->BuildingLevel().value_or(0) >= 3;
            UpdateInfo(kcal, honey, linden ? StorageCount(BeeService::kLinden) : -1, -1, -1);
            UpdateTravel();
            break;
        }
        case BeeTab::Rewards:
        case BeeTab::List:
        case BeeTab::Pass:
            UpdateInfo(-1, -1, -1, bees->SeasonTimeLeft(), StorageCount(Kinds::kBeeCoins));
            if (tab == BeeTab::Rewards) UpdateRewards(m_IsUpdate);
            if (tab == BeeTab::List) UpdateList();
            if (tab == BeeTab::Pass) UpdatePass();
            break;
    }
}

// A negative value hides its counter, while zero is shown as a number. UpdateInfo(-1, 40, -1, -1,
// -1) leaves honey alone in the strip, with the text "40".
void BeeDialog::UpdateInfo(int kcal, int honey, int linden, double seasonTime, int beeCoins) {
    // For the season only the sign matters here, as its slot has no "Value" label. The time itself
    // goes to the timer below.
    const std::array<int, 5> values = {kcal, honey, linden, seasonTime < 0 ? -1 : 0, beeCoins};
    for (std::size_t i = 0; i < values.size(); ++i) {
        m_InfoContainers[i]->SetActive(values[i] >= 0);
        if (i != 3 && values[i] >= 0)
            LabelBelow(*m_InfoContainers[i], "Value").SetText(std::to_string(values[i]));
    }
    if (seasonTime >= 0) m_InfoTimer->StartTimer(seasonTime, true);
}

// Without the reset flag BuildDialog would stay on the tab now open. InitView still falls back to
// the rewards if the pass has been bought.
void BeeDialog::ShowPassTab() {
    m_IsResetDialog = true;
    BuildDialog(false, BeeTab::Pass);
}

// ---- Orders

Element BeeDialog::OrdersPanel() {
    std::vector<Element> rows;
    // The rows stay empty here. UpdateOrders fills them with slots and uses their number as the
    // limit when it spreads the goods.
    for (std::size_t i = 0; i < m_OrderRows.size(); ++i)
        rows.push_back(Row().Gap(kSmallGap).Named(fmt::format("Goods{}", i)).Bind(m_OrderRows[i]));
    const Element order = Column(Row().Gap(kSmallGap).Named("OrderTabs").Bind(m_OrderTabs),
                                 Text(kNoteText).Named("Progress").Bind(m_OrdersProgressText),
                                 Column().Holding(std::move(rows)).Gap(kSmallGap).Named("Goods"),
                                 Stack(Row(Picture("ra_honey", kIconSize),
                                           Text(kNameText).Named("Honey").Bind(m_HoneyRewardLabel),
                                           Picture("BeeCoins", kIconSize),
                                           Text(kNameText).Named("BeeCoins").Bind(m_BeeCoinsRewardLabel))
                                           .Named("Rewards"),
                                       Row(Text("bee_orders_bonus", kNoteText),
                                           Picture(kIconSize).Named("BonusIcon").Bind(m_BonusIcon),
                                           Column(Text(kNameText).Named("BonusName").Bind(m_BonusNameText),
                                                  Text(kNoteText).Named("BonusCount").Bind(m_BonusCountText)))
                                           .Named("Bonus")
                                           .Bind(m_BonusPanel))
                                     .Gap(kGap),
                                 Row(Views::Timer().Named("OrdersTimer"), AdminAddResourceList::Button(),
                                     TextButton("bee_send_order")
                                         .Named("SendOrder")
                                         .OnClick(*this, [this] { OnSendOrderButtonClick(); })),
                                 AdminFastForwardPanel::Build())
                              .Gap(kGap)
                              .Named("OrderPanel")
                              .Bind(m_OrderPanel)
                              .Fill();
    const Element wait = Column(Text("bee_orders_wait"), Views::Timer().Named("WaitTimer"))
                             .Gap(kGap)
                             .Named("WaitPanel")
                             .Bind(m_WaitPanel)
                             .Fill()
                             .Hidden();
    return Layers(order, wait).Named("OrdersPanel").Fill().Then([this](Node& node) {
        // The timers are looked up once the nodes exist and kept, since UpdateOrders restarts them
        // on each refresh.
        m_OrdersTimer = Element::Below(node, "OrdersTimer").Require<Views::TimerView>();
        m_WaitTimer = Element::Below(node, "WaitTimer").Require<Views::TimerView>();
        m_OrdersTimer->SetUseDay(true);
        m_WaitTimer->SetUseDay(true);
    });
}

// An empty m_CurTabIndex means "not chosen yet" and is resolved to the first order not completed;
// -1 means there is none. With orders done, done, open, the result is 2. The answer is kept until
// UpdateOrders sets the index anew.
int BeeDialog::GetCurTabIndex() {
    if (!m_CurTabIndex) {
        m_CurTabIndex = -1;
        if (BeeService* bees = Bees()) {
            const auto& orders = bees->Orders();
            for (std::size_t i = 0; i < orders.size(); ++i) {
                if (!orders[i].is_completed) {
                    m_CurTabIndex = static_cast<int>(i);
                    break;
                }
            }
        }
    }
    return *m_CurTabIndex;
}

// Null when no order is chosen or the index no longer fits the list. The pointer leads into the
// service's own list, which is why the cast is needed for SendOrder and why it should be fetched
// again rather than stored.
BeeService::BeeOrderSD* BeeDialog::CurOrder() {
    BeeService* bees = Bees();
    const int index = GetCurTabIndex();
    if (!bees || index < 0 || index >= static_cast<int>(bees->Orders().size())) {
        Log::Warning("null {0} by {1}='{2}', this={3}", "curOrder", "curTabIndex", index, "BeeDialog");
        return nullptr;
    }
    return &const_cast<BeeService::BeeOrderSD&>(bees->Orders()[static_cast<std::size_t>(index)]);
}

std::vector<NKind> BeeDialog::AdminGetResourceList(const Node* /*target*/) {
    const BeeService::BeeOrderSD* order = CurOrder();
    return order ? order->required : std::vector<NKind>();
}

// Without an index the first open order is chosen. Both end actions are removed first, so that
// neither timer calls back for a state that is no longer shown, even if the method returns early.
void BeeDialog::UpdateOrders(std::optional<int> curTabIndex) {
    m_OrdersTimer->SetOnEndTimeOnceAction({});
    m_WaitTimer->SetOnEndTimeOnceAction({});
    m_CurTabIndex = curTabIndex;
    BeeService* bees = Bees();
    if (!bees) {
        Log::Warning("UpdateContext: stop, no instance of BeeService, this={0}", "BeeDialog");
        return;
    }
    // Comes before the list is read, so that the panel shows the orders as they stand after this
    // call.
    bees->TryEnterToOrders();
    const auto& orders = bees->Orders();
    // Also true for an empty list, which therefore shows the waiting panel.
    const bool allDone = std::ranges::all_of(orders, &BeeService::BeeOrderSD::is_completed);
    m_WaitPanel->SetActive(allDone);
    m_OrderPanel->SetActive(!allDone);
    // The handle is tested when the timer ends, because the dialog may be gone by then. The
    // refresh passes no index, so the choice falls on the first open order again.
    const auto onEnd = [self = Handle<BeeDialog>(*this)] {
        if (self) self->UpdateOrders(std::nullopt);
    };
    if (allDone) {
        m_WaitTimer->StartTimer(std::max(0.0, bees->RemainingTime()), true);
        m_WaitTimer->SetOnEndTimeOnceAction(onEnd);
        return;
    }
    m_OrdersTimer->StartTimer(std::max(0.0, bees->RemainingTime()), true);
    m_OrdersTimer->SetOnEndTimeOnceAction(onEnd);
    BeeService::BeeOrderSD* chosen = CurOrder();

    // The tabs of the orders, a check on those sent.
    m_OrderTabs->DestroyChildren();
    int completed = 0;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const bool done = orders[i].is_completed;
        completed += done ? 1 : 0;
        // Comparing addresses works because CurOrder points into this same list.
        const bool selected = &orders[i] == chosen;
        Node& tab =
            ButtonOf(selected ? Hue::Gold : Hue::Cream, Picture(done ? "glyph_check" : "ra_honey", kIconSize),
                     Verbatim(std::to_string(i + 1), kCaptionText))
                .Named(fmt::format("Order{}", i))
                // Narrower than a button of text, so that a week's orders stand in one line upright.
                .Padded({.left = 24, .right = 24, .top = 12, .bottom = 23})
                .Then([](Node& node) { node.Require<Box>().SetHint(kHorizontal, {.atLeast = kTapSize}); })
                .AddTo(*m_OrderTabs);
        // OnOrdersPanelTabClick also refuses completed orders, so the choice cannot land on one by
        // a click.
        if (done) tab.Require<Button>().SetInteractable(false);
        const int index = static_cast<int>(i);
        tab.Require<Button>().evClicked.Connect(*this, [this, index] { OnOrdersPanelTabClick(index); });
    }
    m_OrdersProgressText->SetText(Lang::GetReplaceString("festival_order_status", "__STATUS__",
                                                         fmt::format("{0}/{1}", completed, orders.size())));
    if (!chosen) return;

    for (const NKind& line : chosen->rewards) {
        if (line.kind == BeeService::kHoney) m_HoneyRewardLabel->SetText(std::to_string(line.count));
        if (line.kind == Kinds::kBeeCoins) m_BeeCoinsRewardLabel->SetText(std::to_string(line.count));
    }
    // The panel has room for one bonus, so the first entry is the one shown.
    m_BonusPanel->SetActive(!chosen->bonuses.empty());
    if (!chosen->bonuses.empty()) {
        const NKind& bonus = chosen->bonuses.front();
        m_BonusNameText->SetText(Lang::GetString(bonus.kind));
        m_BonusCountText->SetText(fmt::format("x{0}", bonus.count));
        Images::GetImage(m_BonusIcon, bonus.kind);
    }

    // Slots are reused between orders: all are hidden first, and those the chosen order needs are
    // filled and shown again below. Going from five goods to three leaves two hidden.
    for (const Handle<Views::NKindAvailabilityView>& view : m_GoodsViews) {
        if (view) view->GetNode().SetActive(false);
    }
    for (std::size_t i = 0; i < chosen->required.size(); ++i) {
        // Goods fill the rows in order. If a row held three, the good with index 4 would go to row
        // 1 at position 1. A row beyond those built is logged and replaced by the first.
        std::size_t row = kFirstRowMaxItems ? i / kFirstRowMaxItems : 0;
        if (row >= m_OrderRows.size()) {
            Log::Warning("use default row because null {0}, {1}='{2}', this='{3}'", "row", "i", i,
                         "BeeDialog");
            row = 0;
        }
        if (i >= m_GoodsViews.size() || !m_GoodsViews[i]) {
            Node& slot = Views::AvailabilitySlot(kPortraitSize * 0.6f)
                             .Named(fmt::format("Good{}", i))
                             .AddTo(*m_OrderRows[row]);
            auto& view = slot.Require<Views::NKindAvailabilityView>();
            if (view.m_AuxButton) {
                // The handler keeps the slot's index and not its kind, because the slot may show
                // another good by the time it is clicked. The kind is read from the order chosen
                // at that moment.
                view.m_AuxButton->Require<Button>().evClicked.Connect(*this, [this, i] {
                    if (BeeService::BeeOrderSD* order = CurOrder(); order && i < order->required.size())
                        OnItemHelpRequired(order->required[i].kind);
                });
            }
            if (i >= m_GoodsViews.size()) m_GoodsViews.resize(i + 1);
            m_GoodsViews[i] = view;
        }
        Views::NKindAvailabilityView& view = *m_GoodsViews[i];
        // A reused slot is put back in its row and place, so its position never depends on the
        // order shown before.
        view.GetNode().SetParent(*m_OrderRows[row]);
        view.GetNode().SetSiblingIndex(static_cast<int>(i % kFirstRowMaxItems));
        const NKind& line = chosen->required[i];
        view.SetData(line.kind, line.count, StorageCount(line.kind));
        view.GetNode().SetActive(true);
    }
}

// Hidden slots are left over from longer orders and are skipped.
void BeeDialog::PlayUnavailableItemsEffect() {
    for (const Handle<Views::NKindAvailabilityView>& view : m_GoodsViews) {
        if (view && view->GetNode().IsActiveSelf()) view->PlayUnavailableEffect();
    }
}

// Checks the stock against each required line before anything is sent. One short line plays the
// effect and stops, so no part of an order is sent: needing 5 with 5 in storage passes, with 4 it
// does not.
void BeeDialog::OnSendOrderButtonClick() {
    BeeService* bees = Bees();
    BeeService::BeeOrderSD* order = CurOrder();
    if (!bees || !order) {
        Log::Warning("send click: stop, null {0}, this={1}", "order", "BeeDialog");
        return;
    }
    for (const NKind& line : order->required) {
        if (line.count > StorageCount(line.kind)) {
            PlayUnavailableItemsEffect();
            return;
        }
    }
    // What the order pays rises from the button, clear of the count of orders delivered above.
    const Box& button = ui::Element::Below(GetNode(), "SendOrder").Require<Box>();
    // The starting point is the middle of the button, turned from its local coordinates into
    // screen coordinates. It is measured before the rebuild below.
    bees->SendOrder(order, {.parent = GetNode(),
                            .position = WidgetToScreen(button.GetNode()).Apply(button.LocalRect().Center())});
    Rebuild();
}

// Rejects an index outside the current list, as the tabs may have been drawn before the orders
// changed.
void BeeDialog::OnOrdersPanelTabClick(int index) {
    BeeService* bees = Bees();
    if (!bees || index < 0 || index >= static_cast<int>(bees->Orders().size())) return;
    if (bees->Orders()[static_cast<std::size_t>(index)].is_completed) return;
    UpdateOrders(index);
}

// The dialog gives way first, then the help leads to the place for this kind, with fruit and other
// goods taking different actions.
void BeeDialog::OnItemHelpRequired(const std::string& kind) {
    Dismiss();
    if (const auto& help = Port<QuestHelpRoute>::Get())
        help->RunHelp(Kinds::IsFruit(kind) ? "ac_get_fruit" : "ac_get_rare", kind);
}

void BeeDialog::OnUpgradeBuilding() {
    Dismiss();
    if (const auto& help = Port<QuestHelpRoute>::Get()) help->ToWorkshop(BeeService::kBuildingKind, false);
}

// ---- Travel

Element BeeDialog::TravelPanel() {
    std::vector<Element> variants;
    for (std::size_t i = 0; i < m_Variants.size(); ++i) {
        // The index doubles as the TravelVariant value and as the position in m_Variants, while
        // the node names count from 1: index 0 is "Travel1".
        const auto travel = static_cast<Travel>(i);
        variants.push_back(
            Tile(Picture(kTravelPictures[i], kSlotSize), Text(kTravelTitles[i], kNameText),
                 Layers(ButtonOf(Hue::Green, Text(kCaptionText).Named("Caption"),
                                 Picture(kIconSize).Named("CostIcon"), Text(kCaptionText).Named("CostCount"))
                            .Named(fmt::format("Travel{}", i + 1))
                            .OnClick(*this, [this, travel] { OnTravelButtonClick(travel); }),
                        TextButton("bee_travel_upgrade", Hue::Blue)
                            .Named(fmt::format("Upgrade{}", i + 1))
                            .OnClick(*this, [this] { OnUpgradeBuilding(); }),
                        Views::Timer().Named("Timer"), LockedNote().Named("Lock")))
                .Named(fmt::format("Variant{}", i + 1))
                .Share()
                .Then([this, i](Node& node) {
                    // Looks the parts up by the names given above and keeps them for AssignTravel.
                    // Renaming a node means changing both places. The button, the upgrade, the
                    // timer and the lock share one spot, and AssignTravel shows one of them.
                    TravelVariantView& view = m_Variants[i];
                    view.travelButton = Element::Below(node, fmt::format("Travel{}", i + 1));
                    view.updateButton = Element::Below(node, fmt::format("Upgrade{}", i + 1));
                    view.timer = Element::Below(node, "Timer");
                    view.lock = Element::Below(node, "Lock");
                    view.caption = LabelBelow(*view.travelButton, "Caption");
                    view.costCount = LabelBelow(*view.travelButton, "CostCount");
                    view.costIcon = Element::Part<Image>(Element::Below(*view.travelButton, "CostIcon"));
                    view.lockText = Element::Part<Label>(*view.lock);
                    view.timerView = view.timer->Require<Views::TimerView>();
                }));
    }
    std::vector<Element> spots;
    // There are exactly MAX_REWARDS slots, named by index so that the claim panel can find them
    // below.
    for (int i = 0; i < MAX_REWARDS; ++i)
        spots.push_back(BeeRewardElement::PrizeSlot(kSlotSize).Named(fmt::format("Reward{}", i)).Hidden());
    const Element claim =
        Column(Picture("bl_bee_garden", kHeroSize).Named("Bee"),
               Row().Holding(std::move(spots)).Gap(kSmallGap).Named("Spots"),
               Row(TextButton("bee_claim")
                       .Named("Claim")
                       .Bind(m_ClaimButton)
                       .OnClick(*this, [this] { OnClaimButtonClick(); }),
                   TextButton("bee_claim_close", Hue::Gold)
                       .Named("CloseClaim")
                       .Bind(m_ClaimCloseButton)
                       .OnClick(*this, [this] { OnCloseClaimPanel(); })))
            .Gap(kGap)
            .Named("ClaimPanel")
            .Bind(m_ClaimPanel)
            .Fill()
            .Hidden()
            .Then([this](Node& node) {
                for (int i = 0; i < MAX_REWARDS; ++i)
                    m_ClaimViews[static_cast<std::size_t>(i)] =
                        Element::Below(node, fmt::format("Reward{}", i)).Require<Views::NKindView>();
            });
    return Layers(
               Stack().Holding(std::move(variants)).Gap(kGap).Named("TravelMain").Bind(m_TravelMain).Fill(),
               claim)
        .Named("TravelPanel")
        .Fill();
}

// Puts one card in the given state, an int that holds a TravelState. Each part's visibility is set
// on every call, so a second call for the same card, as UpdateTravel makes at level 0, fully
// replaces what the first one showed.
void BeeDialog::AssignTravel(int index, Travel travel, int state, const NKind& cost, double seconds,
                             const std::string& lockText) {
    TravelVariantView& view = m_Variants[static_cast<std::size_t>(index)];
    const auto shown = static_cast<TravelState>(state);
    view.travelButton->SetActive(shown == TravelState::Avaliable || shown == TravelState::Reward);
    view.updateButton->SetActive(shown == TravelState::CanUpdate);
    view.timer->SetActive(shown == TravelState::Waiting);
    view.lock->SetActive(shown == TravelState::Locked);
    // The first travel reads "go" before it starts. Its finished state, and the other two travels,
    // which pay at once, read "open".
    const bool travelLabel = travel == Travel::First && shown == TravelState::Avaliable;
    view.caption->SetText(Lang::GetString(travelLabel ? "bee_travel_go" : "bee_travel_open"));
    view.costIcon->GetNode().SetActive(shown == TravelState::Avaliable);
    view.costCount->GetNode().SetActive(shown == TravelState::Avaliable);
    if (shown == TravelState::Avaliable) {
        Images::GetImage(view.costIcon, cost.kind);
        view.costCount->SetText(std::to_string(cost.count));
    }
    if (shown == TravelState::Waiting) {
        view.timerView->StartTimer(seconds, true);
        // At the end of the wait a rebuild moves the card on from Waiting, since UpdateTravel then
        // finds no time left. A closed dialog needs nothing, as it is built anew when opened.
        view.timerView->SetOnEndTimeOnceAction([self = Handle<BeeDialog>(*this)] {
            if (self && self->IsVisible()) self->Rebuild();
        });
    }
    if (shown == TravelState::Locked) view.lockText->SetText(lockText);
}

// Shows the three cards and drops any claim in progress, so a caller who wants to keep the claim
// must save it beforehand, as BuildDialog does.
void BeeDialog::UpdateTravel() {
    m_TravelMain->SetActive(true);
    m_ClaimPanel->SetActive(false);
    m_ClaimRewards.clear();
    m_ClaimIndex = 0;
    BeeService* bees = Bees();
    if (!bees) return;
    const int level = bees->BuildingLevel().value_or(0);
    // For a travel the building is still too low for: if the level's requirements fail, the card
    // is locked with the text of the first one that failed; otherwise, also when the level has no
    // row, it offers the upgrade.
    const auto decide = [&](int index, Travel travel, int rowLevel) {
        const Data::BeeLevelInfo* row = bees->GetTables().levels->FindLevel(rowLevel);
        std::vector<Requirement> failed;
        if (row &&
            !Requirement::TestRequirements(
                std::vector<Requirement>(row->requirements.begin(), row->requirements.end()), failed)) {
            AssignTravel(index, travel, static_cast<int>(TravelState::Locked), {}, 0,
                         failed.front().GetDesc());
        } else {
            AssignTravel(index, travel, static_cast<int>(TravelState::CanUpdate), {}, 0, {});
        }
    };
    // The long travel has three stages: under way with time left, under way with the time used up,
    // when its reward waits, and not started.
    if (bees->IsTraveling() && bees->TravelTime() > 0) {
        AssignTravel(0, Travel::First, static_cast<int>(TravelState::Waiting), {}, bees->TravelTime(), {});
    } else if (bees->IsTraveling()) {
        AssignTravel(0, Travel::First, static_cast<int>(TravelState::Reward), {}, 0, {});
    } else {
        AssignTravel(0, Travel::First, static_cast<int>(TravelState::Avaliable),
                     bees->GetTravelCost(Travel::First), 0, {});
    }
    // Replaces the state just given to the first card, as the travel needs a building of level 1.
    if (level == 0) decide(0, Travel::First, 1);
    // At level 2 the second travel is open and the third is judged by the requirements of level 3.
    // At level 1 the second is judged by those of level 2, and the third gets a fixed lock text,
    // as it cannot be the next step.
    if (level > 1) {
        AssignTravel(1, Travel::Second, static_cast<int>(TravelState::Avaliable),
                     bees->GetTravelCost(Travel::Second), 0, {});
        if (level > 2) {
            AssignTravel(2, Travel::Third, static_cast<int>(TravelState::Avaliable),
                         bees->GetTravelCost(Travel::Third), 0, {});
        } else {
            decide(2, Travel::Third, 3);
        }
    } else {
        decide(1, Travel::Second, 2);
        AssignTravel(2, Travel::Third, static_cast<int>(TravelState::Locked), {}, 0,
                     Lang::GetString("bee_travel_lock"));
    }
}

// The first travel uses one button for two steps: it starts the travel, and on a later click it
// collects the result. The others return their prizes at once. Starting gives no reward, so no
// claim panel opens.
void BeeDialog::OnTravelButtonClick(Travel travel) {
    BeeService* bees = Bees();
    if (!bees) return;
    std::optional<std::vector<NKind>> reward;
    if (travel == Travel::First) {
        if (!bees->IsTraveling()) {
            bees->StartLongTravel();
        } else {
            reward = bees->FinishLongTravel();
        }
    } else {
        reward = bees->RunFastTravel(travel);
    }
    // The redraw comes before the prizes are set, because UpdateTravel empties the claim and would
    // wipe them.
    Rebuild();
    if (reward) {
        SetClaimRewardsData(*reward, 0);
        LockUI(true);
    }
}

// Opens the claim panel with index prizes already uncovered. The count must equal MAX_REWARDS,
// since every slot is filled by index; any other count throws before the panel is touched.
void BeeDialog::SetClaimRewardsData(std::vector<NKind> rewards, int index) {
    if (static_cast<int>(rewards.size()) != MAX_REWARDS)
        throw std::logic_error(fmt::format("prizes count incorrect: ${0}", rewards.size()));
    m_TravelMain->SetActive(false);
    m_ClaimPanel->SetActive(true);
    m_ClaimCloseButton->SetActive(false);
    m_ClaimButton->SetActive(true);
    m_ClaimRewards = std::move(rewards);
    for (int i = 0; i < MAX_REWARDS; ++i) {
        Views::NKindView& view = *m_ClaimViews[static_cast<std::size_t>(i)];
        view.SetNKind(m_ClaimRewards[static_cast<std::size_t>(i)]);
        view.GetNode().SetActive(false);
        // An animation cut short may have left a slot at another size.
        view.GetNode().SetScale({1, 1});
    }
    // Counting restarts at zero and FastClaim moves it up to the wanted index, which also swaps
    // the buttons if all prizes were already uncovered.
    m_ClaimIndex = 0;
    while (m_ClaimIndex < index && m_ClaimIndex < MAX_REWARDS) FastClaim();
}

// Empty when no claim is open, which BuildDialog takes as the sign to unlock the dialog.
std::optional<BeeClaimRewardsData> BeeDialog::GetClaimRewardsData() const {
    if (m_ClaimRewards.empty()) return std::nullopt;
    return BeeClaimRewardsData{m_ClaimRewards, m_ClaimIndex};
}

// The silent counterpart of OnClaimButtonClick, for restoring a claim. Callers must keep
// m_ClaimIndex below MAX_REWARDS, as the slot is read without a check.
void BeeDialog::FastClaim() {
    m_ClaimViews[static_cast<std::size_t>(m_ClaimIndex)]->GetNode().SetActive(true);
    ++m_ClaimIndex;
    if (m_ClaimIndex >= MAX_REWARDS) {
        m_ClaimCloseButton->SetActive(true);
        m_ClaimButton->SetActive(false);
    }
}

// Uncovers the next prize. The slot starts at 0.3 of its size, grows to 1.2 in 0.4 seconds and
// settles at 1 in another 0.2, while the bee gives a short bounce.
void BeeDialog::OnClaimButtonClick() {
    if (m_ClaimRewards.empty() || m_ClaimIndex >= MAX_REWARDS) return;
    Node& node = m_ClaimViews[static_cast<std::size_t>(m_ClaimIndex)]->GetNode();
    node.SetScale({0.3f, 0.3f});
    node.SetActive(true);
    Tween::Play(node, Motion::Sequence(
                          {Motion::ScaleTo(node, {1.2f, 1.2f}, 0.4f), Motion::ScaleTo(node, {1, 1}, 0.2f)}));
    Node& bee = Element::Below(*m_ClaimPanel, "Bee");
    Tween::Play(bee, Motion::Sequence(
                         {Motion::ScaleTo(bee, {1.2f, 1.2f}, 0.2f), Motion::ScaleTo(bee, {1, 1}, 0.2f)}));
    // Advances at once and not when the animation ends, so a quick second click uncovers the next
    // slot. After the last prize the close button takes the place of the claim button.
    ++m_ClaimIndex;
    if (m_ClaimIndex >= MAX_REWARDS) {
        m_ClaimCloseButton->SetActive(true);
        m_ClaimButton->SetActive(false);
    }
}

// The prizes are passed to the fade effect while the list still holds them. The list must be empty
// before the rebuild, or BuildDialog would restore the claim and keep the dialog locked.
void BeeDialog::OnCloseClaimPanel() {
    if (const auto& fade = FadeAway::Instance(); fade && !m_ClaimRewards.empty())
        fade->Reward(m_ClaimRewards);
    m_ClaimRewards.clear();
    m_ClaimIndex = 0;
    Rebuild();
}

}  // namespace quoffles::BeeInterface
