#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/singleton.h"

namespace quoffles {

/// Remembers where the player last pointed, while there is a main camera. The host keeps one for the whole
/// run.
class InputManager : public Singleton<InputManager> {
public:
    /// A screen point. It stays at a press until that has moved more than 30 pixels, and follows the
    /// second of two fingers.
    static Vec2 LastPosition() { return Instance()->m_LastPosition; }
    /// What the main camera showed there at the last movement or click.
    static Vec2 WorldLastPosition() { return Instance()->m_WorldLastPosition; }
    /// Whether to read the fingers rather than the mouse.
    static bool touchSupported();

private:
    void Update() override;
    void FollowFingers();
    void FollowMouse();
    void BeginClick(Vec2 position);
    void EndClick();
    void SavePosition(Vec2 position);

    Vec2 m_LastPosition;
    Vec2 m_WorldLastPosition;
    bool m_WaitClick = false;
    bool m_ZoomMode = false;
};

}  // namespace quoffles
