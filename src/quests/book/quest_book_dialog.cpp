/*
 * Fills and drives a book that shows one quest at a time, with a sliding strip of tabs beside it.
 * A refresh through UpdateContext gathers the quests from the engine into m_Quests, finds the
 * remembered name there, and hands its index to SelectQuestAt, which sets the strip, the page and
 * the raised tab in that order. Tab and arrow presses end in the same methods, so
 * m_SelectedQuestIndex, m_Page and m_Quest change together. Taking a reward moves on to a
 * neighbouring quest, while starting a quest or asking for help closes the book first. Tabs and
 * target rows are kept and refilled from one quest to the next.
 */
#include "quests/book/quest_book_dialog.h"

#include <stdexcept>

#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "economy/views/nkind_view.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"
#include "quests/book/quest_pictures.h"
#include "quests/engine/quest_engine.h"
#include "quests/help/quest_help.h"
#include "quests/manager/quest_manager.h"
#include "quests/manager/quest_reward_panel.h"
#include "quests/story/story_requests.h"
#include "sdk/admin/admin_service.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/art.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

/// Six of them and the two arrows fit across the card upright, and down it on its side.
constexpr ByOrientation<float> kTabSize{104, 96};
// Shared by the two corner marks of a tab, the one for a new quest and the one for an event.
constexpr float kMarkSize = 44;
// The giver's portrait, a little smaller when the screen lies on its side.
constexpr ByOrientation<float> kJoySize{300, 260};
/// The raised tab stands out of the row, and the others stand back a little.
constexpr float kRaisedScale = 1.15f;
// Goes on the icon alone, while the raised scale goes on the whole tab node. SetMainTab puts both
// back on the other tabs before it raises one.
constexpr float kBackTabAlpha = 0.75f;

// Lays out one target and ties its parts to a QTargetElement. The parts are found by the names
// given in the layout, so a name changed there must be changed in the lookups below as well.
Element TargetRow() {
    // The help button is as wide as its caption, which stays on one line. Upright the count and the button
    // go under the text, which then has the row's whole width; on the side all stand in one line.
    return ListRow(
               Picture("glyph_check", kIconSize).Named("Check"),
               Stack(Text(kNameText.Left()).Named("Desc").Wide(),
                     Row(Text(kHeadingText).Named("Value"), TextButton(Hue::Blue).Named("Help")).Gap(kGap))
                   .Named("Line")
                   .Gap({kSmallGap, kGap})
                   .Align(Spot::kRight)
                   .Wide())
        .Named("Target")
        .Then([](Node& node) {
            QTargetElement& row = node.Add<QTargetElement>();
            row.check = Element::Part<Image>(Element::Below(node, "Check"));
            row.desc = Element::Part<Label>(Element::Below(node, "Desc"));
            row.value = Element::Part<Label>(Element::Below(node, "Value"));
            Node& help = Element::Below(node, "Help");
            // The node is kept for showing and hiding the button and for aiming the arrow. Its
            // label is kept apart, because the caption changes with the kind of help.
            row.helpButton = help;
            row.buttunText = Element::Part<Label>(help);
            // The learn arrow points at the help button from above.
            Node& arrow = LearnArrow().AddTo(node);
            row.learnArrow = arrow;
        });
}

// Builds one tab with both corner marks in place. UpdateTabs and SetMainTab decide which of the
// two is seen; at most one is, and the event badge wins over the mark of a new quest.
Element BackTab() {
    return Tappable(Layers(Slot(kTabSize).Named("Icon")))
        .Named("Tab")
        .Corner(Spot::kTopRight, Picture("quest_new_mark", kMarkSize).Named("New"))
        .Corner(Spot::kTopLeft, Picture(kMarkSize).Named("Event"))
        .Then([](Node& node) {
            QuestBackTab& tab = node.Add<QuestBackTab>();
            tab.icon = Element::Part<Image>(Element::Below(node, "Icon"));
            tab.iconNew = Element::Below(node, "New");
            tab.eventIcon = Element::Part<Image>(Element::Below(node, "Event"));
            tab.button = Element::Part<Button>(node);
        });
}

