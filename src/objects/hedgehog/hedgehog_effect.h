#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

/// The hedgehog's named particle effects: dug earth, a harvest's leaves, a sprinkle of fertiliser. Each
/// is made anew where it is wanted and goes by itself.
class HedgehogEffect final : public Component {
public:
    /// How long a shown effect lives.
    static constexpr double kLifetime = 5;
    /// How much nearer than its place it is drawn, in depth.
    static constexpr float kNearer = 0.05f;

    struct Entry {
        std::string name;
        /// Builds the effect on a fresh node; nothing when it cannot.
        std::function<void(Node&)> build;
        Handle<Node> position;  ///< Where it is shown by default.
        Vec2 offset;
    };

    /// A later entry of the same name replaces an earlier one once the component starts.
    void AddEntry(Entry entry) { m_Effects.push_back(std::move(entry)); }

    /// At `at`, or at the entry's own anchor without one, plus its offset. Logs an unknown name.
    void ShowEffectAtPosition(std::string_view name, const Node* at);

private:
    void Start() override;

    std::vector<Entry> m_Effects;
    std::map<std::string, const Entry*, std::less<>> m_Dictionary;
};

}  // namespace quoffles
