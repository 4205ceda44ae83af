/*
 * Builds the rows of the wishlist, the side panel that lists them and the list of friends to ask,
 * and fills them with data. Each Make lays out named nodes and then, in its Then step, adds the
 * component and binds its handles by those names, so a name changed in the layout must change in
 * the lookup too. UpdateContext stores the entries and fills the rows, which are kept and reused
 * from one fill to the next; opening and closing switch what is shown and move the panel's edge.
 * Taps leave through the callbacks given to Make, and no gift is requested here.
 */
#include "features/mailbox/mailbox_wishlist.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "core/clock/game_clock.h"
#include "core/data/social/requested_gifts.h"
#include "core/display/fps.h"
#include "economy/views/timer_view.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"
#include "features/mailbox/mailbox_service.h"
#include "features/social/npc_social_network.h"
#include "features/social/social_network_manager.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr float kGiftSlot = 132;
constexpr float kAvatarSize = 150;
constexpr ByOrientation<float> kInvitingSize{150, 240};
/// The picture of an entry that cannot be asked for yet shows faintly.
constexpr float kLockedAlpha = 0.4f;

/// The TimerView on a TimerPlate, writing to its label.
Views::TimerView& AddTimer(Node& plate) {
    // The timer component sits on the plate itself, while the label it writes to is a node below
    // it.
    Views::TimerView& timer = plate.Add<Views::TimerView>();
    timer.m_TimerLabel = Element::Part<Label>(Element::Below(plate, "Time"));
    return timer;
}

// The clock for all count-downs here. The request and arrival times set against it must come from
// the same clock, or the differences mean nothing.
double Now() {
    return Utils::ServerTime();
}

}  // namespace

// ---- One entry

Element RequestingGiftView::Make(std::function<void(RequestingGiftView&)> onAsk) {
    // The lock is a node of its own in the slot's corner, so SetData can show it at full strength
    // while the gift's picture is faint.
    const Element icon = Slot(kGiftSlot).Named("Icon").Corner(
        Spot::kTopLeft, Picture("glyph_lock", kIconSize).Named("LockIcon"));
    const Element texts =
        Column(Text(kNameText.Left()).Named("Title").Wide(), Text(kNoteText.Left()).Named("Received").Wide(),
               Row(TimerPlate().Named("NextAnswer"), TimerPlate().Named("Reset")),
               LockedNote().Named("Failed"))
            .Gap(kSmallGap / 2)
            .Align(Spot::kLeft)
            .Wide();
    return ListRow(icon, texts, TextButton("bt_ask_gift").Named("Ask"),
                   TextButton("bt_ask_more", Hue::Blue).Named("AskMore").Hidden())
        .Wide()
        .Then([onAsk](Node& node) {
            RequestingGiftView& view = node.Add<RequestingGiftView>();
            Node& slot = Element::Below(node, "Icon");
            view.m_Icon = Element::Part<Image>(slot);
            view.m_LockIcon = Element::Below(node, "LockIcon");
            view.m_Title = Element::Part<Label>(Element::Below(node, "Title"));
            view.m_ReceivedGiftsLabel = Element::Part<Label>(Element::Below(node, "Received"));
            view.m_ReceivedGiftsTimerPlate = Element::Below(node, "NextAnswer");
            view.m_ReceivedGiftsTimer = AddTimer(*view.m_ReceivedGiftsTimerPlate);
            view.m_TimerPlate = Element::Below(node, "Reset");
            view.m_TimerView = AddTimer(*view.m_TimerPlate);
            view.m_FailedRequirementPlate = Element::Below(node, "Failed");
            view.m_FailedRequirementLabel = Element::Part<Label>(*view.m_FailedRequirementPlate);
            view.m_ButtonAsk = Element::Below(node, "Ask");
            view.m_ButtonAskMore = Element::Below(node, "AskMore");
            for (Node* button : {&*view.m_ButtonAsk, &*view.m_ButtonAskMore}) {
                // Both buttons lead to the same callback. It gets the view, not an entry, so a row
                // that has been refilled reports through gift() the entry that it shows at the
                // time of the tap.
                Element::Part<Button>(*button).evClicked.Connect(view, [&view, onAsk] { onAsk(view); });
            }
        });
}

