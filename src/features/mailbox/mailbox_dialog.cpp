/*
 * Builds the mailbox dialog's card with its three tabs, fills the gift list and drives the two
 * flows that start there: accepting gifts and asking friends for them. Mailbox events and tab
 * switches lead to ShowGiftsTab, which turns records and open requests into lines through
 * GiftLines and hands them to the list. Accepting folds the line away, and while m_VisualUpdates
 * is above zero new lists wait in m_PendingRecords. Asking slides the friend list over the
 * wishlist, with m_SelectedGift holding the gift in question. UpdateContext ends a running slide
 * before it sets the panels anew.
 */
#include "features/mailbox/mailbox_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/clock/game_clock.h"
#include "core/display/fps.h"
#include "economy/views/timer_view.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "features/mailbox/mailbox_wishlist.h"
#include "features/social/npc_social_network.h"
#include "features/social/social_network_manager.h"
#include "sdk/admin/admin_service.h"
#include "sdk/lang/lang.h"
#include "ui/admin/admin_fast_forward_panel.h"
#include "ui/floating/fade_away.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr ByOrientation<Vec2> kLineSize{{880, 220}, {960, 220}};
/// The wishlist beside the gifts on its side, and under them upright.
constexpr ByOrientation<float> kSideWidth{900, 660};
constexpr float kAvatarSize = 130;
constexpr float kGiftSize = 100;
// The order is shared: position i here is the tab at i, the panel in m_Panels[i] and the
// MailboxTab value that SwitchToPanel and SyncSwitchPanelButtons cast to an index. A key moved
// alone would put the wrong title over a panel.
constexpr std::array<const char*, 3> kTabKeys = {"mbox_tab_gifts", "mbox_tab_requests", "mbox_tab_news"};
/// The friend list and the wishlist change places by sliding one own width sideways.
constexpr float kSlideSeconds = 0.25f;

// May return null, so callers check the pointer and go on with empty data or do nothing.
MailboxService* TheMailbox() {
    return MailboxService::Instance().Get();
}

std::vector<Mailbox::RequestingGift> RequestedEntries() {
    std::vector<Mailbox::RequestingGift> requested;
    if (MailboxService* mailbox = TheMailbox()) {
        for (const Mailbox::RequestingGift& entry : mailbox->GetRequestingGifts()) {
            if (entry.isRequested()) requested.push_back(entry);
        }
    }
    return requested;
}

/// Moves `panel` from `from` to `to` of its own widths right of where the layout puts it. The layout may
/// place it again on the way; the next step moves it back out.
Motion SlideBy(Node& panel, float from, float to) {
    // The steps run long after this call returns, so they hold a handle and skip a panel that has
    // been destroyed meanwhile.
    const Handle<Node> moving(panel);
    // Home is read once, here, so the panel must already stand where the layout wants it.
    // SlideFriendlist rebuilds the layout first for this reason; otherwise a shifted position
    // would become the new home.
    const Vec2 home = panel.Position();
    const float width = panel.Require<Box>().Width();
    // Puts the panel at its start at once rather than at the first step. With a width of 900 and a
    // slide from 1 to 0 it starts 900 to the right of home, is at 450 when the value is 0.5, and
    // ends at home.
    moving->SetPosition(Vec2(home.x + from * width, home.y));
    return Motion::Between<float>(from, to, kSlideSeconds, Ease::InOutExpo, [moving, home, width](float at) {
        if (moving) moving->SetPosition(Vec2(std::round(home.x + at * width), home.y));
    });
}

/// One gift of a line: its picture, and under it its amount when there is more than one.
Element GiftPicture(const NKind& gift) {
    // A count of 1 gives an empty amount and a count of 3 gives "x3". AssignData uses this to hide
    // the amount of a requested gift.
    return Column(Slot(kGiftSize).Named("Picture"),
                  Verbatim(gift.count > 1 ? fmt::format("x{}", gift.count) : "", kNoteText.In(kInkLook))
                      .Named("Amount"))
        .Gap(0)
        .Named(gift.kind)
        .Then([gift](Node& node) {
            Images::GetImage(Element::Part<Image>(Element::Below(node, "Picture")), gift.kind);
        });
}

}  // namespace

// ---- A line of the gifts

