/*
 * Runs the per-frame passes over components and delays their destruction until it can do no harm
 * to a pass under way. Component reports when it goes live or stops, which fills the lists for
 * Start and the updates, and the engine calls the passes in frame order. Hooks may change these
 * lists while they are being walked, so the loops go by index and removal leaves gaps or waits.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/component.h"
#include "engine/tasks/scheduler.h"

namespace quoffles {

void Lifecycle::Build(const std::function<void()>& build) {
    ++m_Builds;
    try {
        build();
    } catch (...) {
        // The count must fall on failure too, or later components would be held for good.
        EndBuild();
        throw;
    }
    EndBuild();
}

void Lifecycle::EndBuild() {
    // Builds may nest, and only the end of the outermost one releases what was held.
    if (--m_Builds > 0) return;
    const auto held = std::exchange(m_Held, {});
    // All are released before the first Refresh, because one component's Wake may change another,
    // whose own Refresh would return early if it were still held.
    for (Component* component : held) component->m_Held = false;
    for (Component* component : held) component->Refresh();
}

void Lifecycle::Admit(Component& component) {
    component.m_Held = m_Builds > 0;
    if (component.m_Held) m_Held.push_back(&component);
    component.Refresh();
}

void Lifecycle::OnEnabled(Component& component) {
    if (!component.m_Started) m_Starting.push_back(&component);
    if (!component.m_HasUpdate && !component.m_HasLateUpdate) return;
    component.m_UpdateSlot = static_cast<std::int32_t>(m_Updating.size());
    m_Updating.push_back(&component);
}

void Lifecycle::OnDisabled(Component& component) {
    if (component.m_UpdateSlot < 0) return;
    // Leaves a gap instead of erasing, so the other slots stay right and a running pass skips
    // nobody. With A, B, C and B disabled, C keeps slot 2 until CloseUpdateGaps moves it to 1.
    m_Updating[std::exchange(component.m_UpdateSlot, -1)] = nullptr;
    m_HasUpdateGaps = true;
}

void Lifecycle::DestroyLater(Object& target, double seconds, void (*destroy)(Object&)) {
    // Due in game time, so the scale stretches the delay. With 0 seconds it is due at the end of
    // this same frame.
    m_Doomed.push_back({target, Time::Now() + seconds, destroy});
}

void Lifecycle::Bury(std::unique_ptr<Object> object) {
    m_Buried.push_back(std::move(object));
}

void Lifecycle::RunStarts() {
    // By index: what a Start enables starts in this pass too.
    for (std::size_t i = 0; i < m_Starting.size(); ++i) {
        Component& component = *m_Starting[i];
        // A component disabled and enabled again before its Start is listed twice, and m_Started
        // makes the second entry do nothing. One that is not live here is listed again when it is
        // next enabled.
        if (component.m_Live && !std::exchange(component.m_Started, true))
            Guarded([&] { component.Start(); });
    }
    m_Starting.clear();
}

void Lifecycle::RunUpdates() {
    if (std::exchange(m_HasUpdateGaps, false)) CloseUpdateGaps();
    RunHook(&Component::m_HasUpdate, &Component::Update);
}

void Lifecycle::RunLateUpdates() {
    RunHook(&Component::m_HasLateUpdate, &Component::LateUpdate);
}

void Lifecycle::CloseUpdateGaps() {
    std::erase(m_Updating, nullptr);
    std::int32_t slot = 0;
    for (Component* component : m_Updating) component->m_UpdateSlot = slot++;
}

void Lifecycle::RunHook(bool Component::* wanted, void (Component::*hook)()) {
    // The count is taken beforehand, so components enabled during the pass wait for the next one.
    for (std::size_t i = 0, count = m_Updating.size(); i < count; ++i) {
        Component* component = m_Updating[i];
        if (component && component->*wanted && component->m_Started) Guarded([&] { (component->*hook)(); });
    }
}

void Lifecycle::RunDueDestructions() {
    // By index: what a destroy hook dooms goes in this frame too.
    for (std::size_t i = 0; i < m_Doomed.size(); ++i) {
        // A copy, because a destroy hook may add to m_Doomed and move its elements.
        const Doomed doomed = m_Doomed[i];
        if (doomed.target && Time::HasReached(Time::Now(), doomed.due)) doomed.destroy(*doomed.target);
    }
    std::erase_if(m_Doomed, [](const Doomed& doomed) { return !doomed.target; });
}

void Lifecycle::FreeDestroyed() {
    // Unwinding a task or running a destructor may destroy more, as a pool does with its nodes.
    do {
        // Taken out first, so that whatever is buried meanwhile lands in a fresh list and brings
        // another round. The objects are freed at the end of the loop body, after the orphaned
        // tasks are cancelled and m_Starting has dropped its pointers to them.
        const auto buried = std::exchange(m_Buried, {});
        Service<Scheduler>().CancelOrphans();
        std::erase_if(m_Starting, [](const Component* component) { return component->IsDestroyed(); });
    } while (!m_Buried.empty());
}

}  // namespace quoffles
