#include "tools/baker/outline.h"

#include <algorithm>
#include <span>

#include <glm/geometric.hpp>

namespace quoffles::baker {
namespace {

constexpr int kSolidAlpha = 128;
constexpr float kSmallestArea = 12;
/// How far, in pixels, a polygon may stray from the true edge.
constexpr float kTolerance = 1.5f;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
    return glm::distance(point, from + along * std::clamp(share, 0.0f, 1.0f));
}

/// Appends the points of `line` that matter, without its last one (Douglas and Peucker).
void Simplify(std::span<const Vec2> line, Polygon& result) {
    const auto strays = [line](Vec2 point) { return DistanceToSegment(point, line.front(), line.back()); };
    const auto farthest = std::ranges::max_element(line, {}, strays);
    if (strays(*farthest) <= kTolerance) {
        result.push_back(line.front());
        return;
    }
    Simplify({line.begin(), farthest + 1}, result);
    Simplify({farthest, line.end()}, result);
}

/// Walks along the edges of pixels, always with a solid one on its right.
class Tracer {
public:
    explicit Tracer(const Raster& raster)
        : m_Raster(raster), m_TopWalked(static_cast<std::size_t>(raster.Size().x) * raster.Size().y) {}

    bool HasUnwalkedTop(Vec2i pixel) const {
        return IsSolid(pixel) && !IsSolid(pixel - Vec2i(0, 1)) && !m_TopWalked[Index(pixel)];
    }

    /// The loop that begins along the top of `start`, with the first point again at its end.
    Polygon Walk(Vec2i start) {
        constexpr Vec2i kEast(1, 0);
        Polygon loop{Vec2(start)};
        Vec2i corner = start;
        Vec2i heading = kEast;
        do {
            if (heading == kEast) m_TopWalked[Index(corner)] = true;
            corner += heading;
            loop.emplace_back(corner);

            const Vec2i right(-heading.y, heading.x);
            if (!IsSolid(PixelAt(corner, heading + right))) {
                heading = right;
            } else if (IsSolid(PixelAt(corner, heading - right))) {
                heading = -right;
            }
        } while (corner != start || heading != kEast);
        return loop;
    }

private:
    static Vec2i PixelAt(Vec2i corner, Vec2i diagonal) { return corner + (diagonal - 1) / 2; }

    bool IsSolid(Vec2i pixel) const {
        return m_Raster.Contains(pixel.x, pixel.y) && m_Raster.At(pixel.x, pixel.y).a >= kSolidAlpha;
    }
    std::size_t Index(Vec2i pixel) const {
        return static_cast<std::size_t>(pixel.y) * m_Raster.Size().x + pixel.x;
    }

    const Raster& m_Raster;
    std::vector<bool> m_TopWalked;
};

}  // namespace

float SignedArea(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return twice / 2;
}

std::vector<Polygon> TraceOutline(const Raster& raster) {
    std::vector<Polygon> outline;
    Tracer tracer(raster);
    for (int y = 0; y < raster.Size().y; ++y) {
        for (int x = 0; x < raster.Size().x; ++x) {
            if (!tracer.HasUnwalkedTop({x, y})) continue;
            Polygon polygon;
            Simplify(tracer.Walk({x, y}), polygon);
            // A hole is walked the other way round, so its area is negative.
            if (SignedArea(polygon) >= kSmallestArea) outline.push_back(std::move(polygon));
        }
    }
    return outline;
}

}  // namespace quoffles::baker
