/*
 * Shrinks a picture by averaging each block of two by two pixels, with colours weighted by their
 * alpha.
 */
#include "engine/graphics/halving.h"

#include <algorithm>

namespace quoffles {

Bitmap Halved(const Bitmap& picture) {
    const Vec2i size = picture.Size();
    // A side of 5 becomes 3; the last row or column of an odd side is then counted twice.
    Bitmap half((size + 1) / 2);
    Pixel* out = half.Data();
    for (int y = 0; y < size.y; y += 2) {
        const Pixel* upper = picture.Data() + static_cast<std::ptrdiff_t>(y) * size.x;
        const Pixel* lower = y + 1 < size.y ? upper + size.x : upper;
        for (int x = 0; x < size.x; x += 2, ++out) {
            const int right = std::min(x + 1, size.x - 1);
            const Pixel a = upper[x], b = upper[right], c = lower[x], d = lower[right];
            const unsigned alpha = a.a + b.a + c.a + d.a;
            // Also keeps the mean below from dividing by zero.
            if (alpha == 0) continue;
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                const unsigned sum =
                    a.*channel * a.a + b.*channel * b.a + c.*channel * c.a + d.*channel * d.a;
                // A lone opaque pixel of red 200 among three clear ones stays 200, with alpha (255
                // + 2) / 4 = 64.
                return static_cast<std::uint8_t>((sum + alpha / 2) / alpha);
            };
            *out = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b),
                    static_cast<std::uint8_t>((alpha + 2) / 4)};
        }
    }
    return half;
}

}  // namespace quoffles
