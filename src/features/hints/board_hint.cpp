#include "features/hints/board_hint.h"

#include <algorithm>
#include <optional>

#include "economy/tools/hand_tool.h"
#include "engine/animation/motion.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/widget_group.h"
#include "objects/active/active_object.h"
#include "play/camera/area_manager.h"
#include "play/modes/mode_manager.h"
#include "quests/help/board_learn_arrow.h"
#include "quests/help/quest_help.h"
#include "ui/effects/shake.h"
#include "ui/hints/hint_text.h"
#include "ui/layout/keep_clear.h"
#include "ui/layout/screen_cover.h"

namespace quoffles {
namespace {

/// In front of the board and its bubbles.
constexpr int kSortLayer = 110;
/// World units to a unit of the panel, which is drawn as the interface is.
constexpr float kScale = 0.005f;
/// In front of all that stands on the board.
constexpr float kDepth = -5;

bool ModeAllowsHints() {
    if (!ModeManager::HasInstance()) return true;
    using enum ModeManager::Mode;
    const ModeManager::Mode mode = ModeManager::Instance()->mode();
    return mode == NONE || mode == PLANT || mode == FAST_GROW_FERTILIZE;
}

}  // namespace

Hint& Hint::AddTo(Node& parent) {
    Node& layer = parent.AddChild("BoardHint");
    layer.Add<Box>();
    layer.Add<WorldCanvas>().SetSortLayer(kSortLayer);
    layer.SetScale({kScale, kScale});
    Node& shown = layer.AddChild("Shown");
    shown.Add<Box>();
    Node& panel = HintText::Plate().Named("Panel").AddTo(shown);
    panel.Require<Box>().SetIgnoresLayout(true).SetPivot(Spot::kBottom);
    panel.Add<WidgetGroup>().SetBlocksTaps(false);
    panel.SetActive(false);
    return layer.Add<Hint>();
}

void Hint::Wake() {
    m_Shown = GetNode().Find("Shown");
    m_Panel = GetNode().Find("Shown/Panel");
    m_Text = m_Panel->Require<HintText>();
    m_Group = m_Panel->Require<WidgetGroup>();
    Port<BoardHintPanel>::Provide(*this);
}

// ---- What the camera asks

BoardObject* Hint::HintObject() const {
    return m_LastHintObject.Get();
}

void Hint::SetHintObject(BoardObject* obj) {
    // Only interactive objects have hints.
    ActiveObject* next = dynamic_cast<ActiveObject*>(obj);
    if (next == m_LastHintObject.Get()) return;
    m_HintDirty.Disconnect();
    m_LastHintObject = next;
    if (next) {
        m_HintDirty =
            next->evObjectHintDirty.Connect(*this, [this](ActiveObject& dirty) { OnHintDirty(dirty); });
    }
    while (m_NextHintObjects.size() > 1) m_NextHintObjects.pop_front();
    m_NextHintObjects.emplace_back(next);
    UpdatePanel();
}

void Hint::UpdateHintPanelPosition() {
    ActiveObject* shown = m_Active.Get();
    if (!shown || !m_Panel) return;
    const Vec2 icon = shown->IconPosition();
    const Vec3 at = shown->GetNode().WorldPosition();
    Vec2 above(at.x + icon.x, at.y + icon.y + kAboveIcon);
    // Help's arrow hangs over the same point: the panel stands above the top of its bob, or the arrow
    // would hide what the panel says.
    const Node* arrow = ArrowOver(*shown);
    m_AboveArrow = arrow != nullptr;
    if (arrow) {
        const float top = arrow->WorldPosition().y +
                          (BoardLearnArrow::kSize + BoardLearnArrow::kBob) * BoardLearnArrow::kScale;
        above.y = std::max(above.y, top + kAboveArrow);
    }
    m_Panel->SetWorldPosition({above + OntoTheScreen(above), kDepth});
}

const Node* Hint::ArrowOver(const ActiveObject& obj) {
    if (!QuestHelp::HasInstance()) return nullptr;
    const Node* arrow = QuestHelp::Instance()->LearnArrowOf(obj);
    return arrow && arrow->IsActive() ? arrow : nullptr;
}

void Hint::LateUpdate() {
    // The arrow comes and goes by itself: the panel follows it down when it has gone.
    const ActiveObject* shown = m_Active.Get();
    if (shown && IsPanelActive() && (ArrowOver(*shown) != nullptr) != m_AboveArrow) UpdateHintPanelPosition();
}

Vec2 Hint::OntoTheScreen(Vec2 position) const {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    // The panel's own size, not the punch's, so that it stands still while it punches.
    const Rect local = m_Panel->Require<Box>().LocalRect();
    const Rect panel{position + local.min * kScale, position + local.max * kScale};
    Rect view = camera->VisibleRect();
    // Below the HUD's strip, which would hide its title.
    if (const auto& cover = Port<ScreenCover>::Get())
        view.max.y -= cover->CoveredTop() / camera->PixelsPerUnit();
    const float margin = kScreenMargin * kScale;
    const auto into = [margin](float low, float high, float viewLow, float viewHigh) {
        if (high - low > viewHigh - viewLow - 2 * margin) return 0.0f;  // wider than the view: as it is
        if (low < viewLow + margin) return viewLow + margin - low;
        if (high > viewHigh - margin) return viewHigh - margin - high;
        return 0.0f;
    };
    Vec2 move{into(panel.min.x, panel.max.x, view.min.x, view.max.x),
              into(panel.min.y, panel.max.y, view.min.y, view.max.y)};
    // The interface is drawn over the board, so what stands on it over the board, as the quest column and
    // the panel of an item mode do, would hide the panel: it moves aside or down out of the way, whichever is
    // shorter and keeps it on the screen.
    for (const KeepClear::Area& area : KeepClear::Areas()) {
        const Rect cover{camera->ScreenToWorld(area.rect.min) - margin,
                         camera->ScreenToWorld(area.rect.max) + margin};
        const Rect placed{panel.min + move, panel.max + move};
        if (placed.max.x <= cover.min.x || placed.min.x >= cover.max.x || placed.max.y <= cover.min.y ||
            placed.min.y >= cover.max.y)
            continue;
        std::optional<Vec2> shortest;
        for (const Vec2& way : {Vec2(cover.min.x - placed.max.x, 0), Vec2(cover.max.x - placed.min.x, 0),
                                Vec2(0, cover.min.y - placed.max.y)}) {
            const Rect moved{placed.min + way, placed.max + way};
            if (moved.min.x < view.min.x || moved.max.x > view.max.x || moved.min.y < view.min.y) continue;
            if (!shortest || glm::length(way) < glm::length(*shortest)) shortest = way;
        }
        if (shortest) move += *shortest;
    }
    return move;
}

bool Hint::IsHintShown() const {
    return m_Shown && m_Shown->IsActiveSelf();
}

void Hint::SetHintShown(bool shown) {
    if (m_Shown) m_Shown->SetActive(shown);
}

bool Hint::IsPanelActive() const {
    return m_Panel && m_Panel->IsActiveSelf();
}

// ---- Showing

void Hint::UpdatePanel() {
    if (!m_NextHintObjects.empty()) {
        if (m_Running) return;  // It takes them as it goes.
        m_Panel->SetActive(true);
        m_Running = true;
        StartRoutine(ShowRoutine());
    } else if (ActiveObject* last = m_LastHintObject.Get()) {
        Refresh(*last);
    }
}

void Hint::OnHintDirty(ActiveObject& obj) {
    if (&obj == m_Active.Get()) UpdatePanel();
}

Routine Hint::ShowRoutine() {
    while (!m_NextHintObjects.empty()) {
        m_Active = m_NextHintObjects.front();
        m_NextHintObjects.pop_front();
        if (m_Panel->IsActiveSelf()) {
            FadeTo(0, kFadeOutSeconds);
            co_await Seconds(kFadeOutSeconds);
        }
        if (!m_Active || !ModeAllowsHints()) {
            m_Panel->SetActive(false);
            continue;
        }
        m_Panel->SetActive(true);
        m_Group->SetOpacity(0);
        Refresh(*m_Active);
        UpdateHintPanelPosition();
        if (const auto& view = AreaManager::Instance()) view->ResetHelpActionButton();
        FadeTo(1, kFadeInSeconds);
        co_await Seconds(kFadeInSeconds);
    }
    m_Running = false;
}

void Hint::Refresh(ActiveObject& obj) {
    // A price wins over a tool: it is what the tap takes.
    std::string icon;
    if (const std::optional<NKind> price = obj.ActionPrice(); price && !price->kind.empty()) {
        icon = price->kind;
    } else if (const HandTool& tool = obj.GetTool(); !tool.IsNullTool()) {
        icon = tool.IconName();
    }
    const bool changed = m_Text->SetText(obj.GetHintTitle(), obj.GetHintDesc(), icon);
    m_Text->SetIcons(obj.GetHintIconNames());
    if (!changed) return;
    m_Punch.Complete();
    m_Punch = TweenFx::Punch(*m_Panel);
    m_Panel->SetSiblingIndex(0);
}

void Hint::FadeTo(float alpha, float seconds) {
    m_Fade.Kill();
    const Handle<WidgetGroup> group = m_Group;
    m_Fade = Tween::Play(
        *this, Motion::Between<float>(group->Opacity(), alpha, seconds, Ease::Linear, [group](float value) {
            if (group) group->SetOpacity(value);
        }));
}

}  // namespace quoffles
