/*
 * Turns a description of the land into coloured meshes and strews small pictures over it. Shapes
 * stay in board cells until At or World projects them, except that a cliff's height and facets are
 * in world units. Start shows the meshes in the order in which MakeLandMeshes lists them, then
 * Scatter walks the cells in blocks and decides each from its hash, so the same land looks the
 * same on every launch. Areas affect only the choice of dressing and must be set before Start to
 * count.
 */
#include "board/ground/land_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <stdexcept>

#include "board/grid/isometric.h"
#include "board/ground/ground_layers.h"
#include "engine/assets/assets.h"
#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"

namespace quoffles {
namespace {

constexpr Color kMeadow = Color::Hex(0xc4ea7a, 0.45f);
constexpr Color kShade = Color::Hex(0x3a7d34, 0.6f);
constexpr Color kStony = Color::Hex(0xd2c08a, 0.85f);
constexpr Color kBank = Color::Hex(0xe9d9a2);
constexpr Color kBankEdge = Color::Hex(0xc8cf7c, 0);
constexpr Color kFoam = Color::Hex(0xf4fbff);
constexpr Color kShallow = Color::Hex(0x8fd8f2);
constexpr Color kDeep = Color::Hex(0x4fb0e2);
constexpr Color kSnow = Color::Hex(0xfbfdff);
constexpr Color kSnowEdge = Color::Hex(0xdcecf8);
constexpr Color kSnowShade = Color::Hex(0xc4dcef);
constexpr Color kPathEdge = Color::Hex(0xd9bf7e);
constexpr Color kPath = Color::Hex(0xf0dca6);
constexpr Color kRockTop = Color::Hex(0xc89a6c);
constexpr Color kRockFoot = Color::Hex(0x8a5d3b);
constexpr Color kCliffLip = Color::Hex(0x6fae3e);
constexpr Color kCliffShade = Color::Hex(0x2f5a1c, 0.35f);

constexpr float kBankWidth = 1.6f;  // Cells.
constexpr float kFoamWidth = 0.45f;
constexpr float kSnowFade = 1.5f;
constexpr float kSnowRim = 0.6f;
// Divides the product of the radii, not the true area: radii of 20 and 10 give 200 / 40 = 5
// drifts.
constexpr float kCellsPerDrift = 40;
constexpr int kJointPoints = 12;
constexpr float kFacetWidth = 0.35f;  // World units.
// Room left above the lip and below the foot, so that scattered pictures keep off the rock.
constexpr float kClearOfLip = 0.12f;
/// Of the scattered spots that fall on water, one in so many glints.
constexpr std::uint32_t kRippleEvery = 3;

// Negative coordinates wrap to large unsigned ones. Callers draw several choices from one hash by
// shifting to different bits.
std::uint32_t CellHash(int x, int y) {
    auto mixed = static_cast<std::uint32_t>(x) * 0x27d4eb2du ^ static_cast<std::uint32_t>(y) * 0x165667b1u;
    mixed ^= mixed >> 15;
    mixed *= 0x85ebca6bu;
    mixed ^= mixed >> 13;
    return mixed;
}

// Drops the depth: within the land, the sort order and the order inside a mesh decide what covers
// what.
Vec2 World(Vec2 point) {
    return Vec2(Isometric::Project(point));
}

Vertex At(Vec2 point, Color color) {
    return {World(point), {}, color};
}

// Moves each point straight away from the centre, not at right angles to the edge. With the centre
// at the origin, (3, 4) grown by 1 becomes (3.6, 4.8). The number and order of points are kept,
// which AddRing relies on.
std::vector<Vec2> Grown(const std::vector<Vec2>& edge, Vec2 center, float cells) {
    std::vector<Vec2> grown;
    grown.reserve(edge.size());
    for (const Vec2& point : edge) {
        const Vec2 out = point - center;
        const float length = glm::length(out);
        // A point on the centre has no direction and would divide by zero.
        grown.push_back(length > 0 ? point + out / length * cells : point);
    }
    return grown;
}

/// A fan from the centre: one colour there, another along the edge.
void AddFan(Mesh& mesh, Vec2 center, const std::vector<Vec2>& edge, Color inner, Color outer) {
    // Indices count from here, so that several shapes can share a mesh.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(At(center, inner));
    for (const Vec2& point : edge) mesh.vertices.push_back(At(point, outer));
    const auto count = static_cast<std::uint32_t>(edge.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        // The remainder closes the fan: with 4 edge points, the last triangle joins points 4 and
        // 1. An empty edge adds the centre but no triangle.
        mesh.indices.insert(mesh.indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % count});
    }
}

/// The band between two edges that go round together.
void AddRing(Mesh& mesh, const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, Color in,
             Color out) {
    // Pairs points by index, so `outer` needs at least as many as `inner`, in the same order.
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        mesh.AddQuad(At(inner[i], in), At(outer[i], out), At(outer[next], out), At(inner[next], in));
    }
}

