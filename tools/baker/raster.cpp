#include "tools/baker/raster.h"

#include <algorithm>
#include <stdexcept>

#include <glm/common.hpp>
#include <png.h>

namespace quoffles::baker {
namespace {

/// Averages colours by how visible they are.
class Blend {
public:
    void Add(Rgba pixel) {
        m_Red += pixel.r * pixel.a;
        m_Green += pixel.g * pixel.a;
        m_Blue += pixel.b * pixel.a;
        m_Alpha += pixel.a;
    }

    int AlphaSum() const { return m_Alpha; }

    Rgba WithAlpha(int alpha) const {
        if (m_Alpha == 0) return {};
        const auto mean = [this](int sum) {
            return static_cast<std::uint8_t>((sum + m_Alpha / 2) / m_Alpha);
        };
        return {mean(m_Red), mean(m_Green), mean(m_Blue), static_cast<std::uint8_t>(alpha)};
    }

private:
    int m_Red = 0;
    int m_Green = 0;
    int m_Blue = 0;
    int m_Alpha = 0;
};

}  // namespace

Raster Raster::FromPng(std::string_view file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        image.format = PNG_FORMAT_RGBA;
        Raster raster(Vec2i(image.width, image.height));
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
    for (int y = 0; y < half.m_Size.y; ++y) {
        for (int x = 0; x < half.m_Size.x; ++x) {
            Blend blend;
            for (int i = 0; i < 4; ++i) blend.Add(At(2 * x + i % 2, 2 * y + i / 2));
            half.At(x, y) = blend.WithAlpha((blend.AlphaSum() + 2) / 4);
        }
    }
    return half;
}

Raster Raster::Padded(int width, glm::bvec2 wrap) const {
    const auto inside = [](int at, int size, bool wraps) {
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

void Raster::Bleed() {
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            if (At(x, y).a != 0) continue;
            Blend blend;
            for (int row = y - 1; row <= y + 1; ++row) {
                for (int column = x - 1; column <= x + 1; ++column) {
                    if (Contains(column, row)) blend.Add(At(column, row));
                }
            }
            At(x, y) = blend.WithAlpha(0);
        }
    }
}

void Raster::Paste(const Raster& block, Vec2i corner) {
    for (int y = 0; y < block.m_Size.y; ++y) {
        std::copy_n(&block.At(0, y), block.m_Size.x, &At(corner.x, corner.y + y));
    }
}

}  // namespace quoffles::baker
