/*
 * Runs the event's dialog: a board of order cards with details below, or a gift box while a level
 * reward waits to be taken. BuildCard creates both views once, and RefreshContents decides which
 * of them is active. On the board, RefreshOrdersView rebuilds the cards, reselects one through
 * SelectCard and moves the progress bar; changes in storage and newly generated orders lead back
 * to it. Sending an order or taking a reward goes to the service and then through RefreshContents
 * again. The event is fetched afresh through Event() by each step, and may be null.
 */
#include "features/event_station/event_station_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "economy/admin/admin_resource_list.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "economy/views/nkind_view.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/animation/motion.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/event_station/event_station_service.h"
#include "features/event_station/order_cards.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::EventStation {
namespace {

using namespace ui;

constexpr char kDefaultTitle[] = "bl_event_station";
constexpr char kDefaultSkin[] = "default";
/// Upright four of them and the two arrows keep within a card as high as its body.
constexpr ByOrientation<float> kCardSize{136, 150};
constexpr float kSelectedScale = 1.15f;
constexpr float kCardSeconds = 0.1f;
constexpr float kLidSeconds = 0.3f;
constexpr float kRevealSeconds = 0.4f;
constexpr float kBarSeconds = 0.3f;

Storage* PlayerStorage() {
    const Handle<Player>& player = Player::Instance();
    return player ? &player->GetStorage() : nullptr;
}

// Without a player the count is 0, so the views can still be drawn.
int Held(std::string_view kind) {
    const Storage* storage = PlayerStorage();
    return storage ? storage->GetValue(kind) : 0;
}

/// A picture with a count beside it, as an NKindView.
Element Counter(std::string name) {
    return Plate(Picture().Named("Icon"), Verbatim("0", kNameText).Named("Count"))
        .Named(std::move(name))
        .Then([](Node& node) {
            // The view works on the two parts just built, which it finds by their names. Renaming
            // "Icon" or "Count" above would break the lookup.
            node.Add<Views::NKindView>(Element::Part<Image>(Element::Below(node, "Icon")),
                                       Element::Part<Label>(Element::Below(node, "Count")));
        });
}

/// A price on a button: the picture and the amount.
Element PriceOn(Hue hue, std::string name) {
    return ButtonOf(hue, Picture().Named("Icon"), Verbatim("0", kCaptionText).Named("Amount"))
        .Named(std::move(name));
}

Element RewardItem() {
    return Plate(Picture().Named("Icon"), Verbatim("0", kNameText).Named("Count")).Then([](Node& node) {
        auto& view = node.Add<Views::NKindView>(Element::Part<Image>(Element::Below(node, "Icon")),
                                                Element::Part<Label>(Element::Below(node, "Count")));
        view.Format = "x{0}";
    });
}

void ShowMessage(std::string_view key) {
    const auto dialog =
        DialogManager::CreateMessageDialog(Lang::GetString("error_title"), Lang::GetString(key));
    if (!dialog) return;
    dialog->AddOKButton();
    dialog->Show();
}

}  // namespace

// ---- Showing

void EventStationDialog::Open(const ShowEventStation&) {
    if (IsOpen()) return;
    Show();
}

// Stores the wish only. RefreshContents acts on it once and then returns to Default, so the preset
// has to come before that refresh.
void EventStationDialog::Preset(const PresetEventStation& preset) {
    CardSelectionOptions = preset.cards == EventStationCards::WithoutOrder
                               ? OrderCardSelectionOptions::WithoutOrder
                               : OrderCardSelectionOptions::Default;
}

// Null both when there is no service and when the service has no event, so callers need just one
// check.
GameEvent* EventStationDialog::Event() const {
    const Handle<EventStationService>& service = EventStationService::Instance();
    return service ? service->Event() : nullptr;
}

