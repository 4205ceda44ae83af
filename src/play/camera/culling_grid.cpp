/*
 * Lays a grid of empty nodes over the map and switches each one on or off by whether its
 * surroundings are on screen. Objects are hung under the nearest node by their world position, so
 * one switch covers a whole group. Placing and lookup share the same corner and step, which keeps
 * the two conversions inverse to each other. After Clear, lookups give null and passes find
 * nothing to switch.
 */
#include "play/camera/culling_grid.h"

#include <fmt/format.h>

#include "engine/base/rounding.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

int HalfToEven(float value) {
    return RoundToInt(value);
}

}  // namespace

CullingGrid::CullingGrid(Node& parent, const Rect& map, Vec2 step) : m_Map(map), m_Step(step) {
    if (step.x <= 0 || step.y <= 0) throw std::invalid_argument("The culling grid's step must be positive");
    Node& root = parent.AddChild("level_base");
    m_Root = root;
    const Vec2 extents = map.Size() / 2.0f;
    // A map of 80 by 60 with a step of 8 by 6 gives 10 by 10 nodes. The minimum of 1 keeps a map
    // smaller than a step from having no node, and the clamp in NodeAt from having a negative
    // upper bound.
    m_Size =
        glm::max(Vec2i(HalfToEven(2 * extents.x / step.x), HalfToEven(2 * extents.y / step.y)), Vec2i(1));
    m_Nodes.reserve(static_cast<std::size_t>(m_Size.x) * m_Size.y);
    // The rows must be filled in this order, since NodeAt computes the index as y * width + x.
    for (int j = 0; j < m_Size.y; ++j) {
        for (int i = 0; i < m_Size.x; ++i) {
            Node& node = root.AddChild(fmt::format("{}x{}", i, j));
            node.SetPosition(GridToScreen({i, j}));
            node.SetActive(false);
            m_Nodes.emplace_back(node);
        }
    }
}

Vec3 CullingGrid::GridToScreen(Vec2 node) const {
    // With the map's minimum at (0, 0), 10 by 10 nodes and a step of (8, 6), the corner is (5, 5)
    // and node (2, 1) stands at (21, 11). The halving is in integers.
    const Vec2 corner = m_Map.min + Vec2(m_Size / 2);
    return Vec3(node * m_Step + corner, 0);
}

Vec2 CullingGrid::ScreenToGrid(Vec2 world) const {
    const Vec2 corner = m_Map.min + Vec2(m_Size / 2);
    return (world - corner) / m_Step;
}

Node* CullingGrid::NodeAt(Vec2 world) const {
    const Vec2 grid = ScreenToGrid(world);
    return NodeAt(Vec2i(HalfToEven(grid.x), HalfToEven(grid.y)));
}

Node* CullingGrid::NodeAt(Vec2i index) const {
    if (m_Nodes.empty()) return nullptr;
    // What stands near or past the map's edge goes to the nearest node, never outside the array.
    const Vec2i clamped = glm::clamp(index, Vec2i(0), m_Size - 1);
    return m_Nodes[static_cast<std::size_t>(clamped.y) * m_Size.x + clamped.x].Get();
}

void CullingGrid::Attach(Node& node) const {
    // Without any node left, the object keeps the parent it has.
    if (Node* parent = NodeAt(Vec2(node.WorldPosition()))) node.SetParent(*parent, Keep::WorldPosition);
}

void CullingGrid::UpdateVisibility(const Camera& camera, bool onlyShow, bool testPrevPosition) {
    const Vec2 position = camera.GetNode().WorldPosition();
    // Only the position is compared, so a change of zoom alone does not get past this test. The
    // first pass always runs.
    if (testPrevPosition && m_Shown && glm::distance(position, m_PrevShowPosition) < 1) return;
    m_PrevShowPosition = position;
    m_Shown = true;
    const Vec2 screen = Service<Screen>().Size();
    for (const Handle<Node>& handle : m_Nodes) {
        Node* node = handle.Get();
        if (!node) continue;
        const Vec2 center = node->WorldPosition();
        // The tested box reaches a full step to each side, so a node at (21, 11) with step (8, 6)
        // covers (13, 5) to (29, 17). Neighbouring boxes overlap, which leaves room for objects
        // that stand away from their node.
        const Vec2 low = camera.WorldToScreen(center - m_Step);
        const Vec2 high = camera.WorldToScreen(center + m_Step);
        const bool visible = low.x < screen.x && low.y < screen.y && high.x > 0 && high.y > 0;
        if (visible == node->IsActiveSelf() || (!visible && onlyShow)) continue;
        node->SetActive(visible);
    }
}

void CullingGrid::Clear() {
    if (Node* root = m_Root.Get()) root->Destroy();
    m_Root = nullptr;
    m_Nodes.clear();
    m_Shown = false;
}

}  // namespace quoffles
