#include "engine/graphics/window_painter.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

#include "engine/base/log.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/halving.h"

namespace quoffles {
namespace {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using CardTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;

Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

class WindowPainter::Impl {
public:
    explicit Impl(SDL_Window& window)
        : m_Renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
        if (!m_Renderer) m_Renderer.reset(SDL_CreateRenderer(&window, -1, 0));
        if (!m_Renderer)
            throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));

        // Filtering premultiplied colours leaves no dark fringe. SDL's software renderer cannot blend
        // them, but it does not filter either.
        m_Blend = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                             SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                             SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (SDL_SetRenderDrawBlendMode(m_Renderer.get(), m_Blend) != 0) {
            m_Blend = SDL_BLENDMODE_BLEND;
            SDL_SetRenderDrawBlendMode(m_Renderer.get(), m_Blend);
        }
    }

    Vec2i OutputSize() const {
        Vec2i size;
        SDL_GetRendererOutputSize(m_Renderer.get(), &size.x, &size.y);
        return size;
    }

    void Paint(const DrawList& frame) {
        std::erase_if(m_Copies, [](const auto& entry) { return !entry.second.original; });

        const Pixel background = frame.Background();
        SDL_RenderSetClipRect(m_Renderer.get(), nullptr);
        SDL_SetRenderDrawColor(m_Renderer.get(), background.r, background.g, background.b, 255);
        SDL_RenderClear(m_Renderer.get());
        for (const DrawList::Batch& batch : frame.Batches()) PaintBatch(frame, batch);
    }

    void Present() { SDL_RenderPresent(m_Renderer.get()); }
    void ForgetTextures() { m_Copies.clear(); }

private:
    /// A texture on the card, at full size and halved.
    struct Copy {
        Handle<Texture> original;
        std::uint32_t version = 0;
        Vec2i size;
        std::array<CardTexture, kMaxHalvings + 1> levels;
        bool halvesAreStale = false;
    };

    void PaintBatch(const DrawList& frame, const DrawList::Batch& batch) {
        SDL_Texture* texture = batch.texture ? CardCopyOf(*batch.texture, batch.halvings) : nullptr;
        if (batch.texture && !texture) return;

        // SDL counts y from the top.
        const auto height = static_cast<float>(frame.Size().y);
        const Vec2i corner(batch.clip.min.x, height - batch.clip.max.y);
        const Vec2i size(batch.clip.Size());
        const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
        SDL_RenderSetClipRect(m_Renderer.get(), &clip);

        // SDL spells out indexed triangles anyway, and would check all the frame's vertices for each batch.
        m_Vertices.clear();
        for (const std::uint32_t index : frame.Indices().subspan(batch.firstIndex, batch.indexCount)) {
            const DrawList::PackedVertex& vertex = frame.Vertices()[index];
            const Pixel color = IsPremultiplied() ? Premultiplied(vertex.color) : vertex.color;
            // SDL refuses a whole batch for one coordinate outside the texture.
            const Vec2 uv = glm::clamp(vertex.uv, 0.0f, 1.0f);
            m_Vertices.push_back({{vertex.position.x, height - vertex.position.y},
                                  {color.r, color.g, color.b, color.a},
                                  {uv.x, uv.y}});
        }
        SDL_RenderGeometry(m_Renderer.get(), texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                           nullptr, 0);
    }

    /// Null when the card has refused it.
    SDL_Texture* CardCopyOf(Texture& texture, int halvings) {
        Copy& copy = m_Copies[&texture];
        if (copy.version != texture.Version()) {
            const PixelRect changed = texture.TakeChanged();
            if (copy.levels[0] && copy.size == texture.Size()) {
                // Such as a new glyph: too frequent to halve everything again unless that is needed.
                Upload(*copy.levels[0], texture.Pixels(), changed);
                copy.halvesAreStale = true;
            } else {
                // All sizes now, so that zooming out does not have to decode the picture again.
                copy = {.original = texture, .size = texture.Size()};
                copy.levels[0] = Create(texture.Pixels());
                CreateHalves(copy, texture.Pixels());
            }
            copy.version = texture.Version();
        }
        if (halvings > 0 && copy.halvesAreStale) CreateHalves(copy, texture.Pixels());
        texture.DropPixels();
        return copy.levels[halvings].get();
    }

    void CreateHalves(Copy& copy, const Bitmap& full) {
        Bitmap half;
        for (int level = 1; level <= kMaxHalvings; ++level) {
            half = Halved(level == 1 ? full : half);
            copy.levels[level] = Create(half);
        }
        copy.halvesAreStale = false;
    }

    CardTexture Create(const Bitmap& picture) const {
        if (picture.IsEmpty()) return nullptr;
        CardTexture texture(SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, picture.Size().x, picture.Size().y));
        if (!texture) {
            Log::Error("Cannot make a texture of {}x{}: {}", picture.Size().x, picture.Size().y,
                       SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture.get(), m_Blend);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        Upload(*texture, picture, {{}, picture.Size()});
        return texture;
    }

    void Upload(SDL_Texture& texture, const Bitmap& picture, const PixelRect& block) const {
        if (block.IsEmpty()) return;
        Bitmap staged(block.size);
        for (int y = 0; y < block.size.y; ++y) {
            std::copy_n(&picture.At(block.corner.x, block.corner.y + y), block.size.x, &staged.At(0, y));
            const std::span row(&staged.At(0, y), block.size.x);
            if (IsPremultiplied()) std::ranges::transform(row, row.begin(), Premultiplied);
        }
        const SDL_Rect area{block.corner.x, block.corner.y, block.size.x, block.size.y};
        SDL_UpdateTexture(&texture, &area, staged.Data(), staged.BytesPerRow());
    }

    bool IsPremultiplied() const { return m_Blend != SDL_BLENDMODE_BLEND; }

    std::unique_ptr<SDL_Renderer, SdlDeleter> m_Renderer;  ///< First, so that it outlives its textures.
    SDL_BlendMode m_Blend;
    std::unordered_map<const Texture*, Copy> m_Copies;
    std::vector<SDL_Vertex> m_Vertices;
};

WindowPainter::WindowPainter(SDL_Window& window) : m_Impl(std::make_unique<Impl>(window)) {}

WindowPainter::~WindowPainter() = default;

Vec2i WindowPainter::OutputSize() const {
    return m_Impl->OutputSize();
}

void WindowPainter::Present(const DrawList& frame) {
    m_Impl->Paint(frame);
    m_Impl->Present();
}

void WindowPainter::ForgetTextures() {
    m_Impl->ForgetTextures();
}

}  // namespace quoffles
