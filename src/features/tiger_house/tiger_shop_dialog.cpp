/*
 * Shows the tiger's shop and turns a tap on a card into the dialog's result. A choice of tab or
 * sub-tab and an update of the context go the same way: CreateViewData() builds fresh data into
 * m_Data, then Refresh() paints the widgets from it. The widgets are bound in BuildCard(), so that
 * has to run before Refresh() has data to paint. The items in m_Data point at those that
 * TigerShopCatalogue owns and are good only while they live.
 */
#include "features/tiger_house/tiger_shop_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/items/decorations.h"
#include "core/data/items/shop_entries.h"
#include "core/values/kindable.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "economy/views/view_elements.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "features/shop/shop_dialog.h"
#include "features/shop/shop_result_handler.h"
#include "features/tiger_house/tiger_shop_catalogue.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {
namespace {

using namespace ui;
using namespace TigerShopTabs;

/// The cards read in rows from left to right, as many abreast as the list's width holds at the narrowest,
/// which leaves room for the price button.
constexpr Vec2 kCardSize{400, 440};
constexpr float kNarrowestCard = 328;
constexpr float kPictureSize = 128;
/// The tabs and the drop-down stand in a column beside the list on its side.
constexpr float kHeaderWidthOnItsSide = 440;

/// The picture beside a sub-tab in the drop-down: a good of its group.
std::string_view SubtabSprite(std::string_view subtab) {
    // "tab_all" has no entry and so gets an empty sprite name. The views returned point at
    // literals, so they stay valid after the call.
    static constexpr std::pair<std::string_view, std::string_view> kSprites[] = {
        {tab_cook_rares, "ra_pancakes"}, {tab_craft_rares, "ra_rope"},    {tab_special, "TigerCoins"},
        {tab_travel, "ra_acorn"},        {tab_material_rares, "ra_wood"}, {tab_decor, "dc_sundial"},
        {tab_tile, "tl_cobble"},
    };
    for (const auto& [kind, sprite] : kSprites) {
        if (kind == subtab) return sprite;
    }
    return {};
}

// Finds a part by the name it was given in Template(), so a name changed there must be changed in
// AssignData() too.
template <class T>
T& PartOf(const Node& node, std::string_view name) {
    return Element::Part<T>(Element::Below(node, name));
}

/// A card of the tiger's shop: the picture and name of the good, its lock, the count of a pack, the comfort
/// of a decoration and its price in tiger coins.
class TigerShopItemView final : public BaseElement<ShopDialogElementData>, public IKindable {
public:
    explicit TigerShopItemView(std::function<void(const ShopDialogElementData&)> onChosen)
        : m_OnChosen(std::move(onChosen)) {}

    // Describes a card once for the list to build as many as it needs; each built card gets its
    // own copy of onChosen.
    static ElementTemplate Template(std::function<void(const ShopDialogElementData&)> onChosen) {
        const Element face = Tappable(
            Tile(Text(kNameText.Sized(34)).Named("Name").Wide(),
                 Picture(kPictureSize)
                     .Named("Icon")
                     .Corner(Spot::kBottomRight, Text(kCaptionText.Sized(38)).Named("Quantity").Hidden())
                     .Corner(Spot::kBottomLeft, Picture("glyph_lock", kIconSize).Named("Lock").Hidden()),
                 Plate(Picture("comfort", 40), Text(kNameText.Sized(34).OnOneLine()).Named("ComfortText"))
                     .Named("Comfort")
                     .Hidden(),
                 Spacer(), Views::PriceButton().Named("PriceView"))
                .Gap(kSmallGap / 2)
                .Fill());
        // The card's face and the price button inside it are separate buttons, so both are
        // connected to Choose(); with the first alone, a click on the price would not reach it
        // from here.
        const auto build = face.Then([onChosen](Node& node) {
            auto& card = node.Add<TigerShopItemView>(onChosen);
            node.Require<Button>().evClicked.Connect(card, [&card] { card.Choose(); });
            Element::Below(node, "PriceView").FindInChildren<Button>()->evClicked.Connect(card, [&card] {
                card.Choose();
            });
        });
        return {build, kCardSize, "TigerShopCard"};
    }

    std::string GetKind() const override { return Data().ElementKind(); }

