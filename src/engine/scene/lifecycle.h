#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"

namespace quoffles {

class Component;

/// Keeps track of who is due to wake, start, update and be destroyed. Internal to the engine.
class Lifecycle {
public:
    /// Runs `build` with wakes held back. They follow when the outermost build is over.
    void Build(const std::function<void()>& build);
    /// Wakes a new component now, or after the running build.
    void Admit(Component& component);

    void OnEnabled(Component& component);
    void OnDisabled(Component& component);

    /// Calls `destroy` at the end of the frame in which `seconds` have passed, unless `target` is gone.
    void DestroyLater(Object& target, double seconds, void (*destroy)(Object&));
    /// Keeps a destroyed object's memory until the end of the frame.
    void Bury(std::unique_ptr<Object> object);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDueDestructions();
    /// Frees what is buried, each object only after the tasks that are members of it have been unwound.
    void FreeDestroyed();

private:
    struct Doomed {
        Handle<Object> target;
        double due;
        void (*destroy)(Object&);
    };

    void EndBuild();
    void CloseUpdateGaps();
    void RunHook(bool Component::* wanted, void (Component::*hook)());

    int m_Builds = 0;
    std::vector<Component*> m_Held;
    std::vector<Component*> m_Starting;
    std::vector<Component*> m_Updating;  ///< In the order enabled; null where one has left.
    bool m_HasUpdateGaps = false;
    std::vector<Doomed> m_Doomed;
    std::vector<std::unique_ptr<Object>> m_Buried;
};

}  // namespace quoffles