// The circle is round in cells, so on the screen it becomes an ellipse twice as wide as it is
// high, flat on the ground.
void AddDisc(Mesh& mesh, Vec2 center, float radius, Color color) {
    std::vector<Vec2> edge;
    for (int i = 0; i < kJointPoints; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kJointPoints;
        edge.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    AddFan(mesh, center, edge, color, color);
}

/// A band of one colour along the line, round at its joints and ends.
void AddBand(Mesh& mesh, const std::vector<Vec2>& points, float width, Color color) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 way = points[i] - points[i - 1];
        const float length = glm::length(way);
        // Two equal points have no direction; the discs below still cover the spot.
        if (length <= 0) continue;
        // At right angles to the way and half the width long: a way of (4, 0) and a width of 2
        // give (0, 1).
        const Vec2 side = Vec2(-way.y, way.x) / length * (width / 2);
        mesh.AddQuad(At(points[i - 1] + side, color), At(points[i] + side, color),
                     At(points[i] - side, color), At(points[i - 1] - side, color));
    }
    // The discs fill the wedges that open between quads where the line bends. They overlap the
    // quads, so a translucent colour would be blended twice there.
    for (const Vec2& point : points) AddDisc(mesh, point, width / 2, color);
}

/// Grass of another hue, strongest in the middle and fading to nothing at the edge.
Mesh Tint(const LandPatch& patch, Color color) {
    Mesh mesh;
    AddFan(mesh, patch.center, patch.Edge(), color, color.WithAlpha(0));
    return mesh;
}

Mesh Lake(const LandPatch& patch) {
    // Bank, foam and water meet at shared edges instead of overlapping. The foam reaches 0.45
    // cells beyond the shore and the bank 2.05.
    Mesh mesh;
    const std::vector<Vec2> edge = patch.Edge();
    const std::vector<Vec2> foam = Grown(edge, patch.center, kFoamWidth);
    const std::vector<Vec2> bank = Grown(edge, patch.center, kFoamWidth + kBankWidth);
    AddRing(mesh, foam, bank, kBank, kBankEdge);
    AddRing(mesh, edge, foam, kFoam, kFoam);
    AddFan(mesh, patch.center, edge, kDeep, kShallow);
    return mesh;
}

Mesh River(const LandBand& river) {
    // Unlike the lake's rings, these bands lie over one another, so they must go from widest to
    // narrowest. A width of 2 gives bands of 6.1, 2.9, 2 and 1.1 cells.
    Mesh mesh;
    AddBand(mesh, river.points, river.width + 2 * (kFoamWidth + kBankWidth), kBank);
    AddBand(mesh, river.points, river.width + 2 * kFoamWidth, kFoam);
    AddBand(mesh, river.points, river.width, kShallow);
    AddBand(mesh, river.points, river.width * 0.55f, kDeep);
    return mesh;
}

