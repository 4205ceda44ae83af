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

}  // namespace quoffles
