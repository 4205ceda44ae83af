#pragma once

#include "engine/graphics/draw_group.h"
#include "engine/widgets/visual.h"

namespace quoffles {

/// Shows sprites, puppets and particles inside the interface. They are built below Content(), in world
/// units, and no camera sees them. The frame is fitted into the box, centred and undistorted.
class StageView : public Visual {
public:
    /// A child of this widget's node, made on first use.
    Node& Content();

    /// The part of the content's plane that is shown.
    const Rect& Frame() const { return m_Frame; }
    void SetFrame(const Rect& frame) { m_Frame = frame; }

    /// Whether what reaches out of the frame is cut off, as it is at first. Sparks may want to fly free.
    void SetCropped(bool cropped) { m_Cropped = cropped; }

    void Paint(const PaintContext& context) override;

private:
    Handle<Stage> m_Stage;
    Rect m_Frame{{-1, -1}, {1, 1}};
    bool m_Cropped = true;
};

}  // namespace quoffles
