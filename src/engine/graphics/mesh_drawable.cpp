#include "engine/graphics/mesh_drawable.h"

#include "engine/graphics/bounds.h"

namespace quoffles {

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // The first triangle starts with the two sides at `a`, from which DrawList judges the texture's scale.
    indices.insert(indices.end(), {first, first + 1, first + 3, first + 3, first + 1, first + 2});
}

void MeshDrawable::SetMesh(Mesh mesh) {
    RequireTriangles(mesh.indices, mesh.vertices.size());
    m_Mesh = std::move(mesh);
    InvalidateBounds();
}

std::optional<Rect> MeshDrawable::LocalBounds() const {
    return BoundsOf(m_Mesh.vertices, &Vertex::position);
}

void MeshDrawable::Draw(DrawList& list, const DrawView& view) {
    list.AddTriangles(m_Texture, m_Mesh.vertices, m_Mesh.indices, LocalToScreen(view), m_Tint * view.tint);
}

}  // namespace quoffles
