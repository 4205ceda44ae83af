#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/level/cell.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

class Animator;
class BoardObject;
class FindPath;
class HedgehogPuppet;

/// How an animal moves: it walks the paths of its own path finder from cell to cell, turning its body
/// toward where it goes and stepping only once it faces that way, and rests looking toward the camera.
/// Its body's animator has the bool "Move", the number "IdleType" and the trigger "Idle".
class NpcBehavior final : public Component {
public:
    static constexpr std::string_view kMove = "Move";
    static constexpr std::string_view kIdleType = "IdleType";
    static constexpr std::string_view kIdle = "Idle";
    /// The look at rest, along the board: toward the camera, a little to the right.
    static constexpr Vec2 kRestLook{0.5f, -1};
    /// Degrees a frame by which it turns toward its rest.
    static constexpr float kRestTurn = 15;
    /// Degrees a second by which it turns while walking, times its speed.
    static constexpr float kWalkTurn = 150;
    /// A cell nearer than this is reached.
    static constexpr float kReached = 0.5f;
    /// It steps only while it faces its way at least this much (the cosine of the angle between them).
    static constexpr float kFacing = 0.2f;

    /// World units a second.
    float m_Speed = 1;
    /// Kinds of board objects that it wanders between of its own accord, one drawn each time it rests.
    std::vector<std::string> m_TargetBaseObjects;
    bool m_CanUseTargetBaseObjects = true;

    /// Looks about.
    void Idle();
    /// Stops walking and greets.
    void Greeting();
    void Stop();
    bool IsWalk() const { return m_Walk; }

    /// To the cell at (dx, dy) from the object's position, or with `visibilityCheck` to the free cell that
    /// the path finder offers there where nothing hides it. The first call sets it down there at once; later
    /// ones walk.
    void GoToPlace(const BoardObject& object, int dx, int dy, bool visibilityCheck);
    /// Walks to the cell, once its path finder has found the way. When it refuses, it is set down on a free
    /// cell near where it stands, and the answer is false.
    bool GoToPosition(int x, int y);

    /// The cell under it now.
    Cell CurrentCell() const;
    /// Sets it down on the cell's middle.
    void PlaceOn(Cell cell);
    const std::deque<Cell>& Path() const { return m_Path; }

private:
    void Wake() override;
    void OnEnable() override;
    void Update() override;

    void Walk(float deltaTime);
    void Turn(Vec2 look, float maxDegrees);

    Handle<FindPath> m_FindPath;
    std::deque<Cell> m_Path;
    Handle<Animator> m_Anim;
    Handle<HedgehogPuppet> m_Body;
    /// The body's look along the board (see YawOf).
    float m_Yaw = 150;
    bool m_Init = false;
    bool m_Walk = false;
    bool m_WaitPath = false;
};

}  // namespace quoffles
