/*
 * Boots the real game and checks, in screen pixels, that messages shown without a dialog stay
 * readable and in view upright and on its side. World rectangles are projected through the main
 * camera and compared with the screen's bounds or with the strip that covers its top, while labels
 * are searched for overflow. The tests drive the managers directly and then let game time pass,
 * since positions and texts are checked only after the wait. Screenshots are taken along the way
 * for each layout.
 */
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "features/hud/top_hud.h"
#include "tests/play/boot_test.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/images/images.h"
#include "ui/layout/screen_cover.h"

namespace quoffles {
namespace {

using testing::IsEmpty;

/// What the game says without a dialog: floating messages, speech bubbles and the content error.
class FeedbackTest : public BootTest {
protected:
    /// Whether the rectangle, in screen pixels, lies on the screen.
    static bool OnScreen(const Rect& rect) {
        // All four edges are compared, so a rectangle that is only partly visible fails, while one
        // that touches the border passes.
        const Rect screen = Service<Screen>().Bounds();
        return rect.min.x >= screen.min.x && rect.min.y >= screen.min.y && rect.max.x <= screen.max.x &&
               rect.max.y <= screen.max.y;
    }

    // Projects the two opposite corners of the bubble's box. Screen y grows upwards here, so max.y
    // is the upper edge, on which the check against the top strip relies.
    static Rect ScreenRectOf(const BubbleText& bubble) {
        const Rect world = bubble.GetNode().Require<Box>().WorldRect();
        const Camera& camera = *Camera::Main();
        return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
    }

