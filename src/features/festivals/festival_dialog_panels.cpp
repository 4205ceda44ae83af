// The festival dialog's board of orders and its stall.

#include <algorithm>

#include <fmt/core.h>

#include "core/values/kinds.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "economy/views/nkind_view.h"
#include "economy/views/timer_view.h"
#include "engine/animation/motion.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/festivals/festival_dialog.h"
#include "features/festivals/festivals_service.h"
#include "play/modes/mode_manager.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::Festivals {
namespace {

using namespace ui;

/// Five cards and the arrows fit the card's width upright.
constexpr float kCardSize = 112;
// A chosen card is drawn 112 * 1.15 = 128.8 wide. The scale goes on the card's root, so its icon,
// marks and frame grow together.
constexpr float kSelectedScale = 1.15f;
constexpr float kCardSeconds = 0.1f;
constexpr float kSuccessSeconds = 2.5f;
constexpr float kPopSeconds = 0.2f;

// Null while there is no player, so callers test the result before reading from it.
const Storage* PlayerStorage() {
    const Handle<Player>& player = Player::Instance();
    return player ? &player->GetStorage() : nullptr;
}

int Held(std::string_view kind) {
    const Storage* storage = PlayerStorage();
    return storage ? storage->GetValue(kind) : 0;
}

// Without a player no order counts as fulfilled, so no card gets its mark and sending stops at the
// same test.
bool Fulfilled(const Order& order) {
    const Storage* storage = PlayerStorage();
    return storage && order.IsFulfilled(*storage);
}

}  // namespace

// ---- The board of orders

FestivalDialog::OrderCard& FestivalDialog::CardAt(int index) {
    // Cards are made on demand and stay in the vector, so asking for index 4 with two cards made
    // adds cards 2, 3 and 4. Growing the vector can move its elements: a returned reference holds
    // only until a later call adds a card.
    while (std::ssize(m_Cards) <= index) {
        // Captured by value in the click handler. Cards are only appended, never reordered, so
        // this number stays both the card's place and the index of the order it shows.
        const int at = static_cast<int>(m_Cards.size());
        OrderCard card;
        Node& node =
            Tappable(Layers(Tile().Named("Selected").Width(kCardSize).Height(kCardSize).Hidden(),
                            Tile().Named("Fulfilled").Width(kCardSize).Height(kCardSize).Hidden(),
                            Portrait(kCardSize).Named("Icon").Corner(
                                Spot::kTopRight, Picture("glyph_check", kIconSize).Named("Check").Hidden())))
                .Named(fmt::format("OrderCard{0}", at))
                .OnClick(*this, [this, at] { OnOrderCardClick(at); })
                .AddTo(*m_CardsContainer);
        card.root = node;
        card.button = *node.Get<Button>();
        // These lookups go by name and must match the names given to the layers above.
        card.icon = Element::Part<Image>(Element::Below(node, "Icon"));
        card.check = Element::Below(node, "Check");
        card.fulfilled = Element::Below(node, "Fulfilled");
        card.frame = Element::Below(node, "Selected");
        m_Cards.push_back(card);
    }
    return m_Cards[static_cast<std::size_t>(index)];
}

void FestivalDialog::RefreshCard(OrderCard& card, const Order& order) {
    Images::GetImage(card.icon, order.kind());
    // A completed order's card takes no taps, which keeps a tap from selecting it.
    card.button->SetInteractable(!order.isComplete);
    card.check->SetActive(order.isComplete);
    // Never shown together with the check: a completed order drops this mark even if the storage
    // could still cover it.
    card.fulfilled->SetActive(!order.isComplete && Fulfilled(order));
}

void FestivalDialog::UpdateOrders(bool reselect) {
    Festival* festival = ShownFestival();
    if (!festival) return;
    std::vector<Order>& orders = festival->orders();
    const int count = static_cast<int>(orders.size());
    for (int i = 0; i < count; ++i) {
        OrderCard& card = CardAt(i);
        card.root->SetActive(true);
        RefreshCard(card, orders[static_cast<std::size_t>(i)]);
    }
    // Surplus cards are hidden rather than destroyed. With five made and three orders, cards 3 and
    // 4 wait here until a longer list needs them.
    for (int i = count; i < std::ssize(m_Cards); ++i)
        m_Cards[static_cast<std::size_t>(i)].root->SetActive(false);
    m_CardsUsed = count;

    // The first open order that can be sent, else the first open one.
    int selected = reselect ? -1 : m_SelectedCard;
    // A kept selection is dropped once its order is completed or the list has become too short for
    // it; -1 then lets the searches below choose.
    if (selected >= count || (selected >= 0 && orders[static_cast<std::size_t>(selected)].isComplete))
        selected = -1;
    // With order 0 complete, 1 open but short of goods and 2 open and covered, this picks 2. If 2
    // were short as well, the next loop would pick 1. With all complete, the selection stays -1.
    for (int i = 0; i < count && selected < 0; ++i) {
        const Order& order = orders[static_cast<std::size_t>(i)];
        if (!order.isComplete && Fulfilled(order)) selected = i;
    }
    for (int i = 0; i < count && selected < 0; ++i)
        if (!orders[static_cast<std::size_t>(i)].isComplete) selected = i;
    // Called for -1 too, so that every frame is cleared and every card shrinks back.
    SelectCard(selected);

    const int done =
        static_cast<int>(std::ranges::count_if(orders, [](const Order& o) { return o.isComplete; }));
    m_CompletedOrdersLabel->SetText(
        Lang::GetReplaceString("festival_order_status", "__STATUS__", fmt::format("{0}/{1}", done, count)));
    m_FestivalTimer->StartTimer(festival->preparationTimeLeft(FestivalNow()), true);
}

