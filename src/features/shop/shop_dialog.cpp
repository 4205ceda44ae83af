/*
 * Runs the shop: tabs, a drop-down of subtabs and a scrolling list of offers gathered from the
 * data tables. Opening and refreshing go through SwitchTab, the player's own taps through
 * OnTabChanged and OnSubtabChanged, and all of them lead to UpdateItems, which collects, sorts and
 * shows the rows of the current tab and subtab. m_ManualSwitching tells the code's own switches
 * from the player's, so that only the latter drop the help. m_HelpKind holds the kind that help
 * asked for until the player turns elsewhere or the dialog closes. The arrow that marks its card
 * becomes a child of that card, so it has to be taken back before the list is refilled.
 */
#include "features/shop/shop_dialog.h"

#include <algorithm>

#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/data/items/decorations.h"
#include "core/data/items/goods.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/values/current_event.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/player/player_ports.h"
#include "economy/views/nkind_view.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/base/port.h"
#include "engine/base/text.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "features/shop/shop_element.h"
#include "features/shop/shop_result_handler.h"
#include "quests/help/quest_help.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {
namespace {

using namespace ui;

/// Room for the drop-down and the timer of an event or a sale beside it.
constexpr float kHeaderWidthOnItsSide = 640;
// With 110 the lift is 49.5, and the arrow's upper end stands 49.5 + 55 = 104.5 above the card's
// top; the space above the first row is that less the card's margin.
constexpr float kArrowSize = 110;
/// The arrow of help stands this far above the top of the card that it points at.
constexpr float kArrowLift = kArrowSize * 0.45f;
/// Above the first row, room for the arrow beyond the card's margin.
constexpr float kArrowReach = kArrowLift + kArrowSize / 2 - ShopDialogElement::kMargin;

/// The caption keys of the tabs, by tab.
constexpr std::array<std::string_view, ShopTabs::kCount> kTabCaptions = {
    "tab_plants", "tab_decor", "tab_bonus", "tab_resources", "tab_event", "tab_sale"};

// Rows with a mirror are the ones that AddDecor(true) lists for the guests' subtab; the event and
// sale tabs leave them out.
bool IsPlainDecor(const Data::DecorItem& row) {
    return row.garbageMirror.empty();
}

// An event with exactly 0 left counts as finished. The null test has to stand first, as it keeps
// the call off a null pointer.
bool IsNullOrFinished(const IGameEvent* gameEvent) {
    return !gameEvent || gameEvent->TimeUntilFinish() <= 0;
}

}  // namespace

// ---- Opening

void ShopDialog::Open(const ShowShop& request) {
    // Used only when the shop is not yet open; otherwise it is dropped on return and the handler
    // of the first opening stays in force.
    DialogResult<ShopDialogElementData> wrapped =
        ShopDialogResultHandler::OnShopDialogResult(request.onResult);
    if (IsOpen()) {
        // Asked again while it is open, as help does: it only turns to the tab.
        if (request.tab) {
            // Set before the switch, because SwitchTab refills the list and scrolls to this kind.
            // A blank kind leaves an earlier one standing.
            if (!IsBlank(request.helpKind)) m_HelpKind = request.helpKind;
            SwitchTab(request.tab->tab, request.tab->subtab);
        }
        return;
    }
    if (request.tab) {
        Show(std::move(wrapped), *request.tab, request.helpKind);
    } else {
        // Without a tab in the request, the shop comes up with the tab and subtab it remembers.
        Show(std::move(wrapped));
    }
}

void ShopDialog::Open(const ShowCoinShop& /*request*/) {
    Open(ShowShop{.tab = Tabs::Resources::COINS});
}

void ShopDialog::Open(const ShowPlantShop& request) {
    ShowShop shop{.tab = Tabs::Plants::ALL};
    if (request.onChosen) {
        // Holds its own copy of the callback, since it runs after this call has returned. The
        // player may have turned to another tab and chosen something else, so the cast lets only
        // plants through to the callback, while the answer is true either way.
        shop.onResult = [onChosen = request.onChosen](const ShopDialogElementData& data) {
            if (const auto* plant = dynamic_cast<const Data::PlantItem*>(data.item)) onChosen(*plant);
            return true;
        };
    }
    Open(shop);
}

