// The board camera's motion: where it may stand, its inertia, its glides to targets and its zoom.

#include <algorithm>

#include "board/grid/isometric.h"
#include "economy/player/player.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "play/camera/area_manager.h"
#include "play/camera/board_taps.h"
#include "play/camera/camera_ports.h"
#include "play/camera/centre_pointer.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

// Moves and sizes the camera, with two positions kept apart: where it stands, and
// m_DesiredCameraPosition, the nearest place inside the map. SetCameraPosition sets both, and
// LateUpdate eases the first toward the second. ShowTarget starts GlideTo, which only stores the
// target; UpdateSpeedScrollMove then drives the glide frame by frame, or a fling when there is no
// target, both through m_ScrollSpeed. A glide ends through EndGlide, which tells its callback the
// outcome. LateUpdate does nothing during a drag, when the gestures place the camera themselves.
constexpr float kEpsilon = 1e-5f;

// Going to the cell and back gives all points over one cell the same depth.
float DepthAt(Vec2 world) {
    return Isometric::PosToScreen(Vec2(Isometric::ScreenToPos(world))).z;
}

// Zero for a tiny vector, as dividing by its length could give NaN, which would spread into the
// camera's position.
Vec2 UnitOrZero(Vec2 v) {
    const float length = glm::length(v);
    return length > kEpsilon ? v / length : Vec2(0);
}

}  // namespace

Vec3 AreaManager::CameraPosition() const {
    return GetCamera().GetNode().WorldPosition();
}

float AreaManager::MinZoom() const {
    return m_Vertical ? 4 : 2;
}

float AreaManager::MaxZoom() const {
    return m_Vertical ? 12 : 6;
}

float AreaManager::Zoom() const {
    return GetCamera().Size();
}

Vec3 AreaManager::PointPosition() const {
    // The centre pointer stands here too, whenever it is shown.
    return CameraPosition() + (m_Vertical ? Vec3(0, -1, 0) : Vec3(2, 0, 0));
}

void AreaManager::SetCameraPosition(Vec3 position, bool lockBoard) {
    const Camera& camera = GetCamera();
    const float h = camera.Size();
    const float w = h * camera.Aspect();
    // The camera's size is half the view's height, so it serves directly as the margin. On a map
    // from 0 to 40 with size 5 and aspect 1.6, x stays within 8 and 32 and y within 5 and 35.
    const Vec2 centre = m_MapSize.Center(), extents = m_MapSize.Size() / 2.0f;
    // The upper bound first, so that a view wider than the map keeps to its lower edge.
    const float cx = std::max(centre.x - extents.x + w, std::min(centre.x + extents.x - w, position.x));
    const float cy = std::max(centre.y - extents.y + h, std::min(centre.y + extents.y - h, position.y));
    const Vec2 clamped(cx, cy);
    // Running into the map's edge ends a glide, and its callback hears false. The bound is a
    // squared distance, so differences below 0.00001 units pass as rounding.
    if (glm::dot(clamped - Vec2(position), clamped - Vec2(position)) >= 1e-10f && m_ShowTargetPosition)
        EndGlide(false);

    const Vec3 desired(clamped, DepthAt(clamped) - kOffsetCameraZ);
    GetCamera().GetNode().SetWorldPosition(
        lockBoard ? desired : Vec3(Vec2(position), DepthAt(position) - kOffsetCameraZ));
    // The clamped place is kept even when the camera was put outside it; this is what later draws
    // the camera back.
    m_DesiredCameraPosition = desired;
    if (m_Culling) m_Culling->UpdateVisibility(GetCamera(), false, true);
    if (Node* pointer = m_Pointer.Get()) pointer->Get<CentrePointer>()->Place(Vec2(PointPosition()), Zoom());
}

Vec3 AreaManager::CropPosition(Vec3 position) const {
    // Each side is drawn in by 2: on a map from 0 to 40, x = 41 becomes 38.
    const Vec2 low = m_MapSize.min + 2.0f, high = m_MapSize.max - 2.0f;
    const Vec2 cropped = glm::max(low, glm::min(high, Vec2(position)));
    return {cropped, DepthAt(cropped)};
}

