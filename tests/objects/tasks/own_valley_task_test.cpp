/*
 * Taps a stump to schedule steps of its task and lets a worker, or the test itself, execute them,
 * checking what is reserved, spent and given back. A tap reserves energy and experience, a
 * supertool item or a friend's action points; an executed step commits its share, and a cancel
 * returns what belongs to steps that have not run. A counter's value already includes
 * reservations, while its committed amount changes only with execution, so the tests compare both.
 * Steps, costs and stored items are set before the tap that uses them.
 */
#include "objects/tasks/own_valley_task.h"

#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "objects/tasks/instant_task.h"
#include "sdk/lang/lang.h"
#include "tests/objects/active/active_fixture.h"
#include "ui/floating/fade_away.h"
#include "ui/layout/my_font_style.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

// TaskOf needs a stump that already has a task, because it dereferences it. A task of another
// class makes its cast throw std::bad_cast.
class TaskTest : public ActiveObjectTest {
protected:
    /// The stump's task, made by its first tap.
    ChopTask& TaskOf(Stump& stump) { return dynamic_cast<ChopTask&>(*stump.AssignedTask()); }

    /// What the counter shows equals what it stores.
    static void ExpectSettled(const ReservableIntProperty& counter) { EXPECT_EQ(counter.Reserved(), 0); }
};

TEST_F(TaskTest, EveryThirdUseBringsAFreeStepAndEachStepReservesOnePointOfExperience) {
    Start();
    Stump& stump = MakeStump();
    stump.m_Steps = 5;
    std::vector<int> scheduled;
    for (int tap = 0; tap < 5; ++tap) {
        stump.Action();
        scheduled.push_back(stump.AssignedTask()->Scheduled());
    }
    // The third tap adds its own step and a free one, going from 2 to 4. The fourth fills the last
    // place, and the fifth finds no step left and changes nothing.
    EXPECT_THAT(scheduled, ElementsAre(1, 2, 4, 5, 5));
    ChopTask& task = TaskOf(stump);
    // The free step is the fourth in order, at index 3, and reserves no energy. The four paid ones
    // bring 50 down to 46.
    EXPECT_THAT((std::vector{task.ReservedEnergy(0), task.ReservedEnergy(1), task.ReservedEnergy(2),
                             task.ReservedEnergy(3), task.ReservedEnergy(4)}),
                ElementsAre(1, 1, 1, 0, 1));
    EXPECT_EQ(Energy().Value(), 46);
    EXPECT_EQ(Exp().Value(), 5) << "one point for each of the five steps";
    EXPECT_EQ(Exp().Commited(), 0);

    // The stump drops its task when the last step is done, so the test keeps a share of it to ask
    // whether it completed.
    const std::shared_ptr<IActiveObjectTask> held = stump.AssignedTaskPtr();
    EXPECT_EQ(m_Worker.Work(), 5);
    EXPECT_TRUE(held->Complete());
    EXPECT_EQ(stump.AssignedTask(), nullptr) << "the finished task lets go";
    EXPECT_EQ(Energy().Commited(), 46);
    EXPECT_EQ(Exp().Commited(), 5);
    ExpectSettled(Energy());
    ExpectSettled(Exp());
}

TEST_F(TaskTest, TheFreeStepFloatsItsMessageInTheFontStylesGoldGradient) {
    FadeAway& floating = FadeAway::AddTo(Root());
    const MyFontStyle& style = Root().AddChild("Styles").Add<MyFontStyle>();
    Start();
    Stump& stump = MakeStump();
    stump.m_Steps = 5;
    // Other labels may float too, so only those with the free step's message are collected.
    const auto shown = [&floating] {
        std::vector<const Label*> labels;
        for (const Label* label : floating.GetNode().FindAllInChildren<Label>())
            if (label->Text() == Lang::GetString("tool_effect")) labels.push_back(label);
        return labels;
    };
    for (int tap = 0; tap < 2; ++tap) stump.Action();
    EXPECT_THAT(shown(), testing::IsEmpty());

    stump.Action();  // the third use brings the free step
    const std::vector<const Label*> labels = shown();
    ASSERT_THAT(labels, testing::SizeIs(1));
    // A second label is made from the style's own template, so the looks are compared without
    // repeating colours here.
    const Node& made = Root().AddChild("Made", style.GradientToolEffectTemplate());
    EXPECT_EQ(labels.front()->Look(), made.Require<Label>().Look());
    // Equal looks alone would also pass if both labels were plain, so the gradient is checked
    // separately.
    EXPECT_TRUE(labels.front()->Look().fillBottom) << "a gradient";
}

