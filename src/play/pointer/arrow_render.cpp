/*
 * Builds a triangle mesh of a disc with an arrow on its edge and paints it centred on the widget's
 * box. Update eases the growth and the bend frame by frame but leaves the mesh alone; Rebuild
 * turns the eased values into a new mesh through Build, which keeps no state. A caller that wants
 * to see the easing must therefore keep calling SetSelectAngle while it runs.
 */
#include "play/pointer/arrow_render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/time.h"

namespace quoffles {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Growth per second: the arrow is out after 1 / 5 = 0.2 seconds and, at the next rate, drawn in
// after 0.1.
constexpr float kGrowRate = 5;
constexpr float kShrinkRate = 10;
// The share of the remaining angle covered per second: a frame of 1/60 second covers a sixth of
// it, and one of 0.1 second or longer all of it.
constexpr float kTurnRate = 10;

Vec2 At(float radius, float angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

float ArrowRender::SignedAngle(float from, float to) {
    // The remainder lies within one full turn either way, so a single correction is enough. From
    // 350 to 10 degrees the difference is -340, which becomes 20.
    float difference = std::fmod(to - from, kTau);
    if (difference > kTau / 2) difference -= kTau;
    if (difference < -kTau / 2) difference += kTau;
    return difference;
}

ArrowRender::Mesh ArrowRender::Build(const Shape& shape, float currentAngle, float selectAngle, float grown) {
    Mesh mesh;
    const int sectors = shape.numberSector;
    const auto circles = static_cast<float>(shape.numberCircle);
    const Color white = Color::White();
    auto add = [&](Vec2 position, Vec2 uv) {
        mesh.vertices.push_back({position, uv, white});
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    };

    // The disc. Its first rim vertex has the index 1, and the last one closes nothing.
    add({0, 0}, {0.5f, 0});
    for (int k = 0; k <= sectors + 1; ++k) {
        add(At(shape.radius, currentAngle + static_cast<float>(k) * kTau / static_cast<float>(sectors)),
            {static_cast<float>(k) / static_cast<float>(sectors), 1 / circles});
    }
    // Ten sectors give ten triangles, over the rim indices 1 to 11; index 11 lies on the same
    // point as index 1 and closes the circle.
    for (std::uint32_t k = 2; k <= static_cast<std::uint32_t>(sectors) + 1; ++k) {
        mesh.indices.insert(mesh.indices.end(), {0, k - 1, k});
    }

    // The bands: each later one bends further toward the chosen angle, and tapers outward.
    const float length = shape.arrowLen * grown;
    const float turn = SignedAngle(currentAngle, selectAngle);
    // Each band begins at the radius, angle and step at which the one before it ended, so they
    // join without a gap. With fewer than 3 rings there is no band, only the disc.
    for (int i = 2; i <= shape.numberCircle - 1; ++i) {
        // The columns drop by two per band: 10 sectors give 3 for ring 2 and 1 for ring 3, and
        // from ring 4 on the band is skipped.
        const int n = sectors / 2 - 2 * i + 2;
        if (n < 0) continue;
        const auto ring = static_cast<float>(i);
        const float inner = i == 2 ? shape.radius : shape.radius + std::pow(ring - 2, 1.2f) * length;
        const float outer = shape.radius + std::pow(ring - 1, 1.2f) * length;
        const float innerAngle = currentAngle + std::clamp((ring - 2) / (circles - 1), 0.0f, 1.0f) * turn;
        const float outerAngle = currentAngle + std::clamp((ring - 1) / (circles - 1), 0.0f, 1.0f) * turn;
        const float innerStep = kTau / ((ring - 1) * static_cast<float>(sectors));
        // The outer step is smaller than the inner one, which narrows the band: in ring 2 with 10
        // sectors, 18 degrees against 36.
        const float outerStep = kTau / (ring * static_cast<float>(sectors));

        std::uint32_t p = 0, q = 0;
        const int middle = n / 2;
        for (int k = 0; k <= n; ++k) {
            const auto s = static_cast<float>(k - middle);
            const Vec2 uv{static_cast<float>(k) / static_cast<float>(sectors), ring / circles};
            const std::uint32_t p2 = add(At(inner, innerAngle + s * innerStep), uv);
            const std::uint32_t q2 = add(At(outer, outerAngle + s * outerStep), uv);
            // The outer corners at both ends are left out, which points the band's ends.
            if (k == n && k >= 1) {
                mesh.indices.insert(mesh.indices.end(), {p, q, p2});
            } else if (k >= 1) {
                mesh.indices.insert(mesh.indices.end(), {p2, p, q2});
                if (k >= 2) mesh.indices.insert(mesh.indices.end(), {p, q, q2});
            }
            p = p2;
            q = q2;
        }
    }
    return mesh;
}

void ArrowRender::SetShape(const Shape& shape) {
    m_Shape = shape;
    Rebuild();
}

void ArrowRender::SetTexture(TexturePtr texture) {
    // Needs no rebuild, as Paint reads the texture itself.
    m_Texture = std::move(texture);
}

void ArrowRender::SetSelectAngle(float angle) {
    m_TempSelectAngle = angle;
    // Uses the angle eased so far, not the new target, which m_SelectAngle approaches in Update.
    Rebuild();
}

void ArrowRender::SetOpacity(float opacity) {
    SetAlpha(opacity);
    Rebuild();
}

void ArrowRender::Start() {
    Rebuild();
}

void ArrowRender::Update() {
    // Only eases: the mesh follows at the next change of an angle.
    const float dt = Time::Delta();
    m_Grown =
        m_ShowArrow ? std::min(1.0f, m_Grown + kGrowRate * dt) : std::max(0.0f, m_Grown - kShrinkRate * dt);
    m_SelectAngle += SignedAngle(m_SelectAngle, m_TempSelectAngle) * std::min(1.0f, kTurnRate * dt);
}

void ArrowRender::Rebuild() {
    // m_CurrentAngle stays 0, so the arrow leaves the disc along the box's +x, and an owner turns
    // it by rotating the node.
    m_Mesh = Build(m_Shape, m_CurrentAngle, m_SelectAngle, m_Grown);
}

void ArrowRender::Paint(const PaintContext& context) {
    if (m_Mesh.indices.empty()) return;
    // The box's middle is the disc's centre.
    const Affine centred = context.toScreen * Affine::From(GetBox().LocalRect().Center(), 0, Vec2(1));
    context.list.AddTriangles(m_Texture, m_Mesh.vertices, m_Mesh.indices, centred, context.color);
}

}  // namespace quoffles
