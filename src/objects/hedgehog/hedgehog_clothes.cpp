/*
 * Switches the scene nodes of clothes and backpacks on and off. Entries and backpack meshes are
 * hidden as they are registered, so a puppet starts bare. Choosing clothes records the kind per
 * type and then updates the pieces, and the random choice goes through the same path.
 */
#include "objects/hedgehog/hedgehog_clothes.h"

#include <algorithm>
#include <cmath>

#include "engine/data/random.h"
#include "engine/runtime/service.h"

namespace quoffles {

namespace {

void Show(const HedgehogClothes::Entry& entry, bool shown) {
    for (const Handle<Node>& piece : entry.pieces) {
        // A handle that no longer holds a node is skipped.
        if (piece) piece->SetActive(shown);
    }
}

}  // namespace

void HedgehogClothes::AddEntry(Entry entry) {
    Show(entry, false);
    m_Clothes.push_back(std::move(entry));
}

void HedgehogClothes::AddBackpack(Node& mesh) {
    mesh.SetActive(false);
    m_Storage.emplace_back(mesh);
}

void HedgehogClothes::SetClothes(std::string_view name) {
    const auto found = std::ranges::find(m_Clothes, name, &Entry::name);
    if (found == m_Clothes.end()) return;
    const Data::ClothesType type = found->type;
    m_LastClothes[type] = found->name;
    for (const Entry& entry : m_Clothes) {
        // Compares addresses, not names, so just one entry of the type is shown even if two share
        // a name.
        if (entry.type == type) Show(entry, &entry == &*found);
    }
}

std::optional<std::string> HedgehogClothes::GetClothes(Data::ClothesType type) const {
    const auto found = m_LastClothes.find(type);
    if (found == m_LastClothes.end()) return std::nullopt;
    return found->second;
}

void HedgehogClothes::ClearClothes() {
    m_LastClothes.clear();
    for (const Entry& entry : m_Clothes) Show(entry, false);
}

void HedgehogClothes::SetRandomClothes() {
    using enum Data::ClothesType;
    for (const Data::ClothesType type : {Hat, Vest, Boots}) {
        std::vector<const Entry*> choice;
        for (const Entry& entry : m_Clothes) {
            if (entry.type == type) choice.push_back(&entry);
        }
        // Pick needs something to choose from, so a type without entries is passed over.
        if (!choice.empty()) SetClothes(Service<Random>().Pick(choice)->name);
    }
}

void HedgehogClothes::SetBackpackSize(float fill) {
    const std::size_t count = m_Storage.size();
    if (count == 0) return;
    for (const Handle<Node>& mesh : m_Storage) {
        if (mesh) mesh->SetActive(false);
    }
    const float step = 1.0f / static_cast<float>(count);
    // With four meshes the step is 0.25: a fill of 0.5 gives index 2, and a fill of 1 gives 4,
    // which is cut to 3 below.
    const auto index = static_cast<std::size_t>(std::max(0.0f, std::floor(fill / step)));
    if (const Handle<Node>& shown = m_Storage[std::min(index, count - 1)]) shown->SetActive(true);
}

}  // namespace quoffles