void EventStationDialog::BuildCard(ui::Card& card) {
    const Element header =
        Row(Plate(Picture().Named("TimerIcon").Bind(m_TimerIcon), Views::Timer().Named("Timer").Bind(m_Timer))
                .Named("TimerPlate")
                .Bind(m_TimerPlate),
            Spacer(), Counter("Counter1").Bind(m_Counter1), Counter("Counter2").Bind(m_Counter2))
            .Named("Header")
            .Gap(kGap)
            .Wide()
            .Bind(m_Header);

    const Element progress =
        Row(Text(kHeadingText).Named("Level").Bind(m_LevelLabel),
            Bar().Named("Progress").Bind(m_ProgressBar).Bind(m_ProgressFill).Wide(),
            Text("event_max_level", kNameText).Named("MaxLevel").Bind(m_MaxLevelReached).Hidden())
            .Gap(kGap)
            .Wide();

    const Element cards = BetweenArrows(*this, Row().Named("Cards").Gap(kGap).Bind(m_CardsContainer),
                                        [this](int step) { OnNavigationArrowClick(step); });

    const Element costs = Row().Named("Goods").Gap(kSmallGap).Wide().Then([this](Node& node) {
        m_OrderItems = node.Add<CostPanel>([this](Views::NKindAvailabilityView& view) {
            // The kind is copied before Dismiss, because the view it comes from belongs to the
            // card being closed.
            const std::string kind = view.GetKind();
            Dismiss();
            if (const auto& help = Port<QuestHelpRoute>::Get()) help->CostHelp(kind, false);
        });
    });
    // Upright one column; on its side the goods and the reward stand beside each other.
    const Element details =
        Column(Text(kHeadingText).Named("OrderTitle").Bind(m_OrderTitle),
               Stack(Column(Text("event_order_goods", kNoteText), costs).Gap(kSmallGap).Wide(),
                     Column(Text("event_order_reward", kNoteText),
                            Row().Named("Reward").Gap(kSmallGap).Then([this](Node& node) {
                                m_OrderReward = node.Add<Views::NKindPanel>(NodeTemplate(RewardItem()), node);
                            }),
                            TextButton("bt_send_order")
                                .Named("Send")
                                .OnClick(*this, [this] { OnSendOrderButtonClick(); }))
                         .Gap(kGap)
                         .Wide())
                   .Gap(kGap)
                   .Wide())
            .Named("OrderDetails")
            .Gap(kGap)
            .Wide()
            .Bind(m_OrderDetails);

    // These two local handles serve the lookups at the end of this method, which need the button
    // nodes after the body is built.
    Handle<Node> speedup;
    Handle<Node> goldSpeedup;
    const Element empty =
        Column(Text("event_next_order", kNameText),
               Views::Timer().Named("NextOrder").Bind(m_EmptyOrdersTimer), Text("event_order_now", kNoteText),
               Row(PriceOn(Hue::Blue, "Speedup")
                       .Bind(speedup)
                       .Bind(m_Speedup)
                       .OnClick(*this, [this] { OnSpeedupButtonClick(); }),
                   PriceOn(Hue::Green, "GoldSpeedup")
                       .Bind(goldSpeedup)
                       .Bind(m_GoldSpeedup)
                       .OnClick(*this, [this] { OnGoldSpeedupButtonClick(); }))
                   .Gap(kGap))
            .Named("EmptyOrders")
            .Gap(kGap)
            .Wide()
            .Bind(m_EmptyOrders)
            .Hidden();

    // Details and empty slot lie in the same tile, as orders and gift box lie in the same scroll.
    // Switching views is therefore a matter of activating one and deactivating the other.
    const Element orders = Column(progress, cards, Tile(Layers(details, empty).Wide()).Wide())
                               .Named("Orders")
                               .Gap(kGap)
                               .Wide()
                               .Bind(m_OrdersView);

    const Element giftbox =
        Column(Text("event_level_reached", kHeadingText),
               Tappable(Layers(Picture("event_giftbox", kHeroSize).Named("Box").Bind(m_Giftbox),
                               Picture("event_giftbox_lid", kHeroSize).Named("Lid").Bind(m_GiftboxTop)))
                   .Named("Giftbox")
                   .Bind(m_GiftboxButton)
                   .OnClick(*this, [this] { OnGiftboxButtonTap(); }),
               Row().Named("Revealed").Gap(kSmallGap).Bind(m_RevealedItems).Then([this](Node& node) {
                   m_RevealedPanel = node.Add<Views::NKindPanel>(NodeTemplate(RewardItem()), node);
               }),
               Text("event_tap_giftbox", kNoteText).Named("TapGiftbox").Bind(m_TapLabel),
               TextButton("bt_take")
                   .Named("TakeReward")
                   .Bind(m_TakeRewardButton)
                   .Hidden()
                   .OnClick(*this, [this] { OnTakeRewardButtonClick(); }))
            .Named("GiftboxView")
            .Gap(kGap)
            .Wide()
            .Bind(m_GiftboxView)
            .Hidden();

    m_Card = card;
    card.Title(kDefaultTitle)
        .Body(Column(header.Corner(Spot::kBottomRight, AdminAddResourceList::Button()),
                     Scroll(Layers(orders, giftbox).Wide()).Fill())
                  .Gap(kGap)
                  .Fill());
    // Icons and amounts can be looked up only now that the body exists and the two handles are
    // bound.
    m_SpeedupIcon = Element::Part<Image>(Element::Below(*speedup, "Icon"));
    m_SpeedupAmount = Element::Part<Label>(Element::Below(*speedup, "Amount"));
    m_GoldSpeedupAmount = Element::Part<Label>(Element::Below(*goldSpeedup, "Amount"));
    // The gold picture never changes, so it is set once. The other button's picture depends on the
    // event and is set by ShowEmptySlot.
    Images::GetImage(Element::Part<Image>(Element::Below(*goldSpeedup, "Icon")), "gold");
}

