/*
 * Drives the quest book through its dialog route, with quests named q1, q2 and so on that the
 * fixture makes. The tests follow the book from paging and selection through a new quest, a
 * started one and a completed one to a book without quests. Progress is made by reporting actions
 * to the bus, and buttons are clicked on their nodes. Time is run after each opening, closing or
 * turn before the book is read again.
 */
#include "quests/book/quest_book_dialog.h"

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "quests/engine/quest.h"
#include "sdk/lang/lang.h"
#include "tests/quests/book/quest_dialogs_fixture.h"
#include "ui/kit/buttons.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

using testing::IsEmpty;

class QuestBookDialogTest : public QuestDialogsTest {
protected:
    QuestBookDialogTest() {
        Dialogs().Route<ShowQuestBookDialog, QuestBookDialog>();
        Turn({540, 960});
    }

    // An empty name asks for no quest in particular, and the book then picks one itself. The same
    // dialog object serves later showings, so a reference from an earlier call stays usable.
    QuestBookDialog& Open(std::string name) {
        DialogManager::Open(ShowQuestBookDialog{std::move(name)});
        RunSeconds(1);
        return *DialogManager::GetDialog<QuestBookDialog>();
    }

    // Gives an empty name when the book shows no quest, so a comparison fails plainly instead of
    // dereferencing null.
    static std::string ShownName(const QuestBookDialog& book) {
        return book.ShownQuest() ? book.ShownQuest()->Name() : "";
    }

    static std::vector<std::string> TabNames(const QuestBookDialog& book) {
        std::vector<std::string> names;
        for (const auto& tab : book.Tabs()) names.push_back(tab->quest->Name());
        return names;
    }

    // Clicks through the node's Button part, so the handler connected to it runs as for a player.
    static void Press(const Node& node) { ui::Element::Part<Button>(node).Click(); }
};

TEST_F(QuestBookDialogTest, PagesOfSixTabsFollowTheSelection) {
    Quests(8);
    QuestBookDialog& book = Open("q7");
    // The page is the position of the first tab. q7 is at position 6 and a page holds six tabs, so
    // page 1, with positions 1 to 6, is the first that reaches it, and q7 stands on its last tab,
    // 5.
    EXPECT_EQ(book.page(), 1) << "the page moves only as far as it must";
    EXPECT_EQ(TabNames(book), (std::vector<std::string>{"q2", "q3", "q4", "q5", "q6", "q7"}));
    EXPECT_EQ(book.MainTab(), 5);
    EXPECT_TRUE(book.LeftArrowEnabled());
    EXPECT_TRUE(book.RightArrowEnabled());
    // False means forward. With eight quests the last page is 8 - 6 = 2, so the right arrow goes
    // out, and q7 moves from tab 5 to tab 4 while staying selected.
    book.ArrowPress(false);
    EXPECT_EQ(book.page(), 2);
    EXPECT_EQ(ShownName(book), "q7");
    EXPECT_EQ(book.MainTab(), 4);
    EXPECT_FALSE(book.RightArrowEnabled());
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunSeconds(0.5);
    EXPECT_EQ(ShownName(book), "q7") << "a turn keeps the quest";
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");

    book.Dismiss();
    RunSeconds(1);
    Turn({540, 960});
    QuestBookDialog& again = Open("");
    EXPECT_EQ(ShownName(again), "q1");
    // Page 1 begins with q2, so the selected q1 falls off the left edge and cannot stay selected
    // as q7 could before.
    again.ArrowPress(false);
    EXPECT_EQ(ShownName(again), "q2") << "the selection follows to the page's first tab";
    again.ArrowPress(false);
    EXPECT_EQ(ShownName(again), "q3");
    EXPECT_EQ(again.MainTab(), 0);

    // A tab turns to its quest; a second showing while open only remembers the name.
    Press(again.Tabs()[2]->GetNode());
    EXPECT_EQ(ShownName(again), "q5");
    again.Show("q8");
    EXPECT_EQ(ShownName(again), "q5");
    // The turn takes up the remembered name, so q8 replaces q5. In the earlier turn no other name
    // had been given, and q7 stayed.
    Turn({1280, 720});
    RunSeconds(0.5);
    EXPECT_EQ(ShownName(again), "q8");
}