Vec3 AreaManager::ReachablePoint(Vec3 target) const {
    // A little inside the camera's bounds where there is room, so that coming to rest there is not taken for
    // running into the edge.
    constexpr float kInside = 0.1f;
    const Camera& camera = GetCamera();
    const float h = camera.Size();
    const Vec2 half(h * camera.Aspect(), h);
    const Vec2 centre = m_MapSize.Center(), extents = m_MapSize.Size() / 2.0f;
    const Vec2 offset = Vec2(PointPosition() - CameraPosition());
    // Bounds apply to the camera but the target is meant for the view point, so the offset comes
    // off here and is added back at the end. Upright, the offset in y is -1: with the map starting
    // at 0 and size 5, a target at y = 3 wants the camera at 4, gets 5.1, and 4.1 is returned.
    const Vec2 wanted = Vec2(target) - offset;
    Vec2 reachable;
    for (int axis = 0; axis < 2; ++axis) {
        float low = centre[axis] - extents[axis] + half[axis];
        float high = centre[axis] + extents[axis] - half[axis];
        if (high - low > 2 * kInside) {
            low += kInside;
            high -= kInside;
        }
        // As the camera's own bounds: the upper one first, so that the lower one wins on a narrow map.
        reachable[axis] = std::max(low, std::min(high, wanted[axis]));
    }
    return {reachable + offset, target.z};
}

Vec3 AreaManager::GetOffset(Vec3 position) const {
    return {Vec2(PointPosition()) - Vec2(position), 0};
}

bool AreaManager::IsOutside() const {
    return glm::distance(CameraPosition(), m_DesiredCameraPosition) > 0.01f;
}

void AreaManager::EndGlide(bool arrived) {
    // Target and callback are both cleared before the call, so the callback sees no glide running,
    // can ask for a new one, and is heard once.
    m_ShowTargetPosition.reset();
    if (auto callback = std::exchange(m_EvShowTarget, nullptr)) callback(arrived);
}

// ---- The frame

void AreaManager::LateUpdate() {
    if (m_IsDragging) return;
    const float dt = Time::Delta();
    UpdateSpeedScrollMove(dt);
    CropCameraSizeWithLerp(dt);
    if (const auto& hints = Port<BoardHintPanel>::Get()) hints->UpdateHintPanelPosition();
    const Vec3 camera = CameraPosition();
    if (glm::distance(camera, m_DesiredCameraPosition) > 0.01f) {
        // At 0.016 s a frame this closes 3.2% of the gap. The clamp keeps a frame longer than half
        // a second from overshooting.
        const float t = std::clamp(2 * dt, 0.0f, 1.0f);
        GetCamera().GetNode().SetWorldPosition(glm::mix(camera, m_DesiredCameraPosition, t));
    }
    if (Node* pointer = m_Pointer.Get()) pointer->Get<CentrePointer>()->Place(Vec2(PointPosition()), Zoom());
}

void AreaManager::CropCameraSizeWithLerp(float dt) {
    Camera& camera = GetCamera();
    // Upright, size 14 against the limit of 12 drops by 16% of the excess in a 0.016 s frame, to
    // 13.68. Within the limits the size stays as it is.
    const float t = std::clamp(10 * dt, 0.0f, 1.0f);
    float size = camera.Size();
    if (size < MinZoom()) size = std::lerp(size, MinZoom(), t);
    if (size > MaxZoom()) size = std::lerp(size, MaxZoom(), t);
    camera.SetSize(size);
    LastCamZoom() = size;
}

void AreaManager::ArriveAt(Vec3 target) {
    // The target is meant for the view point, so the camera goes to the target less the offset
    // between the two.
    SetCameraPosition(target - (PointPosition() - CameraPosition()));
}

void AreaManager::FinishGlide() {
    m_BlockChangeSelected = false;
    ShowHelpActionButton();
    SkipFPS();
}

