/*
 * Start builds a colour frame on this component's node and makes the clouds as its siblings;
 * Update then moves them frame by frame. Configure has to run first, because Start reads the
 * settings once. Cloud positions stay in the plane's coordinates and pass through OnScreen just
 * before they reach a node.
 */
#include "board/ground/visual_area_mask.h"

#include <numbers>

#include "board/ground/ground_layers.h"
#include "engine/data/random.h"
#include "engine/graphics/mesh_drawable.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"

namespace quoffles {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

void VisualAreaMask::Configure(const FrameGeometry::FrameSizes& sizes,
                               const FrameGeometry::FrameColors& colors, Vec2 cloudSpace, Vec3 cloudOffset,
                               NodeTemplate cloud) {
    m_Sizes = sizes;
    m_Colors = colors;
    m_CloudSpace = cloudSpace;
    m_CloudOffset = cloudOffset;
    m_Cloud = std::move(cloud);
}

void VisualAreaMask::Start() {
    Node& node = GetNode();
    node.SetPosition(Vec3());
    node.SetScale({1, 1});

    const FrameGeometry::FrameMesh frame = FrameGeometry::MakeFrameMesh(m_Sizes, m_Colors);
    Mesh mesh;
    for (std::size_t i = 0; i < frame.points.size(); ++i)
        mesh.vertices.push_back({frame.points[i], {}, frame.colors[i]});
    mesh.indices = frame.indices;
    m_Frame = &node.GetOrAdd<MeshDrawable>();
    m_Frame->SetSortLayer(GroundLayers::kFrame);
    m_Frame->SetMesh(std::move(mesh));

    // Without a template or a parent the frame stands alone, and Update walks an empty list.
    if (!m_Cloud || !node.Parent()) return;
    Random& random = Service<Random>();
    for (const Vec3& rest : FrameGeometry::CloudRestPositions(m_CloudSpace, m_CloudOffset)) {
        Node& cloud = node.Parent()->AddChild("Cloud");
        m_Cloud(cloud);
        cloud.SetPosition(OnScreen(rest));
        // `rest` goes in unconverted, since OnScreen is applied to the pose again in Update: (0,
        // 1.6, 0.75) shows at (0, 2.35). The random values keep the clouds from moving in step.
        m_CloudDatas.push_back({cloud,
                                {.baseOffset = rest,
                                 .angle = random.Range(-kPi, kPi),
                                 .stepAngle = random.Range(0.01f, 0.2f),
                                 .timeScale = random.Range(0.0f, 1.0f),
                                 .timeScaleStep = random.Range(0.01f, 0.05f)}});
    }
}

void VisualAreaMask::Update() {
    const float dt = Time::Delta();
    for (CloudData& data : m_CloudDatas) {
        // The motion advances even when its node is gone; the handle is checked only before the
        // node is touched.
        const FrameGeometry::CloudMotion::Pose pose = data.motion.Advance(dt);
        if (!data.tr) continue;
        data.tr->SetPosition(OnScreen(pose.position));
        data.tr->SetScale({pose.scale, pose.scale});
    }
}

}  // namespace quoffles
