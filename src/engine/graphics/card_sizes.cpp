/*
 * Counts for how many frames each texture has been drawn only halved, and derives from that which
 * full sizes stay and how many bytes the sizes take. `Note` adds, ages and drops the entries; the
 * totals only read them, and skip textures that have died since the last frame noted.
 */
#include "engine/graphics/card_sizes.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/halving.h"

namespace quoffles {

void CardSizes::Note(const DrawList& frame) {
    // Entries are keyed by address, so dead ones must go first: a new texture at the same address
    // would otherwise inherit the old count and the expired pointer.
    std::erase_if(m_Textures, [](const auto& entry) { return entry.second.texture.expired(); });
    // A frame draws from a few textures only.
    m_Finest.clear();
    for (const DrawList::Batch& batch : frame.Batches()) {
        if (!batch.texture) continue;
        const auto seen =
            std::ranges::find(m_Finest, batch.texture.get(), &std::pair<const Texture*, int>::first);
        if (seen == m_Finest.end()) {
            m_Finest.emplace_back(batch.texture.get(), batch.halvings);
            if (const auto [entry, isNew] = m_Textures.try_emplace(batch.texture.get()); isNew)
                entry->second.texture = batch.texture;
        } else {
            seen->second = std::min(seen->second, batch.halvings);
        }
    }
    // Textures absent from this frame are not in `m_Finest`, so their counts stand still.
    for (const auto& [texture, halvings] : m_Finest) {
        int& halved = m_Textures.at(texture).halvedFrames;
        // A new entry starts at the limit, so a first draw at one halving leaves it at 300. A
        // whole draw sets it to 0, and 300 halved frames then bring it back to the limit.
        halved = halvings == 0 ? 0 : std::min(halved + 1, kHalvedFramesBeforeFullSizeGoes);
    }
}

bool CardSizes::KeepsFullSize(const Texture& texture) const {
    const auto use = m_Textures.find(&texture);
    return use != m_Textures.end() && KeepsFullSize(texture, use->second);
}

bool CardSizes::KeepsFullSize(const Texture& texture, const Use& use) const {
    return use.halvedFrames < kHalvedFramesBeforeFullSizeGoes || !texture.RemakesOnWorker();
}

std::size_t CardSizes::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [address, use] : m_Textures) {
        const TexturePtr texture = use.texture.lock();
        if (!texture) continue;
        Vec2i size = texture->Size();
        for (int level = 0; level <= kMaxHalvings; ++level) {
            if (level > 0 || KeepsFullSize(*texture, use))
                bytes += static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
            // Halves round up and stop at 1: 5 by 3 gives 3 by 2, then 2 by 1, then 1 by 1.
            size = glm::max((size + 1) / 2, Vec2i(1));
        }
    }
    return bytes;
}

std::size_t CardSizes::Count() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_Textures, [](const auto& entry) { return !entry.second.texture.expired(); }));
}

std::vector<Vec2i> CardSizes::Sizes() const {
    std::vector<Vec2i> sizes;
    for (const auto& [address, use] : m_Textures) {
        if (const TexturePtr texture = use.texture.lock()) sizes.push_back(texture->Size());
    }
    std::ranges::sort(sizes, std::ranges::greater{}, [](Vec2i size) { return size.x * size.y; });
    return sizes;
}

}  // namespace quoffles
