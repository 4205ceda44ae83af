#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"

namespace quoffles {

/// Scenes that stand on the board as a whole, such as the whirlpool of a fishing spot ("Maelstrom"), by key.
class ImportLevelData3D {
public:
    struct Data {
        std::string key;
        NodeTemplate scene;
    };

    explicit ImportLevelData3D(std::vector<Data> datas) : m_Datas(std::move(datas)) {}

    /// Null for an unknown key. A later record of an equal key wins.
    NodeTemplate GetObject(std::string_view key) const {
        if (m_Dictionary.empty()) {
            for (const Data& data : m_Datas) m_Dictionary[data.key] = data.scene;
        }
        const auto found = m_Dictionary.find(key);
        return found == m_Dictionary.end() ? nullptr : found->second;
    }

private:
    std::vector<Data> m_Datas;
    mutable std::map<std::string, NodeTemplate, std::less<>> m_Dictionary;  ///< Built on first lookup.
};

}  // namespace quoffles
