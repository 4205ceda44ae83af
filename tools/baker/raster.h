#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace quoffles::baker {

// In the baker, as in SVG, y points down.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

/// Alpha is not premultiplied.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

struct Box {
    Vec2i corner{};
    Vec2i size{};
};

class Raster {
public:
    Raster() = default;
    explicit Raster(Vec2i size) : m_Size(size), m_Pixels(static_cast<std::size_t>(size.x) * size.y) {}

    static Raster FromPng(std::string_view file);
    std::string ToPng() const;

    Vec2i Size() const { return m_Size; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Size.x && y < m_Size.y; }
    Rgba& At(int x, int y) { return m_Pixels[Index(x, y)]; }
    const Rgba& At(int x, int y) const { return m_Pixels[Index(x, y)]; }

    /// Around all that is not transparent; without a size if there is no such thing.
    Box Ink() const;
    Raster Cropped(Box box) const;
    Raster Halved() const;
    /// With `width` more pixels all round, which repeat the edge or, where `wrap` says so, the opposite side.
    Raster Padded(int width, glm::bvec2 wrap) const;

    /// Gives transparent pixels within `reach` of a visible one its colour: filtering then leaves no dark
    /// fringe.
    void Bleed(int reach);
    void Paste(const Raster& block, Vec2i corner);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_Size.x + x; }

    Vec2i m_Size{};
    std::vector<Rgba> m_Pixels;
};

}  // namespace quoffles::baker
