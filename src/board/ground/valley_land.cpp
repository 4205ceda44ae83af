/*
 * Turns a land file into shapes in board cells and answers what lies at a point. Shipped loads the
 * text and hands it to Read, which parses it and then checks the lines and dressings, so a land
 * that breaks those rules throws instead of being returned. The point queries work straight on the
 * shape lists and keep no cache: IsWater asks the lakes and rivers, IsShore builds on IsWater, and
 * DressingAt on IsShore. Patches share one edge formula, Stray, between their outline and their
 * point test.
 */
#include "board/ground/valley_land.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/bytes.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

// 48 points stand 7.5 degrees apart, which gives the faster of the edge's two waves, five swells a
// turn, nearly ten points each.
constexpr int kEdgePoints = 48;

/// The share by which the edge strays at `angle`: two waves, so that no patch looks like another.
float Stray(const LandPatch& patch, float angle) {
    // The weights 0.6 and 0.4 add up to 1, so the result stays within 1 ± |wobble|; Contains
    // relies on that bound. The whole factors 3 and 5 make the edge meet itself after a full turn.
    const auto phase = static_cast<float>(patch.seed);
    return 1 +
           patch.wobble * (0.6f * std::sin(3 * angle + phase) + 0.4f * std::sin(5 * angle + 2.3f * phase));
}

// Clamping `along` measures from the nearer end once the point is past it: from (0,0) to (4,0),
// the point (6,0) gives 1.5, held to 1, so a distance of 2. Two equal points have no direction,
// and the distance is then to that point.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length2 = glm::dot(way, way);
    const float along = length2 > 0 ? std::clamp(glm::dot(point - from, way) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (from + along * way));
}

void RequireLine(std::string_view file, std::string_view what, std::size_t index, std::size_t points) {
    if (points < 2)
        throw FormatError(fmt::format("{}: {} {} needs two points at least", file, what, index + 1));
}

}  // namespace

void LandPatch::Members(JsonMembers& m) {
    m.Required("center", center);
    m.Required("radius", radius);
    m("wobble", wobble);
    m("seed", seed);
}

std::vector<Vec2> LandPatch::Edge() const {
    std::vector<Vec2> edge;
    edge.reserve(kEdgePoints);
    for (int i = 0; i < kEdgePoints; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kEdgePoints;
        // The angle is taken before the radius stretches the circle, so Contains must divide by
        // the radius before it takes its own angle.
        edge.push_back(center + radius * Stray(*this, angle) * Vec2(std::cos(angle), std::sin(angle)));
    }
    return edge;
}

bool LandPatch::Contains(Vec2 point) const {
    // Also keeps the division below from meeting a zero radius.
    if (radius.x <= 0 || radius.y <= 0) return false;
    const Vec2 scaled = (point - center) / radius;
    // The edge strays by the wobble at most, so a point beyond that needs no angle.
    const float reach = 1 + std::abs(wobble);
    // With a radius of (4, 2) and a wobble of 0.1, a point 5 cells along x from the center scales
    // to 1.25, beyond 1.1, and is out at once.
    if (std::abs(scaled.x) > reach || std::abs(scaled.y) > reach) return false;
    return glm::length(scaled) <= Stray(*this, std::atan2(scaled.y, scaled.x));
}

void LandBand::Members(JsonMembers& m) {
    m.Required("points", points);
    m.Required("width", width);
}

bool LandBand::Contains(Vec2 point) const {
    const float half = width / 2;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The box is only a cheap first test. At a width of 2, the segment (0,0) to (4,0) has the
        // corner (5,1) in its box, yet that lies 1.41 from the end, more than 1: ends and bends
        // are round.
        const Vec2 low = glm::min(points[i - 1], points[i]) - half,
                   high = glm::max(points[i - 1], points[i]) + half;
        if (point.x < low.x || point.y < low.y || point.x > high.x || point.y > high.y) continue;
        if (DistanceToSegment(point, points[i - 1], points[i]) <= half) return true;
    }
    return false;
}

