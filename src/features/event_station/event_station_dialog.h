#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/values/nkind.h"
#include "engine/animation/tween.h"
#include "features/event_station/event_station_requests.h"
#include "features/production/production_dialog.h"
#include "quests/help/help_requests.h"
#include "ui/skins/key_data.h"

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
class BarView;
class Card;
class ButtonView;
}  // namespace ui

namespace EventStation {

class GameEvent;

/// The screen of the event station. A header with the event's time left, its currency and the price of its
/// speed-up; then either the order board, with the event's level and its progress, a card for each open order
/// and one with a plus while a slot is free, and the selected order's goods and reward or the two ways to buy
/// a new order; or, once the next level is reached, the gift box that is tapped open item by item. It gives
/// the skinnable parts below it the key "event{level}" of the running event.
class EventStationDialog final : public ProductionDialog, public Skinnables::IKeyProvider {
public:
    enum class OrderCardSelectionOptions { Default = 0, First = 1, Last = 2, WithoutOrder = 3 };

    void Open(const ShowEventStation& request);
    void Preset(const PresetEventStation& preset);

    /// Which card the next refresh selects; back to Default after it.
    OrderCardSelectionOptions CardSelectionOptions = OrderCardSelectionOptions::Default;

    // ---- What the player taps
    void OnSpeedupButtonClick();
    void OnGoldSpeedupButtonClick();
    void OnSendOrderButtonClick();
    void OnTakeRewardButtonClick();
    void OnOrderCardClicked(int index);
    void OnNavigationArrowClick(int step);
    void OnGiftboxButtonTap();

    // ---- What it shows
    /// -1 for none.
    int SelectedCardIndex() const { return m_SelectedCardIndex; }
    /// The order of the selected card, or null on the empty card.
    const Order* SelectedOrder() const;
    bool ShowsGiftbox() const;
    int ShownRewardItems() const { return m_ShownItemsCount; }

    Skinnables::KeyData& Key() override { return m_Key; }
    /// The goods of the selected order, or the speed-up's price on the empty card.
    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override { RefreshOrdersView(); }

    void UpdateContext() override;

private:
    struct Card {
        Handle<Node> root;
        Handle<Image> content;
        Handle<Node> plus;
        Handle<Node> ready;
        Handle<Node> frame;
    };

    void BuildCard(ui::Card& card) override;
    /// As high as the orders or the gift box that it shows.
    ui::CardSize Size() const override { return ui::CardSize::Medium; }
    void RefreshOffers() override { RefreshOrdersView(); }
    void DialogWillClose(bool dismissed) override;

    GameEvent* Event() const;
    void RefreshHeader();
    void SyncCounters(std::string_view kind);
    void RefreshTitle();
    void RefreshContents();
    void RefreshOrdersView();
    void RefreshProgress();
    void PopulateCards();
    Card& CardAt(int index);
    void SelectCard(int index, bool force);
    void ShowOrderDetails(const Order& order);
    void ShowEmptySlot();
    void ResetGiftbox(const std::vector<NKind>& reward);
    void UseSpeedup(const NKind& price);
    void ShowNoEvent();
    void OnStorageValueChanged(std::string_view kind);

    Skinnables::KeyData m_Key;
    Handle<ui::Card> m_Card;
    Connection m_StorageListener;
    Connection m_OrdersListener;

    // The header.
    Handle<Node> m_Header;
    Handle<Node> m_TimerPlate;
    Handle<Image> m_TimerIcon;
    Handle<Views::TimerView> m_Timer;
    Handle<Views::NKindView> m_Counter1;
    Handle<Views::NKindView> m_Counter2;

    // The order board.
    Handle<Node> m_OrdersView;
    Handle<Label> m_LevelLabel;
    Handle<Node> m_ProgressBar;
    Handle<ui::BarView> m_ProgressFill;
    Tween m_ProgressTween;
    Handle<Node> m_MaxLevelReached;
    Handle<Node> m_CardsContainer;
    std::vector<Card> m_Cards;
    int m_SelectedCardIndex = -1;
    Handle<Node> m_OrderDetails;
    Handle<Label> m_OrderTitle;
    Handle<Views::NKindPanel> m_OrderReward;
    Handle<CostPanel> m_OrderItems;
    Handle<Node> m_EmptyOrders;
    Handle<Views::TimerView> m_EmptyOrdersTimer;
    Handle<ui::ButtonView> m_Speedup;
    Handle<ui::ButtonView> m_GoldSpeedup;
    Handle<Image> m_SpeedupIcon;
    Handle<Label> m_SpeedupAmount;
    Handle<Label> m_GoldSpeedupAmount;

    // The gift box.
    Handle<Node> m_GiftboxView;
    Handle<Node> m_Giftbox;
    Handle<Button> m_GiftboxButton;
    Handle<Node> m_GiftboxTop;
    Handle<Node> m_RevealedItems;
    Handle<Views::NKindPanel> m_RevealedPanel;
    Handle<Node> m_TapLabel;
    Handle<Node> m_TakeRewardButton;
    std::vector<NKind> m_Reward;
    int m_ShownItemsCount = 0;
    Tween m_Lid;
};

}  // namespace EventStation
}  // namespace quoffles
