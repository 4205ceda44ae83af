/*
 * Lets the player pick one of several crab orders and returns it as the dialog's result. Open
 * stores the request's orders, UpdateContext lays them out in a pool of tappable elements and
 * selects the first, and a tap moves the selection, which redraws title and goods. The selection
 * is an index into the orders, and element i shows order i, so both lists are read with the same
 * number. The button closes the dialog with the order if the player's storage covers its goods.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/visual.h"
#include "features/fishing/fishing_dialogs.h"
#include "features/production/production_dialog.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::Fishing {
namespace {

using namespace ui;

// Serves as the order kind to compare with, the image name and the language key of the title.
constexpr std::string_view kRandomCrab = "fs_random_base_crab";
constexpr float kOrderSize = 180;

/// Case-blind, as the letters go.
bool SortsAfter(std::string_view a, std::string_view b) {
    // Swapping the arguments turns "less than" into "sorts after"; names that differ in case alone
    // count as equal and give false. The cast matters because tolower is undefined for negative
    // char values.
    return std::ranges::lexicographical_compare(b, a, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// ---- An order

void FishingOrderElement::AssignData(const Order& order) {
    const auto& fishes = order.PossibleFishes();
    // A random crab counts as single whatever its list holds, so the length check below can't
    // reject it.
    const bool single = fishes.size() == 1 || order.Kind() == kRandomCrab;
    if (!single && fishes.size() != 2)
        throw std::invalid_argument(
            fmt::format("Unexpected length [{0}] of possible fishes array", fishes.size()));
    m_Icon->GetNode().SetActive(single);
    m_Icon_1->GetNode().SetActive(!single);
    m_Icon_2->GetNode().SetActive(!single);
    if (single) {
        Images::GetImage(m_Icon, order.Kind() == kRandomCrab ? std::string(kRandomCrab) : fishes.front());
        return;
    }
    // The one whose kind sorts later stands first, whatever the order's list says.
    const bool firstLater = SortsAfter(fishes[0], fishes[1]);
    // With kinds "a" and "b" the test is false, so the first icon gets "b" and the second "a"; the
    // list order "b", "a" gives the same picture.
    Images::GetImage(m_Icon_1, firstLater ? fishes[0] : fishes[1]);
    Images::GetImage(m_Icon_2, firstLater ? fishes[1] : fishes[0]);
}

void FishingOrderElement::SetSelected(bool selected) {
    m_Selected = selected;
    if (m_Selection) m_Selection->SetActive(selected);
}

// ---- The dialog

void SelectCrabDialog::Open(const ShowSelectCrabDialog& request) {
    // A request that comes while the dialog is open is dropped, so the orders under a live
    // selection don't change.
    if (IsOpen()) return;
    m_Selected.reset();
    m_Orders = request.orders;
    Show(request.onResult);
}

void SelectCrabDialog::BuildCard(ui::Card& card) {
    const auto onShort = [this](Views::NKindAvailabilityView& view) {
        // Copied before Dismiss, so the help call doesn't need the view once the dialog closes.
        const std::string kind = view.GetKind();
        Dismiss();
        if (const auto& help = Port<QuestHelpRoute>::Get()) help->CostHelp(kind, true);
    };
    card.Title("crab_orders_title")
        .Body(Row().Named("Orders").Bind(m_OrdersContainer).Gap(kGap),
              Text(kHeadingText).Named("OrderTitle").Bind(m_OrderTitle).Wide(),
              Well(Row().Named("Goods").Gap(kSmallGap).Then(
                       [this, onShort](Node& node) { m_Goods = node.Add<CostPanel>(onShort); }))
                  .Named("GoodsPanel")
                  .Wide(),
              Spacer(),
              Row(TextButton("bt_set_trap").Named("SetTrap").OnClick(*this, [this] { OnCatchButtonClick(); }),
                  AdminAddResourceList::Button())
                  .Gap(kGap));
}

void SelectCrabDialog::UpdateContext() {
    // Enough elements for the orders; those beyond stay hidden.
    while (m_Elements.size() < m_Orders.size()) {
        // Captured by value in the tap handler: the element keeps its number for good, since
        // surplus elements are hidden here, not removed. After five orders, a request with three
        // leaves elements 3 and 4 hidden.
        const std::size_t index = m_Elements.size();
        Handle<Image> icon, icon1, icon2;
        Handle<Node> selection;
        Node& node =
            Tappable(Tile().Holding({Layers(Picture(kSlotSize).Named("Crab").Bind(icon),
                                            Row(Picture(kSlotSize * 0.6f).Named("Crab1").Bind(icon1),
                                                Picture(kSlotSize * 0.6f).Named("Crab2").Bind(icon2))),
                                     Picture("glyph_check", kIconSize).Named("Selected").Bind(selection)}))
                .Named(fmt::format("Order{}", index + 1))
                .OnClick(*this, [this, index] { SelectFishingOrderElement(index); })
                .AddTo(*m_OrdersContainer);
        node.Require<Box>().SetSize({kOrderSize, kOrderSize + kIconSize});
        FishingOrderElement& element = node.Add<FishingOrderElement>();
        element.m_Icon = icon;
        element.m_Icon_1 = icon1;
        element.m_Icon_2 = icon2;
        element.m_Selection = selection;
        m_Elements.emplace_back(element);
    }
    for (std::size_t i = 0; i < m_Elements.size(); ++i) {
        FishingOrderElement& element = *m_Elements[i];
        const bool shown = i < m_Orders.size();
        element.GetNode().SetActive(shown);
        if (!shown) continue;
        element.SetSelected(false);
        element.AssignData(m_Orders[i]);
    }
    // Must be empty before the first order is selected: SelectFishingOrderElement returns early on
    // an unchanged index and would leave the title blank.
    m_Selected.reset();
    m_OrderTitle->SetText("");
    if (!m_Orders.empty())
        SelectFishingOrderElement(0);
    else
        UpdateGoods();
}

// The pointer goes into m_Orders and holds until that list is replaced; it is null when nothing is
// selected.
const Order* SelectCrabDialog::SelectedOrder() const {
    return m_Selected && *m_Selected < m_Orders.size() ? &m_Orders[*m_Selected] : nullptr;
}

void SelectCrabDialog::SelectFishingOrderElement(std::size_t index) {
    if (index >= m_Orders.size() || m_Selected == index) return;
    if (m_Selected && *m_Selected < m_Elements.size()) m_Elements[*m_Selected]->SetSelected(false);
    m_Selected = index;
    m_Elements[index]->SetSelected(true);
    m_OrderTitle->SetText(OrderTitle(m_Orders[index]));
    UpdateGoods();
}

std::string SelectCrabDialog::OrderTitle(const Order& order) {
    if (order.Kind() == kRandomCrab) return Lang::GetString(kRandomCrab);
    const auto& fishes = order.PossibleFishes();
    if (fishes.size() == 2)
        return Lang::GetReplaceString("crab_result_or", {{"__FISH1__", Lang::GetString(fishes[0])},
                                                         {"__FISH2__", Lang::GetString(fishes[1])}});
    if (fishes.size() == 1) return Lang::GetString(fishes.front());
    throw std::invalid_argument(
        fmt::format("Unexpected length [{0}] of possible fishes array", fishes.size()));
}

void SelectCrabDialog::UpdateGoods() {
    const Order* order = SelectedOrder();
    m_Goods->Show(order ? std::span<const NKind>(order->Items()) : std::span<const NKind>());
}

void SelectCrabDialog::OnCatchButtonClick() {
    const Order* order = SelectedOrder();
    const auto& player = Player::Instance();
    if (!order || !player) return;
    // Storage is checked but nothing is taken from it here; on a shortfall the dialog stays open.
    if (order->IsFulfilled(player->GetStorage())) {
        Close(*order);
    } else {
        m_Goods->PlayUnavailableEffects();
    }
}

std::vector<NKind> SelectCrabDialog::AdminGetResourceList(const Node* /*target*/) {
    const Order* order = SelectedOrder();
    return order ? order->Items() : std::vector<NKind>{};
}

}  // namespace quoffles::Fishing
