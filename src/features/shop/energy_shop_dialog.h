#pragma once

#include <vector>

#include "economy/player/player_requests.h"
#include "economy/shops/shop_offer.h"
#include "engine/base/port.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class ShopDialogElement;
template <class T>
class ScrollPanel;

namespace Views {
class NKindView;
}

/// The way to the travel map, which the energy shop offers as another source of energy. A Port, provided by
/// travel; without it the energy shop shows no travel button.
class TravelShortcut {
public:
    /// Travel is open to the player: its first quest has begun.
    virtual bool IsTravelOpen() const = 0;
    /// Saves, and switches to the travel map.
    virtual void SwitchToTravelScene() = 0;

protected:
    ~TravelShortcut() = default;
};

/// The short shop of energy that opens when energy runs out: every energy food that can be bought or is
/// held, the video for 60 energy, and the ways to travelling and fishing. A chosen card goes through the
/// shop's handling, at full price.
class EnergyShopDialog final : public ResultDialog<ShopDialogElementData, SwipePanelDialog> {
public:
    /// Taps in the first second after it pops up are ignored: the player was tapping at the board.
    static constexpr double kBlindTime = 1;

    void Open(const ShowEnergyShop& request);

    /// Draws the card of a row of that kind again, if it is in view.
    void RefreshElement(std::string_view kind);
    const std::vector<ShopDialogElementData>& Items() const;

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogWillShow() override;

    void UpdateItems();
    void UpdateButtons();
    void OnTravelButtonClick();
    void OnFishingButtonClick();
    Routine EnableInteractionLater(int showing);

    Handle<Views::NKindView> m_CoinsLabel;
    Handle<Views::NKindView> m_GoldLabel;
    Handle<ScrollPanel<ShopDialogElementData>> m_ScrollPanel;
    Handle<Node> m_TravelButton;
    Handle<Node> m_FishingButton;
    int m_Showings = 0;
};

}  // namespace quoffles
