/*
 * Turns a polyline into a triangle strip with soft edges. Draw derives the feather from the screen
 * scale, BuildLine places four vertices across the line at each point, and Mitre sets how far
 * those move out at corners. The mesh is rebuilt at each draw that has a positive scale.
 */
#include "tests/support/line_drawable.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/bounds.h"

namespace quoffles {
namespace {

/// How far a sharp corner may stick out, in half widths.
constexpr float kMaxMitre = 3;

/// Of unit length, or zero where the points coincide.
Vec2 Normal(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    // From (0, 0) to (2, 0) this gives (0, 1): the direction turned a quarter and divided by its
    // length.
    return length > 0 ? Vec2(from.y - to.y, to.x - from.x) / length : Vec2();
}

/// From a corner to the line's left edge, in half widths.
Vec2 Mitre(Vec2 normalBefore, Vec2 normalAfter) {
    // An open line's end has just one segment, so the sum is the other normal unchanged.
    if (normalBefore == Vec2() || normalAfter == Vec2()) return normalBefore + normalAfter;
    const Vec2 mean = (normalBefore + normalAfter) / 2.0f;
    const float length = glm::length(mean);
    // A right angle with normals (0, 1) and (-1, 0) has a mean of length 0.71, so the result is
    // (-1, 1), 1.41 long. Where the line doubles back the mean nearly vanishes, and the normal
    // before the corner is used instead.
    return length > 1e-3f ? mean / length * std::min(1 / length, kMaxMitre) : normalBefore;
}

}  // namespace

void BuildLine(Mesh& mesh, std::span<const Vec2> points, const Stroke& stroke, float feather) {
    mesh.vertices.clear();
    mesh.indices.clear();
    const std::size_t count = points.size();
    if (count < 2 || stroke.width <= 0) return;

    // A line thinner than the feather gets fainter instead, so that it does not break up.
    const float inner = std::max(stroke.width - feather, 0.0f) / 2;
    const float outer = inner + feather;
    // The divisor equals the larger of width and feather. Width 4 with feather 1 keeps its alpha;
    // width 0.5 with feather 1 gets half of it.
    const Color solid = stroke.color.WithAlpha(stroke.color.a * stroke.width / (inner + outer));
    const Color faded = stroke.color.WithAlpha(0);

    constexpr std::uint32_t kAcross = 4;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2& point = points[i];
        // At an open end the point is its own neighbour, which yields the zero normal that Mitre
        // expects.
        const Vec2 before = i > 0 || stroke.closed ? points[(i + count - 1) % count] : point;
        const Vec2 after = i + 1 < count || stroke.closed ? points[(i + 1) % count] : point;
        const Vec2 side = Mitre(Normal(before, point), Normal(point, after));
        mesh.vertices.insert(mesh.vertices.end(), {{point + side * outer, {}, faded},
                                                   {point + side * inner, {}, solid},
                                                   {point - side * inner, {}, solid},
                                                   {point - side * outer, {}, faded}});
    }
    // A closed line has one more segment, and the modulo below leads it back to the first point's
    // vertices.
    for (std::size_t i = 0; i < (stroke.closed ? count : count - 1); ++i) {
        for (std::uint32_t band = 0; band + 1 < kAcross; ++band) {
            const auto here = static_cast<std::uint32_t>(i * kAcross + band);
            const auto next = static_cast<std::uint32_t>((i + 1) % count * kAcross + band);
            mesh.indices.insert(mesh.indices.end(), {here, here + 1, next, next, here + 1, next + 1});
        }
    }
}

std::optional<Rect> LineDrawable::LocalBounds() const {
    const Rect bounds = BoundsOf(m_Points);
    const float reach = m_Stroke.width / 2 * kMaxMitre;
    return Rect{bounds.min - reach, bounds.max + reach};
}

void LineDrawable::Draw(DrawList& list, const DrawView& view) {
    const Affine toScreen = LocalToScreen(view);
    // The geometric mean evens out unequal scales: 4 by 9 counts as 6 pixels per unit, so the
    // feather is 1/6 unit.
    const float pixelsPerUnit = std::sqrt(glm::length(toScreen.xAxis) * glm::length(toScreen.yAxis));
    if (pixelsPerUnit <= 0) return;
    BuildLine(m_Mesh, m_Points, m_Stroke, 1 / pixelsPerUnit);
    list.AddTriangles(nullptr, m_Mesh.vertices, m_Mesh.indices, toScreen, view.tint);
}

}  // namespace quoffles
