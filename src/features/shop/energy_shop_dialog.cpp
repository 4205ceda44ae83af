/*
 * Fills a short dialog with energy foods and one video card in a sideways row, above buttons that
 * lead to travelling and fishing. BuildCard makes the widgets and binds the handles, so it must
 * have run before UpdateContext or RefreshElement, which use those handles without testing them.
 * UpdateContext sets balances, cards and buttons anew from the player, the data tables and the
 * ports. A tapped card goes to Close, and its data reaches the handler that Open wrapped around
 * the caller's.
 */
#include "features/shop/energy_shop_dialog.h"

#include <algorithm>

#include "core/data/data_registry.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/values/kinds.h"
#include "core/values/requirement_ports.h"
#include "economy/player/player.h"
#include "economy/views/nkind_view.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "features/shop/shop_element.h"
#include "features/shop/shop_result_handler.h"
#include "objects/buildings/building_ports.h"
#include "ui/kit/kit.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {
namespace {

using namespace ui;

// Names the building both for the test that shows the fishing button and for the help that the
// button opens.
constexpr char kFishingBuilding[] = "bl_fishing_tackle";

}  // namespace

void EnergyShopDialog::Open(const ShowEnergyShop& request) {
    Show(ShopDialogResultHandler::OnShopDialogResult(request.onResult));
}

void EnergyShopDialog::BuildCard(ui::Card& card) {
    const ElementTemplate cardTemplate =
        ShopDialogElement::Template([this](const ShopDialogElementData& data) { Close(data); });
    card.Title("energy_shop_title")
        .Body(Row(ShopDialogElement::Money("coins", "Coins").Bind(m_CoinsLabel),
                  ShopDialogElement::Money("gold", "Gold").Bind(m_GoldLabel)),
              Element("List",
                      [this, cardTemplate](Node& node) {
                          node.Add<ScrollView>(kHorizontal).AddContent();
                          m_ScrollPanel = node.Add<ScrollPanel<ShopDialogElementData>>(cardTemplate, 1);
                          m_ScrollPanel->SetSpacing({ShopDialogElement::kSpacing, 0});
                          // A row of snacks, each card no wider than its price button needs.
                          m_ScrollPanel->SetCellSize(
                              {ShopDialogElement::kNarrowest, ShopDialogElement::kSize.y});
                          m_ScrollPanel->FitToViewport(ShopDialogElement::kSize.y);
                      })
                  .Height(ShopDialogElement::kSize.y)
                  .Wide(),
              Row(TextButton("bt_travel", Hue::Blue)
                      .Named("Travel")
                      .Bind(m_TravelButton)
                      .OnClick(*this, [this] { OnTravelButtonClick(); })
                      .Hidden(),
                  TextButton("bt_fishing", Hue::Blue)
                      .Named("Fishing")
                      .Bind(m_FishingButton)
                      .OnClick(*this, [this] { OnFishingButtonClick(); })
                      .Hidden()));
}

void EnergyShopDialog::DialogWillShow() {
    DisableInteraction();
    // Not a routine of the showing, which starts before the dialog is seen; only the latest showing's counts.
    StartTask(EnableInteractionLater(++m_Showings));
    ResultDialog::DialogWillShow();
}

// Waits out the blind time and then acts only for the latest showing. If showing 2 begins while
// the task of showing 1 still waits, that task finds m_Showings at 2 and does nothing, so the
// second showing gets its full second.
Routine EnergyShopDialog::EnableInteractionLater(int showing) {
    co_await Seconds(kBlindTime);
    if (showing == m_Showings) EnableInteraction();
}

void EnergyShopDialog::UpdateContext() {
    if (const auto& player = Player::Instance()) {
        m_CoinsLabel->SetObservableProperty({Kinds::kCoins, player->Coins().Value()}, player->Coins());
        m_GoldLabel->SetObservableProperty({Kinds::kGold, player->Gold().Value()}, player->Gold());
    }
    UpdateItems();
    UpdateButtons();
}

void EnergyShopDialog::UpdateItems() {
    std::vector<ShopDialogElementData> items;
    const auto& player = Player::Instance();
    for (const Data::FoodItem& row : DataRegistry::Get<Data::Food>().Items()) {
        // A food that is no longer sold still appears while the player holds some of it; without a
        // player only the foods on sale are listed.
        if (row.canBuy || (player && player->GetStorage().GetValue(row.kind) > 0))
            items.push_back({&row, 0, {}});
    }
    // Added without a condition, so the list has at least this card.
    items.push_back({&Data::RewardedVideos::GetItem(), 0, {}});
    for (ShopDialogElementData& item : items) item.order = 0;
    // The elements themselves carry order 0 and no price, so the comparison is given temporary
    // ones that hold the order of each row in its table.
    std::ranges::sort(items, [](const ShopDialogElementData& a, const ShopDialogElementData& b) {
        return ShopOfferOrder()({a.item, a.item->order, {}}, {b.item, b.item->order, {}});
    });
    m_ScrollPanel->UpdateItems(items, true);
}

void EnergyShopDialog::UpdateButtons() {
    const auto& travel = Port<TravelShortcut>::Get();
    m_TravelButton->SetActive(travel && travel->IsTravelOpen());
    const auto& board = Port<BoardFacts>::Get();
    // Only the presence of a finished level counts, not its number; with no port the button stays
    // hidden.
    m_FishingButton->SetActive(board && board->FinishedBuildingLevel(kFishingBuilding).has_value());
}

void EnergyShopDialog::OnTravelButtonClick() {
    Dismiss();
    if (const auto& travel = Port<TravelShortcut>::Get()) travel->SwitchToTravelScene();
}

void EnergyShopDialog::OnFishingButtonClick() {
    Dismiss();
    if (const auto& help = Port<BuildingHelp>::Get()) help->FishingHelp(kFishingBuilding);
}

void EnergyShopDialog::RefreshElement(std::string_view kind) {
    // Assigning a card its own data again is what redraws it. A kind that no card shows leaves
    // everything as it is.
    if (IBaseElement<ShopDialogElementData>* element =
            m_ScrollPanel->FindElement([kind](const IBaseElement<ShopDialogElementData>& shown) {
                return shown.Data().item->kind == kind;
            })) {
        element->AssignData(element->Data());
    }
}

const std::vector<ShopDialogElementData>& EnergyShopDialog::Items() const {
    // Stands in until BuildCard has made the panel; it is static because the caller gets a
    // reference.
    static const std::vector<ShopDialogElementData> kNone;
    return m_ScrollPanel ? m_ScrollPanel->Items() : kNone;
}

}  // namespace quoffles