Element MailboxDialog_GiftsElement::Template() {
    // Both the Pending column and the Accept button are built for each line; AssignData shows one
    // of them, depending on whether the gifts have arrived.
    return ListRow(Portrait(kAvatarSize).Named("Avatar"),
                   Column(Text(kNameText.Left().OnOneLine()).Named("Nickname").Wide(),
                          Row().Named("Gifts").Gap(kSmallGap))
                       .Align(Spot::kLeft)
                       .Gap(kSmallGap / 2)
                       .Wide(),
                   Column(Text(kNoteText).Named("Progress"), TimerPlate().Named("Timer")).Named("Pending"),
                   TextButton("bt_accept_gift").Named("Accept"))
        .Fill()
        .Then([](Node& node) { node.Add<MailboxDialog_GiftsElement>(); });
}

void MailboxDialog_GiftsElement::Wake() {
    FindParts();
}

// Called from both Wake and AssignData, whichever comes first. The set m_Avatar marks the work as
// done; without that early return a second call would add another TimerView and connect the click
// twice, so that one tap would accept twice.
void MailboxDialog_GiftsElement::FindParts() {
    if (m_Avatar) return;
    Node& node = GetNode();
    m_Avatar = Element::Part<Image>(Element::Below(node, "Avatar"));
    m_Nickname = Element::Part<Label>(Element::Below(node, "Nickname"));
    m_GiftsContainer = Element::Below(node, "Gifts");
    m_AcceptGiftsButton = Element::Below(node, "Accept");
    m_Pending = Element::Below(node, "Pending");
    m_RequestedReceivedLabel = Element::Part<Label>(Element::Below(node, "Progress"));
    m_TimerPlate = Element::Below(node, "Timer");
    Views::TimerView& timer = m_TimerPlate->Add<Views::TimerView>();
    timer.m_TimerLabel = Element::Part<Label>(Element::Below(*m_TimerPlate, "Time"));
    m_TimerView = timer;
    Element::Part<Button>(*m_AcceptGiftsButton).evClicked.Connect(*this, [this] {
        // A second tap while the line folds accepts nothing more.
        Element::Part<Button>(*m_AcceptGiftsButton).SetInteractable(false);
        // Listeners of the line's own event hear of the tap before the dialog does, while the line
        // still holds its data and has not begun to fold.
        evAcceptGiftsButtonClicked.RaiseGuarded(*this);
        if (auto* dialog = GetNode().FindInParents<MailboxDialog>()) dialog->OnAcceptGiftButtonClick(*this);
    });
}

// Makes a line show new data whatever it showed before. A line may come back from a fold with its
// height scaled to 0, its button disabled and old pictures in it, so each of these is set again
// here and not only in the template.
void MailboxDialog_GiftsElement::AssignData(const MailboxGiftsEntry& data) {
    // A fold that ends while another tab shows refills the list under a hidden layer, where the new
    // lines have not woken.
    FindParts();
    SetData(data);
    GetNode().SetScale({1, 1});
    // FindElement goes by the data and not by this node name, which is the sender's id for
    // received gifts and "Requested_" plus the kind for a request.
    GetNode().SetName(data.IsReceived() ? data.sender.userId.id : "Requested_" + data.requested->kind());
    for (Node* child : m_GiftsContainer->Children()) child->Destroy();
    m_Nickname->SetText(data.sender.nickname);
    m_AcceptGiftsButton->SetActive(data.IsReceived());
    Element::Part<Button>(*m_AcceptGiftsButton).SetInteractable(true);
    m_Pending->SetActive(!data.IsReceived());
    if (data.IsReceived()) {
        for (const NKind& gift : data.gifts) GiftPicture(gift).AddTo(*m_GiftsContainer);
    } else {
        const Mailbox::RequestingGift& entry = *data.requested;
        // The count is forced to 1 so that GiftPicture leaves the amount blank; how many have come
        // is told by the progress label instead, such as "1/3" for one answer to three requests.
        GiftPicture(entry.contents().WithCount(1)).AddTo(*m_GiftsContainer);
        m_Nickname->SetText(fmt::format("{} {}", Lang::GetString("mbox_requesting_item"),
                                        Lang::GetString(entry.contents().kind)));
        m_RequestedReceivedLabel->SetText(
            fmt::format("{}/{}", entry.receivedGiftsCount(), entry.sentRequestsCount()));
        // No answer is pending, so there is no time to count down.
        m_TimerPlate->SetActive(!std::isnan(data.arrivalTime));
        // An arrival time already past would give a negative duration: 95 at server time 100 is
        // -5, which becomes 0.
        if (!std::isnan(data.arrivalTime))
            m_TimerView->StartTimer(std::max(0.0, data.arrivalTime - Utils::ServerTime()), true);
    }
    // Stops an avatar load begun for the line's former data, which could otherwise finish late and
    // put the wrong face here. The sprite is cleared too, so the old picture does not stay while
    // the new one loads or when there is none.
    StopAllRoutines();
    m_Avatar->SetSprite(nullptr);
    if (data.avatar) StartRoutine(ShowAvatarIn(m_Avatar, data.avatar));
}

