/*
 * Keeps the tree of nodes consistent while component hooks may change it midway. For activity and
 * destruction, the flags of the whole subtree are set and the components concerned collected
 * before their hooks run. World transforms are cached: a change marks the node and what lies below
 * it stale, and the next read recomputes them through the parents. A parent's child list owns its
 * nodes, so a move hands over the unique_ptr, and destruction hands it to Lifecycle until the end
 * of the frame.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/runtime/service.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace quoffles {
namespace {

template <class T>
auto FindOwner(const std::vector<std::unique_ptr<T>>& owners, const T& target) {
    return std::ranges::find(owners, &target, &std::unique_ptr<T>::get) - owners.begin();
}

// `target` must be among `owners`, since the position found is dereferenced. Moving the pointer
// out first leaves the erase a null slot, so the object survives.
template <class T>
std::unique_ptr<T> Release(std::vector<std::unique_ptr<T>>& owners, const T& target) {
    const auto owner = owners.begin() + FindOwner(owners, target);
    std::unique_ptr<T> released = std::move(*owner);
    owners.erase(owner);
    return released;
}

}  // namespace

Node::~Node() = default;

std::string Node::Path() const {
    return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

Node& Node::AddChild(std::string name) {
    Node& child = *m_Children.emplace_back(new Node(std::move(name)));
    child.m_Parent = this;
    child.m_Active = m_Active;
    // Below a dying parent the child is born dead, with its handles emptied at once.
    child.m_Dying = m_Dying;
    if (m_Dying) child.MarkDestroyed();
    NotifyChildrenChanged();
    return child;
}

Node& Node::AddChild(std::string name, const std::function<void(Node&)>& build) {
    Node& child = AddChild(std::move(name));
    Service<Lifecycle>().Build([&] {
        try {
            build(child);
        } catch (...) {
            // Still inside Build, so the half-made child is dying before its held wakes come due.
            child.DestroyNow();
            throw;
        }
    });
    return child;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (m_Dying) return;
    RefuseIfFixed();
    // This also stops the topmost node, which has no m_Parent to read below: its whole tree lies
    // within it.
    if (parent.IsWithin(*this)) throw std::invalid_argument("Cannot put '" + Path() + "' below itself");
    if (parent.m_Dying) return DestroyNow();

    // Read before the move. It also makes this node fresh, so that MarkWorldStale below does not
    // return early and OnMoved is called.
    const Vec3 worldPosition = WorldPosition();
    Node& previous = *m_Parent;
    parent.m_Children.push_back(DetachFromParent());
    m_Parent = &parent;
    MarkWorldStale();
    std::vector<Component*> affected;
    InheritActivity(affected);

    for (Component* component : FindAllInChildren<Component>(Search::All)) {
        if (!component->m_Dying) Guarded([&] { component->OnParentChanged(); });
    }
    // After the hooks, so that it holds over one that places the node within its new parent.
    if (keep == Keep::WorldPosition) SetWorldPosition(worldPosition);
    previous.NotifyChildrenChanged();
    parent.NotifyChildrenChanged();
    for (Component* component : affected) component->Refresh();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children(m_Children.size());
    std::ranges::transform(m_Children, children.begin(), &std::unique_ptr<Node>::get);
    return children;
}

std::size_t Node::SiblingIndex() const {
    return m_Parent ? FindOwner(m_Parent->m_Children, *this) : 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    if (m_Dying || !m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    // The index counts without this node: moving A to 1 in A, B, C leaves B, C and gives B, A, C.
    // An index of 9 is cut to 2 and gives B, C, A.
    auto self = DetachFromParent();
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
    m_Parent->NotifyChildrenChanged();
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name, so a dead end in one goes on to the next.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Node::KeepAcrossLoads() {
    if (Node& kept = Service<Scenes>().Kept(); !IsWithin(kept)) SetParent(kept, Keep::WorldPosition);
}

void Node::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) == active) return;
    // All flags first, so that no hook sees a half-changed tree.
    std::vector<Component*> affected;
    InheritActivity(affected);
    if (m_Parent) m_Parent->NotifyChildrenChanged();
    for (Component* component : affected) component->Refresh();
}

void Node::InheritActivity(std::vector<Component*>& affected) {
    const bool active = m_ActiveSelf && !m_Dying && (!m_Parent || m_Parent->m_Active);
    // Children depend on m_Active and not on m_ActiveSelf. Where it stays the same, as in a
    // switched-off child of a node that wakes, the subtree needs no visit.
    if (std::exchange(m_Active, active) == active) return;
    AppendComponents(affected);
    for (const auto& child : m_Children) child->InheritActivity(affected);
}

void Node::NotifyChildrenChanged() {
    ForEach<Component>([](Component& component) {
        if (!component.m_Dying) Guarded([&] { component.OnChildrenChanged(); });
    });
}

void Node::Destroy(double seconds) {
    // Checked here as well as in DestroyNow, so that the caller gets the exception and not the end
    // of the frame.
    RefuseIfFixed();
    Service<Lifecycle>().DestroyLater(*this, seconds,
                                      [](Object& self) { static_cast<Node&>(self).DestroyNow(); });
}

void Node::DestroyChildren() {
    // Destroy only schedules, so the list does not change during the loop.
    for (const auto& child : m_Children) child->Destroy();
}

void Node::DestroyNow() {
    if (m_Dying) return;
    RefuseIfFixed();
    std::vector<Node*> nodes;
    MarkDying(nodes);

    std::vector<Component*> components;
    for (const Node* node : nodes) {
        for (const auto& component : node->m_Components) {
            if (!std::exchange(component->m_Dying, true)) components.push_back(component.get());
        }
    }
    // Separate passes let each destroy hook find the other components not yet retired. The lists
    // need not grow meanwhile: AddChild and Attach deal at once with whatever a hook adds to a
    // dying node.
    for (Component* component : components) component->Refresh();
    for (Component* component : components) component->RunDestroyHook();
    for (Component* component : components) component->Retire();
    for (Node* node : nodes) node->MarkDestroyed();

    if (!m_Parent) return;
    // m_Parent stays, for code that goes on using this node during the frame.
    Service<Lifecycle>().Bury(DetachFromParent());
    m_Parent->NotifyChildrenChanged();
}

void Node::MarkDying(std::vector<Node*>& dying) {
    // A subtree that is already dying belongs to an earlier DestroyNow, so its nodes are not
    // collected twice.
    if (std::exchange(m_Dying, true)) return;
    m_Active = false;
    dying.push_back(this);
    for (const auto& child : m_Children) child->MarkDying(dying);
}

// Needs a parent and leaves m_Parent as it was. The result is the node's sole owner, so dropping
// it frees the node at once.
std::unique_ptr<Node> Node::DetachFromParent() {
    return Release(m_Parent->m_Children, *this);
}

void Node::RefuseIfFixed() const {
    if (m_Fixed) throw std::logic_error("The root of the kept nodes can be neither moved nor destroyed");
}

// Relies on serials rising along m_Components: Attach appends and Detach keeps the order. If
// serial 1 leaves 0, 1, 2 during its visit at index 1, the search starts at 2, steps back over
// serial 2 and returns 1. `visited` must still be in memory.
std::size_t Node::IndexAfter(const Component& visited, std::size_t formerIndex) const {
    std::size_t index = std::min(formerIndex + 1, m_Components.size());
    while (index > 0 && m_Components[index - 1]->m_Serial > visited.m_Serial) --index;
    return index;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_Components.emplace_back(std::move(component));
    attached.m_Node = this;
    // Set before Admit, which may wake the component right away.
    attached.m_Serial = m_NextSerial++;
    m_ReportsMoves |= attached.m_HasOnMoved;
    if (m_Dying) return attached.Retire();
    Service<Lifecycle>().Admit(attached);
}

std::unique_ptr<Component> Node::Detach(const Component& component) {
    return Release(m_Components, component);
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", Path(), TypeName(type)));
}

void Node::SetPosition(Vec3 position) {
    if (std::exchange(m_Position, position) != position) MarkWorldStale();
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(m_Scale, scale) != scale) MarkWorldStale();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(m_Rotation, degrees) != degrees) MarkWorldStale();
}

void Node::SetWorldPosition(Vec3 position) {
    if (!m_Parent) return SetPosition(position);
    // Depth is subtracted, not transformed, because depths add up unscaled. Under an unrotated
    // parent at (10, 0), depth 2 and scale 2, the world position (30, 0, 5) becomes (10, 0, 3).
    SetPosition(
        Vec3(m_Parent->LocalToWorld().Inverse().Apply(position), position.z - m_Parent->WorldPosition().z));
}

void Node::MarkWorldStale() {
    // Whatever lies below a stale node is stale already.
    if (std::exchange(m_WorldStale, true)) return;
    if (m_ReportsMoves) {
        // OnMoved must not add or remove components of this node, since the loop runs over the
        // list itself.
        for (const auto& component : m_Components) {
            if (!component->m_Dying) component->OnMoved();
        }
    }
    for (const auto& child : m_Children) child->MarkWorldStale();
}

void Node::UpdateWorld() const {
    m_World = Affine::From(m_Position, m_Rotation, m_Scale);
    m_WorldDepth = m_Position.z;
    if (m_Parent) {
        // This call comes first because it also refreshes the parent's m_WorldDepth, read next.
        // With the whole chain above refreshed, no fresh node has a stale ancestor, which
        // MarkWorldStale relies on.
        m_World = m_Parent->LocalToWorld() * m_World;
        m_WorldDepth += m_Parent->m_WorldDepth;
    }
    m_WorldStale = false;
    ++m_WorldVersion;
}

}  // namespace quoffles
