#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace quoffles {

/// Alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. As in image files, and unlike the rest of the game, its first row is the top one.
class Bitmap {
public:
    Bitmap() = default;
    /// Throws on a negative size.
    explicit Bitmap(Vec2i size, Pixel fill = {});

    /// From the bytes of a PNG or JPEG file; throws on anything else. Safe on any thread.
    static Bitmap Decode(std::string_view file);
    /// The bytes of a PNG file. Throws for an empty picture.
    std::string EncodePng() const;

    Vec2i Size() const { return m_Size; }
    bool IsEmpty() const { return m_Pixels.empty(); }

    Pixel& At(int x, int y) { return m_Pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return m_Pixels[Index(x, y)]; }
    /// The rows follow one another without a gap.
    Pixel* Data() { return m_Pixels.data(); }
    const Pixel* Data() const { return m_Pixels.data(); }
    int BytesPerRow() const { return m_Size.x * static_cast<int>(sizeof(Pixel)); }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_Size.x + x; }

    Vec2i m_Size;
    std::vector<Pixel> m_Pixels;
};

}  // namespace quoffles
