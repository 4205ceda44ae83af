#pragma once

#include <deque>

#include "core/level/cell.h"
#include "engine/scene/component.h"

namespace quoffles {
class Animator;
class FindPath;
class HedgehogPuppet;
}  // namespace quoffles

namespace quoffles::Festivals {

/// How a party guest walks the board: it asks its path finder for a way, follows it cell by cell while
/// turning toward where it goes, and on arrival turns to the direction it was told to stand in. It also
/// starts and stops the guest's dancing.
class NpcWalk final : public Component {
public:
    /// The animator's parameters.
    static constexpr char kMove[] = "Move";
    static constexpr char kDanceType[] = "DanceType";
    static constexpr char kDancing[] = "Dancing";
    static constexpr char kStartDance[] = "StartDance";
    /// The dance figures, 0 to kDanceFigures - 1.
    static constexpr int kDanceFigures = 7;

    /// `anim` and `body` may be null: such a guest walks and dances unseen.
    NpcWalk(Animator* anim, HedgehogPuppet* body);

    /// From the cell under it to `to`. False, with the guest put at once on the free cell nearest its own,
    /// when no search could start.
    bool GoToPosition(Cell to);
    void Stop();
    /// The direction to face when standing, from an angle in radians: (sin, cos) on the world's plane.
    void SetStopAngle(float radians);
    void SetStopDirection(Vec2 direction) { m_StopDirection = direction; }
    /// Puts it on a cell at once.
    void PlaceAt(Cell cell);

    void StartDancing();
    void SelectDance(int type);
    void StopDancing();

    bool IsWalk() const { return m_Walk; }
    bool IsDancing() const { return m_Dancing; }
    /// Fetched from its node on first use; null without one.
    FindPath* GetFindPath();
    Cell CurrentCell() const;

    /// World units a second; it also scales turning.
    float speed = 1;

private:
    void Update() override;
    void TurnToward(Vec2 direction, float maxDegrees);

    Handle<Animator> m_Anim;
    Handle<HedgehogPuppet> m_Body;
    Handle<FindPath> m_FindPath;
    std::deque<Cell> m_Path;
    bool m_Walk = false;
    bool m_WaitPath = false;
    bool m_Dancing = false;
    float m_Timer = 0;
    float m_Yaw = 180;
    Vec2 m_StopDirection{0.5f, -1};
};

}  // namespace quoffles::Festivals