Mesh Snow(const LandPatch& patch) {
    // The rim reaches 0.6 cells beyond the edge and fades out over 1.5 more. The drifts come last,
    // since they lie over the white.
    Mesh mesh;
    const std::vector<Vec2> edge = patch.Edge();
    const std::vector<Vec2> rim = Grown(edge, patch.center, kSnowRim);
    AddRing(mesh, rim, Grown(rim, patch.center, kSnowFade), kSnowEdge, kSnowEdge.WithAlpha(0));
    AddRing(mesh, edge, rim, kSnowShade, kSnowShade);
    AddFan(mesh, patch.center, edge, kSnow, kSnow);
    // Soft drifts, strewn by the patch's seed, so that the snow has some shape.
    const auto drifts = static_cast<int>(patch.radius.x * patch.radius.y / kCellsPerDrift);
    for (int i = 0; i < drifts; ++i) {
        const std::uint32_t hash = CellHash(patch.seed, i);
        const float angle = static_cast<float>(hash % 628) / 100.0f;
        // The root spreads the drifts evenly over the surface instead of crowding them in the
        // middle; the factor keeps their centres within three quarters of the radius.
        const float reach = 0.75f * std::sqrt(static_cast<float>((hash >> 10) % 100) / 100.0f);
        const Vec2 at = patch.center + patch.radius * reach * Vec2(std::cos(angle), std::sin(angle));
        const LandPatch drift{.center = at,
                              .radius = Vec2(2.5f + static_cast<float>((hash >> 20) % 4), 1.6f),
                              .wobble = 0.15f,
                              .seed = static_cast<int>(hash % 7)};
        AddFan(mesh, drift.center, drift.Edge(), kSnowShade.WithAlpha(0.55f), kSnowShade.WithAlpha(0));
    }
    return mesh;
}

/// All paths' edges lie under all their middles, so that where two paths meet they flow into one.
std::vector<Mesh> Paths(const std::vector<LandBand>& paths) {
    // The first mesh collects the edges and the second the middles. Both come back even without
    // paths, so the caller asks only when there are some.
    std::vector<Mesh> meshes(2);
    for (const LandBand& path : paths) {
        AddBand(meshes[0], path.points, path.width, kPathEdge);
        AddBand(meshes[1], path.points, path.width * 0.8f, kPath);
    }
    return meshes;
}

/// The face hangs below the line in the world, with a shadow on the grass at its foot and a lip of grass on
/// top. It is cut into narrow facets of alternating light, so that it reads as rock.
Mesh Cliff(const LandCliff& cliff) {
    // Points are projected first and the offsets are added in world units, so that the face hangs
    // straight down on the screen.
    Mesh mesh;
    const Vec2 drop{0, -cliff.height};
    const Vec2 lip{0, 0.03f};
    const Vec2 shade{0, -0.12f};
    const auto vertex = [](Vec2 position, Color color) { return Vertex{position, {}, color}; };
    // Counts on across the corners of the line, so that the pattern of light does not start anew
    // at each.
    int facet = 0;
    for (std::size_t i = 1; i < cliff.points.size(); ++i) {
        const Vec2 from = World(cliff.points[i - 1]), to = World(cliff.points[i]);
        // A stretch of 1.2 gives 1.2 / 0.35 = 3 pieces once the fraction is cut, each 0.4 long;
        // one shorter than a facet still gets a piece.
        const int pieces = std::max(1, static_cast<int>(glm::length(to - from) / kFacetWidth));
        for (int piece = 0; piece < pieces; ++piece, ++facet) {
            const Vec2 a = glm::mix(from, to, static_cast<float>(piece) / pieces);
            const Vec2 b = glm::mix(from, to, static_cast<float>(piece + 1) / pieces);
            const float light = (facet % 3 == 0) ? 0.12f : (facet % 3 == 1 ? 0.0f : 0.06f);
            const Color top = Lerp(kRockTop, Color::White(), light),
                        foot = Lerp(kRockFoot, Color::White(), light);
            mesh.AddQuad(vertex(a + drop, kCliffShade), vertex(b + drop, kCliffShade),
                         vertex(b + drop + shade, kCliffShade.WithAlpha(0)),
                         vertex(a + drop + shade, kCliffShade.WithAlpha(0)));
            mesh.AddQuad(vertex(a, top), vertex(b, top), vertex(b + drop, foot), vertex(a + drop, foot));
            // Added last, so that the lip, 0.03 to each side of the line, covers the upper edge of
            // the rock.
            mesh.AddQuad(vertex(a + lip, kCliffLip), vertex(b + lip, kCliffLip), vertex(b - lip, kCliffLip),
                         vertex(a - lip, kCliffLip));
        }
    }
    return mesh;
}

