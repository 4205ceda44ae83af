/*
 * Queues scene loads and unloads and carries them out in RunRequests, each settling the task its
 * caller was given. Scenes are children of one nameless top node, next to the kept root, which
 * lookups and unloading pass over. A request carries the frame it was made in and waits for a
 * later one, except that LoadNext can join a run in progress.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/lifecycle.h"

namespace quoffles {

// m_World must be declared before m_Kept, which is made from it.
Scenes::Scenes() : m_World(new Node("")), m_Kept(&m_World->AddChild("kept")) {
    m_Kept->m_Fixed = true;
}

void Scenes::Register(std::string name, SceneBuilder build) {
    m_Builders.insert_or_assign(std::move(name), std::move(build));
}

StartedTask<> Scenes::LoadAdditive(std::string name) {
    // The builder is looked up when the request runs, so an unknown name fails the task and not
    // this call.
    return Enqueue([this, name] { m_World->AddChild(name, BuilderOf(name)); });
}

StartedTask<> Scenes::LoadNext(std::string name) {
    const StartedTask<> load = LoadAdditive(std::move(name));
    if (m_RunningRequests) {
        // Frame 0 makes the request due in the present run, and the rotation puts it first: B, C,
        // new becomes new, B, C.
        m_Requests.back().frame = 0;
        std::ranges::rotate(m_Requests, m_Requests.end() - 1);
    }
    return load;
}

StartedTask<> Scenes::LoadSingle(std::string name) {
    return Enqueue([this, name] {
        // Looked up before anything is unloaded, so an unknown name leaves the loaded scenes in
        // place.
        const SceneBuilder build = BuilderOf(name);
        UnloadAll();
        m_World->AddChild(name, build);
    });
}

StartedTask<> Scenes::Unload(std::string name) {
    return Enqueue([this, name] {
        if (Node* root = Find(name)) root->DestroyNow();
    });
}

Node* Scenes::Find(std::string_view name) const {
    // Not Node::Find: a scene's name may hold a slash.
    for (const auto& root : m_World->m_Children) {
        if (root.get() != m_Kept && root->Name() == name) return root.get();
    }
    return nullptr;
}

Node& Scenes::Active() const {
    // The handle empties when the chosen root is destroyed, and the first remaining scene takes
    // over.
    if (m_Active) return *m_Active;
    for (const auto& root : m_World->m_Children) {
        if (root.get() != m_Kept) return *root;
    }
    return Kept();
}

void Scenes::SetActive(std::string_view name) {
    Node* root = Find(name);
    if (!root) throw std::invalid_argument(fmt::format("The scene '{}' is not loaded", name));
    m_Active = root;
}

StartedTask<> Scenes::Enqueue(std::function<void()> work) {
    return m_Requests.emplace_back(std::move(work), Time::FrameCount()).done.GetTask();
}

SceneBuilder Scenes::BuilderOf(const std::string& name) const {
    const auto found = m_Builders.find(name);
    if (found == m_Builders.end()) throw std::invalid_argument(fmt::format("There is no scene '{}'", name));
    return found->second;
}

void Scenes::RunRequests() {
    m_RunningRequests = true;
    // Work queued during this run bears the current frame and ends the loop: a request made in
    // frame 7 runs in frame 8 at the earliest.
    while (!m_Requests.empty() && m_Requests.front().frame < Time::FrameCount()) {
        const Request request = std::move(m_Requests.front());
        // Taken off before its work runs, since that may queue more requests.
        m_Requests.pop_front();
        try {
            request.work();
        } catch (...) {
            request.done.Reject(std::current_exception());
        }
        request.done.Resolve();
    }
    m_RunningRequests = false;
}

void Scenes::BroadcastPause(bool paused) const {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Scenes::BroadcastLowMemory() const {
    Broadcast([](Component& component) { component.OnLowMemory(); });
}

void Scenes::Broadcast(const std::function<void(Component&)>& hook) const {
    for (Component* component : m_World->FindAllInChildren<Component>()) {
        // Checked again for each component, because an earlier hook may have destroyed or
        // deactivated it since the list was made.
        if (component->m_Awake && !component->m_Dying && component->GetNode().IsActive()) {
            Guarded([&] { hook(*component); });
        }
    }
}

void Scenes::UnloadAll() {
    // Latest first, since a scene relies on those loaded before it.
    const std::vector<Node*> roots = Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (*root != m_Kept) (*root)->DestroyNow();
    }
}

void Scenes::DestroyAll() {
    m_Requests.clear();
    UnloadAll();
    // This reaches the kept root too: m_Fixed is checked just on the node that DestroyNow is
    // called on.
    m_World->DestroyNow();
    // The kept nodes are freed with the rest, ahead of the services. Those find a dead root in their place.
    Service<Lifecycle>().Bury(m_Kept->DetachFromParent());
    m_Kept = &m_World->AddChild("kept");
}

}  // namespace quoffles
