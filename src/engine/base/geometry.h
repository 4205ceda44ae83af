#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Everywhere in the game x points right and y up, on the screen too. A larger z is farther away.
// Angles are in degrees, counter-clockwise.

namespace quoffles {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

// A copy with z replaced.
inline Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

/// A 2D scale, rotation and translation: where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 translation, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse; then every point maps to zero.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace quoffles
