#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/geometry.h"

namespace quoffles {

class DrawList;

/// Which sizes of the textures that frames draw a window keeps on the graphics card. A texture's halvings
/// stay for as long as it lives. Its full size is three quarters of the bytes, and a small window or a view
/// zoomed out draws only halvings, so the full size comes with a frame that draws the texture whole and goes
/// once frames have drawn it for a while and only halved. It stays while frames do not draw the texture at
/// all, so that a dialog opened again is sharp at once; and a texture whose pixels cannot be made again on a
/// worker keeps it for good, since making them would hold up a frame.
///
/// The window's painter follows it, and the benchmarks count the card's bytes by it.
class CardSizes {
public:
    /// Frames that draw a texture only halved before its full size goes: five seconds at the usual pace.
    static constexpr int kHalvedFramesBeforeFullSizeGoes = 300;

    /// Notes what a frame draws, and forgets the textures that have gone.
    void Note(const DrawList& frame);
    /// Forgets everything, as the card does when it is reset.
    void Clear() { m_Textures.clear(); }

    /// Whether the card holds the full size of a texture that frames have drawn.
    bool KeepsFullSize(const Texture& texture) const;
    /// What the card holds of the textures that frames have drawn and that are still alive.
    std::size_t Bytes() const;
    std::size_t Count() const;
    /// Each one's full size in texels, largest first.
    std::vector<Vec2i> Sizes() const;

private:
    struct Use {
        std::weak_ptr<Texture> texture;
        /// Frames since one drew it whole, up to the limit; at the limit from the start.
        int halvedFrames = kHalvedFramesBeforeFullSizeGoes;
    };

    bool KeepsFullSize(const Texture& texture, const Use& use) const;

    std::unordered_map<const Texture*, Use> m_Textures;
    /// The fewest halvings that the frame being noted draws each texture at.
    std::vector<std::pair<const Texture*, int>> m_Finest;
};

}  // namespace quoffles
