#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "features/mailbox/mailbox_records.h"
#include "features/mailbox/mailbox_service.h"
#include "features/news/news_panel.h"
#include "features/social/social_network.h"
#include "objects/buildings/building_requests.h"
#include "ui/lists/list_element.h"
#include "ui/lists/scroll_panel.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;
class MailboxDialog_Friendlist;
class MailboxDialog_Wishlist;
class RequestingGiftView;
class UserInfoView;
namespace ui {
class BadgeView;
class LearnArrowView;
class TabsView;
}  // namespace ui
namespace Views {
class TimerView;
}

/// One line of the mailbox's gifts: up to three kinds that a sender sent, with the button that accepts them,
/// or a gift that was asked for and whose answers are still coming.
struct MailboxGiftsEntry {
    /// A received-gift line when it has gifts; else a requested-gift line.
    UserInfo sender;
    std::vector<NKind> gifts;
    std::optional<Mailbox::RequestingGift> requested;
    std::shared_ptr<AvatarLoad> avatar;
    /// Of the next answer, in game-clock seconds; NaN when none is pending.
    double arrivalTime = std::nan("");

    bool IsReceived() const { return !requested.has_value(); }
};

/// The element of a line of the gifts list. A received line folds away once its gifts are accepted.
class MailboxDialog_GiftsElement final : public BaseElement<MailboxGiftsEntry> {
public:
    static constexpr float kFoldSeconds = 0.25f;

    static ui::Element Template();
    void AssignData(const MailboxGiftsEntry& data) override;

    Signal<MailboxDialog_GiftsElement&> evAcceptGiftsButtonClicked;

    Handle<Image> m_Avatar;
    Handle<Label> m_Nickname;
    Handle<Node> m_GiftsContainer;
    Handle<Node> m_AcceptGiftsButton;
    Handle<Node> m_Pending;
    Handle<Label> m_RequestedReceivedLabel;
    Handle<Node> m_TimerPlate;
    Handle<Views::TimerView> m_TimerView;

private:
    void Wake() override;
    /// Once: finds the line's parts, which a line filled before it woke has not yet.
    void FindParts();
};

/// The mailbox: received gifts by sender, with the wishlist from which the player asks friends for more, a
/// tab of requests, and the news. It serves MailboxNewsTab once it is built.
class MailboxDialog final : public SwipePanelDialog, public MailboxNewsTab {
public:
    /// Kinds of gifts in one line.
    static constexpr int C_GIFTS_IN_A_ROW = 3;

    void Open(const ShowMailbox& request);
    /// Opens on `tab`; with `param` the news of that kind on the NEWS tab.
    void Show(MailboxTab tab, std::string param);

    void UpdateContext() override;
    void SwitchToPanel(int kind);
    void OnSwitchPanelButtonClick(int tab) { SwitchToPanel(tab); }
    void OnRequestGiftButtonClick(RequestingGiftView& view);
    void OnFriendViewSelected(UserInfoView& view);
    void OnFriendlistBackButtonClick() { HideFriendlist(); }
    void HideFriendlist();
    void OnAcceptGiftButtonClick(MailboxDialog_GiftsElement& element);
    /// Until the next ask, an arrow leads through it when the dialog opens next: to the wishlist, to the
    /// entry of that kind (any that may be asked for when empty), and to a friend to ask.
    void SetAskHelp(std::string kind) { m_AskHelp = std::move(kind); }
    /// What the arrow of the ask help points at, or null.
    Node* AskHelpTarget() const;

    MailboxTab PanelType() const { return m_PanelType; }
    /// Whether the NEWS tab may be chosen; the game scene reads it before it opens the news by itself.
    bool IsAllowNewsButton = true;
    bool IsNewsTabAllowed() const override { return IsAllowNewsButton; }

    /// The lines of the gifts list for these records and entries: each record cut into lines of at most three
    /// kinds, then the requested entries whose answers are still coming.
    static std::vector<MailboxGiftsEntry> GiftLines(const std::vector<Mailbox::ReceivedGiftsRecord>& records,
                                                    const std::vector<Mailbox::RequestingGift>& requested);

    // For tests and the tutorial.
    const std::vector<MailboxGiftsEntry>& Lines() const;
    MailboxDialog_GiftsElement* FindElement(std::string_view senderId) const;
    MailboxDialog_Wishlist& Wishlist() const { return *m_Wishlist; }
    MailboxDialog_Friendlist& Friendlist() const { return *m_Friendlist; }
    bool IsFriendlistShown() const;
    int VisualUpdates() const { return m_VisualUpdates; }

private:
    using List = ScrollPanelVertical<MailboxGiftsEntry>;

    void BuildCard(ui::Card& card) override;
    void Start() override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogWillShow() override;
    void DialogDidClose(bool dismissed) override;
    void LateUpdate() override;

    /// The next tap of the ask that help leads through; null when there is none to make.
    Node* NextAskStep() const;
    void SyncSwitchPanelButtons();
    void ShowGiftsTab();
    void UpdateItems(std::vector<Mailbox::ReceivedGiftsRecord> records);
    void OnMailboxChanged(MailboxService::ChangeType change);
    /// An entry asked for has run out while the dialog is open: it may be asked for again.
    void OnRequestsExpired();
    Routine Fold(Handle<MailboxDialog_GiftsElement> folding);
    /// Slides the friend list in from the right while the wishlist leaves to the left, or back, at the high
    /// frame rate; the panel that leaves is hidden at the end.
    void SlideFriendlist(bool in);
    void EndSlide();

    MailboxTab m_PanelType = MailboxTab::GIFTS;
    std::string m_Param;
    std::optional<Mailbox::RequestingGift> m_SelectedGift;
    /// The kind that the ask help leads to; empty for any, none without the help.
    std::optional<std::string> m_AskHelp;
    int m_VisualUpdates = 0;
    std::optional<std::vector<Mailbox::ReceivedGiftsRecord>> m_PendingRecords;

    Handle<ui::TabsView> m_Tabs;
    Handle<ui::BadgeView> m_GiftsBadge;
    Handle<ui::LearnArrowView> m_LearnArrow;
    std::array<Handle<Node>, 3> m_Panels;
    Handle<List> m_List;
    Handle<Node> m_ScrollView;
    Handle<Node> m_EmptyBoxText;
    Handle<MailboxDialog_Wishlist> m_Wishlist;
    Handle<MailboxDialog_Friendlist> m_Friendlist;
    Handle<MailboxDialog_NewsPanel> m_NewsPanel;
    /// Shown while admin features are on: allows or forbids the NEWS tab.
    Handle<Node> m_AdminToggleIsAllowNewsButton;
    Connection m_MailboxChanged;
    Connection m_RequestsExpired;
    Tween m_Slide;
    bool m_SlideAtHighRate = false;
};

}  // namespace quoffles
