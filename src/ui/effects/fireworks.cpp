/*
 * Builds spark templates and plays them in two ways. Fireworks hangs a burst on its own node, or
 * hands it to the grandparent, and restarts the emitters for one pass. FireworksCanvas is told by
 * Launch how long to go on; its Update counts that time down, waits random gaps and calls Burst,
 * which asks BurstPoint for a place and adds a random template to the stage. Both give a burst a
 * fixed life.
 */
#include "ui/effects/fireworks.h"

#include "engine/data/random.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/stage_view.h"

namespace quoffles::FX {
namespace {

constexpr const char* kSparks[] = {"fx_star", "fx_spark"};

ParticleStyle BurstStyle(std::vector<Color> colors) {
    ParticleStyle style;
    Assets& assets = Service<Assets>();
    // Without the pictures, the sparks are plain squares: a missing file must not cost the burst.
    for (const char* name : kSparks) {
        if (assets.HasSprite(name)) style.sprites.push_back(assets.GetSprite(name));
    }
    style.colors = std::move(colors);
    style.burst = 70;
    style.duration = 1;
    style.lifetime = {0.9f, 1.6f};
    style.speed = {1.4f, 4.4f};
    style.drag = 1.2f;
    style.gravity = {0, -0.9f};
    style.width = {0.22f, 0.5f};
    style.finalScale = 0.35f;
    style.spin = {-220, 220};
    style.fadeOut = 0.45f;
    style.area = {{-0.05f, -0.05f}, {0.05f, 0.05f}};
    return style;
}

NodeTemplate Burst(std::vector<Color> colors) {
    // The style is built anew for each burst, so the sprites are looked up when the burst is made,
    // not when the template is. The colours are copied so that one template can serve many bursts.
    return [colors = std::move(colors)](Node& node) { node.Add<ParticleEmitter>(BurstStyle(colors)); };
}

/// Runs the effect once, for a second, from its beginning.
void PlayOnce(Node& effect) {
    // These settings override the template's own, so a looping emitter still plays a single pass.
    for (ParticleEmitter* emitter : effect.FindAllInChildren<ParticleEmitter>(Search::All)) {
        emitter->Stop();
        emitter->Style().duration = 1;
        emitter->Style().looping = false;
        emitter->Play();
    }
}

}  // namespace

NodeTemplate GoldBurst() {
    return Burst({Color::Hex(0xffe66b), Color::Hex(0xf2a31b), Color::Hex(0xfffaf0), Color::Hex(0xff9d8a)});
}

NodeTemplate BerryBurst() {
    return Burst({Color::Hex(0xff8a6b), Color::Hex(0xd6382c), Color::Hex(0xffd1e6), Color::Hex(0xffe66b)});
}

NodeTemplate MeadowBurst() {
    return Burst({Color::Hex(0x9be04f), Color::Hex(0x7fdcf0), Color::Hex(0x3fa9dc), Color::Hex(0xfffaf0)});
}

void Fireworks::Show() {
    // The built-in styles emit for 1 s and their sparks live at most 1.6 s, so they are done by
    // 2.6 s, well within the 5 s.
    Burst().Destroy(kLifetime);
}

void Fireworks::ShowAtRoot() {
    Node& burst = Burst();
    // An object without a grandparent keeps the burst as its own child.
    if (Node* parent = GetNode().Parent(); parent && parent->Parent())
        burst.SetParent(*parent->Parent(), Keep::WorldPosition);
    burst.Destroy(kLifetime);
}

Node& Fireworks::Burst() {
    Node& burst = GetNode().AddChild("Fireworks", m_Fx);
    burst.SetPosition(m_Offset);
    PlayOnce(burst);
    return burst;
}

}  // namespace quoffles::FX