// ---- The dialog

void MailboxDialog::Open(const ShowMailbox& request) {
    Show(request.tab, request.newsKind);
}

// The tab and the parameter are stored before the base class shows the dialog, because
// UpdateContext chooses the panel from m_PanelType and the news tab reads m_Param.
void MailboxDialog::Show(MailboxTab tab, std::string param) {
    m_PanelType = tab;
    m_Param = std::move(param);
    SwipePanelDialog::Show();
}

void MailboxDialog::BuildCard(ui::Card& card) {
    std::vector<Element> tabs;
    for (std::size_t i = 0; i < kTabKeys.size(); ++i) {
        Element tab = Tab(kTabKeys[i]).Named(fmt::format("Tab{}", i));
        if (i == 0) tab = tab.Corner({1, 1}, Badge().Named("Badge").Bind(m_GiftsBadge));
        tabs.push_back(std::move(tab));
    }
    const Element list = Element("List",
                                 [this](Node& node) {
                                     node.Add<ScrollView>(kVertical).AddContent();
                                     m_List = node.Add<List>(ElementTemplate{
                                         MailboxDialog_GiftsElement::Template(), kLineSize.vertical, "Line"});
                                     m_List->SetLeading(kSmallGap);
                                     m_List->SetSpacing({0, kSmallGap});
                                 })
                             .Bind(m_ScrollView)
                             .Fill();
    // The wishlist and the friend list lie in the same place, one over the other, and the friend
    // list starts hidden. SlideFriendlist relies on their common parent when it rebuilds the
    // layout.
    const Element side =
        Layers(MailboxDialog_Wishlist::Make([this](RequestingGiftView& view) {
                   OnRequestGiftButtonClick(view);
               }).Bind(m_Wishlist),
               MailboxDialog_Friendlist::Make([this](UserInfoView& view) { OnFriendViewSelected(view); },
                                              [this] { OnFriendlistBackButtonClick(); })
                   .Bind(m_Friendlist)
                   .Hidden())
            .Width(kSideWidth)
            // The two panels slide within it.
            .Then([](Node& node) { node.GetOrAdd<ClipArea>(); })
            // On its side it has the card's height; upright, closed, only what it holds, so that the gifts
            // have the rest.
            .OnTurn([](Node& node, bool isVertical) {
                Box& box = node.Require<Box>();
                SizeHint hint = box.Hint(kVertical);
                hint.flexible = isVertical ? 0 : 1;
                box.SetHint(kVertical, hint);
            });
    const Element gifts =
        Stack(Layers(list, EmptyNote("mbox_empty").Named("Empty").Bind(m_EmptyBoxText).Hidden())
                  .Fill()
                  // On its side the open wishlist covers the gifts all the way: they clip, and need no width.
                  .Then([](Node& node) {
                      node.GetOrAdd<ClipArea>();
                      Box& box = node.Require<Box>();
                      SizeHint across = box.Hint(kHorizontal);
                      across.min = 0;
                      box.SetHint(kHorizontal, across);
                  }),
              side)
            .Named("GiftsPanel")
            .Bind(m_Panels[0])
            .Fill();
    const Element requests =
        Column(EmptyNote("mbox_requests_empty")).Named("RequestsPanel").Bind(m_Panels[1]).Fill().Hidden();
    const Element news = Column(MailboxDialog_NewsPanel::Make().Bind(m_NewsPanel).Fill())
                             .Named("NewsTab")
                             .Bind(m_Panels[2])
                             .Fill()
                             .Hidden();
    const Element admin = TextButton("bt_admin_news_tab", Hue::Blue)
                              .Named("AdminNewsTab")
                              .Bind(m_AdminToggleIsAllowNewsButton)
                              .OnClick(*this,
                                       [this] {
                                           // The flag is read in SyncSwitchPanelButtons, which
                                           // UpdateContext reaches through SwitchToPanel, so the
                                           // news tab changes its state at once.
                                           IsAllowNewsButton = !IsAllowNewsButton;
                                           UpdateContext();
                                       })
                              .Hidden();
    card.Title("mailbox_title")
        .Body(Tabs(tabs).Named("Tabs").Bind(m_Tabs).Wide(), Layers(gifts, requests, news).Fill(), admin,
              AdminFastForwardPanel::Build(), ui::LearnArrow().Bind(m_LearnArrow));
    m_Tabs->evSelected.Connect(*this, [this](int index) { OnSwitchPanelButtonClick(index); });
    // A decoration or tile bought from the news goes onto the board, which the mailbox must not cover.
    m_NewsPanel->SetOnWillPlaceOnBoard([self = Handle<MailboxDialog>(*this)] {
        if (self) self->Dismiss();
    });
    Port<MailboxNewsTab>::Provide(*this);
    // Only a starting value: UpdateContext sets the cell size for the actual orientation.
    m_List->SetCellSize(kLineSize.vertical);
}

