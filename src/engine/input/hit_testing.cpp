#include "engine/input/hit_testing.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

bool IsInFront(const PointerHit& hit, const PointerHit& other) {
    return std::pair(hit.layer, hit.order) > std::pair(other.layer, other.order);
}

}  // namespace

HitTesters::HitTesters() {
    Service<PointerDispatcher>();
}

void HitTesters::Remove(const HitTester& tester) {
    std::erase_if(m_Testers, [&](const Handle<HitTester>& other) { return !other || other == &tester; });
}

std::vector<PointerHit> HitTesters::All(Vec2 screenPoint) const {
    std::vector<PointerHit> hits;
    // A copy, because a tester may bring its layout up to date and so add or remove others.
    for (const auto testers = m_Testers; const auto& tester : testers | std::views::reverse) {
        if (tester) Guarded([&] { tester->CollectHits(screenPoint, hits); });
    }
    // An insertion sort, which keeps equal hits in their order.
    for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
        std::rotate(std::upper_bound(hits.begin(), hit, *hit, IsInFront), hit, hit + 1);
    }
    return hits;
}

PointerHit HitTesters::Front(Vec2 screenPoint) const {
    const std::vector<PointerHit> hits = All(screenPoint);
    return hits.empty() ? PointerHit() : hits.front();
}

void ScreenCatcher::CollectHits(Vec2 /*screenPoint*/, std::vector<PointerHit>& hits) {
    hits.push_back({GetNode(), HitLayer::Board});
}

void ScreenCatcher::OnEnable() {
    Service<HitTesters>().Add(*this);
}

void ScreenCatcher::OnDisable() {
    Service<HitTesters>().Remove(*this);
}

}  // namespace quoffles
