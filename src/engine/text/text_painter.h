#pragma once

#include <span>

#include "engine/assets/sprite.h"
#include "engine/text/text_layout.h"

namespace quoffles {

class DrawList;

/// How finely one text's glyphs are rasterised. At rest that is exactly as they are shown. While a
/// tween or a zoom changes their size, a few coarse sizes stand in, which leaves the cache alone.
class RasterScale {
public:
    /// To be called once for each frame in which the text is painted.
    void Follow(float pixelsPerUnit, float textSize);

    float PixelsPerUnit() const { return m_Raster; }
    bool IsAtRest() const { return m_FramesToRest == 0; }

private:
    float m_Shown = 0;
    float m_Raster = 0;
    int m_FramesToRest = 0;
};

struct TextBrush {
    TextLook look;
    /// Multiplies the look's fill, but not what a <color> tag sets.
    Color fillTint;
    /// Multiplies everything, outline and pictures too.
    Color tint;
    /// By Symbol::sprite. A null picture is left out.
    std::span<const SpritePtr> sprites;
};

/// `toScreen` starts from the layout's own space. Upright text at rest is put on whole pixels.
void PaintText(DrawList& list, const TextLayout& layout, const TextBrush& brush, const Affine& toScreen,
               const RasterScale& scale);

}  // namespace quoffles