void ShopDialog::Show(DialogResult<ShopDialogElementData> result, ShopTab tab, std::string_view helpKind) {
    if (IsOpen()) return;
    // The tab is stored before the base class shows the dialog, so that UpdateContext finds it
    // when it runs.
    m_CurrentTab = tab.tab;
    m_CurrentSubtab = tab.subtab;
    // Otherwise UpdateContext could turn to the event's tab on a first opening in place of the one
    // asked for.
    m_TryOpeningEventTab = false;
    if (!IsBlank(helpKind)) m_HelpKind = helpKind;
    ResultDialog::Show(std::move(result));
}

// Only sets what the next refresh will show; the list is not touched here. Clearing
// m_FirstTimeOpened keeps UpdateContext from preferring the event's tab over this one.
void ShopDialog::SetOpenTab(ShopTab tab) {
    m_CurrentTab = tab.tab;
    m_CurrentSubtab = tab.subtab;
    m_FirstTimeOpened = false;
}

// ---- What is offered

bool ShopDialog::ItemIsAvailableForPurchase(const Data::StorageItem& row) {
    // Tested before anything else, so not even a plant that the player holds gets past it.
    if (!row.IsItemAvailable(CurrentEvent(), false)) return false;
    const auto& player = Player::Instance();
    // Seeds already held are offered even when the row can't be bought, which is why this comes
    // before the canBuy test.
    if (row.type == Data::ItemType::Plant && player && player->GetStorage().GetValue(row.kind) > 0)
        return true;
    if (!row.canBuy) return false;
    // Only treasures have a buying limit; for other rows canBuy has settled it.
    if (const auto* treasure = dynamic_cast<const Data::ShopTreasureItem*>(&row))
        return CanBuyMoreItems(*treasure);
    return true;
}

bool ShopDialog::CanBuyMoreItems(const Data::ShopTreasureItem& row) {
    const auto& player = Player::Instance();
    // Without a player there are no purchases to hold against the limit, and the answer is no.
    return player && player->CanPurchaseWithLimits(row.kind, row.buyLimit);
}

Price ShopDialog::GetDiscountedPriceForItem(const Data::StorageItem& row) {
    const Price price = row.GetPrice(CurrentEvent());
    const auto* saleItem = dynamic_cast<const Data::ISaleItem*>(&row);
    const auto& sales = Port<SalePrices>::Get();
    // The price is lowered only when sale prices are provided and the row is of a kind that can be
    // on sale; otherwise the price for the current event stands.
    return sales && saleItem ? sales->DiscountedPrice(price, *saleItem) : price;
}

ShopDialogElementData ShopDialog::CreateDialogElementDataFromItem(const Data::StorageItem& row,
                                                                  int increment) {
    // Keeps the address of the row, so the data table must outlive the list that shows it. The
    // increment shifts the row's place: order 5 with an increment of 100 is sorted as 105.
    return {&row, row.order + increment, GetDiscountedPriceForItem(row)};
}

bool ShopDialog::IsTabAvailable(int tab) {
    // The event and sale tabs are answered here and below before the range test, which would let
    // them through at any time.
    if (tab == Tabs::FESTIVAL) return !IsNullOrFinished(CurrentEvent());
    if (tab == Tabs::SALE) {
        const auto& sale = Port<RunningSale>::Get();
        return sale && sale->SaleTimeLeft().has_value();
    }
    // Takes in the tabs that are always there and turns away numbers outside the range, such as -1
    // or kCount.
    return tab >= 0 && tab < Tabs::kCount;
}

// For building level 3 this gives "event3", and the shop's variant below gives "event_shop3".
std::string ShopDialog::EventIconDefault(const IGameEvent& gameEvent) {
    return fmt::format("event{0}", gameEvent.Item().buildingLevel);
}

std::string ShopDialog::EventIconForShop(const IGameEvent& gameEvent) {
    return fmt::format("event_shop{0}", gameEvent.Item().buildingLevel);
}

const std::vector<ShopDialogElementData>& ShopDialog::Items() const {
    static const std::vector<ShopDialogElementData> kNone;
    return m_ScrollPanel ? m_ScrollPanel->Items() : kNone;
}