/// The tabs lie in a row upright and in a column on the side, across from the page.
Element TabStrip(Handle<Node>& tabs, Handle<ButtonView>& left, Handle<ButtonView>& right) {
    // Used for the strip and for the row of tabs inside it, so that both turn their axis together
    // when the screen turns.
    auto line = [](Element element) {
        return element.OnTurn([](Node& node, bool isVertical) {
            node.Require<StackLayout>().SetAxis(isVertical ? kHorizontal : kVertical);
        });
    };
    // The turn handler below captures left and right by reference, so the caller's handles must
    // live as long as the strip does. BuildCard passes members of the dialog for this reason.
    return line(Row(IconButton("glyph_arrow_left", Hue::Cream).Named("Left").Bind(left),
                    line(Row().Gap({kSmallGap, 4})).Named("Tabs").Bind(tabs),
                    IconButton("glyph_arrow_right", Hue::Cream).Named("Right").Bind(right)))
        .Named("TabStrip")
        .Gap({kSmallGap, 4})
        .OnTurn([&left, &right](Node& /*node*/, bool isVertical) {
            // On the side the pages run from top to bottom.
            Element::Below(left->GetNode(), "Glyph")
                .Require<Image>()
                .SetSprite(KitSprite(isVertical ? "glyph_arrow_left" : "glyph_arrow_up"));
            Element::Below(right->GetNode(), "Glyph")
                .Require<Image>()
                .SetSprite(KitSprite(isVertical ? "glyph_arrow_right" : "glyph_arrow_down"));
        });
}

std::string EventIconName(const IGameEvent& event) {
    // An event item with building level 3 gives "event3". The event must not be null, so callers
    // ask Quests::IsRunning first.
    return "event" + std::to_string(event.Item().buildingLevel);
}

}  // namespace

// ---- A target row

void QTargetElement::AssignQTarget(Quests::QuestTarget& questTarget) {
    // Fills a row that may have shown another target before. Both branches therefore set the
    // check, the button, the looks and the count anew, and leave nothing to the row's earlier
    // state.
    learnArrow->SetActive(questTarget.IsTutorial());
    // Points into the quest's own vector of targets. The row does not own it, and the pointer
    // holds only while that vector keeps its elements in place.
    target = &questTarget;
    desc->SetText(Lang::GetString(questTarget.Name()));
    if (questTarget.Complete()) {
        // A completed target needs no pointing at, even when it is still marked as a tutorial one,
        // so this overrides the arrow set above.
        learnArrow->SetActive(false);
        helpButton->SetActive(false);
        check->GetNode().SetActive(true);
        desc->SetLook(kGreenLook);
        value->SetLook(kGreenLook);
        // The needed count stands on both sides, so progress beyond it does not show: 7 done of 5
        // reads "5/5".
        value->SetText(questTarget.FormattedCount() + "/" + questTarget.FormattedCount());
        return;
    }
    helpButton->SetActive(true);
    desc->SetLook(kInkLook);
    value->SetLook(kInkLook);
    check->GetNode().SetActive(false);
    // Without a QuestHelp instance the caption is the one for index 0.
    int index = 0;
    if (const auto& help = QuestHelp::Instance()) index = help->GetIndex(questTarget);
    buttunText->SetText(Lang::GetString(QuestHelp::CaptionKey(index)));
    value->SetText(questTarget.FormattedProgress() + "/" + questTarget.FormattedCount());
    // The arrow is aimed after the button has been made active and given its caption. It is
    // skipped unless the first line of the method switched the arrow on.
    if (learnArrow->IsActiveSelf()) learnArrow->Require<LearnArrowView>().Show(*helpButton, {0, 110});
}

// ---- Showing

void QuestBookDialog::Show(std::string qname) {
    // UpdateContext reads the name from this member, so it is stored before the dialog is shown.
    m_SelectedQuestName = std::move(qname);
    BaseDialog::Show();
}

void QuestBookDialog::Start() {
    SwipePanelDialog::Start();
    if (const auto& admin = AdminService::Instance()) {
        // The connection is kept so that OnDestroy can cut it before the base class tears the
        // dialog down.
        m_AdminWatch = admin->WatchAdminFeatures(*this, [this](bool on) { OnAdminFeaturesChanged(on); });
    }
}

