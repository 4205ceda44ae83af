/*
 * Checks what a tap on an active board object does to the player's storage, the energy and the
 * object's task, on a stump from the shared fixture. A tap passes the tool and price checks, then
 * schedules a step, which reserves energy; the step runs when the test tells the worker to work.
 * Further cases follow the scheduled and the worked steps into the progress bar, the hint and
 * cancelling. The last one reads the bubble that tells why a tap was refused.
 */
#include "objects/active/active_object.h"

#include <gmock/gmock.h>

#include "board/objects/board_object_progress_bar.h"
#include "sdk/lang/lang.h"
#include "tests/objects/active/active_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActiveObjectActionTest : public ActiveObjectTest {
protected:
    /// Every change of the item's count that the storage announced, as new minus old.
    std::vector<int> WatchChanges(std::string_view kind) {
        // The changes gather in m_Changes as they happen, so that is what to read after the taps.
        // The lambda keeps its own string of the kind, since the view passed in may be gone when
        // the event comes.
        GetPlayer().GetStorage().evValueChanged.Connect(
            *this, [this, kind = std::string(kind)](std::string_view changed, int old, int now) {
                if (changed == kind) m_Changes.push_back(now - old);
            });
        return {};
    }

    std::vector<int> m_Changes;
};

// A tap that schedules nothing must cost nothing, and must not give anything back either: the quests would
// count what came back as a gain.
TEST_F(ActiveObjectActionTest, ThePriceIsTakenOnlyWhenTheTapSchedulesAStep) {
    m_Storage->SetValue("ra_stone", 3);
    m_Storage->SetValue("Energy", 1);
    Start();
    Stump& stump = MakeStump();
    stump.m_Price = NKind{"ra_stone", 1};
    // Connected after the stock of 3 was set, so that setting it is not among the changes.
    WatchChanges("ra_stone");

    stump.Action();
    EXPECT_EQ(stump.AssignedTask()->Scheduled(), 1);
    stump.Action();  // No energy left.
    EXPECT_EQ(stump.AssignedTask()->Scheduled(), 1);
    EXPECT_EQ(GetPlayer().GetStorage().GetValue("ra_stone"), 2);
    // The end value of 2 would look the same if the second tap took a stone and gave it back; the
    // changes would then read -1, -1, 1.
    EXPECT_THAT(m_Changes, ElementsAre(-1)) << "nothing taken and given back";
    // A tap that fails for want of energy still counts as a click, unlike one refused for its tool
    // or price.
    EXPECT_THAT(clicks, ElementsAre("gb_stump", "gb_stump"));
    EXPECT_EQ(m_Worker.autoClicks, 2);
}

TEST_F(ActiveObjectActionTest, ATapIsRefusedForAMissingToolOrPriceAndIgnoredWhenAllIsScheduled) {
    m_Storage->SetValue("ra_stone", 5);
    Start();
    Stump& stump = MakeStump();

    stump.m_Required = "axe_2";
    stump.Action();
    EXPECT_EQ(stump.AssignedTask(), nullptr);
    EXPECT_EQ(stump.m_ImplActions, 0);
    stump.m_Required = "axe_1";

    stump.m_Price = NKind{"ra_stone", 9};
    stump.Action();
    EXPECT_EQ(stump.AssignedTask(), nullptr);
    EXPECT_THAT(clicks, IsEmpty());

    stump.m_Price = NKind{"ra_stone", 1};
    for (int tap = 0; tap < 3; ++tap) stump.Action();
    EXPECT_EQ(stump.AssignedTask()->Scheduled(), 3);
    stump.Action();
    EXPECT_EQ(stump.m_ImplActions, 3) << "with every step scheduled a priced tap stops early";
    EXPECT_EQ(GetPlayer().GetStorage().GetValue("ra_stone"), 2);

    stump.m_Price.reset();
    stump.Action();
    EXPECT_EQ(stump.m_ImplActions, 4) << "without a price the task itself refuses";
    // Three scheduling taps and the unpriced refusal make four; the priced tap that stopped early
    // is not counted.
    EXPECT_EQ(m_Worker.autoClicks, 4);
    EXPECT_EQ(Energy().Value(), 47);
}

TEST_F(ActiveObjectActionTest, TheToolFollowsTheActionAndASupertoolIsPreferredOnlyInTheOwnValley) {
    m_Storage->SetValue("ra_chainsaw", 1);
    Start();
    Stump& own = MakeStump();
    // Both stumps face the same storage with the chainsaw in it, so the differing tools come from
    // whose valley it is.
    Stump& friends = MakeFriendsStump();
    EXPECT_EQ(own.GetTool().Kind(), "ra_chainsaw");
    EXPECT_EQ(friends.GetTool().Kind(), "axe_1");
    own.m_Price = NKind{"ra_stone", 1};
    EXPECT_EQ(own.GetTool().Kind(), "axe_1") << "a priced tap never uses a supertool";
    own.SetActionType("");
    EXPECT_TRUE(own.GetTool().IsNullTool());
}

TEST_F(ActiveObjectActionTest, ProgressComesFromTheTaskOrTheObjectsTotal) {
    Start();
    Stump& stump = MakeStump();
    EXPECT_EQ(stump.GetTaskScheduledProgress(), std::nullopt);
    stump.SetActionsTotal(3);
    EXPECT_EQ(stump.GetTaskScheduledProgress(), (Progress{0, 3}));
    stump.Action();
    stump.Action();
    // Both queued steps are worked off here and the third tap adds to the same task: 3 scheduled,
    // 2 done.
    m_Worker.Work();
    stump.Action();
    EXPECT_EQ(stump.GetTaskScheduledProgress(), (Progress{3, 3}));
    EXPECT_EQ(stump.GetTaskActualProgress(), (Progress{2, 3}));
}

