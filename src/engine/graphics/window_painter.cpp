#include "engine/graphics/window_painter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

#include "engine/base/log.h"
#include "engine/graphics/card_sizes.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/halving.h"
#include "engine/tasks/background.h"
#include "engine/tasks/task.h"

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
        m_Sizes.Note(frame);

        const Pixel background = frame.Background();
        SDL_RenderSetClipRect(m_Renderer.get(), nullptr);
        SDL_SetRenderDrawColor(m_Renderer.get(), background.r, background.g, background.b, 255);
        SDL_RenderClear(m_Renderer.get());
        for (const DrawList::Batch& batch : frame.Batches()) PaintBatch(frame, batch);
        for (auto& [address, copy] : m_Copies) {
            const Texture* texture = copy.original.Get();
            if (copy.levels[0] && texture && !m_Sizes.KeepsFullSize(*texture)) copy.levels[0].reset();
        }
    }

    void Present() { SDL_RenderPresent(m_Renderer.get()); }
    void ForgetTextures() {
        m_Copies.clear();
        m_Sizes.Clear();
    }

private:
    /// A texture on the card, halved and, as CardSizes says, at full size.
    struct Copy {
        Handle<Texture> original;
        std::uint32_t version = 0;
        /// Tells this copy from one made later for the same texture, or for another at the same address.
        std::uint64_t serial = 0;
        Vec2i size;
        std::array<CardTexture, kMaxHalvings + 1> levels;
        bool halvesAreStale = false;
        /// Makes the full size again on a worker.
        Routine fetching;
        bool fetchFailed = false;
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
            if (copy.levels[1] && copy.size == texture.Size()) {
                // Such as a new glyph: too frequent to halve everything again unless that is needed.
                if (copy.levels[0]) Upload(*copy.levels[0], texture.Pixels(), changed);
                copy.halvesAreStale = true;
            } else {
                // The halvings now, so that zooming out does not have to decode the picture again, and the
                // full size if frames draw it.
                copy = {.original = texture, .serial = ++m_Serials, .size = texture.Size()};
                if (m_Sizes.KeepsFullSize(texture)) copy.levels[0] = Create(texture.Pixels());
                CreateHalves(copy, texture.Pixels());
            }
            copy.version = texture.Version();
        }
        if (halvings > 0 && copy.halvesAreStale) CreateHalves(copy, texture.Pixels());
        if (halvings == 0 && !copy.levels[0]) FetchFullSize(texture, copy);
        texture.DropPixels();
        // Until the full size is back, the first halving stands in for it.
        return copy.levels[halvings == 0 && !copy.levels[0] ? 1 : halvings].get();
    }

    /// Makes the full size at once when the pixels are there, and otherwise on a worker.
    void FetchFullSize(Texture& texture, Copy& copy) {
        if (texture.HasPixels() || !texture.RemakesOnWorker()) {
            copy.levels[0] = Create(texture.Pixels());
        } else if (!copy.fetching.IsRunning() && !copy.fetchFailed) {
            copy.fetching = m_Fetches.Start(Fetch(&texture, copy.serial, texture.WorkerSource()));
        }
    }

    Routine Fetch(const Texture* address, std::uint64_t serial, Texture::Source source) {
        // The worker premultiplies too, which leaves the frame only the upload.
        const bool premultiply = IsPremultiplied();
        std::optional<Bitmap> pixels;
        try {
            pixels = co_await InBackground([source = std::move(source), premultiply] {
                Bitmap made = source();
                const std::span all(made.Data(), static_cast<std::size_t>(made.Size().x) * made.Size().y);
                if (premultiply) std::ranges::transform(all, all.begin(), Premultiplied);
                return made;
            });
        } catch (const TaskCancelled&) {
            throw;
        } catch (const std::exception& error) {
            Log::Error("Cannot load a texture again: {}", error.what());
        }
        // Meanwhile the texture may have gone, changed or been forgotten with all the rest.
        const auto entry = m_Copies.find(address);
        if (entry == m_Copies.end() || entry->second.serial != serial) co_return;
        Copy& copy = entry->second;
        const Texture* texture = copy.original.Get();
        if (!texture) co_return;
        if (!pixels || pixels->Size() != copy.size) {
            copy.fetchFailed = true;
        } else if (m_Sizes.KeepsFullSize(*texture)) {
            copy.levels[0] = CreateEmpty(copy.size);
            if (copy.levels[0])
                SDL_UpdateTexture(copy.levels[0].get(), nullptr, pixels->Data(), pixels->BytesPerRow());
        }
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
        CardTexture texture = CreateEmpty(picture.Size());
        if (texture) Upload(*texture, picture, {{}, picture.Size()});
        return texture;
    }

    /// Its pixels are undefined.
    CardTexture CreateEmpty(Vec2i size) const {
        CardTexture texture(SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        if (!texture) {
            Log::Error("Cannot make a texture of {}x{}: {}", size.x, size.y, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture.get(), m_Blend);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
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
    std::uint64_t m_Serials = 0;
    CardSizes m_Sizes;
    std::vector<SDL_Vertex> m_Vertices;
    TaskGroup m_Fetches;  ///< Last, so that no fetch outlives what it fills.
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