// Null unless the festival is preparing and the selection lies within its orders. The pointer
// leads into the festival's own list, so fetch it anew after anything that may change that list.
Order* FestivalDialog::SelectedOrder() const {
    Festival* festival = ShownFestival();
    if (!festival || !festival->isPreparing() || m_SelectedCard < 0 ||
        m_SelectedCard >= std::ssize(festival->orders()))
        return nullptr;
    return &festival->orders()[static_cast<std::size_t>(m_SelectedCard)];
}

void FestivalDialog::SelectCard(int index) {
    // Must be set before the details are shown, because SelectedOrder reads it.
    m_SelectedCard = index;
    for (int i = 0; i < std::ssize(m_Cards); ++i) {
        Node& root = *m_Cards[static_cast<std::size_t>(i)].root;
        const float scale = i == index ? kSelectedScale : 1.0f;
        // Every card is animated, not just the old and new choice, so whichever was enlarged
        // returns to 1 without being remembered.
        Tween::Play(root, Motion::ScaleTo(root, {scale, scale}, kCardSeconds));
        m_Cards[static_cast<std::size_t>(i)].frame->SetActive(i == index);
    }
    // With no selected order the name, goods and reward keep what they last showed.
    if (const Order* order = SelectedOrder()) ShowOrderDetails(*order);
}

void FestivalDialog::ShowOrderDetails(const Order& order) {
    m_OrderName->SetText(Lang::GetString(order.kind()));
    m_OrderReward->Set(order.reward());
    // Four slots at most; a longer order shows its first four.
    const std::span<const NKind> items(order.items().data(), std::min<std::size_t>(order.items().size(), 4));
    // Runs parallel to the items: the count at each position belongs to the item at the same
    // position.
    std::vector<int> held;
    for (const NKind& line : items) held.push_back(Held(line.kind));
    m_OrderItems->Show(items, held);
}

void FestivalDialog::OnOrderCardClick(int index) {
    SelectCard(index);
}

void FestivalDialog::ChangeOrderCard(int step) {
    Festival* festival = ShownFestival();
    if (!festival) return;
    std::vector<int> open;
    for (int i = 0; i < m_CardsUsed && i < std::ssize(festival->orders()); ++i)
        if (!festival->orders()[static_cast<std::size_t>(i)].isComplete) open.push_back(i);
    if (open.empty()) return;
    // If the selected card is not among the open ones, the step is ignored and the first open
    // order is taken.
    const auto at = std::ranges::find(open, m_SelectedCard);
    int position = at == open.end() ? 0 : static_cast<int>(at - open.begin()) + step;
    const int size = static_cast<int>(open.size());
    // The remainder of a negative number is negative in C++, hence the added size. With cards 0, 2
    // and 3 open, stepping -1 from card 0 gives position -1, then 2, which is card 3; stepping +1
    // from card 3 gives 3, then 0, which is card 0.
    position = ((position % size) + size) % size;
    SelectCard(open[static_cast<std::size_t>(position)]);
}

void FestivalDialog::OnSendOrderButtonClick() {
    Festival* festival = ShownFestival();
    Order* order = SelectedOrder();
    const auto& service = FestivalsService::Instance();
    if (!festival || !order || !service) return;
    // Missing goods are signalled on the order's item slots, and nothing is sent.
    if (!Fulfilled(*order)) {
        m_OrderItems->PlayUnavailableEffects();
        return;
    }
    // What the order takes and gives rises from the button, clear of the count of orders above.
    const Box& button = ui::Element::Below(GetNode(), "Send").Require<Box>();
    // The order is not read after this call; UpdateOrders fetches the list again and chooses the
    // next card.
    service->SendOrder(*festival, *order,
                       {.parent = GetNode(),
                        .position = WidgetToScreen(button.GetNode()).Apply(button.LocalRect().Center())});
    // Once it rewards, the festival's change has redrawn the dialog.
    if (festival->isPreparing()) UpdateOrders();
}

