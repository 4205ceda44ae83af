/*
 * Moves an animal over the board and plays its gestures through the body's animator. GoToPosition
 * orders a path from FindPath, and Update then calls Walk each frame, which waits for the path,
 * turns the figure and steps it from cell to cell until the path is empty. m_Walk says that a walk
 * is on, m_WaitPath that its path has not been taken over yet. Positions are world points, while
 * the path consists of cells, so Isometric converts between them.
 */
#include "objects/animals/npc_behavior.h"

#include <cmath>
#include <numbers>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "board/objects/board_object.h"
#include "board/path/find_path.h"
#include "board/path/walk_ports.h"
#include "engine/animation/animator.h"
#include "engine/base/port.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "objects/hedgehog/hedgehog_puppet.h"
#include "ui/images/images.h"

namespace quoffles {
namespace {

Board* LoadedLevel() {
    const auto& loaded = Port<LoadedBoard>::Get();
    return loaded ? loaded->GetLoadedBoard() : nullptr;
}

bool LevelLoaded() {
    const auto& status = Port<LevelImportStatus>::Get();
    return status && status->IsLevelLoaded();
}

// Yaw is measured from the y axis towards x: 0 looks along (0, 1) and 90 along (1, 0).
Vec2 Forward(float yaw) {
    const float radians = yaw * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), std::cos(radians)};
}

}  // namespace

void NpcBehavior::Wake() {
    m_FindPath = GetNode().Get<FindPath>();
    if (Node* model = GetNode().Find("Model")) {
        m_Anim = model->Get<Animator>();
        m_Body = model->Get<HedgehogPuppet>();
    }
}

void NpcBehavior::OnEnable() {
    // Brings the animator back in line with m_Walk when the component is enabled again.
    if (m_Anim) m_Anim->Set(kMove, m_Walk ? 1.0f : 0.0f);
}

void NpcBehavior::Idle() {
    if (!m_Anim) return;
    // The type is set before the trigger, because the transitions that the trigger fires choose by
    // it.
    m_Anim->Set(kIdleType, 0);
    m_Anim->SetTrigger(kIdle);
}

void NpcBehavior::Greeting() {
    if (m_Walk) Stop();
    if (!m_Anim) return;
    m_Anim->Set(kIdleType, 1);
    m_Anim->SetTrigger(kIdle);
}

void NpcBehavior::Stop() {
    if (m_Anim) m_Anim->Set(kMove, 0);
    m_Walk = false;
    m_Path.clear();
}

Cell NpcBehavior::CurrentCell() const {
    return Isometric::ScreenToPos(Vec2(GetNode().WorldPosition()));
}

void NpcBehavior::PlaceOn(Cell cell) {
    const Vec3 world = Isometric::PosToScreen(Vec2(cell));
    GetNode().SetWorldPosition({world.x, world.y, FigureDepth(cell)});
}

void NpcBehavior::GoToPlace(const BoardObject& object, int dx, int dy, bool visibilityCheck) {
    Cell target = object.Position() + Cell(dx, dy);
    // The first place is taken while the animal is still hidden, before it has woken.
    if (!m_FindPath) m_FindPath = GetNode().Get<FindPath>();
    if (visibilityCheck && m_FindPath)
        target = m_FindPath->GetFreePlace(static_cast<float>(target.x), static_cast<float>(target.y), true);
    // Only the first call puts the animal down at once; later calls walk to the target.
    if (!m_Init) {
        m_Init = true;
        PlaceOn(target);
        Stop();
        return;
    }
    GoToPosition(target.x, target.y);
}

bool NpcBehavior::GoToPosition(int x, int y) {
    const Cell from = CurrentCell();
    // A speed of 0 counts as failure, since such a walk would never arrive.
    if (m_FindPath && m_FindPath->CreatePath(from, Cell(x, y)) && m_Speed > 0) {
        m_Walk = true;
        m_WaitPath = true;
        return true;
    }
    // Without a path it is set on a free place near where it stands, and false tells the caller
    // that no walk has begun.
    PlaceOn(m_FindPath
                ? m_FindPath->GetFreePlace(static_cast<float>(from.x), static_cast<float>(from.y), false)
                : from);
    return false;
}

void NpcBehavior::Update() {
    if (!LevelLoaded()) return;
    if (m_Walk) {
        Walk(Time::Delta());
        return;
    }
    if (!m_WaitPath && m_CanUseTargetBaseObjects && !m_TargetBaseObjects.empty()) {
        const std::string& kind = Service<Random>().Pick(m_TargetBaseObjects);
        if (Board* board = LoadedLevel()) {
            for (const BoardObject& object : board->GetBoardObjects(std::string_view(kind))) {
                GoToPlace(object, 0, 0, true);
                break;
            }
        }
    }
    Turn(kRestLook, kRestTurn);
}

void NpcBehavior::Walk(float deltaTime) {
    if (m_WaitPath) {
        if (!m_FindPath) {
            m_WaitPath = false;
            Stop();
            return;
        }
        if (m_FindPath->IsError()) {
            m_WaitPath = false;
            Stop();
            return;
        }
        // Until the path is ready the animal stands with Move unset, so its feet do not tread on
        // the spot.
        if (!m_FindPath->IsReady()) return;
        m_Path = m_FindPath->GetPath();
        m_WaitPath = false;
        if (m_Anim) m_Anim->Set(kMove, 1);
    }
    const Vec2 here(GetNode().WorldPosition());
    // Nearness is measured in cell coordinates, the step below in world units. Cells already
    // within kReached are dropped together, so the animal does not turn back for one it has
    // passed.
    const Vec2 at = Isometric::ScreenToPoint(here);
    while (!m_Path.empty() && glm::distance(at, Vec2(m_Path.front())) < kReached) m_Path.pop_front();
    if (m_Path.empty()) {
        Stop();
        return;
    }
    const Vec2 way = Vec2(Isometric::PosToScreen(Vec2(m_Path.front()))) - here;
    // Normalizing a vector of no length would divide by zero and spoil the position, so such a
    // frame makes no step.
    const Vec2 direction = glm::length(way) < 0.00001f ? Vec2() : glm::normalize(way);
    if (direction == Vec2()) return;
    Turn(direction, m_Speed * kWalkTurn * deltaTime);
    // The dot product is 1 when it faces its way and 0 at a right angle; below kFacing it only
    // turns, and so does not slide sideways.
    if (glm::dot(Forward(m_Yaw), direction) < kFacing) return;
    const Vec2 step = here + direction * m_Speed * deltaTime;
    // The depth is taken anew from the cell under the new point, as in PlaceOn.
    GetNode().SetWorldPosition({step.x, step.y, FigureDepth(Isometric::ScreenToPos(step))});
}

void NpcBehavior::Turn(Vec2 look, float maxDegrees) {
    // The yaw turns even without a puppet, since Walk relies on it before each step.
    m_Yaw = TurnToward(m_Yaw, YawOf(look), maxDegrees);
    if (m_Body) m_Body->Face(m_Yaw);
}

}  // namespace quoffles
