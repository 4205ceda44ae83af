#pragma once

#include "engine/animation/tween.h"
#include "features/tiger_house/tiger_house_service.h"
#include "features/tiger_house/tiger_house_view_data.h"
#include "objects/buildings/building_requests.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;
namespace Views {
class TimerView;
}
namespace ui {
class BarView;
}

/// The tiger's house: the cards of the running exchange, each asking for some of one kind against tiger
/// coins, with the chest and its countdown beside them. Once every slot is traded the chest is opened and
/// tapped until each reward has sprung out, and taken; then the dialog counts down to the next exchange.
/// Whatever the service announces (an exchange drawn, over or moved by a fast-forward) shows at once.
class TigerHouseDialog final : public SwipePanelDialog {
public:
    void Open(const ShowTigerHouse&) { Show(); }

    const TigerHouseViewData& Data() const { return m_Data; }

    void OnItemExchangeButtonClick(int index);
    /// Leads to where the card's kind is had, once the card has shown that it lacks some.
    void OnItemExchangeCardClick(int index);
    void OnOpenRewardButtonClick();
    /// One more reward springs out of the opened chest.
    void OnChestClick();
    void OnTakeRewardButtonClick();
    /// Admin only: adds what the open cards lack. Throws while admin features are off.
    void OnAdminAddResourcesClick();

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidShow() override;
    void DialogDidClose(bool dismissed) override;
    void OnDestroy() override;

    void Refresh();
    void RefreshExchange();
    void RefreshChest();
    void OnActiveExchangesChanged();

    TigerHouseViewData m_Data;
    bool m_AdminOn = false;
    Connection m_ExchangesChanged;
    Connection m_AdminWatch;

    Handle<Label> m_TigerCoinsText;
    Handle<Image> m_TigerCoinsIcon;
    Handle<Node> m_AdminAddResourcesButton;
    Handle<Node> m_ExchangePanel;
    Handle<Node> m_ExchangeCards;
    Handle<Node> m_OpenRewardPanel;
    Handle<Node> m_TakeRewardPanel;
    Handle<Image> m_Chest;
    Handle<Label> m_TapLabel;
    Handle<Node> m_Rewards;
    Handle<Node> m_TakeButton;
    Handle<Node> m_WaitingPanel;
    Handle<Views::TimerView> m_WaitingTimer;
};

}  // namespace quoffles
