/*
 * Answers point and circle queries from a sparse grid of buckets, one for each cell that a shape's
 * bounds touch, with a separate bucket for very large shapes. Shapes marked stale wait until the
 * next query, when Find files them under their present bounds before it searches. All and Nearest
 * share its buffer m_Found, which the next query overwrites, so All hands out a copy.
 */
#include "engine/graphics/hit_shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"

namespace quoffles {
namespace {

/// In world units: about the size of a tree.
constexpr float kCellSize = 2;

/// The cells of the grid that a finite rectangle touches.
class CellRange {
public:
    explicit CellRange(const Rect& area) : m_First(CellAt(area.min)), m_Last(CellAt(area.max)) {}

    bool IsHuge() const {
        constexpr int kMaxAcross = 16;
        return m_Last.x - m_First.x >= kMaxAcross || m_Last.y - m_First.y >= kMaxAcross;
    }

    template <class Visitor>
    void ForEachKey(Visitor visit) const {
        for (int y = m_First.y; y <= m_Last.y; ++y) {
            for (int x = m_First.x; x <= m_Last.x; ++x) {
                // Going through uint32 keeps a negative x from spreading its sign bits over y's
                // half: cell (-1, 0) becomes 0x00000000FFFFFFFF.
                visit(std::uint64_t{static_cast<std::uint32_t>(y)} << 32 | static_cast<std::uint32_t>(x));
            }
        }
    }

    bool operator==(const CellRange&) const = default;

private:
    // Clamped while still a float, because converting one beyond int's range is undefined. Even
    // the widest difference between two cells, 2e9, fits an int.
    static Vec2i CellAt(Vec2 point) { return glm::clamp(glm::floor(point / kCellSize), -1e9f, 1e9f); }

    Vec2i m_First;
    Vec2i m_Last;
};

float DepthOf(const HitShape& shape) {
    return shape.GetNode().WorldPosition().z;
}

}  // namespace

std::vector<HitShape*> HitShapes::All(const HitQuery& query) {
    return Find(query);
}

HitShape* HitShapes::Nearest(const HitQuery& query) {
    const Bucket& found = Find(query);
    return found.empty() ? nullptr : found.front();
}

void HitShapes::MarkStale(HitShape& shape) {
    if (shape.m_Serial == 0) shape.m_Serial = ++m_LastSerial;
    if (shape.m_StaleSlot) return;
    shape.m_StaleSlot = m_Stale.size();
    m_Stale.push_back(&shape);
}

void HitShapes::Remove(HitShape& shape) {
    Refile(shape, std::nullopt);
    if (!shape.m_StaleSlot) return;
    // The last entry fills the gap and must learn its new slot. When the shape is itself the last,
    // these two lines change nothing and the reset below clears its slot.
    m_Stale[*shape.m_StaleSlot] = m_Stale.back();
    m_Stale.back()->m_StaleSlot = shape.m_StaleSlot;
    m_Stale.pop_back();
    shape.m_StaleSlot.reset();
}

template <class Visitor>
void HitShapes::ForEachBucket(const Rect& bounds, Visitor visit) {
    const CellRange cells(bounds);
    if (cells.IsHuge()) return visit(m_Huge);
    cells.ForEachKey([&](std::uint64_t key) { visit(m_Cells[key]); });
}

void HitShapes::Refile(HitShape& shape, const std::optional<Rect>& bounds) {
    // The exact bounds are recorded even if the cells stay the same, since Find tests against
    // them. The old ones are kept here because they tell which buckets to leave.
    const std::optional<Rect> before = std::exchange(shape.m_FiledAt, bounds);
    if (before && bounds && CellRange(*before) == CellRange(*bounds)) return;
    if (before) ForEachBucket(*before, [&](Bucket& bucket) { std::erase(bucket, &shape); });
    if (bounds) ForEachBucket(*bounds, [&](Bucket& bucket) { bucket.push_back(&shape); });
}

const HitShapes::Bucket& HitShapes::Find(const HitQuery& query) {
    for (HitShape* shape : m_Stale) {
        shape->m_StaleSlot.reset();
        Refile(*shape, shape->WorldBounds());
    }
    m_Stale.clear();

    m_Found.clear();
    if (!std::isfinite(query.point.x + query.point.y) || !(query.radius >= 0)) return m_Found;
    const Rect area{query.point - query.radius, query.point + query.radius};
    const auto search = [&](const Bucket& bucket) {
        for (HitShape* shape : bucket) {
            const Rect shared = shape->m_FiledAt->Intersection(area);
            // An extent of zero counts as meeting, or a query without a radius would find nothing.
            if (shared.Width() < 0 || shared.Height() < 0 || !query.layers.Has(shape->m_Layer)) continue;
            const float depth = DepthOf(*shape);
            if (depth >= query.minDepth && depth <= query.maxDepth &&
                shape->Touches(query.point, query.radius)) {
                m_Found.push_back(shape);
            }
        }
    };

    search(m_Huge);
    if (const CellRange cells(area); cells.IsHuge()) {
        for (const auto& [key, bucket] : m_Cells) search(bucket);
    } else {
        cells.ForEachKey([&](std::uint64_t key) {
            if (const auto cell = m_Cells.find(key); cell != m_Cells.end()) search(cell->second);
        });
    }

    // Inverting the serial puts the later one first at equal depth: of 2 and 3, 3 leads. Serials
    // are unique, so a shape's repeats end up side by side, as std::unique needs.
    std::ranges::sort(m_Found, {},
                      [](const HitShape* shape) { return std::pair(DepthOf(*shape), ~shape->m_Serial); });
    // A circle can meet one shape in several cells.
    m_Found.erase(std::unique(m_Found.begin(), m_Found.end()), m_Found.end());
    return m_Found;
}

}  // namespace quoffles