void QuestBookDialog::OnDestroy() {
    m_AdminWatch.Disconnect();
    SwipePanelDialog::OnDestroy();
}

void QuestBookDialog::OnAdminFeaturesChanged(bool value) {
    // The rights can change while there is no button yet, hence the first test. On an empty book
    // the button stays hidden even when the rights are switched on, since there is no quest to
    // end.
    if (m_AdminEndQuest) m_AdminEndQuest->SetActive(value && m_Quest);
}

void QuestBookDialog::UpdateContext() {
    // The strip starts from its beginning at each refresh, and SelectQuestAt then moves it only as
    // far as the chosen quest needs. With index 7 the page becomes 2 and the quest takes the last
    // of the six tabs.
    m_Page = 0;
    PrepareQuests();
    if (m_Quests.empty()) {
        ShowEmpty();
        return;
    }
    SelectQuestWithName(m_SelectedQuestName);
    m_AdminEndQuest->SetActive(AdminService::FeaturesOn());
}

// Rebuilds the list with active quests first and those awaiting a reward after them, which is also
// the order of the tabs. Names for which the engine returns null are skipped. Without an engine
// the list stays empty, and UpdateContext shows the note instead. The pointers are not owned here.
void QuestBookDialog::PrepareQuests() {
    m_Quests.clear();
    const auto& engine = QuestEngine::Instance();
    if (!engine) return;
    for (const std::string& name : engine->ActiveQuests()) {
        if (Quests::Quest* quest = engine->GetQuest(name, false)) m_Quests.push_back(quest);
    }
    for (const std::string& name : engine->RewardAwaitingQuests()) {
        if (Quests::Quest* quest = engine->GetQuest(name, false)) m_Quests.push_back(quest);
    }
}

void QuestBookDialog::ShowEmpty() {
    // The remembered name is left as it was, so a later refresh can still find that quest if it
    // comes back.
    m_Quest = nullptr;
    m_SelectedQuestIndex = 0;
    SetPage(0);
    // With no quests the strip wants zero tabs, so this destroys those left from before, together
    // with their quest pointers.
    UpdateTabs();
    m_MainTab = -1;
    m_Page_->SetActive(false);
    m_TabStrip->SetActive(false);
    m_EmptyNote->SetActive(true);
    m_AdminEndQuest->SetActive(false);
}

// Turns a name into an index. No name, an empty one, or one that is not in the list gives the
// first quest, so m_Quests must not be empty: SelectQuestAt would throw on index 0.
void QuestBookDialog::SelectQuestWithName(const std::optional<std::string>& name) {
    int index = 0;
    if (name && !name->empty()) {
        const auto found = std::ranges::find(m_Quests, *name, &Quests::Quest::Name);
        if (found != m_Quests.end()) index = static_cast<int>(found - m_Quests.begin());
    }
    SelectQuestAt(index);
}

void QuestBookDialog::SelectQuestAt(int index) {
    m_SelectedQuestIndex = index;
    const int d = index - m_Page;
    // Slides the strip by the least that brings the quest into view. From page 2, which holds
    // quests 2 to 7, index 1 gives page 1, index 4 leaves page 2, and index 9 gives page 4, where
    // the quest is tab 5.
    SetPage(d < 0 ? index : d < c_MaxTabs ? m_Page : index - (c_MaxTabs - 1));
    // Must come before SetMainTab, which reads m_Quest for the raised tab's mark. UpdateTabs must
    // also come first, as it sets the tabs' scales back to normal.
    AssignTaskData(*m_Quests.at(index));
    UpdateTabs();
    SetMainTab(index - m_Page);
}

void QuestBookDialog::SetPage(int page) {
    // The page is the index of the first quest on the strip, not a number of whole sixes. This
    // method changes only the number and the arrows, so the tabs need UpdateTabs afterwards.
    m_Page = page;
    m_LeftArrow->SetInteractable(page > 0);
    // On while quests remain beyond the sixth tab. With 8 quests it is on at page 0 and 1, and off
    // at page 2, where 2 + 6 is no longer below 8.
    m_RightArrow->SetInteractable(page + c_MaxTabs < static_cast<int>(m_Quests.size()));
}

