/*
 * Moves a component between its states and calls the hooks that belong to each change. Refresh
 * compares the flags with the state last reported, so callers change a flag or the node and then
 * call it. Lifecycle keeps the lists for starting and updating and holds the memory of what was
 * destroyed.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/runtime/service.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"

namespace quoffles {

std::string Component::ToString() const {
    return fmt::format("{} ({})", m_Node ? m_Node->Name() : "", TypeName(typeid(*this)));
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled && m_Node) Refresh();
}

void Component::Destroy(double seconds) {
    Service<Lifecycle>().DestroyLater(*this, seconds,
                                      [](Object& self) { static_cast<Component&>(self).DestroyNow(); });
}

// m_Dying is set first, so a second call from within a hook returns at once and Refresh sees a
// component that is no longer live. OnDisable thus precedes OnDestroy, and Bury keeps the memory
// for callers still on the stack.
void Component::DestroyNow() {
    if (std::exchange(m_Dying, true)) return;
    Refresh();
    RunDestroyHook();
    Retire();
    Service<Lifecycle>().Bury(m_Node->Detach(*this));
}

StartedTask<> Component::StartRoutine(Routine routine) {
    // The cancelled routine still goes to Start, so the caller gets a task back in either case.
    if (m_Dying || !m_Node || !m_Node->IsActive()) routine.Cancel();
    return m_Routines.Start(std::move(routine));
}

void Component::Refresh() {
    // Stands before the test of m_Held, so routines stop even when the node is deactivated inside
    // Wake.
    if (m_Dying || !m_Node->IsActive()) m_Routines.CancelAll();
    if (m_Held) return;

    if (!m_Awake) {
        if (m_Dying || !m_Node->IsActive()) return;
        m_Awake = true;
        // Held, so that nothing it does to itself brings OnEnable before Wake is over.
        m_Held = true;
        Guarded([this] { Wake(); });
        m_Held = false;
    }

    const bool live = m_Enabled && !m_Dying && m_Node->IsActive();
    // m_Live changes before the hook runs, so a nested Refresh compares with the new state and
    // does not repeat the hook.
    if (std::exchange(m_Live, live) == live) return;
    if (live) {
        Service<Lifecycle>().OnEnabled(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Service<Lifecycle>().OnDisabled(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::RunDestroyHook() {
    m_Tasks.CancelAll();
    if (m_Awake) Guarded([this] { OnDestroy(); });
}

void Component::Retire() {
    m_Dying = true;
    MarkDestroyed();
}

}  // namespace quoffles