void MailboxDialog::Start() {
    SwipePanelDialog::Start();
    if (const auto& admin = AdminService::Instance()) {
        // The admin button is built hidden and is shown or hidden by this callback alone; without
        // an AdminService it stays hidden.
        admin->WatchAdminFeatures(*this, [this](bool on) {
            if (m_AdminToggleIsAllowNewsButton) m_AdminToggleIsAllowNewsButton->SetActive(on);
        });
    }
}

// The mailbox is listened to only while the dialog is open: DialogDidClose drops both connections
// made here.
void MailboxDialog::DialogWillShow() {
    if (MailboxService* mailbox = TheMailbox()) {
        m_MailboxChanged = mailbox->evMailboxChanged.Connect(
            *this, [this](MailboxService::ChangeType change) { OnMailboxChanged(change); });
        m_RequestsExpired = mailbox->evRequestsExpired.Connect(*this, [this] { OnRequestsExpired(); });
    }
    SwipePanelDialog::DialogWillShow();
}

void MailboxDialog::DialogDidClose(bool dismissed) {
    m_AskHelp.reset();
    m_LearnArrow->Hide();
    // Disconnected before the merge at the end, so that changes it raises do not refill a dialog
    // that has closed.
    m_MailboxChanged.Disconnect();
    m_RequestsExpired.Disconnect();
    EndSlide();
    Tween::KillAll(*this);
    // A fold cut short by the close must not leave the count above zero, or UpdateItems would keep
    // putting lists aside after the next opening. The list set aside is dropped as well, since
    // opening reads the mailbox afresh.
    m_VisualUpdates = 0;
    m_PendingRecords.reset();
    SwipePanelDialog::DialogDidClose(dismissed);
    // What came while the dialog was open joins the mailbox.
    if (MailboxService* mailbox = TheMailbox()) mailbox->MergeGiftsQueue();
}

// Brings the dialog to a known state: no slide, the gifts panel of the wishlist closed without
// animation, the wishlist in front and the friend list hidden. Only then is the current tab
// filled, so a friend list that was open does not survive a refresh.
void MailboxDialog::UpdateContext() {
    // The ask help starts where the wishlist is.
    if (m_AskHelp) m_PanelType = MailboxTab::GIFTS;
    EndSlide();
    m_List->SetCellSize(kLineSize.For(IsVerticalOrientation()));
    m_Wishlist->CloseGiftsPanel(false);
    m_Wishlist->GetNode().SetActive(true);
    m_Friendlist->GetNode().SetActive(false);
    SwitchToPanel(static_cast<int>(m_PanelType));
}

// An unknown value is logged and leaves the shown panel as it was; the tab buttons are brought in
// line with the panels in either case.
void MailboxDialog::SwitchToPanel(int kind) {
    switch (kind) {
        case static_cast<int>(MailboxTab::GIFTS):
            m_PanelType = MailboxTab::GIFTS;
            ShowGiftsTab();
            break;
        case static_cast<int>(MailboxTab::REQUESTS):
            m_PanelType = MailboxTab::REQUESTS;
            for (std::size_t i = 0; i < m_Panels.size(); ++i) m_Panels[i]->SetActive(i == 1);
            break;
        case static_cast<int>(MailboxTab::NEWS):
            m_PanelType = MailboxTab::NEWS;
            for (std::size_t i = 0; i < m_Panels.size(); ++i) m_Panels[i]->SetActive(i == 2);
            m_NewsPanel->ShowNews(m_Param);
            // The parameter serves one showing. A later refresh or return to the tab calls
            // ShowNews with an empty string and does not jump back to the news first asked for.
            m_Param.clear();
            break;
        default:
            Log::Error("Unexpected value for switch panel: {0}", kind);
            break;
    }
    SyncSwitchPanelButtons();
}