// ---- The stall

void FestivalDialog::SwitchToShopSide() {
    m_FestivalSide->SetActive(false);
    m_RewardPopup->SetActive(false);
    m_ShopPanel->SetActive(true);
    m_Card->SetTitle(Lang::GetString("festival_shop_title"));
    // The help kind is copied before it is cleared below. RefreshShop reads the copy, so later
    // refreshes still point at the same offer.
    m_ArrowKind = ProductionDialog::HelpKind();
    RefreshShop(true);
    SetHelpKind({});
}

void FestivalDialog::RefreshShop(bool resetScroll) {
    // Hidden first and shown again only if the offer's element is found, so the arrow can't stay
    // behind on a card that now holds something else.
    m_LearnArrow->Hide();
    m_ShopList->UpdateItems(m_FestivalShop ? m_FestivalShop->GetItemsForSale() : std::vector<ItemForSale>{},
                            resetScroll);
    if (m_ArrowKind.empty()) return;
    const std::string kind = m_ArrowKind;
    // Scrolling comes before the search for the element, which may yield null; the arrow then
    // stays hidden.
    m_ShopList->ScrollToItem([&kind](const ItemForSale& item) { return item.kind == kind; });
    if (auto* element = dynamic_cast<FestivalShopDialogElement*>(
            m_ShopList->FindElement([&kind](const auto& shown) { return shown.Data().kind == kind; })))
        PointAtHelpOffer(element->Data(), *element);
}

void FestivalDialog::PointAtHelpOffer(const ItemForSale& item, FestivalShopDialogElement& element) {
    if (m_ArrowKind.empty() || item.kind != m_ArrowKind) return;
    // At its button, as the other dialogs of offers point.
    PointAtStep(*m_LearnArrow, OfferCardView::Of(element.GetNode()).button->GetNode(), false);
}

void FestivalDialog::OnFestivalShopElementSelected(const FestivalShopDialogElement& element) {
    if (!m_FestivalShop) return;
    // A copy: what the purchase sets off may refill the cards.
    const ItemForSale offer = element.Data();  // NOLINT(performance-unnecessary-copy-initialization)
    try {
        // A false result ends the handler with the dialog unchanged, while an unmet requirement
        // arrives as an exception and leads to its help.
        if (!m_FestivalShop->PurchaseItem(offer.kind, 1)) return;
    } catch (const UnfulfilledRequirementException& unmet) {
        OnRequirementHelp(unmet.requirement);
        // Tested because the help may have closed the dialog already.
        if (IsOpen()) Dismiss();
        return;
    }
    // Decor and tiles go straight to being placed in the world, so the dialog closes and no
    // purchase popup is shown. The test is on what the offer contains, not on the offer's own
    // kind.
    if (Kinds::IsDecor(offer.contents.kind) || Kinds::IsTile(offer.contents.kind)) {
        if (const auto& modes = ModeManager::Instance())
            modes->EnterPlaceStorageItemMode(offer.contents.kind, {});
        Dismiss();
        return;
    }
    ShowPurchase(offer);
    // The list is rebuilt only when the shop no longer finds this offer, and it keeps its scroll
    // position.
    if (!m_FestivalShop->FindItemForSale(offer.kind, 1)) RefreshShop(false);
}

void FestivalDialog::ShowPurchase(const ItemForSale& offer) {
    m_SuccessPurchase->Get<Views::PurchaseView>()->SetPurchase(offer.kind, offer.contents,
                                                               offer.price.ToNKind());
    Node& popup = *m_SuccessPopup;
    // A sequence still running would hide the popup under the new purchase. Each lasts 0.2 + 2.5 +
    // 0.2 = 2.9 seconds, so after a second purchase 2 seconds in, the first would hide it 0.9
    // seconds later.
    m_SuccessSequence.Kill();
    popup.SetActive(true);
    // Set anew each time, since the previous run left the scale at 0 or wherever it was cut off.
    popup.SetScale({0.3f, 0.3f});
    m_SuccessSequence = Tween::Play(
        popup,
        Motion::Sequence({Motion::ScaleTo(popup, {1, 1}, kPopSeconds), Motion::Rest(kSuccessSeconds),
                          Motion::ScaleTo(popup, {0, 0}, kPopSeconds), Motion::Call([popup = m_SuccessPopup] {
                              // The handle is captured by copy and tested, as the popup may be
                              // gone when the sequence ends.
                              if (popup) popup->SetActive(false);
                          })}));
}

}  // namespace quoffles::Festivals
