#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quests/book/quest_book_requests.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Button;
class Image;
class Label;
class QuestRewardPanel;
namespace Quests {
class Quest;
class QuestTarget;
}  // namespace Quests
namespace ui {
class ButtonView;
class LearnArrowView;
}  // namespace ui

/// One tab of the book: the quest's icon, with a mark for a quest not yet started or the badge of its event.
class QuestBackTab final : public Component {
public:
    Handle<Image> icon;
    Handle<Node> iconNew;
    Handle<Image> eventIcon;
    Handle<Button> button;
    Quests::Quest* quest = nullptr;
};

/// One target of the shown quest: its text, how far it has come, and the button that helps with it.
class QTargetElement final : public Component {
public:
    Handle<Label> desc;
    Handle<Label> value;
    /// The help button's caption.
    Handle<Label> buttunText;
    Handle<Node> helpButton;
    Handle<Image> check;
    Handle<Node> learnArrow;

    Quests::QuestTarget* target = nullptr;

    void AssignQTarget(Quests::QuestTarget& quest);
};

/// The quest book: one quest at a time, with its giver's portrait and its description, and either its targets
/// with a help button each, the start of a quest not yet started, or the reward of a completed one. A tab for
/// each quest runs along the top (down the side when the screen lies), six to a page with arrows between
/// pages; the shown quest's tab stands raised. Admins also have a button that completes the quest at once.
class QuestBookDialog final : public SwipePanelDialog {
public:
    static constexpr int c_MaxTabs = 6;

    void Open(const ShowQuestBookDialog& request) { Show(request.questName); }
    /// Remembers the name and shows the book. A second showing while it is open only remembers it.
    void Show(std::string qname);

    void UpdateContext() override;

    // ---- The controls
    void ArrowPress(bool isLeft);
    void OnTabSwitch(const QuestBackTab& tab);
    void UseHelp(QTargetElement& element);
    void OnNewQuestButtonClick();
    /// Throws without the admin's rights.
    void OnAdminEndQuestBt();

    int page() const { return m_Page; }
    void page(int value) { SetPage(value); }
    void SetPage(int page);

    // ---- What is shown, for the tests
    /// Null while the book has no quest.
    const Quests::Quest* ShownQuest() const { return m_Quest; }
    const std::vector<Handle<QuestBackTab>>& Tabs() const { return m_Tabs; }
    const std::vector<Handle<QTargetElement>>& TargetRows() const { return m_Rows; }
    /// The tab under the raised one, counted on its page.
    int MainTab() const { return m_MainTab; }
    bool LeftArrowEnabled() const;
    bool RightArrowEnabled() const;
    bool IsNewQuestPanelShown() const;
    bool IsRewardShown() const;
    const Label& Description() const { return *m_DescText; }

private:
    void BuildCard(ui::Card& card) override;
    /// As high as the page, which the tabs' column on its side is not higher than.
    ui::CardSize Size() const override { return ui::CardSize::Medium; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void Start() override;
    void OnDestroy() override;

    void OnAdminFeaturesChanged(bool value);
    void PrepareQuests();
    void SelectQuestWithName(const std::optional<std::string>& name);
    void SelectQuestAt(int index);
    void AssignTaskData(Quests::Quest& quest);
    void UpdateTabs();
    void SetMainTab(int num);
    void UpdateSelectedQuest();
    void ShowEmpty();
    QTargetElement& AddRow();
    QuestBackTab& AddTab();

    std::optional<std::string> m_SelectedQuestName;
    std::vector<Quests::Quest*> m_Quests;
    Quests::Quest* m_Quest = nullptr;
    int m_SelectedQuestIndex = 0;
    int m_Page = 0;
    int m_MainTab = -1;

    Handle<Image> m_Joy;
    Handle<Label> m_DescText;
    Handle<Node> m_EmptyNote;
    Handle<Node> m_Page_;
    Handle<QuestRewardPanel> m_RewardPanel;
    Handle<Node> m_NewQuestPanel;
    Handle<Button> m_StartNewQuest;
    Handle<Node> m_TargetsContainer;
    Handle<Node> m_TabStrip;
    Handle<Node> m_TabsContainer;
    Handle<ui::ButtonView> m_LeftArrow;
    Handle<ui::ButtonView> m_RightArrow;
    Handle<Node> m_AdminEndQuest;
    std::vector<Handle<QuestBackTab>> m_Tabs;
    std::vector<Handle<QTargetElement>> m_Rows;
    Connection m_AdminWatch;
    Connection m_StartListener;
};

}  // namespace quoffles