// Takes the panels' active flags as the truth and makes the tabs follow, so it must run after the
// panels have been switched. The toggle is set silently to keep evSelected from starting another
// switch.
void MailboxDialog::SyncSwitchPanelButtons() {
    for (std::size_t i = 0; i < m_Panels.size(); ++i) {
        Toggle& tab = m_Tabs->At(static_cast<int>(i));
        const bool active = m_Panels[i]->IsActiveSelf();
        if (active) tab.SetOnSilently(true);
        tab.SetInteractable(!active);
    }
    // Must come after the loop, whose result it replaces: for the news tab IsAllowNewsButton alone
    // decides whether it can be tapped.
    m_Tabs->At(static_cast<int>(MailboxTab::NEWS)).SetInteractable(IsAllowNewsButton);
    MailboxService* mailbox = TheMailbox();
    m_GiftsBadge->SetCount(mailbox ? mailbox->GetUnacceptedGiftsCount() : 0);
}

void MailboxDialog::ShowGiftsTab() {
    for (std::size_t i = 0; i < m_Panels.size(); ++i) m_Panels[i]->SetActive(i == 0);
    MailboxService* mailbox = TheMailbox();
    UpdateItems(mailbox ? mailbox->receivedGifts() : std::vector<Mailbox::ReceivedGiftsRecord>{});
    m_Wishlist->UpdateContext(mailbox ? mailbox->GetRequestingGifts()
                                      : std::vector<Mailbox::RequestingGift>{});
}

// The badge is updated on whatever tab is shown, but the gifts are refilled only when visible;
// SwitchToPanel fills them anyway on the way back to that tab.
void MailboxDialog::OnMailboxChanged(MailboxService::ChangeType) {
    SyncSwitchPanelButtons();
    if (m_Panels[0]->IsActiveSelf()) ShowGiftsTab();
}

void MailboxDialog::OnRequestsExpired() {
    MailboxService* mailbox = TheMailbox();
    if (!mailbox) return;
    if (m_SelectedGift) {
        for (const Mailbox::RequestingGift& entry : mailbox->GetRequestingGifts()) {
            // m_SelectedGift is a copy taken when the player chose the gift, so it has to be read
            // again to show the expired requests as gone. If the mailbox no longer has the kind,
            // the old copy stays.
            if (entry.kind() == m_SelectedGift->kind()) m_SelectedGift = entry;
        }
        // Whoever was asked for it may be asked again.
        if (IsFriendlistShown())
            m_Friendlist->UdpateContext(*m_SelectedGift, mailbox->GetAvailableFriends(*m_SelectedGift));
    }
    if (m_Panels[0]->IsActiveSelf()) ShowGiftsTab();
}

// Received gifts come first, then the requests still waiting for an answer. The same sender can
// fill several lines, and each carries its own share of the gifts, because accepting a line
// accepts only what that line holds.
std::vector<MailboxGiftsEntry> MailboxDialog::GiftLines(
    const std::vector<Mailbox::ReceivedGiftsRecord>& records,
    const std::vector<Mailbox::RequestingGift>& requested) {
    std::vector<MailboxGiftsEntry> lines;
    const auto& manager = SocialNetworkManager::Instance();
    for (const Mailbox::ReceivedGiftsRecord& record : records) {
        // Stands in when no network knows the sender: the id doubles as the key of the nickname
        // text.
        UserInfo sender{record.sender, Lang::GetString(record.sender.id), "", false};
        if (manager) {
            if (const Handle<ISocialNetwork> network = manager->TryFindNetwork(record.sender.network)) {
                if (std::optional<UserInfo> user = network->GetUserInfo(record.sender.id)) sender = *user;
            }
        }
        const auto avatar = manager ? manager->LoadUserAvatar(sender) : nullptr;
        // Cuts the contents into rows. Were C_GIFTS_IN_A_ROW 3, seven gifts would give lines of 3,
        // 3 and 1, with std::min ending the last one at 7. A record without contents gives no
        // line.
        for (std::size_t i = 0; i < record.contents.size(); i += C_GIFTS_IN_A_ROW) {
            const auto end = record.contents.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                           record.contents.size(), i + C_GIFTS_IN_A_ROW));
            lines.push_back(
                {sender, {record.contents.begin() + static_cast<std::ptrdiff_t>(i), end}, {}, avatar});
        }
    }
    const NPCSocialNetwork* network = NPCSocialNetwork::Find();
    for (const Mailbox::RequestingGift& entry : requested) {
        // Leaves out requests without an item and those answered in full, such as 2 of 2. What
        // passes must have at least one friend id, because front() is taken from the list next.
        if (!entry.item() || entry.receivedGiftsCount() == entry.sentRequestsCount()) continue;
        const UserId first = entry.GetFriendIds().front();
        UserInfo user{first, "", "", false};
        if (network) {
            if (std::optional<UserInfo> found = network->GetUserInfo(first.id)) user = *found;
        }
        // Without the NPC network the arrival time is NaN, the mark by which AssignData hides the
        // timer.
        lines.push_back({user,
                         {},
                         entry,
                         manager ? manager->LoadUserAvatar(user) : nullptr,
                         network ? network->GiftArrivalTime(entry.kind()) : std::nan("")});
    }
    return lines;
}

