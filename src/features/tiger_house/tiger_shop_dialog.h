#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/shops/shop_offer.h"
#include "objects/buildings/building_requests.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/kit/dropdown.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Label;
template <class T>
class ScrollPanel;
namespace ui {
class TabsView;
}

/// What the tiger's shop shows: the tab and sub-tab, and the goods there that can be bought now.
struct TigerShopViewData {
    int TigerCoins = 0;
    std::string activeTab;
    int activeSubtab = 0;
    std::vector<ShopDialogElementData> items;
    /// The kind that quest help asked for, scrolled to while no tab has been chosen since the shop opened.
    std::string HelpKind;
};

/// The tiger's shop, where tiger coins buy rare goods, decorations and tiles. Three tabs, each with its
/// sub-tabs in a drop-down; choosing a card closes the shop with it, and the common shop flow charges and
/// delivers it.
class TigerShopDialog final : public ResultDialog<ShopDialogElementData, SwipePanelDialog> {
public:
    /// The tabs as they are shown, each with its sub-tabs, "tab_all" first.
    struct TabItemData {
        std::string m_Kind;
        std::vector<std::string> m_Subtabs;
    };
    static const std::vector<TabItemData>& TabItemDatas();

    /// With a help kind, opens on the tab that sells it and scrolls to it.
    void Open(const ShowTigerShop& request);

    /// The data for the tab and sub-tab of `previous`, or for the help kind, or for the first tab.
    static TigerShopViewData CreateViewData(const std::optional<TigerShopViewData>& previous,
                                            const std::string& helpKind);

    const std::optional<TigerShopViewData>& Data() const { return m_Data; }
    const std::string& HelpKind() const { return m_HelpKind; }

    void OnTabChanged(int tab);
    void OnSubtabChanged(int subtab);
    void OnItemClick(const ShopDialogElementData& data);

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidClose(bool dismissed) override;

    void SetActiveTabAndRefresh(const std::string& tab, int subtab);
    void Refresh();

    std::optional<TigerShopViewData> m_Data;
    std::string m_HelpKind;

    Handle<Label> m_TigerCoinsText;
    Handle<ui::TabsView> m_Tabs;
    Handle<ui::DropdownView> m_SubtabDropdown;
    Handle<ScrollPanel<ShopDialogElementData>> m_ScrollPanel;
    Handle<Node> m_Empty;
};

}  // namespace quoffles