// Sets each changing part of the row on every call, whether shown or hidden, because rows are
// reused and would otherwise keep the state of the entry they showed before. The later steps
// override the earlier ones: a failed requirement hides the button that the step before may have
// shown.
void RequestingGiftView::SetData(const Entry& entry, bool canRequest,
                                 const std::optional<Requirement>& failed, double arrival) {
    m_Gift = entry;
    const NKind& gift = entry.contents();
    GetNode().SetName(entry.kind());
    // The row may have shown a locked entry last, so the alpha goes back to full before the lock
    // branch lowers it again.
    m_Icon->SetAlpha(1);
    Images::GetImage(m_Icon, gift.kind);
    m_Title->SetText(gift.count > 1 ? fmt::format("{} x{}", Lang::GetString(gift.kind), gift.count)
                                    : Lang::GetString(gift.kind));

    // An entry that is asked for has no ask button. One that is not keeps its button, which cannot
    // be pressed while canRequest is false.
    m_ButtonAsk->SetActive(!entry.isRequested());
    Element::Part<Button>(*m_ButtonAsk).SetInteractable(canRequest);
    m_ButtonAskMore->SetActive(false);

    m_LockIcon->SetActive(failed.has_value());
    m_FailedRequirementPlate->SetActive(failed.has_value());
    if (failed) {
        m_ButtonAsk->SetActive(false);
        m_ButtonAskMore->SetActive(false);
        // For a requirement of type Quest the plate shows without text; the other types give their
        // own description.
        m_FailedRequirementLabel->SetText(failed->type == Requirement::Type::Quest ? "" : failed->GetDesc());
        m_Icon->SetAlpha(kLockedAlpha);
    }

    // All three are hidden first, so each return below leaves only what its own case has shown.
    m_TimerPlate->SetActive(false);
    m_ReceivedGiftsLabel->GetNode().SetActive(false);
    m_ReceivedGiftsTimerPlate->SetActive(false);
    if (!entry.isRequested()) return;

    // The cap is for the text only, and the comparison below uses the full count. Two answers to
    // three requests read "2/3", while seven requests would be shown as 5.
    const int asked = std::min(entry.sentRequestsCount(), MailboxService::C_MAX_REQUESTS_PER_GIFT);
    m_ReceivedGiftsLabel->GetNode().SetActive(true);
    m_ReceivedGiftsLabel->SetText(Lang::GetReplaceString(
        "accepted_requests", "__VALUE__", fmt::format("{}/{}", entry.receivedGiftsCount(), asked)));
    if (entry.receivedGiftsCount() < entry.sentRequestsCount()) {
        // Without a pending answer there is nothing to count down to.
        if (std::isnan(arrival)) return;
        m_ReceivedGiftsTimerPlate->SetActive(true);
        // An arrival that has already passed starts the count at 0, not below: arrival 1000 at
        // time 1012 would otherwise give -12.
        m_ReceivedGiftsTimer->StartTimer(std::max(0.0, arrival - Now()), true);
    } else {
        // All answers are in, so the count runs to the moment when the entry is free again. With a
        // first request at 1000 and the clock at 10000 that is 1000 - 10000 + 28800 = 19800
        // seconds.
        m_TimerPlate->SetActive(true);
        m_TimerView->StartTimer(
            std::max(0.0, entry.firstRequestTime() - Now() + MailboxService::C_REQUEST_TIMEOUT), true);
    }
}

// ---- The wishlist