TEST_F(QuestBookDialogTest, ANewQuestStartsFromItsPageAndAStartedOneShowsItsTargets) {
    QuestEngine& engine = Quests(2);
    QuestBookDialog& book = Open("q2");
    EXPECT_TRUE(book.IsNewQuestPanelShown());
    EXPECT_EQ(book.Description().Text(), Lang::GetString("new_quest"));
    EXPECT_TRUE(book.TargetRows().empty());
    // Start does two things that are checked apart: it closes the book and starts the quest in the
    // engine.
    Press(ui::Element::Below(book.GetNode(), "Start"));
    RunSeconds(1);
    EXPECT_FALSE(book.IsOpen());
    EXPECT_TRUE(engine.IsStarted("q2"));

    // The flag is set before the book opens again, so that the target's row is built with the
    // arrow. One report of the three needed then gives 1/3.
    engine.GetQuest("q2")->Targets()[0].SetTutorial(true);
    ActionBus::Report(QuestAction::AC_CUT_WEED);
    // The returned dialog is dropped because book still refers to the same one.
    Open("q2");
    EXPECT_FALSE(book.IsNewQuestPanelShown());
    ASSERT_EQ(book.TargetRows().size(), 1u);
    const QTargetElement& row = *book.TargetRows()[0];
    EXPECT_EQ(row.value->Text(), "1/3");
    EXPECT_EQ(row.desc->Text(), Lang::GetString("story_arrival_1"));
    EXPECT_TRUE(row.learnArrow->IsActiveSelf()) << "a tutorial target shows its arrow";
    EXPECT_TRUE(row.helpButton->IsActiveSelf());
    EXPECT_FALSE(row.check->GetNode().IsActiveSelf());
    EXPECT_EQ(book.Description().Text(), Lang::GetString("story_arrival_2"));
    EXPECT_THAT(Faults(), IsEmpty());
    Press(*row.helpButton);
    RunSeconds(1);
    EXPECT_FALSE(book.IsOpen()) << "help leads away from the book";
    EXPECT_FALSE(engine.GetQuest("q2")->Targets()[0].IsTutorial()) << "and the arrow is gone next time";
}

TEST_F(QuestBookDialogTest, ACompletedQuestShowsItsRewardAndTheBookMovesOnWhenItIsTaken) {
    QuestEngine& engine = Quests(3);
    // q2 is left unstarted between the two, so the book has neighbours in different states to turn
    // to.
    for (const char* name : {"q1", "q3"}) {
        engine.StartQuest(name);
    }
    for (int i = 0; i < 3; ++i) ActionBus::Report(QuestAction::AC_CUT_WEED);
    // Stops here if three reports did not complete q3, since the reward panel checked below
    // depends on it.
    ASSERT_TRUE(engine.IsRewardAwaiting("q3"));
    QuestBookDialog& book = Open("q3");
    EXPECT_TRUE(book.IsRewardShown());
    EXPECT_FALSE(book.Description().GetNode().IsActiveSelf());
    ASSERT_EQ(book.TargetRows().size(), 1u);
    EXPECT_EQ(book.TargetRows()[0]->value->Text(), "3/3");
    EXPECT_TRUE(book.TargetRows()[0]->check->GetNode().IsActiveSelf());
    EXPECT_FALSE(book.TargetRows()[0]->helpButton->IsActiveSelf());
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("reward");

    // Without a quest manager nothing is paid, but the book still turns to a neighbour.
    Press(ui::Element::Below(book.GetNode(), "GetReward"));
    EXPECT_TRUE(book.IsOpen());
    // Asks merely that the book has left q3; which neighbour it picks is not fixed here.
    EXPECT_NE(ShownName(book), "q3");
}

TEST_F(QuestBookDialogTest, WithoutQuestsItSaysSoAndTheAdminButtonNeedsTheRights) {
    Quests(0);
    QuestBookDialog& book = Open("");
    EXPECT_EQ(book.ShownQuest(), nullptr);
    // With no quest to show the book still opens, and its Empty node takes the place of the quest.
    EXPECT_TRUE(ui::Element::Below(book.GetNode(), "Empty").IsActiveSelf());
    EXPECT_THAT(Faults(), IsEmpty());
    // Calls the handler directly, so the refusal must come from the handler and not from a hidden
    // button.
    EXPECT_THROW(book.OnAdminEndQuestBt(), std::runtime_error);
}

}  // namespace
}  // namespace quoffles
