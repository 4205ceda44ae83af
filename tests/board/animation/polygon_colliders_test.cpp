/*
 * Tests how tap outlines are made from an object's pictures: requests wait in a queue, at most one
 * outline is built a frame, and finished outlines are kept by key for later objects. A test makes
 * objects with Make, asks for outlines with CreateCollider and then calls RunFrames, because a key
 * that is not known yet gets its outline only in a later frame. Hit looks at the result on the
 * object, Known and GetData at the shared store behind it.
 */
#include "board/animation/polygon_colliders.h"

#include <gmock/gmock.h>

#include "board/animation/board_pictures.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

/// A square of solid picture, `half` world units each way from its pivot.
SpritePtr Square(float half) {
    return std::make_shared<Sprite>(
        Sprite{.name = "square", .outline = {{{-half, -half}, {half, -half}, {half, half}, {-half, half}}}});
}

class PolygonCollidersTest : public EngineTest {
protected:
    // Holds references into the scene tree. Once node.DestroyNow() has run they must not be used,
    // so a destroyed object is checked through Known and not through Hit.
    struct Object {
        Node& node;
        Node& pictures;
        Node& outline;
        SpriteDrawable& sprite;
    };

    // The sprite may be null, which stands for a picture that has not loaded. The shape goes to
    // "Outline", a sibling of "Pictures".
    Object Make(std::string name, SpritePtr sprite, Vec2 at) {
        Node& node = Root().AddChild(std::move(name));
        node.SetPosition(at);
        Node& pictures = node.AddChild("Pictures");
        SpriteDrawable& drawable = pictures.AddChild("picture").Add<SpriteDrawable>(std::move(sprite));
        return {node, pictures, node.AddChild("Outline"), drawable};
    }

    // False means either that there is no HitShape yet or that the point misses it. A test that
    // cares about the difference has to ask for the HitShape itself.
    static bool Hit(const Object& object, Vec2 point) {
        const HitShape* shape = object.outline.Get<HitShape>();
        return shape && shape->Touches(point);
    }

    // Asks for the outline on a scratch node, so the objects under test stay as they are. The
    // answer is true also for a key whose outline turned out empty.
    static bool Known(std::string_view key) {
        Node& scratch = Root().AddChild("scratch");
        const bool known = Service<PolygonColliderData>().CreateCollider(key, scratch, scratch, true);
        scratch.DestroyNow();
        return known;
    }

    BoardPictures& m_Pictures = Root().AddChild("Pictures").Add<BoardPictures>();
    PolygonColliders& m_Colliders = *PolygonColliders::Instance();
};

TEST_F(PolygonCollidersTest, OneOutlineIsBuiltAFrameAndLaterOnesOfTheKeyComeAtOnce) {
    const Object first = Make("first", Square(0.5f), {0, 0});
    const Object second = Make("second", Square(0.5f), {5, 0});
    m_Colliders.CreateCollider("tree", first.pictures, first.outline);
    m_Colliders.CreateCollider("fir", second.pictures, second.outline);
    EXPECT_FALSE(Hit(first, {0, 0})) << "not in the frame that asks";
    RunFrames();
    EXPECT_TRUE(Hit(first, {0.4f, 0.4f}));
    EXPECT_FALSE(Hit(first, {0.6f, 0}));
    EXPECT_FALSE(Hit(second, {5, 0}));
    RunFrames();
    EXPECT_TRUE(Hit(second, {5, 0}));

    // The picture of this one reaches only to 9.1, but the outline kept for "tree" is 0.5 each way
    // and reaches to 9.5. A hit at 9.4 thus proves that the key decides, not the picture.
    const Object third = Make("third", Square(0.1f), {9, 0});
    m_Colliders.CreateCollider("tree", third.pictures, third.outline);
    EXPECT_TRUE(Hit(third, {9.4f, 0})) << "the shared outline, at once";
}

TEST_F(PolygonCollidersTest, ALaterRequestForALayerReplacesTheQueuedOne) {
    const Object object = Make("object", Square(0.5f), {0, 0});
    m_Colliders.CreateCollider("old look", object.pictures, object.outline);
    m_Colliders.CreateCollider("new look", object.pictures, object.outline);
    // Three frames are more than two requests would need, so "old look" is unknown because it was
    // replaced, not because it is still waiting.
    RunFrames(3);
    EXPECT_TRUE(Hit(object, {0, 0}));
    EXPECT_TRUE(Known("new look"));
    EXPECT_FALSE(Known("old look"));
}

TEST_F(PolygonCollidersTest, AnObjectStillLoadingWaitsWithoutHoldingUpTheRestAndAGoneOneIsDropped) {
    const Object loading = Make("loading", nullptr, {0, 0});
    const Object gone = Make("gone", Square(0.5f), {3, 0});
    const Object ready = Make("ready", Square(0.5f), {6, 0});
    m_Colliders.CreateCollider("loading", loading.pictures, loading.outline);
    m_Colliders.CreateCollider("gone", gone.pictures, gone.outline);
    m_Colliders.CreateCollider("ready", ready.pictures, ready.outline);
    // Destroyed after its request was queued and before a frame has run.
    gone.node.DestroyNow();
    RunFrames();
    EXPECT_FALSE(Hit(loading, {0, 0}));
    RunFrames();
    EXPECT_TRUE(Hit(ready, {6, 0})) << "the gone one took a frame, the loading one none";
    EXPECT_FALSE(Known("gone"));

    // The request from the start is still queued, so setting the sprite is enough and no second
    // CreateCollider is needed.
    loading.sprite.SetSprite(Square(0.2f));
    RunFrames();
    EXPECT_TRUE(Hit(loading, {0.1f, 0}));
    EXPECT_FALSE(Hit(loading, {0.3f, 0}));
}

// Such as a trolley that shows only its shadow: the request is done, and it is not tried again each frame.
TEST_F(PolygonCollidersTest, ALookWithNothingSolidLeavesNothingToTapAndIsSettled) {
    const Object object = Make("object", Square(0.5f), {0, 0});
    m_Colliders.CreateCollider("solid", object.pictures, object.outline);
    RunFrames();
    ASSERT_TRUE(Hit(object, {0, 0}));

    object.sprite.SetSprite(std::make_shared<Sprite>(Sprite{.name = "shadow"}));
    // The key is new, so this takes a frame, unlike the second request for "shadow" below.
    m_Colliders.CreateCollider("shadow", object.pictures, object.outline);
    RunFrames();
    EXPECT_FALSE(Hit(object, {0, 0})) << "the old outline is gone";
    EXPECT_TRUE(Known("shadow"));

    const Object another = Make("another", std::make_shared<Sprite>(Sprite{.name = "shadow"}), {4, 0});
    m_Colliders.CreateCollider("shadow", another.pictures, another.outline);
    EXPECT_FALSE(Hit(another, {4, 0}));
    ASSERT_NE(another.outline.Get<HitShape>(), nullptr) << "at once, from the known outline";
}

TEST_F(PolygonCollidersTest, CachedOutlinesAreFoundByKeyAndTheLaterOneWins) {
    PolygonColliderData& data = Service<PolygonColliderData>();
    EXPECT_EQ(data.GetData("rock"), nullptr);
    const Figure small = FigureOf(Rect::FromSize(Vec2(0), Vec2(1)));
    data.SetData("rock", FigureOf(Rect::FromSize(Vec2(0), Vec2(9))));
    data.SetData("rock", small);
    EXPECT_EQ(data.GetData("rock"), small);
}

}  // namespace
}  // namespace quoffles