namespace quoffles {

FireworksCanvas::FireworksCanvas(StageView& stage, std::vector<NodeTemplate> fireworks)
    : m_Stage(stage), m_Fireworks(std::move(fireworks)) {}

FireworksCanvas& FireworksCanvas::AddTo(Node& scene) {
    Node& canvas = AddWidget<ScreenCanvas>(scene, "FireworksCanvas", kSortingOrder).GetNode();
    StageView& stage = AddWidget<StageView>(canvas, "Stage");
    stage.GetBox().Stretch();
    stage.SetCropped(false);
    // Taps go through to whatever lies under the sparks.
    stage.SetTapTarget(false);
    return canvas.Add<FireworksCanvas>(stage);
}

// A second call replaces the time left and the widget to avoid; it does not add to them.
void FireworksCanvas::Launch(float duration, Node* clear) {
    m_Timer = duration;
    m_Clear = clear ? Handle<Node>(*clear) : Handle<Node>();
}

Vec2 FireworksCanvas::BurstPoint(Vec2 size) const {
    Random& random = Service<Random>();
    const auto any = [&] { return Vec2{random.Range(0.0f, size.x), random.Range(0.0f, size.y)}; };
    // A widget that is gone, switched off or without a box is ignored, and the whole stage is
    // open.
    const Box* box = m_Clear && m_Clear->IsActive() ? m_Clear->Get<Box>() : nullptr;
    if (!box) return any();
    // The widget's corners on this stage, through the screen that both lie on; a burst's own spread keeps
    // a little further off.
    const Affine toStage = WidgetToScreen(m_Stage->GetNode()).Inverse() * WidgetToScreen(box->GetNode());
    // The bursts' frame starts at the stage's lower left corner.
    const Vec2 origin = m_Stage->GetBox().LocalRect().min;
    const Rect local = box->LocalRect();
    // All four corners count, since a turned widget's extremes need not be its min and max.
    Rect avoid{toStage.Apply(local.min) - origin, toStage.Apply(local.min) - origin};
    for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 at = toStage.Apply(corner) - origin;
        avoid.min = glm::min(avoid.min, at);
        avoid.max = glm::max(avoid.max, at);
    }
    // The margin is half a burst: 50 units a side at the usual scale of 100.
    avoid.min -= Vec2(scale * 0.5f);
    avoid.max += Vec2(scale * 0.5f);
    constexpr int kTries = 12;
    Vec2 at = any();
    // Up to 12 redraws follow the first point, and the last is taken even if it is inside. With
    // half the stage covered, all 13 land inside about once in 8,192.
    for (int i = 0; i < kTries && avoid.Contains(at); ++i) at = any();
    return at;
}

void FireworksCanvas::Update() {
    if (m_Timer <= 0) return;
    const float step = Time::Delta();
    m_Timer -= step;
    if (m_Delay > 0) {
        m_Delay -= step;
        return;
    }
    // The gap's upper end shrinks with the time left: 0.4 s with 3 s to go, 0.1 s at the end. The
    // timer may just have gone below zero; the clamp keeps the upper end above 0.05.
    m_Delay = Service<Random>().Range(0.05f, std::max(m_Timer, 0.0f) / 10 + 0.1f);
    Burst();
}

void FireworksCanvas::Burst() {
    if (m_Fireworks.empty() || !m_Stage) return;
    StageView& stage = *m_Stage;
    const Vec2 size = stage.GetBox().Size();
    // The stage's plane is the canvas's own, a unit to a unit.
    stage.SetFrame(Rect{{}, size});
    Random& random = Service<Random>();
    const Vec2 at = BurstPoint(size);

    Node& burst = stage.Content().AddChild("Firework", random.Pick(m_Fireworks));
    burst.SetPosition(at);
    burst.SetScale(Vec2(scale));
    for (ParticleEmitter* emitter : burst.FindAllInChildren<ParticleEmitter>(Search::All)) {
        emitter->SetSortOrder(sortingOrder);
    }
    burst.Destroy(kBurstLifetime);
}

}  // namespace quoffles