Element MailboxDialog_Wishlist::Make(std::function<void(RequestingGiftView&)> onAsk) {
    // The two headings share one place and one of them shows at a time; OpenGiftsPanel and
    // CloseGiftsPanel swap them.
    const Element header = Row(Text("mbox_make_request", kHeadingText).Named("MakeRequest").Wide(),
                               Text("mbox_choose_gift", kHeadingText).Named("ChooseGift").Hidden().Wide(),
                               IconButton("glyph_chevron_down", Hue::Cream).Named("CloseGifts").Hidden())
                               .Wide();
    const Element closed = Column(Portrait("avatar_beaver", kInvitingSize).Named("Inviting"),
                                  TextButton("bt_ask_gift").Named("OpenGifts"),
                                  Column(Text("mbox_all_requested", kNoteText), TimerPlate().Named("Timer"))
                                      .Named("AllRequested")
                                      .Hidden())
                               .Named("Closed")
                               .Wide()
                               // Upright a strip under the gifts, on its side a column beside them.
                               .OnTurn([](Node& node, bool isVertical) {
                                   node.Require<StackLayout>().SetAxis(isVertical ? kHorizontal : kVertical);
                               });
    const Element list =
        Scroll(Column().Named("Entries").Gap(kSmallGap).Wide()).Named("EntriesScroll").Fill().Hidden();
    return Well(header, closed, list).Named("Wishlist").Fill().Then([onAsk](Node& node) {
        MailboxDialog_Wishlist& wishlist = node.Add<MailboxDialog_Wishlist>();
        // Kept because the rows are made later, when FillRequestingGiftsPanel runs short of them.
        wishlist.m_OnAsk = onAsk;
        wishlist.m_MakeRequestLabel = Element::Below(node, "MakeRequest");
        wishlist.m_ChooseGiftLabel = Element::Below(node, "ChooseGift");
        // This handle holds the whole closed block, with the picture and the count-down, so that
        // opening hides all of it at once. The button proper is the node "OpenGifts" inside it.
        wishlist.m_OpenGiftsPanelButton = Element::Below(node, "Closed");
        wishlist.m_CloseGiftsPanelButton = Element::Below(node, "CloseGifts");
        // The plate handle covers the note as well as the clock, while the timer below goes on the
        // inner node.
        wishlist.m_TimerPlate = Element::Below(node, "AllRequested");
        wishlist.m_TimerView = AddTimer(Element::Below(node, "Timer"));
        wishlist.m_RequestingGiftsScroll = Element::Below(node, "EntriesScroll");
        wishlist.m_RequestingGiftsContainer = Element::Below(node, "Entries");
        Element::Part<Button>(Element::Below(node, "OpenGifts")).evClicked.Connect(wishlist, [&wishlist] {
            wishlist.OpenGiftsPanel();
        });
        Element::Part<Button>(*wishlist.m_CloseGiftsPanelButton).evClicked.Connect(wishlist, [&wishlist] {
            wishlist.CloseGiftsPanel(true);
        });
    });
}

// The flag and the faint backdrop have to agree with the layout from Make, which starts closed:
// the list hidden and the heading "MakeRequest" showing.
void MailboxDialog_Wishlist::Wake() {
    m_GiftsPanelOpened = false;
    if (auto* backdrop = GetNode().Get<ui::Backdrop>()) backdrop->SetAlpha(kClosedAlpha);
}

// The entries are kept as a snapshot. Opening and closing the panel count from it as well, so a
// change in the service shows here only after another call.
void MailboxDialog_Wishlist::UpdateContext(std::vector<Entry> entries) {
    m_Gifts = std::move(entries);
    FillRequestingGiftsPanel();
}

// Gives one row to each entry that has an item, and makes a row only when there are too few. After
// a fill with 8 entries, one with 6 refills the first six rows and hides the other two for later
// use, so Views() can hold more rows than are shown.
void MailboxDialog_Wishlist::FillRequestingGiftsPanel() {
    // Counted before the loop, because whether one row can be asked for depends on how many
    // entries are asked for altogether.
    const auto requested =
        std::ranges::count_if(m_Gifts, [](const Entry& entry) { return entry.isRequested(); });
    const NPCSocialNetwork* network = NPCSocialNetwork::Find();
    std::size_t shown = 0;
    for (const Entry& entry : m_Gifts) {
        // An entry without an item gets no row. The views are picked by `shown`, not by the place
        // in m_Gifts, so a skipped entry leaves no gap.
        if (!entry.item()) continue;
        if (shown == m_RequestingGiftViews.size()) {
            Node& row = RequestingGiftView::Make(m_OnAsk).AddTo(*m_RequestingGiftsContainer);
            m_RequestingGiftViews.emplace_back(row.Require<RequestingGiftView>());
        }
        RequestingGiftView& view = *m_RequestingGiftViews[shown++];
        view.GetNode().SetActive(true);
        // The limit holds for the whole list: with two entries asked for the free ones can still
        // be pressed, with three none can.
        const bool canRequest = requested < MailboxService::C_MAX_REQUESTED_GIFTS && !entry.isRequested();
        const std::vector<Requirement> failed = Requirement::TestRequirements(entry.item()->requirements);
        // Without the network no arrival is known, and NaN makes SetData leave the count-down out.
        // Zero would not do, as it would read as an arrival long past.
        const double arrival =
            network ? network->GiftArrivalTime(entry.kind()) : std::numeric_limits<double>::quiet_NaN();
        view.SetData(entry, canRequest, failed.empty() ? std::nullopt : std::optional(failed.front()),
                     arrival);
    }
    for (std::size_t i = shown; i < m_RequestingGiftViews.size(); ++i)
        m_RequestingGiftViews[i]->GetNode().SetActive(false);
    UpdateControls();
}

