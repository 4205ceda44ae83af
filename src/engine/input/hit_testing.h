#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace quoffles {

/// From back to front.
enum class HitLayer { Board, Interface };

struct PointerHit {
    Handle<Node> node;
    HitLayer layer = HitLayer::Interface;
    int order = 0;  ///< Within a layer, a higher order is in front.
};

/// Knows which of its nodes lie under a point of the screen.
class HitTester {
public:
    /// Appends the nodes that take pointers at `screenPoint`. Among hits of one layer and order, the
    /// one appended first is in front.
    virtual void CollectHits(Vec2 screenPoint, std::vector<PointerHit>& hits) = 0;

protected:
    ~HitTester() = default;
};

/// Everything that a pointer can hit. A Service.
class HitTesters {
public:
    /// Starts the PointerDispatcher, which has nothing to do before there is something to hit.
    HitTesters();

    /// `tester` is asked until it is removed or destroyed, and before those that were added earlier.
    template <std::derived_from<HitTester> Tester>
    void Add(Tester& tester) {
        Remove(tester);
        m_Testers.emplace_back(tester, tester);
    }
    void Remove(const HitTester& tester);

    /// Every hit at the point, front first.
    std::vector<PointerHit> All(Vec2 screenPoint) const;
    /// The hit in front, whose node is empty when there is none.
    PointerHit Front(Vec2 screenPoint) const;

private:
    std::vector<Handle<HitTester>> m_Testers;
};

/// Makes its node the one that is hit wherever the interface is not, for as long as it is live.
class ScreenCatcher : public Component, public HitTester {
public:
    void CollectHits(Vec2 screenPoint, std::vector<PointerHit>& hits) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quoffles
