#pragma once

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace quoffles {

/// The handlers that heard a gesture begin, and so are owed its end. Internal to the input system.
template <class Handler>
class Audience {
public:
    /// Nobody.
    Audience() = default;
    /// The live handlers of `node`, which may be null.
    explicit Audience(Node* node) : m_Node(node) {
        if (!node) return;
        for (Component* component : node->GetAll<Component>()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component)) m_Members.emplace_back(component);
        }
    }

    /// Null for nobody, and once the node is destroyed.
    Node* GetNode() const { return m_Node.Get(); }

    /// Reaches those that are still live.
    template <class Method, class... Args>
    void Tell(Method method, Args... args) const {
        // A copy, because a handler may end the gesture.
        for (const auto members = m_Members; const Handle<Component>& member : members) {
            if (member && member->IsLive()) Call(*member, method, args...);
        }
    }

    /// Reaches those that still exist, and leaves nobody.
    template <class Method, class... Args>
    void Dismiss(Method method, Args... args) {
        for (const auto members = std::exchange(*this, {}).m_Members; const auto& member : members) {
            if (member) Call(*member, method, args...);
        }
    }

private:
    template <class Method, class... Args>
    static void Call(Component& member, Method method, const Args&... args) {
        Guarded([&] { (dynamic_cast<Handler&>(member).*method)(args...); });
    }

    Handle<Node> m_Node;
    std::vector<Handle<Component>> m_Members;
};

}  // namespace quoffles
