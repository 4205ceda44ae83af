/*
 * Puts layers of small made-up clips on a VOAnimationTimeline and checks what they show, how long
 * they play and where their nodes stand. The fixture gives the timeline an Owner whose size and
 * flip a test can change, then a set of five clips. Tests add layers under aliases, let time pass
 * with RunSeconds or RunFrames, and read the result back by alias from the timeline's items or
 * from the sprite nodes. A change to the owner reaches layers already added through
 * ReloadAllAnimation.
 */
#include "board/animation/animation_timeline.h"

#include <gmock/gmock.h>

#include "board/grid/isometric.h"
#include "engine/graphics/sprite_drawable.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

// Stands in for the object whose pictures the timeline shows. The timeline asks it again on a
// reload, so a test can set the public fields after SetOwner and the change still counts.
class Owner final : public TimelineOwner {
public:
    bool IsFlipped() const override { return flipped; }
    // Width and height trade places on a flip: a size of {3, 1} is reported as {1, 3}.
    Vec2i ImageSize() const override { return flipped ? Vec2i(size.y, size.x) : size; }

    bool flipped = false;
    Vec2i size{1, 1};
};

/// A clip of `frames` frames, each showing as many sprites as its number says, at least one.
AnimationPtr Clip(std::string name, std::vector<int> frames, float delay = 0.1f) {
    auto clip = std::make_shared<VOAnimation>();
    clip->name = std::move(name);
    clip->frameDelay = delay;
    clip->frameCount = static_cast<int>(frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        auto frame = std::make_shared<Frame>();
        // A number below one still gives one sprite. The names tell clip, frame and picture apart:
        // the second sprite of smoke's frame 0 is smoke0_1.
        for (int i = 0; i < std::max(frames[f], 1); ++i) {
            frame->imageArray.push_back({.x = 0.1f * i,
                                         .sprite = std::make_shared<Sprite>(
                                             Sprite{.name = fmt::format("{}{}_{}", clip->name, f, i)})});
        }
        clip->frames.push_back(std::move(frame));
    }
    return clip;
}

class AnimationTimelineTest : public EngineTest {
protected:
    AnimationTimelineTest() {
        auto clips = std::make_shared<AnimationSet>();
        for (const AnimationPtr& clip : {Clip("walk", {1, 1, 1}), Clip("smoke", {2, 3, 1}),
                                         Clip("still", {1}), Clip("base_1", {1}), Clip("shadow", {1})}) {
            (*clips)[clip->name] = clip;
        }
        m_Timeline.SetOwner(m_Owner);
        m_Timeline.SetAnimations(clips);
    }

    /// The names of the sprites that the layer shows.
    std::vector<std::string> Shown(std::string_view alias) const {
        std::vector<std::string> names;
        for (SpriteDrawable* sprite :
             m_Timeline.GetAnimationRootObject(alias)->FindAllInChildren<SpriteDrawable>()) {
            names.push_back(sprite->GetSprite()->name);
        }
        return names;
    }

    Owner m_Owner;
    VOAnimationTimeline& m_Timeline = Root().AddChild("Pictures").Add<VOAnimationTimeline>();
};

// AUTOPLAY starts the layer as it is added, and AUTOREMOVE takes it off the timeline once it
// stops. No alias or count goes with it below, so the layer bears the clip's name and runs once.
constexpr ModeFlags kOnce = ModeFlags::AUTOPLAY | ModeFlags::AUTOREMOVE;

TEST_F(AnimationTimelineTest, ALayerThatPlaysOnceShowsEachFrameAndGoesWhenItStops) {
    m_Timeline.AddAnimation("walk", kOnce, {}, {});
    std::vector<std::uint32_t> seen;
    // A pass lasts 0.1 seconds, the clip's frame delay, so each one should see the next frame. The
    // limit of 20 turns a layer that stays for good into a failed check, not an endless loop.
    while (m_Timeline.ContainsItem("walk") && seen.size() < 20) {
        seen.push_back(m_Timeline.GetItem("walk")->currentFrameIndex);
        RunSeconds(0.1);
    }
    // Each frame once, a frame every tenth of a second (and one step to begin).
    EXPECT_THAT(seen, ElementsAre(0, 1, 2)) << "then it showed frame 0, stopped and went at once";
    RunFrames();
    EXPECT_FALSE(m_Timeline.IsEnabled()) << "nothing plays, so it costs nothing";
}