const ShopDialogElement* ShopDialog::PointedCard() const {
    // The card counts only while the arrow is showing, so a handle left from earlier isn't taken
    // for a pointed card.
    return m_LearnArrow && m_LearnArrow->IsActiveSelf() ? m_PointedCard.Get() : nullptr;
}

// ---- The layout

void ShopDialog::BuildCard(ui::Card& card) {
    std::vector<Element> tabs;
    for (int tab = 0; tab < Tabs::kCount; ++tab) {
        // Only a first picture: InitView replaces it with the event's own icon while an event
        // runs.
        const std::string_view sprite = tab == Tabs::FESTIVAL ? "glyph_clock" : "";
        tabs.push_back(
            Tab(kTabCaptions[static_cast<std::size_t>(tab)], sprite).Named(fmt::format("Tab{0}", tab)));
    }
    const Element header =
        Column(Row(ShopDialogElement::Money("coins", "Coins").Bind(m_Coins),
                   ShopDialogElement::Money("gold", "Gold").Bind(m_Gold),
                   ShopDialogElement::Money("coins", "EventCoins").Bind(m_EventCoins).Hidden())
                   .Named("MoneyPanel"),
               ui::Tabs(std::move(tabs)).Named("Tabs").Bind(m_TabsController).Wide(),
               Row(Dropdown().Named("Subtabs").Bind(m_Dropdown),
                   Tappable(Plate(Picture(kIconSize).Named("FestivalIcon").Bind(m_FestivalPanelIcon),
                                  Views::Timer().Bind(m_FestivalTimer)))
                       .Named("FestivalPanel")
                       .Bind(m_FestivalPanel)
                       .OnClick(*this, [this] { OnGameEventHeaderClick(); })
                       .Hidden(),
                   Plate(Text("tab_sale", kNameText.OnOneLine()), Views::Timer().Bind(m_SaleTimer))
                       .Named("SalePanel")
                       .Bind(m_SalePanel)
                       .Hidden()))
            .Named("Header")
            .Align(Spot::kTop)
            .OnTurn(ShopHeaderTurn(kHeaderWidthOnItsSide));
    // Each card's tap comes back through OnClick, which closes the shop with that card's data as
    // the result.
    const ElementTemplate cardTemplate =
        ShopDialogElement::Template([this](const ShopDialogElementData& data) { OnClick(data); });
    const Element list =
        Element("List", [this, cardTemplate](Node& node) {
            node.Add<ScrollView>(kVertical).AddContent();
            m_ScrollPanel = node.Add<ScrollPanelVertical<ShopDialogElementData>>(cardTemplate, 1);
            m_ScrollPanel->SetSpacing({ShopDialogElement::kSpacing, ShopDialogElement::kSpacing});
            m_ScrollPanel->FitToViewport(ShopDialogElement::kNarrowest);
            // Leaves space above the first row, so that an arrow on a card there has somewhere to
            // stand.
            m_ScrollPanel->SetLeading(kArrowReach);
            m_ScrollPanel->evItemDidBecomeVisible.Connect(
                *this,
                [this](const ShopDialogElementData& data, IBaseElement<ShopDialogElementData>& element) {
                    // The cast holds because the panel makes its cards from the template above.
                    OnItemVisible(data, static_cast<ShopDialogElement&>(element));
                });
            m_ScrollPanel->evItemDidBecomeInvisible.Connect(*this, [this](const ShopDialogElementData& data) {
                // Compares addresses, not contents: the arrow goes only when the row that left is
                // the very one the pointed card holds.
                if (m_PointedCard && &m_PointedCard->Data() == &data) HideLearnArrow();
            });
        }).Fill();
    card.Title("shop_title").Body(Stack(header, list).Align(Spot::kTop).Fill());

    // The arrow that points at the card that the help asked for; it rides on that card.
    Node& arrow = Picture("glyph_arrow_down", kArrowSize).Named("LearnArrow").AddTo(card.GetNode());
    // The arrow is a child of a card without being part of its content, so it must not take up
    // room among the other children.
    arrow.Require<Box>().SetIgnoresLayout(true);
    arrow.SetActive(false);
    m_LearnArrow = arrow;

    m_TabsController->evSelected.Connect(*this, [this](int tab) { OnTabChanged(tab); });
    m_Dropdown->evSelected.Connect(*this, [this](int subtab) { OnSubtabChanged(subtab); });
    // UpdateItems fills this list anew each time and empties it with clear, which keeps the
    // capacity, so refills of up to 512 rows need no new memory for it.
    m_TmpElementsData.reserve(512);
}

