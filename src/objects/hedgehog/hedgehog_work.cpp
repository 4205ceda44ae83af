/*
 * Takes the hedgehog through a queue of objects and performs the steps of their tasks. AddAction
 * queues an object, GotoAction walks or warps him to the front one, StartAction takes it off the
 * queue, and WorkRoutine runs its task and then turns to the next. An object stays in
 * m_ActionObject during the walk, which m_GoToAction marks, and moves to m_ExecutingTaskObject
 * when the work starts. CancelActions empties these, and a running routine notices after its
 * current wait.
 */
#include <algorithm>

#include "board/path/find_path.h"
#include "engine/animation/motion.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "objects/active/active_object.h"
#include "objects/active/board_ports.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_puppet.h"
#include "objects/scene/game_scene_port.h"
#include "objects/tasks/task.h"
#include "ui/sound/sound_proxy.h"

// The hedgehog's queue of work: he goes to each object in turn and performs its scheduled steps.

namespace quoffles {
namespace {

void HideCancelButton() {
    if (const auto& scene = Port<IGameScene>::Get()) scene->HideCancelActionsButton();
}

struct Shake {
    float seconds;
    float strength;
    int vibrato;
};

/// The blows that shake what they hit.
std::optional<Shake> ShakeOf(std::string_view action) {
    if (action == "axe" || action == "pickaxe") return Shake{0.3f, 0.05f, 10};
    if (action == "saw") return Shake{3, 0.1f, 100};
    return std::nullopt;
}

}  // namespace

void Hedgehog::AddAction(ActiveObject& object) {
    // Read before the object is queued, since afterwards the queue is never empty. If he is busy,
    // the object just waits for WorkRoutine to reach it.
    const bool idle = m_ActionObject.empty() && !m_ExecutingTaskObject;
    // The object in work needs no second place: its routine asks for the assigned task again
    // before each step.
    if (!ContainsAction(object) && m_ExecutingTaskObject.Get() != &object)
        m_ActionObject.emplace_back(object);
    if (!idle) return;
    GotoAction();
    if (const auto& scene = Port<IGameScene>::Get()) scene->ShowCancelActionsButton();
}

bool Hedgehog::IsInAction() const {
    return !m_ActionObject.empty() || m_GoToAction || m_ExecutingTaskObject;
}

bool Hedgehog::ContainsAction(const ActiveObject& object) const {
    return std::ranges::any_of(m_ActionObject,
                               [&](const Handle<ActiveObject>& queued) { return queued.Get() == &object; });
}

void Hedgehog::GotoAction() {
    m_GoToAction = false;
    // Objects that went while they waited are passed over.
    while (!m_ActionObject.empty() && !m_ActionObject.front()) m_ActionObject.pop_front();
    if (m_ActionObject.empty()) return;
    // Left in the queue until StartAction, so that AddAction does not take him for idle on the
    // way.
    ActiveObject& object = *m_ActionObject.front();
    const IActiveObjectTask* task = object.AssignedTask();
    const Vec2 way = Vec2(object.GetNode().WorldPosition()) - Vec2(WorldPosition());
    // He walks if the task allows it, the straight distance is short enough and there is a path
    // finder; otherwise he warps and starts at once.
    if (task && !task->WrapToAssignedObject() && glm::length(way) <= kMaxWalkDistance && m_FindPath) {
        GoToPlace(Vec2(m_FindPath->GetWorkPlace(object)), false);
        m_GoToAction = true;
        return;
    }
    WarpToAction(object);
}

void Hedgehog::WarpToAction(ActiveObject& object) {
    WarpTo(m_FindPath ? m_FindPath->GetWorkPlace(object) : object.Position(), false);
    StartAction();
}

void Hedgehog::StartAction() {
    while (!m_ActionObject.empty() && !m_ActionObject.front()) m_ActionObject.pop_front();
    if (m_ActionObject.empty()) return;
    const Handle<ActiveObject> object = m_ActionObject.front();
    m_ActionObject.pop_front();
    // Set before the routine starts, because the routine checks that this is still its object.
    m_ExecutingTaskObject = object;
    // The new serial tells any older routine that its turn is over.
    StartRoutine(WorkRoutine(object, ++m_WorkSerial));
}

Routine Hedgehog::WorkRoutine(Handle<ActiveObject> object, int serial) {
    // False once newer work has begun, the object has gone or a cancel has cleared
    // m_ExecutingTaskObject. Any of these can happen during a wait, so it is asked again after the
    // wait for a step.
    const auto mine = [this, &object, serial] {
        return serial == m_WorkSerial && object && m_ExecutingTaskObject.Get() == object.Get();
    };
    Stop(false);
    std::string animation;
    bool failed = false;
    for (;;) {
        // A task that completed may have been followed by another, which new taps schedule steps of.
        const std::shared_ptr<IActiveObjectTask> task = object ? object->AssignedTaskPtr() : nullptr;
        // The shared pointer keeps the task alive through the waits below, even if the object is
        // given another.
        if (!task || !task->Active() || !mine()) break;
        if (IsFrozen() || m_IsMove) {
            if (!animation.empty()) StopAnimationAction(animation);
            co_await Until([this] { return !IsFrozen() && !m_IsMove; });
        }
        if (const std::string next = task->Animation(); next != animation) {
            if (!animation.empty()) StopAnimationAction(animation);
            animation = next;
        }
        StartAnimationAction(animation);
        co_await Seconds(kStepSeconds);
        // Cancelled meanwhile: nothing is pending, and nothing failed.
        if (!mine() || !task->Active()) break;
        // One step for each kStepSeconds of animation, performed at the end of that time, so a
        // cancel before then costs no step.
        if (!task->Execute()) {
            failed = true;
            break;
        }
    }
    if (!animation.empty()) StopAnimationAction(animation);
    Stop(false);
    // A cancel has hidden the button already, and newer work is not this routine's to end.
    if (serial != m_WorkSerial) co_return;
    // A cancel leaves null here while the object still exists. If the object itself has gone, both
    // sides are null and this does not count as a cancel.
    const bool cancelled = m_ExecutingTaskObject.Get() != object.Get();
    m_ExecutingTaskObject = nullptr;
    m_GoToAction = false;
    while (!m_ActionObject.empty() && !m_ActionObject.front()) m_ActionObject.pop_front();
    // The next object is tried even after a failed step; the button stays up as long as there is
    // work.
    if (!m_ActionObject.empty()) {
        GotoAction();
        co_return;
    }
    if (!failed && !cancelled) HideCancelButton();
    Stop(false);
}

void Hedgehog::CancelActions() {
    bool cancelled = true;
    if (ActiveObject* working = m_ExecutingTaskObject.Get()) {
        // The object may refuse. Then its work goes on with the button still shown, and only the
        // waiting objects are dropped.
        cancelled = working->CancelAction(false);
        if (cancelled) m_ExecutingTaskObject = nullptr;
    }
    m_GoToAction = false;
    for (const Handle<ActiveObject>& queued : m_ActionObject) {
        if (queued) queued->CancelAction(false);
    }
    m_ActionObject.clear();
    if (cancelled) Stop(false);
    m_Path.clear();
    if (cancelled) HideCancelButton();
}

void Hedgehog::ShowFX(std::string_view name) {
    ActiveObject* working = m_ExecutingTaskObject.Get();
    if (!working) return;
    for (const AnimationActionData& data : m_AnimationActionData) {
        // The first entry with this trigger decides, and a looped sound is not played from here.
        if (data.baseTrigger != name) continue;
        if (!data.sfx.empty() && !data.loop && SoundProxy::HasInstance())
            SoundProxy::Instance()->PlaySFX(Sound::KeyOf(Service<Random>().Pick(data.sfx)), 1);
        break;
    }
    if (const std::optional<Shake> shake = ShakeOf(name)) {
        // Ends the shake in progress before the next begins, so that two never move the node at
        // once.
        if (m_FxTweener.IsAlive()) m_FxTweener.Complete();
        m_FxTweener = Tween::Play(*this, Motion::ShakePosition(working->GetNode(), shake->strength,
                                                               shake->seconds, shake->vibrato, 0));
    }
}

void Hedgehog::UpdateMode() {
    const InteractionMode mode = CurrentInteractionMode();
    // He would stand in the way of what is being placed.
    const bool hidden = mode == InteractionMode::ADD_BUILDING || mode == InteractionMode::MOVE_OBJECT;
    // The puppet is touched only when the answer changes.
    if (hidden == m_HiddenByMode) return;
    m_HiddenByMode = hidden;
    if (m_Puppet) m_Puppet->SetShown(!hidden);
}

}  // namespace quoffles