void QuestBookDialog::ArrowPress(bool isLeft) {
    // Moves the strip by one quest. There is no clamp here: the arrows that SetPage switches off
    // are what keeps the page in range, so a caller in code must check them first.
    SetPage(m_Page + (isLeft ? -1 : 1));
    // The shown quest must stay on the strip. If it slid off, the nearest visible one is selected:
    // going from page 0 to 1 with quest 0 shown selects quest 1, and going from page 2 to 1 with
    // quest 7 shown selects quest 6.
    const int d = m_SelectedQuestIndex - m_Page;
    if (d < 0) {
        SelectQuestAt(m_Page);
    } else if (d > c_MaxTabs - 1) {
        SelectQuestAt(m_Page + c_MaxTabs - 1);
    } else {
        UpdateTabs();
    }
    // Needed when the selection stayed the same, because UpdateTabs has just flattened the raised
    // tab and its place on the strip has moved by one.
    SetMainTab(m_SelectedQuestIndex - m_Page);
}

void QuestBookDialog::UpdateTabs() {
    const int n = static_cast<int>(m_Quests.size());
    // Tabs are added or destroyed only to match this number. The rest are reused, and their click
    // handlers read the tab's quest at the time of the press.
    const int shown = std::min(n, c_MaxTabs);
    while (static_cast<int>(m_Tabs.size()) > shown) {
        if (m_Tabs.back()) m_Tabs.back()->GetNode().Destroy();
        m_Tabs.pop_back();
    }
    while (static_cast<int>(m_Tabs.size()) < shown) m_Tabs.emplace_back(AddTab());
    const IGameEvent* event = CurrentEvent();
    for (int i = 0; i < shown; ++i) {
        QuestBackTab& tab = *m_Tabs[i];
        tab.GetNode().SetActive(true);
        tab.quest = m_Quests.at(m_Page + i);
        Images::GetImage(tab.icon, tab.quest->Icon());
        tab.GetNode().SetScale({1, 1});
        // The event badge replaces the mark of a new quest, so an event quest not yet started
        // shows just the badge while its event runs.
        if (tab.quest->EventId() > 0 && Quests::IsRunning(event)) {
            tab.iconNew->SetActive(false);
            tab.eventIcon->GetNode().SetActive(true);
            Images::GetImage(tab.eventIcon, EventIconName(*event));
        } else {
            tab.iconNew->SetActive(!tab.quest->Started());
            tab.eventIcon->GetNode().SetActive(false);
        }
    }
}

void QuestBookDialog::SetMainTab(int num) {
    m_MainTab = num;
    // A number outside the strip, such as -1, is remembered but raises nothing and leaves the tabs
    // as they are.
    if (num < 0 || num >= static_cast<int>(m_Tabs.size())) return;
    for (const Handle<QuestBackTab>& each : m_Tabs) {
        each->icon->SetAlpha(kBackTabAlpha);
        each->GetNode().SetScale({1, 1});
    }
    QuestBackTab& tab = *m_Tabs[num];
    tab.icon->SetAlpha(1);
    tab.GetNode().SetScale({kRaisedScale, kRaisedScale});
    if (!m_Quest) return;
    const IGameEvent* event = CurrentEvent();
    if (m_Quest->EventId() > 0 && Quests::IsRunning(event)) {
        tab.iconNew->SetActive(false);
        tab.eventIcon->GetNode().SetActive(true);
        Images::GetImage(tab.eventIcon, EventIconName(*event));
    } else {
        tab.iconNew->SetActive(!m_Quest->Started());
        tab.eventIcon->GetNode().SetActive(false);
    }
}