// ---- Showing and refreshing

void ShopDialog::DialogWillShow() {
    // Update compares against these two, so they are set before the dialog is seen.
    m_FestivalShown = IsTabAvailable(Tabs::FESTIVAL);
    m_SaleShown = IsTabAvailable(Tabs::SALE);
    ResultDialog::DialogWillShow();
}

void ShopDialog::DialogDidClose(bool dismissed) {
    // Without this the next opening would scroll to the old kind and point at it again.
    m_HelpKind.clear();
    HideLearnArrow();
    ResultDialog::DialogDidClose(dismissed);
}

void ShopDialog::Update() {
    // An event or a sale that comes or goes while the shop is open changes its tabs at once.
    if (!IsOpen()) return;
    // The refresh sets both flags through InitView, so a change causes one refresh and not one for
    // each frame. If the tab on view was the one that went, SwitchTab falls back to the plants.
    if (IsTabAvailable(Tabs::FESTIVAL) != m_FestivalShown || IsTabAvailable(Tabs::SALE) != m_SaleShown) {
        UpdateContext();
    }
}

void ShopDialog::UpdateContext() {
    // Comes first, so that the tabs of an event or a sale are shown or hidden before one of them
    // is selected.
    InitView();
    if (!m_HelpKind.empty()) HideLearnArrow();
    if (m_FirstTimeOpened && m_TryOpeningEventTab) {
        // Cleared even when no event is running, so the event's tab is tried once only and later
        // refreshes keep to the current tab.
        m_FirstTimeOpened = false;
        if (IsTabAvailable(Tabs::FESTIVAL)) {
            SwitchTab(Tabs::FESTIVAL, 0);
            return;
        }
    }
    SwitchTab(m_CurrentTab, m_CurrentSubtab);
}

void ShopDialog::InitView() {
    if (const auto& player = Player::Instance()) {
        m_Coins->SetObservableProperty({Kinds::kCoins, player->Coins().Value()}, player->Coins());
        m_Gold->SetObservableProperty({Kinds::kGold, player->Gold().Value()}, player->Gold());
    }
    for (int tab = 0; tab < Tabs::kCount; ++tab) {
        Node& node = m_TabsController->At(tab).GetNode();
        Element::Part<Label>(*node.Find("Caption"))
            .SetText(Lang::GetString(kTabCaptions[static_cast<std::size_t>(tab)]));
    }

    const IGameEvent* gameEvent = CurrentEvent();
    m_FestivalShown = !IsNullOrFinished(gameEvent);
    Node& festivalTab = m_TabsController->At(Tabs::FESTIVAL).GetNode();
    m_FestivalPanel->SetActive(m_FestivalShown);
    festivalTab.SetActive(m_FestivalShown);
    m_EventCoins->GetNode().SetActive(m_FestivalShown);
    // The flag is true only for an event that exists, so gameEvent may be used freely inside.
    if (m_FestivalShown) {
        m_FestivalTimer->StartTimer(gameEvent->TimeUntilFinish(), true);
        const std::string icon = EventIconForShop(*gameEvent);
        Images::GetImage(m_FestivalPanelIcon, icon);
        Images::GetImage(Element::Part<Image>(*festivalTab.Find("Icon")), icon);
        const std::string& currency = gameEvent->Item().currency;
        const auto& player = Player::Instance();
        // The balance of the event's own currency, which lies in the player's storage; 0 is shown
        // when there is no player.
        m_EventCoins->SetNKind({currency, player ? player->GetStorage().GetValue(currency) : 0});
    }

    const auto& sale = Port<RunningSale>::Get();
    const std::optional<int> saleLeft = sale ? sale->SaleTimeLeft() : std::nullopt;
    // A sale counts as running while a time is given at all, even 0. IsTabAvailable asks the same
    // question, and the two must agree or Update would refresh again and again.
    m_SaleShown = saleLeft.has_value();
    m_TabsController->At(Tabs::SALE).GetNode().SetActive(m_SaleShown);
    m_SalePanel->SetActive(m_SaleShown);
    if (saleLeft) m_SaleTimer->StartTimer(*saleLeft, true);
}

