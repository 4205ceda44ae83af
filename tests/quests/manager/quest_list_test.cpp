/*
 * Puts quests into a QuestList and checks the order of its elements, which of them show, their
 * progress texts, the reward bubble and how the column hides. Quests enter through Add or
 * WaitForReward, and elements slide to their places, so time has to run before most positions are
 * read. The last test covers the separate corner panel, which shifts sideways while the newcomers'
 * bonuses run. The fixture owns the rows and quests, and the list is handed references to those
 * quests.
 */
#include "quests/manager/quest_list.h"

#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "quests/engine/quest.h"
#include "quests/manager/newcomer_bonuses.h"
#include "quests/manager/quest_bubble_panel.h"
#include "quests/manager/quest_list_element_view.h"
#include "quests/manager/quest_reward_panel.h"
#include "tests/ui_support/kit_test.h"
#include "ui/bubbles/bubble_text.h"
#include "ui/bubbles/bubble_text_manager.h"

namespace quoffles {
namespace {

Data::QuestTarget Target(std::string name, int count, std::string action = "ac_harvest_plant") {
    Data::QuestTarget target;
    target.name = std::move(name);
    target.action = std::move(action);
    target.count = count;
    return target;
}

/// Quests of their own rows, which live as long as the test.
class QuestListTest : public KitTest {
protected:
    QuestListTest() {
        BubbleTextManager::AddTo(Root());
        list = &QuestList::AddTo(Ui());
        RunFrames(2);
    }

    // The returned reference stays valid while more quests are made: each quest has its own heap
    // block, and adding at the end of a deque does not move the rows already there.
    Quests::Quest& MakeQuest(std::string name, std::vector<Data::QuestTarget> targets, bool started = true) {
        Data::Quest& row = rows.emplace_back();
        row.name = std::move(name);
        row.icon = "fr_tomato";
        row.targets = std::move(targets);
        row.prize = {NKind{"Coins", 50}, NKind{"Gold", 2}};
        Quests::Quest& quest = *quests.emplace_back(std::make_unique<Quests::Quest>(row));
        quest.SetStarted(started);
        return quest;
    }
    Quests::Quest& OneTarget(std::string name, int count = 5) {
        return MakeQuest(std::move(name), {Target("t", count)});
    }

    static std::string ProgressOf(const QuestListElement& element) { return element.progress->Text(); }
    bool IsShown(const Node& node) const { return node.IsActiveSelf(); }
    float AllQuestsX() const { return list->AllQuestsElement().Require<Box>().AnchoredPosition().x; }
    std::string AllQuestsCount() const {
        return ui::Element::Below(list->AllQuestsElement(), "Count").Require<Label>().Text();
    }

