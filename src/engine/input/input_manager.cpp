/*
 * Follows the finger or the mouse once per Update, holding the point still while a press may yet
 * be a click. BeginClick starts the hold, and EndClick or a move beyond the slop ends it.
 * SavePosition applies the slop and needs the main camera that Update checks for.
 */
#include "engine/input/input_manager.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

constexpr float kClickSlop = 30;

}  // namespace

bool InputManager::touchSupported() {
    return Service<Input>().IsTouchMode();
}

void InputManager::Update() {
    if (!Camera::Main()) return;
    if (touchSupported()) {
        FollowFingers();
    } else {
        FollowMouse();
    }
}

void InputManager::FollowFingers() {
    const auto all = Service<Input>().Touches();
    if (all.empty()) return;
    const auto touches = all.first(std::min<std::size_t>(all.size(), 2));
    const auto finger = std::ranges::find_if(touches, &Touch::IsDown);
    const bool wasZooming = std::exchange(m_ZoomMode, std::ranges::count_if(touches, &Touch::IsDown) == 2);

    if (m_ZoomMode) {
        // Starts from the second finger, so that the jump from the first does not count as
        // movement.
        if (!wasZooming) m_LastPosition = touches[1].position;
        SavePosition(touches[1].position);
    } else if (finger == touches.end()) {
        EndClick();
    } else if (wasZooming || finger->phase == TouchPhase::Began) {
        // After a zoom, the finger that stays starts a new click where it is.
        BeginClick(finger->position);
    } else if (finger->phase == TouchPhase::Moved) {
        SavePosition(finger->position);
    }
}

void InputManager::FollowMouse() {
    const Input& input = Service<Input>();
    if (input.WasPressed(MouseButton::Left)) BeginClick(input.MousePosition());
    if (input.WasReleased(MouseButton::Left)) EndClick();
    SavePosition(input.MousePosition());
}

void InputManager::BeginClick(Vec2 position) {
    m_LastPosition = position;
    m_WaitClick = true;
}

void InputManager::EndClick() {
    // Cleared first, or SavePosition would return before updating the world point.
    m_WaitClick = false;
    SavePosition(m_LastPosition);
}

void InputManager::SavePosition(Vec2 position) {
    // From a press at (100, 100), (130, 100) still waits and (131, 100) ends the hold.
    if (glm::distance(position, m_LastPosition) > kClickSlop) m_WaitClick = false;
    if (m_WaitClick) return;
    m_LastPosition = position;
    m_WorldLastPosition = Camera::Main()->ScreenToWorld(position);
}

}  // namespace quoffles