    // Sets each optional part on or off for the new item, so a card that is given other data shows
    // no lock, count or comfort of the item before.
    void AssignData(const ShopDialogElementData& data) override {
        SetData(data);
        // Data is the namespace here, although the card also has a method Data(): a name before ::
        // is looked up among namespaces and types, not functions.
        const Data::StorageItem& item = *data.item;
        const std::string kind = data.ElementKind();
        Node& node = GetNode();
        node.SetName(kind);
        // Any requirement returned counts as a lock. It changes the looks alone, a lock sign and a
        // half-transparent picture; Choose() does not ask about it.
        const bool locked = !Requirement::TestRequirements(item.requirements).empty();
        Element::Below(node, "Lock").SetActive(locked);
        Image& icon = PartOf<Image>(node, "Icon");
        Images::GetImage(icon, kind);
        icon.SetColor(Color::White().WithAlpha(locked ? 0.5f : 1.f));
        PartOf<Label>(node, "Name").SetText(Lang::GetString(kind));
        PartOf<Views::PriceView>(node, "PriceView").SetPrice(item.price);

        const auto* treasure = dynamic_cast<const Data::ShopTreasureItem*>(&item);
        Label& quantity = PartOf<Label>(node, "Quantity");
        // A pack of 5 shows "x5", while a single good shows no count. Items that are not treasures
        // have no pack, so the label is hidden for them.
        quantity.GetNode().SetActive(treasure && treasure->meta.count >= 2);
        if (treasure) quantity.SetText(fmt::format("x{0}", treasure->meta.count));

        const auto* comfort = dynamic_cast<const Data::IComfort*>(&item);
        // The comfort is limited to decorations and tiles, whatever else may implement IComfort. A
        // comfort of 3 reads "+3".
        const bool placed = comfort && (dynamic_cast<const Data::DecorItem*>(&item) ||
                                        dynamic_cast<const Data::TileItem*>(&item));
        Element::Below(node, "Comfort").SetActive(placed);
        if (placed) PartOf<Label>(node, "ComfortText").SetText(fmt::format("+{0}", comfort->comfort));
    }

private:
    // Hands over the data that the card holds at the moment of the tap, not the data it was first
    // given.
    void Choose() {
        if (m_OnChosen) m_OnChosen(Data());
    }

    std::function<void(const ShopDialogElementData&)> m_OnChosen;
};

}  // namespace

const std::vector<TigerShopDialog::TabItemData>& TigerShopDialog::TabItemDatas() {
    // The order matters, since tabs and sub-tabs are passed around as indexes into this table:
    // sub-tab 2 of "tab_resources" is "tab_travel". The names must equal those in the catalogue's
    // group tables, which are compared by text.
    static const std::vector<TabItemData> kTabs{
        {tab_products, {tab_all, tab_cook_rares, tab_craft_rares}},
        {tab_resources, {tab_all, tab_special, tab_travel, tab_material_rares}},
        {tab_decor, {tab_all, tab_decor, tab_tile}},
    };
    return kTabs;
}

// ---- The data

TigerShopViewData TigerShopDialog::CreateViewData(const std::optional<TigerShopViewData>& previous,
                                                  const std::string& helpKind) {
    TigerShopViewData data;
    const auto& catalogue = TigerShopCatalogue::Instance();
    const auto& tabs = TabItemDatas();
    // The help kind outranks the previous choice. It leaves activeSubtab at 0, which is "tab_all",
    // so the good is listed whichever group it belongs to. Without a catalogue, or for a kind on
    // no tab, the shop falls back to the products.
    if (!helpKind.empty()) {
        data.activeTab = catalogue ? catalogue->TabOf(helpKind) : std::string();
        if (data.activeTab.empty()) {
            Log::Error("not detected activeTabKind, HelpKind='{0}'", helpKind);
            data.activeTab = tab_products;
        }
    } else if (previous) {
        // Only the choice of tab and sub-tab is carried over; the coins and the items are read
        // anew below.
        data.activeTab = previous->activeTab;
        data.activeSubtab = previous->activeSubtab;
    } else {
        data.activeTab = tabs.front().m_Kind;
    }
    const auto& player = Player::Instance();
    data.TigerCoins = player ? player->GetStorage().GetValue(Kinds::kTigerCoins) : 0;

    const auto tab = std::ranges::find(tabs, data.activeTab, &TabItemData::m_Kind);
    // A tab name outside the table, the empty one included, throws here before the catalogue is
    // asked.
    if (tab == tabs.end())
        throw std::invalid_argument(fmt::format("bad activeTabKind='{0}'", data.activeTab));
    // A sub-tab index out of range becomes an empty name, for which TabItems() returns nothing.
    // "tab_decor" has three sub-tabs, so index 3 gives an empty list and not an exception.
    const bool inRange =
        data.activeSubtab >= 0 && data.activeSubtab < static_cast<int>(tab->m_Subtabs.size());
    const std::string subtab = inRange ? tab->m_Subtabs[static_cast<std::size_t>(data.activeSubtab)] : "";
    if (catalogue) {
        for (const Data::StorageItem* item : catalogue->TabItems(data.activeTab, subtab)) {
            // Availability is tested at each rebuild because the catalogue caches its items
            // without regard to it.
            if (ShopDialog::ItemIsAvailableForPurchase(*item))
                data.items.push_back({.item = item, .order = item->order, .discountedPrice = std::nullopt});
        }
    }
    data.HelpKind = helpKind;
    return data;
}