    // Fails for a label whose text does not fit or begins with '#', and prints that text. It
    // searches the whole subtree, so it serves a single bubble as well as the full error screen.
    static void ExpectReadable(const Node& node) {
        for (Label* label : node.FindAllInChildren<Label>()) {
            EXPECT_FALSE(label->Overflows() || label->Text().starts_with('#')) << label->Text();
        }
    }
};

TEST_F(FeedbackTest, BubblesAndFloatingMessagesShowOverTheValleyEitherWayUp) {
    Driver& driver = Boot();
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        driver.Resize(size);
        driver.Wait(1);
        BubbleTextManager& bubbles = *BubbleTextManager::Instance();
        std::vector<Handle<BubbleText>> shown;
        // The view is as long on its side as upright, and so less high: the bubbles stand apart in each.
        const bool upright = size.y > size.x;
        // Each bubble has two offsets from the middle of the view, one for each way up. The first
        // stands at (-0.5, 2.6) upright and at (-3.0, 1.3) on its side.
        const struct {
            const char* text;
            Vec3 upright;
            Vec3 sideways;
            BubbleText::ArrowMode arrow;
        } cases[] = {
            {"Carrots are ready!", {-0.5f, 2.6f, 0}, {-3.0f, 1.3f, 0}, BubbleText::ArrowMode::BOTTOM},
            {"Morning! The well is dry again, could you help?",
             {0.3f, -2.2f, 0},
             {2.4f, 1.7f, 0},
             BubbleText::ArrowMode::LEFT},
            {"Look up here", {0.8f, -3.8f, 0}, {2.6f, -0.9f, 0}, BubbleText::ArrowMode::TOP},
            {"Me?", {2.7f, -0.6f, 0}, {4.4f, -2.3f, 0}, BubbleText::ArrowMode::RIGHT}};
        // The places are taken from the middle of the view.
        const Vec3 view(Camera::Main()->VisibleRect().Center(), 0);
        // Text and arrow are set before Show, and the handles are kept so that every bubble can be
        // checked and hidden once all of them are up together.
        for (const auto& each : cases) {
            BubbleText& bubble = bubbles.CreateBubble();
            bubble.SetText(each.text);
            bubble.SetArrowMode(each.arrow);
            bubble.Show(view + (upright ? each.upright : each.sideways));
            shown.emplace_back(bubble);
        }
        FadeAway& floating = *FadeAway::Instance();
        floating.Message("Not enough energy", FadeAway::FontColor::RED, FadeAway::FontSize::MEDIUM);
        const std::vector<NKind> reward{{"coins", 25}, {"exp", 10}, {"ra_wood", -3}};
        // The position is a share of the screen, so it follows the size: (162, 528) at 540x960 and
        // (384, 396) at 1280x720. The list mixes gains with a loss, the -3 of wood.
        floating.Resource(reward, false, {.position = Service<Screen>().Bounds().Size() * Vec2(0.3f, 0.55f)});
        driver.Wait(0.6);

        for (const Handle<BubbleText>& bubble : shown) {
            EXPECT_TRUE(OnScreen(ScreenRectOf(*bubble))) << *bubble->Text();
            ExpectReadable(bubble->GetNode());
        }
        Shot(fmt::format("feedback-{}", size.x));
        // The bubbles are hidden and given two seconds before the next size, so that one pass does
        // not leave its bubbles in the next one's picture.
        for (const Handle<BubbleText>& bubble : shown) bubble->Hide(false, true);
        driver.Wait(2);
    }
    EXPECT_THAT(driver.TakeUncaught(), IsEmpty());
}

TEST_F(FeedbackTest, ABubbleNearTheTopOfTheViewHangsBelowTheCountersAndFollowsTheStrip) {
    Driver& driver = Boot();
    driver.Resize({960, 540});
    driver.Wait(1);
    const ScreenCover& cover = *Port<ScreenCover>::Get();
    // Without a covered strip the check below would compare with the screen's own edge and prove
    // nothing about the counters.
    ASSERT_GT(cover.CoveredTop(), 0);
    // The strip's height is subtracted from the screen's: were 60 of 540 pixels covered, the
    // bubble's upper edge could reach 480 at most. The cover is asked at each call, so the same
    // check serves after the strip has slid away and returned.
    const auto below = [&cover](const BubbleText& bubble) {
        return ScreenRectOf(bubble).max.y <=
               static_cast<float>(Service<Screen>().Size().y) - cover.CoveredTop();
    };
    BubbleText& bubble = BubbleTextManager::Instance()->CreateBubble();
    bubble.SetText("Carrots are ready!");
    bubble.SetArrowMode(BubbleText::ArrowMode::BOTTOM);
    const Rect view = Camera::Main()->VisibleRect();
    // A tenth of the view's height below its top, too high for a bubble standing on this point to
    // clear the strip.
    const Vec3 point(view.Center().x, view.max.y - view.Height() * 0.1f, 0);
    bubble.Show(point);
    driver.Wait(0.6);
    EXPECT_TRUE(below(bubble)) << ScreenRectOf(bubble).max.y;
    EXPECT_TRUE(OnScreen(ScreenRectOf(bubble)));
    // BOTTOM was asked for, but the shown arrow may differ from the one set: here the bubble flips
    // to the other side of its point.
    EXPECT_EQ(bubble.ShownArrowMode(), BubbleText::ArrowMode::TOP) << "it hangs from its point";
    Shot("bubble-under-the-strip");

    // With the strip slid away it stands where it was shown; back it comes, and the bubble steps aside again.
    TopHudController::Instance()->Hide();
    driver.Wait(0.6);
    // Standing on its point again, the bubble has its lower edge at the point's height, within one
    // pixel.
    EXPECT_NEAR(ScreenRectOf(bubble).min.y, Camera::Main()->WorldToScreen(Vec2(point)).y, 1);
    EXPECT_EQ(bubble.ShownArrowMode(), BubbleText::ArrowMode::BOTTOM);
    TopHudController::Instance()->Show();
    driver.Wait(0.6);
    EXPECT_TRUE(below(bubble));
}

TEST_F(FeedbackTest, TheContentErrorCoversTheGameAndItsButtonTriesAgain) {
    Driver& driver = Boot();
    // The event is raised by hand, so the error screen appears without any image failing to load.
    // It is raised once and the same screen must survive both sizes.
    Images::Instance()->evImagesCacheError.Raise();
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        driver.Resize(size);
        driver.Wait(2);
        // Asserted, because the next line dereferences the node that it finds.
        ASSERT_TRUE(driver.Sees("ContentError"));
        ExpectReadable(*driver.Find("ContentError").node);
        Shot(fmt::format("content-error-{}", size.x));
    }
    // Retry must lead all the way back to a playable valley with the images ready, not just remove
    // the error.
    driver.Tap("Retry");
    WaitForTheValley();
    EXPECT_FALSE(driver.Sees("ContentError"));
    EXPECT_TRUE(Images::Instance()->IsReady());
}

}  // namespace
}  // namespace quoffles
