#include "engine/assets/bitmap.h"

#include <climits>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace quoffles {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(fmt::format("The picture is damaged: {}", SDL_GetError()));
    return {surface, &SDL_FreeSurface};
}

Surface Parse(std::string_view file) {
    const bool isPng = file.starts_with("\x89PNG");
    const bool isJpeg = file.starts_with("\xff\xd8\xff");
    if (!(isPng || isJpeg) || file.size() > INT_MAX) {
        throw std::runtime_error("The picture is neither a PNG nor a JPEG");
    }
    // SDL_image counts its initialisations without a lock, so the first one must not race.
    [[maybe_unused]] static const int initialised = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SDL_Surface* surface = isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    if (stream) SDL_RWclose(stream);
    return Own(surface);
}

}  // namespace

Bitmap::Bitmap(Vec2i size, Pixel fill) : m_Size(size) {
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("A bitmap cannot have a negative size");
    m_Pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

Bitmap Bitmap::Decode(std::string_view file) {
    Surface surface = Parse(file);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Bitmap bitmap({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Data(), bitmap.BytesPerRow());
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) noexcept {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // SDL only reads the pixels.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(Data()), m_Size.x, m_Size.y, 32, BytesPerRow(), SDL_PIXELFORMAT_RGBA32));
    if (IsEmpty() || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode a picture of {}x{}", m_Size.x, m_Size.y));
    }
    return file;
}

}  // namespace quoffles
