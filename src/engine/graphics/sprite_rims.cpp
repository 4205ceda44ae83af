#include "engine/graphics/sprite_rims.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/time.h"

namespace quoffles {
namespace {

/// Above that of a soft shadow, which gets no rim.
constexpr std::uint8_t kSolidAlpha = 128;
constexpr float kMaxWidthInTexels = 32;
/// Long enough for a highlighted animation to come round to the same sprite.
constexpr std::int64_t kKeptFrames = 600;

}  // namespace

/// One bit a texel, so that an atlas is decoded once for the rims of all its sprites.
class SpriteRims::SolidTexels {
public:
    explicit SolidTexels(Texture& texture) : m_Texture(texture) {}

    bool IsOrphan() const { return !m_Texture; }

    /// The rim of `block`, with `margin` texels around it.
    Bitmap PaintRim(const PixelRect& block, int width, int margin) {
        Refresh();
        const auto isSolid = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < block.size.x && y < block.size.y && At(block.corner + Vec2i(x, y));
        };

        Bitmap rim(block.size + 2 * margin, {255, 255, 255, 0});
        const auto stampDisc = [&](int x, int y) {
            for (int dy = -width; dy <= width; ++dy) {
                for (int dx = -width; dx <= width; ++dx) {
                    // It tucks under the sprite's soft edge, but no farther: the sprite may be translucent.
                    const float reach = isSolid(x + dx, y + dy) ? 2.5f : static_cast<float>(width + 1);
                    const float cover = std::clamp(reach - glm::length(Vec2(dx, dy)), 0.0f, 1.0f);
                    std::uint8_t& alpha = rim.At(margin + x + dx, margin + y + dy).a;
                    alpha = std::max(alpha, static_cast<std::uint8_t>(cover * 255));
                }
            }
        };
        for (int y = 0; y < block.size.y; ++y) {
            for (int x = 0; x < block.size.x; ++x) {
                if (!isSolid(x, y)) continue;
                if (!(isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1))) {
                    stampDisc(x, y);
                }
            }
        }
        return rim;
    }

private:
    bool At(Vec2i texel) const {
        return texel.x >= 0 && texel.y >= 0 && texel.x < m_Size.x && texel.y < m_Size.y &&
               m_Solid[static_cast<std::size_t>(texel.y) * m_Size.x + texel.x];
    }

    void Refresh() {
        if (!m_Texture || std::exchange(m_Version, m_Texture->Version()) == m_Texture->Version()) return;
        const Bitmap& pixels = m_Texture->Pixels();
        m_Size = pixels.Size();
        m_Solid.resize(static_cast<std::size_t>(m_Size.x) * m_Size.y);
        for (std::size_t i = 0; i < m_Solid.size(); ++i) m_Solid[i] = pixels.Data()[i].a >= kSolidAlpha;
    }

    Handle<Texture> m_Texture;
    std::uint32_t m_Version = 0;
    Vec2i m_Size;
    std::vector<bool> m_Solid;
};

const SpriteRims::Rim& SpriteRims::Get(const SpritePtr& sprite, float width) {
    const Vec2 textureSize(sprite->texture->Size());
    const PixelRect block{glm::round(sprite->region.min * textureSize),
                          glm::max(glm::round(sprite->region.Size() * textureSize), 1.0f)};
    const Rect quad = sprite->Quad();
    const Vec2 texel = quad.Size() / Vec2(block.size);
    const auto texels = static_cast<int>(std::min(kMaxWidthInTexels, std::max(1.0f, width / texel.x + 0.5f)));

    Entry& entry = m_Rims[{sprite.get(), texels}];
    entry.lastFrame = Time::FrameCount();
    if (entry.sprite.expired() || entry.textureVersion != sprite->texture->Version()) {
        // The spare texels let the outer edge fade out when the rim is filtered.
        const int margin = texels + 2;
        const auto paint = [solid = SolidTexelsOf(sprite->texture), block, texels, margin] {
            return solid->PaintRim(block, texels, margin);
        };
        const Vec2 growth = texel * static_cast<float>(margin);
        entry.rim = {std::make_shared<Texture>(block.size + 2 * margin, paint),
                     {quad.min - growth, quad.max + growth}};
        entry.sprite = sprite;
        entry.textureVersion = sprite->texture->Version();
        DropUnused();
    }
    return entry.rim;
}

void SpriteRims::DropUnused() {
    std::erase_if(
        m_Rims, [](const auto& entry) { return entry.second.lastFrame + kKeptFrames < Time::FrameCount(); });
}

std::shared_ptr<SpriteRims::SolidTexels> SpriteRims::SolidTexelsOf(const TexturePtr& texture) {
    std::erase_if(m_Solids, [](const auto& entry) { return entry.second->IsOrphan(); });
    auto& solid = m_Solids[texture.get()];
    if (!solid) solid = std::make_shared<SolidTexels>(*texture);
    return solid;
}

}  // namespace quoffles