// Shows the parts that belong to the present state of m_GiftsPanelOpened, so the flag must be set
// before the call. The headings are left to the callers.
void MailboxDialog_Wishlist::UpdateControls() {
    m_CloseGiftsPanelButton->SetActive(m_GiftsPanelOpened);
    m_RequestingGiftsScroll->SetActive(m_GiftsPanelOpened);
    // While the panel is open its closed block is hidden as a whole, so the button and the timer
    // inside need no update; the call on closing brings them up to date.
    if (m_GiftsPanelOpened) {
        m_OpenGiftsPanelButton->SetActive(false);
        return;
    }
    m_OpenGiftsPanelButton->SetActive(true);
    int requested = 0;
    // Infinity lets the first asked entry replace it. It never reaches the timer, which starts
    // only when at least three entries have been compared. With 5000, 1200 and 9000 seconds left,
    // the count starts at 1200.
    double earliest = std::numeric_limits<double>::infinity();
    for (const Entry& entry : m_Gifts) {
        if (!entry.isRequested()) continue;
        ++requested;
        earliest = std::min(earliest, entry.firstRequestTime() - Now() + MailboxService::C_REQUEST_TIMEOUT);
    }
    const bool full = requested >= MailboxService::C_MAX_REQUESTED_GIFTS;
    Element::Below(*m_OpenGiftsPanelButton, "OpenGifts").SetActive(!full);
    m_TimerPlate->SetActive(full);
    // An entry whose time has run out stays asked for until the service frees it, so the rest can
    // be below zero for a moment.
    if (full) m_TimerView->StartTimer(std::max(0.0, earliest), true);
}

// A second call while open does nothing. Without that test MoveEdge would take the grown size for
// the closed one, and closing would not bring the panel back.
void MailboxDialog_Wishlist::OpenGiftsPanel() {
    if (m_GiftsPanelOpened) return;
    m_GiftsPanelOpened = true;
    MoveEdge(true, true);
    UpdateControls();
    m_ChooseGiftLabel->SetActive(true);
    m_MakeRequestLabel->SetActive(false);
}

// With `animated` false the edge and the picture take their closed state at once, without a tween.
void MailboxDialog_Wishlist::CloseGiftsPanel(bool animated) {
    if (!m_GiftsPanelOpened) return;
    m_GiftsPanelOpened = false;
    MoveEdge(false, animated);
    UpdateControls();
    m_ChooseGiftLabel->SetActive(false);
    m_MakeRequestLabel->SetActive(true);
}

namespace {

/// The least room that `box` takes along `axis`, beyond what it measures.
void SetAtLeast(Box& box, Axis axis, std::optional<float> length) {
    // The hint is read, changed and put back, so its other fields stay as they are. An empty
    // length takes the demand away again.
    SizeHint hint = box.Hint(axis);
    hint.atLeast = length;
    box.SetHint(axis, hint);
}

}  // namespace