/// Whether a world point lies on the face of a cliff, or just over its lip.
bool OnCliffFace(const std::vector<LandCliff>& cliffs, Vec2 at) {
    for (const LandCliff& cliff : cliffs) {
        for (std::size_t i = 1; i < cliff.points.size(); ++i) {
            Vec2 a = World(cliff.points[i - 1]), b = World(cliff.points[i]);
            // Ordered from left to right, so that one range test serves both directions.
            if (a.x > b.x) std::swap(a, b);
            if (at.x < a.x || at.x > b.x || a.x == b.x) continue;
            // The height of the line at this x. From (0, 0) to (2, 1), an x of 0.5 gives 0.25;
            // with a cliff height of 1, a y from -0.87 to 0.37 then counts as on the face.
            const float lip = glm::mix(a.y, b.y, (at.x - a.x) / (b.x - a.x));
            if (at.y <= lip + kClearOfLip && at.y >= lip - cliff.height - kClearOfLip) return true;
        }
    }
    return false;
}

// Repeats set the odds: of the 12 entries 5 are tufts, 3 white flowers, 2 pink ones, 1 a yellow
// one and 1 pebbles.
constexpr std::array kScattered{"ground_tuft",         "ground_tuft",        "ground_flower_white",
                                "ground_flower_pink",  "ground_tuft",        "ground_flower_yellow",
                                "ground_flower_white", "ground_tuft",        "ground_flower_white",
                                "ground_tuft",         "ground_flower_pink", "ground_pebbles"};

}  // namespace

std::vector<Mesh> MakeLandMeshes(const ValleyLand& land) {
    // The order is the layering, as Start gives later meshes a higher sort order: tints lowest,
    // then water, snow, paths and cliffs.
    std::vector<Mesh> meshes;
    meshes.reserve(land.meadows.size() + land.shade.size() + land.stony.size() + land.lakes.size() +
                   land.rivers.size() + land.snow.size() + land.cliffs.size());
    for (const LandPatch& meadow : land.meadows) meshes.push_back(Tint(meadow, kMeadow));
    for (const LandPatch& shade : land.shade) meshes.push_back(Tint(shade, kShade));
    for (const LandPatch& stony : land.stony) meshes.push_back(Tint(stony, kStony));
    for (const LandPatch& lake : land.lakes) meshes.push_back(Lake(lake));
    for (const LandBand& river : land.rivers) meshes.push_back(River(river));
    for (const LandPatch& snow : land.snow) meshes.push_back(Snow(snow));
    if (!land.paths.empty()) std::ranges::move(Paths(land.paths), std::back_inserter(meshes));
    for (const LandCliff& cliff : land.cliffs) meshes.push_back(Cliff(cliff));
    return meshes;
}

LandPainter::LandPainter(ValleyLand land, Vec2i first, Vec2i size)
    : m_Land(std::move(land)), m_First(first), m_Size(size) {}

void LandPainter::SetAreas(std::vector<std::uint8_t> areas) {
    if (areas.size() != static_cast<std::size_t>(m_Size.x) * static_cast<std::size_t>(m_Size.y))
        throw std::invalid_argument("The areas of the land's cells do not fill its span");
    m_Areas = std::move(areas);
}

int LandPainter::AreaOf(Vec2i cell) const {
    if (m_Areas.empty()) return 0;
    // With a first cell of (-2, -1) and 10 columns, the cell (1, 1) becomes (3, 2) and has index
    // 23. The cell must lie in the span.
    const Vec2i local = cell - m_First;
    return m_Areas[static_cast<std::size_t>(local.y) * static_cast<std::size_t>(m_Size.x) +
                   static_cast<std::size_t>(local.x)];
}

void LandPainter::Start() {
    Port<GroundWater>::Provide(*this);
    int order = 0;
    for (Mesh& mesh : MakeLandMeshes(m_Land)) {
        auto& drawable = GetNode().AddChild("Land").Add<MeshDrawable>();
        drawable.SetSortLayer(GroundLayers::kLand);
        drawable.SetSortOrder(order++);  // Shapes later in the list lie over earlier ones.
        drawable.SetMesh(std::move(mesh));
    }
    Scatter();
}

