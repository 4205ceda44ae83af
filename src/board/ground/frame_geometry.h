#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

/// The shapes of the valley's frame, its clouds and the grid of its ground, free of any scene. The plane
/// of the board is (x, z): x to the right, z away from the viewer; clouds also rise in y.
namespace quoffles::FrameGeometry {

struct FrameColors {
    Color top = Color::White();        ///< The edge at negative z.
    Color leftRight = Color::White();  ///< The two sides.
    Color bottom = Color::White();     ///< The edge at positive z.
};

/// Three nested rectangles about the origin, by half-extent: the outer border, the middle one, and the
/// clear centre.
struct FrameSizes {
    Vec2 fullSize{2, 2};
    Vec2 extSize{2, 2};
    Vec2 intSize{1, 1};
};

struct FrameMesh {
    std::vector<Vec2> points;  ///< 36, a 6 × 6 grid by rows of z, in (x, z).
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;  ///< 48 triangles; the centre cell is left open.
};

FrameMesh MakeFrameMesh(const FrameSizes& sizes, const FrameColors& colors);

/// Where the clouds rest: a row along the far side, then a pair for each step along the two sides.
std::vector<Vec3> CloudRestPositions(Vec2 cloudSpace, Vec3 cloudOffset);

/// One drifting cloud: it circles its rest position and swells and shrinks, each at its own pace.
struct CloudMotion {
    Vec3 baseOffset;
    float angle = 0;          ///< Radians, in (−π, π].
    float stepAngle = 0;      ///< Radians per second.
    float timeScale = 0;      ///< The phase of the swelling, 0 to 1.
    float timeScaleStep = 0;  ///< Phase per second.

    struct Pose {
        Vec3 position;
        float scale;
    };
    /// Gives the pose for the values before the step, then moves on by `dt` seconds.
    Pose Advance(float dt);
};

inline constexpr float kCloudCircle = 0.3f;
inline constexpr float kCloudSmallest = 1.4f;
inline constexpr float kCloudSwell = 0.3f;

/// The regular grid of quads under the ground, with a margin on both sides in x.
struct GroundSpan {
    float step = 0.1f;
    float offset = 0.2f;
    Vec2 startPosition{-1, -1};
    Vec2 endPosition{2, 2};
};

struct GroundGrid {
    int columns = 0;
    int rows = 0;
    std::vector<Vec2> points;  ///< (columns + 1) × (rows + 1), by rows of z, in (x, z).
    std::vector<Vec2>
        uvs;  ///< Where each point lies between the start and the end: 0 to 1, beyond in the margins.
    std::vector<std::uint32_t> indices;
};

/// Throws std::invalid_argument for a step that is not positive or a span that holds no quad.
GroundGrid MakeGroundGrid(const GroundSpan& span);

}  // namespace quoffles::FrameGeometry