void AreaManager::UpdateSpeedScrollMove(float dt) {
    Vec3& s = m_ScrollSpeed;
    const Vec2 d = Vec2(s) * dt;
    if (m_ShowTargetPosition && m_ShowTargetPositionFast) {
        // A copy, because ArriveAt can reset the member through SetCameraPosition. If the place is
        // clamped there, the callback has already heard false and the EndGlide(true) below finds
        // none.
        const Vec3 target = *m_ShowTargetPosition;
        ArriveAt(target);
        EndGlide(true);
        s = Vec3(0);
        FinishGlide();
        return;
    }
    if (m_ShowTargetPosition) {
        const Vec3 target = *m_ShowTargetPosition;
        const Vec2 way = Vec2(target) - Vec2(PointPosition());
        const float g = glm::length(way);
        const Vec2 u = g > kEpsilon ? way / g : Vec2(0);
        const auto arrive = [&] {
            // The speed must be zero first, or UpdateTilePosition could take the view for still
            // moving and skip the cell. It also runs before FinishGlide, while
            // m_BlockChangeSelected still holds the glide's value.
            s = Vec3(0);
            ArriveAt(target);
            UpdateTilePosition();
            EndGlide(true);
            FinishGlide();
        };
        if (g < 0.1f) {
            arrive();
            return;
        }
        const float a = m_AccelerateShowTarget;
        const float speed2 = glm::dot(s, s);
        // Speeds up while the way left exceeds the braking distance, or when moving away from the
        // target; otherwise brakes. At speed 4 with acceleration 20 that distance is 16 / 40 = 0.4
        // units.
        if (g > speed2 / (2 * a) || glm::dot(UnitOrZero(d), u) < 0) {
            s += Vec3(u * a * dt, 0);
        } else {
            s -= Vec3(u * a * dt, 0);
        }
        // Damping per frame, whatever the frame's length; it also wears down speed sideways to the
        // target.
        s *= 0.95f;
        // A step that would carry the view past the target, as a long frame may, ends there instead: past a
        // target by the map's edge the view would run into the edge and never arrive.
        if (glm::dot(Vec2(s) * dt, u) >= g) {
            arrive();
            return;
        }
        SetCameraPosition(CameraPosition() + s * dt);
        return;
    }
    // Leaving at rest makes the closing steps below run once for each fling.
    if (glm::length(s) <= 0) return;
    if (IsOutside()) {
        if (auto callback = std::exchange(m_EvShowTarget, nullptr)) callback(false);
        const Vec3 away = CameraPosition() - m_DesiredCameraPosition;
        if (glm::dot(Vec2(away), Vec2(s)) > 0) s += away * dt * -10.0f;
    }
    if (glm::length(d) >= 0.002f) {
        // Loses 8% of the speed in a 0.016 s frame. The cap makes a frame of 0.2 s or more stop
        // the fling instead of reversing it.
        s -= s * std::min(5 * dt, 1.0f);
        SetCameraPosition(CameraPosition() + Vec3(d, 0));
        return;
    }
    // The fling has stopped.
    if (!IsFingerTouch()) {
        if (const auto& taps = Port<BoardTaps>::Get()) {
            taps->UpdateChangePosition(Isometric::ScreenToPoint(Vec2(PointPosition())), false);
        }
        ShowHelpActionButton();
    }
    SkipFPS();
    s = Vec3(0);
}

// ---- Glides

void AreaManager::ShowTarget(Node* target, bool fast, std::function<void(bool)> arrived) {
    if (!target) {
        StopAllRoutines();
        return;
    }
    ShowTarget(target->WorldPosition(), fast, std::move(arrived));
}

void AreaManager::ShowTarget(Vec3 target, bool fast, std::function<void(bool)> arrived) {
    // The old callback hears false at once, but the new target is stored only when GlideTo
    // resumes.
    if (auto callback = std::exchange(m_EvShowTarget, nullptr)) callback(false);
    if (!fast) {
        RaiseFPS();
        HideHelpActionButton();
        ResetHelpActionButton();
    }
    StartRoutine(GlideTo(target, fast, std::move(arrived)));
}

Routine AreaManager::GlideTo(Vec3 target, bool fast, std::function<void(bool)> arrived) {
    // Waiting puts these settings after the rest of the current step, so a glide asked for by an
    // arrival callback isn't undone by the FinishGlide that follows it.
    co_await EndOfFrame();
    m_ShowTargetPositionFast = fast;
    m_ShowTargetPosition = target;
    m_ScrollSpeed = Vec3(0);
    // Far targets get more acceleration: 10 units away gives 40, while 5 units or less gives the
    // minimum of 20.
    m_AccelerateShowTarget = std::max(20.0f, 4 * glm::distance(Vec2(PointPosition()), Vec2(target)));
    // Must be read before the move on the next line empties the callback.
    m_BlockChangeSelected = static_cast<bool>(arrived);
    m_EvShowTarget = std::move(arrived);
}

// ---- The screen's shape

void AreaManager::OnOrientationChanged() {
    const bool vertical = OrientationService::HasInstance()
                              ? OrientationService::Instance()->IsVertical()
                              : Service<Screen>().GetOrientation() == Orientation::Portrait;
    // The size is scaled by the ratio below, so a repeated notice of the same orientation must not
    // reach it.
    if (vertical == m_Vertical) return;
    m_Vertical = vertical;
    // The long side keeps its span, so the valley keeps its size against the interface.
    Camera& camera = GetCamera();
    const Vec2 screen = Service<Screen>().Size();
    const float ratio = screen.y / screen.x;
    // The sides swap, so either way the size scales by the new height over the new width.
    camera.SetSize(camera.Size() * ratio);
    LastCamZoom() = camera.Size();
    // Clamps for the new shape and moves the pointer, whose offset from the camera has changed
    // with m_Vertical.
    SetCameraPosition(CameraPosition());
}

}  // namespace quoffles