TEST_F(ActiveObjectActionTest, ABarWithNothingScheduledShowsOnlyOnTheSelectedObject) {
    Start();
    Stump& stump = MakeStump();
    stump.SetActionsTotal(3);
    RunFrames();
    // The bar is not made until it is first needed, and deselecting later hides it but keeps it.
    EXPECT_EQ(stump.ProgressBar(), nullptr);
    stump.SetSelected(true);
    RunFrames();
    ASSERT_NE(stump.ProgressBar(), nullptr);
    EXPECT_TRUE(stump.ProgressBar()->GetNode().IsActive());
    EXPECT_EQ(stump.ProgressBar()->Progress(), 0);
    stump.SetSelected(false);
    RunFrames();
    EXPECT_FALSE(stump.ProgressBar()->GetNode().IsActive());
    stump.Action();
    RunFrames();
    EXPECT_TRUE(stump.ProgressBar()->GetNode().IsActive());
    // The bar shows scheduled steps, so one tap fills a third although the worker has not run.
    EXPECT_FLOAT_EQ(stump.ProgressBar()->Progress(), 1.0f / 3);
}

TEST_F(ActiveObjectActionTest, ACancelKeepsATaskThatHasRunAStepUnlessForced) {
    Start();
    Stump& stump = MakeStump();
    EXPECT_TRUE(stump.CancelAction(false)) << "nothing to cancel";
    stump.Action();
    EXPECT_TRUE(stump.CancelAction(false));
    EXPECT_EQ(stump.AssignedTask(), nullptr);

    stump.Action();
    m_Worker.Work();
    stump.Action();
    EXPECT_TRUE(stump.CancelAction(false));
    ASSERT_NE(stump.AssignedTask(), nullptr);
    EXPECT_EQ(stump.AssignedTask()->GetProgress(), (Progress{1, 3}));
    EXPECT_TRUE(stump.CancelAction(true));
    EXPECT_EQ(stump.AssignedTask(), nullptr);
    // Of the three taps above, the one worked off stays paid, 50 to 49, and earns its experience;
    // the two cancelled before their step ran cost nothing.
    EXPECT_EQ(Energy().Value(), 49);
    EXPECT_EQ(Exp().Value(), 1);
}

// An object that goes off the board, into storage or cut down by a garbage growth, leaves no energy behind.
TEST_F(ActiveObjectActionTest, AnObjectThatGoesGivesBackWhatItsQueuedStepsReserved) {
    Start();
    Stump& stump = MakeStump();
    stump.Action();
    stump.Action();
    m_Worker.Work();
    stump.Action();
    // A reserved point is already missing from the value: two steps worked and one queued turn 50
    // into 47, and losing the object returns the queued one, 48.
    EXPECT_EQ(Energy().Value(), 47);
    stump.GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(Energy().Value(), 48);
    EXPECT_EQ(Energy().Reserved(), 0);
    EXPECT_EQ(Exp().Reserved(), 0);
}

TEST_F(ActiveObjectActionTest, TheHintSaysTheScheduledProgress) {
    Start();
    Stump& stump = MakeStump();
    stump.Action();
    EXPECT_EQ(stump.GetDefaultProgress("stump_desc"), stump.GetHintDesc());
    int dirty = 0;
    // The listener joins after the first tap with no frame run in between, and the second tap must
    // still lead to a single signal.
    stump.evObjectHintDirty.Connect(*this, [&](ActiveObject&) { ++dirty; });
    stump.Action();
    RunFrames();
    EXPECT_EQ(dirty, 1);
}

}  // namespace
}  // namespace quoffles

#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "tests/support/screen_shot.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

/// With the bubbles over the board, and a camera to see them by.
class RefusalBubbleTest : public ActiveObjectTest {
protected:
    RefusalBubbleTest() {
        Service<Screen>().Resize({540, 960});
        Root().AddChild("OrientationService").Add<OrientationService>();
        Camera& camera = Root().AddChild("Camera").Add<Camera>();
        camera.SetClearColor(Color::Hex(0x9bd257));
        camera.SetSize(4.8f);
        BubbleTextManager::AddTo(Root());
        RunFrames();
    }

    /// The texts of the one bubble shown.
    std::vector<std::string> BubbleTexts() const {
        std::vector<std::string> texts;
        for (const Label* label : Root().FindAllInChildren<Label>()) {
            // Labels outside a bubble, in inactive nodes or without text are passed over, so an
            // empty result means that no bubble shows words.
            if (label->GetNode().IsActive() && label->GetNode().FindInParents<BubbleText>() &&
                !label->Text().empty())
                texts.push_back(label->Text());
        }
        return texts;
    }
};

TEST_F(RefusalBubbleTest, AToolTooWeakIsNamedInABubbleOverTheObject) {
    Start();
    Stump& stump = MakeStump();
    // Looks at a point 1.4 above the stump, to have the bubble over it in the picture.
    Camera::Main()->GetNode().SetPosition(Vec3(Vec2(stump.GetNode().WorldPosition()) + Vec2(0, 1.4f), -50));
    stump.m_Required = "axe_2";
    stump.Action();
    RunSeconds(0.5);
    const std::vector<std::string> texts = BubbleTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_THAT(texts.front(), testing::HasSubstr(Lang::GetString("axe_2")));
    EXPECT_EQ(stump.AssignedTask(), nullptr);
    SaveScreenShot("tool-540");
}

}  // namespace
}  // namespace quoffles
