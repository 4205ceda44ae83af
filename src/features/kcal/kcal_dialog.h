#pragma once

#include <string>
#include <vector>

#include "features/kcal/kcal_requests.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/lists/list_element.h"
#include "ui/lists/scroll_panel.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;

namespace Data {
struct RareItem;
}

namespace ui {
class ButtonView;
class LearnArrowView;
}  // namespace ui

/// One dish of the kcal dialog: its name and picture, the kcal that a piece gives, how many are held, and
/// the button that exchanges them. A dish that is not held is dimmed and has no button.
class KCalDialogElement final : public BaseElement<const Data::RareItem*> {
public:
    static ui::Element Template();

    void AssignData(const Data::RareItem* const& data) override;
    const std::string& Kind() const;

    Handle<Node> veil;
    Handle<Label> title;
    Handle<Label> availableCount;
    Handle<Label> kcal;
    Handle<Image> icon;
    Handle<ui::ButtonView> exchangeButton;

private:
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();
};

/// The cooked dishes that can be eaten for kcal, held ones first, and the player's kcal. Choosing one
/// closes it with the dish, which KCalDialogResultHandler turns into the exchange dialog while this one
/// stays open.
class KCalDialog final : public ResultDialog<const Data::RareItem*, SwipePanelDialog> {
public:
    /// Where the arrow of help stands from the middle of the dish's picture.
    static constexpr Vec2 kLearnArrowOffset{150, 0};

    void Open(const ShowKCalDialog& request);

    /// A dish to scroll to and point at; closing the dialog forgets it.
    const std::string& OpenKind() const { return m_OpenKind; }
    void SetOpenKind(std::string kind) { m_OpenKind = std::move(kind); }

    void OnExchangeButtonClick(const KCalDialogElement& card);

    /// The dishes listed, in their order.
    const std::vector<const Data::RareItem*>& Items() const;
    /// The card on screen of that kind, or null.
    KCalDialogElement* FindElement(std::string_view kind) const;
    ui::LearnArrowView& HelpArrow() const { return *m_LearnArrow; }

    /// Lists the dishes anew, with what the player holds now.
    void UpdateContext() override;

private:
    using List = ScrollPanelVertical<const Data::RareItem*>;

    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidClose(bool dismissed) override;

    void UpdateItems();
    void AttachCallbacks();
    void DetachCallbacks();

    std::string m_OpenKind;
    Handle<List> m_List;
    Handle<Node> m_Empty;
    Handle<Label> m_KcalsTotal;
    Handle<ui::LearnArrowView> m_LearnArrow;
    Connection m_Visible;
    Connection m_Invisible;
};

}  // namespace quoffles
