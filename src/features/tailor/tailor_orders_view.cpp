/*
 * Builds the orders tab once and afterwards only shows, hides and refills its parts. Build lays
 * out the cards, the details and the waiting panel, then finds them again by name to fill the
 * view's fields. UpdateContext copies the service's orders into the cards and selects one, and
 * ShowDetails draws the panel from the selected card, not from the service's list. Clicks go
 * through the dialog, and the sending and speed-ups are left to it.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/animation/motion.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/tailor/tailor_dialog.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"

// The orders tab of the tailor's dialog, and its cards.

namespace quoffles::TailorCompetitions {
namespace {

using namespace ui;

constexpr float kCardSize = 100;
constexpr Color kReadyTint = Color::Hex(0xc9f59a);

TailorCompetitionsService* Service() {
    return TailorCompetitionsService::Instance().Get();
}

// Without a player this is 0, so the goods are drawn as if none were held.
int Held(std::string_view kind) {
    return Player::HasInstance() ? Player::Instance()->GetStorage().GetValue(kind) : 0;
}

}  // namespace

// ---- A card

Element TailorCompetitionOrderCard::Template(TailorCompetitionDialog& dialog, int index) {
    // "Content", "Plus" and "Chosen" are looked up in Wake, and "OrderCard" with the index in
    // Build, so a name changed here must change there too. The click asks the dialog for its
    // orders view only when it happens, because that view is added in the last step of Build,
    // after the cards are described.
    return Tappable(Tile(Layers(Picture(kCardSize).Named("Content").Hidden(),
                                Picture("glyph_plus", kIconSize).Named("Plus").Hidden())
                             .Align({0.5f, 0.5f}))
                        .Corner({1, 0}, Picture("glyph_check", kIconSize * 0.75f).Named("Chosen").Hidden()))
        .Named(fmt::format("OrderCard{}", index))
        .OnClick(dialog, [&dialog, index] { dialog.Orders().OnOrderCardClick(index); })
        .With<TailorCompetitionOrderCard>();
}

void TailorCompetitionOrderCard::Wake() {
    Node& node = GetNode();
    m_Background = ui::Element::Part<Backdrop>(node);
    m_Picture = ui::Element::Part<Image>(ui::Element::Below(node, "Content"));
    m_CardContent = ui::Element::Below(node, "Content");
    m_PlusIcon = ui::Element::Below(node, "Plus");
    // This field holds the tick in the card's corner, which SetSelected switches on and off.
    m_Shadow = ui::Element::Below(node, "Chosen");
}

// Fills the card from an open order, or turns it into the empty card with the plus when given
// null. The card keeps its own copy, so its order outlives changes to the service's list. The tint
// is worked out only here, so goods gained later show on the card at the next UpdateContext.
void TailorCompetitionOrderCard::SetContent(const TailorOrder* order) {
    m_Order = order ? std::optional(*order) : std::nullopt;
    SetReadyTint(order && Player::HasInstance() && order->IsFulfilled(Player::Instance()->GetStorage()));
    m_CardContent->SetActive(order != nullptr);
    m_PlusIcon->SetActive(order == nullptr);
    if (order) {
        // An unlisted kind gives null, and then no picture is asked for. Such an order throws in
        // ShowDetails once it is selected.
        if (const char* number = TailorCompetitionOrdersView::LabelNumber(order->kind))
            Images::GetImage(m_Picture, fmt::format("order{}", number));
    }
}

void TailorCompetitionOrderCard::SetSelected(bool value) {
    m_Selected = value;
    // The running tween is stopped first; otherwise a quick change of selection would leave two
    // tweens pulling the same scale towards different sizes.
    m_Scale.Kill();
    const float scale = value ? kSelectedScale : 1;
    m_Scale = Tween::Play(*this, Motion::ScaleTo(GetNode(), {scale, scale}, 0.1f));
    m_Shadow->SetActive(value);
}

void TailorCompetitionOrderCard::SetReadyTint(bool value) {
    m_Background->SetColor(value ? kReadyTint : Color::White());
}

// ---- The tab

const char* TailorCompetitionOrdersView::LabelNumber(std::string_view orderKind) {
    // The number is the tail of two resource names: "order_scarf" gives "4", hence the picture
    // "order4" and the title "bl_hat_maker4". An order label that is new to the competition needs
    // an entry here, or its details cannot be drawn.
    static constexpr std::pair<std::string_view, const char*> kLabels[] = {
        {"order_mittens", "1"}, {"order_sweater", "2"}, {"order_fur_hat", "3"},
        {"order_scarf", "4"},   {"order_socks", "5"},   {"order_blanket", "6"}};
    for (const auto& [kind, number] : kLabels) {
        if (kind == orderKind) return number;
    }
    return nullptr;
}

// All cards and goods slots are made up front, to the most that can be shown, because
// UpdateContext and ShowDetails only toggle and refill them.
Element TailorCompetitionOrdersView::Build(TailorCompetitionDialog& dialog) {
    std::vector<Element> cards;
    for (int i = 0; i < MAX_ORDER_CARDS; ++i)
        cards.push_back(TailorCompetitionOrderCard::Template(dialog, i));
    std::vector<Element> goods;
    for (int i = 0; i < MAX_ORDER_ITEMS; ++i) {
        goods.push_back(Views::AvailabilitySlot(kSlotSize * 0.8f)
                            .Named(fmt::format("Good{}", i))
                            .Then([&dialog](Node& node) {
                                // The slot's extra button is optional. Its handler keeps a handle,
                                // not the reference, and tests it at the click, since the slot may
                                // be gone by then.
                                auto& view = node.Require<Views::NKindAvailabilityView>();
                                if (view.m_AuxButton) {
                                    view.m_AuxButton->Require<Button>().evClicked.Connect(
                                        dialog, [&dialog, handle = Handle(view)] {
                                            if (handle) dialog.OnUnavailablePriceClick(*handle);
                                        });
                                }
                            }));
    }
    const Element gift =
        Row(Picture("tailor_gift", kIconSize),
            Column(Text("tailor_gift", kNoteText), Bar(Hue::Gold).Named("GiftBar").Wide()).Wide(),
            Text(kNameText.OnOneLine()).Named("GiftProgress"))
            .Gap(kSmallGap)
            .Named("Gift")
            .Wide();
    // The arrows give a signed step, and only its sign is used.
    const Element title = BetweenArrows(dialog, Text(kHeadingText.OnOneLine()).Named("OrderTitle"),
                                        [&dialog](int step) { dialog.Orders().OnArrowClick(step > 0); });
    const Element order = Column(title, Row().Holding(std::move(goods)).Gap(kSmallGap).Named("Goods"),
                                 Row(Text("tailor_reward", kNoteText), Picture("Exp", kIconSize),
                                     Text(kNameText.OnOneLine()).Named("Exp"), Picture("Yarn", kIconSize),
                                     Text(kNameText.OnOneLine()).Named("YarnReward"))
                                     .Gap(kSmallGap),
                                 Row(TextButton("tailor_send")
                                         .Named("SendOrder")
                                         .OnClick(dialog, [&dialog] { dialog.OnButtonSendOrder(); }),
                                     AdminAddResourceList::Button())
                                     .Gap(kSmallGap))
                              .Gap(kGap)
                              .Align({0.5f, 0})
                              .Named("ActiveOrder")
                              .Wide();
    // `name` belongs to the price label inside the button, which ShowDetails fills; the button
    // gets a name of its own. `isGold` settles the colour and the button's name, and is passed on
    // to the dialog to choose the currency.
    const auto speedup = [&dialog](const char* name, const char* icon, bool isGold) {
        return ButtonOf(isGold ? Hue::Gold : Hue::Green, Text("tailor_speedup", kCaptionText),
                        Picture(icon, kIconSize), Text(kCaptionText).Named(name))
            .Named(isGold ? "SpeedupGold" : "SpeedupCoins")
            .OnClick(dialog, [&dialog, isGold] { dialog.OnButtonSpeedupOrder(isGold); });
    };
    // It lies in the same place as the order's details and starts hidden; ShowDetails shows one of
    // the two.
    const Element empty =
        Column(Text("tailor_next_order", kNoteText), Views::Timer().Named("NextOrderTimer"),
               Stack(speedup("CoinsCost", "Coins", false), speedup("GoldCost", "Gold", true)).Gap(kGap))
            .Gap(kGap)
            .Align({0.5f, 0})
            .Named("EmptyOrder")
            .Wide()
            .Hidden();
    // Upright the row of cards stands above the chosen order; on its side, beside it.
    const Element active =
        Stack(Column(Grid({3, 3}).Holding(std::move(cards)).Gap(kSmallGap).Named("Cards"), gift)
                  .Gap(kGap)
                  .Share(),
              Well(Layers(order, empty).Wide()).Share())
            .Gap(kGap)
            .Named("ActivePanel")
            .Fill();
    // It covers the same area as the active panel, and UpdateContext turns on exactly one of them.
    const Element wait = Column(Picture("promo_tailor", kHeroSize), Text(kBodyText).Named("WaitLabel"),
                                Views::Timer().Named("WaitTimer"))
                             .Gap(kGap)
                             .Align({0.5f, 0.5f})
                             .Named("WaitPanel")
                             .Fill()
                             .Hidden();
    // The view is added to the tab's own node and finds its parts below it by the names given
    // above, so those names must stay unique within the tab.
    return Layers(active, wait).Named("OrdersTab").Fill().Then([](Node& node) {
        auto& view = node.Add<TailorCompetitionOrdersView>();
        for (int i = 0; i < MAX_ORDER_CARDS; ++i)
            view.cards[i] =
                Element::Below(node, fmt::format("OrderCard{}", i)).Require<TailorCompetitionOrderCard>();
        for (int i = 0; i < MAX_ORDER_ITEMS; ++i)
            view.goods[i] =
                Element::Below(node, fmt::format("Good{}", i)).Require<Views::NKindAvailabilityView>();
        view.waitPanel = Element::Below(node, "WaitPanel");
        view.activePanel = Element::Below(node, "ActivePanel");
        view.emptyOrderPanel = Element::Below(node, "EmptyOrder");
        view.activeOrderPanel = Element::Below(node, "ActiveOrder");
        view.waitTimer = Element::Below(node, "WaitTimer").Require<Views::TimerView>();
        view.emptyOrderTimer = Element::Below(node, "NextOrderTimer").Require<Views::TimerView>();
        view.waitLabel = Element::Part<Label>(Element::Below(node, "WaitLabel"));
        view.giftLabel = Element::Part<Label>(Element::Below(node, "GiftProgress"));
        view.orderTitle = Element::Part<Label>(Element::Below(node, "OrderTitle"));
        view.expLabel = Element::Part<Label>(Element::Below(node, "Exp"));
        view.yarnLabel = Element::Part<Label>(Element::Below(node, "YarnReward"));
        view.coinsCost = Element::Part<Label>(Element::Below(node, "CoinsCost"));
        view.goldCost = Element::Part<Label>(Element::Below(node, "GoldCost"));
        view.giftBar = Element::Part<BarView>(Element::Below(node, "GiftBar"));
        view.waitTimer->SetUseDay(true);
    });
}

// The open orders plus one empty card, if there is room: 4 orders give 5 cards, and a full grid
// has no empty one. UpdateContext shows the same range with its `i <= m_OrdersCount`.
int TailorCompetitionOrdersView::ActiveCards() const {
    return std::min(m_OrdersCount + 1, MAX_ORDER_CARDS);
}

// Redraws the tab from the service: the waiting panel between competitions, otherwise the gift's
// progress, the cards and the details. Without a service the tab stays as it was.
void TailorCompetitionOrdersView::UpdateContext() {
    TailorCompetitionsService* service = Service();
    if (!service) return;
    const bool running = service->CurrentCompetitionTimeLeft() > 0;
    waitPanel->SetActive(!running);
    activePanel->SetActive(running);
    if (!running) {
        waitTimer->StartTimer(std::max(0.0, service->NextCompetitionTimeLeft()), true);
        waitLabel->SetText(
            Lang::GetString(service->ForceUpdateTime() == 0 ? "battle_pause_promo" : "battle_wait_rating"));
        return;
    }
    // At least 1, so that the fraction never divides by zero. With 2 orders sent of 5 the bar
    // stands at 0.4.
    const int toReward = std::max(1, service->info().ordersToReward);
    giftBar->SetFraction(static_cast<float>(service->tailorChestProgress()) / static_cast<float>(toReward));
    giftLabel->SetText(fmt::format("{0}/{1}", service->tailorChestProgress(), toReward));

    const auto& orders = service->orders();
    m_OrdersCount = static_cast<int>(orders.size());
    for (int i = 0; i < MAX_ORDER_CARDS; ++i) {
        // The card just past the last order counts as used and gets null. With 3 orders, cards 0
        // to 2 hold them, card 3 is empty and the rest are hidden.
        const bool used = i <= m_OrdersCount;
        cards[i]->GetNode().SetActive(used);
        if (used) cards[i]->SetContent(i < m_OrdersCount ? &orders[static_cast<std::size_t>(i)] : nullptr);
    }
    // This comes after the cards are filled, because ShowDetails reads the order from the selected
    // card. It also runs when the index is unchanged, which refreshes the details. The clamp
    // matters when the list has shrunk: with card 5 selected and 1 order left, the selection falls
    // to card 1, the empty one.
    SelectCard(std::clamp(m_Selected, 0, ActiveCards() - 1));
}

// The index must be that of a card in use, as it is not checked here. Only a card that was
// selected is reset, so the others start no needless tween. m_Selected has to be set before
// ShowDetails, which finds the order through it.
void TailorCompetitionOrdersView::SelectCard(int index) {
    for (int i = 0; i < MAX_ORDER_CARDS; ++i) {
        if (cards[i]->IsSelected() && i != index) cards[i]->SetSelected(false);
    }
    m_Selected = index;
    cards[index]->SetSelected(true);
    ShowDetails();
}

// Needs a live service and a valid m_Selected. An empty card shows the timer and both speed-up
// prices, with the coin price read anew because it climbs with use.
void TailorCompetitionOrdersView::ShowDetails() {
    TailorCompetitionsService* service = Service();
    const TailorOrder* order = currentTailorOrder();
    emptyOrderPanel->SetActive(order == nullptr);
    activeOrderPanel->SetActive(order != nullptr);
    if (!order) {
        emptyOrderTimer->StartTimer(std::max(0.0, service->nextOrderTimeLeft()), true);
        coinsCost->SetText(std::to_string(service->speedupOrderCoinsCost().count));
        goldCost->SetText(std::to_string(service->info().ordersSpeedupGoldPrice.count));
        return;
    }
    const char* number = LabelNumber(order->kind);
    const int exp = order->RewardOf(Kinds::kExp);
    const int yarn = order->RewardOf(service->info().currency);
    if (!number) throw std::runtime_error("Unknown order kind " + order->kind);
    // Rewards are made with at least 1 of each, so a 0 means that the kind is absent. The message
    // tells which: experience without yarn reads "Rewards=true,false".
    if (exp == 0 || yarn == 0) {
        throw std::runtime_error(
            fmt::format("Cant init UI - reward is missing. Rewards={0},{1}", exp != 0, yarn != 0));
    }
    orderTitle->SetText(Lang::GetString(fmt::format("bl_hat_maker{}", number)));
    expLabel->SetText(std::to_string(exp));
    yarnLabel->SetText(std::to_string(yarn));
    // An order of 2 goods fills slots 0 and 1 and hides the rest, which may still hold goods of
    // the order shown before.
    for (int i = 0; i < MAX_ORDER_ITEMS; ++i) {
        const bool shown = i < static_cast<int>(order->items().size());
        goods[i]->GetNode().SetActive(shown);
        if (shown) {
            const NKind& item = order->items()[static_cast<std::size_t>(i)];
            goods[i]->SetData(item.kind, item.count, Held(item.kind));
        }
    }
}

// The pointer leads into the card's own copy and holds until that card is next filled; null means
// the empty card. Hidden cards keep their last order, so m_Selected must stay below ActiveCards.
const TailorOrder* TailorCompetitionOrdersView::currentTailorOrder() const {
    const TailorCompetitionOrderCard* card = cards[static_cast<std::size_t>(m_Selected)].Get();
    return card && card->order() ? &*card->order() : nullptr;
}

void TailorCompetitionOrdersView::OnArrowClick(bool isNext) {
    const int count = ActiveCards();
    // The selection wraps round and takes in the empty card. With 4 cards, next from 3 gives 4 and
    // then 0, and back from 0 gives -1 and then 3.
    int index = m_Selected + (isNext ? 1 : -1);
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    OnOrderCardClick(index);
}

void TailorCompetitionOrdersView::OnOrderCardClick(int index) {
    // A click on the card already selected does nothing. The second test lets the first selection
    // through when m_Selected already equals the index but no card is marked yet.
    if (index != m_Selected || !cards[index]->IsSelected()) SelectCard(index);
}

void TailorCompetitionOrdersView::PlayUnavailableItemsEffect() {
    for (const auto& view : goods) {
        // Slots hidden by ShowDetails for a shorter order are skipped.
        if (view && view->GetNode().IsActiveSelf()) view->PlayUnavailableEffect();
    }
}

}  // namespace quoffles::TailorCompetitions