// ---- Refreshing

void EventStationDialog::UpdateContext() {
    GameEvent* event = Event();
    if (!event) {
        Dismiss();
        return;
    }
    m_Key.SetValue(IsNullOrFinished(event) ? kDefaultSkin : GameEventExtensions::IconNameDefault(*event));
    // A refresh can come while the dialog is already listening. Dropping the old connections first
    // keeps a change from being handled twice.
    m_StorageListener.Disconnect();
    m_OrdersListener.Disconnect();
    // -1 stands for no selected card.
    m_SelectedCardIndex = -1;
    // Starting from 0 makes RefreshProgress grow the bar from empty to the present progress at
    // each full refresh.
    m_ProgressFill->SetFraction(0);
    RefreshHeader();
    RefreshContents();
    if (Storage* storage = PlayerStorage()) {
        m_StorageListener = storage->evValueChanged.Connect(
            *this, [this](std::string_view kind, int, int) { OnStorageValueChanged(kind); });
    }
    if (const Handle<EventStationService>& service = EventStationService::Instance()) {
        m_OrdersListener = service->evOrderGenerated.Connect(*this, [this] {
            // The event is fetched again inside the callback, since the one seen at connection
            // time may have been replaced. While a reward waits the order board is hidden and
            // needs no refresh.
            const GameEvent* current = Event();
            if (current && !current->IsPendingRewardPickup()) RefreshOrdersView();
        });
    }
    RefreshTitle();
}

void EventStationDialog::DialogWillClose(bool dismissed) {
    // The listeners go as closing begins, so later storage changes or orders no longer redraw a
    // dialog on its way out. The lid's motion is stopped for the same reason.
    m_OrdersListener.Disconnect();
    m_StorageListener.Disconnect();
    m_Lid.Kill();
    ProductionDialog::DialogWillClose(dismissed);
}

void EventStationDialog::RefreshTitle() {
    const GameEvent* event = Event();
    std::string title;
    if (event && !IsNullOrFinished(event)) {
        title = Lang::GetString(event->NameLabel());
        // An empty text or one that starts with '#' is not used as a title; the building's name
        // takes its place.
        if (title.empty() || title.starts_with('#')) title.clear();
    }
    m_Card->SetTitle(title.empty() ? Lang::GetString(kDefaultTitle) : title);
}

void EventStationDialog::RefreshHeader() {
    const GameEvent* event = Event();
    const bool running = !IsNullOrFinished(event);
    m_TimerPlate->SetActive(running);
    if (running) {
        Images::GetImage(m_TimerIcon, GameEventExtensions::IconNameForShop(*event));
        m_Timer->StartTimer(event->TimeUntilFinish(), true);
        m_Timer->SetUseDay(true);
    }
    // An empty kind refreshes both counters, where a storage change passes its own kind and
    // touches only the counter that shows it.
    SyncCounters({});
}

