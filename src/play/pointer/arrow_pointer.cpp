/*
 * Circles a badge round the middle of the view and turns it toward the hedgehog while he is
 * farther off than kShowDistance. AddTo builds the nodes, and Wake picks up the group that fades
 * and the two meshes that grow. SetArrowShown switches the arrow's node on and, the first time,
 * has StartArrow record the rest pose; Update does its work only while that node is active. Show,
 * Hide and Update share two fields: m_TimerDelay holds the rest still to run, and m_PrevEnabled
 * the last choice between shown and hidden, so that a fade starts only when the choice changes.
 */
#include "play/pointer/arrow_pointer.h"

#include <cmath>
#include <numbers>

#include "engine/animation/motion.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "play/camera/area_manager.h"
#include "play/pointer/arrow_render.h"
#include "ui/images/images.h"
#include "ui/kit/theme.h"
#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {
namespace {

/// Over the board, under the counters, the drops and the dialogs.
constexpr int kSortOrder = 30;
constexpr float kBadgeSize = 190;
constexpr ArrowRender::Shape kShape{.radius = 60, .arrowLen = 56, .numberSector = 10, .numberCircle = 3};
/// The ink around the arrow.
constexpr float kRim = 7;
constexpr float kRadiansToDegrees = 180 / std::numbers::pi_v<float>;

}  // namespace

ArrowPointer::ArrowPointer(Node& arrow, Box& move, Box& rotate, HedgehogFinder hedgehog)
    : m_Arrow(arrow), m_Move(move), m_Rotate(rotate), m_Hedgehog(std::move(hedgehog)) {}

ArrowPointer& ArrowPointer::AddTo(Node& parent, HedgehogFinder hedgehog) {
    Node& canvas = AddInterfaceCanvas(parent, "HedgehogArrow", kSortOrder);
    Node& root = canvas.AddChild("Pointer");
    root.Add<Box>().Stretch();

    // The arrow's middle is that of the view, around which it circles.
    Node& arrow = root.AddChild("Arrow");
    // Without size and anchored at the centre, this box makes the anchored position (0, 0) of Move
    // the middle of the view.
    arrow.Add<Box>().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSize({0, 0});
    Node& move = arrow.AddChild("Move");
    Box& moveBox = move.Add<Box>().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSize({kBadgeSize, kBadgeSize});
    move.Add<WidgetGroup>();
    Node& rotate = move.AddChild("Rotate");
    Box& rotateBox = rotate.Add<Box>().Stretch();
    ArrowRender& rim = rotate.Add<ArrowRender>();
    rim.SetColor(ui::kInk);
    // The arrow's length grows by kRim as well as the radius: fully grown, the ink reaches 67 + 63
    // = 130 units from the centre, the fill 60 + 56 = 116. The sector and ring counts keep their
    // defaults, 10 and 3, which must equal those of kShape for the two outlines to match.
    rim.SetShape({.radius = kShape.radius + kRim, .arrowLen = kShape.arrowLen + kRim});
    Node& fill = rotate.AddChild("Fill");
    fill.Add<Box>().Stretch();
    ArrowRender& render = fill.Add<ArrowRender>();
    render.SetColor(ui::kGreenInk);
    render.SetShape(kShape);
    // The picture of the hedgehog stays upright on the disc while the arrow turns.
    Image& face = AddWidget<Image>(move, "Face");
    face.GetBox()
        .SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f})
        .SetSize({2 * kShape.radius - 16, 2 * kShape.radius - 16});
    face.SetTapTarget(false);
    face.SetKeepsAspect(true);
    Images::GetImage(face, "pointer_hedgehog");
    Button& button = move.Add<Button>();
    arrow.SetActive(false);

    ArrowPointer& pointer = root.Add<ArrowPointer>(arrow, moveBox, rotateBox, std::move(hedgehog));
    button.evClicked.Connect(pointer, [&pointer] { pointer.Show(); });
    return pointer;
}

void ArrowPointer::Wake() {
    m_CanvasGroup = m_Move->GetNode().Get<WidgetGroup>();
    for (ArrowRender* render : m_Rotate->GetNode().FindAllInChildren<ArrowRender>(Search::All))
        m_Renders.emplace_back(*render);
    Port<HedgehogArrow>::Provide(*this);
}

void ArrowPointer::OnDestroy() {
    m_Fade.Kill();
}

// ---- What the camera asks

void ArrowPointer::SetArrowShown(bool shown) {
    if (!m_Arrow) return;
    m_Arrow->SetActive(shown);
    // Runs once only, before Update first moves the badge; a later call would record a pose
    // already turned and shifted.
    if (shown && !m_Started) StartArrow();
}