// ---- Showing

void TigerShopDialog::Open(const ShowTigerShop& request) {
    if (IsOpen()) {
        // Help asked again while the shop is open: it turns to the tab that sells the kind.
        if (!request.helpKind.empty()) {
            m_HelpKind = request.helpKind;
            UpdateContext();
        }
        return;
    }
    // Set before Show(), so that the kind is in place when UpdateContext() builds the data.
    m_HelpKind = request.helpKind;
    Show(ShopDialogResultHandler::OnShopDialogResult({}));
}

// Forgetting the data makes the next opening start on the first tab, as CreateViewData() then has
// nothing previous to follow. It also turns OnSubtabChanged() and Refresh() into no-ops until
// there is data again.
void TigerShopDialog::DialogDidClose(bool dismissed) {
    m_Data.reset();
    m_HelpKind.clear();
    ResultDialog::DialogDidClose(dismissed);
}

void TigerShopDialog::UpdateContext() {
    // The old data goes in as the previous choice, so an update keeps the player's tab and
    // sub-tab. While m_HelpKind is set it wins, and each update returns to that kind's tab.
    m_Data = CreateViewData(m_Data, m_HelpKind);
    Refresh();
}

void TigerShopDialog::SetActiveTabAndRefresh(const std::string& tab, int subtab) {
    // Has to be cleared before the data is made: CreateViewData() prefers a help kind to the
    // previous tab and would undo the player's choice.
    m_HelpKind.clear();
    // Works on a copy because `tab` may refer to the activeTab inside m_Data, as it does from
    // OnSubtabChanged(). m_Data is replaced only after the name has been copied. Before any data
    // exists the copy starts from defaults.
    TigerShopViewData previous = m_Data.value_or(TigerShopViewData{});
    previous.activeTab = tab;
    previous.activeSubtab = subtab;
    m_Data = CreateViewData(previous, m_HelpKind);
    Refresh();
}

void TigerShopDialog::OnTabChanged(int tab) {
    const auto& tabs = TabItemDatas();
    if (tab < 0 || tab >= static_cast<int>(tabs.size())) return;
    // The sub-tab goes back to 0, since an index means something else on another tab: 3 is
    // "tab_material_rares" among the resources and is out of range among the products.
    SetActiveTabAndRefresh(tabs[static_cast<std::size_t>(tab)].m_Kind, 0);
}

void TigerShopDialog::OnSubtabChanged(int subtab) {
    if (m_Data) SetActiveTabAndRefresh(m_Data->activeTab, subtab);
}

void TigerShopDialog::OnItemClick(const ShopDialogElementData& data) {
    // The chosen card's data becomes the result of the dialog; nothing is charged here.
    Close(data);
}

// ---- The view