void EventStationDialog::SyncCounters(std::string_view kind) {
    const GameEvent* event = Event();
    const bool running = !IsNullOrFinished(event);
    // The counters show the event's currency and its speedup item. With no running event they fall
    // back to "Coins" and "Gold".
    const std::string first = running ? event->Currency() : std::string("Coins");
    const std::string second = running ? event->Speeduper().kind : std::string("Gold");
    if (kind.empty() || kind == first) m_Counter1->SetNKind({first, Held(first)});
    if (kind.empty() || kind == second) m_Counter2->SetNKind({second, Held(second)});
}

void EventStationDialog::OnStorageValueChanged(std::string_view kind) {
    SyncCounters(kind);
    // The goods of the selected order, and the ready look of the cards, follow what the player holds.
    if (m_OrdersView->IsActiveSelf()) RefreshOrdersView();
}

// False as well before BuildCard has bound the view.
bool EventStationDialog::ShowsGiftbox() const {
    return m_GiftboxView && m_GiftboxView->IsActiveSelf();
}

void EventStationDialog::RefreshContents() {
    GameEvent* event = Event();
    if (!event) return;
    // A waiting reward takes precedence over the orders. The early return leaves
    // CardSelectionOptions untouched, so a preset still applies at the first refresh that shows
    // the board.
    if (event->IsPendingRewardPickup()) {
        m_Header->SetActive(false);
        m_OrdersView->SetActive(false);
        m_GiftboxView->SetActive(true);
        ResetGiftbox(event->LevelupReward());
        return;
    }
    m_Header->SetActive(true);
    m_OrdersView->SetActive(true);
    m_GiftboxView->SetActive(false);
    // This makes the cards and a first selection. The switch below then overrides it, so it has to
    // come second.
    RefreshOrdersView();
    const int orders = static_cast<int>(event->Orders().size());
    switch (CardSelectionOptions) {
        case OrderCardSelectionOptions::WithoutOrder:
            // The index just past the last order is the empty slot: with 2 orders of at most 4 it
            // is card 2. With 4 of 4 there is no such slot and the selection stays.
            if (orders < event->MaxOrdersCount()) SelectCard(orders, true);
            break;
        case OrderCardSelectionOptions::Last:
            if (orders > 0) SelectCard(orders - 1, true);
            break;
        case OrderCardSelectionOptions::First:
            if (orders > 0) SelectCard(0, true);
            break;
        case OrderCardSelectionOptions::Default:
            break;
    }
    // The choice counts for one refresh. Otherwise later ones, after an order is sent for
    // instance, would jump back to the same card.
    CardSelectionOptions = OrderCardSelectionOptions::Default;
}

// ---- The order board

void EventStationDialog::RefreshOrdersView() {
    const GameEvent* event = Event();
    if (!event) return;
    PopulateCards();
    const int orders = static_cast<int>(event->Orders().size());
    // Selection is forced because the order behind an unchanged index may be a different one now,
    // and its details must be drawn again.
    SelectCard(CardAfterRefresh(orders, event->MaxOrdersCount(), m_SelectedCardIndex), true);
    RefreshProgress();
}

// Expects an event, which RefreshOrdersView has checked.
void EventStationDialog::RefreshProgress() {
    const GameEvent* event = Event();
    m_LevelLabel->SetText(Lang::GetReplaceString("event_level", "__LEVEL__", std::to_string(event->Level())));
    const bool top = event->MaxLevelReached();
    m_ProgressBar->SetActive(!top);
    m_MaxLevelReached->SetActive(top);
    // At the top level there is no next level to measure against, so the bar stays hidden and is
    // not computed.
    if (top) return;
    const Progress progress = event->NextLevelProgress();
    // The caption at once; the fill grows to it.
    const float from = m_ProgressFill->Fraction();
    // SetProgress puts the fill at its goal, which is read back as `to`. The fill is then returned
    // to `from`, and the tween covers the way between.
    m_ProgressFill->SetProgress(progress.done, progress.total);
    const float to = m_ProgressFill->Fraction();
    // The earlier tween must stop first, or both would write to the same bar. As `from` is the
    // fraction on show, the new motion continues from where the old one had got to.
    m_ProgressTween.Kill();
    // Only growth is animated: 0.2 to 0.6 moves, while a fall from 0.9 to 0.1 stays at the value
    // SetProgress has set.
    if (to > from) {
        m_ProgressFill->SetFraction(from);
        m_ProgressTween =
            Tween::Play(*m_ProgressFill, Motion::Between<float>(from, to, kBarSeconds, Ease::InOutQuad,
                                                                [bar = m_ProgressFill](float fraction) {
                                                                    // The handle is captured by copy and tested on each
                                                                    // step, because the bar can disappear while the
                                                                    // tween runs.
                                                                    if (bar) bar->SetFraction(fraction);
                                                                }));
    }
}

