#include "board/ground/valley_dressing.h"

#include <algorithm>
#include <climits>

#include "board/grid/isometric.h"
#include "board/ground/ground_layers.h"
#include "board/ground/ground_memory_control.h"
#include "board/ground/land_painter.h"
#include "board/ground/visual_area_mask.h"
#include "core/level/shipped_level.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"

namespace quoffles {
namespace {

/// One tile of grass is 2.56 world units a side, a little more than seven cells across.
constexpr float kTile = 2.56f;
/// How far the grass reaches beyond the valley, so that no zoom or turn of the screen shows its end.
constexpr float kGrassMargin = 12;
constexpr Color kHaze = Color::Hex(0xeef6f2);
constexpr Color kHazeLow = Color::Hex(0xd9eec4);
/// In world units beyond the valley: the fade, and the solid haze behind it.
constexpr float kFade = 4;
constexpr float kSolid = 30;
constexpr Vec3 kCloudLift{0, 0.6f, 0};
constexpr float kCloudSpacing = 7;
constexpr float kCloudSize = 2.2f;  // World units between clouds, where the frame's own spacing is 0.7.

}  // namespace

std::vector<std::uint8_t> AreasOf(const LevelAreasData& areas, const CellSpan& span) {
    std::vector<std::uint8_t> ids(static_cast<std::size_t>(span.size.x) *
                                  static_cast<std::size_t>(span.size.y));
    for (std::size_t index = 0; index < areas.areas.size(); ++index) {
        const auto id = static_cast<std::uint8_t>(index + 1);
        for (const auto* cells :
             {&areas.areas[index].expansions, &areas.areas[index].roads, &areas.areas[index].paths}) {
            for (const Cell& cell : *cells) {
                const Vec2i local = Vec2i(cell) - span.first;
                ids[static_cast<std::size_t>(local.y) * static_cast<std::size_t>(span.size.x) +
                    static_cast<std::size_t>(local.x)] = id;
            }
        }
    }
    return ids;
}

CellSpan SpanOf(const LevelAreasData& areas) {
    Vec2i low{INT_MAX, INT_MAX}, high{INT_MIN, INT_MIN};
    for (const Areas& area : areas.areas) {
        for (const auto* cells : {&area.expansions, &area.roads, &area.paths}) {
            for (const Cell& cell : *cells) {
                low = glm::min(low, Vec2i(cell));
                high = glm::max(high, Vec2i(cell));
            }
        }
    }
    if (low.x > high.x) return {};
    return {low, high - low + 1};
}

Rect WorldBoundsOf(const CellSpan& span) {
    const Vec2 first(span.first), last = Vec2(span.first + span.size);
    return {{Isometric::Project({first.x, last.y}).x, Isometric::Project(last).y},
            {Isometric::Project({last.x, first.y}).x, Isometric::Project(first).y}};
}

void DressValley(Node& root) {
    const ShippedLevel& valley = Service<ShippedLevel>();
    const CellSpan cells = SpanOf(valley.Areas());
    const Rect world = WorldBoundsOf(cells);
    const Vec2 center = world.Center(), half = world.Size() / 2.0f;

    FrameGeometry::GroundSpan span{.step = kTile,
                                   .offset = kGrassMargin,
                                   .startPosition = world.min - kGrassMargin,
                                   .endPosition = world.max + kGrassMargin};
    root.AddChild("Grass").Add<GroundMemoryControl>().Configure(
        {"ground_grass_0", "ground_grass_1", "ground_grass_2"}, {"ground_grass_low"}, span);

    root.AddChild("Land")
        .Add<LandPainter>(ValleyLand::Shipped(ShippedLevel::kValley), cells.first, cells.size)
        .SetAreas(AreasOf(valley.Areas(), cells));

    Node& edge = root.AddChild("Edge");
    edge.SetPosition(Vec3(center, 0));
    // The frame's own spacing of clouds is for a unit board; ours is larger by kCloudSpacing / 0.7.
    const float unit = kCloudSpacing / 0.7f;
    Node& scaled = edge.AddChild("Clouds");
    scaled.SetScale({unit, unit});
    scaled.AddChild("Mask").Add<VisualAreaMask>().Configure(
        {.fullSize = (half + kFade + kSolid) / unit,
         .extSize = (half + kFade) / unit,
         .intSize = half / unit},
        {.top = kHaze, .leftRight = kHaze, .bottom = kHazeLow}, half / unit, kCloudLift / unit,
        [unit](Node& cloud) {
            // The ring is scaled up to the valley; the clouds only to their own size.
            Node& puffs = cloud.AddChild("Puffs");
            puffs.SetScale(Vec2(kCloudSize / unit));
            puffs.Add<SpriteDrawable>(Service<Assets>().GetSprite("cloud"))
                .SetSortLayer(GroundLayers::kClouds);
        });
}

}  // namespace quoffles
