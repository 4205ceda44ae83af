#pragma once

#include <cstdint>
#include <string>

#include "engine/base/object.h"
#include "engine/tasks/task.h"

namespace quoffles {

class Node;

/// A piece of behaviour on a Node, made by Node::Add. Its node is known once the constructor is over.
///
/// Every hook is a failure boundary. Wake comes when the node is first active, enabled or not, and
/// OnDestroy only to those that woke. Start comes once, before the first Update, while enabled.
/// A component that overrides neither Update nor LateUpdate costs nothing per frame. The destructor runs
/// while the node is being freed and must leave it alone: clean up in OnDestroy.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }
    /// The node's name and the component's type, for messages.
    std::string ToString() const;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    /// Between OnEnable and OnDisable: enabled, awake and on an active node.
    bool IsLive() const { return m_Live; }

    /// Destroys this component alone at the end of the frame in which `seconds` have passed.
    void Destroy(double seconds = 0);
    /// The memory stays until the end of the frame.
    void DestroyNow();

    /// Runs `routine` up to its first wait. It stops when the node is deactivated or the component is
    /// destroyed, but not when the component is disabled. On an inactive node it never runs.
    StartedTask<> StartRoutine(Routine routine);
    void StopAllRoutines() { m_Routines.CancelAll(); }

    /// Like StartRoutine for work that must not depend on being shown: it stops only at destruction.
    template <class T>
    StartedTask<T> StartTask(Task<T> task) {
        if (m_Dying) task.Cancel();
        return m_Tasks.Start(std::move(task));
    }

protected:
    /// False only in the constructor.
    bool HasNode() const { return m_Node != nullptr; }

    virtual void Wake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These two reach every awake component of an active node.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnLowMemory() {}

    // These three reach every component, awake or not, until its destruction begins.
    /// The node, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child of the node came, went, moved among its siblings or had its own active flag changed.
    virtual void OnChildrenChanged() {}
    /// The node's world transform is out of date. It comes in the middle of the change, so only take
    /// note, and it does not come again until somebody has read the transform.
    virtual void OnMoved() noexcept {}

private:
    friend class Node;
    friend class Lifecycle;
    friend class Scenes;

    // An override that is private to T fails the requirement as well, which is the answer we want.
    template <class T>
    void NoteHooksOf() {
        using Inherited = void (Component::*)();
        m_HasUpdate = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
        m_HasLateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
        m_HasOnMoved =
            !requires { requires std::same_as<decltype(&T::OnMoved), decltype(&Component::OnMoved)>; };
    }

    /// Runs whichever of Wake, OnEnable and OnDisable the flags now call for.
    void Refresh();
    void RunDestroyHook();
    void Retire();

    Node* m_Node = nullptr;
    TaskGroup m_Routines;
    TaskGroup m_Tasks;
    std::uint32_t m_Serial = 0;  ///< Grows along its node's list of components.
    std::int32_t m_UpdateSlot = -1;
    bool m_HasUpdate = false;
    bool m_HasLateUpdate = false;
    bool m_HasOnMoved = false;
    bool m_Enabled = true;
    bool m_Held = false;  ///< Its scene or template is still being built, or it is inside Wake.
    bool m_Awake = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Dying = false;
};

}  // namespace quoffles
