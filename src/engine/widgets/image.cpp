#include "engine/widgets/image.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <glm/trigonometric.hpp>

#include "engine/graphics/draw_list.h"

namespace quoffles {
namespace {

/// Along each axis. Tiles grow rather than become more.
constexpr float kMaxTiles = 128;

Vec2 BorderSize(const SliceBorder& border) {
    return {border.left + border.right, border.bottom + border.top};
}

/// Paints parts of one sprite, or of plain colour when that is null.
struct Brush {
    const PaintContext& context;
    const Sprite* sprite;

    TexturePtr GetTexture() const { return sprite ? sprite->texture : nullptr; }
    Rect QuadIn(const Rect& frame) const { return sprite ? sprite->QuadIn(frame) : frame; }
    Vec2 TexCoord(Vec2 at) const { return sprite ? sprite->TexCoord(at) : at; }

    /// `source` is in fractions of the sprite's quad.
    void Stretch(const Rect& source, const Rect& target, std::optional<float> texelsPerPixel = {}) const {
        if (target.IsEmpty()) return;
        const Rect region{TexCoord({source.min.x, source.max.y}), TexCoord({source.max.x, source.min.y})};
        context.list.AddQuad(GetTexture(), target, region, context.color, context.toScreen, texelsPerPixel);
    }

    /// What can be seen through `window` of the picture that covers `frame`.
    void Crop(const Rect& frame, const Rect& window) const {
        const Rect quad = QuadIn(frame);
        const Rect part = quad.Intersection(window);
        Stretch({(part.min - quad.min) / quad.Size(), (part.max - quad.min) / quad.Size()}, part);
    }

    /// Like Crop, for only the side of the line through `origin` that `normal` points to.
    void CropAndCut(const Rect& frame, const Rect& window, Vec2 origin, Vec2 normal) const {
        const Rect quad = QuadIn(frame);
        const Rect part = quad.Intersection(window);
        if (part.IsEmpty()) return;

        // A straight cut leaves five corners at most; the room to spare is for rounding.
        std::array<Vertex, 6> vertices;
        std::size_t count = 0;
        const auto keep = [&](Vec2 point) {
            vertices[count++] = {point, TexCoord((point - quad.min) / quad.Size())};
        };
        const std::array corners{part.min, Vec2(part.max.x, part.min.y), part.max,
                                 Vec2(part.min.x, part.max.y)};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2& from = corners[i];
            const Vec2& to = corners[(i + 1) % corners.size()];
            const float fromSide = glm::dot(from - origin, normal);
            const float toSide = glm::dot(to - origin, normal);
            if (fromSide >= 0) keep(from);
            if ((fromSide >= 0) != (toSide >= 0)) keep(glm::mix(from, to, fromSide / (fromSide - toSide)));
        }
        if (count < 3) return;
        static constexpr std::array<std::uint32_t, 12> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
        context.list.AddTriangles(GetTexture(), std::span(vertices).first(count),
                                  std::span(kFan).first(3 * (count - 2)), context.toScreen, context.color);
    }
};

void PaintSliced(const Brush& brush, const Rect& frame, float unitsPerWorldUnit) {
    const SliceBorder& border = brush.sprite->border;
    // Both axes shrink alike, so that round corners stay round.
    float scale = unitsPerWorldUnit;
    for (const Axis axis : kAxes) {
        if (const float edges = BorderSize(border)[axis]; edges > 0) {
            scale = std::min(scale, frame.Size()[axis] / edges);
        }
    }

    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    const std::array source{Vec2(0), low / brush.sprite->size, 1.0f - high / brush.sprite->size, Vec2(1)};
    const std::array target{frame.min, frame.min + low * scale, frame.max - high * scale, frame.max};
    // The corners' scale for all nine, or an edge would be filtered differently from its corner.
    const float texelsPerPixel = brush.sprite->TexelsPerUnit() / (scale * brush.context.PixelsPerUnit());
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            brush.Stretch({{source[x].x, source[y].y}, {source[x + 1].x, source[y + 1].y}},
                          {{target[x].x, target[y].y}, {target[x + 1].x, target[y + 1].y}}, texelsPerPixel);
        }
    }
}

void PaintTiled(const Brush& brush, const Rect& frame, Vec2 naturalSize) {
    const Vec2 tile = glm::max(naturalSize, frame.Size() / kMaxTiles);
    const Vec2i count = glm::ceil(frame.Size() / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = Vec2(frame.min.x, frame.max.y) + tile * Vec2(column, -row - 1);
            brush.Crop(Rect::FromSize(corner, tile), frame);
        }
    }
}