EventStationDialog::Card& EventStationDialog::CardAt(int index) {
    // Cards are made on demand up to the index and kept for reuse. PopulateCards hides the ones it
    // does not need.
    while (std::ssize(m_Cards) <= index) {
        // The position is fixed per card here, so its name and its click handler keep referring to
        // the same index.
        const int at = static_cast<int>(m_Cards.size());
        Card card;
        Node& node =
            Tappable(Layers(Tile().Named("Selected").Width(kCardSize).Height(kCardSize).Hidden(),
                            Portrait(kCardSize).Named("Content").Corner(
                                Spot::kTopRight, Picture("glyph_check", kIconSize).Named("Ready").Hidden()),
                            Picture("glyph_plus", kIconSize).Named("Plus")))
                .Named(fmt::format("OrderCard{0}", at))
                .OnClick(*this, [this, at] { OnOrderCardClicked(at); })
                .AddTo(*m_CardsContainer);
        card.root = node;
        card.content = Element::Part<Image>(Element::Below(node, "Content"));
        card.plus = Element::Below(node, "Plus");
        card.ready = Element::Below(node, "Ready");
        card.frame = Element::Below(node, "Selected");
        m_Cards.push_back(card);
    }
    return m_Cards[static_cast<std::size_t>(index)];
}

void EventStationDialog::PopulateCards() {
    const GameEvent* event = Event();
    const Storage* storage = PlayerStorage();
    const int slots = event->MaxOrdersCount();
    const int orders = static_cast<int>(event->Orders().size());
    // The loop also covers cards beyond the present slots, left from an event with a higher
    // maximum, so that they get hidden.
    for (int i = 0; i < std::max<int>(slots, std::ssize(m_Cards)); ++i) {
        // Shown are the orders plus one empty slot if there is room. With 2 orders and 4 slots,
        // cards 0 and 1 hold orders, card 2 shows the plus and index 3 is hidden. A card that was
        // never made needs no hiding.
        if (i >= slots || i > orders || (i == orders && orders >= slots)) {
            if (i < std::ssize(m_Cards)) m_Cards[static_cast<std::size_t>(i)].root->SetActive(false);
            continue;
        }
        Card& card = CardAt(i);
        card.root->SetActive(true);
        // A null order marks the empty slot. The lines below use it to switch between the order's
        // picture and the plus.
        const Order* order = i < orders ? &event->Orders()[static_cast<std::size_t>(i)] : nullptr;
        card.content->GetNode().SetActive(order != nullptr);
        card.plus->SetActive(order == nullptr);
        // The check mark appears when the player's storage already covers the order.
        card.ready->SetActive(order && storage && order->IsFulfilled(*storage));
        if (order) Images::GetImage(card.content, order->kind());
    }
}

void EventStationDialog::SelectCard(int index, bool force) {
    // Without force, choosing the selected card again does nothing. With it, the details are
    // redrawn although the index is the same.
    if (index == m_SelectedCardIndex && !force) return;
    const GameEvent* event = Event();
    if (!event) return;
    // The loop visits every card, so the one selected before shrinks back to 1.0 and loses its
    // frame.
    for (int i = 0; i < std::ssize(m_Cards); ++i) {
        Node& root = *m_Cards[static_cast<std::size_t>(i)].root;
        const float scale = i == index ? kSelectedScale : 1.0f;
        Tween::Play(root, Motion::ScaleTo(root, {scale, scale}, kCardSeconds));
        m_Cards[static_cast<std::size_t>(i)].frame->SetActive(i == index);
    }
    m_SelectedCardIndex = index;
    const int orders = static_cast<int>(event->Orders().size());
    // An index inside the orders shows that order. Any other, be it the slot after the last order
    // or -1, shows the timer and the speedup prices.
    if (index >= 0 && index < orders) {
        m_OrderDetails->SetActive(true);
        m_EmptyOrders->SetActive(false);
        ShowOrderDetails(event->Orders()[static_cast<std::size_t>(index)]);
    } else {
        m_OrderDetails->SetActive(false);
        m_EmptyOrders->SetActive(true);
        ShowEmptySlot();
    }
}

