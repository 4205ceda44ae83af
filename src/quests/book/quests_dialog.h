#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/values/nkind.h"
#include "quests/book/quest_book_requests.h"
#include "quests/manager/quest_manager.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/board_lock.h"
#include "ui/lists/list_element.h"

namespace quoffles {

class Animator;
class Button;
class Image;
class Label;
template <class T>
class ScrollPanelVertical;
namespace Quests {
class Quest;
}
namespace ui {
class Card;
}
namespace Views {
class NKindPanel;
}

/// What one cell of the quests dialog shows.
struct QuestViewData {
    struct EventData {
        std::string EventBg;
        std::string EventIcon;
    };
    struct RewardAwaitingData {
        std::vector<NKind> rewards;
    };

    Quests::Quest* Quest = nullptr;
    std::string Name;
    std::string Title;
    std::string Icon;
    std::string Avatar;
    std::optional<RewardAwaitingData> RewardAwaiting;
    bool IsSpecial = false;
    std::optional<EventData> Event;
    bool IsNew = false;
    /// "done/needed" for each target, in order.
    std::vector<std::string> CountTextArr;
};

/// One quest in the list: the giver's portrait with the quest's icon, a background by its group, the title
/// and a count for each target, a mark for a new quest, and for one whose reward waits the reward instead of
/// the title.
class QuestView final : public BaseElement<QuestViewData> {
public:
    static constexpr float kDefaultNeedCountTextAlpha = 0.5f;
    static constexpr float kEventNeedCountTextAlpha = 0.5f;

    void AssignData(const QuestViewData& data) override;

    /// "<color=#FFFFFFFF>2</color><color=#FFFFFF80>/5</color>": the needed part faded until it is reached.
    static std::string CountMarkup(std::string_view countText, bool isEvent);

    Handle<Button> m_Button;
    Handle<Image> m_DefaultBg;
    Handle<Image> m_EventBg;
    Handle<Image> m_EventIcon;
    Handle<Label> m_TitleText;
    Handle<Node> m_RewardPanel;
    Handle<Views::NKindPanel> m_RewardItems;
    Handle<Label> m_TakeRewardText;
    Handle<Image> m_Icon;
    Handle<Node> m_MarkIcon;
    Handle<Image> m_Avatar;
    Handle<Node> m_NewLabel;
    Handle<Node> m_CountTextsPanel;
    std::vector<Handle<Label>> m_CountTexts;
};

/// Every quest the player has now, in one scrolling column: the running event's, then the main ones, then the
/// others, then those whose reward waits, each group with the quests not yet started first. A tap on a cell
/// starts a new quest, takes a waiting reward in place, or opens the quest book on the quest. It comes in and
/// goes away through its animations: the close button starts "hide", and the dialog closes at its end, while
/// the HUD's list of quests already slides back.
class QuestsDialog final : public BaseDialog, public ShowsQuestListOnClose {
public:
    static constexpr float kShowSeconds = 0.35f;
    static constexpr float kHideSeconds = 0.3f;
    static constexpr std::string_view kHideEvent = "AnimCall_OnHideAnimCompleted";

    void Open(const ShowQuestsDialog& request);

    bool IsWasShowQuestList() const override { return m_IsWasShowQuestList; }

    /// The cells, grouped and ordered.
    std::vector<QuestViewData> CreateViewData() const;

    void OnCloseClick();
    void OnQuestViewClick(const QuestView& questView);

    bool visible() const { return GetNode().IsActiveSelf(); }
    void visible(bool value) { GetNode().SetActive(value); }

    void UpdateContext() override;
    /// Leaves through the hide animation, as the close button does.
    void OnBackKey() override { OnCloseClick(); }

    ScrollPanelVertical<QuestViewData>& QuestsScrollPanel() const { return *m_ScrollPanel; }
    Animator& ViewAnimator() const { return *m_Animator; }

private:
    void Build() override;
    bool IsRefreshOnOrientationChanged() const override { return true; }
    bool IsVisible() const override { return visible(); }
    void SetVisible(bool value) override { visible(value); }
    void DialogWillShow() override;
    void DialogShow() override;
    void DialogHide() override;

    void Refresh(bool resetPosition);
    void PlayHideAnim(std::function<void()> onHideAnimCompleted);

    Handle<Animator> m_Animator;
    Handle<ui::Card> m_Card;
    Handle<ScrollPanelVertical<QuestViewData>> m_ScrollPanel;
    Handle<Node> m_EmptyNote;
    std::function<void()> m_OnHideAnimCompleted;
    bool m_IsWasCompletedRefresh = false;
    bool m_IsWasShowQuestList = false;
    BoardLock m_BoardLock;
};

}  // namespace quoffles
