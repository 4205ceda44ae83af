#include "play/taps/action_manager.h"

#include <algorithm>
#include <utility>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/hit_shapes.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "objects/active/active_object.h"
#include "objects/animals/npc.h"
#include "objects/tasks/task.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

Vec3 WorldPoint(Vec2 pos) {
    return Isometric::PosToScreen(pos);
}

/// Whether a speech bubble covers the position; the board then sees nothing there.
bool BubbleCovers(Vec2 pos) {
    const auto bubbles = BubbleTextManager::Instance();
    const Camera* camera = Camera::Main();
    if (!bubbles || !camera) return false;
    return bubbles->TestBubble(camera->WorldToScreen(Vec2(WorldPoint(pos))));
}

/// The object's work has begun and has steps still to run.
bool IsUnderWay(const ActiveObject& object) {
    const IActiveObjectTask* task = object.AssignedTask();
    return task && !task->Complete();
}

}  // namespace

void ActionManager::OnAwake() {
    Port<BoardTaps>::Provide(*this);
    Port<BoardMoves>::Provide(*this);
    Port<TapDispatch>::Provide(*this);
    Port<GardenTaps>::Provide(*this);
}

void ActionManager::Start() {
    StartRoutine(RunStart());
}

Routine ActionManager::RunStart() {
    co_await Until([] { return AreaManager::HasInstance() && AreaManager::Instance()->GetBoard(); });
    AreaManager::Instance()->GetBoard()->evObjectUnregistered.Connect(*this, [this](BoardObject& obj) {
        if (m_LastSelectObject == &obj) SelectObject(nullptr, true);
    });
    if (m_ValleyMode != ValleyMode::SELF) co_return;
    if (const auto modes = ModeManager::Instance())
        modes->evChangeMode.Connect(*this, [this](ModeManager::Mode mode) { OnModeChanged(mode); });
}

// What was selected meant something only in the mode that is over.
void ActionManager::OnModeChanged(ModeManager::Mode mode) {
    if (const auto view = AreaManager::Instance(); view && view->GetBoard()) {
        const bool moves =
            mode == ModeManager::Mode::MOVE_OBJECT || mode == ModeManager::Mode::PUT_OBJECT_TO_STORAGE;
        view->GetBoard()->SetSelectionRim(moves ? kMovableRim : Board::kSelectionRim);
    }
    SetLastSelectObject(nullptr);
    // Under the finger the last position is that of a tap that the mode took, such as the one that put its
    // last item down: what stands there is not chosen once the mode is over. The centre pointer chooses what
    // it points at.
    if (mode == ModeManager::Mode::NONE && Player::HasInstance() &&
        Player::Instance()->GetControlMode() == ControlMode::FingerTouch) {
        if (const auto view = AreaManager::Instance()) view->ResetHintPanel();
        return;
    }
    UpdateChangePosition(m_LastSelectPosition, false);
}

bool ActionManager::IsOnUnlockedArea(const BoardObject& obj) const {
    const Board* board = ImportLevel::HasInstance() ? ImportLevel::Instance()->GetBoard() : nullptr;
    return board && board->Grid().IsAreaUnlocked(obj.Position());
}

// ---- Point queries

std::vector<BoardObject*> ActionManager::GetObjects(Vec2 pos) {
    std::vector<BoardObject*> found;
    if (BubbleCovers(pos)) return found;
    for (HitShape* hit : Service<HitShapes>().All({.point = Vec2(WorldPoint(pos))})) {
        BoardObject* obj = hit->GetNode().FindInParents<BoardObject>();
        if (!obj || !obj->CanSelect() || std::ranges::find(found, obj) != found.end()) continue;
        found.push_back(obj);
    }
    // Furthest back first: what is drawn behind others is what the player is most likely to mean.
    std::ranges::sort(found, std::greater<>(),
                      [](const BoardObject* obj) { return obj->GetNode().WorldPosition().z; });
    return found;
}

