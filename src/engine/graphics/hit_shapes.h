#pragma once

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/graphics/hit_shape.h"

namespace quoffles {

struct HitQuery {
    Vec2 point;
    float radius = 0;
    LayerMask layers = LayerMask::All();
    /// Only shapes whose nodes lie at these depths or between them.
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();
};

/// Finds the live HitShapes at a point or in a circle. A Service. A query costs as much as there are
/// shapes near it, plus those that moved since the last one; between queries shapes cost nothing.
///
///     for (HitShape* hit : Service<HitShapes>().All({.point = tap, .layers = kTallObjects})) ...
class HitShapes {
public:
    /// Nearest first. At equal depth the one first enabled later is the nearer, as it is in drawing.
    std::vector<HitShape*> All(const HitQuery& query);
    /// The first of All, or null, without allocating.
    HitShape* Nearest(const HitQuery& query);

private:
    friend class HitShape;

    using Bucket = std::vector<HitShape*>;

    void MarkStale(HitShape& shape);
    void Remove(HitShape& shape);
    void Refile(HitShape& shape, const std::optional<Rect>& bounds);
    /// Calls `visit` with each bucket in which a shape with these bounds is filed.
    template <class Visitor>
    void ForEachBucket(const Rect& bounds, Visitor visit);
    const Bucket& Find(const HitQuery& query);

    std::unordered_map<std::uint64_t, Bucket> m_Cells;
    Bucket m_Huge;   ///< Those that would fill too many cells.
    Bucket m_Stale;  ///< To be filed anew before the next query.
    Bucket m_Found;
    std::uint64_t m_LastSerial = 0;
};

}  // namespace quoffles
