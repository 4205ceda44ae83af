#pragma once

#include <vector>

#include "core/values/nkind.h"
#include "economy/player/player_requests.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Label;

namespace ui {
class ButtonView;
}

/// Says what a payment lacked: a slot for each missing kind with the amount still wanting. When one kind
/// alone is missing, it also says what that is, and, where it can be bought, leads to the bank or the shop.
class OutOfResourcesDialog final : public SwipePanelDialog {
public:
    void Open(const ShowOutOfResources& request);

    const std::vector<NKind>& Items() const { return m_Items; }
    /// Whether the kind can be bought somewhere: a currency, or a treasure of the shop.
    static bool CanBeBought(std::string_view kind);

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Small; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void OnBuyButtonClick();

    std::vector<NKind> m_Items;
    Handle<Node> m_Container;
    Handle<Label> m_DescriptionLabel;
    Handle<ui::ButtonView> m_BuyButton;
};

}  // namespace quoffles
