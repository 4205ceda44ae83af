/*
 * Builds the tailor competition dialog and decides which of its stacked panels is on view.
 * UpdateContext is the central refresh: it clears the overlays, then picks the loading, try again
 * or chest panel, or falls through to the selected tab. SetContent does the switching, and refuses
 * to leave a chest opening or a load unless forced. Handlers pass the player's action to the
 * competition service, then refresh or show the contents it returned. m_CurrentTab remembers the
 * chosen tab, while m_CurrentContent names the panel shown, which can also be an overlay.
 */
#include "features/tailor/tailor_dialog.h"

#include <fmt/core.h>

#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/shops/shop_locator.h"
#include "economy/views/amount_views.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "features/production/gold_shop_popup.h"
#include "save/remote/requests.h"
#include "sdk/admin/admin_service.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"
#include "ui/panels/swipe_panel.h"

namespace quoffles::TailorCompetitions {
namespace {

using namespace ui;
using Content = TailorCompetitionCurrentContent;

// Position is meaning here: entry i of both arrays belongs to the tab numbered i in TabIndex,
// because the index reported by the tab bar goes straight to OnChangeTab. Reordering one list
// means reordering all three.
constexpr std::array<const char*, 5> kTabKeys = {"tailor_tab_orders", "tailor_tab_chest", "tailor_tab_group",
                                                 "tailor_tab_global", "tailor_tab_wardrobe"};
constexpr std::array<const char*, 5> kTabIcons = {"order2", "tailor_chest", "Yarn", "promo_tailor",
                                                  "ct_common_hat"};
enum TabIndex { kOrdersTab = 0, kChestTab = 1, kGroupTab = 2, kGlobalTab = 3, kWardrobeTab = 4 };

// Can be null, so callers test the result before use.
TailorCompetitionsService* Service() {
    return TailorCompetitionsService::Instance().Get();
}

}  // namespace

void TailorCompetitionDialog::Open(const ShowTailorCompetition&) {
    Show();
}

void TailorCompetitionDialog::BuildCard(ui::Card& card) {
    std::vector<Element> tabs;
    for (std::size_t i = 0; i < kTabKeys.size(); ++i)
        tabs.push_back(Tab(kTabKeys[i], kTabIcons[i]).Named(kTabKeys[i]));
    // Starts hidden like the other layers. Its active flag doubles as state: IsLoadPanelActive
    // reads it, and through that SetContent and UpdateFrontPanel do too.
    const Element loading = Column(Picture("glyph_clock", kSlotSize), Text("tailor_loading"))
                                .Gap(kGap)
                                .Align({0.5f, 0.5f})
                                .Named("LoadPanel")
                                .Bind(m_LoadNode)
                                .Fill()
                                .Hidden();
    const Element tryAgain =
        Column(Text("tailor_try_again"), TextButton("tailor_reconnect", Hue::Blue)
                                             .Named("Reconnect")
                                             .OnClick(*this, [this] { OnTryReconnect(); }))
            .Gap(kGap)
            .Align({0.5f, 0.5f})
            .Named("TryAgainPanel")
            .Bind(m_TryAgainNode)
            .Fill()
            .Hidden();
    // The nine contents lie on top of each other in one area, all hidden at first. SetContent
    // later leaves just one active, so a new layer also needs an enum value, a case in
    // ContentObject and a place in the list in SetContent.
    card.Title("bl_hat_maker")
        .Body(FrontPanel(), ui::Tabs(tabs).Named("Tabs").Bind(m_Tabs).Wide(),
              Layers(TailorCompetitionOrdersView::Build(*this).Bind(m_OrdersNode).Bind(m_Orders).Hidden(),
                     TailorCompetition_TailorsChest::Build(*this).Bind(m_ChestNode).Bind(m_Chest).Hidden(),
                     TailorCompetition_GroupPanel::Build(*this).Bind(m_GroupNode).Bind(m_Group).Hidden(),
                     TailorCompetition_GlobalPanel::Build(*this).Bind(m_GlobalNode).Bind(m_Global).Hidden(),
                     TailorCompetition_Wardrobe::Build(*this).Bind(m_WardrobeNode).Bind(m_Wardrobe).Hidden(),
                     TailorCompetition_OpenChestPanel::Build(*this)
                         .Bind(m_OpenChestNode)
                         .Bind(m_OpenChest)
                         .Hidden(),
                     TailorCompetition_ChestInfoPanel::Build(*this)
                         .Bind(m_ChestInfoNode)
                         .Bind(m_ChestInfo)
                         .Hidden(),
                     loading, tryAgain)
                  .Fill());
    // The tabs and the timer are reached through handles that the tree above binds, so these two
    // calls have to come after it.
    m_Tabs->evSelected.Connect(*this, [this](int index) { OnChangeTab(index); });
    m_OrdersTimer->SetUseDay(true);
}

// The running row and the break note share one place, and UpdateFrontPanel shows at most one of
// them. The admin row sits below them and is switched separately.
Element TailorCompetitionDialog::FrontPanel() {
    const Element running = Row(Column(Text("tailor_time_left", kNoteText),
                                       Views::Timer().Named("CompetitionTimer").Bind(m_OrdersTimer))
                                    .Share(),
                                Row(Picture("Yarn", kIconSize),
                                    Column(Text("tailor_yarn", kNoteText),
                                           Text(kNameText.OnOneLine()).Named("YarnCount").Bind(m_YarnCount)))
                                    .Gap(kSmallGap)
                                    .Share())
                                .Gap(kGap)
                                .Named("FrontPanel")
                                .Bind(m_FrontPanel)
                                .Wide();
    const Element pause =
        Text("tailor_break", kNoteText).Named("FrontPanelBreak").Bind(m_FrontPanelBreak).Wide().Hidden();
    const Element admin =
        Row(Text("tailor_server_changed", kNoteText).Named("ServerChanged").Bind(m_ServerChanged).Hidden(),
            TextButton("tailor_admin_reset", Hue::Red)
                .Named("AdminReset")
                .Bind(m_AdminReset)
                .OnClick(*this, [this] { OnAdminResetLocal(); })
                .Hidden())
            .Gap(kSmallGap);
    return Plate(Layers(running, pause).Wide(), admin).Named("Front").Bind(m_Front).Wide();
}

void TailorCompetitionDialog::Start() {
    SwipePanelDialog::Start();
    if (TailorCompetitionsService* service = Service()) {
        // Changes are ignored while the dialog is hidden or while a chest or the load panel is up.
        // Closing the chest and finishing AsyncInitDialog each run UpdateContext themselves.
        service->evChanged.Connect(*this, [this] {
            if (IsVisible() && !IsContentBlocked()) UpdateContext();
        });
    }
    if (const auto& admin = AdminService::Instance()) {
        // The reset button is built hidden and follows the admin switch from here on. The handle
        // is tested because the callback can run at a time when the button does not exist.
        admin->WatchAdminFeatures(*this, [this](bool on) {
            if (m_AdminReset) m_AdminReset->SetActive(on);
        });
    }
}

void TailorCompetitionDialog::DialogDidShow() {
    SwipePanelDialog::DialogDidShow();
    if (TailorCompetitionsService* service = Service()) service->SetDialogVisible(true);
}

void TailorCompetitionDialog::DialogDidClose(bool dismissed) {
    // The service is told before the base class closes the dialog, the mirror image of
    // DialogDidShow, where the base class goes first.
    if (TailorCompetitionsService* service = Service()) service->SetDialogVisible(false);
    SwipePanelDialog::DialogDidClose(dismissed);
}

// ---- The whole

void TailorCompetitionDialog::UpdateContext() {
    TailorCompetitionsService* service = Service();
    // A turn of the screen keeps a chest that is being opened, whose contents are already credited.
    if (IsChestPanelActive()) {
        // Going further would hide the chest overlay and release its locks halfway through the
        // opening, so just the front panel is refreshed.
        UpdateFrontPanel();
        return;
    }
    // The overlays go first because an active load panel makes SetContent return without doing
    // anything. The locks they brought are released next, and the branches below set them again
    // where needed.
    for (const Handle<Node>* overlay : {&m_LoadNode, &m_TryAgainNode, &m_OpenChestNode, &m_ChestInfoNode})
        (*overlay)->SetActive(false);
    LockUI(false);
    if (!service) {
        ShowTryAgainPanel();
        return;
    }
    if (service->WaitNetworkingInit()) {
        ShowLoadPanel();
        return;
    }
    if (service->NeedNetworkingInit()) {
        // NextInitDelay is compared with Now as a point in time: once it has passed, a new
        // initialisation starts. Until then the code below makes do with the data it already has.
        if (service->NextInitDelay() < TailorCompetitionsService::Now()) {
            m_Init = StartTask(AsyncInitDialog(false));
            return;
        }
        // With competition data present and its time not run out, the dialog goes on without the
        // server. The orders, chest and wardrobe tabs then work, while OnChangeTab shows the try
        // again panel for the group and global tabs.
        if (!service->HaveCompetitionData() || service->NextCompetitionTimeLeft() < 0) {
            ShowTryAgainPanel();
            return;
        }
    }
    // A waiting chest takes precedence over the tabs. Closing it runs UpdateContext again, which
    // then gets past this point if no other chest waits.
    if (auto chest = service->GetPendingChest()) {
        ShowOpenChestPanel(std::move(*chest), true);
        return;
    }
    service->CheckPendingRewards();
    // A failure in the pending yarn is logged and goes no further, so the front panel and the tab
    // below are still refreshed.
    try {
        service->CheckPendingYarn();
    } catch (const std::exception& error) {
        Log::Error("TailorCompetitionDialog: {0}", error.what());
    }
    UpdateFrontPanel();
    // The overlay nodes are hidden by now, but m_CurrentContent can still name one. Each is mapped
    // back to a tab, so that the state agrees with what is on screen.
    if (m_CurrentContent == Content::OpenChestPanel) SetContent(Content::OrdersTab);
    if (m_CurrentContent == Content::ChestInfoPanel) SetContent(Content::ChestTab);
    // After loading or retrying, the remembered tab is dropped and the player starts at the
    // orders. Otherwise a refresh keeps the tab they were on.
    if (m_CurrentContent == Content::LoadPanel || m_CurrentContent == Content::TryAgainPanel)
        m_CurrentTab.reset();
    if (m_CurrentTab) {
        OnChangeTab(*m_CurrentTab);
    } else {
        SelectOrdersTab();
    }
    service->UpdateHudElements();
    m_ServerChanged->SetActive(RemotingAPI::TAILOR_API_URL_CHANGED());
}

Task<> TailorCompetitionDialog::AsyncInitDialog(bool force) {
    // The load panel is up before the first suspension, so the tabs are locked for as long as the
    // initialisation runs.
    ShowLoadPanel();
    if (TailorCompetitionsService* service = Service()) co_await service->InitCompetitions(force);
    // Force is needed: the load panel is still active, and a plain SetContent would return at
    // once. UpdateContext then chooses the real content from the new state of the service.
    SetContent(Content::OrdersTab, true);
    m_CurrentTab.reset();
    UpdateContext();
}

void TailorCompetitionDialog::OnTryReconnect() {
    // Passes force to the initialisation, and does not look at NextInitDelay as UpdateContext
    // does.
    m_TryAgainNode->SetActive(false);
    m_Init = StartTask(AsyncInitDialog(true));
}

void TailorCompetitionDialog::UpdateFrontPanel() {
    TailorCompetitionsService* service = Service();
    // Both rows are hidden when there is nothing reliable to count down, and also under the chest
    // and load overlays. Callers therefore switch content first and call this afterwards.
    if (!service || IsContentBlocked() || !service->HaveCompetitionData() ||
        service->NextCompetitionTimeLeft() < 0) {
        m_FrontPanel->SetActive(false);
        m_FrontPanelBreak->SetActive(false);
        return;
    }
    // Current time above zero means a running competition. At zero or below, with the next one's
    // time not negative, the break note is shown instead of the timer and yarn.
    const bool running = service->CurrentCompetitionTimeLeft() > 0;
    m_FrontPanel->SetActive(running);
    m_FrontPanelBreak->SetActive(!running);
    if (running) {
        m_OrdersTimer->StartTimer(service->CurrentCompetitionTimeLeft(), true);
        m_YarnCount->SetText(std::to_string(service->YarnCount()));
    }
}

// ---- Contents

Node& TailorCompetitionDialog::ContentObject(Content content) const {
    switch (content) {
        case Content::OrdersTab:
            return *m_OrdersNode;
        case Content::ChestTab:
            return *m_ChestNode;
        case Content::GroupTab:
            return *m_GroupNode;
        case Content::GlobalTab:
            return *m_GlobalNode;
        case Content::WardrobeTab:
            return *m_WardrobeNode;
        case Content::OpenChestPanel:
            return *m_OpenChestNode;
        case Content::LoadPanel:
            return *m_LoadNode;
        case Content::TryAgainPanel:
            return *m_TryAgainNode;
        case Content::ChestInfoPanel:
            return *m_ChestInfoNode;
    }
    // Reached just for a value outside the enum, since the switch handles each named one.
    throw std::logic_error("TailorCompetitionCurrentContent unexpected variance");
}

void TailorCompetitionDialog::SetContent(Content content, bool force) {
    // While a chest is being opened or data is loading, an unforced change is dropped silently,
    // and m_CurrentContent stays as it was. A caller that must get through passes force or hides
    // the blocking node first.
    if (IsContentBlocked() && !force) return;
    // Walks the full list instead of hiding the last content, so nodes switched on or off directly
    // elsewhere are put right as well.
    for (const Content other :
         {Content::OrdersTab, Content::ChestTab, Content::GroupTab, Content::GlobalTab, Content::WardrobeTab,
          Content::OpenChestPanel, Content::LoadPanel, Content::TryAgainPanel, Content::ChestInfoPanel}) {
        ContentObject(other).SetActive(other == content);
    }
    m_CurrentContent = content;
}

bool TailorCompetitionDialog::IsChestPanelActive() const {
    // The handle is empty until the card is built, and that counts as not active.
    return m_OpenChestNode && m_OpenChestNode->IsActiveSelf();
}

bool TailorCompetitionDialog::IsLoadPanelActive() const {
    return m_LoadNode && m_LoadNode->IsActiveSelf();
}

void TailorCompetitionDialog::SelectOrdersTab() {
    m_Tabs->Select(kOrdersTab);
    OnChangeTab(kOrdersTab);
}

void TailorCompetitionDialog::OnChangeTab(int tab) {
    TailorCompetitionsService* service = Service();
    // The tab is remembered even when the server is needed and the try again panel takes its
    // place.
    m_CurrentTab = tab;
    m_Tabs->Select(tab);
    // Group and global ratings come from the server, so without a ready connection these two tabs
    // show the try again panel. The tabs stay unlocked in this case, unlike in ShowTryAgainPanel,
    // and the player can move to another.
    const bool needsServer = !service || service->NeedNetworkingInit();
    switch (tab) {
        case kOrdersTab:
            SetContent(Content::OrdersTab);
            break;
        case kChestTab:
            SetContent(Content::ChestTab);
            break;
        case kGroupTab:
            SetContent(needsServer ? Content::TryAgainPanel : Content::GroupTab);
            break;
        case kGlobalTab:
            SetContent(needsServer ? Content::TryAgainPanel : Content::GlobalTab);
            break;
        default:
            SetContent(Content::WardrobeTab);
            break;
    }
    // Refreshes by m_CurrentContent, not by tab, so a tab replaced by the try again panel does not
    // touch its own view.
    UpdateTabContext();
}

void TailorCompetitionDialog::UpdateTabContext() {
    switch (m_CurrentContent) {
        case Content::OrdersTab:
            m_Orders->UpdateContext();
            break;
        case Content::ChestTab:
            m_Chest->UpdateContext();
            break;
        case Content::GroupTab:
            m_Group->UpdateContext();
            break;
        case Content::GlobalTab:
            m_Global->UpdateContext();
            break;
        case Content::WardrobeTab:
            // The argument is resetPosition, so the wardrobe is asked to reset its position with
            // each refresh that comes through here.
            m_Wardrobe->UpdateContext(true);
            break;
        default:
            break;
    }
}

// ---- Overlays and locks

void TailorCompetitionDialog::ShowLoadPanel() {
    // Content first, since UpdateFrontPanel hides its rows on seeing the load panel active. The
    // tab lock lasts until the LockUI(false) in UpdateContext.
    SetContent(Content::LoadPanel);
    UpdateFrontPanel();
    LockTabs(true);
}

void TailorCompetitionDialog::ShowTryAgainPanel() {
    SetContent(Content::TryAgainPanel);
    // The try again panel does not count as blocking, so the front panel can keep its timer here
    // if the service has valid competition data.
    UpdateFrontPanel();
    LockTabs(true);
}

void TailorCompetitionDialog::ShowOpenChestPanel(std::vector<NKind> contents, bool chest) {
    // Serves both bought or waiting chests and the gift for an order. With chest false, level 0
    // and progress 1 are passed, as a gift has no chest level.
    SetContent(Content::OpenChestPanel);
    UpdateFrontPanel();
    LockUI(true);
    TailorCompetitionsService* service = Service();
    const int level = chest && service ? service->TailorChestLevel() : 0;
    const float progress = chest && service ? service->TailorChestLevelProgress() : 1;
    // The callback outlives this call and may fire after the dialog is gone, so it holds a handle
    // and tests it instead of using this.
    const Handle<TailorCompetitionDialog> self = *this;
    m_OpenChest->UpdateContext(
        std::move(contents),
        [self] {
            if (self) self->HideOpenChestPanel();
        },
        chest, level, progress);
}

void TailorCompetitionDialog::HideOpenChestPanel() {
    // The node must be inactive before UpdateContext, whose early return would otherwise leave the
    // whole card locked.
    m_OpenChestNode->SetActive(false);
    SetContent(Content::OrdersTab, true);
    m_CurrentTab.reset();
    UpdateContext();
}

void TailorCompetitionDialog::ShowChestInfoPanel() {
    // This overlay does not block content, so OnCloseChestInfo can switch back without force. A
    // change in the service while it is open also returns the player to the chest tab, through
    // UpdateContext.
    SetContent(Content::ChestInfoPanel);
    if (TailorCompetitionsService* service = Service())
        m_ChestInfo->UpdateContext(service->TailorChestLevel());
}

void TailorCompetitionDialog::OnCloseChestInfo() {
    SetContent(Content::ChestTab);
    UpdateTabContext();
}

void TailorCompetitionDialog::LockUI(bool value) {
    m_Locked = value;
    // Covers the panel's controls and the tabs together. Loading and retrying call LockTabs alone,
    // which keeps the Reconnect button usable.
    Panel().DisableControls(value);
    LockTabs(value);
}

void TailorCompetitionDialog::LockTabs(bool value) {
    for (int i = 0; i < m_Tabs->Count(); ++i) m_Tabs->At(i).SetInteractable(!value);
}

// ---- Buttons

void TailorCompetitionDialog::OnButtonSendOrder() {
    TailorCompetitionsService* service = Service();
    // Null for the empty slot, where there is nothing to send.
    const TailorOrder* order = m_Orders->currentTailorOrder();
    if (!service || !order) return;
    // Missing goods end here with an effect on the items, and the service is not called.
    if (!order->IsFulfilled(Player::Instance()->GetStorage())) {
        m_Orders->PlayUnavailableItemsEffect();
        return;
    }
    // A copy is sent, so the order stays intact for the service even if the orders view replaces
    // its own during the call.
    const auto gift = service->SendOrder(TailorOrder(*order));
    // The refresh precedes the gift: once the chest panel is active, UpdateContext would update
    // just the front panel.
    UpdateContext();
    if (gift) ShowOpenChestPanel(*gift, false);
}

void TailorCompetitionDialog::OnButtonSpeedupOrder(bool isGold) {
    if (TailorCompetitionsService* service = Service(); service && service->SpeedupOrder(isGold))
        UpdateContext();
}

void TailorCompetitionDialog::OnBuyChestForGold() {
    TailorCompetitionsService* service = Service();
    if (!service) return;
    // Without contents nothing was bought, and refreshing the chest tab is enough. With them the
    // opening panel takes over, and its close refreshes the whole dialog.
    if (auto contents = service->BuyTailorChestForGold()) {
        ShowOpenChestPanel(std::move(*contents), true);
        return;
    }
    m_Chest->UpdateContext();
}

void TailorCompetitionDialog::OnBuyChestForRag() {
    TailorCompetitionsService* service = Service();
    if (!service) return;
    if (auto contents = service->BuyTailorChestForRag()) {
        ShowOpenChestPanel(std::move(*contents), true);
        return;
    }
    m_Chest->UpdateContext();
}

void TailorCompetitionDialog::OnUnavailablePriceClick(const Views::NKindAvailabilityView& view) {
    const std::string kind = view.GetKind();
    // Only the shortfall is offered: 10 required and 7 available gives 3. Nothing happens when the
    // player already has enough.
    const int missing = view.required() - view.available();
    if (missing <= 0) return;
    // Captures the kind by value, because the popup's answer arrives after this method and its
    // view reference are done with.
    const auto help = [kind] {
        if (const auto& route = Port<QuestHelpRoute>::Get()) route->CostHelp(kind, false);
    };
    const auto& shops = ShopLocator::Instance();
    std::optional<ItemForSale> offer =
        shops ? shops->FindShop(ShopLocator::GoldShop).FindItemForSale(kind, missing) : std::nullopt;
    // Neither a missing shop nor an item it does not sell can be solved by gold, so the dialog
    // closes and the player is led to where the goods come from.
    if (!offer) {
        Dismiss();
        help();
        return;
    }
    const Handle<TailorCompetitionDialog> self = *this;
    DialogManager::Open(ShowGoldShopPopup{
        std::move(*offer), [self, kind, missing, help](const GoldShopPopupReturnValue& answer) {
            if (answer == GoldShopPopupReturnValue::Buy) {
                const bool bought =
                    ShopLocator::Instance()->FindShop(ShopLocator::GoldShop).PurchaseItem(kind, missing);
                // The purchase does not depend on the dialog, but the refresh does: it may have
                // been closed and destroyed while the popup was open.
                if (bought && self) self->UpdateContext();
            } else {
                help();
                if (self) self->Dismiss();
            }
            return true;
        }});
}

std::vector<NKind> TailorCompetitionDialog::AdminGetResourceList(const Node*) {
    // Tolerates a call before the card is built, when m_Orders is still empty.
    const TailorOrder* order = m_Orders ? m_Orders->currentTailorOrder() : nullptr;
    return order ? order->items() : std::vector<NKind>{};
}

void TailorCompetitionDialog::OnAdminResetLocal() {
    // Checked again here although the button is hidden without admin features, since this method
    // is public and clears the service's state.
    if (!AdminService::FeaturesOn())
        throw std::logic_error("Cant access admin tools without AdminFeatures enabled!");
    if (TailorCompetitionsService* service = Service()) service->Clear();
    UpdateContext();
}

}  // namespace quoffles::TailorCompetitions
