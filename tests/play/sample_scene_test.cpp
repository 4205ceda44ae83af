/*
 * Plays the sample game through a driver that taps, drags and takes screenshots, and checks what
 * is then seen on the screen. The fixture launches the game while it is being constructed, so each
 * test body starts with the scene running, once upright and once on its side. Positions are screen
 * points with y going up, and the expected numbers follow from the scene's own: a roll of one
 * second, a camera of size 5 and a card that leaves the upper left free.
 */
#include "tests/play/sample_scene.h"

#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/widgets/layout/layout.h"
#include "tests/driver/play_test.h"
#include "tests/support/allocations.h"

namespace quoffles {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The fill of the ball's disc at full alpha. It has to match the colour in the scene exactly, as
// pixels are compared for equality.
constexpr Pixel kBallRed{0xd6, 0x38, 0x2c, 0xff};

/// Counts how often it is measured or asked to arrange.
struct LayoutProbe : Layout {
    SizeRange MeasureWidth() override {
        ++calls;
        return {};
    }
    void Arrange() override { ++calls; }

    int calls = 0;
};

/// Each test runs upright and on its side.
class SampleSceneTest : public PlayTest, public testing::WithParamInterface<Orientation> {
protected:
    Driver& LaunchSample() {
        options.launch.size = GetParam() == Orientation::Portrait ? Vec2i(540, 960) : Vec2i(1280, 720);
        return Launch(SampleGame());
    }

    /// A point that the card leaves free in either orientation.
    static Vec2 OnMeadow() { return Service<Screen>().Bounds().Size() * Vec2(0.25f, 0.8f); }

    // Goes through the camera, so the result changes when the ball rolls and also when the view
    // pans or zooms.
    static Vec2 BallOnScreen() {
        return Camera::Main()->WorldToScreen(Service<Scenes>().Active().Find("Meadow/Ball")->Position());
    }

    Pixel PixelAt(Vec2 point) const {
        const Bitmap picture = driver.Screenshot();
        // The bitmap's rows run from the top, while points count y from the bottom: at a height of
        // 960, y = 768 is row 191.
        return picture.At(static_cast<int>(point.x), picture.Size().y - 1 - static_cast<int>(point.y));
    }

