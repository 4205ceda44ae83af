#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas/display_list.h"

namespace quoffles {

/// The root of an interface that stands in the world, and is sorted among its drawables as one piece.
/// The node's scale says how large a unit of the boxes is. It must not lie within another canvas.
class WorldCanvas final : public Drawable {
public:
    /// The main camera, through which it is tapped. Null when there is none, and then nothing can be tapped.
    Camera* GetCamera() const;

    /// The frontmost of its own tap targets at the point, whatever covers the canvas, or null.
    Node* HitTest(Vec2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list, const DrawView& view) override;

    DisplayList m_Painted;
};

/// From the space of a node on any canvas to screen pixels. Its inverse brings a pointer to the node.
Affine WidgetToScreen(const Node& node);

}  // namespace quoffles