// Refills the list at once or, while lines fold, keeps only the latest records for the last fold
// to apply. The requests are not kept with them: they are read from the mailbox at the moment of
// the refill.
void MailboxDialog::UpdateItems(std::vector<Mailbox::ReceivedGiftsRecord> records) {
    if (m_VisualUpdates > 0) {
        // The list changes once the lines that fold have gone.
        m_PendingRecords = std::move(records);
        return;
    }
    std::vector<MailboxGiftsEntry> lines = GiftLines(records, RequestedEntries());
    const bool empty = lines.empty();
    m_ScrollView->SetActive(!empty);
    m_EmptyBoxText->SetActive(empty);
    m_List->UpdateItems(std::move(lines));
}

const std::vector<MailboxGiftsEntry>& MailboxDialog::Lines() const {
    return m_List->Items();
}

// Gives null when no received line matches. Lines of pending requests are passed over even if
// their friend has the same id.
MailboxDialog_GiftsElement* MailboxDialog::FindElement(std::string_view senderId) const {
    return dynamic_cast<MailboxDialog_GiftsElement*>(m_List->FindElement([senderId](const auto& element) {
        const MailboxGiftsEntry& line = element.Data();
        return line.IsReceived() && line.sender.userId.id == senderId;
    }));
}

// True during a slide in either direction, since both panels stay active until it ends. A gift
// tapped while the friend list is still leaving is therefore ignored by OnRequestGiftButtonClick.
bool MailboxDialog::IsFriendlistShown() const {
    return m_Friendlist->GetNode().IsActiveSelf();
}

// ---- The ask help

Node* MailboxDialog::NextAskStep() const {
    // Finds the node the player should tap next, working back from the furthest step reached: a
    // friend if the list is open, else the button that opens the gifts, else the ask button.
    // Nothing is pointed at during a slide, when the targets are moving.
    if (!m_AskHelp || !m_Panels[0]->IsActiveSelf() || m_Slide.IsAlive()) return nullptr;
    if (IsFriendlistShown()) {
        for (const Handle<UserInfoView>& view : m_Friendlist->Views()) {
            if (view && view->GetNode().IsActive()) return &view->GetNode();
        }
        return nullptr;
    }
    if (!m_Wishlist->IsGiftsPanelOpened()) {
        Node* open = m_Wishlist->m_OpenGiftsPanelButton.Get();
        return open && open->IsActive() ? open : nullptr;
    }
    Node* any = nullptr;
    for (const Handle<RequestingGiftView>& view : m_Wishlist->Views()) {
        Node* ask = view ? view->m_ButtonAsk.Get() : nullptr;
        if (!ask || !ask->IsActive()) continue;
        // A named kind matches only its own button, and null results if that one is not active. An
        // empty m_AskHelp accepts the first active button, remembered in `any`.
        if (view->gift().kind() == *m_AskHelp) return ask;
        if (!any && m_AskHelp->empty()) any = ask;
    }
    return any;
}

Node* MailboxDialog::AskHelpTarget() const {
    return m_LearnArrow->IsShown() ? m_LearnArrow->Target() : nullptr;
}

