#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/geometry.h"

namespace quoffles {

/// Art is drawn at this many pixels to the world unit. On the interface they are reference pixels.
inline constexpr float kArtPixelsPerUnit = 100;

/// The widths of the edges that keep their size when a nine-slice picture is stretched.
struct SliceBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SliceBorder&) const = default;
};

/// A simple closed polygon, counter-clockwise and not necessarily convex.
using Polygon = std::vector<Vec2>;

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture on a texture. Lengths are in world units, the same at every quality.
struct Sprite {
    std::string name;
    TexturePtr texture;
    /// Where `content` lies on the texture, in fractions from the texture's upper left corner.
    Rect region{{0, 0}, {1, 1}};

    /// Of the whole picture as it was drawn, empty margins included.
    Vec2 size{1, 1};
    /// The point that stands on its node, in fractions of `size` from the lower left corner.
    Vec2 pivot{0.5f, 0.5f};
    /// What is left once the empty margins are trimmed off, in the same fractions. A picture with a
    /// border, or one made for tiling, is never trimmed.
    Rect content{{0, 0}, {1, 1}};
    SliceBorder border;
    /// The solid parts, for hit shapes, around the pivot. Soft shadows are not solid.
    std::vector<Polygon> outline;

    /// All of `texture` at one art pixel to the texel, with the pivot in the middle and a box as its outline.
    static SpritePtr FromTexture(std::string name, TexturePtr texture);

    /// The whole picture, around the pivot.
    Rect Frame() const { return Rect::FromSize(-pivot * size, size); }
    /// The quad to draw when the whole picture is stretched over `frame`.
    Rect QuadIn(const Rect& frame) const {
        return {frame.min + content.min * frame.Size(), frame.min + content.max * frame.Size()};
    }
    /// The quad to draw at the natural size, around the pivot.
    Rect Quad() const { return QuadIn(Frame()); }
    /// The texture coordinate at a point of the quad: (0, 0) is its lower left corner, (1, 1) its upper
    /// right.
    Vec2 TexCoord(Vec2 at) const { return region.min + Vec2(at.x, 1 - at.y) * region.Size(); }

    float TexelsPerUnit() const {
        return texture ? region.Width() * static_cast<float>(texture->Size().x) / Quad().Width() : 0;
    }

    bool HasBorder() const { return border != SliceBorder{}; }
};

}  // namespace quoffles
