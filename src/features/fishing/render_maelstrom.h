#pragma once

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/graphics/mesh_drawable.h"
#include "engine/scene/component.h"

namespace quoffles::Fishing {

/// The swirl ring that marks a fishing spot: a flat disc made once in code, a fan from the centre to an
/// inner ring and a band out to a rim that fades away. It has four looks, by whether it is selected and
/// whether its spot rests (empty); a change swaps the look and never rebuilds the disc.
class RenderMaelstrom final : public Component {
public:
    /// The inner ring's radius, of the rim's 1.
    float lineWidth = 0.1f;
    /// How far the rim lies above the centre, of the rim's radius.
    float verticalOffset = 0;
    int numberSector = 10;
    Color color{1, 1, 1, 1};        ///< At the inner ring; the rim takes its hue without alpha.
    Color centerColor{0, 0, 0, 1};  ///< At the centre.
    /// The rim's radius on the board, in world units: the disc lies flat, twice as wide as deep.
    Vec2 radius{0.42f, 0.21f};

    /// The four looks, as tints of the disc's colours.
    Color full = Color::Hex(0x7fdcf0);
    Color fullSelect = Color::Hex(0xfff3b0);
    Color empty = Color::Hex(0x3f6f8c, 0.55f);
    Color emptySelect = Color::Hex(0xc9a962, 0.7f);

    bool Select() const { return m_Select; }
    void SetSelect(bool value);
    bool Empty() const { return m_Empty; }
    void SetEmpty(bool value);
    bool IsReady() const { return m_IsReady; }
    /// The disc, once built.
    const Mesh* GetMesh() const;

    /// Builds the disc (2N + 3 vertices, 3N triangles) into `mesh`, in the rim's units.
    static Mesh BuildDisc(int sectors, float lineWidth, float verticalOffset, Color color, Color centerColor);

private:
    void Start() override;
    void UpdateMaterial();

    Handle<MeshDrawable> m_Drawable;
    bool m_IsReady = false;
    bool m_Select = false;
    bool m_Empty = false;
};

}  // namespace quoffles::Fishing
