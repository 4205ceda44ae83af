/*
 * Builds the covering canvas and plays its fades strictly one after another. Close and Open both
 * queue a FadeAfter routine, which waits for the fade before it, sets the starting pose, shows the
 * canvas and runs a motion. The motion's callbacks move the curtains through their anchors and set
 * the ground's opacity.
 */
#include "ui/scenes/curtains.h"

#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"

namespace quoffles {
namespace {

constexpr float kClosingSeconds = 0.3f;
constexpr float kOpeningSeconds = 0.8f;

// The colours in which the two hems end.
constexpr Color kSkyCurtain = Color::Hex(0x8fdcf5);
constexpr Color kMeadowCurtain = Color::Hex(0x8cc94f);
constexpr float kHemScale = 2;

/// Plain cloth with a row of `hem` along the `edge` that leads. Rolled up, the hem lies off the screen.
Box& AddCurtain(Node& canvas, std::string name, Color cloth, SpritePtr hem, Vec2 edge) {
    Box& curtain = AddBox(canvas, std::move(name)).Stretch();
    Box& body = AddWidget<Image>(curtain.GetNode(), "Cloth", cloth).GetBox();
    Image& trim = AddWidget<Image>(curtain.GetNode(), "Hem", std::move(hem), ImageMode::Tiled);
    trim.SetArtScale(kHemScale);

    const float depth = trim.NaturalSize().y;
    const float overlap = 4;
    trim.GetBox().Pin(edge).SetHeight(depth).Stretch(kHorizontal);
    // The cloth stops short of the leading edge and runs 4 units under the hem, so no gap shows
    // between them. With a hem 100 deep, the top curtain's cloth is inset by 96 at the bottom and
    // 0 at the top.
    body.Stretch({.top = (depth - overlap) * edge.y, .bottom = (depth - overlap) * (1 - edge.y)});
    curtain.GetNode().SetActive(false);
    return curtain;
}

}  // namespace

Curtains& Curtains::AddTo(Node& parent) {
    Assets& assets = Service<Assets>();
    Node& canvas = AddWidget<ScreenCanvas>(parent, "LoadCanvas", kSortOrder).GetNode();
    canvas.SetActive(false);
    Box& top =
        AddCurtain(canvas, "TopCurtain", kSkyCurtain, assets.GetSprite("curtain_clouds"), Spot::kBottom);
    Box& bottom =
        AddCurtain(canvas, "BottomCurtain", kMeadowCurtain, assets.GetSprite("curtain_hedge"), Spot::kTop);
    // Added after the curtains so that it lies in front of them.
    WidgetGroup& ground = AddWidget<WidgetGroup>(canvas, "Ground");
    ground.GetBox().Stretch();
    return parent.Add<Curtains>(canvas, top, bottom, ground);
}

Curtains::Curtains(Node& canvas, Box& topPanel, Box& bottomPanel, WidgetGroup& gndPanel)
    : m_Canvas(canvas), m_TopPanel(topPanel), m_BottomPanel(bottomPanel), m_GndPanel(gndPanel) {}

StartedTask<> Curtains::Close() {
    return Enqueue(false);
}

StartedTask<> Curtains::Open() {
    return Enqueue(true);
}

Node& Curtains::Ground() const {
    return m_GndPanel->GetNode();
}

StartedTask<> Curtains::Enqueue(bool open) {
    // Set when the fade is asked for, not when it runs, so SceneDirector::FadeOut and FadeIn can
    // tell that a fade of their kind is already queued.
    m_IsOpen = open;
    const StartedTask<> fade = StartTask(FadeAfter(m_LastFade, open));
    // The next request waits for this fade, which itself waits for the one before, so the requests
    // form a chain.
    m_LastFade = fade;
    return fade;
}

Routine Curtains::FadeAfter(Routine earlier, bool open) {
    if (earlier.IsRunning()) co_await earlier;

    // The pose is set before anything is shown; otherwise the canvas could appear as the last fade
    // left it.
    Draw(open ? 1 : 0);
    SetGroundOpacity(open ? 1 : 0);
    ShowCurtains(true);
    ShowCanvas();
    co_await Tween::Play(*this, open ? Opening() : Closing()).Finished();
    // After closing, the ground at full opacity covers the screen without the curtains. After
    // opening, the whole canvas goes.
    ShowCurtains(false);
    m_Canvas->SetActive(!open);
}

Motion Curtains::Closing() {
    // The ground rests for 0.15 s and fades in over the remaining 0.15 s, so it is complete just
    // as the curtains are.
    constexpr float kHalf = kClosingSeconds / 2;
    return Motion::Together({
        Motion::Between(0.0f, 1, kClosingSeconds, Ease::InOutSine, [this](float reach) { Draw(reach); }),
        Motion::Sequence({Motion::Rest(kHalf), Motion::Between(0.0f, 1, kHalf, Ease::InQuad,
                                                               [this](float to) { SetGroundOpacity(to); })}),
    });
}

// Halfway, at 0.4 s, OutQuart has reached 1 - 0.5^4 = 0.9375, which leaves the ground an opacity
// of about 0.06.
Motion Curtains::Opening() {
    // The ground is all but gone by the time the curtains part, halfway through.
    return Motion::Together({
        Motion::Between(1.0f, 0, kOpeningSeconds, Ease::Linear, [this](float reach) { Draw(reach); }),
        Motion::Between(1.0f, 0, kOpeningSeconds, Ease::OutQuart, [this](float to) { SetGroundOpacity(to); }),
    });
}

void Curtains::Draw(float reach) const {
    // At a reach of 0.25 the curtains take the top and bottom quarters. They meet at 0.5 and
    // overlap beyond it.
    m_TopPanel->SetAnchors({0, 1 - reach}, Spot::kTopRight);
    m_BottomPanel->SetAnchors(Spot::kBottomLeft, {1, reach});
}

void Curtains::ShowCurtains(bool shown) const {
    m_TopPanel->GetNode().SetActive(shown);
    m_BottomPanel->GetNode().SetActive(shown);
}

void Curtains::SetGroundOpacity(float opacity) const {
    m_GndPanel->SetOpacity(opacity);
}

}  // namespace quoffles
