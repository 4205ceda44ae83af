// The move protocol: the player lifts an object, carries it over the placement grid, and puts it down,
// turns it or takes it back.

#include <cmath>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "play/camera/area_manager.h"
#include "play/level/object_lift.h"
#include "play/modes/mode_manager.h"
#include "play/placement/object_grid.h"
#include "play/taps/action_manager.h"

namespace quoffles {
namespace {

using Mode = ModeManager::Mode;

/// Below this distance from where the drag began, the held finger does not scroll the view.
constexpr float kDragScrollDeadZone = 0.25f;
constexpr float kDragScrollMaxSpeed = 10;

bool IsFingerTouch() {
    return Player::HasInstance() && Player::Instance()->GetControlMode() == ControlMode::FingerTouch;
}

Vec3 ScreenToWorld(Vec2 screen) {
    const Camera* camera = Camera::Main();
    return camera ? Vec3(camera->ScreenToWorld(screen), 0) : Vec3(0);
}

}  // namespace

bool ActionManager::IsMoving() const {
    return static_cast<bool>(m_MovingObject);
}

ObjectGrid& ActionManager::Grid() {
    // Made once, and again should it have gone with the object that it was left under.
    if (!m_ObjectGrid) m_ObjectGrid = ObjectGrid::AddTo(GetNode());
    return *m_ObjectGrid;
}

void ActionManager::BeginMove(BoardObject& obj) {
    AreaManager* view = AreaManager::Instance().Get();
    if (view) view->ShowTarget(static_cast<Node*>(nullptr), false);
    m_MovingObject = obj;
    // Off its culling node, which may be switched off as the view scrolls.
    if (view && view->Culling() && view->Culling()->Root())
        obj.GetNode().SetParent(*view->Culling()->Root(), Keep::WorldPosition);
    obj.SetColor(kMoveColor);
    m_MoveOffset = view ? view->GetOffset(obj.GetNode().WorldPosition()) : Vec3(0);
    m_MoveOffset.z = 0;
    LiftVisualLayer(obj);
    if (Board* board = obj.GetBoard()) board->UpdateNearObject(obj);
    m_StartFlipped = obj.Flipped();
    m_StartTilePosition = obj.Position();

    ObjectGrid& grid = Grid();
    grid.GetNode().SetParent(obj.GetNode());
    grid.GetNode().SetActive(true);
    grid.SetBoardObject(&obj);
    if (!m_MoveLock.IsHeld()) m_MoveLock = BoardLock("ActionManager");
    evMoveBegin.Raise(obj);
}

bool ActionManager::EndMove(bool cancel) {
    BoardObject* obj = m_MovingObject.Get();
    if (!obj || (!cancel && Grid().HasCollisions())) return false;
    Board* board = obj->GetBoard();
    const bool registered = board && board->IsObjectRegistered(*obj);
    AreaManager* view = AreaManager::Instance().Get();

    if (cancel) {
        if (registered) {
            if (view) view->ShowTarget(obj->GetNode().WorldPosition() + m_MoveOffset, false);
            obj->SetFlipped(m_StartFlipped);
            obj->SetPosition(m_StartTilePosition);
            const Vec3 back = obj->GetNode().WorldPosition();
            if (view && glm::distance(Vec2(back), Vec2(view->CameraPosition())) > 1)
                view->ShowTarget(back + m_MoveOffset, false);
        } else {
            // Never placed, so nothing of it is on the board: it goes.
            Grid().GetNode().SetParent(GetNode());
            obj->GetNode().Destroy();
            m_MovingObject = nullptr;
        }
    } else {
        const Cell cell = Isometric::ScreenToPos(Vec2(obj->GetNode().WorldPosition()));
        if (registered) {
            // The old footprint is freed as it was, turned or not.
            const bool flipped = obj->Flipped();
            obj->SetFlipped(m_StartFlipped);
            obj->SetPosition(m_StartTilePosition);
            board->SetFree(*obj);
            obj->SetFlipped(flipped);
            obj->SetPosition(cell);
            board->SetBusy(*obj);
        } else {
            obj->SetPosition(cell);
            if (board) board->AddBoardObject(*obj);
            obj->ResetVisualLayerPosition(false);
        }
    }

    Grid().SetBoardObject(nullptr);
    Grid().GetNode().SetActive(false);
    if (BoardObject* still = m_MovingObject.Get()) {
        still->ResetVisualLayerPosition(true);
        still->SetColor(Color::White());
        if (view) view->UpdateGrid(*still);
        m_MovingObject = nullptr;
    }
    SetLastSelectObject(nullptr);
    m_MoveLock.Release();
    m_MoveOffset = Vec3(0);
    if (!cancel) evMoveEnd.Raise(*obj);
    return !cancel;
}

void ActionManager::RotateObject() {
    if (BoardObject* obj = m_MovingObject.Get()) obj->SetFlipped(!obj->Flipped());
}

// ---- Pointers, while an object is carried

void ActionManager::OnPointerDown(const PointerEvent& /*event*/) {
    m_AllowClickAfterPress = IsMoving();
}

// The tap that lifts an object never puts it down.
void ActionManager::OnClick(const PointerEvent& event) {
    if (IsMoving() && !event.dragging && m_AllowClickAfterPress) EndMove(false);
}

void ActionManager::OnDragBegin(const PointerEvent& event) {
    if (!IsMoving()) return;
    m_IsDragging = true;
    m_DragStartPosition = ScreenToWorld(event.pressPosition);
    m_DragPosition = m_DragStartPosition;
}

void ActionManager::OnDrag(const PointerEvent& event) {
    BoardObject* obj = m_MovingObject.Get();
    if (!obj) return;
    const Vec3 shift = ScreenToWorld(Vec2(0)) - ScreenToWorld(event.delta);
    m_DragPosition = ScreenToWorld(event.position);
    Node& node = obj->GetNode();
    if (IsFingerTouch()) {
        node.SetWorldPosition(node.WorldPosition() - shift);
        return;
    }
    AreaManager* view = AreaManager::Instance().Get();
    if (!view) return;
    node.SetWorldPosition(view->CropPosition(node.WorldPosition() + shift));
    view->ShowTarget(node.WorldPosition() + m_MoveOffset, true);
}

void ActionManager::OnDragEnd(const PointerEvent& /*event*/) {
    if (!IsMoving()) return;
    m_IsDragging = false;
    BoardObject* obj = m_MovingObject.Get();
    AreaManager* view = AreaManager::Instance().Get();
    if (!IsFingerTouch() || !view) return;
    const Vec3 p = Isometric::PosToScreen(Vec2(obj->Size()));
    view->ShowTarget(obj->GetNode().WorldPosition() - Vec3(0, p.y, p.z), false);
}

// ---- Every frame, while an object is carried in a mode that places objects

void ActionManager::UpdateMoveDrag() {
    const Mode mode = CurrentMode();
    if (mode != Mode::ADD_BUILDING && mode != Mode::PLACE_STORAGE_ITEM && mode != Mode::MOVE_OBJECT) return;
    BoardObject* obj = m_MovingObject.Get();
    if (!m_IsDragging || !obj) return;
    Node& node = obj->GetNode();
    AreaManager* view = AreaManager::Instance().Get();

    // Holding the finger away from where the drag began scrolls the view that way, faster the further.
    if (IsFingerTouch() && view) {
        const Vec3 d = m_DragStartPosition - m_DragPosition;
        const float length = glm::length(d);
        if (length > kDragScrollDeadZone) {
            const float speed = std::min(std::pow(length - kDragScrollDeadZone, 2.5f), kDragScrollMaxSpeed);
            const Vec3 direction = length > 0.00001f ? d / length : Vec3(0);
            const Vec3 step = direction * speed * Time::Delta();
            node.SetWorldPosition(view->CropPosition(node.WorldPosition() - step));
            view->SetCameraPosition(view->CameraPosition() - step, false);
            m_DragStartPosition -= step;
        }
    }

    ObjectGrid& grid = Grid();
    const Cell under = Isometric::ScreenToPos(Vec2(node.WorldPosition()));
    grid.GetNode().SetWorldPosition(Isometric::PosToScreen(Vec2(under)));
    obj->SetColor(grid.HasCollisions() ? kCollisionColor : kMoveColor);
}

}  // namespace quoffles
