#pragma once

#include <utility>

#include "ui/dialogs/dialog_result.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;

namespace Data {
struct RareItem;
}

namespace ui {
class ButtonView;
class StepperView;
}  // namespace ui

/// What the exchange dialog closes with: the dish, and how many pieces of it to eat.
using KCalExchange = std::pair<const Data::RareItem*, int>;

/// Asks how many pieces of a dish to turn into kcal. `item` outlives the dialog: it is a row of the tables.
struct ShowKCalExchangeDialog {
    const Data::RareItem* item = nullptr;
    DialogResult<KCalExchange> onResult;
};

/// A small card over the kcal dialog: the dish, how many to eat (from 1 to what is held), and the kcal that
/// they give.
class KCalExchangeDialog final : public ResultDialog<KCalExchange, SwipePanelDialog> {
public:
    void Open(const ShowKCalExchangeDialog& request);

    /// At most what is held, and never below 1.
    void UpdateQuantity(int value);
    void OnIncButtonClick() { UpdateQuantity(m_Quantity + 1); }
    void OnDecButtonClick() { UpdateQuantity(m_Quantity - 1); }
    void OnDecTenButtonClick() { UpdateQuantity(m_Quantity - 10); }

    const Data::RareItem* Item() const { return m_Item; }
    int Quantity() const { return m_Quantity; }
    int Available() const { return m_Available; }

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Small; }
    // One layout serves both shapes, so a turn keeps the chosen count rather than start again at 1.
    void DialogDidClose(bool dismissed) override;

    const Data::RareItem* m_Item = nullptr;
    int m_Quantity = 1;
    int m_Available = 0;

    /// The dish's name, which may be too long for the ribbon.
    Handle<Label> m_Title;
    Handle<Image> m_Icon;
    Handle<ui::StepperView> m_Stepper;
    Handle<Label> m_KcalSummary;
    Handle<ui::ButtonView> m_Exchange;
};

}  // namespace quoffles
