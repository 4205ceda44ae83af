#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace quoffles {

class Camera;

/// Switches off what lies off screen: the board's objects hang under nodes laid out in a regular grid over
/// the map, and only the nodes near the view are active. Objects under an inactive node are neither drawn
/// nor updated.
class CullingGrid {
public:
    static constexpr Vec2 kDefaultStep{8, 6};

    /// Makes the nodes under a new "level_base" below `parent`, all inactive. `map` is the world rectangle
    /// that the view may show.
    CullingGrid(Node& parent, const Rect& map, Vec2 step = kDefaultStep);

    Vec2i Size() const { return m_Size; }
    Vec2 Step() const { return m_Step; }
    Node* Root() const { return m_Root.Get(); }

    /// The world point of node (i, j). The grid's half size is added in world units, not in steps.
    Vec3 GridToScreen(Vec2 node) const;
    /// Its inverse, in node coordinates with fractions.
    Vec2 ScreenToGrid(Vec2 world) const;
    /// The node for a world point, rounded half to even and kept in the grid: a point past the map's edge
    /// belongs to the nearest node on it. Null once the nodes are gone.
    Node* NodeAt(Vec2 world) const;
    Node* NodeAt(Vec2i index) const;

    /// Hangs `node` under the culling node of its world position, keeping that position.
    void Attach(Node& node) const;

    /// Activates the nodes near the camera's view and, unless `onlyShow`, deactivates the others. With
    /// `testPrevPosition` nothing happens until the camera has moved by at least 1 unit since the last pass.
    void UpdateVisibility(const Camera& camera, bool onlyShow, bool testPrevPosition);

    /// Forgets the nodes, which are destroyed.
    void Clear();

private:
    Handle<Node> m_Root;
    std::vector<Handle<Node>> m_Nodes;  ///< By rows of j.
    Rect m_Map;
    Vec2 m_Step;
    Vec2i m_Size{};
    Vec2 m_PrevShowPosition{-1, -1};
    bool m_Shown = false;  ///< A pass has run.
};

}  // namespace quoffles
