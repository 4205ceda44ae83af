#pragma once

#include "engine/assets/sprite.h"
#include "engine/widgets/visual.h"

namespace quoffles {

enum class ImageMode {
    Simple,
    Sliced,  ///< The sprite's border keeps its size, or shrinks when the box is too small for it.
    Tiled,   ///< Repeated from the top left corner.
    Filled,  ///< Only a part shows, as for a bar or a dial.
};

/// The way in which a filled image grows. The round ones start at the top.
enum class FillDirection { Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise };

/// A sprite in a box, or without a sprite a plain area of the colour.
class Image : public Visual {
public:
    explicit Image(SpritePtr sprite = nullptr, ImageMode mode = ImageMode::Simple)
        : m_Sprite(std::move(sprite)), m_Mode(mode) {}
    explicit Image(Color color) { SetColor(color); }

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(const SpritePtr& sprite);

    ImageMode Mode() const { return m_Mode; }
    void SetMode(ImageMode mode) { SetAndInvalidate(m_Mode, mode); }

    /// A simple or filled image then stays undistorted, as large as fits in the middle of the box.
    void SetKeepsAspect(bool keeps) { SetAndInvalidate(m_KeepsAspect, keeps); }
    bool KeepsAspect() const { return m_KeepsAspect; }

    /// Scales the natural size, and so borders and tiles. Throws unless it is positive.
    void SetArtScale(float scale);

    /// Also makes the mode Filled.
    void SetFillDirection(FillDirection direction);
    float Fill() const { return m_Fill; }
    /// From 0 to 1. What is no number counts as 0.
    void SetFill(float fill) { m_Fill = fill > 0 ? glm::min(fill, 1.0f) : 0; }

    /// The sprite's size with one unit to the art pixel; zero without a sprite.
    Vec2 NaturalSize() const;
    /// Gives the box that size, if there is a sprite.
    void TakeNaturalSize();

    SizeRange MeasureWidth() override;
    SizeRange MeasureHeight(float width) override;
    void Paint(const PaintContext& context) override;

private:
    Vec2 PreferredSize() const;
    /// Where the whole picture goes.
    Rect Frame() const;

    SpritePtr m_Sprite;
    ImageMode m_Mode = ImageMode::Simple;
    FillDirection m_FillDirection = FillDirection::Rightward;
    float m_Fill = 1;
    float m_ArtScale = 1;
    bool m_KeepsAspect = false;
};

/// Paints `sprite` over `frame` as a sliced Image with that art scale does: for frames drawn by other
/// visuals.
void PaintSlicedSprite(const PaintContext& context, const Sprite& sprite, const Rect& frame,
                       float artScale = 1);

}  // namespace quoffles
