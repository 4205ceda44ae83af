#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/hit_shape.h"
#include "engine/scene/singleton.h"

namespace quoffles {

/// The outlines of board objects that have been built so far. A Service.
class PolygonColliderData {
public:
    /// Null for a key whose outline has not been built.
    Figure GetData(std::string_view key) const {
        const auto found = m_Figures.find(key);
        return found == m_Figures.end() ? nullptr : found->second;
    }
    /// In place of an earlier outline of the key.
    void SetData(std::string key, Figure figure) { m_Figures[std::move(key)] = std::move(figure); }

    /// Gives the HitShape of `collisionLayer`, which it adds if need be, the outline of the sprites below its
    /// sibling `visualLayer`. Objects with one `cacheKey` share an outline while they show the same clips.
    ///
    /// False, with nothing changed, while a sprite is missing, or with `tryFast` when the outline is not
    /// built yet. Where nothing shown is solid, the outline is empty, and nothing there can be tapped.
    bool CreateCollider(std::string_view cacheKey, const Node& visualLayer, Node& collisionLayer,
                        bool tryFast);

private:
    std::map<std::string, Figure, std::less<>> m_Figures;
};

/// Gives board objects their hit shapes, and builds at most one new outline in a frame.
class PolygonColliders final : public Singleton<PolygonColliders> {
public:
    /// At once if the outline is known, else in a later frame. It replaces an earlier request for the layer.
    void CreateCollider(std::string cacheKey, Node& visualLayer, Node& collisionLayer);

private:
    struct Request {
        std::string cacheKey;
        Handle<Node> visualLayer;
        Handle<Node> collisionLayer;
        const Node* address;  ///< Of the collision layer, which may be gone.
    };
    using Queue = std::list<Request>;

    void Update() override;
    Queue::iterator Drop(Queue::iterator request);

    Queue m_Queue;
    std::unordered_map<const Node*, Queue::iterator> m_Queued;
};

}  // namespace quoffles