// ---- Tabs

const std::vector<DropdownView::Option>& ShopDialog::SubtabOptions(int tab) {
    // An empty optional means not built yet, while an empty list means that the tab has no
    // subtabs, as with the plants, the event and the sale. Each list is built on first use and
    // kept.
    std::optional<std::vector<DropdownView::Option>>& options = m_Options.at(static_cast<std::size_t>(tab));
    if (!options) {
        const auto option = [](std::string_view key, std::string icon) {
            return DropdownView::Option{Lang::GetString(key), std::move(icon)};
        };
        options.emplace();
        // The place of an option in its list is the subtab number, with 0 for everything, so the
        // order must match the subtab constants that UpdateItems tests.
        switch (tab) {
            case Tabs::RESOURCES:
                *options = {option("tab_all", "icon_subcategory_all"),
                            option("tab_money", "icon_subcategory_coins"),
                            option("tab_material_rares", "icon_subcategory_materials"),
                            option("tab_other_rares", "icon_subcategory_other")};
                break;
            case Tabs::DECOR:
                *options = {option("tab_all", "icon_subcategory_all"),
                            option("tab_decor", "icon_subcategory_decor"),
                            option("tab_tile", "icon_subcategory_tile"),
                            option("tab_guests", "icon_subcategory_for_guests")};
                break;
            case Tabs::BONUSES:
                *options = {option("tab_all", "icon_subcategory_all"),
                            option("tab_energy", "icon_subcategory_energy"),
                            option("tab_tools", "icon_subcategory_instruments"),
                            option("tab_fertilizer", "icon_subcategory_fertilizers")};
                break;
            default:
                break;
        }
    }
    return *options;
}

void ShopDialog::SwitchTab(int tab, int subtab) {
    // Selecting below can call OnTabChanged and OnSubtabChanged. With the flag up they stop short
    // of dropping the help kind and of filling the list, which is done once at the end.
    m_ManualSwitching = true;
    // Catches a tab that has gone as well as a number out of range. It must come before
    // SubtabOptions, which indexes by tab.
    if (!IsTabAvailable(tab)) {
        tab = Tabs::Plants::ALL.tab;
        subtab = Tabs::Plants::ALL.subtab;
    }
    if (m_TabsController->Selected() != tab) m_TabsController->Select(tab);
    const std::vector<DropdownView::Option>& options = SubtabOptions(tab);
    // The tab may already be current, as Show sets it, while the drop-down still holds another tab's options.
    if (m_DropdownTab != tab) {
        m_Dropdown->SetOptions(options);
        m_DropdownTab = tab;
    }
    m_CurrentTab = tab;
    // Brings the subtab into range: with four options 7 becomes 3 and -1 becomes 0. A tab without
    // options is handled apart, as the upper bound would be -1, below the lower one.
    m_CurrentSubtab = options.empty() ? 0 : std::clamp(subtab, 0, static_cast<int>(options.size()) - 1);
    m_Dropdown->Select(m_CurrentSubtab);
    m_Dropdown->GetNode().SetActive(!options.empty());
    UpdateItems();
    // Lowered only after the last selection, so that the next change counts as the player's.
    m_ManualSwitching = false;
}

void ShopDialog::OnTabChanged(int tab) {
    // SwitchTab may select a tab that Show has already made current; then there is nothing to do
    // here, and SwitchTab sees to the drop-down itself.
    if (tab == m_CurrentTab) return;
    m_CurrentTab = tab;
    const std::vector<DropdownView::Option>& options = SubtabOptions(tab);
    m_Dropdown->SetOptions(options);
    // Tells SwitchTab that the drop-down already holds this tab's options, so it doesn't set them
    // a second time.
    m_DropdownTab = tab;
    m_Dropdown->GetNode().SetActive(!options.empty());
    // SwitchTab chooses the subtab and fills the list itself.
    if (m_ManualSwitching) return;
    // The player turns elsewhere: the help's pointer has done its work.
    m_HelpKind.clear();
    // A tab that the player turns to starts with everything, whatever subtab was chosen on the
    // last one.
    m_Dropdown->Select(0);
    m_CurrentSubtab = 0;
    UpdateItems();
}