BoardObject* ActionManager::GetObject(Vec2 pos, const std::function<bool(BoardObject&)>& filter) {
    if (BubbleCovers(pos)) return nullptr;
    for (HitShape* hit : Service<HitShapes>().All({.point = Vec2(WorldPoint(pos))})) {
        BoardObject* obj = hit->GetNode().FindInParents<BoardObject>();
        if (obj && (!filter || filter(*obj))) return obj;
    }
    return nullptr;
}

// ---- Selection

void ActionManager::SetLastSelectObject(BoardObject* value) {
    BoardObject* current = m_LastSelectObject.Get();
    if (value == current) return;
    if (value) {
        if (current) current->SetSelected(false);
        if (IsOnUnlockedArea(*value)) {
            m_LastSelectObject = value;
            value->SetSelected(true);
        } else {
            m_LastSelectObject = nullptr;
        }
        return;
    }
    if (current) current->SetSelected(false);
    for (const Handle<BoardObject>& dimmed : m_SelectObjectArray) {
        if (dimmed) dimmed->SetColor(Color::White());
    }
    m_SelectObjectArray.clear();
    m_LastSelectObject = nullptr;
}

void ActionManager::SetLastSelectNpc(Npc* value) {
    if (m_LastSelectNpc == value) return;
    if (Npc* current = m_LastSelectNpc.Get()) current->Select(false);
    evSelectNpc.Raise(value);
    m_LastSelectNpc = value;
    if (value) value->Select(true);
}

void ActionManager::Dim(BoardObject& obj) {
    if (std::ranges::find(m_SelectObjectArray, &obj, &Handle<BoardObject>::Get) != m_SelectObjectArray.end())
        return;
    obj.SetColor(kTransparentColor);
    m_SelectObjectArray.emplace_back(obj);
}

void ActionManager::Undim(BoardObject& obj) {
    obj.SetColor(Color::White());
    std::erase_if(m_SelectObjectArray, [&obj](const Handle<BoardObject>& h) { return !h || h == &obj; });
}

void ActionManager::SelectObject(BoardObject* obj, bool transparentTop) {
    SetLastSelectNpc(nullptr);
    SetLastSelectObject(obj);
    if (obj && transparentTop) {
        const std::vector<BoardObject*> objects = GetObjects(Vec2(obj->Position()));
        const auto self = std::ranges::find(objects, obj);
        if (self == objects.end()) return;
        for (auto front = std::next(self); front != objects.end(); ++front) Dim(**front);
        return;
    }
    if (!m_LastSelectObject) {
        if (const auto view = AreaManager::Instance()) view->ResetHintPanel();
    }
}

void ActionManager::ReplaceSelectedObject(BoardObject* obj) {
    if (m_LastSelectObject != obj) SetLastSelectObject(obj);
}

void ActionManager::UpdateChangePosition(Vec2 pos, bool blockChangeSelected) {
    ChangeSelection(pos, blockChangeSelected);
    // Whatever ended the selection takes the info panel of what was selected away too, as moving onto a
    // floor tile or open ground does. A selection that ends and comes back within the update, as it does
    // between the cells of one building, keeps its panel up.
    if (!m_LastSelectObject) {
        if (const auto view = AreaManager::Instance()) view->ResetHintPanel();
    }
}