TEST_F(AnimationTimelineTest, CountsLoopsAndStillClipsDecideHowLongALayerPlays) {
    m_Timeline.AddAnimation("walk", ModeFlags::AUTOPLAY, {}, {}, "twice", 2);
    m_Timeline.AddAnimation("walk", ModeFlags::AUTOPLAY, {}, {}, "forever", 0);
    m_Timeline.AddAnimation("walk", ModeFlags::AUTOPLAY | ModeFlags::LOOP, {}, {}, "loop");
    m_Timeline.AddAnimation("still", ModeFlags::AUTOPLAY, {}, {});
    RunSeconds(2);
    EXPECT_FALSE(m_Timeline.GetItem("twice")->playing);
    // Two runs of 0.3 seconds are long over. Without AUTOREMOVE the finished layer is kept, and it
    // rests on its first frame, not its last.
    EXPECT_EQ(m_Timeline.GetItem("twice")->currentFrameIndex, 0u);
    EXPECT_TRUE(m_Timeline.GetItem("forever")->playing) << "0 wraps round to 4294967295 plays";
    // Each run of 0.3 seconds takes one off the count, so about six runs in 2 seconds leave it a
    // little under 4294967295. A lower bound avoids depending on the exact number of steps.
    EXPECT_GT(m_Timeline.GetItem("forever")->count, 4'000'000'000u);
    EXPECT_TRUE(m_Timeline.GetItem("loop")->playing);
    EXPECT_TRUE(m_Timeline.GetItem("still")->playing) << "a clip of one frame never ends by itself";
    m_Timeline.StopAnimation("forever");
    // The layer has to outlast this stop, since PlayAnimation starts it again below.
    m_Timeline.StopAnimation("loop", true);
    m_Timeline.RemoveAnimation("twice");
    RunFrames(2);
    EXPECT_TRUE(m_Timeline.IsEnabled()) << "the still clip keeps it on";
    m_Timeline.StopAnimation("still");
    RunFrames(2);
    EXPECT_FALSE(m_Timeline.IsEnabled());
    m_Timeline.PlayAnimation("loop");
    // The timeline is on as soon as PlayAnimation returns, with no frame run in between, while
    // going off is checked after frames have run.
    EXPECT_TRUE(m_Timeline.IsEnabled());
}

TEST_F(AnimationTimelineTest, AddingUnderATakenAliasReplacesOnlyWhatAllowsIt) {
    m_Timeline.AddAnimation("walk", ModeFlags::NONE, {1, 0}, {}, "body");
    m_Timeline.GotoAndStop("body", 2);
    m_Timeline.AddAnimation("smoke", ModeFlags::AUTOPLAY, {2, 0}, {}, "body", 3);
    // The layer was added without ALLOWREPLACE, so it keeps its clip and its flags and takes the
    // offset and the count from the second call.
    const TimelineItem* body = m_Timeline.GetItem("body");
    EXPECT_EQ(body->animation->name, "walk");
    EXPECT_EQ(body->flags, ModeFlags::NONE);
    EXPECT_EQ(body->offset, Vec2(2, 0)) << "the rest is new";
    EXPECT_EQ(body->count, 3u);
    EXPECT_EQ(body->currentFrameIndex, 0u);
    // The second call's AUTOPLAY is dropped with its flags, so the layer stays still.
    EXPECT_FALSE(body->playing);

    // What counts is the flag on the layer already there: the smoke call carries no ALLOWREPLACE,
    // yet it takes over the alias. The root node's name joins alias and clip, so it changes too.
    m_Timeline.AddAnimation("walk", ModeFlags::ALLOWREPLACE, {}, {}, "fx");
    m_Timeline.AddAnimation("smoke", ModeFlags::AUTOPLAY, {}, {}, "fx");
    EXPECT_EQ(m_Timeline.GetAnimationByAlias("fx")->name, "smoke");
    EXPECT_TRUE(m_Timeline.GetItem("fx")->playing);
    EXPECT_EQ(m_Timeline.GetAnimationRootObject("fx")->Name(), "fx:smoke");

    EXPECT_THROW(m_Timeline.AddAnimation("roof", ModeFlags::NONE, {}, {}), std::out_of_range);
    EXPECT_THROW(m_Timeline.GotoAndStop("chimney", 0), std::out_of_range);
    // Removing an unknown alias does nothing, where GotoAndStop throws; an exception here would
    // fail the test.
    m_Timeline.RemoveAnimation("chimney");
    m_Timeline.RemoveAnimation("fx");
    EXPECT_FALSE(m_Timeline.ContainsItem("fx"));
    m_Timeline.AddAnimation("still", ModeFlags::NONE, {}, {}, "fx");
    EXPECT_EQ(m_Timeline.GetAnimationByAlias("fx")->name, "still") << "a removed alias is free at once";
}

TEST_F(AnimationTimelineTest, FramesReuseTheirSpriteNodesAndNegativeFramesCountFromTheEnd) {
    m_Timeline.AddAnimation("smoke", ModeFlags::NONE, {}, {});
    EXPECT_THAT(Shown("smoke"), ElementsAre("smoke0_0", "smoke0_1"));
    const Node* first = &m_Timeline.GetAnimationRootObject("smoke")->Child(0);
    m_Timeline.GotoAndStop("smoke", 1);
    EXPECT_THAT(Shown("smoke"), ElementsAre("smoke1_0", "smoke1_1", "smoke1_2"));
    EXPECT_EQ(&m_Timeline.GetAnimationRootObject("smoke")->Child(0), first) << "kept in place";
    m_Timeline.GotoAndStop("smoke", -1);
    EXPECT_EQ(m_Timeline.GetItem("smoke")->currentFrameIndex, 2u);
    EXPECT_THAT(Shown("smoke"), ElementsAre("smoke2_0"));
    EXPECT_THROW(m_Timeline.GotoAndStop("smoke", 3), std::out_of_range);

    // Two nodes went back to the pool, and the next layer takes them rather than making new ones.
    const std::size_t nodes = Root().FindAllInChildren<SpriteDrawable>(Search::All).size();
    m_Timeline.AddAnimation("walk", ModeFlags::NONE, {}, {});
    m_Timeline.AddAnimation("still", ModeFlags::NONE, {}, {});
    EXPECT_EQ(Root().FindAllInChildren<SpriteDrawable>(Search::All).size(), nodes);
    // Later pictures of a frame, and later layers, lie nearer.
    m_Timeline.GotoAndStop("smoke", 0);
    const Node& root = *m_Timeline.GetAnimationRootObject("smoke");
    EXPECT_LT(root.Child(1).WorldPosition().z, root.Child(0).WorldPosition().z);
    // Smoke, walk and still were added in that order, so the -0.1 spans two layers. A smaller z is
    // nearer.
    EXPECT_NEAR(m_Timeline.GetAnimationRootObject("still")->Position().z - root.Position().z, -0.1f, 1e-5f);
}

TEST_F(AnimationTimelineTest, FlippingMirrorsEveryLayerWithoutAddingItAgain) {
    m_Owner.size = {3, 1};
    m_Timeline.AddAnimation("walk", ModeFlags::NONE, {-1.5f, -0.5f}, {-1, 0}, "body");
    const Vec3 before = m_Timeline.GetAnimationRootObject("body")->Position();
    m_Owner.flipped = true;
    m_Timeline.ReloadAllAnimation();
    const Node& root = *m_Timeline.GetAnimationRootObject("body");
    EXPECT_EQ(m_Timeline.GetItem("body")->offset, Vec2(-1.5f, -0.5f)) << "kept as for the unflipped object";
    EXPECT_NEAR(root.Position().x, -before.x, 1e-5f);
    EXPECT_NEAR(root.Position().y, before.y, 1e-5f);
    // Walk shows one sprite a frame, and a picture of {3, 1} spans three cells, so that sprite is
    // drawn by three child nodes.
    EXPECT_EQ(root.ChildCount(), 3u) << "an oblong picture stands in a column a cell";

    // An object that is flipped already gives its offsets as it stands.
    m_Timeline.AddAnimation("still", ModeFlags::NONE, {-0.5f, -1.5f}, {0, -1}, "top");
    // The given {-0.5, -1.5} is stored with x and y exchanged, in the terms of the unflipped
    // object, just as the body layer's offset is.
    EXPECT_EQ(m_Timeline.GetItem("top")->offset, Vec2(-1.5f, -0.5f));
}

TEST_F(AnimationTimelineTest, AFlippedObjectsMirrorTurnsItsPicturesRoundInPlace) {
    // Under the object's node, which a flip mirrors, as a board object's pictures lie.
    Node& object = Root().AddChild("Object");
    // The fixture's timeline hangs from the root, out of reach of a scale on the object, so this
    // test needs one of its own beneath it.
    VOAnimationTimeline& timeline = object.AddChild("Pictures").Add<VOAnimationTimeline>();
    Owner owner;
    owner.size = {3, 1};
    timeline.SetOwner(owner);
    auto clips = std::make_shared<AnimationSet>();
    const AnimationPtr still = Clip("still", {2});
    (*clips)["still"] = still;
    timeline.SetAnimations(clips);
    const Vec2 offset = -Vec2(owner.size) / 2.0f;
    timeline.AddAnimation("still", ModeFlags::NONE, offset, offset, "body");
    const auto sprites = [&] {
        return timeline.GetAnimationRootObject("body")->FindAllInChildren<SpriteDrawable>();
    };
    std::vector<Affine> before;
    // Stores copies of the transforms, since the reload may move the same nodes.
    for (const SpriteDrawable* sprite : sprites()) before.push_back(sprite->GetNode().LocalToWorld());

    owner.flipped = true;
    // The flag and the scale go together: the reload lays the pictures out for a flipped owner,
    // and the parent's scale of -1 turns them over. The checks below look at both combined, in
    // world space.
    object.SetScale(Vec2(-1, 1));
    timeline.ReloadAllAnimation();
    const auto after = sprites();
    // The loop uses one index for both lists, so a difference in length has to end the test here.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        const Affine& world = after[i]->GetNode().LocalToWorld();
        EXPECT_NEAR(world.xAxis.x, -before[i].xAxis.x, 1e-5f) << "picture " << i << " is drawn mirrored";
        EXPECT_NEAR(world.origin.x, -before[i].origin.x, 1e-5f) << "and stands mirrored about the node";
        EXPECT_NEAR(world.origin.y, before[i].origin.y, 1e-5f);
    }
}

