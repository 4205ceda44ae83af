#pragma once

#include <string>
#include <vector>

#include "core/values/nkind.h"
#include "economy/shops/shop.h"
#include "engine/animation/tween.h"
#include "features/festivals/festival.h"
#include "features/production/production_dialog.h"
#include "objects/buildings/building_requests.h"
#include "ui/lists/list_element.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {

class Button;
class Image;
class Label;

namespace Views {
class NKindPanel;
class NKindView;
class TimerView;
}  // namespace Views

namespace ui {
class Card;
class LearnArrowView;
class TabsView;
}  // namespace ui

namespace Festivals {

class FestivalDialog;

/// An offer of a festival's stall in the shop's list: its goods, name and comfort, and its price; or, while a
/// requirement is unmet, the requirement under a lock.
class FestivalShopDialogElement final : public BaseElement<ItemForSale> {
public:
    explicit FestivalShopDialogElement(FestivalDialog& dialog) : m_Dialog(dialog) {}

    void AssignData(const ItemForSale& item) override;
    const std::string& kind() const { return Data().kind; }

private:
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();

    FestivalDialog& m_Dialog;
    bool m_PartsFound = false;
};

/// The window on both festivals: a tab of orders and one of the stall for each festival building that is
/// finished, and both festival currencies. The orders side shows the chosen festival by its state: the start
/// and its price while idle, the board of orders while it prepares, the reward that waits in the gift box,
/// or the celebration's time left. The stall lists the festival's offers.
class FestivalDialog final : public ProductionDialog {
public:
    /// The tabs, in order.
    enum class Tab { CookingOrders = 0, CookingShop = 1, CraftingOrders = 2, CraftingShop = 3 };

    void Open(const ShowFestival& request);

    // ---- What the player taps
    void OnBeginPreparationsButtonClick();
    void OnSendOrderButtonClick();
    void OnShowFestivalRewardButtonClick();
    void OnHideFestivalRewardPopup();
    void OnOpenRewardBoxButtonClick();
    void OnItemHelpRequired(const std::string& kind);
    void OnTabSwitch(Tab tab);
    void OnFestivalShopElementSelected(const FestivalShopDialogElement& element);
    void OnOrderCardClick(int index);
    /// Among the open orders, the one `step` places after the selected one, round the end.
    void ChangeOrderCard(int step);

    // ---- What it shows
    Festival* ShownFestival() const;
    bool ShowsShop() const;
    /// Of the cards shown, in order.
    int SelectedCard() const { return m_SelectedCard; }
    int CardCount() const { return m_CardsUsed; }
    /// The offer that the stall's arrow points at, until the dialog closes.
    const std::string& ArrowKind() const { return m_ArrowKind; }

    /// The goods of the selected order.
    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override;

    void UpdateContext() override;

private:
    struct OrderCard {
        Handle<Node> root;
        Handle<Button> button;
        Handle<Image> icon;
        Handle<Node> check;
        Handle<Node> fulfilled;
        Handle<Node> frame;
    };

    void BuildCard(ui::Card& card) override;
    void RefreshOffers() override { RefreshShop(false); }
    void DialogWillClose(bool dismissed) override;
    void DialogDidClose(bool dismissed) override;

    Festival* FestivalOf(const std::string& kind) const;
    void SwitchToFestivalSide();
    void SwitchToShopSide();
    void UpdateTabs();
    void UpdateCoins();
    void PlaceMascot(bool forOrders);
    void HidePanels();
    void ShowIdle(const Festival& festival);

    // The board of orders.
    /// Syncs the cards with the orders; `reselect` chooses the card anew, else the chosen one stays.
    void UpdateOrders(bool reselect = true);
    OrderCard& CardAt(int index);
    void RefreshCard(OrderCard& card, const Order& order);
    void SelectCard(int index);
    void ShowOrderDetails(const Order& order);
    Order* SelectedOrder() const;

    // The stall.
    void RefreshShop(bool resetScroll);
    void PointAtHelpOffer(const ItemForSale& item, FestivalShopDialogElement& element);

    void OnFestivalChanged(Festival& festival);
    void OnStorageValueChanged(std::string_view kind);
    void ShowPurchase(const ItemForSale& offer);

    std::string m_Kind;
    std::string m_ArrowKind;
    IShop* m_FestivalShop = nullptr;
    bool m_ToggleEventsEnabled = true;
    bool m_HandlersInstalled = false;
    Connection m_FestivalListener;
    Connection m_StorageListener;

    Handle<ui::Card> m_Card;
    Handle<ui::TabsView> m_Tabs;
    Handle<Views::NKindView> m_CookingCoins;
    Handle<Views::NKindView> m_CraftingCoins;
    Handle<Node> m_FestivalSide;
    Handle<Node> m_Mascot;
    Handle<Node> m_IdlePanel;
    Handle<Label> m_StartText;
    Handle<Label> m_StartLabel;
    Handle<Views::NKindView> m_StartPrice;
    Handle<Node> m_CelebratingPanel;
    Handle<Views::TimerView> m_CelebrationTimer;
    Handle<Node> m_RewardingPanel;
    Handle<Views::NKindPanel> m_RewardingItems;

    Handle<Node> m_OrdersPanel;
    Handle<Label> m_CompletedOrdersLabel;
    Handle<Views::TimerView> m_FestivalTimer;
    Handle<Node> m_CardsContainer;
    std::vector<OrderCard> m_Cards;
    int m_CardsUsed = 0;
    int m_SelectedCard = -1;
    Handle<Label> m_OrderName;
    Handle<CostPanel> m_OrderItems;
    Handle<Views::NKindPanel> m_OrderReward;

    Handle<Node> m_ShopPanel;
    Handle<ScrollPanelVertical<ItemForSale>> m_ShopList;
    Handle<ui::LearnArrowView> m_LearnArrow;

    Handle<Node> m_RewardPopup;
    Handle<Views::NKindPanel> m_RewardPopupItems;
    Handle<Views::TimerView> m_RewardPopupTimer;
    Tween m_PopupSequence;
    Handle<Node> m_SuccessPopup;
    Handle<Node> m_SuccessPurchase;
    Tween m_SuccessSequence;
};

}  // namespace Festivals
}  // namespace quoffles
