#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/graphics/draw_list.h"
#include "engine/widgets/visual.h"

namespace quoffles {

/// A drawn pointer that makes its own mesh: a disc of sectors, and outside it bands of an arrow that taper
/// outward and bend from the disc's start toward a chosen angle. It can grow the arrow out and draw it in.
///
/// Angles are in radians, counterclockwise from the box's +x; lengths in the box's units, from its middle.
class ArrowRender final : public Visual {
public:
    struct Shape {
        float radius = 1;    ///< Of the disc.
        float arrowLen = 1;  ///< The length unit of the bands.
        int numberSector = 10;
        int numberCircle = 3;  ///< Rings, the disc included.
    };
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    /// The mesh for the angles and the arrow's growth `grown` (0 to 1), in white.
    static Mesh Build(const Shape& shape, float currentAngle, float selectAngle, float grown);
    /// From `from` to `to` the short way round: from -pi to pi.
    static float SignedAngle(float from, float to);

    void SetShape(const Shape& shape);
    void SetTexture(TexturePtr texture);

    /// The angle that the arrow turns toward, eased there frame by frame. Builds the mesh anew.
    void SetSelectAngle(float angle);
    float Opacity() const { return GetColor().a; }
    void SetOpacity(float opacity);
    /// Whether the arrow grows out or draws in. Leaves the mesh as it is.
    void SetShowArrow(bool show) { m_ShowArrow = show; }
    /// How far the arrow has grown out, from 0 to 1.
    float Grown() const { return m_Grown; }

    void Paint(const PaintContext& context) override;

private:
    void Start() override;
    void Update() override;
    void Rebuild();

    Shape m_Shape;
    TexturePtr m_Texture;
    float m_SelectAngle = 0;
    float m_TempSelectAngle = 0;
    float m_CurrentAngle = 0;
    float m_Grown = 0;
    bool m_ShowArrow = false;
    Mesh m_Mesh;
};

}  // namespace quoffles
