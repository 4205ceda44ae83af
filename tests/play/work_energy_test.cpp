// Work in the real game costs energy only once the hedgehog has done it: what is queued and cancelled comes
// back, and energy that has run out returns with time, also while the game is closed.

#include <algorithm>
#include <limits>

#include "board/grid/board.h"
#include "board/objects/board_object_progress_bar.h"
#include "economy/player/player.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/scene/node.h"
#include "objects/active/active_object.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/tasks/task.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class WorkEnergyTest : public BootTest {
protected:
    static ReservableIntProperty& Energy() { return Player::Instance()->Energy(); }
    static ReservableIntProperty& Experience() { return Player::Instance()->Experience(); }

    /// What the object's task has scheduled, and done, so far.
    static std::pair<int, int> Work(std::string_view kind) {
        auto* object = dynamic_cast<ActiveObject*>(&FindTappableObject(kind));
        const IActiveObjectTask* task = object ? object->AssignedTask() : nullptr;
        return task ? std::pair(task->Scheduled(), task->GetProgress().done) : std::pair(0, 0);
    }
};

TEST_F(WorkEnergyTest, QueuedWorkThatIsCancelledGivesBackItsEnergyAndOnlyWhatWasDoneIsSaved) {
    Driver& driver = Boot();
    const int before = Energy().Value();
    ASSERT_EQ(Energy().Reserved(), 0);
    for (int tap = 0; tap < 3; ++tap) TapObject(driver, "ga_bush");
    const auto [scheduled, done] = Work("ga_bush");
    ASSERT_GE(scheduled, 2);
    EXPECT_LT(Energy().Value(), before) << "the queued steps show their cost at once";
    EXPECT_LT(Energy().Reserved(), 0);
    EXPECT_EQ(Experience().Reserved(), scheduled - done) << "a point for each step not yet done";

    // The player taps the cancel-actions button, which the queued work brought in.
    driver.WaitUntil([&] { return driver.Sees("CancelActions"); }, 2);
    driver.Tap("CancelActions");
    driver.Wait(0.6);
    EXPECT_FALSE(driver.Sees("CancelActions")) << "nothing is left to cancel";
    EXPECT_FALSE(Hedgehog::Instance()->IsInAction());
    const int executed = Work("ga_bush").second;
    EXPECT_EQ(Work("ga_bush").first, executed) << "nothing is left scheduled";
    EXPECT_EQ(Energy().Reserved(), 0);
    EXPECT_EQ(Experience().Reserved(), 0);
    const int kept = Energy().Value();
    EXPECT_GE(kept, before - executed) << "every step that was not done gave its energy back";

    driver.Relaunch();
    WaitForTheValley();
    EXPECT_GE(Energy().Value(), kept);
    EXPECT_LE(Energy().Value(), kept + 1) << "at most one point restored in the few seconds of a relaunch";
    EXPECT_EQ(Work("ga_bush").second, executed) << "the done steps were saved with the bush";
}

TEST_F(WorkEnergyTest, WithoutEnergyATapDoesNothingAndEnergyComesBackWithTimeAlsoWhileTheGameIsClosed) {
    Driver& driver = Boot();
    Energy().Set(2);
    driver.RunFrames(2);
    for (int tap = 0; tap < 3; ++tap) TapObject(driver, "ga_tree");
    EXPECT_EQ(Work("ga_tree").first, 2) << "the third tap found no energy";
    Shot("no-energy");
    EXPECT_EQ(Energy().Value(), 0);
    driver.WaitUntil([] { return Energy().Commited() == 0 && !Hedgehog::Instance()->IsInAction(); }, 30);
    EXPECT_EQ(Work("ga_tree").second, 2);

    driver.Skip(Player::ENERGY_RESTORE_TIME * 3 + 1);
    driver.RunFrames(20);
    EXPECT_EQ(Energy().Value(), 3);

    driver.Relaunch(Player::ENERGY_RESTORE_TIME * 2);
    WaitForTheValley();
    EXPECT_EQ(Energy().Value(), 5) << "restored while the game was closed";
    EXPECT_EQ(Energy().Reserved(), 0);
    TapObject(driver, "ga_tree");
    EXPECT_EQ(Work("ga_tree").first, 3) << "the tree kept its two steps";
    EXPECT_EQ(Energy().Value(), 4);
}

}  // namespace
}  // namespace quoffles

#include "board/objects/board_object_progress_bar.h"
#include "objects/active/board_ports.h"

namespace quoffles {
namespace {

/// The depth of the nearest of an object's pictures; what is nearer is drawn in front.
float NearestPicture(const BoardObject& object) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const SpriteDrawable* sprite : object.VisualLayer()->FindAllInChildren<SpriteDrawable>())
        nearest = std::min(nearest, sprite->GetNode().WorldPosition().z);
    return nearest;
}

TEST_F(WorkEnergyTest, TheBarOfQueuedWorkShowsOverTheObjectButNotWhileObjectsAreMoved) {
    Driver& driver = Boot();
    TapObject(driver, "ga_bush");
    driver.RunFrames(2);
    auto& bush = dynamic_cast<ActiveObject&>(FindTappableObject("ga_bush"));
    ASSERT_NE(bush.ProgressBar(), nullptr);
    EXPECT_TRUE(bush.ProgressBar()->GetNode().IsActive());
    Shot("bar-540");

    // A bed's bar lies just in front of the bed, so that the gift boxes and all else before the bed hide it.
    TapObject(driver, "sb_seedbed");
    driver.Wait(0.5);
    auto& bed = dynamic_cast<ActiveObject&>(FindTappableObject("sb_seedbed"));
    ASSERT_NE(bed.ProgressBar(), nullptr);
    const float bar = bed.ProgressBar()->GetNode().WorldPosition().z;
    EXPECT_LT(bar, NearestPicture(bed));
    EXPECT_GT(bar, NearestPicture(bed) - 0.05f);
    for (const BoardObject& object : bed.GetBoard()->GetBoardObjects()) {
        if (&object != &bed && object.VisualLayer() && NearestPicture(object) < NearestPicture(bed))
            EXPECT_LT(NearestPicture(object), bar) << object.Kind().ToString();
    }

    driver.Tap("EditMode");
    driver.RunFrames(2);
    ASSERT_EQ(CurrentInteractionMode(), InteractionMode::MOVE_OBJECT);
    bush.SetDirty(DirtyFlags::PROGRESS);
    driver.RunFrames(2);
    EXPECT_FALSE(bush.ProgressBar()->GetNode().IsActive());
}

}  // namespace
}  // namespace quoffles
