/*
 * Recycles sprite nodes, newest first: Return parks a node below a shelf and remembers it by
 * handle, and Take hands out the latest one that still exists before it makes another.
 */
#include "board/animation/frames_pool.h"

#include "engine/graphics/sprite_drawable.h"
#include "engine/scene/node.h"

namespace quoffles {

SpriteDrawable& FramesPool::Take(Node& parent) {
    while (!m_Frames.empty()) {
        Handle<SpriteDrawable> spare = std::move(m_Frames.back());
        m_Frames.pop_back();
        SpriteDrawable* sprite = spare.Get();
        if (!sprite) continue;  // Its shelf went with its timeline's node.
        Node& node = sprite->GetNode();
        node.SetParent(parent);
        node.SetPosition(Vec3(0));
        node.SetActive(true);
        return *sprite;
    }
    // Reached only once the loop has used up or dropped every spare.
    return parent.AddChild("pooled_frame").Add<SpriteDrawable>();
}

void FramesPool::Return(SpriteDrawable& sprite, Node& shelf) {
    Node& node = sprite.GetNode();
    node.SetActive(false);
    node.SetParent(shelf);
    node.SetName("pooled_frame");
    sprite.SetSprite(nullptr);
    m_Frames.emplace_back(sprite);
}

}  // namespace quoffles
