#include "board/grid/isometric.h"

#include <numbers>

#include "engine/base/rounding.h"

namespace quoffles::Isometric {

namespace {

constexpr Vec2 kStep{kCellSize.x / 2, kCellSize.y / 2};
/// The board is seen from 30 degrees above it: 1 / tan(30).
constexpr float kDepthPerHeight = std::numbers::sqrt3_v<float>;

}  // namespace

Vec3 Project(Vec2 point) {
    const float y = -kStep.y * (point.x + point.y);
    return {kStep.x * (point.x - point.y), y, kDepthPerHeight * y};
}

Vec3 PosToScreen(Vec2 pos) {
    return Project(pos + 0.5f);
}

Vec3 PosToScreen(Vec2 pos, Vec2 posForDepth) {
    return WithZ(PosToScreen(pos), PosToScreen(posForDepth).z);
}

namespace {

/// The board point of a world point, where whole numbers are the top corners of cells: Project undone.
Vec2 Unproject(Vec2 screen) {
    const float across = screen.x / kCellSize.x;
    const float down = -screen.y / kCellSize.y;
    return {down + across, down - across};
}

}  // namespace

Cell ScreenToPos(Vec2 screen) {
    const Vec2 point = Unproject(screen);
    return {FloorToInt(point.x), FloorToInt(point.y)};
}

Vec2 ScreenToPoint(Vec2 screen) {
    return Unproject(screen) - 0.5f;
}

Vec3 ImagePosition(Vec2 offset, Vec2i size, Vec2 imageOffset) {
    return {imageOffset + Vec2(Project(offset + Vec2(size) / 2.0f)), Project(-offset).z};
}

float FootprintSlope(Vec2i size) {
    const Vec3 diagonal = Project({size.x, 0.5f}) - Project({0.5f, size.y});
    return diagonal.x > 0 ? diagonal.z / diagonal.x : 0;
}

}  // namespace quoffles::Isometric
