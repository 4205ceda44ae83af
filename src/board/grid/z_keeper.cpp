/*
 * Rewrites the world depth of registered nodes whenever their world version shows that they moved.
 * The records lie unordered in one vector that is searched from the front, so a pointer to a
 * record holds only until the list next changes. KeepZ also drops the records of destroyed nodes.
 */
#include "board/grid/z_keeper.h"

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace quoffles {

ZKeeper::Data* ZKeeper::Find(const Node& node) {
    for (Data& record : m_Records) {
        // A destroyed node's address may be used again by a new one, so a matching address is not
        // enough.
        if (record.address == &node && record.transform) return &record;
    }
    return nullptr;
}

void ZKeeper::RegObject(Node& node, float z) {
    if (Data* record = Find(node)) {
        record->z = z;
        // Forces a write in the next KeepZ, even if the node stays put.
        record->moved = true;
        return;
    }
    // Doubles, as a vector does; said here since callers count on it.
    if (m_Records.size() == m_Records.capacity()) m_Records.reserve(2 * m_Records.capacity());
    m_Records.push_back({.transform = node, .address = &node, .z = z});
}

void ZKeeper::UnregObject(const Node& node) {
    if (Data* record = Find(node)) RemoveAt(record - m_Records.data());
}

void ZKeeper::SetSkip(const Node& node, bool skip) {
    if (Data* record = Find(node)) record->skip = skip;
}

void ZKeeper::RemoveAt(std::size_t index) {
    if (index + 1 != m_Records.size()) m_Records[index] = std::move(m_Records.back());
    m_Records.pop_back();
}

void ZKeeper::KeepZ() {
    bool destroyed = false;
    for (Data& record : m_Records) {
        Node* node = record.transform.Get();
        if (!node) {
            destroyed = true;
            continue;
        }
        if (record.skip || (!record.moved && node->WorldVersion() == record.keptVersion)) continue;
        node->SetWorldPosition(WithZ(node->WorldPosition(), record.z));
        // Read after the write, so that the keeper's own change does not count as a move.
        record.keptVersion = node->WorldVersion();
        record.moved = false;
    }
    if (!destroyed) return;
    // A pass of its own, since removal would upset the loop above.
    for (std::size_t i = 0; i < m_Records.size();) {
        if (m_Records[i].transform) {
            ++i;
        } else {
            RemoveAt(i);  // And look at the one that took its place.
        }
    }
}

}  // namespace quoffles
