/*
 * Checks how decorations and tiles choose their clips, and what their table rows and the valley's
 * mode change about them. Art builds small sets of clips whose names are also their sprites'
 * names, so a test can tell by name what an object shows under each alias. Make creates an object
 * through the registry of kinds, which decides its class, and restores it. Sides come from the
 * clips, while comfort and turning come from the row, and the tests keep the two apart.
 */
#include <set>

#include <gmock/gmock.h>

#include "board/animation/board_pictures.h"
#include "board/animation/import_level_data.h"
#include "core/data/data_registry.h"
#include "engine/runtime/service.h"
#include "objects/decor/decor_kinds.h"
#include "objects/decor/decor_object.h"
#include "objects/decor/tile.h"
#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"
#include "tests/support/tables.h"

namespace quoffles {
namespace {

// Every frame carries the clip's own name as its sprite, so frames of one clip differ by index
// alone.
AnimationPtr Clip(std::string name, int frames = 1) {
    auto clip = std::make_shared<VOAnimation>();
    clip->name = std::move(name);
    clip->frameCount = frames;
    for (int f = 0; f < frames; ++f) {
        auto frame = std::make_shared<Frame>();
        frame->imageArray.push_back({.sprite = std::make_shared<Sprite>(Sprite{.name = clip->name})});
        clip->frames.push_back(std::move(frame));
    }
    return clip;
}

/// Decorations drawn with different sets of clips, on a board with pictures.
class DecorTest : public EngineTest {
protected:
    // The signpost and the lantern get no row on purpose: they have clips in Art, which lets the
    // tests see a decoration that the table doesn't know.
    DecorTest() {
        UseTable<Data::Decors>(R"([
            {"kind": "dc_bench", "type": "Decor", "canRotate": true, "comfort": 4},
            {"kind": "dc_cairn", "type": "Decor", "comfort": 2, "garbageMirror": "ga_stone"}])");
        UseTable<Data::Tiles>(R"([{"kind": "tl_cobble", "type": "Tile", "comfort": 1}])");
        RegisterDecorKinds(m_Kinds);
    }

    static ImportLevelData Art() {
        const std::map<std::string, std::vector<std::string>> kinds = {
            {"dc_bench", {"base", "base2", "sh1", "sh2"}},
            {"dc_cairn", {"base", "sh1"}},
            {"dc_signpost", {"base", "left", "right", "sh1", "sh2", "anim"}},
            {"dc_lantern", {"base", "sh1", "anim_ex", "period"}},
        };
        ImportLevelData::Kinds art;
        for (const auto& [kind, clips] : kinds) {
            auto set = std::make_shared<AnimationSet>();
            for (const std::string& clip : clips) (*set)[clip] = Clip(clip);
            art[kind] = {.animations = set, .size = Vec2i(1, 1)};
        }
        // The tile's single clip has three frames, one for each look it can lie in.
        auto stand = std::make_shared<AnimationSet>();
        (*stand)["stand"] = Clip("stand", 3);
        art["tl_cobble"] = {.animations = stand, .size = Vec2i(1, 1)};
        return ImportLevelData(std::move(art));
    }

    // The result may be of another class than the kind suggests, since a friend's valley can swap
    // a decoration for its mirror, so callers cast to the class they expect.
    BoardObject& Make(std::string_view kind, ValleyMode mode = ValleyMode::SELF) {
        BoardObjectFactory factory(m_Level.board, m_Level.parent, mode, &m_Art);
        BoardObject* object =
            m_Kinds.Create(factory, std::make_shared<LevelObject>(LevelObject::Create(kind, {3, 3})));
        object->Restore();
        return *object;
    }

    /// The names of the clips shown under each alias.
    static std::string Shown(const BoardObject& object, std::string_view alias) {
        // An alias without a clip gives an empty name, so the table of cases can state that
        // nothing is shown there.
        const AnimationPtr clip = object.AnimationOf(alias);
        return clip ? clip->name : "";
    }

