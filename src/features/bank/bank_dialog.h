#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>

#include "economy/player/player_requests.h"
#include "economy/purchases/gold_packs.h"
#include "engine/base/signal.h"
#include "ui/lists/list_element.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Button;
class DailyGiftPanel;
class Image;
class Label;
class ScrollView;

namespace Views {
class TimerView;
}

namespace Sales {
class DoubleGoldEvent;
}

/// What one card of the bank shows.
struct BankDialogElementData {
    const Data::GoldPackItem* goldPack = nullptr;
    bool isDoubleGoldEvent = false;
    std::string localizedPrice;
    /// The store is not ready yet: a waiting sign stands in for the price.
    bool wait = false;
    /// The store failed to start: there is no buy button.
    bool error = false;

    bool isBonus() const { return goldPack->bonus > 0; }
    /// The marked pack, outside a double-gold event.
    bool isHit() const { return goldPack->num == 4 && !isDoubleGoldEvent; }
};

/// One gold pack: its picture, the gold, the bonus on top and the price to buy it for.
class BankDialogElement final : public BaseElement<BankDialogElementData> {
public:
    /// The card, with this component on its root.
    static ui::Element Make(int index);

    void AssignData(const BankDialogElementData& data) override;

    /// The buy button was pressed.
    Signal<BankDialogElement&> Clicked;

    Handle<Node> backDecor;
    Handle<Node> backDecorOrange;
    Handle<Node> best;
    Handle<Label> bonusLabel;
    Handle<Label> countLabel;
    Handle<Label> priceLabel;
    Handle<Label> dubleGoldOldCountLabel;
    Handle<Label> dubleGoldNewCountLabel;
    Handle<Node> doubleGold2x;
    Handle<Node> doubleGoldPanel;
    Handle<Node> simpleGoldPanel;
    Handle<Node> bonusPanel;
    Handle<Image> Icon;
    Handle<Button> button;
    Handle<Node> waiter;
};

/// Where the player buys gold for real money, and takes the daily gift. The packs are priced by the store,
/// and show their double-gold variant while a double-gold event runs, or for the one pack at the player's
/// double-gold position. Buying closes the bank and starts the store's purchase; what it brings comes through
/// the purchase handlers.
class BankDialog final : public SwipePanelDialog {
public:
    static constexpr std::size_t kCards = 6;

    void Open(const ShowBank& request);

    void UpdateContext() override;
    void UpdatePurchasesContext(const Sales::DoubleGoldEvent* event);
    void UpdateDailyBonusContext();
    void ClearGrid();

    void OnPurchaseProductButtonClick(BankDialogElement& card);
    void OnIAPManagerInitialized(bool success);
    void OnCloseButtonClick() { Dismiss(); }

    /// The cards, shown or not, in order.
    const std::array<Handle<BankDialogElement>, kCards>& Elements() const { return m_Elements; }
    bool IAPInitFailed() const { return m_IAPInitFailed; }

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogWillShow() override;
    void DialogWillClose(bool dismissed) override;

    void El_Clicked(BankDialogElement& card) { OnPurchaseProductButtonClick(card); }
    std::string PriceText(const Data::GoldPackItem& row) const;

    std::array<Handle<BankDialogElement>, kCards> m_Elements;
    std::array<Connection, kCards> m_Clicks;
    Handle<Node> m_DoubleGoldHeaderPanel;
    Handle<Views::TimerView> m_DoubleGoldHeaderTimerView;
    Handle<DailyGiftPanel> m_DailyGift;
    Handle<Node> m_DailyGiftWell;
    Handle<ScrollView> m_Scroll;
    Connection m_IAPInitialized;
    Connection m_DoubleGoldStarted;
    Connection m_DoubleGoldEnded;
    bool m_IAPInitFailed = false;
    std::set<int> m_TmpHashSet;
};

}  // namespace quoffles
