/*
 * Draws stage widgets on screens a few pixels wide and compares the picture row by row, a letter
 * per pixel. The fixture stretches the widget over a canvas, the tests put letters into the
 * widget's own scene, and the next frame is read back as rows.
 */
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/clip_player.h"
#include "tests/engine/graphics/drawing_test.h"

namespace quoffles {
namespace {

class StageViewTest : public DrawingTest {
protected:
    /// A widget that fills a screen of `size`, with a camera that sees the whole screen too.
    template <class T>
    static T& Fill(Vec2i size) {
        Watch(size);
        Node& canvas = Root().AddChild("Canvas");
        canvas.Add<ScreenCanvas>().SetScaling({.reference = Vec2(size * 10)});
        T& widget = AddWidget<T>(canvas, "View");
        widget.GetBox().Stretch();
        return widget;
    }
};

TEST_F(StageViewTest, FitsAndCropsItsFrameAndHidesItsContentFromCameras) {
    auto& view = Fill<StageView>({6, 2});
    view.SetFrame({{0, 0}, {1, 1}});
    view.SetColor(kYellow);
    // Three white cells around a frame one cell wide. The frame fits the height of 2 pixels, so
    // the crop leaves 2 yellow columns in the middle, and without it all 3 cells fill 6 columns.
    Put({"WWW"}, {-1, 0, 0}, view.Content());
    EXPECT_EQ(NextFrame(), (Rows{"..YY..", "..YY.."}));
    view.SetCropped(false);
    EXPECT_EQ(NextFrame(), (Rows{"YYYYYY", "YYYYYY"}));
    view.SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(Service<Renderer>().Frame().Batches().empty());
}

TEST_F(StageViewTest, AClipPlaysFromItsBeginningWheneverItIsShown) {
    const auto crossing = [](std::string dot) {
        // The dot stands at the whole seconds played: column 0 at first, column 1 after one second
        // and column 2 at the end.
        return MovieClip{{{0, 0}, {3, 1}}, [dot](Node& scene) {
                             Node& actor = Put({dot}, {}, scene).GetNode();
                             return AnimationClip(2).Pose([&actor](float seconds) {
                                 actor.SetPosition(Vec2(std::floor(seconds), 0));
                             });
                         }};
    };
    auto& player = Fill<ClipPlayer>({3, 1});
    player.GetNode().SetActive(false);
    player.Play(crossing("R"));
    for (int showing = 0; showing < 2; ++showing) {
        player.GetNode().SetActive(false);
        // Were the clip to run while hidden, these 1.5 seconds would put the dot in the second
        // column when it is shown.
        RunSeconds(1.5);
        player.GetNode().SetActive(true);
        EXPECT_EQ(NextFrame(), Rows{"R.."});
        RunSeconds(3);
        EXPECT_EQ(NextFrame(), Rows{"..R"});
    }
    player.Play(crossing("G"));
    EXPECT_EQ(NextFrame(), Rows{"G.."});
    player.Stop();
    EXPECT_EQ(NextFrame(), Rows{"..."});
}

}  // namespace
}  // namespace quoffles