void ShopDialog::OnSubtabChanged(int subtab) {
    m_CurrentSubtab = subtab;
    // SwitchTab is still at work and will fill the list when both tab and subtab are settled.
    if (m_ManualSwitching) return;
    m_HelpKind.clear();
    UpdateItems();
}

// ---- The list

void ShopDialog::AddItems(const auto& table, int increment) {
    // Works for any table whose rows are storage items; this is the way in for plants and tiles,
    // which need no further filter.
    for (const auto& row : table.Items()) {
        if (ItemIsAvailableForPurchase(row))
            m_TmpElementsData.push_back(CreateDialogElementDataFromItem(row, increment));
    }
}

void ShopDialog::AddDecor(bool mirror) {
    for (const Data::DecorItem& row : DataRegistry::Get<Data::Decors>().Items()) {
        // Skips the rows of the other sort. With mirror false a plain row compares true with false
        // and stays; with mirror true the same row compares equal and is passed over.
        if (IsPlainDecor(row) == mirror || !ItemIsAvailableForPurchase(row)) continue;
        m_TmpElementsData.push_back(CreateDialogElementDataFromItem(row));
    }
}

void ShopDialog::AddFood() {
    const auto& player = Player::Instance();
    for (const Data::FoodItem& row : DataRegistry::Get<Data::Food>().Items()) {
        // Goes by canBuy and the player's stock alone, without ItemIsAvailableForPurchase, so a
        // food that is held stays in the list though it can't be bought.
        if (row.canBuy || (player && player->GetStorage().GetValue(row.kind) > 0)) {
            m_TmpElementsData.push_back(CreateDialogElementDataFromItem(row));
        }
    }
}

void ShopDialog::AddRewardedVideo() {
    // The video has no price, and its place comes from the fixed order 6 instead of the row's own.
    m_TmpElementsData.push_back({&Data::RewardedVideos::GetItem(), 6, std::nullopt});
}

void ShopDialog::AddTreasures(const std::function<bool(const Data::ShopTreasureItem&)>& filter,
                              int increment) {
    for (const Data::ShopTreasureItem& row : DataRegistry::Get<Data::ShopTreasures>().Items()) {
        // The filter sees only rows that can be bought now, so it needs to decide no more than
        // whether they belong to the subtab.
        if (ItemIsAvailableForPurchase(row) && filter(row)) {
            m_TmpElementsData.push_back(CreateDialogElementDataFromItem(row, increment));
        }
    }
}

void ShopDialog::AddRareTreasures(Data::ItemType type) {
    const auto& rares = DataRegistry::Get<Data::RareItems>();
    AddTreasures(
        [&](const Data::ShopTreasureItem& row) {
            // The type is read from the rare item of the same kind, not from the treasure row. A
            // treasure without such an entry is left out.
            const Data::RareItem* rare = rares.FindItem(row.kind);
            return rare && rare->type == type;
        },
        0);
}

void ShopDialog::AddEventRows(const IGameEvent& gameEvent) {
    const int id = gameEvent.Item().id;
    for (const Data::PlantItem& row : DataRegistry::Get<Data::Plants>().Items()) {
        // Matches the number of this event, so rows that belong to another event stay out.
        if (row.IsEventItem(id) && ItemIsAvailableForPurchase(row))
            m_TmpElementsData.push_back(CreateDialogElementDataFromItem(row));
    }
    for (const Data::DecorItem& row : DataRegistry::Get<Data::Decors>().Items()) {
        if (IsPlainDecor(row) && row.IsEventItem(id) && ItemIsAvailableForPurchase(row)) {
            m_TmpElementsData.push_back(CreateDialogElementDataFromItem(row));
        }
    }
    for (const Data::TileItem& row : DataRegistry::Get<Data::Tiles>().Items()) {
        if (row.IsEventItem(id) && ItemIsAvailableForPurchase(row))
            m_TmpElementsData.push_back(CreateDialogElementDataFromItem(row));
    }
    // The increment is added to the treasures' order before sorting, which shifts them against the
    // plants, decorations and tiles of the same tab.
    AddTreasures([id](const Data::ShopTreasureItem& row) { return row.IsEventItem(id); }, kTreasureIncrement);
}

