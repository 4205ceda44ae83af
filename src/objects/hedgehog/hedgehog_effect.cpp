#include "objects/hedgehog/hedgehog_effect.h"

#include "engine/base/log.h"

namespace quoffles {

void HedgehogEffect::Start() {
    m_Dictionary.clear();
    for (const Entry& entry : m_Effects) m_Dictionary[entry.name] = &entry;
}

void HedgehogEffect::ShowEffectAtPosition(std::string_view name, const Node* at) {
    if (m_Dictionary.empty() && !m_Effects.empty()) Start();
    const auto found = m_Dictionary.find(name);
    if (found == m_Dictionary.end()) {
        Log::Warning("HedgehogEffect: unknown effect: {}", name);
        return;
    }
    const Entry& entry = *found->second;
    const Node* anchor = at ? at : entry.position.Get();
    if (!entry.build || !anchor) {
        Log::Warning("HedgehogEffect: can't create '{}' effect", name);
        return;
    }
    // Beside the hedgehog, not below him, who walks on, nor below what it shows at, which a harvest may
    // remove; and a little nearer than that, so that it flies in front of it.
    Node* valley = GetNode().Parent() ? GetNode().Parent()->Parent() : nullptr;
    Node& effect = (valley ? *valley : GetNode()).AddChild(std::string(name));
    effect.SetWorldPosition(anchor->WorldPosition() + Vec3(entry.offset, -kNearer));
    entry.build(effect);
    effect.Destroy(kLifetime);
}

}  // namespace quoffles
