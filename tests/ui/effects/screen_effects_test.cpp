/*
 * Plays the screen effects for a number of frames or seconds, then reads child counts, positions,
 * colours and active flags to see what they did. Bursts are counted through the nodes that they
 * add, which works because a burst removes its node when it is over. The last test runs fades,
 * moves, scales and fireworks side by side, with callbacks that chain one effect to the next, and
 * saves pictures on the way.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/stage_view.h"
#include "tests/support/screen_shot.h"
#include "tests/support/widget_test.h"
#include "ui/effects/fade.h"
#include "ui/effects/fireworks.h"
#include "ui/effects/move.h"
#include "ui/effects/scale.h"
#include "ui/effects/scene_effects.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

class ScreenEffectsTest : public WidgetTest {
protected:
    /// When QUOFFLES_SHOTS names a folder, saves the screen there.
    static void Shot(const std::string& name) { SaveScreenShot(name); }

    // Each burst is a child of the stage's content for as long as it lives, so the child count is
    // the number of bursts alive.
    static std::size_t Bursts(const FireworksCanvas& canvas) {
        return canvas.GetNode().Find("Stage")->Require<StageView>().Content().ChildCount();
    }
};

TEST_F(ScreenEffectsTest, FireworksBurstFasterAsTheirTimeRunsOutAndStopWithIt) {
    FireworksCanvas& fireworks = FireworksCanvas::AddTo(Root());
    RunFrames();
    EXPECT_EQ(Bursts(fireworks), 0) << "idle until told";
    fireworks.Launch(2);
    RunFrames();
    EXPECT_EQ(Bursts(fireworks), 1) << "the first in the first frame";

    // The first burst has just gone off, so its time opens the list. The loop then runs about one
    // second past the two that were asked for, to catch a burst that comes too late.
    std::vector<double> times{Time::Now()};
    while (Time::Now() - times.front() < 3) {
        // A burst shows as a rise in the count. None can leave during these three seconds and mask
        // a new one, since each lives for ten.
        const std::size_t before = Bursts(fireworks);
        RunFrames();
        if (Bursts(fireworks) > before) times.push_back(Time::Now());
    }
    // The loop below would pass with a single entry, so this demands at least nine, the first
    // included.
    ASSERT_GT(times.size(), 8);
    EXPECT_LE(times.back() - times.front(), 2);
    for (std::size_t i = 1; i < times.size(); ++i) {
        // Gaps must lie between 0.05 and 0.3 seconds. Times are read only after whole frames, so
        // the upper bound allows two steps more, while the lower one gives way only to rounding.
        EXPECT_GE(times[i] - times[i - 1], 0.05 - 1e-6);
        EXPECT_LE(times[i] - times[i - 1], 0.3 + 2 * kStep);
    }
    EXPECT_LE(fireworks.Timer(), 0);
    // Thirteen seconds after the launch, even a burst from the very end of the two seconds is
    // about eleven seconds old.
    RunSeconds(10);
    EXPECT_EQ(Bursts(fireworks), 0) << "each is gone ten seconds after it came";
    EXPECT_EQ(HitAt({960, 540}), "") << "the sparks never catch a tap";
}

// A dialog's card lies in the middle of the screen: the bursts go off around it, never on what it says.
TEST_F(ScreenEffectsTest, FireworksKeepClearOfTheWidgetThatTheyAreLaunchedAround) {
    FireworksCanvas& fireworks = FireworksCanvas::AddTo(Root());
    Node& card = Place(Ui(), Rect{{560, 240}, {1360, 840}}, "Card");
    RunFrames();
    fireworks.Launch(2, &card);
    RunSeconds(2);
    Node& content = fireworks.GetNode().Find("Stage")->Require<StageView>().Content();
    // Without this, a launch that made no bursts would pass the loop unchecked.
    ASSERT_GT(content.ChildCount(), 8);
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        // The position within the stage's content is compared with the card's rectangle as it
        // stands, so the check relies on both using the same coordinates.
        const Vec2 at(content.Child(i).Position());
        EXPECT_FALSE(Rect({560, 240}, {1360, 840}).Contains(at)) << at.x << "," << at.y;
    }
}

TEST_F(ScreenEffectsTest, ABurstOnAnObjectPlaysOnceAndGoesAfterFiveSeconds) {
    Node& board = Root().AddChild("board");
    Node& area = board.AddChild("area");
    area.SetPosition(Vec3(4, 0, 0));
    Node& mill = area.AddChild("mill");
    mill.SetPosition(Vec3(1, 2, 0));
    auto& fireworks = mill.Add<FX::Fireworks>(FX::GoldBurst(), Vec3(0, 1.5f, 0));
    fireworks.Show();
    fireworks.ShowAtRoot();
    RunFrames();
    // Only the burst from Show hangs under the mill; the one from ShowAtRoot is found from the
    // board below.
    ASSERT_EQ(mill.ChildCount(), 1);
    EXPECT_EQ(mill.Child(0).Position(), Vec3(0, 1.5f, 0));
    const ParticleEmitter& emitter = mill.Child(0).Require<ParticleEmitter>();
    EXPECT_GT(emitter.ParticleCount(), 0);
    Node& loose = *board.Find("Fireworks");
    // The offsets of area, mill and burst add up: x is 4 + 1 + 0 = 5 and y is 0 + 2 + 1.5 = 3.5.
    EXPECT_EQ(loose.WorldPosition(), Vec3(5, 3.5f, 0));
    RunSeconds(5);
    EXPECT_EQ(mill.ChildCount(), 0);
    EXPECT_EQ(board.Find("Fireworks"), nullptr);
}

TEST_F(ScreenEffectsTest, AnOutlineSwitchedOffKeepsItsLookForNextTime) {
    SpriteDrawable& sprite =
        Root().AddChild("tree").Add<SpriteDrawable>(Service<Assets>().GetSprite("fx_star"));
    SpriteOutline::SetOutlineParams(sprite, Color::Hex(0xffe66b), 0.08f);
    // Setting the parameters only stores the look; the outline stays off until SetOutline switches
    // it on.
    EXPECT_FALSE(sprite.GetOutline().IsVisible());
    SpriteOutline::SetOutline(sprite, true);
    EXPECT_EQ(sprite.GetOutline().color, Color::Hex(0xffe66b));
    SpriteOutline::SetOutline(sprite, false);
    EXPECT_FALSE(sprite.GetOutline().IsVisible());
    SpriteOutline::SetOutline(sprite, true);
    EXPECT_EQ(sprite.GetOutline().color, Color::Hex(0xffe66b));
    EXPECT_EQ(sprite.GetOutline().width, 0.08f);
}

TEST_F(ScreenEffectsTest, TheCloudOnTheCamerasSideShows) {
    Node& camera = Root().AddChild("camera");
    camera.Add<Camera>();
    Node& left = Root().AddChild("left");
    Node& right = Root().AddChild("right");
    Root().AddChild("clouds").Add<ShowCloud>(left, right);
    // The camera's x decides: -3 is left of the middle and 2 is right of it. A frame has to run
    // after each move before the clouds change.
    camera.SetPosition(Vec2(-3, 0));
    RunFrames();
    EXPECT_TRUE(left.IsActiveSelf());
    EXPECT_FALSE(right.IsActiveSelf());
    camera.SetPosition(Vec2(2, 0));
    RunFrames();
    EXPECT_FALSE(left.IsActiveSelf());
    EXPECT_TRUE(right.IsActiveSelf());
}

// Takes the place of the real effects and keeps the names that it is asked to show, in order.
class Hedgehog final : public Object, public HedgehogEffects {
public:
    void ShowFX(std::string_view name) override { shown.emplace_back(name); }
    std::vector<std::string> shown;
};

TEST_F(ScreenEffectsTest, AHideAnimationSwitchesItsNodeOffOnlyOnceItsFlagIsDown) {
    Hedgehog hedgehog;
    Port<HedgehogEffects>::Provide(hedgehog);
    Node& panel = Root().AddChild("panel");
    Animator& animator = panel.Add<Animator>();
    DisableByEvent& events = panel.Add<DisableByEvent>();
    RunFrames();
    // While this flag is 1, DisableObject leaves the panel on; the same call after the flag drops
    // to 0 switches it off.
    animator.Set("active", 1);
    events.DisableObject();
    EXPECT_TRUE(panel.IsActiveSelf());
    animator.Set("active", 0);
    events.DisableObject();
    EXPECT_FALSE(panel.IsActiveSelf());
    // The panel is inactive by now, and the effect's name must still reach the port.
    events.ShowFX("fx_hearts");
    EXPECT_THAT(hedgehog.shown, ElementsAre("fx_hearts"));
}

// Stars fade in over the sky, coins fly along curves to a counter that swells, and fireworks go off.
TEST_F(ScreenEffectsTest, TheEffectsTogetherOnOneScreen) {
    AddWidget<Image>(Ui(), "sky", Color::Hex(0x8fdcf5)).GetBox().Stretch();
    Assets& assets = Service<Assets>();
    Image& counter = AddWidget<Image>(Ui(), "counter", assets.GetSprite("fx_star"));
    counter.SetColor(Color::Hex(0xf2a31b));
    counter.GetBox().SetSize({120, 120}).Pin(Spot::kTopRight, {-120, -100});
    std::vector<Image*> coins;
    for (int i = 0; i < 5; ++i) {
        Image& coin = AddWidget<Image>(Ui(), "coin", assets.GetSprite("fx_spark"));
        coin.SetColor(Color::Hex(0xffe66b));
        coin.GetBox().SetSize({90, 90}).Pin(Spot::kBottomLeft, {200.0f + 90 * i, 180.0f + 40 * (i % 2)});
        coins.push_back(&coin);
    }
    for (int i = 0; i < 4; ++i) {
        Image& star = AddWidget<Image>(Ui(), "star", assets.GetSprite("fx_star"));
        // Alpha 0 keeps a star unseen until its fade begins. The delays are 0, 0.2, 0.4 and 0.6
        // seconds, so the last star is fully there at 1.2.
        star.SetColor(Color::Hex(0xfffaf0, 0));
        star.GetBox().SetSize({140, 140}).Pin(Spot::kCenter, {-300.0f + 200 * i, 120});
        Fade::CreateFade(star, 0, 1, 0.6f, 0.2f * i);
    }
    FireworksCanvas& fireworks = FireworksCanvas::AddTo(Root());
    RunFrames();

    int arrived = 0;
    // Taken before anything moves, to show at the end that the swelling has not shifted the
    // counter.
    const Vec3 end = counter.GetNode().WorldPosition();
    for (std::size_t i = 0; i < coins.size(); ++i) {
        Node& coin = coins[i]->GetNode();
        // The bend lies 300 to the right of each coin's start, at heights 900, 840, 780, 720 and
        // 660, so every coin flies its own arc.
        const Vec3 between(coin.WorldPosition().x + 300, 900.0f - 60 * i, 0);
        Move::CreateBezier(coin, counter.GetNode(), between, 0.8f + 0.1f * i, [&](Node& done) {
            ++arrived;
            done.SetActive(false);
            // Coins land 0.1 seconds apart, but swelling takes 0.15 and shrinking back 0.25, so
            // scales from different coins overlap on the counter. All must finish for it to rest
            // at 1.
            Scale::CreateScale(counter.GetNode(), {1.3f, 1.3f}, 0.15f, [](Node& swollen) {
                Scale::CreateScale(swollen, {1, 1}, 0.25f, {}, Ease::OutBack);
            });
        });
    }
    fireworks.Launch(1.5f);
    Shot("0-start");
    for (const char* name : {"1", "2", "3", "4", "5"}) {
        RunSeconds(0.3);
        Shot(name);
    }
    EXPECT_EQ(arrived, 5);
    EXPECT_EQ(counter.GetNode().WorldPosition(), end);
    // The last coin lands at 1.2 seconds and its two scales end at about 1.6. The shots reach 1.5,
    // so one more second is ample.
    RunSeconds(1);
    EXPECT_EQ(counter.GetNode().Scale(), Vec2(1, 1));
    EXPECT_TRUE(counter.GetNode().GetAll<Scale>().empty());
}

}  // namespace
}  // namespace quoffles