TEST_F(TaskTest, ABonusWithNoStepLeftWaitsForTheNextTaskAndCancellingGivesBackEveryUnexecutedStep) {
    Start();
    Stump& small = MakeStump({3, 3});
    Stump& big = MakeStump({6, 6});
    big.m_Steps = 4;
    for (int tap = 0; tap < 3; ++tap) small.Action();  // The third use falls on the last step.
    EXPECT_EQ(small.AssignedTask()->Scheduled(), 3);
    big.Action();
    // The tap on the big stump schedules its own step and the bonus left over from the small one.
    // Four paid taps take the energy to 46, while five steps bring five points of experience.
    EXPECT_EQ(big.AssignedTask()->Scheduled(), 2) << "the bonus came with the next step of any task";
    EXPECT_EQ(Energy().Value(), 46);
    EXPECT_EQ(Exp().Value(), 5);

    ASSERT_EQ(m_Worker.Work(), 5);
    // This third step is scheduled after the worker has finished, so it is the only one the cancel
    // can take back: experience goes from 6 to 5 and energy returns to 46.
    big.Action();
    EXPECT_EQ(Exp().Value(), 6);
    EXPECT_TRUE(big.CancelAction(false));
    EXPECT_EQ(big.AssignedTask()->Scheduled(), 2) << "two steps ran, so the task stays with its progress";
    EXPECT_EQ(Exp().Value(), 5);
    EXPECT_EQ(Energy().Value(), 46);
    ExpectSettled(Energy());
    ExpectSettled(Exp());
}

TEST_F(TaskTest, WithoutEnergyNothingIsReservedAndInfiniteEnergyReservesNone) {
    m_Storage->SetValue("Energy", 1);
    Start();
    Stump& stump = MakeStump();
    // A step costs 2 and only 1 is there. The tap must not take a part of the price, nor reserve
    // experience, nor queue the stump for the worker.
    stump.m_Energy = 2;
    stump.Action();
    EXPECT_EQ(stump.AssignedTask()->Scheduled(), 0);
    EXPECT_EQ(Energy().Value(), 1);
    EXPECT_EQ(Exp().Value(), 0);
    EXPECT_TRUE(m_Worker.queued.empty());

    GetPlayer().ActivateEnergyInfinite(600, Visualize::No);
    stump.Action();
    stump.Action();
    EXPECT_EQ(stump.AssignedTask()->Scheduled(), 2);
    // The step reserved nothing, so the cancel below has no energy to return. Giving back the
    // usual price of 2 a step would turn 1 into 5.
    EXPECT_EQ(TaskOf(stump).ReservedEnergy(0), 0);
    EXPECT_EQ(Energy().Value(), 1);
    EXPECT_TRUE(stump.CancelAction(false));
    EXPECT_EQ(Energy().Value(), 1);
    EXPECT_EQ(Exp().Value(), 0);
}

TEST_F(TaskTest, AFailedStepCommitsNothing) {
    Start();
    Stump& stump = MakeStump();
    stump.Action();
    // Makes the step itself fail, after the tap has already reserved its energy.
    TaskOf(stump).m_Works = false;
    EXPECT_FALSE(stump.AssignedTask()->Execute());
    EXPECT_EQ(stump.AssignedTask()->GetProgress().done, 0);
    EXPECT_EQ(Energy().Commited(), 50);
    EXPECT_EQ(Exp().Commited(), 0);
    EXPECT_EQ(Energy().Value(), 49) << "still reserved for the step";
}

