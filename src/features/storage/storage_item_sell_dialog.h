#pragma once

#include <string>
#include <utility>

#include "core/values/price.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;

namespace Views {
class PriceView;
}

namespace ui {
class ButtonView;
class StepperView;
}  // namespace ui

/// What the sale dialog closes with: the kind and how many of it to sell.
using StorageItemSale = std::pair<std::string, int>;

/// Asks how many pieces of a stored kind to sell, at `price` each.
struct ShowStorageItemSellDialog {
    std::string kind;
    Price price;
    DialogResult<StorageItemSale> onResult;
};

/// A small card over the storage: the item, how many to sell (from 1 to what is held), and what they bring.
class StorageItemSellDialog final : public ResultDialog<StorageItemSale, SwipePanelDialog> {
public:
    void Open(const ShowStorageItemSellDialog& request);

    /// Applies the rule of the picker: at most what is held, and never below 1.
    void UpdateQuantity(int value);
    void OnIncButtonClick() { UpdateQuantity(m_SellAmount + 1); }
    void OnDecButtonClick() { UpdateQuantity(m_SellAmount - 1); }
    void OnDecTenButtonClick() { UpdateQuantity(m_SellAmount - 10); }

    const std::string& ItemKind() const { return m_ItemKind; }
    const Price& ItemPrice() const { return m_ItemPrice; }
    int SellAmount() const { return m_SellAmount; }
    int Available() const { return m_Available; }

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Small; }
    bool IsRefreshOnOrientationChanged() const override { return true; }

    std::string m_ItemKind;
    Price m_ItemPrice;
    int m_SellAmount = 1;
    int m_Available = 0;

    Handle<Image> m_Icon;
    Handle<ui::StepperView> m_Quantity;
    Handle<Views::PriceView> m_SellPrice;
    Handle<ui::ButtonView> m_Sell;
};

}  // namespace quoffles