    // Declared before the quests, so that the rows are destroyed after the quests built from them.
    std::deque<Data::Quest> rows;
    std::vector<std::unique_ptr<Quests::Quest>> quests;
    QuestList* list = nullptr;
};

TEST_F(QuestListTest, FiveOfSixAreShownAndTheAllQuestsButtonCountsThemAll) {
    for (int i = 0; i < 6; ++i) list->Add(OneTarget("q" + std::to_string(i)), true, false);
    RunSeconds(1);
    // New ones come in at the top: the first added is the one left out.
    const auto& elements = list->Elements();
    ASSERT_EQ(elements.size(), 6u);
    EXPECT_EQ(elements.front()->GetNode().Name(), "q5");
    EXPECT_FALSE(IsShown(elements.back()->GetNode()));
    EXPECT_EQ(std::ranges::count_if(elements, [this](const auto& e) { return IsShown(e->GetNode()); }), 5);
    EXPECT_TRUE(list->isAllQuestsElementVisible);
    EXPECT_FLOAT_EQ(AllQuestsX(), QuestList::kAllQuestsShownX);
    EXPECT_EQ(AllQuestsCount(), "6");

    // Upright the column hangs down from its origin; on its side five and the button are centred.
    EXPECT_FLOAT_EQ(elements.front()->LinePosition, 0);
    // Upright, each following element lies one step further down, and down is negative y.
    EXPECT_FLOAT_EQ((*std::next(elements.begin()))->LinePosition, -kQuestListStep);
    Turn({1920, 1080});
    RunFrames(2);
    // Five elements and the button fill six slots, each 0.9 of the upright step. The first slot's
    // centre is (6 - 1) / 2 = 2.5 steps above the middle, with 50 added on top; the button, in the
    // sixth slot, is five steps below the first.
    const float step = kQuestListStep * 0.9f;
    const float base = step * 0.5f * (5 + 1 - 1) + 50;
    EXPECT_FLOAT_EQ(elements.front()->LinePosition, base);
    EXPECT_FLOAT_EQ(list->AllQuestsElement().Require<Box>().AnchoredPosition().y, base - 5 * step);

    // q3 was one of the five on show. Without it exactly five are left, so q0 comes into view and
    // the button has nothing more to stand for: it goes back to x 0, though its count still
    // follows the list.
    list->Remove(*quests[3]);
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count_if(elements, [this](const auto& e) { return IsShown(e->GetNode()); }), 5);
    EXPECT_FALSE(list->isAllQuestsElementVisible);
    EXPECT_FLOAT_EQ(AllQuestsX(), 0);
    EXPECT_EQ(AllQuestsCount(), "5");
    EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

TEST_F(QuestListTest, AnAddWithMoveUpLiftsOnlyAnElementHiddenBeyondTheFifth) {
    for (int i = 0; i < 6; ++i) list->Add(OneTarget("q" + std::to_string(i)), true, false);
    // q0 is the sixth and hidden: it comes to the top and shows.
    list->Add(*quests[0], false, true);
    EXPECT_EQ(list->Elements().front()->GetNode().Name(), "q0");
    EXPECT_TRUE(IsShown(list->Elements().front()->GetNode()));
    // q3 is visible: it keeps its place and slides out for a moment.
    QuestListElement& q3 = list->Add(*quests[3], false, true);
    // The order is now q0, q5, q4, q3, q2, q1. Had q3 been lifted as well, q0 would stand second
    // here instead of q5.
    EXPECT_EQ((*std::next(list->Elements().begin()))->GetNode().Name(), "q5");
    EXPECT_FLOAT_EQ(q3.showTimer, 2);
    // Adding a quest that is already listed gives back its element and makes no second one.
    EXPECT_EQ(list->Elements().size(), 6u);
}

TEST_F(QuestListTest, HidesNestAndAShowWithoutAHideDoesNothing) {
    list->Add(OneTarget("q"), true, false);
    const auto x = [this] { return list->GetNode().Require<Box>().AnchoredPosition().x; };
    // This Show has no Hide to undo and must not be saved up as credit. If the count went below
    // zero, the two Hides and one Show that follow would bring it back to zero and leave the
    // column visible; as it is, one hide remains.
    list->Show();
    list->Hide();
    list->Hide();
    list->Show();
    RunSeconds(0.5);
    EXPECT_TRUE(list->IsHidden());
    EXPECT_FLOAT_EQ(x(), list->CalcHidePosX());
    // This undoes the second Hide, and only then does the column slide back.
    list->Show();
    RunSeconds(0.5);
    EXPECT_FALSE(list->IsHidden());
    EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(QuestListTest, TheElementShowsProgressByItsTargets) {
    struct Case {
        const char* what;
        std::vector<int> counts, progress;
        int advanced;  ///< The index of the target that moved on, or -1.
        const char* text;
        bool check;
    };
    // A percentage is the mean of the targets' own fractions, not the sum of their counts. For
    // counts 2, 2, 1 with progress 1, 1, 0 that is (1/2 + 1/2 + 0) / 3 = 33%, where 2 of 5 would
    // give 40%. With the third target done it is 2/3, shown rounded as 67%.
    const std::vector<Case> cases{
        {"a large count wraps", {150}, {20}, 0, "20\n<size=70%>/150", false},
        {"a small count on one line", {40}, {12}, 0, "12/<size=70%>40", false},
        {"done", {150}, {150}, 0, "100%", true},
        {"three targets, one moving on", {2, 2, 1}, {1, 1, 0}, -1, "33%", false},
        {"the third done, the others not", {2, 2, 1}, {1, 1, 1}, 2, "67%", true},
        {"an unfinished target that moved on", {2, 2, 1}, {1, 1, 0}, 0, "1/<size=70%>2", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::vector<Data::QuestTarget> targets;
        for (std::size_t i = 0; i < c.counts.size(); ++i)
            targets.push_back(Target("t" + std::to_string(i), c.counts[i]));
        // All the cases add to the same list, so a running number keeps the quests' names apart.
        Quests::Quest& quest = MakeQuest("q" + std::to_string(n++), targets);
        for (std::size_t i = 0; i < c.progress.size(); ++i) quest.Targets()[i].SetProgress(c.progress[i]);
        QuestListElement& element = list->Add(quest, true, false);
        // The target passed here decides what is shown. An unfinished one shows its own count, a
        // finished one shows the share of the whole quest with the check mark, and null shows that
        // share without the mark.
        list->UpdateElement(
            quest, c.advanced < 0 ? nullptr : &quest.Targets()[static_cast<std::size_t>(c.advanced)]);
        EXPECT_EQ(ProgressOf(element), c.text) << c.what;
        EXPECT_EQ(element.check->GetNode().IsActiveSelf(), c.check) << c.what;
    }
}

TEST_F(QuestListTest, ASendQuestWhoseItemsWereTakenShowsItsTargetDone) {
    // The items are gone from the storage, so the target reads 0; it is marked complete all the same.
    Quests::Quest& quest = MakeQuest("sendTomato", {Target("send", 5, "ac_have_fruit_send")});
    quest.Targets().front().SetComplete(true);
    QuestListElement& element = list->Add(quest, true, false);
    // Add alone already fills in the text and the check mark; no UpdateElement is needed for a
    // quest that arrives done.
    EXPECT_EQ(ProgressOf(element), "100%");
    EXPECT_TRUE(element.check->GetNode().IsActiveSelf());

    Quests::Quest& several = MakeQuest("several", {Target("a", 5, "ac_have_fruit_send"), Target("b", 2)});
    several.Targets()[0].SetComplete(true);
    several.Targets()[1].SetProgress(1);
    QuestListElement& other = list->Add(several, true, false);
    list->UpdateElement(several, nullptr);
    // Target a counts as whole because it is marked complete, although its progress was never set,
    // and b is at 1 of 2: (1 + 0.5) / 2 = 75%.
    EXPECT_EQ(ProgressOf(other), "75%");
}

TEST_F(QuestListTest, ASingleDeedStaysInOnceStartedAndAQuestNotStartedStaysOut) {
    // With a single target of count 1 there is no partial progress to slide out for, so the place
    // to show at equals the place to hide at and the element does not move.
    QuestListElement& single = list->Add(OneTarget("single", 1), true, false);
    EXPECT_FLOAT_EQ(single.showPosition, single.hidePosition);
    // The false leaves this quest not started. That switches on its "new" image and keeps it slid
    // out, so five seconds later it has still not gone in.
    QuestListElement& fresh = list->Add(MakeQuest("fresh", {Target("t", 3)}, false), true, false);
    EXPECT_TRUE(fresh.imageNew->IsActiveSelf());
    RunSeconds(5);
    EXPECT_FLOAT_EQ(fresh.GetNode().Require<Box>().AnchoredPosition().x, fresh.showPosition);
    EXPECT_FLOAT_EQ(single.GetNode().Require<Box>().AnchoredPosition().x, single.hidePosition);
}

TEST_F(QuestListTest, TheRewardBubbleTakesTheRewardOnceAndIsPushedOffWithTheColumn) {
    Quests::Quest& quest = OneTarget("done");
    quest.Targets().front().SetComplete(true);
    int taken = 0;
    // The quest was never given to Add: WaitForReward puts its element into the list itself, which
    // is why Find succeeds below.
    list->WaitForReward(quest, [&](Quests::Quest& q) {
        EXPECT_EQ(&q, &quest);
        ++taken;
    });
    RunSeconds(1);
    QuestListElement& element = *list->Find(quest);
    ASSERT_NE(element.GetBubbleRT(), nullptr);
    // The bubble reaches beyond the column, so hiding has to push the column further than its own
    // width to take the bubble off the screen too.
    EXPECT_GT(list->CalcHidePosX(), list->GetNode().Require<Box>().SizeDelta().x);
    Node& button = *ui::Element::FindBelow(element.GetBubbleRT()->GetNode(), "GetReward");
    Shot("reward");
    TapOn(button);
    RunFrames(2);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(element.GetBubbleRT(), nullptr);
}

TEST_F(QuestListTest, QuestsThatOpenWhileARewardWaitsComeInBelowItSoThatItsTakeStaysPut) {
    for (const Vec2& size : {Vec2(1080, 1920), Vec2(1920, 1080)}) {
        Turn(size);
        Quests::Quest& quest = OneTarget("done");
        quest.Targets().front().SetComplete(true);
        // Add puts each quest at the top, so "above" ends up over "done" and the waiting element
        // starts in second place.
        list->Add(quest, true, false);
        list->Add(OneTarget("above"), true, false);
        list->WaitForReward(quest, [](Quests::Quest&) {});
        RunSeconds(1);
        QuestListElement& element = *list->Find(quest);
        // Taken after a second, when the slides have ended, so that the comparison below sees only
        // what the new quests cause.
        const Rect before = element.GetBubbleRT()->GetNode().Require<Box>().WorldRect();

        // Three open at once, as when a finished quest opens the next ones.
        list->Add(OneTarget("new1"), true, false);
        list->Add(OneTarget("new2"), true, false);
        list->Add(OneTarget("new3"), true, false);
        RunSeconds(1);
        const Rect after = element.GetBubbleRT()->GetNode().Require<Box>().WorldRect();
        EXPECT_NEAR(after.min.y, before.min.y, 0.5f) << size.x;
        EXPECT_NEAR(after.min.x, before.min.x, 0.5f) << size.x;
        std::vector<std::string> order;
        for (const auto& e : list->Elements()) order.push_back(e->GetNode().Name());
        // Without a waiting reward the new ones would come in at the top. Here each goes in
        // directly below "done", so the latest, new3, is the nearest to it and the two elements at
        // the top keep their places.
        EXPECT_THAT(order, testing::ElementsAre("above", "done", "new3", "new2", "new1")) << size.x;

        // One that slides out beside it to show its progress passes under the bubble: "Take" still takes.
        QuestListElement& below = *list->Find(*quests.back());
        // The quest made last is new3, the direct neighbour of the element with the bubble, so its
        // slide is the one that could cover the button.
        below.Show(2, nullptr);
        RunSeconds(0.5);
        int taken = 0;
        Node& take = *ui::Element::FindBelow(element.GetBubbleRT()->GetNode(), "GetReward");
        // This handler is added beside the list's own and counts whether the tap reached the
        // button at all.
        take.Require<Button>().evClicked.Connect(take, [&taken] { ++taken; });
        TapOn(take);
        RunFrames(2);
        EXPECT_EQ(taken, 1) << size.x;

        // Once it is taken, the rest closes up as before.
        list->Remove(quest);
        // The loop walks a copy, because Remove takes elements out of the list's own container.
        // Emptying the list lets the next screen size start from the same state.
        for (const auto& e : std::vector(list->Elements().begin(), list->Elements().end()))
            list->Remove(e->quest());
        RunSeconds(1);
    }
    EXPECT_TRUE(Faults().empty()) << testing::PrintToString(Faults());
}

/// The newcomers' bonuses, running or not.
class Bonuses final : public Component, public NewcomerBonuses {
public:
    explicit Bonuses(bool running) : started(running) {}
    bool IsStarted() const override { return started; }
    // The state changes before the event is raised, so a handler that asks IsStarted gets the new
    // value.
    void Tell(bool value) {
        started = value;
        Service<NewcomerBonusesNews>().evNewbiesBonusesChanged.Raise();
    }
    bool started = false;

private:
    void Wake() override {
        // The bonuses have to be provided before the event goes out, so that its handlers can
        // already find them through the port.
        Port<NewcomerBonuses>::Provide(*this);
        Service<NewcomerBonusesNews>().evNewbiesBonusesChanged.Raise();
    }
};

TEST_F(QuestListTest, OnItsSideTheQuestCornerStandsAsideForTheNewcomersBonusesWhileTheyRun) {
    Node& node = Ui().AddChild("Corner");
    node.Add<Box>().Stretch();
    Box& content = node.AddChild("Content").Add<Box>();
    Box& vertical = node.AddChild("Vertical").Add<Box>();
    vertical.SetAnchoredPosition({-20, 300});
    Box& horizontal = node.AddChild("Horizontal").Add<Box>();
    horizontal.SetAnchoredPosition({150, -120});
    QuestBubblePanel& panel = node.Add<QuestBubblePanel>();
    // The content takes its place from the area that fits the screen: x -20 upright and 150 on its
    // side, where kNewcomerBonusShift is added while the bonuses run.
    panel.content = content;
    panel.verticalArea = vertical;
    panel.horizontalArea = horizontal;
    const auto x = [&content] { return content.AnchoredPosition().x; };
    RunFrames();

    Turn({1920, 1080});
    RunFrames();
    EXPECT_FLOAT_EQ(x(), 150) << "no bonuses at all";
    // They come later, already running: they say so as they wake.
    Bonuses& bonuses = Root().AddChild("Bonuses").Add<Bonuses>(true);
    // No frame runs between the event and this check, so the panel has to move in answer to the
    // event and not at its next update.
    EXPECT_FLOAT_EQ(x(), 150 + QuestBubblePanel::kNewcomerBonusShift);
    bonuses.Tell(false);
    EXPECT_FLOAT_EQ(x(), 150) << "ended";
    // The bonuses are running again when the screen turns upright, so the -20 below shows that the
    // shift applies only on its side.
    bonuses.Tell(true);
    Turn({1080, 1920});
    RunFrames();
    EXPECT_FLOAT_EQ(x(), -20) << "upright the button takes no room from it";
}

}  // namespace
}  // namespace quoffles
