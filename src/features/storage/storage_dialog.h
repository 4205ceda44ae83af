#pragma once

#include <optional>
#include <string>

#include "features/storage/storage_items.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/lists/list_element.h"
#include "ui/lists/scroll_panel.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;

namespace ui {
class ButtonView;
class DropdownView;
class LearnArrowView;
class TabsView;
}  // namespace ui

/// One card of the storage: the picture with the count, the name, the comfort of decor, and its buttons.
class StorageDialogElement final : public BaseElement<StorageDialogElementData> {
public:
    /// The whole card, for a list's template; the big one of decor has room for two buttons.
    static ui::Element Template(bool big);

    void AssignData(const StorageDialogElementData& data) override;
    const std::string& Kind() const { return Data().Kind(); }

    Handle<Image> icon;
    Handle<ui::ButtonView> button;
    Handle<ui::ButtonView> auxSellButton;
    Handle<Label> nameText;
    Handle<Label> numberText;
    Handle<Label> comfortPointsText;

private:
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();

    Handle<Node> m_ComfortPlate;
};

/// What the player holds, by main tab and sub-tab, with a button on each card to plant, place, sell or use
/// it. A pressed button closes the storage with the card's record, which StorageDialogResultHandler acts on.
class StorageDialog final : public ResultDialog<StorageDialogElementData, SwipePanelDialog> {
public:
    using Tab = StorageTab;

    void Open(const ShowStorage& request);

    /// The main tab of that index has been chosen.
    void OnTabChanged(int mainIndex);
    /// The sub-tab of that index has been chosen.
    void OnDrop(int subtab);
    void OnMainButtonClick(const StorageDialogElement& element);
    void OnAuxSellButtonClick(const StorageDialogElement& element);

    /// Lists the current page anew, from its start when asked.
    void RefreshCurrentTab(bool resetPosition);
    /// Shows the card of that kind with what the player holds of it now.
    void RefreshElement(const std::string& kind);

    Tab CurrentTab() const { return m_CurrentTab; }
    const std::vector<StorageDialogElementData>& Items() const { return m_List->Items(); }
    /// Decor and tiles have larger cards.
    bool UsesBigTemplate() const { return m_List == m_BigList; }
    const std::string& HelpKind() const { return m_HelpKind; }
    /// The card on screen of that kind, or null.
    StorageDialogElement* FindElement(const std::string& kind) const;

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidClose(bool dismissed) override;

    using List = ScrollPanelVertical<StorageDialogElementData>;

    void UpdateItems(Tab tab, bool resetPosition);
    void UseBigTemplate(bool big);
    /// Brings the card that help points at into view, when help points at one.
    void ScrollToHelp();
    void LoadOptions(int mainIndex);
    void AttachHelpCallbacks();
    void DetachHelpCallbacks();

    std::optional<Tab> m_InitialTab;
    std::string m_HelpKind;
    Tab m_CurrentTab = Tab::GOODS;
    int m_CurrentSubtab = 0;
    /// The main tab's toggle is on: false from a close until the next showing has chosen the page.
    bool m_TabChosen = false;

    Handle<ui::TabsView> m_Tabs;
    Handle<ui::DropdownView> m_Dropdown;
    Handle<Label> m_Coins;
    Handle<List> m_SmallList;
    Handle<List> m_BigList;
    /// The one of the two that is shown.
    Handle<List> m_List;
    Handle<Node> m_Empty;
    Handle<ui::LearnArrowView> m_LearnArrow;
    Connection m_Visible;
    Connection m_Invisible;
};

}  // namespace quoffles
