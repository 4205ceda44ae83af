#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace quoffles {

struct Sprite;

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

    Purpose m_Purpose = Purpose::Motion;
    Vec2i m_Size;
    Pixel m_Background{0, 0, 0, 255};
    Rect m_Clip;
    std::vector<PackedVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
};

}  // namespace quoffles
