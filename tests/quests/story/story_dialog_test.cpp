/*
 * Checks how a line of a story is split into its side, portraits and text key, and how the dialog
 * leads through the lines by taps. While open, the dialog holds the board lock. A tap past the
 * last line or the back key starts the closing animation, and evStoryDidFinish is raised once at
 * its end; Dismiss raises it too. The handlers are dropped when a story ends, so each new story
 * has to be connected again, which Tell does.
 */
#include "quests/story/story_dialog.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/board_lock.h"

namespace quoffles {
namespace {

using testing::IsEmpty;

class StoryDialogTest : public KitTest {
protected:
    StoryDialogTest() {
        dialog = static_cast<StoryDialog&>(BaseDialog::Create(
            Ui(), "Story", [](Node& node) -> BaseDialog& { return node.Add<StoryDialog>(); }));
        Turn({540, 960});
    }

    /// Shows the story and counts how often it is told to have ended.
    void Tell(std::vector<std::string> story) {
        // Connected before Open, because a story without a valid line ends inside Open itself and
        // a later handler would miss it.
        dialog->evStoryDidFinish.Connect(*dialog, [this] { ++finishes; });
        dialog->Open({std::move(story)});
    }

    /// Past the pause in which taps are ignored, with the dialog come in.
    static void WaitForTaps() { RunSeconds(StoryDialog::kInputDelaySeconds + 0.1); }

    void TapDialog() const {
        // The tap is followed by half a second for the next line to come in, so tests that look at
        // a change midway tap the button directly.
        TapOn(dialog->button->GetNode());
        RunSeconds(0.5);
    }

    std::string Text() const { return std::string(dialog->popupText->Text()); }

