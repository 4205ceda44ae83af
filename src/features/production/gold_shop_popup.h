#pragma once

#include <string>
#include <string_view>

#include "economy/shops/shop.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;

/// The player's answer in the gold-shop popup.
enum class GoldShopPopupReturnValue {
    Find = 0,  ///< Where else can it be had?
    Buy = 1,   ///< For gold, now.
};

/// Offers a resource that the player is short of for gold. The caller buys it on Buy.
struct ShowGoldShopPopup {
    ItemForSale itemForSale;
    DialogResult<GoldShopPopupReturnValue> onResult;
};

/// A small card with the item, how many, their price in gold, and the two answers.
class GoldShopPopupDialog final : public ResultDialog<GoldShopPopupReturnValue, SwipePanelDialog> {
public:
    using ReturnValue = GoldShopPopupReturnValue;
    static constexpr std::string_view m_DefaultPriceFormat = R"(<size=120%><sprite name="{0}"></size>{1})";

    void Open(const ShowGoldShopPopup& request);

    /// The offer shown; kept until the next opening.
    ItemForSale itemForSale;
    /// With "{0}" for the currency's picture and "{1}" for the amount. Blank takes the default.
    std::string m_PriceFormat;
    std::string_view PriceFormat() const;

    void UpdateContext() override;

    void OnFindButtonClick() { Close(ReturnValue::Find); }
    void OnBuyButtonClick() { Close(ReturnValue::Buy); }

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Small; }
    bool IsRefreshOnOrientationChanged() const override { return true; }

    Handle<Label> m_ItemName;
    Handle<Image> m_ItemIcon;
    Handle<Label> m_CountLabel;
    Handle<Label> m_PriceLabel;
};

}  // namespace quoffles
