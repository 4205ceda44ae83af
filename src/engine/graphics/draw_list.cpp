/*
 * Turns quads and meshes into packed vertices in screen pixels, indices and batches, which a back
 * end can draw in order. Each addition is transformed, tested against the current clip and then
 * counted into the last batch or a new one just before its indices are appended, so the batches
 * lie end to end over the index list. A mark taken with Here lets CutAway take back what came
 * after it, cut it along slanted edges and add it again by the same route. MergeBatches runs last
 * on a finished list: it reorders indices to save draw calls and leaves the vertices alone.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/assets/sprite.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/halving.h"

namespace quoffles {
namespace {

// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Values beyond 0 to 1, which a tint
// can produce, are held at the ends instead of wrapping round.
Pixel Pack(Color color) {
    // In this order the limits also turn a NaN into 0.
    const auto channel = [](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, where adding a half rounds.
        return static_cast<std::uint8_t>(std::min(1.0f, std::max(0.0f, value)) * 255 + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// Of the edges a-b and a-c the less shrunk one decides, which keeps a squeezed picture sharp.
float TexelsPerPixel(const TexturePtr& texture, const DrawList::PackedVertex& a,
                     const DrawList::PackedVertex& b, const DrawList::PackedVertex& c) {
    if (!texture) return 0;
    const auto along = [&](const DrawList::PackedVertex& end) {
        // The uv difference times the texture's size is a length in texels. The floor under the
        // pixel distance keeps an edge that has shrunk to a point from dividing by zero.
        return glm::length((end.uv - a.uv) * Vec2(texture->Size())) /
               std::max(glm::distance(end.position, a.position), 1e-3f);
    };
    return std::min(along(b), along(c));
}

int HalvingsAt(float texelsPerPixel) {
    // Bilinear filtering starts to skip texels beyond 2. Art is often shown at exactly that scale, where
    // rounding must not decide.
    constexpr float kLimit = 2.025f;
    int halvings = 0;
    for (; texelsPerPixel > kLimit && halvings < kMaxHalvings; texelsPerPixel /= 2) ++halvings;
    return halvings;
}

using Packed = DrawList::PackedVertex;

// Position, uv and colour all move by the same t, so a cut triangle shows the same part of the
// picture as before the cut.
Packed Between(const Packed& a, const Packed& b, float t) {
    const auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {glm::mix(a.position, b.position, t),
            glm::mix(a.uv, b.uv, t),
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)}};
}

/// What of a convex polygon lies on the inner side of `edge`.
std::vector<Packed> CutPolygon(const std::vector<Packed>& polygon, Vec3 edge) {
    // Positive inside, zero on the edge, negative outside. The value grows with the length of the
    // edge's normal, which does no harm because just its sign and the ratio of two such values are
    // used.
    const auto side = [edge](const Packed& vertex) {
        return edge.x * vertex.position.x + edge.y * vertex.position.y + edge.z;
    };
    std::vector<Packed> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Packed& a = polygon[i];
        const Packed& b = polygon[(i + 1) % polygon.size()];
        const float from = side(a);
        const float to = side(b);
        if (from >= 0) kept.push_back(a);
        // The side from a to b crosses the edge, so a new corner goes where the value is zero: 3
        // at a and -1 at b give t = 3 / 4. The signs differ here, so the divisor cannot be zero.
        // Corners come out in their old order, which keeps the polygon convex and ready for the
        // next edge.
        if ((from >= 0) != (to >= 0)) kept.push_back(Between(a, b, from / (from - to)));
    }
    return kept;
}

}  // namespace

void RequireTriangles(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
    // The test for emptiness must come first, since the maximum of an empty range is undefined.
    if (indices.size() % 3 != 0 || (!indices.empty() && std::ranges::max(indices) >= vertexCount)) {
        throw std::invalid_argument("The indices do not make triangles of the given vertices");
    }
}

// Rounds to whole pixels, halves upwards, so two rectangles that share a side still share it
// afterwards: 10.5 becomes 11 for both. The clip can only shrink within the outer one. Each scope
// puts back the clip it found, so nested scopes must end in reverse order.
DrawList::ClipScope::ClipScope(DrawList& list, const Rect& rect) : m_List(list), m_Outer(list.m_Clip) {
    const Rect clip = m_Outer.Intersection({glm::floor(rect.min + 0.5f), glm::floor(rect.max + 0.5f)});
    // Whatever its shape, an empty intersection becomes the same empty rectangle, and ReachesClip
    // then turns everything away.
    list.m_Clip = clip.IsEmpty() ? Rect{} : clip;
}

// Clearing keeps the vectors' memory for the next frame. The clip goes back to the whole screen,
// so no ClipScope may be alive across this call: its end would bring back a clip from before.
void DrawList::Reset(Vec2i size, Color background) {
    m_Size = size;
    m_Background = Pack(background.WithAlpha(1));
    m_Clip = {{}, Vec2(size)};
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
}

void DrawList::AddQuad(const TexturePtr& texture, const Rect& rect, const Rect& region, Color color,
                       const Affine& toScreen, std::optional<float> texelsPerPixel) {
    const Pixel packed = Pack(color);
    // The corners run min, right of it, above it, max, with y growing upwards in `rect`. Texture
    // rows count downwards, so rect.min takes the region's max.y and the picture stands upright.
    const std::array<PackedVertex, 4> corners{{
        {toScreen.Apply(rect.min), {region.min.x, region.max.y}, packed},
        {toScreen.Apply({rect.max.x, rect.min.y}), region.max, packed},
        {toScreen.Apply({rect.min.x, rect.max.y}), region.min, packed},
        {toScreen.Apply(rect.max), {region.max.x, region.min.y}, packed},
    }};
    // Tests the packed alpha, so a colour too faint to round up to 1 of 255 is dropped as well.
    if (packed.a == 0 || !ReachesClip(corners)) return;

    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    // Two triangles that share the diagonal between corners 1 and 2. With first = 8 they are 8, 9,
    // 10 and 10, 9, 11.
    const std::array indices{first, first + 1, first + 2, first + 2, first + 1, first + 3};
    if (!texelsPerPixel) texelsPerPixel = TexelsPerPixel(texture, corners[0], corners[1], corners[2]);
    // Must come before the indices are appended, because a new batch takes the present end of
    // m_Indices as its start.
    ExtendBatch(texture, HalvingsAt(*texelsPerPixel), indices.size());
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& frame, Color color, const Affine& toScreen,
                         std::optional<float> texelsPerPixel) {
    AddQuad(sprite.texture, sprite.QuadIn(frame), sprite.region, color, toScreen, texelsPerPixel);
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices, const Affine& toScreen, Color tint) {
    if (indices.empty()) return;
    // Throws before anything is added, so a refused mesh leaves the list as it was. It also
    // ensures that there is at least one vertex to take bounds of and that the lookups in `added`
    // stay in range.
    RequireTriangles(indices, vertices.size());

    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    for (const Vertex& vertex : vertices) {
        m_Vertices.push_back({toScreen.Apply(vertex.position), vertex.uv, Pack(vertex.color * tint)});
    }
    const auto added = std::span(m_Vertices).subspan(first);
    // The vertices are written straight into the list to spare a temporary copy, and are taken off
    // again if the mesh cannot be seen.
    if (!ReachesClip(added)) return m_Vertices.resize(first);

    // The first triangle speaks for the whole mesh, so that the mesh stays in one batch. `added`
    // points into m_Vertices and holds good because nothing is appended there in the meantime.
    const float texelsPerPixel =
        TexelsPerPixel(texture, added[indices[0]], added[indices[1]], added[indices[2]]);
    ExtendBatch(texture, HalvingsAt(texelsPerPixel), indices.size());
    // The caller's indices count from its own first vertex and are shifted to where those vertices
    // now lie.
    for (const std::uint32_t index : indices) m_Indices.push_back(first + index);
}

bool DrawList::ReachesClip(std::span<const PackedVertex> vertices) const {
    // One sum stands for a test of each number: a NaN or an infinity anywhere leaves it not
    // finite, whatever is added after.
    float sum = 0;
    for (const PackedVertex& vertex : vertices) {
        sum += vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y;
    }
    return std::isfinite(sum) && !m_Clip.IsEmpty() &&
           BoundsOf(vertices, &PackedVertex::position).Overlaps(m_Clip);
}

void DrawList::ExtendBatch(const TexturePtr& texture, int halvings, std::size_t indexCount) {
    // Just the last batch can grow, since its indices are the ones that end where the next will
    // go. A change of texture, halving or clip therefore starts a new batch even when an earlier
    // one would match.
    const bool fits = !m_Batches.empty() && m_Batches.back().texture == texture &&
                      m_Batches.back().halvings == halvings && m_Batches.back().clip == m_Clip;
    if (!fits) {
        m_Batches.push_back({texture, halvings, m_Clip, static_cast<std::uint32_t>(m_Indices.size()), 0});
    }
    m_Batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
}

bool ClipEdges::AddQuad(std::span<const Vec2, 4> corners) {
    // All four sides or none: a clip with some sides left out would let through what it should
    // hide. There is room for two quads.
    if (count + corners.size() > kMost) return false;
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % corners.size()];
        // Adds up to twice the signed area, whose sign tells which way round the corners run.
        area += a.x * b.y - b.x * a.y;
    }
    const float turn = area >= 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = corners[(i + 1) % corners.size()] - corners[i];
        // A quarter turn of the side, flipped if need be to point inwards. For (0,0), (2,0),
        // (2,2), (0,2) the sum is 8, the first side (2,0) turns into (0,2), and the edge (0, 2, 0)
        // keeps y >= 0.
        const Vec2 inward = Vec2(-along.y, along.x) * turn;
        edges[count++] = {inward.x, inward.y, -glm::dot(inward, corners[i])};
    }
    return true;
}

// A point on an edge counts as inside, as it does in CutPolygon. Without edges every point is
// inside.
bool ClipEdges::Contains(Vec2 point) const {
    for (std::size_t i = 0; i < count; ++i) {
        if (edges[i].x * point.x + edges[i].y * point.y + edges[i].z < 0) return false;
    }
    return true;
}

void DrawList::MergeBatches() {
    // How far back a batch looks for its like; beyond that the search would cost more than a call.
    constexpr std::size_t kLookBack = 48;
    constexpr std::size_t kNone = ~std::size_t{0};
    const std::size_t count = m_Batches.size();
    // Neighbours always differ, or ExtendBatch would have joined them, so it takes a third batch
    // for one to find its like.
    if (count < 3) return;

    // Each batch's bounds, and those of its pieces: a quad's two triangles, or two of a mesh's.
    constexpr std::uint32_t kPieceIndices = 6;
    m_BatchBounds.clear();
    m_PieceBounds.clear();
    m_FirstPiece.clear();
    for (const Batch& batch : m_Batches) {
        m_FirstPiece.push_back(m_PieceBounds.size());
        const std::uint32_t end = batch.firstIndex + batch.indexCount;
        for (std::uint32_t first = batch.firstIndex; first < end; first += kPieceIndices) {
            // Grows from the piece's own first point; an empty rectangle would draw the origin
            // into the bounds.
            const Vec2 start = m_Vertices[m_Indices[first]].position;
            Rect piece{start, start};
            for (std::uint32_t i = first; i < std::min(first + kPieceIndices, end); ++i) {
                const Vec2 point = m_Vertices[m_Indices[i]].position;
                piece = {glm::min(piece.min, point), glm::max(piece.max, point)};
            }
            // A pixel that an edge passes through is painted by the batches on both sides of it.
            m_PieceBounds.push_back({piece.min - 1.0f, piece.max + 1.0f});
        }
        // Relies on each batch having at least one index and so at least one piece, which holds
        // because nothing without indices reaches ExtendBatch.
        Rect bounds = m_PieceBounds[m_FirstPiece.back()];
        for (std::size_t piece = m_FirstPiece.back(); piece < m_PieceBounds.size(); ++piece)
            bounds = {glm::min(bounds.min, m_PieceBounds[piece].min),
                      glm::max(bounds.max, m_PieceBounds[piece].max)};
        m_BatchBounds.push_back(bounds);
    }
    // One entry past the last batch, so that the pieces of batch b always run from m_FirstPiece[b]
    // up to m_FirstPiece[b + 1].
    m_FirstPiece.push_back(m_PieceBounds.size());

    m_NextMember.assign(count, kNone);
    m_Groups.clear();
    for (std::size_t b = 0; b < count; ++b) {
        const Batch& batch = m_Batches[b];
        const Rect& bounds = m_BatchBounds[b];
        // Points into m_Groups, which grows only when this stays null, so the pointer is not left
        // dangling.
        Group* into = nullptr;
        const std::size_t oldest = m_Groups.size() > kLookBack ? m_Groups.size() - kLookBack : 0;
        // Walks from the newest group back. A like group is tested for first, and may overlap the
        // batch, since members are painted in their old order. An unlike group that overlaps ends
        // the search, because the batch must stay in front of it. With batches A, B, A the second
        // A joins the first if B does not touch it; otherwise it starts a group of its own.
        for (std::size_t g = m_Groups.size(); g-- > oldest;) {
            const Batch& like = m_Batches[m_Groups[g].first];
            if (like.texture == batch.texture && like.halvings == batch.halvings && like.clip == batch.clip) {
                into = &m_Groups[g];
                break;
            }
            if (Overlaps(m_Groups[g], b)) break;
        }
        if (!into) {
            m_Groups.push_back({b, b, bounds});
            continue;
        }
        // Appends to the group's chain; kNone marks its end. The bounds must grow too, or later
        // batches would miss an overlap with this member.
        m_NextMember[into->last] = b;
        into->last = b;
        into->bounds = {glm::min(into->bounds.min, bounds.min), glm::max(into->bounds.max, bounds.max)};
    }
    if (m_Groups.size() == count) return;

    m_MergedIndices.clear();
    m_MergedBatches.clear();
    for (const Group& group : m_Groups) {
        Batch merged = m_Batches[group.first];
        merged.firstIndex = static_cast<std::uint32_t>(m_MergedIndices.size());
        merged.indexCount = 0;
        // Copies the members' index ranges one after another, so they become the single unbroken
        // run that a batch needs. The indices still name the same vertices.
        for (std::size_t member = group.first; member != kNone; member = m_NextMember[member]) {
            const Batch& batch = m_Batches[member];
            const auto from = m_Indices.begin() + batch.firstIndex;
            m_MergedIndices.insert(m_MergedIndices.end(), from, from + batch.indexCount);
            merged.indexCount += batch.indexCount;
        }
        m_MergedBatches.push_back(std::move(merged));
    }
    // Swapping hands the old buffers on for the next merge, so their memory is used again.
    m_Indices.swap(m_MergedIndices);
    m_Batches.swap(m_MergedBatches);
    // The old batches' textures are let go now, not at the next frame's merge.
    m_MergedBatches.clear();
}

// Goes from coarse to fine: the group's bounds, a member's, then single pieces. A false yes costs
// one draw call, while a false no would change the picture, so every doubt is settled as yes.
bool DrawList::Overlaps(const Group& group, std::size_t batch) const {
    constexpr std::size_t kNone = ~std::size_t{0};
    // Beyond so many comparisons of pieces a batch is taken to overlap: cheaper than the call it would save.
    constexpr std::size_t kMostComparisons = 4096;
    const Rect& rect = m_BatchBounds[batch];
    if (!group.bounds.Overlaps(rect)) return false;
    const std::size_t pieces = m_FirstPiece[batch + 1] - m_FirstPiece[batch];
    for (std::size_t member = group.first; member != kNone; member = m_NextMember[member]) {
        if (!m_BatchBounds[member].Overlaps(rect)) continue;
        std::size_t comparisons = 0;
        for (std::size_t mine = m_FirstPiece[member]; mine < m_FirstPiece[member + 1]; ++mine) {
            if (!m_PieceBounds[mine].Overlaps(rect)) continue;
            // Counts afresh for each member. With 100 pieces in the batch, the member's 41st piece
            // that reaches it makes 4100, and the answer is yes without looking further.
            comparisons += pieces;
            if (comparisons > kMostComparisons) return true;
            for (std::size_t theirs = m_FirstPiece[batch]; theirs < m_FirstPiece[batch + 1]; ++theirs) {
                if (m_PieceBounds[mine].Overlaps(m_PieceBounds[theirs])) return true;
            }
        }
    }
    return false;
}

// The last batch's count is kept as well, since later additions may lengthen that batch without
// starting a new one.
DrawList::Mark DrawList::Here() const {
    return {m_Vertices.size(), m_Indices.size(), m_Batches.size(),
            m_Batches.empty() ? 0 : m_Batches.back().indexCount};
}

// The mark must come from this list as it now stands, with no Reset or MergeBatches since.
// Triangles are copied out, the list is wound back to the mark, and what is left of each is added
// again in the old order.
void DrawList::CutAway(const Mark& mark, const ClipEdges& edges) {
    if (edges.IsEmpty() || m_Indices.size() == mark.indices) return;

    struct Cut {
        std::array<PackedVertex, 3> corners;
        std::size_t batch;
    };
    std::vector<Cut> triangles;
    // Starts with the batch that was last at the mark, as it may have grown since; the larger of
    // the two starts below skips its older indices.
    const std::size_t firstBatch = mark.batches > 0 ? mark.batches - 1 : 0;
    for (std::size_t b = firstBatch; b < m_Batches.size(); ++b) {
        const Batch& batch = m_Batches[b];
        const std::size_t from = std::max<std::size_t>(batch.firstIndex, mark.indices);
        for (std::size_t i = from; i + 3 <= batch.firstIndex + batch.indexCount; i += 3) {
            triangles.push_back(
                {{m_Vertices[m_Indices[i]], m_Vertices[m_Indices[i + 1]], m_Vertices[m_Indices[i + 2]]}, b});
        }
    }
    // Copied before the list is wound back, for texture, halvings and clip are needed again below.
    const std::vector<Batch> batches(m_Batches.begin() + static_cast<std::ptrdiff_t>(firstBatch),
                                     m_Batches.end());
    m_Vertices.resize(mark.vertices);
    m_Indices.resize(mark.indices);
    m_Batches.resize(mark.batches);
    if (!m_Batches.empty()) m_Batches.back().indexCount = mark.lastBatchIndices;

    const Rect clip = m_Clip;
    for (const Cut& triangle : triangles) {
        std::vector<PackedVertex> polygon(triangle.corners.begin(), triangle.corners.end());
        for (std::size_t e = 0; e < edges.count && !polygon.empty(); ++e)
            polygon = CutPolygon(polygon, edges.edges[e]);
        // Fewer than three corners enclose nothing, so a triangle wholly outside leaves no trace.
        if (polygon.size() < 3) continue;
        const Batch& batch = batches[triangle.batch - firstBatch];
        // ExtendBatch reads the clip from m_Clip, so each triangle's own clip is lent to it here.
        // The current one is put back after the loop.
        m_Clip = batch.clip;
        const auto first = static_cast<std::uint32_t>(m_Vertices.size());
        ExtendBatch(batch.texture, batch.halvings, 3 * (polygon.size() - 2));
        m_Vertices.insert(m_Vertices.end(), polygon.begin(), polygon.end());
        // A fan around the first corner, which is enough for a convex polygon: five corners give 0
        // 1 2, 0 2 3 and 0 3 4, the 3 * (5 - 2) = 9 indices counted above.
        for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
            m_Indices.insert(m_Indices.end(), {first, first + i, first + i + 1});
        }
    }
    m_Clip = clip;
}

}  // namespace quoffles