TEST_F(AnimationTimelineTest, HighlightsOutlineAllButTheShadowAndTheBaseNameStandsForItsKin) {
    m_Timeline.AddAnimation("walk", ModeFlags::NONE, {}, {}, "body");
    m_Timeline.AddAnimation("shadow", ModeFlags::NONE, {}, {});
    const auto outlined = [&](std::string_view alias) {
        return m_Timeline.GetAnimationRootObject(alias)
            ->Child(0)
            .Require<SpriteDrawable>()
            .GetOutline()
            .IsVisible();
    };
    const auto rim = [&](std::string_view alias) {
        return m_Timeline.GetAnimationRootObject(alias)
            ->Child(0)
            .Require<SpriteDrawable>()
            .GetOutline()
            .color;
    };
    constexpr Color kGold = Color::Hex(0xfff4c2), kGreen = Color::Hex(0x7be05a);
    m_Timeline.SetAnimationHighlight("body", true, kGold);
    m_Timeline.SetAnimationHighlight("shadow", true, kGold);
    m_Timeline.SetAnimationHighlight("roof", true, kGold);
    EXPECT_TRUE(outlined("body"));
    EXPECT_EQ(rim("body"), kGold);
    EXPECT_FALSE(outlined("shadow"));
    // The flag is recorded on the item even though no outline is drawn.
    EXPECT_TRUE(m_Timeline.GetItem("shadow")->Mode(ModeFlags::HIGHLIGHTED));
    m_Timeline.SetAnimationHighlight("body", true, kGreen);
    EXPECT_EQ(rim("body"), kGreen) << "lit again in another colour";
    m_Timeline.SetAnimationHighlight("body", false, kGreen);
    EXPECT_FALSE(outlined("body"));

    EXPECT_TRUE(m_Timeline.ContainsAnimation("base"));
    EXPECT_TRUE(m_Timeline.ContainsAnimation("base_1"));
    // The name base finds base_1, but with the underscore kept it matches neither a clip nor a
    // base name.
    EXPECT_FALSE(m_Timeline.ContainsAnimation("base_"));
    EXPECT_FALSE(VOAnimationTimeline().ContainsAnimation("walk")) << "no clips at all";
}

TEST_F(AnimationTimelineTest, ReorderingChangesTheOrderOfLayersButNotTheirDepth) {
    for (const char* alias : {"a", "b", "c"})
        m_Timeline.AddAnimation("still", ModeFlags::NONE, {}, {}, alias);
    const float depthOfC = m_Timeline.GetAnimationRootObject("c")->Position().z;
    // This gives c, a, b. Putting a behind b then changes nothing, as it is there already, and an
    // unknown neighbour changes nothing either.
    m_Timeline.MoveTo("c", 0);
    m_Timeline.MoveBehind("a", "b");
    m_Timeline.MoveBehind("a", "nobody");
    EXPECT_EQ(m_Timeline.Appearance(), "c:still|a:still|b:still");
    EXPECT_EQ(m_Timeline.GetAnimationRootObject("c")->Position().z, depthOfC);
    // Three layers have places 0 to 2; a 3, one past the last, puts c at the end.
    m_Timeline.MoveTo("c", 3);
    EXPECT_EQ(m_Timeline.Appearance(), "a:still|b:still|c:still");
}

}  // namespace
}  // namespace quoffles