std::optional<Vec2> ArrowPointer::HedgehogPosition() const {
    // An empty std::function throws when called, so the finder itself is tested first.
    const Node* hedgehog = m_Hedgehog ? m_Hedgehog() : nullptr;
    if (!hedgehog) return std::nullopt;
    return Vec2(hedgehog->WorldPosition());
}

// ---- The arrow

void ArrowPointer::StartArrow() {
    m_Started = true;
    // Brings a rotation of -360 degrees or more to a value from 0 up to 360: -90 becomes 270.
    m_StartRotate = std::fmod(m_Rotate->GetNode().Rotation() + 360, 360);
    m_StartOffset = m_Move->AnchoredPosition();
    Hide();
}

void ArrowPointer::Show() {
    Node* hedgehog = m_Hedgehog ? m_Hedgehog() : nullptr;
    if (!hedgehog) return;
    // The fade ends after 0.5 seconds, within the rest of 1 second. If the hedgehog is still far
    // off after that, Update sees a change from m_PrevEnabled and fades the badge in again.
    FadeTo(0, kTapFadeSeconds);
    m_PrevEnabled = false;
    m_TimerDelay = kIdleSeconds;
    if (const auto& view = AreaManager::Instance()) view->ShowTarget(hedgehog, false);
}

void ArrowPointer::Hide() {
    // A fade still running would overwrite the opacity set next.
    m_Fade.Kill();
    if (m_CanvasGroup) m_CanvasGroup->SetOpacity(0);
    for (const Handle<ArrowRender>& render : m_Renders) {
        if (render) render->SetShowArrow(false);
    }
    m_PrevEnabled = false;
    m_TimerDelay = kIdleSeconds;
}

void ArrowPointer::FadeTo(float alpha, float seconds) {
    m_Fade.Kill();
    if (!m_CanvasGroup) return;
    // The tween's callback holds its own handle and tests it at each step, as the group may go
    // before the fade ends. Starting from the present opacity, a fade that interrupts another
    // makes no jump.
    const Handle<WidgetGroup> group = m_CanvasGroup;
    m_Fade = Tween::Play(
        *this, Motion::Between<float>(group->Opacity(), alpha, seconds, Ease::Linear, [group](float value) {
            if (group) group->SetOpacity(value);
        }));
}

std::optional<Vec2> ArrowPointer::ArrowWorldPosition() const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    // Measured from the arrow's node, not from Move: Move's own offset on the circle would
    // otherwise shift the direction. Expects m_Arrow to be set, which Update checks first.
    return camera->ScreenToWorld(WidgetToScreen(*m_Arrow).Apply(Vec2(0)));
}

void ArrowPointer::Update() {
    if (!m_Arrow || !m_Arrow->IsActive()) return;
    const float dt = Time::Delta();
    if (m_TimerDelay > 0) {
        m_TimerDelay -= dt;
        // The frame that uses up the rest still ends here; pointing resumes with the next one.
        return;
    }
    const std::optional<Vec2> hedgehog = HedgehogPosition();
    const std::optional<Vec2> centre = ArrowWorldPosition();
    if (!hedgehog || !centre) return;
    const Vec2 way = *hedgehog - *centre;
    const bool show = glm::length(way) > kShowDistance;
    // Acts on a change only, since a fade started anew in each frame would keep beginning over.
    if (show != m_PrevEnabled) {
        FadeTo(show ? 1.0f : 0.0f, kFadeSeconds);
        m_PrevEnabled = show;
        for (const Handle<ArrowRender>& render : m_Renders) {
            if (render) render->SetShowArrow(show);
        }
    }
    // While it fades out the badge stays where it last pointed.
    if (!show) return;

    // The way is longer than kShowDistance here, so its angle is defined. For a hedgehog straight
    // above, way (0, 5) gives 90 degrees and the offset (0, 200), each added to the rest pose.
    const float angle = std::atan2(way.y, way.x);
    m_Rotate->GetNode().SetRotation(angle * kRadiansToDegrees + m_StartRotate);
    m_Move->SetAnchoredPosition(
        {std::cos(angle) * kOffset + m_StartOffset.x, std::sin(angle) * kOffset + m_StartOffset.y});
    // The arrow grows out of the disc; its mesh follows while it does.
    for (const Handle<ArrowRender>& render : m_Renders) {
        // The angle stays 0, because the node's rotation does the pointing; the call serves to
        // rebuild the mesh with the present growth.
        if (render && render->Grown() < 1) render->SetSelectAngle(0);
    }
}

}  // namespace quoffles
