#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace quoffles {

/// Up to eight straight edges, each of which keeps what lies on its inner side: the sides of turned clips.
struct Sprite;

struct ClipEdges {
    static constexpr std::size_t kMost = 8;

    /// (a, b, c) keeps the points p where a * p.x + b * p.y + c >= 0.
    std::array<Vec3, kMost> edges{};
    std::size_t count = 0;

    /// The sides of a convex quadrilateral, from its corners in order either way round. False, and nothing
    /// added, when there is no room left.
    bool AddQuad(std::span<const Vec2, 4> corners);
    bool Contains(Vec2 point) const;
    bool IsEmpty() const { return count == 0; }
};

struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< In fractions from the texture's upper left corner.
    Color color;
};

/// Throws unless the indices come in threes and each names one of `vertexCount` vertices.
void RequireTriangles(std::span<const std::uint32_t> indices, std::size_t vertexCount);

/// One frame as triangles in screen pixels, painted in the order added. Neighbours that share a
/// texture and a clip rectangle become one batch. It allocates nothing once it has held a frame.
///
/// A null texture means plain colour. Any other is kept alive until the list is reset.
class DrawList {
public:
    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    struct Batch {
        TexturePtr texture;
        int halvings;  ///< Sample the texture at half its size this many times over, against shimmer.
        Rect clip;     ///< In whole pixels, within the screen.
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    /// Confines what is added during its life to `rect`, within the clips around it.
    class ClipScope {
    public:
        ClipScope(DrawList& list, const Rect& rect);
        ClipScope(const ClipScope&) = delete;
        ClipScope& operator=(const ClipScope&) = delete;
        ~ClipScope() { m_List.m_Clip = m_Outer; }

    private:
        DrawList& m_List;
        Rect m_Outer;
    };

    /// Where the list stood, so that what was added since can be cut.
    struct Mark {
        std::size_t vertices;
        std::size_t indices;
        std::size_t batches;
        std::uint32_t lastBatchIndices;
    };

    /// A still is looked at for long, so it gets none of the short cuts that go unseen in motion.
    enum class Purpose { Motion, Still };

    DrawList() = default;
    explicit DrawList(Purpose purpose) : m_Purpose(purpose) {}

    bool IsStill() const { return m_Purpose == Purpose::Still; }

    /// Starts an empty frame of `size` pixels.
    void Reset(Vec2i size, Color background = Color::Black());

    /// Shows `region` upright; like Sprite::region it counts from the texture's upper left corner.
    /// A quad that is transparent or outside the clip is dropped.
    ///
    /// A quad's scale decides how far its texture is halved. Quads of mixed scales that belong together
    /// stay in one batch if they all claim the same `texelsPerPixel`.
    void AddQuad(const TexturePtr& texture, const Rect& rect, const Rect& region, Color color,
                 const Affine& toScreen = {}, std::optional<float> texelsPerPixel = {});
    /// Stretches the whole picture over `frame`.
    void AddSprite(const Sprite& sprite, const Rect& frame, Color color = {}, const Affine& toScreen = {},
                   std::optional<float> texelsPerPixel = {});
    void AddRect(const Rect& rect, Color color, const Affine& toScreen = {}) {
        AddQuad(nullptr, rect, {}, color, toScreen);
    }
    /// Three indices make a triangle, of either winding. Throws for an index without a vertex.
    void AddTriangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices, const Affine& toScreen = {}, Color tint = {});

    /// Moves each batch back onto an earlier one of the same texture, halving and clip, as long as nothing
    /// drawn in between overlaps it, so that fewer draw calls paint exactly the same picture. For a list
    /// that is complete: marks taken before it no longer hold.
    void MergeBatches();

    Mark Here() const;
    /// Cuts what was added since `mark` down to the inner side of all `edges`, as a clip that is turned
    /// needs: the clip rectangle can only be upright.
    void CutAway(const Mark& mark, const ClipEdges& edges);

    /// The part of the screen that can be drawn on now.
    const Rect& Clip() const { return m_Clip; }

    Vec2i Size() const { return m_Size; }
    Pixel Background() const { return m_Background; }
    std::span<const PackedVertex> Vertices() const { return m_Vertices; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }
    std::span<const Batch> Batches() const { return m_Batches; }

private:
    /// False too when a number is not finite, so that no back end meets one.
    bool ReachesClip(std::span<const PackedVertex> vertices) const;
    /// Counts `indexCount` indices, which the caller appends next, into the last batch or a new one.
    void ExtendBatch(const TexturePtr& texture, int halvings, std::size_t indexCount);

    /// A run of batches that MergeBatches paints as one, its members linked in order.
    struct Group {
        std::size_t first;
        std::size_t last;
        Rect bounds;
    };

    /// Whether anything that `group` paints may touch a pixel that `batch` paints, by the bounds of their
    /// pieces.
    bool Overlaps(const Group& group, std::size_t batch) const;

    Purpose m_Purpose = Purpose::Motion;
    Vec2i m_Size;
    Pixel m_Background{0, 0, 0, 255};
    Rect m_Clip;
    std::vector<PackedVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
    // MergeBatches' own, kept so that it allocates nothing from frame to frame.
    std::vector<Rect> m_BatchBounds;
    std::vector<Rect> m_PieceBounds;
    std::vector<std::size_t> m_FirstPiece;  ///< Of each batch in m_PieceBounds, and then their end.
    std::vector<std::size_t> m_NextMember;
    std::vector<Group> m_Groups;
    std::vector<std::uint32_t> m_MergedIndices;
    std::vector<Batch> m_MergedBatches;
};

}  // namespace quoffles
