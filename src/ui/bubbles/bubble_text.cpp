#include "ui/bubbles/bubble_text.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "ui/bubbles/bubble_board.h"
#include "ui/layout/screen_cover.h"

namespace quoffles {
namespace {

/// Wider texts wrap.
constexpr float kWidestText = 400;
/// How far the arrow's base reaches into the frame, to cover its outline there.
constexpr float kArrowOverlap = 7;
/// Screen pixels kept between a bubble and the HUD's strip above it.
constexpr float kCoverGap = 8;
/// While it stands over what help points at.
constexpr float kAsideOpacity = 0.2f;
/// Screen pixels kept between a bubble and the left or right edge of the screen.
constexpr float kSideGap = 8;

struct ArrowPlace {
    float rotation;
    Vec2 anchor;
    Vec2 bubblePivot;
    Vec2 inward;  ///< From the edge into the frame.
};

/// The arrow is drawn pointing left, with its base on the right.
ArrowPlace PlaceOf(BubbleText::ArrowMode mode) {
    using enum BubbleText::ArrowMode;
    switch (mode) {
        case TOP:
            return {-90, Spot::kTop, Spot::kTop, {0, -1}};
        case RIGHT:
            return {180, Spot::kRight, Spot::kRight, {-1, 0}};
        case BOTTOM:
            return {90, Spot::kBottom, Spot::kBottom, {0, 1}};
        case LEFT:
        case NONE:
            break;
    }
    // The bubble stays centred on its point, so that the arrow leaves it at the left.
    return {0, Spot::kLeft, Spot::kCenter, {1, 0}};
}

}  // namespace

BubbleText::BubbleText(Image& frame, Image& arrow, Label& label)
    : m_Frame(frame), m_Arrow(arrow), m_Label(label) {}

void BubbleText::Wake() {
    SetArrowMode(ArrowMode::NONE);
    SetEnabled(false);
    GetNode().Require<WidgetGroup>().SetOpacity(0);
}

void BubbleText::SetText(std::string_view text) {
    if (m_Content) return;
    m_Label->GetNode().SetActive(true);
    m_Label->SetText(text);

    // A bubble that changes its text keeps its size, rather than jump.
    Box& box = m_Label->GetBox();
    const float width = std::max(box.Width(), std::min(m_Label->PreferredWidth(), kWidestText));
    const float height = std::max(box.Height(), m_Label->MeasureHeight(width).preferred);
    box.SetSize({width, height});
}

std::optional<std::string> BubbleText::Text() const {
    if (m_Content) return std::nullopt;
    return m_Label->Text();
}

void BubbleText::SetContent(Node* content) {
    m_Content = content;
    m_Label->GetNode().SetActive(false);
    if (!content) return;
    content->SetParent(GetNode());
    // Under the arrow, which is the last child.
    content->SetSiblingIndex(m_Arrow->GetNode().SiblingIndex());
}

void BubbleText::SetArrowMode(ArrowMode mode) {
    m_ArrowMode = mode;
    ShowArrow(mode);
}

void BubbleText::ShowArrow(ArrowMode mode) {
    m_ShownArrow = mode;
    Node& arrow = m_Arrow->GetNode();
    arrow.SetActive(mode != ArrowMode::NONE);
    if (mode == ArrowMode::NONE) return;

    const ArrowPlace place = PlaceOf(mode);
    arrow.SetRotation(place.rotation);
    m_Arrow->GetBox()
        .SetAnchors(place.anchor, place.anchor)
        .SetAnchoredPosition(place.inward * kArrowOverlap);
    GetNode().Require<Box>().SetPivot(place.bubblePivot);
}

void BubbleText::Show(const Node& owner, Vec3 offset, float delay, float hide) {
    m_Offset = offset;
    Show(owner.WorldPosition() + offset, delay, hide);
}

void BubbleText::Show(Vec3 position, float delay, float hide) {
    Raise(willAppear);
    if (options & AUTOUPDATE_POSITION) m_SavePosition = position;
    Place(position);
    m_CreationTime = Time::Now() + delay;
    m_StartDelay = delay;
    m_AutohideDelay = hide;

    SetEnabled(true);
    Node& node = GetNode();
    if (Node* manager = node.Parent()) node.SetSiblingIndex(manager->ChildCount());
    if (options & TAPCLOSE) StartRoutine(ListenToBoardTaps());
}

void BubbleText::Hide(bool byTap, bool instant) {
    if (byTap && !(options & TAPCLOSE_SELF)) return;
    if (std::exchange(m_Hiding, true)) return;

    m_BoardTap.Disconnect();
    StopAllRoutines();
    Tween::KillAll(*this);
    Raise(willHide);
    if (instant) {
        Raise(didHide);
        return GetNode().Destroy();
    }
    FadeTo(0, 0, [this] {
        Raise(didHide);
        GetNode().Destroy();
    });
}

void BubbleText::OnClick(const PointerEvent& /*event*/) {
    if (options & TAPCLOSE_SELF) return Hide(true, false);
    if (options & TAPCLOSE) Hide(false, false);
}

void BubbleText::Start() {
    if (!texts.empty()) {
        StartRoutine(PlaySequence());
        return;
    }
    FadeTo(1, m_StartDelay, [this] { Raise(didAppear); });
}

void BubbleText::Update() {
    if (m_AutohideDelay > 0 && Time::Now() > m_CreationTime + m_AutohideDelay + animationDuration) {
        m_AutohideDelay = 0;
        return Hide(false, false);
    }
    if (m_SavePosition) Place(*m_SavePosition);
}

// After the board camera has moved in this frame's updates.
void BubbleText::LateUpdate() {
    KeepTheInterfaceSize();
    KeepClearOfTheCover();
    StepAsideFromHelp();
}

void BubbleText::StepAsideFromHelp() {
    bool covers = false;
    if (const auto& help = Port<BubbleKeepClear>::Get(); help && !(options & IN_INTERFACE)) {
        const Rect own = GetNode().Require<Box>().WorldRect();
        for (const Rect& clear : help->KeepClear()) covers = covers || own.Overlaps(clear);
    }
    if (covers == m_SteppedAside) return;
    m_SteppedAside = covers;
    // Faint, and letting taps through to what help points at, until the arrow has gone.
    WidgetGroup& group = GetNode().Require<WidgetGroup>();
    group.SetBlocksTaps(!covers);
    if (covers) {
        group.SetOpacity(kAsideOpacity);
    } else if (!m_Hiding) {
        group.SetOpacity(1);
    }
}

void BubbleText::KeepTheInterfaceSize() {
    if (options & IN_INTERFACE) return;
    const Camera* camera = Camera::Main();
    const Node* layer = GetNode().Parent();
    if (!camera || !layer) return;
    // The pixels that one of its units takes on the board's layer, and those that it takes in the interface.
    const float onBoard = camera->PixelsPerUnit() * layer->Scale().x;
    const float wanted = CanvasScaling{}.PixelsPerUnit(Service<Screen>().Size());
    if (onBoard <= 0 || wanted <= 0) return;
    const float scale = wanted / onBoard;
    if (std::abs(GetNode().Scale().x - scale) > 0.001f) GetNode().SetScale({scale, scale});
}

void BubbleText::OnDestroy() {
    willAppear = didAppear = willHide = didHide = nullptr;
}

void BubbleText::Place(Vec3 position) {
    if (options & SCREEN) {
        if (const Camera* camera = Camera::Main()) {
            position = Vec3(camera->ScreenToWorld(Vec2(position)), position.z);
        } else {
            Log::Warning("BubbleText: there is no camera to place {} on the screen", ToString());
        }
    }
    m_Placed = position;
    GetNode().SetWorldPosition(position);
    KeepTheInterfaceSize();
    KeepClearOfTheCover();
}

void BubbleText::KeepClearOfTheCover() {
    Node& node = GetNode();
    // Among widgets it moves with its parent.
    if (options & IN_INTERFACE) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    ArrowMode shown = m_ArrowMode;
    const Vec2 screen(Service<Screen>().Size());
    const auto& cover = Port<ScreenCover>::Get();
    const float covered = cover ? cover->CoveredTop() : 0;
    node.SetWorldPosition(m_Placed);
    const Rect world = node.Require<Box>().WorldRect();
    const Vec2 low = camera->WorldToScreen(world.min), high = camera->WorldToScreen(world.max);
    float top = high.y, bottom = low.y;
    const float limit = screen.y - covered - kCoverGap;
    if (covered > 0 && m_ArrowMode == ArrowMode::BOTTOM) {
        // Standing on its point it would reach under the strip: it hangs from the point instead.
        const float point = camera->WorldToScreen(Vec2(m_Placed)).y, height = top - bottom;
        const bool hangs = point + height > limit;
        shown = hangs ? ArrowMode::TOP : ArrowMode::BOTTOM;
        top = hangs ? point : point + height;
        bottom = top - height;
    }
    // What still lies under it goes down, but never out at the bottom of the screen.
    const float down = covered > 0 ? std::max(0.0f, std::min(top - limit, bottom)) : 0.0f;
    // Nor does it reach out at a side: one that points up or down moves in, and its arrow moves back along
    // the edge to point at the owner still, as far as the frame reaches.
    float sideways = 0;
    const bool upright = shown != ArrowMode::LEFT && shown != ArrowMode::RIGHT;
    if (const float width = high.x - low.x; upright && width <= screen.x - 2 * kSideGap) {
        if (low.x < kSideGap) {
            sideways = kSideGap - low.x;
        } else if (high.x > screen.x - kSideGap) {
            sideways = screen.x - kSideGap - high.x;
        }
    }
    if (shown != m_ShownArrow) ShowArrow(shown);
    if (shown == ArrowMode::TOP || shown == ArrowMode::BOTTOM) {
        const Box& box = node.Require<Box>();
        const float width = high.x - low.x;
        const float perPixel = width > 0 ? box.LocalRect().Size().x / width : 0;
        const float reach = std::max(0.0f, box.LocalRect().Size().x * 0.5f - m_Arrow->GetBox().Height());
        const float x = std::clamp(-sideways * perPixel, -reach, reach);
        m_Arrow->GetBox().SetAnchoredPosition(PlaceOf(shown).inward * kArrowOverlap + Vec2(x, 0));
    }
    const Vec2 worldPerPixel = camera->ScreenToWorld(Vec2(1, 1)) - camera->ScreenToWorld(Vec2(0, 0));
    node.SetWorldPosition(m_Placed + Vec3(sideways * worldPerPixel.x, -down * worldPerPixel.y, 0));
}

// Waits a frame, or the tap that opened the bubble would close it again.
Routine BubbleText::ListenToBoardTaps() {
    co_await Frames(1);
    if (const auto& board = Port<BubbleBoard>::Get()) {
        m_BoardTap = board->BoardTapped().Connect(*this, [this] { Hide(false, false); });
    }
}

Routine BubbleText::PlaySequence() {
    const auto count = static_cast<int>(texts.size());
    m_CurrentTextIndex = startIndex;
    for (;;) {
        SetText(texts[static_cast<std::size_t>(((m_CurrentTextIndex % count) + count) % count)]);
        FadeTo(1, 0);
        co_await Seconds(contentDuration + animationDuration);
        FadeTo(0, 0);
        co_await Seconds(pauseDuration);
        ++m_CurrentTextIndex;
        if (m_CurrentTextIndex % count == 0 && !(options & LOOP)) co_return Hide(false, false);
    }
}

void BubbleText::FadeTo(float opacity, float delay, std::function<void()> then) {
    WidgetGroup& group = GetNode().Require<WidgetGroup>();
    Tween::KillAll(*this);
    Tween::Play(*this,
                Motion::Sequence({
                    Motion::Rest(delay),
                    Motion::To<float>([&group] { return group.Opacity(); }, opacity, animationDuration,
                                      Ease::Linear, [&group](float value) { group.SetOpacity(value); }),
                    Motion::Call([then = std::move(then)] {
                        if (then) then();
                    }),
                }));
}

void BubbleText::Raise(const Callback& callback) {
    if (callback) Guarded([&] { callback(*this); });
}

}  // namespace quoffles