TEST_F(TaskTest, ASupertoolDoesTheWholeJobForOneItemWhichTheFirstStepSpends) {
    // There are two items, so the test can tell one item for the whole job from one for each step.
    m_Storage->SetValue("ra_chainsaw", 2);
    Start();
    Stump& stump = MakeStump();
    stump.m_Steps = 4;
    stump.Action();
    ChopTask& task = TaskOf(stump);
    EXPECT_TRUE(task.Supertool());
    EXPECT_TRUE(task.WrapToAssignedObject());
    // A single tap schedules all four steps and reserves one item, with no energy or experience.
    EXPECT_EQ(task.Scheduled(), 4);
    EXPECT_EQ(GetPlayer().GetStorage().GetValue("ra_chainsaw"), 1);
    EXPECT_EQ(Energy().Value(), 50);
    EXPECT_EQ(Exp().Value(), 0);

    // No step has run, so the item comes back and the task, having no progress to keep, leaves the
    // stump.
    EXPECT_TRUE(stump.CancelAction(false));
    EXPECT_EQ(GetPlayer().GetStorage().GetValue("ra_chainsaw"), 2);
    EXPECT_EQ(stump.AssignedTask(), nullptr);

    stump.Action();
    ASSERT_TRUE(stump.AssignedTask()->Execute());
    EXPECT_FALSE(stump.AssignedTask()->TryCancel()) << "the item is spent";
    EXPECT_EQ(GetPlayer().GetStorage().GetCommitted("ra_chainsaw"), 1);
    // The remaining three steps run on the item already spent, so the committed count stays at 1.
    m_Worker.Work();
    EXPECT_EQ(GetPlayer().GetStorage().GetValue("ra_chainsaw"), 1);
    EXPECT_EQ(GetPlayer().GetStorage().GetCommitted("ra_chainsaw"), 1);
}

// A job begun before a restart resumes with its progress; a supertool that finishes it must still be spent.
TEST_F(TaskTest, ASupertoolOnARestoredJobIsSpentByItsFirstStepAndReleasedByACancelBeforeIt) {
    m_Storage->SetValue("ra_chainsaw", 1);
    Start();
    Stump& stump = MakeStump();
    // Four steps of which two are done, as a restored job would have. The supertool is chosen by
    // the tap that follows, so its first step is the third of the job.
    auto task = std::make_shared<ChopTask>(4, 2);
    stump.AssignTask(task);
    stump.Action();
    EXPECT_EQ(task->Scheduled(), 4);
    EXPECT_EQ(GetPlayer().GetStorage().GetValue("ra_chainsaw"), 0);
    EXPECT_TRUE(stump.CancelAction(false));
    EXPECT_EQ(task->Scheduled(), 2) << "back to the executed steps";
    EXPECT_EQ(GetPlayer().GetStorage().GetValue("ra_chainsaw"), 1);
    EXPECT_EQ(stump.AssignedTask(), task.get()) << "its progress stays";

    stump.Action();
    // Only the two steps that were left are executed; the first of them spends the item.
    EXPECT_EQ(m_Worker.Work(), 2);
    EXPECT_TRUE(task->Complete());
    EXPECT_EQ(GetPlayer().GetStorage().GetCommitted("ra_chainsaw"), 0);
    EXPECT_EQ(GetPlayer().GetStorage().GetValue("ra_chainsaw"), 0);
}

