/*
 * Turns a handful of sizes and colours into a flat disc mesh and tints it by two flags. Start
 * builds the disc once, squashes it onto the board and hands it to a drawable. The setters may be
 * called before that: they store the flag, and Start applies it through UpdateMaterial.
 */
#include "features/fishing/render_maelstrom.h"

#include <cmath>

#include "engine/scene/node.h"

namespace quoffles::Fishing {

Mesh RenderMaelstrom::BuildDisc(int sectors, float lineWidth, float verticalOffset, Color color,
                                Color centerColor) {
    Mesh mesh;
    const int n = std::max(sectors, 3);
    // One centre, then an inner and a rim vertex for each of n + 1 angles: 10 sectors give 23
    // vertices.
    mesh.vertices.reserve((2 * static_cast<std::size_t>(n)) + 3);
    mesh.vertices.push_back({Vec2(0), Vec2(0), centerColor});
    const Color rim{color.r, color.g, color.b, 0};
    constexpr float kPi = 3.1415927f;
    // One step more than the sectors, repeating the first angle, closes the ring.
    for (int j = 0; j <= n; ++j) {
        const float angle = static_cast<float>(j) * 2 * kPi / static_cast<float>(n);
        mesh.vertices.push_back(
            {Vec2(std::sin(angle) * lineWidth, std::cos(angle) * lineWidth), Vec2(0), color});
        mesh.vertices.push_back({Vec2(std::sin(angle), std::cos(angle) + verticalOffset), Vec2(0), rim});
    }
    mesh.indices.reserve(9 * static_cast<std::size_t>(n));
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(n); ++j) {
        // Vertex 0 is the centre, so step j has its inner vertex at 2j + 1 and its rim vertex at
        // 2j + 2. The three triangles are one fan slice and the two halves of the band; for j = 0
        // they are 0-1-3, 1-4-3 and 2-4-1.
        const std::uint32_t inner = 2 * j + 1;
        const std::uint32_t outer = 2 * j + 2;
        mesh.indices.insert(mesh.indices.end(),
                            {0, inner, inner + 2, inner, outer + 2, inner + 2, outer, outer + 2, inner});
    }
    return mesh;
}

const Mesh* RenderMaelstrom::GetMesh() const {
    return m_Drawable ? &m_Drawable->GetMesh() : nullptr;
}

void RenderMaelstrom::SetSelect(bool value) {
    m_Select = value;
    if (m_IsReady) UpdateMaterial();
}

void RenderMaelstrom::SetEmpty(bool value) {
    m_Empty = value;
    if (m_IsReady) UpdateMaterial();
}

void RenderMaelstrom::Start() {
    Mesh mesh = BuildDisc(numberSector, lineWidth, verticalOffset, color, centerColor);
    // The disc lies on the board, which shows a circle as an ellipse twice as wide as deep; y is up.
    for (Vertex& vertex : mesh.vertices)
        vertex.position = Vec2(vertex.position.x * radius.x, -vertex.position.y * radius.y);
    m_Drawable = GetNode().Add<MeshDrawable>();
    m_Drawable->SetSortOrder(-1);
    m_Drawable->SetMesh(std::move(mesh));
    m_IsReady = true;
    UpdateMaterial();
}

void RenderMaelstrom::UpdateMaterial() {
    if (!m_Drawable) return;
    m_Drawable->SetTint(m_Select ? (m_Empty ? emptySelect : fullSelect) : (m_Empty ? empty : full));
}

}  // namespace quoffles::Fishing
