/*
 * Turns PNG files into rows of RGBA pixels and back, and holds the pixel work between. Bleeding
 * and pasting change a raster in place, while the other steps return a new one. The box around the
 * ink can go straight into cropping, even when it is empty. Cropping and pasting check no bounds,
 * so what they are given must fit.
 */
#include "tools/baker/raster.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <glm/common.hpp>
#include <png.h>

namespace quoffles::baker {
namespace {

/// Colours count by how visible they are.
Rgba Average(const std::array<Rgba, 4>& pixels) {
    int alpha = 0;
    for (const Rgba pixel : pixels) alpha += pixel.a;
    // Without a visible pixel there is no weight to divide by.
    if (alpha == 0) return {};
    const auto mean = [&](std::uint8_t Rgba::* channel) {
        int sum = 0;
        for (const Rgba pixel : pixels) sum += pixel.*channel * pixel.a;
        // Half the divisor is added to round to the nearest. One opaque red pixel among three
        // clear ones gives (255 * 255 + 127) / 255 = 255, still full red, and an alpha of (255 +
        // 2) / 4 = 64.
        return static_cast<std::uint8_t>((sum + alpha / 2) / alpha);
    };
    return {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), static_cast<std::uint8_t>((alpha + 2) / 4)};
}

}  // namespace

Raster Raster::FromPng(std::string_view file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        image.format = PNG_FORMAT_RGBA;
        Raster raster(Vec2i(image.width, image.height));
        // A stride of 0 means rows without gaps, as `m_Pixels` holds them. If either step fails,
        // libpng's message is thrown below.
        if (png_image_finish_read(&image, nullptr, raster.m_Pixels.data(), 0, nullptr)) return raster;
    }
    throw std::runtime_error(image.message);
}

std::string Raster::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(m_Size.x),
                    .height = static_cast<png_uint_32>(m_Size.y),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, m_Pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    // `size` went in as an upper bound and came back as the number of bytes written.
    file.resize(size);
    return file;
}

Box Raster::Ink() const {
    Vec2i first = m_Size;
    Vec2i last(-1);
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            if (At(x, y).a == 0) continue;
            first = glm::min(first, Vec2i(x, y));
            last = glm::max(last, Vec2i(x, y));
        }
    }
    // `last` is inclusive, hence the 1: ink in columns 3 to 5 is 3 wide. It is still -1 if nothing
    // was visible.
    return last.x < 0 ? Box{} : Box{first, last - first + 1};
}

Raster Raster::Cropped(Box box) const {
    Raster part(box.size);
    for (int y = 0; y < box.size.y; ++y) {
        std::copy_n(&At(box.corner.x, box.corner.y + y), box.size.x, &part.At(0, y));
    }
    return part;
}

Raster Raster::Halved() const {
    Raster half(m_Size / 2);
    // An odd last row or column is dropped: a width of 5 gives 2.
    for (int y = 0; y + 1 < m_Size.y; y += 2) {
        for (int x = 0; x + 1 < m_Size.x; x += 2) {
            half.At(x / 2, y / 2) = Average({At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1)});
        }
    }
    return half;
}

Raster Raster::Padded(int width, glm::bvec2 wrap) const {
    const auto inside = [](int at, int size, bool wraps) {
        // With a size of 4, -1 becomes 3 when wrapping and 0 when clamped. Adding `size` lifts the
        // negative remainder that C++ gives.
        return wraps ? (at % size + size) % size : std::clamp(at, 0, size - 1);
    };
    Raster padded(m_Size + 2 * width);
    for (int y = 0; y < padded.m_Size.y; ++y) {
        const int row = inside(y - width, m_Size.y, wrap.y);
        for (int x = 0; x < padded.m_Size.x; ++x)
            padded.At(x, y) = At(inside(x - width, m_Size.x, wrap.x), row);
    }
    return padded;
}

void Raster::Bleed(int reach) {
    constexpr Vec2i kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Pixels that got a colour keep an alpha of 0, so alpha can't tell which are done.
    std::vector<bool> reached(m_Pixels.size());
    const auto spread = [&](Vec2i from, std::vector<Vec2i>& ring) {
        for (const Vec2i step : kSteps) {
            const Vec2i to = from + step;
            if (!Contains(to.x, to.y) || At(to.x, to.y).a != 0 || reached[Index(to.x, to.y)]) continue;
            reached[Index(to.x, to.y)] = true;
            At(to.x, to.y) = At(from.x, from.y);
            At(to.x, to.y).a = 0;
            ring.push_back(to);
        }
    };

    std::vector<Vec2i> ring;
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            if (At(x, y).a != 0) spread({x, y}, ring);
        }
    }
    while (--reach > 0) {
        // Each ring is finished before the next begins, so the nearest colour wins, counted in
        // steps along the axes. The exchange is needed because `spread` refills `ring` during the
        // loop.
        for (const Vec2i pixel : std::exchange(ring, {})) spread(pixel, ring);
    }
}

void Raster::Paste(const Raster& block, Vec2i corner) {
    for (int y = 0; y < block.m_Size.y; ++y) {
        std::copy_n(&block.At(0, y), block.m_Size.x, &At(corner.x, corner.y + y));
    }
}

}  // namespace quoffles::baker
