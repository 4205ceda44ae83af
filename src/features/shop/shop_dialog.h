#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/items/item_type.h"
#include "economy/shops/shop_offer.h"
#include "features/hud/hud_requests.h"
#include "objects/buildings/building_requests.h"
#include "objects/crops/garden_ports.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/kit/dropdown.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class IGameEvent;
class Image;
class ShopDialogElement;
template <class T>
class ScrollPanel;

namespace Data {
struct ShopTreasureItem;
struct StorageItem;
}  // namespace Data
namespace Views {
class NKindView;
class TimerView;
}  // namespace Views
namespace ui {
class TabsView;
}

/// The game's shop: what the player can buy, by tab and sub-tab, filtered by what is available now (the
/// running event, the sale, the limits of purchases) and priced with the sale's discount. Choosing a card
/// closes it with that offer, which the shop's handling turns into a purchase, a mode or a video.
class ShopDialog final : public ResultDialog<ShopDialogElementData, SwipePanelDialog> {
public:
    using Tabs = ShopTabs;

    /// Videos for energy a day.
    static constexpr int RewardedVideosPerDayLimit = 3;
    /// Raises the treasures of the festival and sale tabs behind the plants, decorations and tiles.
    static constexpr int kTreasureIncrement = 10'000;

    /// Wraps the caller's handler in the shop's handling, and opens on the request's tab, or on the last one.
    void Open(const ShowShop& request);
    /// On the coins, as the counter of coins asks.
    void Open(const ShowCoinShop& request);
    /// On the seeds, handing the chosen one on once the plant mode has it.
    void Open(const ShowPlantShop& request);
    /// Opens on `tab`, pointing at `helpKind` there while this showing lasts.
    void Show(DialogResult<ShopDialogElementData> result, ShopTab tab, std::string_view helpKind = {});
    using ResultDialog::Show;

    ShopTab OpenTab() const { return {m_CurrentTab, m_CurrentSubtab}; }
    /// For the help that leads here before it opens the shop: the festival is then never chosen by itself.
    void SetOpenTab(ShopTab tab);

    /// Whether the row can be offered now: its event runs, it can be bought or (a seed) is held, and its
    /// limit of purchases is not reached.
    static bool ItemIsAvailableForPurchase(const Data::StorageItem& row);
    static bool CanBuyMoreItems(const Data::ShopTreasureItem& row);
    /// The row's price for the running event, after the running sale.
    static Price GetDiscountedPriceForItem(const Data::StorageItem& row);
    static ShopDialogElementData CreateDialogElementDataFromItem(const Data::StorageItem& row,
                                                                 int increment = 0);
    /// Whether the tab is offered now: the festival while an event runs, the sale while one is on.
    static bool IsTabAvailable(int tab);

    /// The names of the event's pictures.
    static std::string EventIconDefault(const IGameEvent& gameEvent);
    static std::string EventIconForShop(const IGameEvent& gameEvent);

    /// Draws the card of a row of that kind again, if it is in view.
    void RefreshElement(std::string_view kind);

    /// The offers listed now, in order.
    const std::vector<ShopDialogElementData>& Items() const;
    const std::string& HelpKind() const { return m_HelpKind; }
    /// The kind to point at when it opens next, as quest help presets it before it leads to a seedbed.
    void SetHelpKind(std::string kind) { m_HelpKind = std::move(kind); }
    /// The card that the learn arrow points at, or null.
    const ShopDialogElement* PointedCard() const;

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogWillShow() override;
    void DialogDidClose(bool dismissed) override;
    void Update() override;

    void InitView();
    void SwitchTab(int tab, int subtab);
    void UpdateItems();
    void OnTabChanged(int tab);
    void OnSubtabChanged(int subtab);
    void OnClick(const ShopDialogElementData& data);
    void OnGameEventHeaderClick();
    void HideLearnArrow();
    void OnItemVisible(const ShopDialogElementData& data, ShopDialogElement& element);

    const std::vector<ui::DropdownView::Option>& SubtabOptions(int tab);

    // The fills of the list.
    void AddItems(const auto& table, int increment = 0);
    void AddDecor(bool mirror);
    void AddFood();
    void AddRewardedVideo();
    void AddTreasures(const std::function<bool(const Data::ShopTreasureItem&)>& filter, int increment);
    void AddRareTreasures(Data::ItemType type);
    void AddEventRows(const IGameEvent& gameEvent);
    void AddSaleRows();

    int m_CurrentTab = Tabs::PLANTS;
    int m_CurrentSubtab = 0;
    bool m_ManualSwitching = false;
    bool m_FirstTimeOpened = true;
    bool m_TryOpeningEventTab = true;
    std::string m_HelpKind;
    std::vector<ShopDialogElementData> m_TmpElementsData;
    std::vector<std::optional<std::vector<ui::DropdownView::Option>>> m_Options{Tabs::kCount};
    /// The tab whose options the drop-down holds, -1 before any.
    int m_DropdownTab = -1;
    /// What the tabs showed at the last refresh, to refresh again when an event or a sale comes or goes.
    bool m_FestivalShown = false;
    bool m_SaleShown = false;

    Handle<Views::NKindView> m_Coins;
    Handle<Views::NKindView> m_Gold;
    Handle<Views::NKindView> m_EventCoins;
    Handle<ui::TabsView> m_TabsController;
    Handle<ui::DropdownView> m_Dropdown;
    Handle<Node> m_FestivalPanel;
    Handle<Image> m_FestivalPanelIcon;
    Handle<Views::TimerView> m_FestivalTimer;
    Handle<Node> m_SalePanel;
    Handle<Views::TimerView> m_SaleTimer;
    Handle<ScrollPanel<ShopDialogElementData>> m_ScrollPanel;
    Handle<Node> m_LearnArrow;
    Handle<ShopDialogElement> m_PointedCard;
};

/// For the OnTurn of a shop's header: it lies over the list upright, and is a column `width` wide beside it
/// on its side.
std::function<void(Node& node, bool isVertical)> ShopHeaderTurn(float width);

}  // namespace quoffles
