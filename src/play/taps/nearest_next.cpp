// After the player has acted on an object, the selection may move on to the nearest one that needs the
// same treatment, with a pan of the camera.

#include <cmath>
#include <limits>

#include "board/grid/board.h"
#include "board/grid/isometric.h"
#include "economy/player/player.h"
#include "objects/active/active_object.h"
#include "objects/garbage/garbage.h"
#include "objects/tasks/task.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "play/modes/mode_manager.h"
#include "play/taps/action_manager.h"

namespace quoffles {
namespace {

using Mode = ModeManager::Mode;

Board* LoadedBoardOrNull() {
    return ImportLevel::HasInstance() ? ImportLevel::Instance()->GetBoard() : nullptr;
}

bool IsEventGarbage(const ActiveObject& obj) {
    const auto* garbage = dynamic_cast<const Garbage*>(&obj);
    return garbage && garbage->IsEventGarbage();
}

}  // namespace

// In PLANT mode the candidates are the ready seedbeds, and finding none ends the mode. Otherwise
// the object must first have its work fully scheduled, and finding none changes nothing.
void ActionManager::FindNearestObject(ActiveObject& obj) {
    Board* board = LoadedBoardOrNull();
    if (!board) return;
    if (CurrentMode() == Mode::PLANT) {
        if (m_BusySearching) return;
        if (!SelectNearestObject(obj, SeedbedsReadyForPlant(*board), {})) {
            if (const auto modes = ModeManager::Instance()) modes->ExitCurrentMode();
        }
        return;
    }
    const std::string actionType = obj.ActionType();
    const bool eventGarbage = IsEventGarbage(obj);
    if (m_BusySearching) return;
    const std::optional<Progress> scheduled = obj.GetTaskScheduledProgress();
    // An object without scheduled progress stops here, and so does one at 9 of 10, which gives
    // 0.9; 10 of 10 gives 1 and goes on to the search.
    if (!scheduled || scheduled->Fraction() <= 0.99f) return;

    std::vector<ActiveObject*> alike;
    for (ActiveObject& candidate : board->GetBoardObjectsOf<ActiveObject>()) {
        // typeid compares the exact run-time classes, so an object of a derived class does not
        // count as alike.
        if (typeid(candidate) == typeid(obj)) alike.push_back(&candidate);
    }
    // Event garbage leads only to event garbage, while any other object puts no such limit on the
    // next one. The filter runs only during this call, so it may hold actionType by reference.
    SelectNearestObject(obj, alike, [&actionType, eventGarbage](ActiveObject& candidate) {
        const IActiveObjectTask* task = candidate.AssignedTask();
        const bool needsWork = !task || task->Scheduled() != task->GetProgress().total;
        return needsWork && candidate.ActionType() == actionType &&
               (!eventGarbage || IsEventGarbage(candidate));
    });
}

// True means that a candidate exists, not that it was selected: with finger touch, or without a
// view, the selection stays as it is. Callers end their mode only on false.
bool ActionManager::SelectNearestObject(ActiveObject& base, const std::vector<ActiveObject*>& candidates,
                                        const std::function<bool(ActiveObject&)>& filter) {
    const bool anyDistance = CurrentMode() == Mode::PLANT;
    ActiveObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (ActiveObject* candidate : candidates) {
        if (candidate == &base || !IsOnUnlockedArea(*candidate) || !candidate->CanSelect()) continue;
        const Vec2 d(candidate->Position() - base.Position());
        // The limit uses the plain distance; the weighted one below only ranks what has passed.
        // PLANT mode has no limit, so a ready bed anywhere on unlocked ground keeps the planting
        // going.
        if (!anyDistance && glm::length(d) >= kNearestDistance) continue;
        if (filter && !filter(*candidate)) continue;
        // Across the screen counts double: what lies to the side is further to reach by eye.
        const float weighted = std::sqrt(4 * d.x * d.x + d.y * d.y);
        // An offset of (3, 0) weighs 6 and one of (0, 5) weighs 5, so the second wins although it
        // is further away. On a tie the earlier candidate stays.
        if (weighted < best) {
            best = weighted;
            nearest = candidate;
        }
    }
    if (!nearest) return false;
    const bool fingerTouch =
        Player::HasInstance() && Player::Instance()->GetControlMode() == ControlMode::FingerTouch;
    AreaManager* view = AreaManager::Instance().Get();
    if (fingerTouch || !view) return true;

    // Set before ShowTarget, whose callback clears it; set afterwards, it would stay on for good
    // if the callback had already run. Until then GeneralClick and further searches do nothing.
    m_BusySearching = true;
    SelectObject(nullptr, true);
    const Vec3 target = nearest->GetNode().WorldPosition() + Vec3(0, 0.2f, 0);
    // The callback may run after the manager or the object has gone, hence the handles. A pan that
    // does not arrive still clears the flag but selects nothing.
    view->ShowTarget(
        target, false,
        [self = Handle<ActionManager>(this), next = Handle<ActiveObject>(nearest)](bool arrived) {
            if (!self) return;
            self->m_BusySearching = false;
            if (arrived && next) self->SelectObject(next.Get(), true);
        });
    return true;
}

}  // namespace quoffles
