#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/items/clothes.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

/// What a hedgehog puppet wears: one item of each clothes type at most, each shown by its own pieces.
/// Serves the player's hedgehog, friends' hedgehogs and the portraits alike.
class HedgehogClothes final : public Component {
public:
    struct Entry {
        std::string name;  ///< The clothes kind.
        Data::ClothesType type = Data::ClothesType::Hat;
        /// Shown while it is worn: a hat has one piece, boots have two.
        std::vector<Handle<Node>> pieces;
    };

    void AddEntry(Entry entry);
    /// Backpacks from the emptiest to the fullest.
    void AddBackpack(Node& mesh);
    const std::vector<Entry>& Entries() const { return m_Clothes; }

    /// Wears the kind, taking off the other item of its type. An unknown kind is ignored.
    void SetClothes(std::string_view name);
    /// The kind worn in that slot, or nothing.
    std::optional<std::string> GetClothes(Data::ClothesType type) const;
    void ClearClothes();
    /// One item of each type, chosen evenly; a type with no entries stays bare.
    void SetRandomClothes();
    /// Shows the backpack that suits a fill from 0 to 1.
    void SetBackpackSize(float fill);

private:
    std::vector<Entry> m_Clothes;
    std::map<Data::ClothesType, std::string> m_LastClothes;
    std::vector<Handle<Node>> m_Storage;
};

}  // namespace quoffles
