/*
 * Turns PNG and JPEG bytes into rows of four-byte RGBA pixels, and such rows back into a PNG.
 * Decode picks the decoder by the first bytes of the file, not by a name. Both decoders write
 * straight into a Bitmap of the size that was read, and failures are thrown as exceptions.
 */
#include "engine/assets/bitmap.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

namespace quoffles {
namespace {

/// A few bytes can claim to be a picture of any size.
constexpr unsigned kLongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void ThrowDamaged(std::string_view reason) {
    throw std::runtime_error(fmt::format("The picture is damaged: {}", reason));
}

// Not through SDL_image, which reads on past the end of a cut file and copies the pixels twice.
Bitmap DecodePng(std::string_view file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees what libpng holds on every way out, including the throws below.
    const std::unique_ptr<png_image, decltype(&png_image_free)> guard(&image, &png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) ThrowDamaged(image.message);
    // Only the header has been read so far, so the size is refused before the pixels are
    // allocated. At the limit, 8192 x 8192 pixels of four bytes take 256 MiB.
    if (std::max(image.width, image.height) > kLongestSide)
        throw std::runtime_error("The picture is too large");

    // Makes libpng convert whatever the file holds to the layout of Pixel. The row stride of 0
    // below means rows without gaps, as in Bitmap.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(Vec2i(image.width, image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.Data(), 0, nullptr)) ThrowDamaged(image.message);
    return bitmap;
}

Bitmap DecodeJpeg(std::string_view file) {
    // SDL_image counts its initialisations without a lock, so the first one must not race.
    [[maybe_unused]] static const int initialised = IMG_Init(IMG_INIT_JPG);

    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // SDL_image closes the stream itself, even when loading fails, so it must not be freed here.
    const Surface surface(IMG_LoadTyped_RW(stream, /*freesrc=*/true, "JPG"), &SDL_FreeSurface);
    if (!surface) ThrowDamaged(SDL_GetError());

    Bitmap bitmap({surface->w, surface->h});
    // The surface may pad its rows and order its channels differently. RGBA32 means the byte order
    // r, g, b, a on any machine.
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.Data(), bitmap.BytesPerRow()) < 0) {
        ThrowDamaged(SDL_GetError());
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(Vec2i size, Pixel fill) : m_Size(size) {
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("A bitmap cannot have a negative size");
    // Widened before multiplying: 50000 x 50000 is 2.5 billion, more than an int holds. A side of
    // zero gives an empty bitmap.
    m_Pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

Bitmap Bitmap::Decode(std::string_view file) {
    if (file.starts_with("\x89PNG")) return DecodePng(file);
    // DecodeJpeg passes the length to SDL as an int, so a longer file goes to the throw below.
    if (file.starts_with("\xff\xd8\xff") && file.size() <= INT_MAX) return DecodeJpeg(file);
    throw std::runtime_error("The picture is neither a PNG nor a JPEG");
}

std::string Bitmap::EncodePng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(m_Size.x),
                    .height = static_cast<png_uint_32>(m_Size.y),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound for the encoded file. The write sets `size` to the bytes really used, and the
    // string is cut to that.
    std::string file(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = file.size();
    if (IsEmpty() || !png_image_write_to_memory(&image, file.data(), &size, 0, Data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("Cannot encode a picture of {}x{}", m_Size.x, m_Size.y));
    }
    file.resize(size);
    return file;
}

}  // namespace quoffles