void QuestBookDialog::AssignTaskData(Quests::Quest& quest) {
    // Remembered so that the next refresh, for example after the screen turns, comes back to this
    // quest.
    m_SelectedQuestName = quest.Name();
    m_Quest = &quest;
    m_Page_->SetActive(true);
    m_TabStrip->SetActive(true);
    m_EmptyNote->SetActive(false);
    const QuestPictures pictures = QuestPictures::Of(quest);
    Images::GetImage(m_Joy, pictures.giver);
    // This method runs at each selection. Without cutting the last connection, one press of the
    // start button would run its handler several times.
    m_StartListener.Disconnect();

    const auto& engine = QuestEngine::Instance();
    const bool awaiting = engine && engine->IsRewardAwaiting(quest.Name());
    QuestRewardPanel& reward = *m_RewardPanel;
    if (awaiting) {
        m_DescText->GetNode().SetActive(false);
        // The panel is reused, so the last quest's reward is cleared before this one is added.
        reward.nkindPanel->Clear();
        reward.GetNode().SetActive(true);
        reward.nkindPanel->Add(quest.GetReward(CurrentEvent()));
        // The button outlives the selection, so older handlers are dropped first; otherwise one
        // press would ask for the reward more than once.
        reward.getRewardButton->evClicked.DisconnectAll();
        reward.getRewardButton->evClicked.Connect(*this, [this, dialog = Handle<QuestBookDialog>(*this)] {
            if (!m_Quest) return;
            if (const auto& manager = QuestManager::Instance()) manager->GetReward(*m_Quest);
            // The handle is tested after GetReward, so nothing more is done if the dialog has gone
            // by then.
            if (dialog) UpdateSelectedQuest();
        });
    } else {
        reward.GetNode().SetActive(false);
        m_DescText->GetNode().SetActive(true);
        m_DescText->SetText(Lang::GetString(pictures.descriptionKey));
    }

    if (!quest.Started()) {
        m_TargetsContainer->SetActive(false);
        m_NewQuestPanel->SetActive(true);
        // Takes the place of the quest's own description, which appears once the quest has been
        // started.
        m_DescText->SetText(Lang::GetString("new_quest"));
        m_StartListener = m_StartNewQuest->evClicked.Connect(*this, [this] { OnNewQuestButtonClick(); });
        return;
    }
    m_TargetsContainer->SetActive(true);
    m_NewQuestPanel->SetActive(false);
    std::vector<Quests::QuestTarget>& targets = quest.Targets();
    const int n = static_cast<int>(targets.size());
    // Rows beyond the number of targets are destroyed and missing ones are made below. Going from
    // five targets to three destroys two rows and refills the others.
    while (static_cast<int>(m_Rows.size()) > n) {
        if (m_Rows.back()) m_Rows.back()->GetNode().Destroy();
        m_Rows.pop_back();
    }
    for (int i = 0; i < n; ++i) {
        if (i >= static_cast<int>(m_Rows.size())) m_Rows.emplace_back(AddRow());
        m_Rows[i]->GetNode().SetActive(true);
        m_Rows[i]->AssignQTarget(targets[i]);
    }
}

// ---- The controls

void QuestBookDialog::OnTabSwitch(const QuestBackTab& tab) {
    if (tab.quest) SelectQuestWithName(tab.quest->Name());
}

void QuestBookDialog::UseHelp(QTargetElement& element) {
    if (!element.target) return;
    Quests::QuestTarget& target = *element.target;
    // Cleared before the help runs, so the learn arrow does not point at this target again the
    // next time its row is filled.
    target.SetTutorial(false);
    // The book closes before the help starts. The target belongs to the quest and not to the row,
    // so the reference taken above does not depend on the row.
    Dismiss();
    if (const auto& help = QuestHelp::Instance()) help->RunHelp(target);
}

void QuestBookDialog::OnNewQuestButtonClick() {
    if (!m_Quest) return;
    // A copy, so that starting the quest does not depend on what m_Quest holds after the dialog is
    // dismissed.
    const std::string name = m_Quest->Name();
    Dismiss();
    if (const auto& engine = QuestEngine::Instance()) engine->StartQuest(name);
}

void QuestBookDialog::UpdateSelectedQuest() {
    // The list still counts the quest just finished, so one entry means that nothing is left to
    // show.
    if (m_Quests.size() <= 1) {
        Dismiss();
        return;
    }
    const auto shown = std::ranges::find(m_Quests, m_Quest);
    const std::size_t at = shown == m_Quests.end() ? 0 : static_cast<std::size_t>(shown - m_Quests.begin());
    // Prefers the following quest and falls back to the one before. Of three quests, finishing
    // number 1 leads to 2, and finishing number 2, the last, leads back to 1. With at least two
    // entries the subtraction cannot go below zero.
    const std::size_t next = at + 1 < m_Quests.size() ? at + 1 : at - 1;
    // The choice is kept as a name and not an index, because UpdateContext rebuilds the list and
    // positions may shift.
    m_SelectedQuestName = m_Quests[next]->Name();
    UpdateContext();
}