// Gathers decorations, tiles and treasures marked for the sale; plants are not looked at.
void ShopDialog::AddSaleRows() {
    for (const Data::DecorItem& row : DataRegistry::Get<Data::Decors>().Items()) {
        if (IsPlainDecor(row) && row.IsSale && ItemIsAvailableForPurchase(row)) {
            m_TmpElementsData.push_back(CreateDialogElementDataFromItem(row));
        }
    }
    for (const Data::TileItem& row : DataRegistry::Get<Data::Tiles>().Items()) {
        if (row.IsSale && ItemIsAvailableForPurchase(row))
            m_TmpElementsData.push_back(CreateDialogElementDataFromItem(row));
    }
    AddTreasures([](const Data::ShopTreasureItem& row) { return row.IsSale; }, kTreasureIncrement);
}

void ShopDialog::UpdateItems() {
    // Has to come before the panel gets new rows: the arrow may be a child of one of its cards and
    // must not share that card's fate.
    HideLearnArrow();
    m_TmpElementsData.clear();
    const int sub = m_CurrentSubtab;
    // Keeps treasures of any event out of the ordinary tabs; AddEventRows lists those of the
    // current one.
    const auto nonEvent = [](const Data::ShopTreasureItem& row) { return !row.IsEventItem(); };
    using enum Data::ItemType;
    switch (m_CurrentTab) {
        case Tabs::PLANTS:
            AddItems(DataRegistry::Get<Data::Plants>());
            break;
        case Tabs::DECOR:
            // Subtab 0 gathers all three groups, and any other number just its own. Nothing below
            // removes duplicates, so groups that can be gathered together must not share a row.
            if (sub == 0 || sub == Tabs::Decor::DECOR.subtab) AddDecor(false);
            if (sub == 0 || sub == Tabs::Decor::TILES.subtab) AddItems(DataRegistry::Get<Data::Tiles>());
            if (sub == 0 || sub == Tabs::Decor::GUESTS.subtab) AddDecor(true);
            break;
        case Tabs::BONUSES:
            if (sub == 0 || sub == Tabs::Bonuses::ENERGY.subtab) {
                AddFood();
                AddRewardedVideo();
            }
            if (sub == 0 || sub == Tabs::Bonuses::TOOLS.subtab) {
                // A treasure counts as a tool when its origin is the kind of one of the
                // supertools; its own kind isn't compared.
                AddTreasures(
                    [&](const Data::ShopTreasureItem& row) {
                        return nonEvent(row) &&
                               std::ranges::any_of(PlayerInventory::kSupertools,
                                                   [&](const auto& tool) { return tool.kind == row.origin; });
                    },
                    0);
            }
            if (sub == 0 || sub == Tabs::Bonuses::FERTILIZERS.subtab) {
                AddTreasures([&](const auto& row) { return nonEvent(row) && row.kind.starts_with("fe_"); },
                             0);
            }
            break;
        case Tabs::RESOURCES:
            if (sub == 0 || sub == Tabs::Resources::COINS.subtab) {
                // Coins are recognised by what the row gives in meta, since the kind of the row is
                // that of the offer.
                AddTreasures([&](const auto& row) { return nonEvent(row) && row.meta.kind == Kinds::kCoins; },
                             0);
            }
            if (sub == 0 || sub == Tabs::Resources::MATERIALS.subtab) {
                AddTreasures([&](const auto& row) { return nonEvent(row) && row.kind.starts_with("fr_"); },
                             0);
                // The order of the types has no bearing on the display, as the whole list is
                // sorted afterwards.
                for (const Data::ItemType type : {Wood, Stone, Grass, Travel, Festival1, Fish, Crab, Mine,
                                                  Mailbox, Craft, Cook, Flower}) {
                    AddRareTreasures(type);
                }
            }
            if (sub == 0 || sub == Tabs::Resources::OTHER.subtab) {
                AddRareTreasures(Special);
                AddRareTreasures(Festival1Special);
                AddTreasures([](const auto& row) { return row.kind.starts_with("lu_"); }, 0);
            }
            break;
        case Tabs::FESTIVAL:
            if (const IGameEvent* gameEvent = CurrentEvent()) AddEventRows(*gameEvent);
            break;
        case Tabs::SALE:
            AddSaleRows();
            break;
        default:
            break;
    }
    // The groups were appended one after another, so this sort is what merges them into one order.
    std::ranges::sort(m_TmpElementsData, ShopOfferOrder());
    if (m_CurrentTab == Tabs::PLANTS) {
        // The seeds that can be sown now come first, and the locked ones after them, each by its order.
        std::vector<ShopDialogElementData> locked;
        // A plant with no unmet requirement stays, and the others are copied out before they are
        // erased. Sorted plants 1, 2, 3 with 2 locked become 1, 3, 2.
        std::erase_if(m_TmpElementsData, [&locked](const ShopDialogElementData& data) {
            if (Requirement::TestRequirements(data.item->requirements).empty()) return false;
            locked.push_back(data);
            return true;
        });
        m_TmpElementsData.insert(m_TmpElementsData.end(), locked.begin(), locked.end());
    }
    m_ScrollPanel->UpdateItems(m_TmpElementsData, true);
    m_TmpElementsData.clear();
    if (!m_HelpKind.empty()) {
        // Comes after the rows are in the panel, which has to hold the card to scroll to.
        // OnItemVisible places the arrow once that card comes into view.
        m_ScrollPanel->ScrollToItem(
            [this](const ShopDialogElementData& data) { return data.ElementKind() == m_HelpKind; });
    }
}

