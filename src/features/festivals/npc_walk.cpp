/*
 * Moves a figure over the board, one step per Update. GoToPosition only requests a path; Update
 * waits until the finder has it, then heads for the first cell and drops cells as they are
 * reached. When none is left, Stop starts a timed turn to the standing direction. Update tests the
 * timer first, then m_Walk, then m_WaitPath. Dancing has its own flag and does not affect the
 * walk.
 */
#include "features/festivals/npc_walk.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "board/grid/isometric.h"
#include "board/path/find_path.h"
#include "engine/animation/animator.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_puppet.h"

namespace quoffles::Festivals {
namespace {

constexpr float kStopTurnSeconds = 1;
constexpr float kStopTurnDegrees = 15;
constexpr float kTurnDegreesPerUnit = 150;
constexpr float kArrivalCells = 0.5f;
/// It moves only once it faces roughly where it goes.
constexpr float kMinFacing = 0.2f;

}  // namespace

NpcWalk::NpcWalk(Animator* anim, HedgehogPuppet* body) {
    if (anim) m_Anim = *anim;
    if (body) m_Body = *body;
}

// A missing finder is not remembered: it is looked for again on the next call.
FindPath* NpcWalk::GetFindPath() {
    if (!m_FindPath) {
        if (FindPath* finder = GetNode().Get<FindPath>()) m_FindPath = *finder;
    }
    return m_FindPath.Get();
}

Cell NpcWalk::CurrentCell() const {
    return Isometric::ScreenToPos(Vec2(GetNode().WorldPosition()));
}

void NpcWalk::PlaceAt(Cell cell) {
    const Vec3 world = Isometric::PosToScreen(Vec2(cell));
    GetNode().SetWorldPosition({world.x, world.y, FigureDepth(cell)});
}

bool NpcWalk::GoToPosition(Cell to) {
    FindPath* finder = GetFindPath();
    const Cell from = CurrentCell();
    if (finder && finder->CreatePath(from, to)) {
        m_Walk = true;
        m_WaitPath = true;
        return true;
    }
    if (finder) PlaceAt(finder->GetFreePlace(static_cast<float>(from.x), static_cast<float>(from.y), false));
    return false;
}

void NpcWalk::Stop() {
    if (m_Anim) m_Anim->Set(kMove, 0);
    m_Walk = false;
    m_WaitPath = false;
    m_Path.clear();
    // While this runs, Update only turns the figure. A walk requested meanwhile keeps its flags
    // and begins afterwards.
    m_Timer = kStopTurnSeconds;
}

// An angle of 0 gives (0, 1), a quarter turn (1, 0).
void NpcWalk::SetStopAngle(float radians) {
    m_StopDirection = {std::sin(radians), std::cos(radians)};
}

void NpcWalk::StartDancing() {
    m_Dancing = true;
    if (!m_Anim) return;
    m_Anim->Set(kDanceType, 0);
    m_Anim->Set(kDancing, 1);
    m_Anim->SetTrigger(kStartDance);
}

void NpcWalk::SelectDance(int type) {
    if (m_Anim) m_Anim->Set(kDanceType, static_cast<float>(type));
}

void NpcWalk::StopDancing() {
    m_Dancing = false;
    if (!m_Anim) return;
    m_Anim->Set(kDanceType, 0);
    m_Anim->Set(kDancing, 0);
}

void NpcWalk::TurnToward(Vec2 direction, float maxDegrees) {
    // A zero direction has no angle, so the figure keeps its yaw.
    if (glm::length(direction) <= 0) return;
    m_Yaw = quoffles::TurnToward(m_Yaw, YawOf(direction), maxDegrees);
    if (m_Body) m_Body->Face(m_Yaw);
}

void NpcWalk::Update() {
    const float deltaTime = Time::Delta();
    if (m_Timer > 0) {
        m_Timer -= deltaTime;
        TurnToward(m_StopDirection, kStopTurnDegrees);
        return;
    }
    if (!m_Walk) return;
    if (m_WaitPath) {
        FindPath* finder = GetFindPath();
        if (!finder || finder->IsError()) {
            m_Walk = false;
            m_WaitPath = false;
            return;
        }
        // Still searching: the walk animation must not start before there is a path.
        if (!finder->IsReady()) return;
        m_Path = finder->GetPath();
        m_WaitPath = false;
        if (m_Anim) {
            m_Anim->SetTrigger(Hedgehog::kStartMove);
            m_Anim->Set(kMove, 1);
        }
    }
    const Vec3 here = GetNode().WorldPosition();
    // Arrival is measured in cells, while the step below is in world units.
    const Vec2 point = Isometric::ScreenToPoint(Vec2(here));
    while (!m_Path.empty() && glm::distance(point, Vec2(m_Path.front())) < kArrivalCells) m_Path.pop_front();
    if (m_Path.empty()) {
        Stop();
        return;
    }
    const Vec2 way = Vec2(Isometric::PosToScreen(Vec2(m_Path.front()))) - Vec2(here);
    // Normalizing a vector of length zero would give NaN, which would then spread into yaw and
    // position.
    const Vec2 direction = glm::length(way) < 1e-5f ? Vec2() : glm::normalize(way);
    // At speed 1 and a frame of 0.02 seconds this allows 3 degrees.
    TurnToward(direction, speed * kTurnDegreesPerUnit * deltaTime);
    // The look along the yaw, as YawOf measures it: 0 away from the camera, 90 to the right.
    const float yaw = m_Yaw * std::numbers::pi_v<float> / 180;
    const Vec2 forward{std::sin(yaw), std::cos(yaw)};
    // The dot product of unit vectors is the cosine of the angle between them, so 0.2 is about 78
    // degrees. Beyond that the figure turns on the spot in this frame.
    if (glm::dot(direction, forward) < kMinFacing) return;
    const Vec2 step = direction * speed * deltaTime;
    const Vec2 next(here.x + step.x, here.y + step.y);
    // Depth depends on the cell, so it is worked out again for the new point.
    GetNode().SetWorldPosition({next.x, next.y, FigureDepth(Isometric::ScreenToPos(next))});
}

}  // namespace quoffles::Festivals