/// `sense` is 1 for clockwise and -1 for the other way.
void PaintSweep(const Brush& brush, const Rect& frame, float fill, float sense) {
    const Vec2 center = frame.Center();
    const float angle = glm::radians(360 * fill);
    const Vec2 behindHand{-sense * std::cos(angle), std::sin(angle)};

    Vec2 toward{1, 1};
    const float quarters = fill * 4;
    for (int done = 0; static_cast<float>(done) < quarters; ++done) {
        const Vec2 corner = center + Vec2(toward.x * sense, toward.y) * frame.Size() / 2.0f;
        const Rect quadrant{glm::min(center, corner), glm::max(center, corner)};
        if (quarters - static_cast<float>(done) >= 1) {
            brush.Crop(frame, quadrant);
        } else {
            brush.CropAndCut(frame, quadrant, center, behindHand);
        }
        toward = {toward.y, -toward.x};
    }
}

void PaintFilled(const Brush& brush, const Rect& frame, FillDirection direction, float fill) {
    const Vec2 hidden = frame.Size() * (1 - fill);
    Rect window = frame;
    switch (direction) {
        case FillDirection::Rightward:
            window.max.x -= hidden.x;
            break;
        case FillDirection::Leftward:
            window.min.x += hidden.x;
            break;
        case FillDirection::Upward:
            window.max.y -= hidden.y;
            break;
        case FillDirection::Downward:
            window.min.y += hidden.y;
            break;
        case FillDirection::Clockwise:
            return PaintSweep(brush, frame, fill, 1);
        case FillDirection::CounterClockwise:
            return PaintSweep(brush, frame, fill, -1);
    }
    brush.Crop(frame, window);
}

}  // namespace

void Image::SetSprite(const SpritePtr& sprite) {
    // Flipping through frames of one size should not cost a layout each.
    const Vec2 before = PreferredSize();
    m_Sprite = sprite;
    if (PreferredSize() != before) InvalidateLayout();
}

void Image::SetArtScale(float scale) {
    if (!(scale > 0)) throw std::invalid_argument("An image's art scale must be positive");
    SetAndInvalidate(m_ArtScale, scale);
}

void Image::SetFillDirection(FillDirection direction) {
    m_FillDirection = direction;
    SetMode(ImageMode::Filled);
}

Vec2 Image::NaturalSize() const {
    return m_Sprite ? m_Sprite->size * kArtPixelsPerUnit * m_ArtScale : Vec2();
}

void Image::TakeNaturalSize() {
    if (m_Sprite) GetBox().SetSize(NaturalSize());
}

Vec2 Image::PreferredSize() const {
    if (!m_Sprite || m_Mode == ImageMode::Tiled) return {};
    if (m_Mode == ImageMode::Sliced) return BorderSize(m_Sprite->border) * kArtPixelsPerUnit * m_ArtScale;
    return NaturalSize();
}

SizeRange Image::MeasureWidth() {
    return {.preferred = PreferredSize().x};
}

SizeRange Image::MeasureHeight(float width) {
    const Vec2 size = PreferredSize();
    const bool squeezed = m_KeepsAspect && width < size.x;
    return {.preferred = squeezed ? size.y * width / size.x : size.y};
}

Rect Image::Frame() const {
    Rect box = GetBox().LocalRect();
    if (!m_KeepsAspect || !m_Sprite || m_Mode == ImageMode::Sliced || m_Mode == ImageMode::Tiled) return box;
    const Vec2 ratio = box.Size() / m_Sprite->size;
    const Vec2 size = m_Sprite->size * std::min(ratio.x, ratio.y);
    return Rect::FromSize(box.Center() - size / 2.0f, size);
}

void Image::Paint(const PaintContext& context) {
    const Rect frame = Frame();
    if (frame.IsEmpty()) return;
    const Brush brush{context, m_Sprite.get()};
    if (m_Mode == ImageMode::Filled) {
        PaintFilled(brush, frame, m_FillDirection, m_Fill);
    } else if (m_Mode == ImageMode::Sliced && m_Sprite && m_Sprite->HasBorder()) {
        PaintSliced(brush, frame, kArtPixelsPerUnit * m_ArtScale);
    } else if (m_Mode == ImageMode::Tiled && m_Sprite) {
        PaintTiled(brush, frame, NaturalSize());
    } else {
        brush.Crop(frame, frame);
    }
}

void PaintSlicedSprite(const PaintContext& context, const Sprite& sprite, const Rect& frame, float artScale) {
    if (frame.IsEmpty()) return;
    const Brush brush{context, &sprite};
    if (sprite.HasBorder()) {
        PaintSliced(brush, frame, kArtPixelsPerUnit * artScale);
    } else {
        brush.Crop(frame, frame);
    }
}

}  // namespace quoffles