// Finds what to move through the tree: the parent of this node holds the box that grows, and the
// parent's parent must carry the StackLayout whose axis gives the direction. Where either is
// lacking, only the fade takes place.
void MailboxDialog_Wishlist::MoveEdge(bool open, bool animated) {
    // An earlier move would go on setting the same length, so it ends before a new one is worked
    // out.
    StopEdge();
    // Opening, the picture fades in a little slower than the panel grows; closing, a little faster.
    FadeTo(open ? 1 : kClosedAlpha, animated ? (open ? kHideSeconds : kShowSeconds) : 0);
    Node* holder = GetNode().Parent();
    Box* panel = holder ? holder->Get<Box>() : nullptr;
    Node* line = holder ? holder->Parent() : nullptr;
    const StackLayout* stack = line ? line->Get<StackLayout>() : nullptr;
    if (!panel || !stack) return;
    const Axis axis = stack->GetAxis();
    const float from = panel->Size()[axis];
    // Closing aims at the size kept on opening; without one the target is the present size.
    float to = m_ClosedEdge.value_or(from);
    if (open) {
        m_ClosedEdge = from;
        // All of the line but what its neighbours cannot do without.
        const Box& whole = line->Require<Box>();
        to = whole.Size()[axis] - stack->GetPadding().Sum(axis);
        for (std::size_t i = 0; i < line->ChildCount(); ++i) {
            Node& child = line->Child(i);
            // Only active neighbours that take part in the layout need room, and the holder is the
            // one that grows.
            Box* other = child.IsActiveSelf() && &child != holder ? child.Get<Box>() : nullptr;
            if (!other || other->IgnoresLayout()) continue;
            to -= stack->Spacing() +
                  (axis == kHorizontal ? other->MeasureWidth() : other->MeasureHeight(other->Width())).min;
        }
        // Opening never makes the panel smaller, even if the neighbours leave less than it has
        // now.
        to = std::max(to, from);
    }
    if (!animated) {
        // The same end state as the tween's: open, a least length; closed, no demand and no kept
        // size.
        SetAtLeast(*panel, axis, open ? std::optional(to) : std::nullopt);
        if (!open) m_ClosedEdge.reset();
        return;
    }
    // The high frame rate is wanted only while the edge moves. The flag notes that it was asked
    // for, so StopEdge can give it back when the move ends, is replaced or loses its component.
    FPS::UseMaxFPS();
    m_EdgeAtHighRate = true;
    // The box belongs to another node, so the steps below hold a handle and test it before each
    // use.
    const Handle<Box> moving(*panel);
    m_EdgeMove = Tween::Play(
        *this,
        Motion::Sequence({Motion::Between<float>(from, to, open ? kShowSeconds : kHideSeconds, Ease::OutQuad,
                                                 [moving, axis](float length) {
                                                     if (moving)
                                                         SetAtLeast(*moving, axis, std::round(length));
                                                 }),
                          Motion::Call([this, moving, axis, open] {
                              // Closed, it takes what its line gives it again.
                              if (!open && moving) SetAtLeast(*moving, axis, std::nullopt);
                              if (!open) m_ClosedEdge.reset();
                              // Ending through StopEdge, and not just running out, is what gives
                              // the frame rate back.
                              StopEdge();
                          })}));
}

// The earlier fade is killed even when the change is immediate, or it would write over the new
// alpha. A new fade starts from the present alpha, so turning round halfway makes no jump.
void MailboxDialog_Wishlist::FadeTo(float alpha, float seconds) {
    m_Fade.Kill();
    auto* backdrop = GetNode().Get<ui::Backdrop>();
    if (!backdrop) return;
    if (seconds <= 0) {
        backdrop->SetAlpha(alpha);
        return;
    }
    const Handle<ui::Backdrop> fading(*backdrop);
    m_Fade = Tween::Play(*this, Motion::Between<float>(backdrop->GetColor().a, alpha, seconds, Ease::Linear,
                                                       [fading](float value) {
                                                           if (fading) fading->SetAlpha(value);
                                                       }));
}

// May be called at any time and more than once: the flag is cleared as it is read, so one
// UseMaxFPS is answered by one UseMinFPS.
void MailboxDialog_Wishlist::StopEdge() {
    m_EdgeMove.Kill();
    if (std::exchange(m_EdgeAtHighRate, false)) FPS::UseMinFPS();
}

// ---- The friends

Element UserInfoView::Make(std::function<void(UserInfoView&)> onSelected) {
    return Tappable(
               Column(Portrait(kAvatarSize).Named("Avatar"), Text(kNameText.OnOneLine()).Named("Nickname"))
                   .Gap(kSmallGap / 2))
        .Named("Friend")
        .Then([onSelected](Node& node) {
            UserInfoView& view = node.Add<UserInfoView>();
            view.m_Avatar = Element::Part<Image>(Element::Below(node, "Avatar"));
            view.m_Nickname = Element::Part<Label>(Element::Below(node, "Nickname"));
            node.Require<Button>().evClicked.Connect(view, [&view, onSelected] { onSelected(view); });
        });
}