void ShopDialog::RefreshElement(std::string_view kind) {
    if (IBaseElement<ShopDialogElementData>* element =
            m_ScrollPanel->FindElement([kind](const IBaseElement<ShopDialogElementData>& shown) {
                return shown.Data().item->kind == kind;
            })) {
        element->AssignData(element->Data());
    }
}

// ---- The learn arrow

void ShopDialog::OnItemVisible(const ShopDialogElementData& data, ShopDialogElement& element) {
    // Help may name either the kind of the row or the kind that its element stands for, so both
    // are compared.
    if (m_HelpKind.empty() || (data.item->kind != m_HelpKind && data.ElementKind() != m_HelpKind)) return;
    // When several cards match, the first to come into view keeps the arrow.
    if (PointedCard()) return;
    m_PointedCard = element;
    Node& arrow = *m_LearnArrow;
    // As a child of the card the arrow scrolls along with it and needs no moving of its own.
    arrow.SetParent(element.GetNode());
    // Drawn after the cards of the row above, into whose margin it reaches.
    if (const Node* list = element.GetNode().Parent()) element.GetNode().SetSiblingIndex(list->ChildCount());
    // Over the card's top edge, where it hides no part of what the card says.
    arrow.Require<Box>().Pin(Spot::kTop, {0, kArrowLift});
    arrow.SetActive(true);
}

void ShopDialog::HideLearnArrow() {
    // There is no arrow before BuildCard has run.
    if (!m_LearnArrow) return;
    m_LearnArrow->SetActive(false);
    // Back under the dialog's card, the arrow no longer depends on a card of the list and can be
    // used for the next one.
    m_LearnArrow->SetParent(Card().GetNode());
    m_PointedCard = nullptr;
}

// ---- Choices

void ShopDialog::OnClick(const ShopDialogElementData& data) {
    Close(data);
}

void ShopDialog::OnGameEventHeaderClick() {
    Dismiss();
    // The way to the event's building leads over the board, so the shop is dismissed first;
    // without the help the tap just closes it.
    if (const auto& help = QuestHelp::Instance()) help->ToBuild("bl_event_station");
}

std::function<void(Node& node, bool isVertical)> ShopHeaderTurn(float width) {
    // Takes the width by value, because the returned function is called later, when the screen
    // turns.
    return [width](Node& node, bool isVertical) {
        Box& box = node.Require<Box>();
        // Starts from the hint in force, so whatever else it holds is kept and only the three
        // values below change.
        SizeHint hint = box.Hint(kHorizontal);
        // On its side it keeps to its width, unless what it holds needs more, and the list beside it takes
        // all the rest.
        hint.flexible = isVertical ? 1.0f : 0.0f;
        // Upright, both bounds are lifted and the header stretches. On its side with a width of
        // 640, both are 640 and the stretch is 0.
        hint.atLeast = isVertical ? std::nullopt : std::optional<float>(width);
        hint.limit = isVertical ? std::nullopt : std::optional<float>(width);
        box.SetHint(kHorizontal, hint);
    };
}

}  // namespace quoffles