void QuestBookDialog::OnAdminEndQuestBt() {
    if (!AdminService::FeaturesOn())
        throw std::runtime_error("Cant access admin tools without AdminFeatures enabled!");
    if (!m_Quest) return;
    // The targets are closed first, so that the reward is asked for a quest whose targets are
    // done. Then the manager syncs, and the book moves on.
    if (const auto& engine = QuestEngine::Instance()) engine->AdminCloseQuestTargets(m_Quest->Name());
    if (const auto& manager = QuestManager::Instance()) {
        manager->GetReward(*m_Quest);
        manager->SyncQuests();
    }
    UpdateSelectedQuest();
}

bool QuestBookDialog::LeftArrowEnabled() const {
    return m_LeftArrow->IsInteractableSelf();
}
bool QuestBookDialog::RightArrowEnabled() const {
    return m_RightArrow->IsInteractableSelf();
}
bool QuestBookDialog::IsNewQuestPanelShown() const {
    return m_NewQuestPanel->IsActive();
}
bool QuestBookDialog::IsRewardShown() const {
    return m_RewardPanel->GetNode().IsActive();
}

// ---- Building

QTargetElement& QuestBookDialog::AddRow() {
    QTargetElement& row = TargetRow().AddTo(*m_TargetsContainer).Require<QTargetElement>();
    Handle<QTargetElement> handle = row;
    // Connected once, when the row is made. The handler looks up the row's target at the press, so
    // a row refilled for another quest needs no new connection.
    Element::Part<Button>(*row.helpButton).evClicked.Connect(*this, [this, handle] {
        if (handle) UseHelp(*handle);
    });
    return row;
}

QuestBackTab& QuestBookDialog::AddTab() {
    QuestBackTab& tab = BackTab().AddTo(*m_TabsContainer).Require<QuestBackTab>();
    Handle<QuestBackTab> handle = tab;
    tab.button->evClicked.Connect(*this, [this, handle] {
        if (handle) OnTabSwitch(*handle);
    });
    return tab;
}

void QuestBookDialog::BuildCard(ui::Card& card) {
    // The empty note and the page share one space; ShowEmpty and AssignTaskData switch between
    // them. The start and reward buttons get no handler here, because AssignTaskData connects them
    // for the shown quest.
    card.Title("quest_book_title")
        .Body(Stack(TabStrip(m_TabsContainer, m_LeftArrow, m_RightArrow).Bind(m_TabStrip),
                    Layers(EmptyNote("quest_book_empty").Named("Empty").Bind(m_EmptyNote).Hidden(),
                           Column(Row(Portrait(kJoySize).Named("Joy").Bind(m_Joy),
                                      Column(Text(kBodyText.Left()).Named("Desc").Bind(m_DescText).Wide(),
                                             QuestRewardPanel::Build().Bind(m_RewardPanel))
                                          .Wide(),
                                      // How the taps of the player's control mode command the hedgehog.
                                      IconButton("glyph_info", Hue::Blue)
                                          .Named("HowToPlay")
                                          .OnClick(*this, [] { DialogManager::Open(ShowTutorialVideo{}); }))
                                      .Named("Giver")
                                      .Wide(),
                                  Column(TextButton("bt_start_quest").Named("Start").Bind(m_StartNewQuest))
                                      .Named("NewQuest")
                                      .Bind(m_NewQuestPanel),
                                  Column().Named("Targets").Gap(kSmallGap).Bind(m_TargetsContainer).Wide(),
                                  TextButton("bt_admin_end_quest", Hue::Red)
                                      .Named("AdminEndQuest")
                                      .Bind(m_AdminEndQuest)
                                      .OnClick(*this, [this] { OnAdminEndQuestBt(); })
                                      .Hidden())
                               .Named("Page")
                               .Align(Spot::kTop)
                               .Bind(m_Page_)
                               .Fill())
                        .Fill()));
    m_LeftArrow->evClicked.Connect(*this, [this] { ArrowPress(true); });
    m_RightArrow->evClicked.Connect(*this, [this] { ArrowPress(false); });
}

}  // namespace quoffles
