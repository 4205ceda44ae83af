/*
 * Tests a registry that holds nodes at a fixed world depth while their parents move. RegObject
 * stores a node with its depth, and KeepZ writes the depths back, so it has to be called after
 * each move.
 */
#include "board/grid/z_keeper.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-5f;
}

class ZKeeperTest : public EngineTest {
protected:
    ZKeeper m_Keeper;
};

TEST_F(ZKeeperTest, ANodeKeepsItsDepthWhenItsParentMoves) {
    Node& parent = Root().AddChild("Object");
    Node& ground = parent.AddChild("Ground");
    Node& shadow = parent.AddChild("Shadow");
    m_Keeper.RegObject(ground, 0.5f);
    // Registering a node again replaces its depth and adds no record: 0.1 counts from here on.
    m_Keeper.RegObject(ground, 0.1f);
    m_Keeper.RegObject(shadow, 0);
    m_Keeper.SetSkip(shadow, true);
    EXPECT_EQ(m_Keeper.Count(), 2u);

    parent.SetPosition(Vec3(1, 2, -3));
    m_Keeper.KeepZ();
    EXPECT_THAT(ground.WorldPosition(), IsNear(Vec3(1, 2, 0.1f)));
    EXPECT_EQ(shadow.WorldPosition(), Vec3(1, 2, -3)) << "skipped";

    parent.SetPosition(Vec3(2, 2, -5));
    m_Keeper.KeepZ();
    EXPECT_THAT(ground.WorldPosition(), IsNear(Vec3(2, 2, 0.1f)));
    m_Keeper.UnregObject(ground);
    // Unregistering twice does no harm. The one left is the shadow, which counts although it is
    // skipped.
    m_Keeper.UnregObject(ground);
    EXPECT_EQ(m_Keeper.Count(), 1u);
}

TEST_F(ZKeeperTest, DestroyedNodesAreForgottenAndTheRegistryGrows) {
    std::vector<Node*> nodes;
    // Runs one past the initial capacity, so the last registration makes the registry double.
    for (std::size_t i = 0; i <= ZKeeper::kInitialCapacity; ++i) {
        nodes.push_back(&Root().AddChild("Patch"));
        m_Keeper.RegObject(*nodes.back(), 0);
    }
    EXPECT_EQ(m_Keeper.Capacity(), 2 * ZKeeper::kInitialCapacity);
    nodes[0]->Destroy();
    nodes[5]->Destroy();
    RunFrames();
    m_Keeper.KeepZ();
    // Capacity + 1 nodes were registered and two destroyed, which leaves capacity - 1.
    EXPECT_EQ(m_Keeper.Count(), ZKeeper::kInitialCapacity - 1);
    nodes.back()->SetPosition(Vec3(0, 0, 4));
    m_Keeper.KeepZ();
    EXPECT_EQ(nodes.back()->WorldPosition().z, 0) << "the last record took a hole and still works";
}

}  // namespace
}  // namespace quoffles