// The result points into the event's own list, so it should not be kept across a call that may
// change the orders.
const Order* EventStationDialog::SelectedOrder() const {
    const GameEvent* event = Event();
    if (!event || m_SelectedCardIndex < 0 || m_SelectedCardIndex >= std::ssize(event->Orders()))
        return nullptr;
    return &event->Orders()[static_cast<std::size_t>(m_SelectedCardIndex)];
}

void EventStationDialog::ShowOrderDetails(const Order& order) {
    m_OrderTitle->SetText(Lang::GetString(order.kind()));
    m_OrderReward->Set(order.reward());
    std::vector<int> held;
    // The amounts are gathered in the order of the items, as the cost panel receives the two lists
    // side by side.
    for (const NKind& line : order.items()) held.push_back(Held(line.kind));
    m_OrderItems->Show(order.items(), held);
}

// Expects an event; SelectCard, its caller here, has made sure of one.
void EventStationDialog::ShowEmptySlot() {
    const GameEvent* event = Event();
    const NKind price = event->Speeduper();
    Images::GetImage(m_SpeedupIcon, price.kind);
    m_SpeedupAmount->SetText(std::to_string(price.count));
    m_GoldSpeedupAmount->SetText(std::to_string(event->GoldSpeeduper().count));
    // The countdown to the next order starts anew whenever the slot is shown, from the time the
    // event gives at that moment.
    m_EmptyOrdersTimer->StartTimer(event->TimeUntilNewOrder(), true);
}

void EventStationDialog::OnOrderCardClicked(int index) {
    // Not forced, so tapping the selected card again does not replay its motion or reload its
    // details.
    SelectCard(index, false);
}

void EventStationDialog::OnNavigationArrowClick(int step) {
    const GameEvent* event = Event();
    if (!event) return;
    // The step starts from the selected card. The number of orders and the maximum go along
    // because together they determine whether an empty slot can be selected too.
    SelectCard(CardAfterArrow(static_cast<int>(event->Orders().size()), event->MaxOrdersCount(),
                              m_SelectedCardIndex, step),
               false);
}

// ---- The buttons

void EventStationDialog::ShowNoEvent() {
    ShowMessage("no_event_festival");
}

void EventStationDialog::UseSpeedup(const NKind& price) {
    const Handle<EventStationService>& service = EventStationService::Instance();
    if (!service) return;
    try {
        // A refusal without an exception leaves the board as it is. An event that has not started
        // is answered with a message.
        if (!service->TrySpeedingUpOrderCreation(price)) return;
    } catch (const GameEventNotStartedException&) {
        ShowNoEvent();
        return;
    }
    RefreshOrdersView();
    const GameEvent* event = Event();
    // The refresh comes first so that a card exists for the new order. Then the last one is
    // selected: with 3 orders that is index 2.
    if (event && !event->Orders().empty()) SelectCard(static_cast<int>(event->Orders().size()) - 1, true);
}

void EventStationDialog::OnSpeedupButtonClick() {
    if (const GameEvent* event = Event()) UseSpeedup(event->Speeduper());
}

void EventStationDialog::OnGoldSpeedupButtonClick() {
    if (const GameEvent* event = Event()) UseSpeedup(event->GoldSpeeduper());
}

void EventStationDialog::OnSendOrderButtonClick() {
    const Order* selected = SelectedOrder();
    const Storage* storage = PlayerStorage();
    if (!selected || !storage) return;
    // Goods that fall short do not reach the service; the cost panel plays its effect and the
    // order stays.
    if (!selected->IsFulfilled(*storage)) {
        m_OrderItems->PlayUnavailableEffects();
        return;
    }
    // A copy is sent because `selected` points into the event's list of orders, which sending may
    // change.
    const Order order = *selected;
    try {
        // What the order takes and gives rises from the button, clear of the fair's bar above.
        const Box& button = Element::Below(GetNode(), "Send").Require<Box>();
        // The centre of the button is turned from its own coordinates into screen coordinates,
        // which is where the effect starts.
        EventStationService::Instance()->SendOrder(
            order, {.parent = GetNode(),
                    .position = WidgetToScreen(button.GetNode()).Apply(button.LocalRect().Center())});
    } catch (const GameEventNotStartedException&) {
        ShowNoEvent();
        return;
    }
    // The whole contents are refreshed and not just the orders, since a reward may be waiting now
    // and call for the gift box.
    RefreshContents();
}

