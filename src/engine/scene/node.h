#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Whether a search looks at inactive nodes too.
enum class Search { ActiveOnly, All };

/// What stays the same when a node gets a new parent.
enum class Keep { LocalTransform, WorldPosition };

/// A named place in a scene. It owns its children and its components; all others hold a Handle.
/// A destroyed node's memory lasts until the end of the frame, and using it until then is harmless.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the scene down to this node, joined by "/".
    std::string Path() const;

    // ---- Hierarchy

    /// Components added to the child wake at once, unless a scene or a template is being built.
    Node& AddChild(std::string name);
    /// Makes a child from a template. Its components wake, in the order added, once `build` is over.
    Node& AddChild(std::string name, const std::function<void(Node&)>& build);

    /// Above the scenes' roots is one nameless node, whose parent is null.
    Node* Parent() const { return m_Parent; }
    /// Becomes the last child of `parent`.
    void SetParent(Node& parent, Keep keep = Keep::LocalTransform);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;

    std::size_t ChildCount() const { return m_Children.size(); }
    Node& Child(std::size_t index) const { return *m_Children.at(index); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Node*> Children() const;
    std::size_t SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(std::size_t index);

    /// The node at a path of names such as "Card/Title", active or not, or null.
    Node* Find(std::string_view path) const;

    /// Takes the node out of its scene, so that it outlives every unload.
    void KeepAcrossLoads();

    // ---- Activity and destruction

    void SetActive(bool active);
    /// The node's own flag.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// The flags of this node and of all above it.
    bool IsActive() const { return m_Active; }

    /// Destroys the node and all below it at the end of the frame in which `seconds` have passed.
    void Destroy(double seconds = 0);
    /// Destroys the present children at the end of the frame. Until then they are still there.
    void DestroyChildren();
    /// Disables every component below, runs all their destroy hooks, and only then empties their handles.
    void DestroyNow();

    // ---- Transform. Depths add up from parent to child; they are not scaled.

    Vec3 Position() const { return m_Position; }
    void SetPosition(Vec3 position);
    /// Keeps the depth.
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, m_Position.z)); }
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale);
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees);

    const Affine& LocalToWorld() const {
        if (m_WorldStale) UpdateWorld();
        return m_World;
    }
    Vec3 WorldPosition() const {
        const Vec2 origin = LocalToWorld().origin;
        return {origin, m_WorldDepth};
    }
    void SetWorldPosition(Vec3 position);
    /// Changes whenever the world transform may have, for those who cache something made from it.
    std::uint32_t WorldVersion() const {
        if (m_WorldStale) UpdateWorld();
        return m_WorldVersion;
    }

    // ---- Components. In searches T may be any base or interface of a component.

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        component.Component::template NoteHooksOf<T>();
        Attach(std::move(owned));
        return component;
    }

    /// This node's first T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// This node's first T. Throws when it has none.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissingComponent(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        AppendComponents(all);
        return all;
    }

    /// Calls `visit` with each of this node's Ts, without allocating. It may add or destroy components.
    template <class T, class Visitor>
    void ForEach(Visitor visit) const {
        for (std::size_t i = 0; i < m_Components.size();) {
            Component& component = *m_Components[i];
            if (auto* found = dynamic_cast<T*>(&component)) visit(*found);
            i = IndexAfter(component, i);
        }
    }

    /// The nearest T on this node or above it, active or not, or null.
    template <class T>
    T* FindInParents() const {
        for (const Node* node = this; node; node = node->m_Parent) {
            if (T* found = node->Get<T>()) return found;
        }
        return nullptr;
    }

    /// The first T on this node or, depth first, below it, or null.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : m_Children) {
            if (!child->IsSearched(search)) continue;
            if (T* found = child->FindInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        AppendTree(all, search);
        return all;
    }

private:
    friend class Component;
    friend class Scenes;

    explicit Node(std::string name) : m_Name(std::move(name)) {}

    bool IsSearched(Search search) const { return m_ActiveSelf || search == Search::All; }

    template <class T>
    void AppendComponents(std::vector<T*>& all) const {
        ForEach<T>([&all](T& found) { all.push_back(&found); });
    }

    template <class T>
    void AppendTree(std::vector<T*>& all, Search search) const {
        AppendComponents(all);
        for (const auto& child : m_Children) {
            if (child->IsSearched(search)) child->AppendTree(all, search);
        }
    }

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    void RefuseIfFixed() const;
    /// Where the components that follow `visited` begin, now that it may have left `formerIndex`.
    std::size_t IndexAfter(const Component& visited, std::size_t formerIndex) const;
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(const Component& component);
    std::unique_ptr<Node> DetachFromParent();
    /// Brings the flags from here down up to date, and notes the components that are due a Refresh.
    void InheritActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    void MarkDying(std::vector<Node*>& dying);
    void MarkWorldStale();
    void UpdateWorld() const;

    mutable Affine m_World;
    mutable float m_WorldDepth = 0;
    mutable std::uint32_t m_WorldVersion = 0;
    mutable bool m_WorldStale = true;
    bool m_ReportsMoves = false;  ///< A component overrides OnMoved.
    bool m_ActiveSelf = true;
    bool m_Active = true;
    bool m_Dying = false;
    bool m_Fixed = false;  ///< The root of the kept nodes, which only the engine's end destroys.
    std::uint32_t m_NextSerial = 0;

    Vec3 m_Position;
    Vec2 m_Scale{1, 1};
    float m_Rotation = 0;

    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
};

}  // namespace quoffles
