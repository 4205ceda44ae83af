/*
 * Checks which clips a crate asks of its picture service, where it puts them, and what it asks for
 * when it is flipped or selected. A recorder takes the service's place through the port and notes
 * calls as strings, which the tests compare in order. It also makes a child node for each added
 * clip, so that lookups and depth checks work on a real node tree.
 */
#include "board/objects/object_pictures.h"

#include <gmock/gmock.h>

#include "board/grid/isometric.h"
#include "board/grid/z_keeper.h"
#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

/// Notes what the objects ask of their pictures, and gives each clip a node of its own.
class PictureLog final : public Object, public ObjectPictures {
public:
    PictureLog() { Port<ObjectPictures>::Provide(*this); }

    void Attach(Node&, const TimelineOwner&, AnimationSetPtr) override { calls.push_back("attach"); }
    bool HasClip(const Node&, std::string_view) const override { return true; }
    // The child is named by the alias, or by the clip if the alias is empty, so a clip added as
    // "shadow" can be found as "shadow".
    void AddClip(Node& layer, std::string_view name, ModeFlags, Vec2 offset, Vec2 zOffset,
                 std::string_view alias, std::uint32_t) override {
        calls.push_back(fmt::format("add {} as {} at {} {}, depth of {} {}", name, alias, offset.x, offset.y,
                                    zOffset.x, zOffset.y));
        layer.AddChild(std::string(alias.empty() ? name : alias));
    }
    // Removal leaves no entry in the log. An alias without a node is passed over.
    void RemoveClip(Node& layer, std::string_view alias) override {
        if (Node* clip = layer.Find(alias)) clip->DestroyNow();
    }
    // The layer must already hold a node of this alias, since a reference has to be returned.
    Node& StopAt(Node& layer, std::string_view alias, int) override { return *layer.Find(alias); }
    AnimationPtr ClipOf(const Node&, std::string_view) const override { return nullptr; }
    void SetHighlight(Node&, std::string_view alias, bool on, Color) override {
        calls.push_back(fmt::format("{} {}", on ? "light" : "dim", alias));
    }
    void Reload(Node&) override { calls.push_back("reload"); }
    void BuildOutline(std::string cacheKey, Node&, Node&) override { calls.push_back("outline " + cacheKey); }

    std::vector<std::string> calls;
};

class ObjectPicturesTest : public EngineTest {
protected:
    // Declared before the board so that it fills the port first and outlives the board on
    // teardown.
    PictureLog m_Pictures;
    BoardFixture m_Level{Root()};
};

TEST_F(ObjectPicturesTest, ClipsStandOnTheFootprintAndGroundsStayFlat) {
    Crate& crate = m_Level.Make("bl_shed", {6, 6}, {2, 4});
    crate.AddAnimation("main", ModeFlags::LOOP);
    crate.SetGround("shed_ground", 0);
    crate.SetShadow("shed_shadow");
    // For a footprint of 2 by 4 the offset is minus half the size, (-1, -2), and the depth offset
    // is minus half of the size less one, (-0.5, -1.5). The main clip has an empty alias, hence
    // the two spaces after "as".
    EXPECT_THAT(m_Pictures.calls, ElementsAre("attach", "add main as  at -1 -2, depth of -0.5 -1.5",
                                              "add shed_ground as ground at -1 -2, depth of -0.5 -1.5",
                                              "add shed_shadow as shadow at -1 -2, depth of -0.5 -1.5"));
    EXPECT_EQ(Service<ZKeeper>().Count(), 2u);

    crate.SetGround("", 0);
    EXPECT_EQ(Service<ZKeeper>().Count(), 1u);
    // No frames run in this test, so KeepZ is called by hand after the crate has moved.
    crate.GetNode().SetPosition(Vec3(1, 1, -7));
    Service<ZKeeper>().KeepZ();
    const Node& shadow = *crate.VisualLayer()->Find("shadow");
    EXPECT_GT(shadow.WorldPosition().z, Isometric::PosToScreen(Cell(-52, -65)).z - 1e-4f)
        << "behind all that stands";
}

TEST_F(ObjectPicturesTest, FlippingReloadsAndOnlyAnOpenAreaGivesAnOutline) {
    Crate& crate = m_Level.Make("bl_shed", {6, 6});
    m_Pictures.calls.clear();
    crate.SetFlipped(true);
    RunFrames();
    EXPECT_THAT(m_Pictures.calls, ElementsAre("reload")) << "the area is locked: no outline";

    m_Level.board.Grid().SetAreaUnlocked(1, true);
    crate.SetFlipped(false);
    RunFrames();
    // The first "reload" is still the one from the flip above, as the log was not cleared in
    // between.
    EXPECT_THAT(m_Pictures.calls, ElementsAre("reload", "outline bl_shed", "reload"));

    m_Pictures.calls.clear();
    crate.SetSelected(true);
    crate.SetSelected(false);
    EXPECT_THAT(m_Pictures.calls, ElementsAre("light main", "dim main"));
}

}  // namespace
}  // namespace quoffles