void LandDressing::Members(JsonMembers& m) {
    m.Required("areas", areas);
    m.Required("sprites", sprites);
    m("every", every);
    m("shore", shore);
}

void LandCliff::Members(JsonMembers& m) {
    m.Required("points", points);
    m("height", height);
}

void ValleyLand::Members(JsonMembers& m) {
    m("meadows", meadows);
    m("shade", shade);
    m("stony", stony);
    m("snow", snow);
    m("lakes", lakes);
    m("rivers", rivers);
    m("paths", paths);
    m("cliffs", cliffs);
    m("dressings", dressings);
}

ValleyLand ValleyLand::Read(std::string_view file, std::string_view text) {
    ValleyLand land;
    try {
        land = FromJsonText<ValleyLand>(text, JsonMode::Strict);
    } catch (const JsonError& error) {
        // Rethrown so that callers meet one error type, with the file named.
        throw FormatError(fmt::format("{}: {}", file, error.what()));
    }
    for (std::size_t i = 0; i < land.rivers.size(); ++i)
        RequireLine(file, "river", i, land.rivers[i].points.size());
    for (std::size_t i = 0; i < land.paths.size(); ++i)
        RequireLine(file, "path", i, land.paths[i].points.size());
    for (std::size_t i = 0; i < land.cliffs.size(); ++i)
        RequireLine(file, "cliff", i, land.cliffs[i].points.size());
    for (std::size_t i = 0; i < land.dressings.size(); ++i) {
        const LandDressing& dressing = land.dressings[i];
        if (dressing.areas.empty() || dressing.sprites.empty())
            throw FormatError(fmt::format("{}: dressing {} needs areas and sprites", file, i + 1));
        if (dressing.every < 1)
            throw FormatError(fmt::format("{}: dressing {} needs an every of 1 or more", file, i + 1));
    }
    return land;
}

ValleyLand ValleyLand::Shipped(std::string_view name) {
    const std::string file = fmt::format("content/levels/{}.land.json", name);
    // `bytes` must outlive the call to Read, which only views it.
    const Bytes bytes = Service<ShippedFiles>().Read(file);
    return Read(file, std::string_view(ByteView(bytes)));
}

bool ValleyLand::IsWater(Vec2 point) const {
    for (const LandPatch& lake : lakes) {
        if (lake.Contains(point)) return true;
    }
    for (const LandBand& river : rivers) {
        if (river.Contains(point)) return true;
    }
    return false;
}

bool ValleyLand::IsCliff(Vec2 point) const {
    for (const LandCliff& cliff : cliffs) {
        for (std::size_t i = 1; i < cliff.points.size(); ++i) {
            if (DistanceToSegment(point, cliff.points[i - 1], cliff.points[i]) <= kCliffReach) return true;
        }
    }
    return false;
}

bool ValleyLand::IsShore(Vec2 point) const {
    // Without this, points well inside a lake would count as its shore.
    if (IsWater(point)) return false;
    for (const Vec2& step :
         {Vec2(kShoreReach, 0), Vec2(-kShoreReach, 0), Vec2(0, kShoreReach), Vec2(0, -kShoreReach)}) {
        if (IsWater(point + step)) return true;
    }
    return false;
}

const LandDressing* ValleyLand::DressingAt(Vec2 point, int area) const {
    for (const LandDressing& dressing : dressings) {
        if (std::ranges::find(dressing.areas, area) == dressing.areas.end()) continue;
        // A shore dressing passes inland cells on to later entries, so it must stand before a
        // general one for the same area to have any effect there.
        if (dressing.shore && !IsShore(point)) continue;
        // Points into `dressings`, so it holds only while this land lives and that list is
        // unchanged.
        return &dressing;
    }
    return nullptr;
}

bool ValleyLand::IsPath(Vec2 point) const {
    for (const LandBand& path : paths) {
        if (path.Contains(point)) return true;
    }
    return false;
}

}  // namespace quoffles
