/*
 * Computes plain lists of points, colours and indices for the frame and the ground, and the places
 * and motion of the clouds, without touching a scene. The functions share no state; only a
 * CloudMotion changes, with each call of Advance. Both meshes list their points row by row, so
 * indices follow from row and column, and their triangles all wind the same way round in (x, z).
 */
#include "board/ground/frame_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/base/rounding.h"

namespace quoffles::FrameGeometry {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCloudStepX = 0.7f;
constexpr float kCloudStepZ = 0.6f;
/// Each step of the ground's grid falls this much short, so that rounding never loses the last row.
constexpr float kStepShortfall = 0.0001f;

/// The frame's cells whose diagonal runs the other way, so that the corners fold along the fade.
constexpr std::array kFlippedCells{0u, 6u, 7u, 21u, 22u, 28u};
// Cells are named by the index of their first corner among the 6 by 6 points: row 2, column 2
// gives 2 * 6 + 2 = 14.
constexpr std::uint32_t kCentreCell = 14;

}  // namespace

FrameMesh MakeFrameMesh(const FrameSizes& sizes, const FrameColors& colors) {
    const std::array xs{-sizes.fullSize.x, -sizes.extSize.x, -sizes.intSize.x,
                        sizes.intSize.x,   sizes.extSize.x,  sizes.fullSize.x};
    const std::array zs{-sizes.fullSize.y, -sizes.extSize.y, -sizes.intSize.y,
                        sizes.intSize.y,   sizes.extSize.y,  sizes.fullSize.y};
    const Color t = colors.top, l = colors.leftRight, b = colors.bottom;
    // The hue stays while the alpha falls to 0, so that the fade brings in no foreign colour.
    const Color t0 = t.WithAlpha(0), b0 = b.WithAlpha(0);
    const std::array<std::array<Color, 6>, 6> shades{{
        {t, t, t, t, t, t},
        {l, t, t, t, t, l},
        {l, l, t0, t0, l, l},
        {l, l, b0, b0, l, l},
        {l, b, b, b, b, l},
        {b, b, b, b, b, b},
    }};

    FrameMesh mesh;
    for (std::size_t row = 0; row < 6; ++row) {
        for (std::size_t column = 0; column < 6; ++column) {
            mesh.points.push_back({xs[column], zs[row]});
            mesh.colors.push_back(shades[row][column]);
        }
    }
    for (std::uint32_t row = 0; row < 5; ++row) {
        for (std::uint32_t column = 0; column < 5; ++column) {
            const std::uint32_t a = row * 6 + column, b1 = a + 1, c = a + 6, d = a + 7;
            if (a == kCentreCell) continue;
            if (std::ranges::find(kFlippedCells, a) != kFlippedCells.end()) {
                // The diagonal joins a and d here, c and b1 otherwise.
                mesh.indices.insert(mesh.indices.end(), {c, d, a, d, b1, a});
            } else {
                mesh.indices.insert(mesh.indices.end(), {a, c, b1, c, d, b1});
            }
        }
    }
    return mesh;
}

std::vector<Vec3> CloudRestPositions(Vec2 cloudSpace, Vec3 cloudOffset) {
    std::vector<Vec3> rests;
    // Counted in whole steps, so that rounding does not build up along a side.
    for (int step = 0;; ++step) {
        // A `cloudSpace.x` of 1 gives -1, -0.3 and 0.4, and ends before 1.1; zero or less gives no
        // cloud.
        const float x = -cloudSpace.x + static_cast<float>(step) * kCloudStepX;
        if (x >= cloudSpace.x) break;
        rests.push_back({x + cloudOffset.x, cloudOffset.y, cloudSpace.y + cloudOffset.z});
    }
    for (int step = 0;; ++step) {
        const float z = -cloudSpace.y + static_cast<float>(step) * kCloudStepZ;
        if (z >= cloudSpace.y) break;
        rests.push_back({cloudOffset.x - cloudSpace.x, cloudOffset.y, z + cloudOffset.z});
        rests.push_back({cloudSpace.x + cloudOffset.x, cloudOffset.y, z + cloudOffset.z});
    }
    return rests;
}

CloudMotion::Pose CloudMotion::Advance(float dt) {
    const float sine = std::sin(angle), cosine = std::cos(angle);
    // Moved on only after the sine and cosine are taken, so the first pose shows the starting
    // angle.
    angle += stepAngle * dt;
    while (angle > kPi) angle -= 2 * kPi;

    // Maps the sine from -1..1 to 0..1, so the scale runs from 1.4 to 1.7; a phase of 0 gives
    // 1.55.
    const float pulse = std::clamp((std::sin(2 * kPi * timeScale) + 1) / 2, 0.0f, 1.0f);
    timeScale += timeScaleStep * dt;
    while (timeScale > 1) timeScale -= 1;

    return {baseOffset + Vec3(kCloudCircle * sine, 0, kCloudCircle * cosine),
            kCloudSmallest + kCloudSwell * pulse};
}

GroundGrid MakeGroundGrid(const GroundSpan& span) {
    const Vec2 extent = span.endPosition - span.startPosition;
    const float width = extent.x + 2 * span.offset;
    // Written with `!` so that NaN is refused too.
    if (!(span.step > 0)) throw std::invalid_argument("the ground's step must be positive");
    GroundGrid grid;
    // The default span is 3 + 2 * 0.2 = 3.4 wide and 3 deep, which at a step of 0.1 gives 34
    // columns and 30 rows.
    grid.columns = static_cast<int>(RoundHalfToEven(width / span.step));
    grid.rows = static_cast<int>(RoundHalfToEven(extent.y / span.step));
    // The margins alone can yield columns, so `extent.x` has its own test: the uvs below are
    // divided by it.
    if (grid.columns <= 0 || grid.rows <= 0 || !(extent.x > 0)) {
        throw std::invalid_argument("the ground's span holds no quad");
    }

    // Taken from the whole count, so that the quads fill the width whatever the rounding did. With
    // the defaults it is 0.1 - 0.0001 = 0.0999, and 34 steps end 0.0034 short.
    const float stepX = width / static_cast<float>(grid.columns) - kStepShortfall;
    const float stepZ = extent.y / static_cast<float>(grid.rows) - kStepShortfall;
    for (int j = 0; j <= grid.rows; ++j) {
        const float z = span.startPosition.y + static_cast<float>(j) * stepZ;
        for (int k = 0; k <= grid.columns; ++k) {
            const Vec2 point{span.startPosition.x - span.offset + static_cast<float>(k) * stepX, z};
            grid.points.push_back(point);
            grid.uvs.push_back((point - span.startPosition) / extent);
        }
    }
    const auto n = static_cast<std::uint32_t>(grid.columns);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(grid.rows); ++j) {
        for (std::uint32_t k = 0; k < n; ++k) {
            // With 2 columns, the quad at j = 1, k = 0 has l = 3 and h = 6.
            const std::uint32_t l = (n + 1) * j + k, h = (n + 1) * (j + 1) + k;
            grid.indices.insert(grid.indices.end(), {l, h, l + 1, h + 1, l + 1, h});
        }
    }
    return grid;
}

}  // namespace quoffles::FrameGeometry