void UserInfoView::SetData(const UserInfo& user, std::shared_ptr<AvatarLoad> avatar) {
    m_UserInfo = user;
    GetNode().SetName(user.userId.id);
    m_Nickname->SetText(user.nickname);
    // The routine may still wait for the avatar of the user shown before. It has to stop before
    // the picture is cleared, or that avatar could land on this user's tile.
    StopAllRoutines();
    m_Avatar->SetSprite(nullptr);
    if (avatar) StartRoutine(ShowAvatarIn(m_Avatar, std::move(avatar)));
}

// Both arguments are taken by value, so the coroutine keeps the handle and its share of the load
// while it waits. After an error or without data the picture stays as it was, which SetData has
// left empty.
Routine ShowAvatarIn(Handle<Image> image, std::shared_ptr<AvatarLoad> avatar) {
    co_await *avatar;
    if (!avatar->IsError() && avatar->Data()) Images::GetImage(image, *avatar->Data());
}

Element MailboxDialog_Friendlist::Make(std::function<void(UserInfoView&)> onSelected,
                                       std::function<void()> onBack) {
    const Element header =
        Row(IconButton("glyph_back", Hue::Cream).Named("Back"), Slot(kGiftSlot).Named("SelectedGift"),
            Verbatim("", kHeadingText.Left()).Named("SelectedTitle").Wide())
            .Wide();
    // The note lies in a layer over the grid, and UpdateFriends shows it when there is nobody to
    // ask.
    const Element friends = Layers(Scroll(Grid({3, 5}).Named("Friends").Wide()).Fill(),
                                   EmptyNote("mbox_no_friends").Named("NoFriends").Hidden())
                                .Fill();
    return Well(header, Text("mbox_choose_friend", kNoteText), friends)
        .Named("Friendlist")
        .Fill()
        .Then([onSelected, onBack](Node& node) {
            MailboxDialog_Friendlist& list = node.Add<MailboxDialog_Friendlist>();
            list.m_OnSelected = onSelected;
            list.m_SelectedGiftImage = Element::Part<Image>(Element::Below(node, "SelectedGift"));
            list.m_SelectedGiftTitle = Element::Part<Label>(Element::Below(node, "SelectedTitle"));
            list.m_FriendsContainer = Element::Below(node, "Friends");
            list.m_Empty = Element::Below(node, "NoFriends");
            Element::Part<Button>(Element::Below(node, "Back")).evClicked.Connect(list, [onBack] {
                onBack();
            });
        });
}

void MailboxDialog_Friendlist::UpdateGift(const Mailbox::RequestingGift& entry) {
    const NKind& gift = entry.contents();
    Images::GetImage(m_SelectedGiftImage, gift.kind);
    m_SelectedGiftTitle->SetText(
        fmt::format("<b>{}</b> {}", Lang::GetString("mbox_requesting_item"), Lang::GetString(gift.kind)));
}

// Tiles are reused like the wishlist's rows: three friends after five refill three tiles and hide
// two. A hidden tile keeps its last user, so Views() may be longer than the list of friends.
void MailboxDialog_Friendlist::UpdateFriends(const std::vector<UserInfo>& friends) {
    const auto& manager = SocialNetworkManager::Instance();
    for (std::size_t i = 0; i < friends.size(); ++i) {
        if (i == m_Views.size()) {
            Node& view = UserInfoView::Make(m_OnSelected).AddTo(*m_FriendsContainer);
            m_Views.emplace_back(view.Require<UserInfoView>());
        }
        m_Views[i]->GetNode().SetActive(true);
        // Without the manager there is no load to wait for, and the tile shows the nickname with
        // an empty picture.
        m_Views[i]->SetData(friends[i], manager ? manager->LoadUserAvatar(friends[i]) : nullptr);
    }
    for (std::size_t i = friends.size(); i < m_Views.size(); ++i) m_Views[i]->GetNode().SetActive(false);
    m_Empty->SetActive(friends.empty());
}

}  // namespace quoffles