// Checks the step each frame, so the arrow follows taps, slides and tab changes without any of
// them having to tell it. Show is called only when the target changes.
void MailboxDialog::LateUpdate() {
    if (!m_LearnArrow) return;
    Node* step = NextAskStep();
    if (!step) {
        if (m_LearnArrow->IsShown()) m_LearnArrow->Hide();
        return;
    }
    if (m_LearnArrow->IsShown() && m_LearnArrow->Target() == step) return;
    const Box* box = step->Get<Box>();
    // Half the step's width, half the arrow and a gap: a step 200 wide contributes 100, and the
    // negative sign below moves the arrow to its left.
    const float away = (box ? box->LocalRect().Size().x / 2 : 0) + ui::kLearnArrowSize / 2 + kSmallGap;
    m_LearnArrow->Show(*step, {-away, 0});
}

// ---- Accepting

void MailboxDialog::OnAcceptGiftButtonClick(MailboxDialog_GiftsElement& element) {
    // A copy, since the element may be given other data before the gifts are handed over below.
    const MailboxGiftsEntry line = element.Data();
    if (!line.IsReceived()) return;
    // Must be raised before AcceptGifts: a mailbox change that comes out of that call then finds
    // the count above zero, and UpdateItems puts the new list aside instead of replacing the line
    // in mid-fold.
    ++m_VisualUpdates;
    StartRoutine(Fold(Handle<MailboxDialog_GiftsElement>(element)));
    // What it brings rises from the line, over the card, and not from the middle of the list.
    const Box& box = element.GetNode().Require<Box>();
    const FloatFrom from{.parent = GetNode(),
                         .position = WidgetToScreen(box.GetNode()).Apply(box.LocalRect().Center())};
    if (MailboxService* mailbox = TheMailbox()) mailbox->AcceptGifts(line.sender.userId, line.gifts, from);
}

Routine MailboxDialog::Fold(Handle<MailboxDialog_GiftsElement> folding) {
    // The line folds up under its top edge while the lines below it close the gap.
    Node& line = folding->GetNode();
    // The upper edge in the parent's coordinates, where y grows upwards. With y at 100, a height
    // of 220 and a pivot of 0.5 it is 210.
    const float top = line.Position().y + line.Require<Box>().Height() * (1 - line.Require<Box>().Pivot().y);
    const float room = line.Require<Box>().Height() + m_List->Grid().spacing.y;
    std::vector<Handle<Node>> below;
    // Used as a walk over all the elements: the predicate always returns false, so the search does
    // not stop early. A smaller y means a line further down.
    m_List->FindElement([&](const IBaseElement<MailboxGiftsEntry>& other) {
        Node& node = other.ElementNode();
        if (&node != &line && node.IsActiveSelf() && node.Position().y < line.Position().y)
            below.emplace_back(node);
        return false;
    });
    const float pivot = line.Require<Box>().Pivot().y;
    const float height = line.Require<Box>().Height();
    // Shared, because the step function captures by value and has to remember how far it got from
    // one call to the next.
    auto done = std::make_shared<float>(0);
    co_await Tween::Play(
        *this, Motion::Between<float>(
                   0, 1, MailboxDialog_GiftsElement::kFoldSeconds, Ease::OutQuad,
                   [folding, below, top, room, pivot, height, done](float t) {
                       // The lines below move by the difference since the last step, not to a
                       // computed place, so two folds at once add up. Going from 0.25 to 0.4 moves
                       // them by 0.15 of `room`, and the whole fold by exactly one line and its
                       // spacing.
                       const float step = t - *done;
                       *done = t;
                       if (folding) {
                           Node& node = folding->GetNode();
                           node.SetScale({1, 1 - t});
                           // Scaling works around the pivot, so the line is shifted to keep its
                           // top still. With top 210, height 220 and pivot 0.5, halfway gives y =
                           // 155, and the 55 left above the pivot reach 210 again.
                           node.SetPosition(Vec2(node.Position().x, top - height * (1 - t) * (1 - pivot)));
                       }
                       for (const Handle<Node>& next : below) {
                           if (next)
                               next->SetPosition(Vec2(next->Position().x, next->Position().y + step * room));
                       }
                   }))
        .Finished();
    if (folding) folding->GetNode().SetActive(false);
    // Only the last fold refills the list. With two lines folding, the first to end brings the
    // count from 2 to 1 and leaves; the second reaches 0 and goes on.
    if (--m_VisualUpdates > 0) co_return;
    MailboxService* mailbox = TheMailbox();
    if (m_PendingRecords || mailbox) {
        std::vector<Mailbox::ReceivedGiftsRecord> records =
            m_PendingRecords ? std::move(*m_PendingRecords) : mailbox->receivedGifts();
        // Moving the records out leaves the optional engaged, so it is reset by hand; otherwise
        // the next fold would take the emptied value for a waiting list.
        m_PendingRecords.reset();
        UpdateItems(std::move(records));
    }
}