void LandPainter::Scatter() {
    Assets& assets = Service<Assets>();
    std::vector<SpritePtr> sprites;
    sprites.reserve(std::size(kScattered));
    for (const char* name : kScattered) sprites.push_back(assets.GetSprite(name));
    const SpritePtr ripple = assets.GetSprite("ground_ripple");
    // Each dressing's own things, in the order of the land's list.
    std::vector<std::vector<SpritePtr>> dressed;
    for (const LandDressing& dressing : m_Land.dressings) {
        auto& own = dressed.emplace_back();
        for (const std::string& name : dressing.sprites) own.push_back(assets.GetSprite(name));
    }

    for (int by = 0; by < m_Size.y; by += kScatterBlock) {
        for (int bx = 0; bx < m_Size.x; bx += kScatterBlock) {
            std::map<const Texture*, std::pair<TexturePtr, Mesh>> meshes;
            for (int y = m_First.y + by; y < m_First.y + std::min(by + kScatterBlock, m_Size.y); ++y) {
                for (int x = m_First.x + bx; x < m_First.x + std::min(bx + kScatterBlock, m_Size.x); ++x) {
                    const std::uint32_t hash = CellHash(x, y);
                    // Up to 0.99 of a cell from the corner along each axis, so that the pictures
                    // do not line up.
                    const Vec2 spot = Vec2(x, y) + Vec2((hash >> 8) % 100, (hash >> 16) % 100) / 100.0f;
                    const LandDressing* dressing =
                        m_Land.dressings.empty() ? nullptr : m_Land.DressingAt(spot, AreaOf({x, y}));
                    const int every = dressing ? dressing->every : kScatterEvery;
                    // Keeps about one cell in `every`, which must not be 0, as it divides here.
                    if (hash % static_cast<std::uint32_t>(every) != 0) continue;
                    const bool water = m_Land.IsWater(spot);
                    bool covered = m_Land.IsPath(spot);
                    // A dressing stays off water and paths but may stand on snow. Elsewhere about
                    // one water spot in three stays, for a ripple, and snow is left bare.
                    if (dressing) {
                        covered = covered || water;
                    } else {
                        covered = covered || (water && (hash >> 24) % kRippleEvery != 0);
                        for (const LandPatch& snow : m_Land.snow) covered = covered || snow.Contains(spot);
                    }
                    // Cliffs are tested in world units, since the face hangs on the screen and not
                    // on the board.
                    if (covered || OnCliffFace(m_Land.cliffs, World(spot))) continue;
                    const SpritePtr* sprite = &ripple;
                    if (dressing) {
                        // `dressing` points into the land's own list, so its distance from the
                        // start finds its sprites in `dressed`. That list needs at least one
                        // sprite, since its size divides below.
                        const auto& own =
                            dressed[static_cast<std::size_t>(dressing - m_Land.dressings.data())];
                        sprite = &own[(hash >> 24) % own.size()];
                    } else if (!water) {
                        sprite = &sprites[(hash >> 24) % sprites.size()];
                    }
                    auto& [texture, mesh] = meshes[(*sprite)->texture.get()];
                    texture = (*sprite)->texture;
                    const Rect quad = (*sprite)->QuadIn((*sprite)->Frame());
                    const Vec2 at = World(spot);
                    const Rect uv = (*sprite)->region;
                    const Color white = Color::White();
                    mesh.AddQuad({at + Vec2(quad.min.x, quad.max.y), uv.min, white},
                                 {at + quad.max, {uv.max.x, uv.min.y}, white},
                                 {at + Vec2(quad.max.x, quad.min.y), uv.max, white},
                                 {at + quad.min, {uv.min.x, uv.max.y}, white});
                }
            }
            for (auto& [key, entry] : meshes) {
                auto& drawable = GetNode().AddChild("Scatter").Add<MeshDrawable>();
                drawable.SetSortLayer(GroundLayers::kScatter);
                drawable.SetTexture(std::move(entry.first));
                drawable.SetMesh(std::move(entry.second));
            }
        }
    }
}

}  // namespace quoffles
