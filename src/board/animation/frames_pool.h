#pragma once

#include <vector>

#include "engine/base/object.h"

namespace quoffles {

class Node;
class SpriteDrawable;

/// Spare sprite nodes, so that a change of frame makes and destroys none.
class FramesPool {
public:
    /// An active sprite node, as the last child of `parent`.
    SpriteDrawable& Take(Node& parent);
    /// The node rests, inactive, below `shelf`.
    void Return(SpriteDrawable& sprite, Node& shelf);

private:
    std::vector<Handle<SpriteDrawable>> m_Frames;
};

}  // namespace quoffles
