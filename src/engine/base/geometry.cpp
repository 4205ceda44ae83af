/*
 * Builds, bounds and inverts 2D transforms that are stored as two axis vectors and an origin.
 */
#include "engine/base/geometry.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace quoffles {

Affine Affine::From(Vec2 translation, float degrees, Vec2 scale) {
    // Skips the trigonometry and keeps the zeros exact for unrotated transforms.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, translation};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Absolute axes add up the farthest reach of any corner: a 4 by 2 rectangle turned by 90
    // degrees gets half extents (1, 2).
    const Vec2 half = (glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height()) * 0.5f;
    return {center - half, center + half};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also turns away NaN, infinite and subnormal determinants, which would spoil the divisions
    // below.
    if (!std::isnormal(determinant)) return {Vec2(), Vec2(), Vec2()};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Undoing q = M p + o gives p = M⁻¹ q - M⁻¹ o, so the axes must be set first.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace quoffles
