// The board camera's gestures: presses, taps, drags with their fling, pinches, and the pointed cell.

#include <cmath>
#include <limits>
#include <utility>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/hit_shape.h"
#include "engine/graphics/hit_shapes.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "play/camera/area_manager.h"
#include "play/camera/board_taps.h"
#include "play/camera/camera_ports.h"
#include "play/camera/centre_pointer.h"
#include "play/modes/mode_manager.h"
#include "sdk/facade/corvane.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

// Turns pointer events into camera moves and taps on cells. OnPointerDown, OnPointerUp and OnClick
// rely on that order and share m_HeldFingerActed, so that a finger which acted while held makes no
// second tap. A drag shifts the camera and averages its speed in m_DragSpeed; OnDragEnd passes a
// fast one to m_ScrollSpeed, which LateUpdate then runs down. Pinches scale the size noted when
// they began. The tap dispatch comes from a port that may be empty, hence the checks before its
// use.
BoardTaps* Taps() {
    return Port<BoardTaps>::Get().Get();
}

ModeManager::Mode CurrentMode() {
    return ModeManager::HasInstance() ? ModeManager::Instance()->mode() : ModeManager::Mode::NONE;
}

}  // namespace

// ---- Presses and taps

void AreaManager::OnPointerDown(const PointerEvent& event) {
    if (!InteractionEnabled()) return;
    const Vec2 world = ScreenToWorld(event.position);
    const Vec2 cell(CellAt(world));
    // Objects are found by their pictures at the very point under the finger, not at its cell's middle,
    // which can lie on what stands behind a small object.
    const Vec2 point = Isometric::ScreenToPoint(world);
    // Finger-touch control acts where the finger is, also when a drag moves it later.
    m_LastPointerPosition = event.position;
    const bool finger = IsFingerTouch();
    // OnClick leaves before using this flag up when the press became a drag, so a new press clears
    // it.
    m_HeldFingerActed = false;
    if (finger) {
        if (BoardTaps* taps = Taps()) taps->BeginAutoClick(cell);
    }
    HandleFirstTap(world);
    if (finger) {
        if (BoardTaps* taps = Taps()) taps->UpdateChangePosition(point, m_BlockChangeSelected);
    } else if (!CursorEnabled() || m_ShowTargetPosition) {
        // Under the centre pointer a press leaves a running glide and its callback alone. In
        // finger touch the code goes on and cuts the glide short.
        return;
    }
    m_BlockChangeSelected = false;
    EndGlide(false);
    // The first reset stops a running fling; the second keeps the last drag's speed out of the
    // next one's average.
    m_ScrollSpeed = Vec3(0);
    m_DragSpeed = Vec2(0);
    HideHelpActionButton();
    ResetHelpActionButton();
    // Once the board rests, the pointer comes toward where the finger was, within its reach.
    if (const auto& help = Port<HelpActionPointer>::Get();
        help && GetControlMode() == ControlMode::HelpAction)
        help->CanUseCorrection();
}

void AreaManager::OnPointerUp(const PointerEvent& /*event*/) {
    if (!InteractionEnabled()) return;
    if (BoardTaps* taps = Taps()) m_HeldFingerActed = taps->StopAutoClick();
}

void AreaManager::OnClick(const PointerEvent& event) {
    if (event.dragging) return;
    m_BoardTapped.Raise();
    // A finger held until its taps repeated has done its work: letting it go taps nothing more.
    if (std::exchange(m_HeldFingerActed, false)) return;
    // A glide with a callback sets m_BlockChangeSelected, and taps are dropped while it stands.
    // BoardTapped has been raised by then even so.
    if (!InteractionEnabled() || m_BlockChangeSelected) return;
    StartClickAnimation();
    SkipFPS();
    ClickAt(ScreenToWorld(event.position));
}

