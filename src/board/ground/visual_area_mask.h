#pragma once

#include <vector>

#include "board/ground/frame_geometry.h"
#include "engine/assets/assets.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace quoffles {

class MeshDrawable;

/// The edge of the valley: a frame of colour that fades into the board and leaves its middle clear, and
/// clouds around it that drift in small circles and slowly swell and shrink.
///
/// The frame lies on the plane of the board about its node's parent, in world units: the plane's x is
/// the world's x and its z the world's y, and a cloud's height lifts it further up the screen.
class VisualAreaMask final : public Component {
public:
    struct CloudData {
        Handle<Node> tr;
        FrameGeometry::CloudMotion motion;
    };

    /// Before Start. `cloud` builds one cloud on an empty node; without it there are none.
    void Configure(const FrameGeometry::FrameSizes& sizes, const FrameGeometry::FrameColors& colors,
                   Vec2 cloudSpace, Vec3 cloudOffset, NodeTemplate cloud);

    const std::vector<CloudData>& Clouds() const { return m_CloudDatas; }
    const MeshDrawable* Frame() const { return m_Frame; }

private:
    void Start() override;
    void Update() override;

    static Vec3 OnScreen(Vec3 local) { return {local.x, local.z + local.y, 0}; }

    FrameGeometry::FrameColors m_Colors;
    FrameGeometry::FrameSizes m_Sizes;
    Vec2 m_CloudSpace{1, 1};
    Vec3 m_CloudOffset{0, 1.6f, 0.75f};
    NodeTemplate m_Cloud;
    std::vector<CloudData> m_CloudDatas;
    MeshDrawable* m_Frame = nullptr;
};

}  // namespace quoffles