void TigerShopDialog::BuildCard(ui::Card& card) {
    std::vector<Element> tabs;
    // One tab is made for each table entry, in the same order. OnTabChanged() and Refresh() rely
    // on this when they use a widget's index in the table.
    for (const TabItemData& tab : TabItemDatas()) tabs.push_back(Tab(tab.m_Kind).Named(tab.m_Kind));
    const Element header =
        Column(Plate(Picture(52).Then([](Node& node) {
                   Images::GetImage(Element::Part<Image>(node), Kinds::kTigerCoins);
               }),
                     Text(kNameText.OnOneLine()).Named("TigerCoins").Bind(m_TigerCoinsText))
                   .Named("Coins"),
               ui::Tabs(std::move(tabs)).Named("Tabs").Bind(m_Tabs).Wide(),
               Dropdown().Named("Subtabs").Bind(m_SubtabDropdown))
            .Named("Header")
            .Align(Spot::kTop)
            .OnTurn(ShopHeaderTurn(kHeaderWidthOnItsSide));
    // The callback holds a plain `this`, so the cards must not outlive the dialog.
    const ElementTemplate cardTemplate =
        TigerShopItemView::Template([this](const ShopDialogElementData& data) { OnItemClick(data); });
    const Element list =
        Layers(Element("List",
                       [this, cardTemplate](Node& node) {
                           node.Add<ScrollView>(kVertical).AddContent();
                           m_ScrollPanel =
                               node.Add<ScrollPanelVertical<ShopDialogElementData>>(cardTemplate, 1);
                           m_ScrollPanel->SetSpacing({kSmallGap, kSmallGap});
                           m_ScrollPanel->FitToViewport(kNarrowestCard);
                       })
                   .Fill(),
               EmptyNote("tiger_shop_empty").Named("Empty").Bind(m_Empty).Hidden())
            .Fill();
    card.Title("bl_fair_pavillion").Body(Stack(header, list).Align(Spot::kTop).Fill());
    // These connections follow Body() because they use m_Tabs and m_SubtabDropdown, which are
    // bound as the elements above are built.
    m_Tabs->evSelected.Connect(*this, [this](int tab) { OnTabChanged(tab); });
    m_SubtabDropdown->evSelected.Connect(*this, [this](int subtab) { OnSubtabChanged(subtab); });
}

void TigerShopDialog::Refresh() {
    if (!m_Data) return;
    const TigerShopViewData& data = *m_Data;
    const auto& tabs = TabItemDatas();
    const auto tab = std::ranges::find(tabs, data.activeTab, &TabItemData::m_Kind);
    // An unknown tab becomes -1, which leaves the tab selection as it is and hides the drop-down,
    // while the coins and the list are still painted.
    const int tabIndex = tab == tabs.end() ? -1 : static_cast<int>(tab - tabs.begin());
    if (tabIndex < 0) Log::Warning("not found ActiveTab");
    // The captions are set at each refresh, so they follow what Lang returns at that time.
    for (int i = 0; i < m_Tabs->Count(); ++i) {
        Element::Part<Label>(*m_Tabs->At(i).GetNode().Find("Caption"))
            .SetText(Lang::GetString(tabs[static_cast<std::size_t>(i)].m_Kind));
    }
    // After a tap the widget already stands on this tab and is left alone. The call is for a tab
    // that the data chose, as when help asks for a kind sold elsewhere.
    if (tabIndex >= 0 && m_Tabs->Selected() != tabIndex) m_Tabs->Select(tabIndex);

    // The drop-down only where the tab has more than "tab_all".
    const bool subtabs = tab != tabs.end() && std::ranges::any_of(tab->m_Subtabs, [](const std::string& s) {
                             return s != tab_all;
                         });
    m_SubtabDropdown->GetNode().SetActive(subtabs);
    if (subtabs) {
        std::vector<DropdownView::Option> options;
        for (const std::string& subtab : tab->m_Subtabs)
            options.push_back({Lang::GetString(subtab), std::string(SubtabSprite(subtab))});
        // The options are replaced before the selection, because activeSubtab counts within the
        // new tab's list.
        m_SubtabDropdown->SetOptions(std::move(options));
        m_SubtabDropdown->Select(data.activeSubtab);
    }
    m_TigerCoinsText->SetText(fmt::format("{0}", data.TigerCoins));
    m_ScrollPanel->UpdateItems(data.items, true);
    // The note covers both a tab with nothing to buy now and a missing catalogue, as each leaves
    // the items empty.
    m_Empty->SetActive(data.items.empty());
    // Comes after UpdateItems(), since the card looked for is among the items just handed over.
    // Once the player picks a tab the help kind is empty, and the list is no longer pulled to that
    // card.
    if (!data.HelpKind.empty()) {
        m_ScrollPanel->ScrollToItem(
            [&](const ShopDialogElementData& item) { return item.ElementKind() == data.HelpKind; });
    }
}

}  // namespace quoffles
