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

Pixel Pack(Color color) {
    // In this order the limits also turn a NaN into 0.
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::min(1.0f, std::max(0.0f, value)) * 255 + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// Of the edges a-b and a-c the less shrunk one decides, which keeps a squeezed picture sharp.
float TexelsPerPixel(const TexturePtr& texture, const DrawList::PackedVertex& a,
                     const DrawList::PackedVertex& b, const DrawList::PackedVertex& c) {
    if (!texture) return 0;
    const auto along = [&](const DrawList::PackedVertex& end) {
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

}  // namespace

void RequireTriangles(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
    if (indices.size() % 3 != 0 || (!indices.empty() && std::ranges::max(indices) >= vertexCount)) {
        throw std::invalid_argument("The indices do not make triangles of the given vertices");
    }
}

DrawList::ClipScope::ClipScope(DrawList& list, const Rect& rect) : m_List(list), m_Outer(list.m_Clip) {
    const Rect clip = m_Outer.Intersection({glm::floor(rect.min + 0.5f), glm::floor(rect.max + 0.5f)});
    list.m_Clip = clip.IsEmpty() ? Rect{} : clip;
}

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
    const std::array<PackedVertex, 4> corners{{
        {toScreen.Apply(rect.min), {region.min.x, region.max.y}, packed},
        {toScreen.Apply({rect.max.x, rect.min.y}), region.max, packed},
        {toScreen.Apply({rect.min.x, rect.max.y}), region.min, packed},
        {toScreen.Apply(rect.max), {region.max.x, region.min.y}, packed},
    }};
    if (packed.a == 0 || !ReachesClip(corners)) return;

    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    const std::array indices{first, first + 1, first + 2, first + 2, first + 1, first + 3};
    if (!texelsPerPixel) texelsPerPixel = TexelsPerPixel(texture, corners[0], corners[1], corners[2]);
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
    RequireTriangles(indices, vertices.size());

    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    for (const Vertex& vertex : vertices) {
        m_Vertices.push_back({toScreen.Apply(vertex.position), vertex.uv, Pack(vertex.color * tint)});
    }
    const auto added = std::span(m_Vertices).subspan(first);
    if (!ReachesClip(added)) return m_Vertices.resize(first);

    const float texelsPerPixel =
        TexelsPerPixel(texture, added[indices[0]], added[indices[1]], added[indices[2]]);
    ExtendBatch(texture, HalvingsAt(texelsPerPixel), indices.size());
    for (const std::uint32_t index : indices) m_Indices.push_back(first + index);
}

bool DrawList::ReachesClip(std::span<const PackedVertex> vertices) const {
    float sum = 0;
    for (const PackedVertex& vertex : vertices) {
        sum += vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y;
    }
    return std::isfinite(sum) && !m_Clip.IsEmpty() &&
           BoundsOf(vertices, &PackedVertex::position).Overlaps(m_Clip);
}

void DrawList::ExtendBatch(const TexturePtr& texture, int halvings, std::size_t indexCount) {
    const bool fits = !m_Batches.empty() && m_Batches.back().texture == texture &&
                      m_Batches.back().halvings == halvings && m_Batches.back().clip == m_Clip;
    if (!fits) {
        m_Batches.push_back({texture, halvings, m_Clip, static_cast<std::uint32_t>(m_Indices.size()), 0});
    }
    m_Batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
}

}  // namespace quoffles
