#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace quoffles {

/// Fills a scene's root node. The components wake, in the order added, once it returns.
using SceneBuilder = std::function<void(Node& root)>;

/// The loaded scenes, each a root node that bears the scene's name. A Service.
///
/// Loads and unloads are carried out in the order asked, early in a later frame. Whoever awaits a load
/// goes on after all of the scene's wakes and before any of its starts.
class Scenes {
public:
    Scenes();

    void Register(std::string name, SceneBuilder build);

    /// Adds the scene to those that are loaded. Fails for an unknown name or a builder that throws.
    StartedTask<> LoadAdditive(std::string name);
    /// Like LoadAdditive. But when it is asked for by one who has just awaited a load or an unload, it
    /// follows that at once, so nothing starts or updates between the two.
    StartedTask<> LoadNext(std::string name);
    /// Unloads every scene, then loads this one and makes it the active scene.
    StartedTask<> LoadSingle(std::string name);
    /// A scene that is not loaded counts as unloaded.
    StartedTask<> Unload(std::string name);

    bool IsLoaded(std::string_view name) const { return Find(name) != nullptr; }
    /// A loaded scene's root, or null.
    Node* Find(std::string_view name) const;

    /// The root under which to make nodes that belong nowhere else. While no scene was chosen, or the
    /// chosen one is gone, that is the earliest loaded one, and failing that Kept.
    Node& Active() const;
    /// Throws when the scene is not loaded.
    void SetActive(std::string_view name);

    /// The root of the nodes that are kept across loads. It refuses to be destroyed or given a parent.
    Node& Kept() const { return *m_Kept; }
    /// Kept, then the scenes in the order loaded.
    std::vector<Node*> Roots() const { return m_World->Children(); }

private:
    friend class Engine;

    struct Request {
        std::function<void()> work;
        std::int64_t frame;  ///< It is due in any frame after this one.
        Promise<> done;
    };

    StartedTask<> Enqueue(std::function<void()> work);
    /// A copy, since a builder may register its own name again.
    SceneBuilder BuilderOf(const std::string& name) const;
    void RunRequests();
    void BroadcastPause(bool paused) const;
    void BroadcastLowMemory() const;
    void Broadcast(const std::function<void(Component&)>& hook) const;
    void UnloadAll();
    void DestroyAll();

    std::map<std::string, SceneBuilder> m_Builders;
    std::deque<Request> m_Requests;
    std::unique_ptr<Node> m_World;  ///< The parent of the roots.
    Node* m_Kept;                   ///< One of the roots.
    Handle<Node> m_Active;
    bool m_RunningRequests = false;
};

}  // namespace quoffles