    BoardPictures& m_Pictures = Root().AddChild("Pictures").Add<BoardPictures>();
    const ImportLevelData m_Art = Art();
    BoardObjectKinds& m_Kinds = Service<BoardObjectKinds>();
    BoardFixture m_Level{Root()};
};

TEST_F(DecorTest, ADecorationShowsTheClipsOfItsSideAndItsLoop) {
    // The clips in a set decide the columns. The bench has base2 and sh2, so flipping swaps its
    // ground and shadow. The signpost has left and right instead, so its ground stays and the flip
    // alias goes from right to left. The cairn has one side and keeps it. The lantern shows period
    // as its main clip, although it has anim_ex too.
    const struct {
        std::string_view kind;
        bool leftRight;
        std::string_view ground, flip, shadow, main;
        std::string_view flippedGround, flippedFlip, flippedShadow;
    } cases[] = {
        {"dc_bench", true, "base", "", "sh1", "", "base2", "", "sh2"},
        {"dc_cairn", false, "base", "", "sh1", "", "base", "", "sh1"},
        {"dc_signpost", true, "base", "right", "sh1", "anim", "base", "left", "sh2"},
        {"dc_lantern", false, "base", "", "sh1", "period", "base", "", "sh1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        BoardObject& decor = Make(c.kind);
        EXPECT_EQ(decor.UseLeftRight(), c.leftRight);
        EXPECT_EQ(Shown(decor, BoardObject::C_GROUND), c.ground);
        EXPECT_EQ(Shown(decor, DecorObject::C_FLIP), c.flip);
        EXPECT_EQ(Shown(decor, BoardObject::C_SHADOW), c.shadow);
        EXPECT_EQ(Shown(decor, BoardObject::C_MAIN), c.main);
        EXPECT_EQ(decor.MainAnimation(), decor.AnimationOf(BoardObject::C_GROUND));
        decor.SetFlipped(true);
        RunFrames();
        EXPECT_EQ(Shown(decor, BoardObject::C_GROUND), c.flippedGround);
        EXPECT_EQ(Shown(decor, DecorObject::C_FLIP), c.flippedFlip);
        EXPECT_EQ(Shown(decor, BoardObject::C_SHADOW), c.flippedShadow);
        decor.GetNode().Destroy();
    }
}

TEST_F(DecorTest, TheRowGivesComfortAndTurningAndAFriendsValleyNeitherSelectsNorKeepsAMirroredDecoration) {
    auto& bench = dynamic_cast<DecorObject&>(Make("dc_bench"));
    EXPECT_EQ(bench.Comfort(), 4);
    EXPECT_TRUE(bench.CanRotate());
    EXPECT_TRUE(bench.CanSelect());
    EXPECT_EQ(bench.GetLevelObjectParams(), nullptr);
    auto& signpost = dynamic_cast<DecorObject&>(Make("dc_signpost"));
    EXPECT_EQ(signpost.Comfort(), 0) << "no row";
    // The signpost does have clips for two sides, but without a row that allows turning it can't
    // be rotated.
    EXPECT_FALSE(signpost.CanRotate());

    EXPECT_FALSE(Make("dc_bench", ValleyMode::FRIEND).CanSelect());
    EXPECT_NE(dynamic_cast<DecorObject*>(&Make("dc_cairn", ValleyMode::FRIEND)), nullptr)
        << "no class makes its mirror, so it stays a decoration";
    // Exactly one error is expected, so the friend's bench, which has no mirror in its row, must
    // not have logged one.
    EXPECT_THAT(TakeLog(LogType::Error), testing::ElementsAre(testing::HasSubstr("ga_stone")));

    // The class is registered for the prefix, and ga_stone then finds it. From here on the mirror
    // can be made, which the same call above could not do.
    m_Kinds.Register<Crate>("ga");
    BoardObject& mirror = Make("dc_cairn", ValleyMode::FRIEND);
    EXPECT_NE(dynamic_cast<Crate*>(&mirror), nullptr);
    EXPECT_EQ(mirror.Kind(), "ga_stone");
    EXPECT_NE(dynamic_cast<DecorObject*>(&Make("dc_cairn")), nullptr)
        << "the own valley keeps the decoration";
}

TEST_F(DecorTest, ATileLiesOnTheGroundInOneOfItsLooks) {
    std::set<int> looks;
    // Thirty tiles make a missed look very unlikely: if the three are equally probable, the chance
    // is about 3 times (2/3) to the power of 30, or 0.0016 percent.
    for (int made = 0; made < 30; ++made) {
        auto& tile = dynamic_cast<Tile&>(Make("tl_cobble"));
        EXPECT_TRUE(tile.IsTile());
        EXPECT_EQ(Shown(tile, BoardObject::C_GROUND), "stand");
        // The look is the frame at which the tile's ground clip stands, so it is read from the
        // timeline, as the clip's name is the same for all three.
        looks.insert(static_cast<int>(tile.VisualLayer()
                                          ->Get<VOAnimationTimeline>()
                                          ->GetItem(BoardObject::C_GROUND)
                                          ->currentFrameIndex));
        EXPECT_EQ(tile.Comfort(), 1);
        EXPECT_FALSE(Make("tl_cobble", ValleyMode::FRIEND).CanSelect());
    }
    EXPECT_EQ(looks, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace quoffles
