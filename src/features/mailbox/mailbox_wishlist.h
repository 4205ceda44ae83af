#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/values/requirement.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "features/mailbox/mailbox_records.h"
#include "features/social/social_network.h"
#include "ui/kit/element.h"

namespace quoffles {

class Image;
class Label;
namespace Views {
class TimerView;
}

/// Shows the avatar in `image` once it has come, unless it failed. Start it as a routine of the view.
Routine ShowAvatarIn(Handle<Image> image, std::shared_ptr<AvatarLoad> avatar);

/// One entry of the wishlist: its gift, the ask button or the lock with what opens it, and while it is asked
/// for, the answers counted and a count-down to the next answer or, once all have come, to when it may be
/// asked for again.
class RequestingGiftView final : public Component {
public:
    using Entry = Mailbox::RequestingGift;

    /// `onAsk` hears the ask button.
    static ui::Element Make(std::function<void(RequestingGiftView&)> onAsk);

    /// `arrival` is the game-clock time of the next answer, NaN when none is pending.
    void SetData(const Entry& entry, bool canRequest, const std::optional<Requirement>& failed,
                 double arrival);
    const Entry& gift() const { return m_Gift; }

    Handle<Image> m_Icon;
    Handle<Label> m_Title;
    Handle<Node> m_ButtonAsk;
    Handle<Node> m_ButtonAskMore;
    Handle<Node> m_TimerPlate;
    Handle<Views::TimerView> m_TimerView;
    Handle<Label> m_ReceivedGiftsLabel;
    Handle<Node> m_ReceivedGiftsTimerPlate;
    Handle<Views::TimerView> m_ReceivedGiftsTimer;
    Handle<Node> m_LockIcon;
    Handle<Node> m_FailedRequirementPlate;
    Handle<Label> m_FailedRequirementLabel;

private:
    Entry m_Gift;
};

/// The side panel of the mailbox's gifts: closed, it invites the player to ask friends for a gift; open, it
/// lists every entry of the wishlist with its ask button. While three entries are asked for, a count-down to
/// the first that is free again takes the open button's place.
class MailboxDialog_Wishlist final : public Component {
public:
    using Entry = Mailbox::RequestingGift;

    static ui::Element Make(std::function<void(RequestingGiftView&)> onAsk);

    void UpdateContext(std::vector<Entry> entries);
    void FillRequestingGiftsPanel();
    void UpdateControls();
    void OpenGiftsPanel();
    void CloseGiftsPanel(bool animated);
    bool IsGiftsPanelOpened() const { return m_GiftsPanelOpened; }
    const std::vector<Handle<RequestingGiftView>>& Views() const { return m_RequestingGiftViews; }

    Handle<Node> m_OpenGiftsPanelButton;
    Handle<Node> m_CloseGiftsPanelButton;
    Handle<Node> m_RequestingGiftsContainer;
    Handle<Node> m_RequestingGiftsScroll;
    Handle<Node> m_ChooseGiftLabel;
    Handle<Node> m_MakeRequestLabel;
    Handle<Node> m_TimerPlate;
    Handle<Views::TimerView> m_TimerView;

    /// Seconds of the open panel's growth over the gifts, and of its way back.
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kHideSeconds = 0.25f;
    static constexpr float kClosedAlpha = 0.4f;

private:
    void Wake() override;
    void OnDestroy() override { StopEdge(); }

    /// Open, the panel that holds the wishlist grows along the line of its container over its neighbour,
    /// the gifts; closed, it goes back to the room that it had.
    void MoveEdge(bool open, bool animated);
    void StopEdge();
    /// The panel's own picture: faint while closed, whole while open.
    void FadeTo(float alpha, float seconds);

    std::function<void(RequestingGiftView&)> m_OnAsk;
    bool m_GiftsPanelOpened = false;
    Tween m_EdgeMove;
    Tween m_Fade;
    bool m_EdgeAtHighRate = false;
    /// Along the line of the container, before the panel grew.
    std::optional<float> m_ClosedEdge;
    std::vector<Handle<RequestingGiftView>> m_RequestingGiftViews;
    std::vector<Entry> m_Gifts;
};

/// One friend to ask: the avatar and the nickname, all of it a button.
class UserInfoView final : public Component {
public:
    static ui::Element Make(std::function<void(UserInfoView&)> onSelected);

    void SetData(const UserInfo& user, std::shared_ptr<AvatarLoad> avatar);
    const UserInfo& userInfo() const { return m_UserInfo; }

    Handle<Image> m_Avatar;
    Handle<Label> m_Nickname;

private:
    UserInfo m_UserInfo;
};

/// The gift being asked for and the friends who may still be asked for it.
class MailboxDialog_Friendlist final : public Component {
public:
    static ui::Element Make(std::function<void(UserInfoView&)> onSelected, std::function<void()> onBack);

    void UpdateGift(const Mailbox::RequestingGift& entry);
    void UpdateFriends(const std::vector<UserInfo>& friends);
    void UdpateContext(const Mailbox::RequestingGift& entry, const std::vector<UserInfo>& friends) {
        UpdateGift(entry);
        UpdateFriends(friends);
    }
    const std::vector<Handle<UserInfoView>>& Views() const { return m_Views; }

    Handle<Image> m_SelectedGiftImage;
    Handle<Label> m_SelectedGiftTitle;
    Handle<Node> m_FriendsContainer;
    Handle<Node> m_Empty;

private:
    std::function<void(UserInfoView&)> m_OnSelected;
    std::vector<Handle<UserInfoView>> m_Views;
};

}  // namespace quoffles
