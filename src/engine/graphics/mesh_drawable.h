#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"

namespace quoffles {

struct Mesh {
    /// Adds two triangles. The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three to a triangle.
};

/// Shows triangles in the world. A mesh is culled as a whole, so a large ground is best cut into several.
/// Textures do not repeat: give each tile its own quad.
class MeshDrawable : public Drawable {
public:
    const Mesh& GetMesh() const { return m_Mesh; }
    /// Throws when the indices do not make triangles of the vertices.
    void SetMesh(Mesh mesh);

    /// Without one, the vertices' colours alone are painted.
    void SetTexture(TexturePtr texture) { m_Texture = std::move(texture); }
    const TexturePtr& GetTexture() const { return m_Texture; }

    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }

private:
    std::optional<Rect> LocalBounds() const override;
    void Draw(DrawList& list, const DrawView& view) override;

    Mesh m_Mesh;
    TexturePtr m_Texture;
    Color m_Tint;
};

}  // namespace quoffles
