/*
 * Checks that the tutorial dialog plays a clip for the current control mode and removes it on
 * closing, and that the clip of each mode goes through its harvest and then repeats.
 */
#include "quests/story/tutorial_video_dialog.h"

#include "quests/story/tutorial_clips.h"
#include "tests/ui_support/kit_test.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

using testing::IsEmpty;

class TutorialVideoDialogTest : public KitTest {
protected:
    TutorialVideoDialogTest() {
        dialog = static_cast<TutorialVideoDialog&>(
            BaseDialog::Create(Ui(), "TutorialVideo",
                               [](Node& node) -> BaseDialog& { return node.Add<TutorialVideoDialog>(); }));
        Turn({540, 960});
    }

    // A path that leads to no node counts as not shown, so false can mean absent as well as
    // inactive.
    static bool IsShown(const Node& scene, std::string_view path) {
        const Node* node = scene.Find(path);
        return node && node->IsActive();
    }

    Handle<TutorialVideoDialog> dialog;
};

TEST_F(TutorialVideoDialogTest, PlaysTheClipOfTheControlModeAndStopsItWhenClosed) {
    // Without a player, the mode is the one a new player has.
    dialog->Open({});
    RunSeconds(1);
    EXPECT_EQ(dialog->ShownMode(), ControlMode::FingerTouch);
    const Node* film = ui::Element::FindBelow(dialog->GetNode(), "Film");
    ASSERT_NE(film, nullptr);
    ASSERT_NE(film->Find("Stage/Clip"), nullptr);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunSeconds(1);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");
    dialog->Dismiss();
    RunSeconds(1);
    EXPECT_FALSE(dialog->IsOpen());
    // The film node outlives the close and only the clip below it is gone, which is why the
    // pointer found earlier can still be asked.
    EXPECT_EQ(film->Find("Stage/Clip"), nullptr) << "a closed dialog plays nothing";
}

TEST_F(TutorialVideoDialogTest, EachClipTapsAndHarvestsAndStartsAgain) {
    for (ControlMode mode : {ControlMode::IconTouch, ControlMode::HelpAction, ControlMode::FingerTouch}) {
        ClipPlayer& player = AddWidget<ClipPlayer>(Ui(), "Player");
        player.GetBox().SetSize({500, 300});
        player.Play(TutorialClip(mode));
        const Node& scene = *player.Content().Find("Clip");
        RunFrames(2);
        EXPECT_TRUE(IsShown(scene, "World/Crop"));
        EXPECT_FALSE(IsShown(scene, "World/Carrot"));
        // Of the three modes, only the HelpAction clip contains a button.
        EXPECT_EQ(scene.Find("Button") != nullptr, mode == ControlMode::HelpAction);
        // At 0.85 of the clip the crop has been harvested. A further 0.25 makes 1.10 lengths, so
        // the clip is a tenth into its second run, where the crop stands again.
        RunSeconds(kTutorialClipSeconds * 0.85);
        EXPECT_FALSE(IsShown(scene, "World/Crop")) << "harvested";
        EXPECT_TRUE(IsShown(scene, "World/Carrot"));
        RunSeconds(kTutorialClipSeconds * 0.25);
        EXPECT_TRUE(IsShown(scene, "World/Crop")) << "and again from the start";
        // Each mode gets a player of its own, and the old one is gone before the next is added.
        player.GetNode().DestroyNow();
    }
}

}  // namespace
}  // namespace quoffles