void EventStationDialog::OnTakeRewardButtonClick() {
    const GameEvent* event = Event();
    // The reward is asked for only while one is pending, so a stray second tap ends in the log and
    // not in another request.
    if (!event || !event->IsPendingRewardPickup()) {
        Log::Error("OnTakeRewardButtonClick called but event is not pending for reward pickup");
        return;
    }
    EventStationService::Instance()->TakeLevelReward();
    // The selection is cleared before the refresh, so that the board comes back without holding on
    // to a card chosen before the reward.
    m_SelectedCardIndex = -1;
    RefreshContents();
}

// ---- The gift box

void EventStationDialog::ResetGiftbox(const std::vector<NKind>& reward) {
    // The reward is copied, so the taps read a list of the dialog's own and do not depend on the
    // event keeping it.
    m_Reward = reward;
    m_ShownItemsCount = 0;
    m_RevealedPanel->Clear();
    m_TapLabel->SetActive(true);
    m_TakeRewardButton->SetActive(false);
    m_GiftboxButton->SetInteractable(true);
}

void EventStationDialog::OnGiftboxButtonTap() {
    // m_ShownItemsCount is both the number revealed and the index of the next item, so it must
    // stay below the size of the reward.
    if (m_ShownItemsCount >= std::ssize(m_Reward)) return;
    Node& box = *m_Giftbox;
    Node& lid = *m_GiftboxTop;
    // A quick second tap finishes the motion still running before a new one begins, which keeps
    // two from pulling at the same nodes.
    m_Lid.Complete();
    m_Lid = Tween::Play(box, Motion::Sequence({
                                 Motion::Together({Motion::ScaleTo(box, {1.15f, 1.15f}, kLidSeconds),
                                                   Motion::ScaleTo(lid, {1.2f, 1.2f}, kLidSeconds),
                                                   Motion::RotateTo(lid, -12, kLidSeconds)}),
                                 Motion::Together({Motion::ScaleTo(box, {1, 1}, kLidSeconds),
                                                   Motion::ScaleTo(lid, {1, 1}, kLidSeconds),
                                                   Motion::RotateTo(lid, 0, kLidSeconds)}),
                             }));
    // One tap reveals one item, in the order of the reward list.
    m_RevealedPanel->Add(m_Reward[static_cast<std::size_t>(m_ShownItemsCount)]);
    if (const std::vector<Views::NKindView*> shown = m_RevealedPanel->Views(); !shown.empty()) {
        // The item springs out of the box.
        Node& item = shown.back()->GetNode();
        item.SetScale({0.3f, 0.3f});
        // The item grows past its size in 0.4 seconds and settles in half of that, 0.6 in all, as
        // long as the box and lid take for their two steps of 0.3.
        Tween::Play(item, Motion::Sequence({Motion::ScaleTo(item, {1.2f, 1.2f}, kRevealSeconds),
                                            Motion::ScaleTo(item, {1, 1}, kRevealSeconds / 2)}));
    }
    ++m_ShownItemsCount;
    // With 3 items the third tap gets here: the box stops taking taps and the button to take the
    // reward appears in place of the hint.
    if (m_ShownItemsCount == std::ssize(m_Reward)) {
        m_GiftboxButton->SetInteractable(false);
        m_TakeRewardButton->SetActive(true);
        m_TapLabel->SetActive(false);
    }
}

// ---- Admin

std::vector<NKind> EventStationDialog::AdminGetResourceList(const Node*) {
    const GameEvent* event = Event();
    // With no card selected the list is empty. A selected order gives its goods, and the empty
    // slot gives the price of the speedup.
    if (!event || m_SelectedCardIndex < 0) return {};
    if (const Order* order = SelectedOrder()) return order->items();
    return {event->Speeduper()};
}

}  // namespace quoffles::EventStation