void AreaManager::ClickAt(Vec2 world) {
    BoardTaps* taps = Taps();
    const Cell tapped = CellAt(world);
    // Cells outside the grid count as not locked, so a tap there opens no dialog.
    const auto locked = [this](Cell cell) {
        return m_Grid && m_Grid->IsInGrid(cell) && !m_Grid->IsAreaUnlocked(cell);
    };
    // Call this only after locked() returned true for the cell: it uses m_Grid unchecked.
    const auto showLocked = [this](Cell cell) {
        DialogManager::Open(ShowExpansionLockedDialog{m_Grid->GetAreaID(cell)});
    };
    const ControlMode control = GetControlMode();
    if (control == ControlMode::FingerTouch) {
        // Here the dispatch goes first and the dialog opens only for a tap it did not use; under
        // the view point, below, a locked cell never reaches the dispatch.
        if (taps && taps->UpdateClick(Vec2(tapped))) return;
        if (locked(tapped)) showLocked(tapped);
        return;
    }
    if (!CursorEnabled() || m_EvShowTarget) return;
    const ModeManager::Mode mode = CurrentMode();
    if (control == ControlMode::IconTouch || mode == ModeManager::Mode::GROW_GARBAGE_FERTILIZE) {
        // The view point acts, wherever the finger tapped.
        BoardObject* selected = taps ? taps->LastSelectObject() : nullptr;
        // A selected object stands for its own position, even when the view point lies over
        // another cell.
        const Cell cell = selected ? selected->Position() : CellAt(Vec2(PointPosition()));
        if (locked(cell)) {
            showLocked(cell);
        } else if (taps) {
            taps->UpdateClick(Vec2(cell));
        }
        return;
    }
    if (mode != ModeManager::Mode::NONE) {
        if (taps) taps->UpdateClick(Vec2(tapped));
        return;
    }
    // A tap within 1 unit of the shown help action is left to it, so it neither clears the
    // selection nor moves the view.
    if (const auto& help = Port<HelpActionPointer>::Get();
        help && help->IsHelpShown() && glm::distance(help->HelpPosition(), world) <= 1) {
        return;
    }
    if (taps) taps->SelectObject(nullptr, true);
    if (m_Grid && m_Grid->IsInGrid(tapped)) {
        // The zero depth does no harm: a glide steers by x and y, and SetCameraPosition works out
        // the depth anew.
        ShowTarget(Vec3(world, 0), false);
        if (locked(tapped)) showLocked(tapped);
    }
}

void AreaManager::HandleFirstTap(Vec2 world) {
    const auto& facts = Port<FirstTapFacts>::Get();
    if (!facts || facts->FirstTapHandled()) return;
    HitShape* hit = Service<HitShapes>().Nearest({.point = world});
    if (!hit) return;
    BoardObject* inCell = m_Board ? m_Board->GetBoardObject(CellAt(world), true, false) : nullptr;
    facts->HandleTapOnBoard(hit->GetNode(), inCell);
}

// ---- Drags

void AreaManager::OnDragBegin(const PointerEvent& event) {
    m_IsDragging = false;
    if (!InteractionEnabled()) return;
    m_LastPointerPosition = event.position;
    // The answer is dropped because OnClick ignores a press that became a drag.
    if (BoardTaps* taps = Taps()) taps->StopAutoClick();
    m_IsDragging = true;
    RaiseFPS();
}

void AreaManager::OnDrag(const PointerEvent& event) {
    if (!InteractionEnabled() || !m_IsDragging) return;
    m_LastPointerPosition = event.position;
    // The board follows the finger.
    Vec2 delta = ScreenToWorld(Vec2(0)) - ScreenToWorld(event.delta);
    m_DragTimer += Time::Delta();
    if (m_ShowTargetPosition) return;
    const Vec3 away = CameraPosition() - m_DesiredCameraPosition;
    if (IsOutside() && glm::dot(Vec2(away), m_DragSpeed) > 0) delta /= 3.0f;
    // The delta is the difference of two converted points, taken start minus end, so the camera
    // moves against the finger and the board appears to go with it.
    SetCameraPosition(CameraPosition() + Vec3(delta, 0));
    UpdateDragSpeed(delta);
    UpdateTilePosition();
}

void AreaManager::UpdateDragSpeed(Vec2 delta) {
    if (m_DragTimer <= 0) return;
    // A running average that gives the newest sample nine tenths. From rest, 0.1 units in 0.02 s
    // is 5 units a second and yields 4.5; the same again yields 4.95. A last jerk thus decides the
    // fling, but not alone.
    m_DragSpeed = (9.0f * delta / m_DragTimer + m_DragSpeed) / 10.0f;
    m_DragTimer = 0;
}