// ---- Asking

void MailboxDialog::OnRequestGiftButtonClick(RequestingGiftView& view) {
    MailboxService* mailbox = TheMailbox();
    if (!mailbox || IsFriendlistShown()) return;
    m_SelectedGift = view.gift();
    // Shown first, so that its views' avatars come.
    m_Friendlist->GetNode().SetActive(true);
    m_Friendlist->UdpateContext(*m_SelectedGift, mailbox->GetAvailableFriends(*m_SelectedGift));
    SlideFriendlist(true);
}

// Sends the request, then refreshes everything that depends on it: the selected gift, the friends
// who can still be asked and the gift lines, where the request now appears as pending. The slide
// back comes last.
void MailboxDialog::OnFriendViewSelected(UserInfoView& view) {
    MailboxService* mailbox = TheMailbox();
    if (!mailbox || !m_SelectedGift) return;
    // The user and the kind are copied first, because the friend list that `view` belongs to is
    // refilled further down and m_SelectedGift is replaced.
    const UserInfo user = view.userInfo();
    const std::string kind = m_SelectedGift->kind();
    mailbox->SendGiftRequest(user, kind);
    // Asked: the help has led all the way.
    m_AskHelp.reset();
    if (const auto& fade = FadeAway::Instance()) {
        fade->Message(Lang::GetReplaceString("request_send_info",
                                             {{"__GIFT__", Lang::GetString(m_SelectedGift->contents().kind)},
                                              {"__NAME__", user.nickname}}),
                      FadeAway::FontColor::GREEN, FadeAway::FontSize::LARGE);
    }
    for (const Mailbox::RequestingGift& entry : mailbox->GetRequestingGifts()) {
        if (entry.kind() == kind) m_SelectedGift = entry;
    }
    m_Friendlist->UdpateContext(*m_SelectedGift, mailbox->GetAvailableFriends(*m_SelectedGift));
    UpdateItems(mailbox->receivedGifts());
    HideFriendlist();
}

void MailboxDialog::HideFriendlist() {
    m_Wishlist->GetNode().SetActive(true);
    if (MailboxService* mailbox = TheMailbox()) m_Wishlist->UpdateContext(mailbox->GetRequestingGifts());
    SlideFriendlist(false);
}

// Moves both panels the same way at once. Going in, the friend list travels from one width right
// to its place and the wishlist from its place to one width left; going out, both run backwards.
void MailboxDialog::SlideFriendlist(bool in) {
    // Ends a slide still under way, so that its final call cannot hide a panel that this one
    // needs.
    EndSlide();
    Node& friends = m_Friendlist->GetNode();
    Node& wishlist = m_Wishlist->GetNode();
    friends.SetActive(true);
    wishlist.SetActive(true);
    // Both where the layout puts them, before they are moved off it.
    friends.Parent()->Require<Box>().RebuildLayout();
    FPS::UseMaxFPS();
    m_SlideAtHighRate = true;
    Node& leaving = in ? wishlist : friends;
    m_Slide = Tween::Play(
        *this, Motion::Sequence({Motion::Together({in ? SlideBy(friends, 1, 0) : SlideBy(friends, 0, 1),
                                                   in ? SlideBy(wishlist, 0, -1) : SlideBy(wishlist, -1, 0)}),
                                 Motion::Call([this, leaving = Handle<Node>(leaving)] {
                                     // The leaving panel is hidden before EndSlide, whose layout
                                     // rebuild then places the panel that remains.
                                     if (leaving) leaving->SetActive(false);
                                     EndSlide();
                                 })}));
}

// Can be called at any time and repeatedly. It hides neither panel, so callers that cut a slide
// short set both active flags themselves where it matters.
void MailboxDialog::EndSlide() {
    m_Slide.Kill();
    m_Slide = {};
    // Reads and clears the flag in one step, so the lower frame rate is set once for each slide
    // that raised it, and a call with no slide running changes nothing.
    if (!std::exchange(m_SlideAtHighRate, false)) return;
    FPS::UseMinFPS();
    // The layout takes back whichever is shown.
    if (m_Friendlist) m_Friendlist->GetNode().Parent()->Require<Box>().RebuildLayout();
}

}  // namespace quoffles
