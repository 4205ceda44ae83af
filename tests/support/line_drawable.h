#pragma once

#include <span>
#include <vector>

#include "engine/graphics/mesh_drawable.h"

namespace quoffles {

struct Stroke {
    float width = 0.05f;
    Color color;
    bool closed = false;  ///< Joins the last point to the first.
};

/// Replaces `mesh` with a line through `points`, whose edges fade out over `feather`: one pixel's worth
/// of that makes them smooth.
void BuildLine(Mesh& mesh, std::span<const Vec2> points, const Stroke& stroke, float feather);

/// A smooth-edged line through points of its node's space, which tests draw to mark places in a picture.
class LineDrawable final : public Drawable {
public:
    const std::vector<Vec2>& Points() const { return m_Points; }
    void SetPoints(std::span<const Vec2> points) {
        m_Points.assign(points.begin(), points.end());
        InvalidateBounds();
    }

    void SetStroke(const Stroke& stroke) {
        m_Stroke = stroke;
        InvalidateBounds();
    }

private:
    std::optional<Rect> LocalBounds() const override;
    void Draw(DrawList& list, const DrawView& view) override;

    std::vector<Vec2> m_Points;
    Stroke m_Stroke;
    Mesh m_Mesh;  ///< Kept between frames for its memory.
};

}  // namespace quoffles
