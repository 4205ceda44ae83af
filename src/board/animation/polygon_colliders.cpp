#include "board/animation/polygon_colliders.h"

#include "engine/base/log.h"
#include "engine/runtime/service.h"

namespace quoffles {

bool PolygonColliderData::CreateCollider(std::string_view cacheKey, const Node& visualLayer,
                                         Node& collisionLayer, bool tryFast) {
    Figure figure;
    if (const auto cached = m_Figures.find(cacheKey); cached != m_Figures.end()) {
        figure = cached->second;
    } else {
        if (tryFast) return false;
        figure = FigureOfSprites(visualLayer, collisionLayer);
        // Null while a sprite is missing. Empty when nothing shown is solid, such as a shadow alone: that
        // holds for as long as the key, since another look comes with a key of its own, and the layer is
        // left with nothing to tap.
        if (!figure) return false;
        m_Figures.emplace(std::string(cacheKey), figure);
        Log::Info("Built the outline of {}", cacheKey);
    }
    collisionLayer.GetOrAdd<HitShape>().SetFigure(std::move(figure));
    return true;
}

void PolygonColliders::CreateCollider(std::string cacheKey, Node& visualLayer, Node& collisionLayer) {
    if (const auto queued = m_Queued.find(&collisionLayer); queued != m_Queued.end()) Drop(queued->second);
    if (Service<PolygonColliderData>().CreateCollider(cacheKey, visualLayer, collisionLayer, true)) return;
    m_Queue.push_back({std::move(cacheKey), visualLayer, collisionLayer, &collisionLayer});
    m_Queued[&collisionLayer] = std::prev(m_Queue.end());
}

PolygonColliders::Queue::iterator PolygonColliders::Drop(Queue::iterator request) {
    m_Queued.erase(request->address);
    return m_Queue.erase(request);
}

void PolygonColliders::Update() {
    if (m_Queue.empty()) return;
    for (auto request = m_Queue.begin(); request != m_Queue.end();) {
        Node* visual = request->visualLayer.Get();
        Node* collision = request->collisionLayer.Get();
        if (!visual || !collision) {
            Drop(request);
            break;
        }
        if (Service<PolygonColliderData>().CreateCollider(request->cacheKey, *visual, *collision, false)) {
            Drop(request);
            break;
        }
        // Its sprites are still coming: the others need not wait for them.
        ++request;
    }
    if (m_Queue.empty()) Log::Info("All collider ready");
}

}  // namespace quoffles