void AreaManager::OnDragEnd(const PointerEvent& /*event*/) {
    if (!InteractionEnabled() || !m_IsDragging) {
        // Cleared also when input was blocked in mid-drag, since LateUpdate stands still as long
        // as the flag is set.
        m_IsDragging = false;
        return;
    }
    m_IsDragging = false;
    evDragEnded.RaiseGuarded();
    // A fling keeps the raised frame rate, which UpdateSpeedScrollMove releases when it stops; a
    // slow drag releases it here.
    if (glm::length(m_DragSpeed) / DpiOf() > 0.005f && !IsOutside()) {
        m_ScrollSpeed = Vec3(m_DragSpeed, 0);
        if (BoardTaps* taps = Taps()) taps->SelectObject(nullptr, true);
        return;
    }
    m_ScrollSpeed = Vec3(0);
    SkipFPS();
    ShowHelpActionButton();
}

// ---- Pinches, and the wheel

void AreaManager::OnPinchBegin() {
    if (!InteractionEnabled()) return;
    m_InitialCameraSize = Zoom();
    m_Zooming = true;
}

void AreaManager::OnPinch(float factor) {
    // A pinch that began while input was blocked never set m_Zooming, so it stays without effect
    // to its end.
    if (!InteractionEnabled() || !m_Zooming) return;
    if (DialogManager::HasInstance() && DialogManager::Instance()->HasOpenedDialogs()) return;
    // Written as a negation so that NaN is turned away too; zero or infinity would spoil the size.
    if (!(factor > 0) || !std::isfinite(factor)) return;
    float size = m_InitialCameraSize / factor;
    // Past the limits it gives way reluctantly, and the frame eases it back.
    if (size < MinZoom()) size = MinZoom() - (MinZoom() - size) / 2;
    // Upright, where the limits are 4 and 12: size 10 with factor 0.5 asks for 20 and gets 12.8,
    // while size 6 with factor 3 asks for 2 and gets 3.
    if (size > MaxZoom()) size = MaxZoom() + (size - MaxZoom()) / 10;
    GetCamera().SetSize(size);
    LastCamZoom() = size;
    if (const auto& hints = Port<BoardHintPanel>::Get()) hints->UpdateHintPanelPosition();
    // Setting the same position again clamps it for the new size, as a larger view must keep
    // farther from the map's edges.
    SetCameraPosition(CameraPosition());
}

void AreaManager::OnPinchEnd() {
    m_Zooming = false;
}

// ---- The pointed cell

void AreaManager::UpdateTilePosition() {
    try {
        const bool finger = IsFingerTouch();
        const Cell c = finger ? CellAt(ScreenToWorld(m_LastPointerPosition)) : CellAt(Vec2(PointPosition()));
        BoardTaps* taps = Taps();
        const bool selected = taps && taps->LastSelectObject();
        CentrePointer* pointer = m_Pointer ? m_Pointer->Get<CentrePointer>() : nullptr;
        // The cancel mark and the arrow go at once at any speed; they appear only further down,
        // when the view is slow.
        if (IsCellOpen(c) || selected) {
            if (pointer) pointer->SetCancel(false);
            SetArrowShown(false);
        }
        const float dt = Time::Delta();
        const float v = dt > 0 ? glm::length(m_DragSpeed) / dt / DpiOf() : 0;
        if (v < 1 && glm::length(m_ScrollSpeed) * dt < 0.001f) {
            // Staying on the same cell reports nothing again, so a slow drag doesn't flood the
            // dispatch.
            if (glm::distance(Vec2(c), m_PrevTilePosition) <= 0.25f) return;
            m_PrevTilePosition = Vec2(c);
            if (!IsCellOpen(c) && !selected) {
                const auto& arrow = Port<HedgehogArrow>::Get();
                const std::optional<Vec2> hedgehog = arrow ? arrow->HedgehogPosition() : std::nullopt;
                // Within 5 units of the hedgehog neither the cancel mark nor the arrow is turned
                // on.
                if (!hedgehog || glm::distance(*hedgehog, Vec2(PointPosition())) > 5) {
                    if (pointer) pointer->SetCancel(true);
                    if (CurrentMode() != ModeManager::Mode::MOVE_OBJECT) SetArrowShown(true);
                }
            }
            // At the very point pointed at, as a press does.
            const Vec2 at = finger ? ScreenToWorld(m_LastPointerPosition) : Vec2(PointPosition());
            if (taps)
                taps->UpdateChangePosition(Isometric::ScreenToPoint(at), finger || m_BlockChangeSelected);
        }
        // No cell is near infinity, so after a fast move the next slow call reports its cell even
        // if it is the one reported last.
        if (v > 2) m_PrevTilePosition = Vec2(std::numeric_limits<float>::infinity());
    } catch (...) {
        Corvane::ReportError(std::current_exception(), "AreaManager::UpdateTilePosition");
    }
}

}  // namespace quoffles
