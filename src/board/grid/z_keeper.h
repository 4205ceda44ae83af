#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/object.h"

namespace quoffles {

class Node;

/// Holds nodes at a depth of the world whatever their parents do, such as the ground and the shadow
/// under an object that moves. A Service; the board's scene calls KeepZ once a frame after the updates.
class ZKeeper {
public:
    static constexpr std::size_t kInitialCapacity = 2048;

    ZKeeper() { m_Records.reserve(kInitialCapacity); }

    /// Registering a node again only changes its depth.
    void RegObject(Node& node, float z);
    void UnregObject(const Node& node);
    /// A skipped node takes whatever depth its parents give it.
    void SetSkip(const Node& node, bool skip);

    /// Puts back the depth of each node that has moved since, and forgets destroyed ones.
    void KeepZ();

    std::size_t Count() const { return m_Records.size(); }
    std::size_t Capacity() const { return m_Records.capacity(); }

private:
    struct Data {
        Handle<Node> transform;
        const Node* address = nullptr;
        bool skip = false;
        float z = 0;
        std::uint32_t keptVersion = 0;  ///< The node's world version when its depth was last put back.
        bool moved = true;
    };

    Data* Find(const Node& node);
    /// Moves the last into its place.
    void RemoveAt(std::size_t index);

    std::vector<Data> m_Records;
};

}  // namespace quoffles