TEST_F(TaskTest, ASupertoolGivenBackAndSpentElsewhereLeavesTheJobToTheTool) {
    m_Storage->SetValue("ra_chainsaw", 1);
    Start();
    Stump& stump = MakeStump();
    // This tap and its cancel reserve the item and release it again, leaving the stump without a
    // task for the one assigned next.
    stump.Action();
    EXPECT_TRUE(stump.CancelAction(false));
    auto task = std::make_shared<ChopTask>(3, 1);
    stump.AssignTask(task);
    stump.Action();
    ASSERT_TRUE(task->Supertool());
    EXPECT_TRUE(task->TryCancel());
    // The item goes while the task is still assigned, so the next tap has to choose its tool
    // afresh instead of keeping the supertool.
    GetPlayer().GetStorage().SetValue("ra_chainsaw", 0);
    stump.Action();
    EXPECT_EQ(task->Tool().Kind(), "axe_1");
    // One step was already done and the axe adds one a tap, at the price of one energy, where the
    // supertool would have scheduled all three.
    EXPECT_EQ(task->Scheduled(), 2);
    EXPECT_EQ(GetPlayer().GetStorage().GetValue("ra_chainsaw"), 0) << "nothing reserved that is not there";
    EXPECT_EQ(Energy().Value(), 49);
}

TEST_F(TaskTest, AFriendsTaskSpendsAnActionPointAStepAndReportsTheHelp) {
    m_Storage->SetValue(Player::FF_ACTION_POINTS, 2);
    Start();
    Stump& stump = MakeFriendsStump();
    stump.Action();
    IActiveObjectTask& task = *stump.AssignedTask();
    EXPECT_EQ(task.Tool().Kind(), "axe_1");
    // The action type changes while the same task stays assigned, so the new tool has to come from
    // the tap and not from the making of the task.
    stump.SetActionType("ac_fr_kick_weed");
    stump.Action();
    EXPECT_EQ(task.Tool().Kind(), "shovel_0") << "read again at every tap";
    stump.Action();
    EXPECT_EQ(task.Scheduled(), 2) << "no points left";
    EXPECT_EQ(GetPlayer().FriendFarmActionPoints().Value(), 0);

    ASSERT_TRUE(task.Execute());
    // The executed step has spent one of the two points. The cancel returns the other, so value
    // and committed amount meet at 1.
    EXPECT_TRUE(task.TryCancel());
    EXPECT_EQ(GetPlayer().FriendFarmActionPoints().Value(), 1);
    EXPECT_EQ(GetPlayer().FriendFarmActionPoints().Commited(), 1);
    EXPECT_THAT(deeds, ElementsAre(QuestAction::AC_HELP_ANY_FRIEND));
    EXPECT_TRUE(clicks.empty()) << "a friend's valley reports no clicks";
    EXPECT_EQ(Energy().Value(), 50);
}

// An instant task that counts its runs and can be made to fail by throwing.
class Gift final : public InstantTask {
public:
    explicit Gift(bool works) : m_Works(works) {}
    int m_Runs = 0;

protected:
    void ImplExecute() override {
        // Counted before the throw, so a failing run shows up too.
        ++m_Runs;
        if (!m_Works) throw std::runtime_error("nothing to make it of");
    }

private:
    bool m_Works;
};

TEST_F(TaskTest, AnInstantTaskRunsOnceWhenAssignedAndCompletesEvenWhenItFails) {
    Start();
    Stump& stump = MakeStump();
    // Gives the stump a task of several steps first, to show at the end that instant tasks do not
    // push it out.
    stump.Action();
    for (const bool works : {true, false}) {
        auto gift = std::make_shared<Gift>(works);
        if (works) {
            stump.AssignTask(gift);
        } else {
            // The exception passes out of the assignment to the caller, yet the task must be
            // complete and detached afterwards, just as when it works.
            EXPECT_THROW(stump.AssignTask(gift), std::runtime_error);
        }
        EXPECT_EQ(gift->m_Runs, 1);
        EXPECT_TRUE(gift->Complete());
        EXPECT_EQ(gift->GetProgress(), (Progress{1, 1}));
        EXPECT_EQ(gift->AssignedTo(), nullptr) << "it let go of the object";
        EXPECT_FALSE(gift->Execute());
    }
    EXPECT_NE(stump.AssignedTask(), nullptr) << "the multi-step task stays";
}

}  // namespace
}  // namespace quoffles
