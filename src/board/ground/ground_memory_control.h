#pragma once

#include <string>
#include <vector>

#include "board/ground/frame_geometry.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Lays the valley's grass: a regular grid of quads in the world, each painted with one whole tile of
/// grass, so that the ground stays as sharp at the closest zoom as the tile itself. Neighbouring quads
/// take different tiles of a set, which meet without a seam.
///
/// The player's quality chooses the set: the detailed one at 1, the small one at 0. A report of low memory
/// drops to the small set without changing the player's choice; choosing 1 again brings the detail back.
class GroundMemoryControl final : public Component {
public:
    /// Sprite addresses of the tiles; every tile of a set repeats along both axes.
    using TileSet = std::vector<std::string>;
    /// The quads of the ground are cut into blocks of this many a side, so that what is off screen is culled.
    static constexpr int kBlockQuads = 8;

    /// Before Start. `span` is in world units, x to the right and y (the span's z) upwards.
    void Configure(TileSet hiRes, TileSet lowRes, const FrameGeometry::GroundSpan& span);

    /// 1 is high, 0 low; any other level changes nothing.
    void QualityLevel(int level);

    bool UseLowMode() const { return m_UseLowMode; }
    const FrameGeometry::GroundGrid& Grid() const { return m_Grid; }
    /// The tiles that are painted now, one a quad by rows; empty until a set has loaded.
    const std::vector<SpritePtr>& PaintedTiles() const { return m_Painted; }

private:
    void Start() override;
    void OnLowMemory() override;

    Task<> LoadSet(TileSet set, bool lowMode);
    void Paint(const std::vector<SpritePtr>& tiles);

    TileSet m_HiRes;
    TileSet m_LowRes;
    FrameGeometry::GroundSpan m_Span;
    FrameGeometry::GroundGrid m_Grid;
    bool m_UseLowMode = false;
    std::vector<SpritePtr> m_Painted;
};

}  // namespace quoffles