    // Runs after the base class is built, as LaunchSample needs its options, and before any test
    // body.
    Driver& driver = LaunchSample();
};

INSTANTIATE_TEST_SUITE_P(Held, SampleSceneTest,
                         testing::Values(Orientation::Portrait, Orientation::Landscape),
                         [](const auto& held) {
                             return held.param == Orientation::Portrait ? "Upright" : "OnItsSide";
                         });

TEST_P(SampleSceneTest, BothLanguagesAreDrawnAndStillFitOnceTheScreenIsTurned) {
    for (const char* moment : {"start", "turned"}) {
        Shot(moment);
        EXPECT_THAT(driver.Find("Russian").text, testing::StartsWith("Ёжик нашёл 12"));
        for (const char* name : {"English", "Russian"}) {
            const VisibleWidget text = driver.Find(name);
            EXPECT_FALSE(text.node->Require<Label>().Overflows()) << name;
            // The visible part equals the whole box only when nothing clips the text.
            EXPECT_EQ(text.rect, text.node->Require<Box>().WorldRect()) << name << " is cut off";

            const Bitmap shown = driver.Screenshot();
            // Hiding the label must change the picture; if it does not, the label had drawn
            // nothing.
            text.node->Require<Label>().SetAlpha(0);
            driver.RunFrames();
            EXPECT_NE(driver.Screenshot().EncodePng(), shown.EncodePng()) << name << " painted nothing";
            text.node->Require<Label>().SetAlpha(1);
        }
        const Vec2i size = Service<Screen>().Size();
        // Swaps the sides, so the second round checks the same texts after a turn, such as from
        // 540x960 to 960x540.
        driver.Resize({size.y, size.x});
    }
}

TEST_P(SampleSceneTest, ATapOnTheMeadowTweensTheSpriteThereWithoutASound) {
    int sounds = 0;
    Service<Audio>().evClipStarted.Connect(*this, [&](const AudioClip&) { ++sounds; });
    const Vec2 start = BallOnScreen();

    driver.TapAt(OnMeadow());
    driver.Wait(0.3);
    // At 0.3 of the roll's one second the ball must be on its way but not yet there; the next 0.7
    // complete it.
    EXPECT_GT(glm::distance(BallOnScreen(), start), 20);
    EXPECT_NE(PixelAt(OnMeadow()), kBallRed);
    driver.Wait(0.7);
    EXPECT_EQ(PixelAt(OnMeadow()), kBallRed);
    EXPECT_EQ(sounds, 0);

    driver.Tap("Row 1");
    driver.Wait(1);
    // The wait was as long as a whole roll, so a tap that reached the meadow would have taken the
    // ball away from here.
    EXPECT_EQ(PixelAt(OnMeadow()), kBallRed) << "the tap went through the card";
    EXPECT_EQ(sounds, 1);
}

TEST_P(SampleSceneTest, TheMeadowFollowsADragAndZoomsByWheelAndFingers) {
    const Vec2 before = BallOnScreen();
    driver.Drag(OnMeadow(), OnMeadow() + Vec2(180, 0));
    // Long enough for a full roll, so a drag wrongly taken for a tap would show as a ball out of
    // place.
    driver.Wait(1);
    EXPECT_NEAR(glm::distance(BallOnScreen(), before + Vec2(180, 0)), 0, 0.01);

    driver.Pinch(OnMeadow(), 2);
    // The camera starts at size 5, and fingers spread to twice their distance halve it.
    EXPECT_FLOAT_EQ(Camera::Main()->Size(), 2.5f);
    driver.Wheel(-3);
    EXPECT_GT(Camera::Main()->Size(), 3);
}

TEST_P(SampleSceneTest, TheListScrollsByDragAndWheelAndADragPicksNothing) {
    const Rect list = driver.Find("List").rect;
    // The last row lies below the visible part of the list, and the driver refuses to tap what
    // cannot be seen.
    EXPECT_THAT([&] { driver.Tap("Row 30"); }, ThrowsMessage<DriveError>(HasSubstr("No visible widget")));

    driver.Drag(list.Center(), list.Center() + Vec2(0, 150));
    driver.Wait(2);
    EXPECT_FALSE(driver.Sees("Row 1"));
    // The drag began on top of the rows, yet none of them took it for a press.
    EXPECT_EQ(driver.Find("Status").text, "Pick a basket");

    // The wheel acts on what is under the pointer, so the pointer has to be over the list first.
    driver.MoveTo(list.Center());
    driver.Wheel(-100);
    driver.Wait(2);
    driver.Tap("Basket 30 · Корзина 30");
    EXPECT_EQ(driver.Find("Status").text, "Picked 30");
    // The starting size: the wheel scrolled the list and did not zoom the meadow behind it.
    EXPECT_EQ(Camera::Main()->Size(), 5);
    Shot("end");
}

TEST_P(SampleSceneTest, AnIdleFrameNeitherAllocatesNorLaysOut) {
    auto& probe = AddWidget<LayoutProbe>(*driver.Find("Card").node, "Probe");
    driver.Tap("Row 1");
    driver.TapAt(OnMeadow());
    driver.Drag(driver.Find("List").rect.Center(), OnMeadow());
    // Also proves that the counter counts, without which the zero expected below would mean
    // nothing.
    EXPECT_GT(CountAllocations([&] { driver.Tap("Ask"); }), 0);
    driver.Wait(5);
    // Reads and clears the count in one step. A count above zero shows that the probe does take
    // part in layout.
    EXPECT_GT(std::exchange(probe.calls, 0), 0);

    EXPECT_EQ(CountAllocations([&] { driver.Wait(2); }), 0);
    EXPECT_EQ(probe.calls, 0);
}

TEST_P(SampleSceneTest, WhatIsCoveredCannotBePressed) {
    driver.Tap("Ask me");
    Shot("question");
    // A tap by name fails and tells what is in the way, while TapAt below presses the same spot
    // without that check, so the game itself has to hold the press back.
    EXPECT_THAT([&] { driver.Tap("Row 1"); }, ThrowsMessage<DriveError>(HasSubstr("Interface/Question")));
    driver.TapAt(driver.Find("Row 1").rect.Center());
    EXPECT_EQ(driver.Find("Status").text, "Pick a basket");

    driver.Tap("Answer");
    // The caption is a child of the button, so this also checks that a press on it reaches the
    // row.
    driver.Tap("Row 1/Caption");
    EXPECT_EQ(driver.Find("Status").text, "Picked 1");
}

}  // namespace
}  // namespace quoffles