void ActionManager::ChangeSelection(Vec2 pos, bool blockChangeSelected) {
    if (const BoardObject* selected = m_LastSelectObject.Get();
        !blockChangeSelected && selected && !IsMoving() &&
        glm::distance(Vec2(selected->Position()), pos) > 0.2f) {
        SetLastSelectObject(nullptr);
    }
    m_LastSelectPosition = pos;

    if (m_ValleyMode == ValleyMode::SELF && !UpdateChangePositionInMode(pos)) return;
    if (blockChangeSelected) return;

    const std::vector<BoardObject*> objects = GetObjects(pos);
    if (objects.empty() && !IsMoving()) {
        SetLastSelectObject(nullptr);
        return;
    }
    auto index = std::ranges::find(objects, m_LastSelectObject.Get());
    if (index == objects.end()) {
        if (IsMoving()) return;
        SetLastSelectObject(nullptr);
    }
    if (!IsMoving()) {
        // The active object drawn furthest back is the one selected; others in front are only dimmed.
        index = std::ranges::find_if(objects, [](BoardObject* o) { return dynamic_cast<ActiveObject*>(o); });
        if (index == objects.end()) {
            SetLastSelectObject(nullptr);
            return;
        }
    }
    if (index == objects.end()) return;
    BoardObject* chosen = *index;
    if (m_LastSelectObject != chosen) SetLastSelectObject(nullptr);
    std::vector<Handle<BoardObject>> dimmed = m_SelectObjectArray;
    for (const Handle<BoardObject>& d : dimmed) {
        if (d && std::ranges::find(objects, d.Get()) == objects.end()) Undim(*d);
    }
    for (BoardObject* o : objects) {
        if (o != chosen) Dim(*o);
    }
    SelectObject(chosen, false);
}

// ---- Every frame

void ActionManager::Update() {
    if (!ModeManager::HasInstance()) return;
    UpdateAutoClick();
    UpdateMoveDrag();
    UpdateNpcUnderSelection();
}

// An animal that walks onto the last pointed cell becomes the selection; where none stands, none is.
void ActionManager::UpdateNpcUnderSelection() {
    if (CurrentMode() != ModeManager::Mode::NONE || m_LastSelectObject) return;
    HitShape* hit = Service<HitShapes>().Nearest({.point = Vec2(WorldPoint(m_LastSelectPosition))});
    SetLastSelectNpc(hit ? hit->GetNode().FindInParents<Npc>() : nullptr);
}

// ---- The held finger

void ActionManager::BeginAutoClick(Vec2 pos) {
    m_AutoClickLastPosition = pos;
    m_AutoClickTimer = AutoClickTime;
    m_AutoClick = true;
    m_AutoClickMode = true;
    m_AutoClickObject = {};
    m_AutoClicked = false;
}

bool ActionManager::StopAutoClick() {
    m_AutoClick = false;
    m_AutoClickMode = false;
    m_AutoClickObject = {};
    return std::exchange(m_AutoClicked, false);
}

void ActionManager::ContinueAutoClick() {
    if (const auto dialogs = DialogManager::Instance(); dialogs && dialogs->HasOpenedDialogs()) {
        m_AutoClickMode = false;
        return;
    }
    if (!m_AutoClickMode) return;
    m_AutoClickTimer = AutoClickTime;
    m_AutoClick = true;
    const auto* acted = dynamic_cast<const ActiveObject*>(m_LastSelectObject.Get());
    m_AutoClickObject = m_LastSelectObject;
    m_AutoClickAction = acted ? acted->ActionType() : std::string();
    m_AutoClickBusy = acted && IsUnderWay(*acted);
}

void ActionManager::UpdateAutoClick() {
    if (!m_AutoClick) return;
    m_AutoClickTimer -= Time::Delta();
    if (m_AutoClickTimer >= 0) return;
    m_AutoClick = false;
    // The finger goes on with the work that it began: a bed cleared of its weeds asks for seeds next, and a
    // kitchen that has cooked its dish offers the next recipe, each a choice of the player's own rather
    // than one more of the same taps.
    const auto* selected = dynamic_cast<const ActiveObject*>(m_LastSelectObject.Get());
    if (selected && selected == m_AutoClickObject.Get() &&
        (selected->ActionType() != m_AutoClickAction || (m_AutoClickBusy && !IsUnderWay(*selected)))) {
        // It has acted all the same, and its release is no tap on the bed either.
        StopAutoClick();
        m_AutoClicked = true;
        return;
    }
    m_AutoClicked = true;
    UpdateClick(m_AutoClickLastPosition);
}

}  // namespace quoffles