    Handle<StoryDialog> dialog;
    int finishes = 0;
};

TEST_F(StoryDialogTest, ReadsTheSideThePortraitsAndTheWordsOfALine) {
    struct Case {
        std::string line;
        bool isLeft;
        std::string left;
        std::string right;
        bool monologue;
    };
    // The first portrait stands on the side the line names, and the optional fourth word on the
    // other: "right beaver_joy bt_cool hedgehog_calm" puts hedgehog_calm on the left. Any side but
    // "left" counts as right, as "top" shows, words after the fourth are ignored, and a line
    // without a fourth word is a monologue.
    for (const Case& c : std::vector<Case>{
             {"left coon_joy bt_cool", true, "coon_joy", "", true},
             {"right beaver_joy bt_cool hedgehog_calm", false, "hedgehog_calm", "beaver_joy", false},
             {"top sheep_joy bt_cool rabbit_calm and more", false, "rabbit_calm", "sheep_joy", false},
             {"left hedgehog_joy bt_cool coon_calm", true, "hedgehog_joy", "coon_calm", false},
         }) {
        const StoryPart part = StoryPart::Parse(c.line);
        EXPECT_EQ(part.isLeft, c.isLeft) << c.line;
        EXPECT_EQ(part.leftSpriteName, c.left) << c.line;
        EXPECT_EQ(part.rightSpriteName, c.right) << c.line;
        EXPECT_EQ(part.isMonologue, c.monologue) << c.line;
    }
    // Side, portrait and text key are required; this line has only two of the three.
    EXPECT_THROW(StoryPart::Parse("left coon_joy"), std::invalid_argument);
    // A doubled blank makes an empty field: the words' key is then empty, not the next word.
    EXPECT_TRUE(StoryPart::Parse("left  coon_joy bt_cool").leftSpriteName.empty());
}

TEST_F(StoryDialogTest, TapsThroughTheLinesAndTellsOnceWhenTheLastHasGone) {
    Tell({"left hedgehog_joy story_arrival_1", "left hedgehog_joy story_arrival_3",
          "right beaver_joy story_arrival_2 hedgehog_joy", "right beaver_calm story_arrival_4 hedgehog_joy"});
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(BoardLock::HeldCount(), 1);
    EXPECT_FALSE(dialog->rightJoy->IsEnabled()) << "a single speaker on the left";

    RunSeconds(StoryDialog::kOpenSeconds + 0.2);
    EXPECT_EQ(Text(), Lang::GetString("story_arrival_1"));
    EXPECT_EQ(dialog->popupText->Format().align, TextAlign::Left);
    EXPECT_TRUE(dialog->arrow->IsEnabled());
    // The dialog has come in, but kInputDelaySeconds is not over yet, so this tap has no effect.
    TapDialog();
    EXPECT_EQ(dialog->Index(), 0) << "taps in the first moments are ignored";

    WaitForTaps();
    TapDialog();
    EXPECT_EQ(Text(), Lang::GetString("story_arrival_3"));
    EXPECT_EQ(dialog->leftAnimator->CurrentState(), "Idle") << "the same portraits change no face";
    EXPECT_EQ(dialog->rightAnimator->CurrentState(), "Idle");

    // Someone comes in on the right.
    TapOn(dialog->button->GetNode());
    // Two frames catch the animator while it still plays the emotion. Only the right side plays
    // it, since the left portrait is the same as in the line before.
    RunFrames(2);
    EXPECT_EQ(dialog->rightAnimator->CurrentState(), "Emotion");
    EXPECT_EQ(dialog->leftAnimator->CurrentState(), "Idle");
    RunSeconds(0.5);
    EXPECT_TRUE(dialog->rightJoy->IsEnabled());
    EXPECT_EQ(Text(), Lang::GetString("story_arrival_2"));
    EXPECT_EQ(dialog->popupText->Format().align, TextAlign::Right);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunSeconds(0.5);
    EXPECT_EQ(dialog->rightAnimator->CurrentState(), "Idle")
        << "a turn shows the line again without emotions";
    EXPECT_EQ(Text(), Lang::GetString("story_arrival_2"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");

    // This tap brings the fourth and last line. The next one finds no line after it and starts the
    // closing animation.
    TapDialog();
    TapOn(dialog->button->GetNode());
    RunFrames(2);
    EXPECT_EQ(dialog->animator->CurrentState(), "Finish");
    EXPECT_FALSE(dialog->arrow->IsEnabled());
    // A tap during the closing animation neither cuts it short nor ends the story a second time.
    TapOn(dialog->button->GetNode());
    EXPECT_EQ(finishes, 0) << "it ends when the animation does";
    RunSeconds(StoryDialog::kFinishSeconds + 0.2);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(BoardLock::HeldCount(), 0);
    EXPECT_FALSE(dialog->evStoryDidFinish.HasHandlers()) << "its handlers are dropped";
    // Another call after the end leaves the count at 1, as no handler is connected any more.
    dialog->Finished();
    EXPECT_EQ(finishes, 1);
}

TEST_F(StoryDialogTest, TheBackKeyAndAnyOtherCloseStillTellThatTheStoryEnded) {
    Tell({"left hedgehog_joy story_arrival_1", "right beaver_joy story_arrival_2 hedgehog_calm"});
    RunFrames(2);
    // The story is still at its first line: the back key does not step to the second one but
    // leaves at once.
    dialog->OnBackKey();
    EXPECT_TRUE(dialog->IsOpen()) << "the back key starts the way out";
    // Pressed again on the way out, it does not make the end count twice.
    dialog->OnBackKey();
    RunSeconds(StoryDialog::kFinishSeconds + 0.2);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(finishes, 1);

    finishes = 0;
    // The same dialog is used again, with a new handler in place of the one dropped at the first
    // end.
    Tell({"left hedgehog_joy story_arrival_1"});
    RunSeconds(1);
    dialog->Dismiss();
    // Dismiss does not wait for the closing animation, so two frames are enough here.
    RunFrames(2);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(BoardLock::HeldCount(), 0);
}

TEST_F(StoryDialogTest, AStoryWithoutAValidLineIsToldAtOnceAndNotShown) {
    // The first line lacks a text key and the second is empty, so nothing is left to show. The end
    // is told before a single frame has run.
    Tell({"left hedgehog_joy", ""});
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->evStoryDidFinish.HasHandlers());
}

}  // namespace
}  // namespace quoffles
