/*
 * Tests circles and points against polygons that move with a node. A figure is a shared, constant
 * list of polygons in the node's space, so shapes can use it together; it is carried into the
 * world at each test. A live shape reports to the HitShapes service whenever its figure or place
 * changes, and leaves it when disabled.
 */
#include "engine/graphics/hit_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/bounds.h"
#include "engine/graphics/hit_shapes.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"

namespace quoffles {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = glm::dot(along, along);
    // Held between 0 and 1 so that the nearest point stays on the segment. A side of no length
    // counts as its one point.
    const float t = squared > 0 ? std::clamp(glm::dot(point - from, along) / squared, 0.0f, 1.0f) : 0;
    return glm::distance(point, from + along * t);
}

/// In world space, where a circle is still round under an uneven scale.
bool PolygonTouches(const Polygon& polygon, const Affine& toWorld, Vec2 center, float radius) {
    if (polygon.empty()) return false;
    bool inside = false;
    // Starting from the last corner makes the closing side the first one tested.
    Vec2 from = toWorld.Apply(polygon.back());
    for (const Vec2& corner : polygon) {
        const Vec2 to = toWorld.Apply(corner);
        if (radius > 0 && DistanceToSegment(center, from, to) <= radius) return true;
        // Counts the sides that a ray to the right crosses.
        if ((from.y > center.y) != (to.y > center.y) &&
            center.x < from.x + (center.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
            // An odd number of crossings means inside: from the middle of a square the ray meets
            // just the right side. The uneven comparison of heights counts a shared corner once
            // and skips level sides, which would divide by zero.
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

}  // namespace

Figure FigureOf(std::vector<Polygon> polygons) {
    return std::make_shared<const std::vector<Polygon>>(std::move(polygons));
}

Figure FigureOf(const Rect& rect) {
    return FigureOf({Polygon{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}});
}

Figure FigureOfSprites(const Node& pictures, const Node& space) {
    const Affine fromWorld = space.LocalToWorld().Inverse();
    std::vector<Polygon> polygons;
    for (const SpriteDrawable* drawable : pictures.FindAllInChildren<SpriteDrawable>()) {
        // One drawable without a sprite voids the whole figure, so the caller never gets half an
        // outline.
        if (!drawable->GetSprite()) return nullptr;
        // Read from the right: flip, then into the world, then into the space of `space`.
        const Affine place = fromWorld * drawable->GetNode().LocalToWorld() * drawable->Flip();
        for (Polygon polygon : drawable->GetSprite()->outline) {
            for (Vec2& corner : polygon) corner = place.Apply(corner);
            // The strips of one sprite all give the same.
            if (!polygon.empty() && std::ranges::find(polygons, polygon) == polygons.end()) {
                polygons.push_back(std::move(polygon));
            }
        }
    }
    return FigureOf(std::move(polygons));
}

void HitShape::SetFigure(Figure figure) {
    m_Figure = std::move(figure);
    // A new figure changes the bounds just as a move does.
    OnMoved();
}

bool HitShape::Touches(Vec2 center, float radius) const {
    const Affine& toWorld = GetNode().LocalToWorld();
    const auto touches = [&](const Polygon& polygon) {
        return PolygonTouches(polygon, toWorld, center, radius);
    };
    return m_Figure && std::ranges::any_of(*m_Figure, touches);
}

void HitShape::OnEnable() {
    Service<HitShapes>().MarkStale(*this);
}

void HitShape::OnDisable() {
    Service<HitShapes>().Remove(*this);
}

void HitShape::OnMoved() noexcept {
    // A shape that is not live must not get back into the service by being moved.
    if (IsLive()) Service<HitShapes>().MarkStale(*this);
}

std::optional<Rect> HitShape::WorldBounds() const {
    // Read even without a figure, or the node would not report its next move.
    const Affine& toWorld = GetNode().LocalToWorld();
    if (!m_Figure) return std::nullopt;

    std::optional<Rect> all;
    for (const Polygon& polygon : *m_Figure) {
        if (polygon.empty()) continue;
        // Under a turn this box may be larger than the polygon needs; Touches gives the exact
        // answer.
        const Rect one = toWorld.Bounds(BoundsOf(polygon));
        all = all ? Rect{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
    }
    // An infinite or NaN transform counts as having no bounds.
    return all && std::isfinite(all->Width() + all->Height()) ? all : std::nullopt;
}

}  // namespace quoffles
