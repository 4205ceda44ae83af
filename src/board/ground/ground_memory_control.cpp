/*
 * Paints a grid of quads with tiles and repaints it when the quality changes. Start builds the
 * grid and asks for the first set; QualityLevel records the mode and starts LoadSet, which may
 * finish much later and calls Paint only if the mode still holds. m_UseLowMode therefore tells
 * which set was last asked for, while m_Painted tells what is on show.
 */
#include "board/ground/ground_memory_control.h"

#include <map>

#include "board/ground/ground_layers.h"
#include "economy/player/player.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/graphics/mesh_drawable.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"

namespace quoffles {
namespace {

/// Which tile of a set a quad takes: scattered, yet the same on every launch.
std::size_t TileOf(int column, int row, std::size_t tiles) {
    // Unsigned arithmetic wraps by definition, so the large products are harmless; `tiles` must
    // not be 0.
    auto mixed = static_cast<std::uint32_t>(column) * 73856093u ^ static_cast<std::uint32_t>(row) * 19349663u;
    mixed ^= mixed >> 13;
    mixed *= 0x5bd1e995u;
    mixed ^= mixed >> 15;
    return mixed % tiles;
}

}  // namespace

void GroundMemoryControl::Configure(TileSet hiRes, TileSet lowRes, const FrameGeometry::GroundSpan& span) {
    m_HiRes = std::move(hiRes);
    m_LowRes = std::move(lowRes);
    m_Span = span;
}

void GroundMemoryControl::Start() {
    m_Grid = FrameGeometry::MakeGroundGrid(m_Span);
    int level = 1;
    if (const Handle<Player>& player = Player::Instance()) {
        level = player->GetQualityLevel();
        // Only a level that differs from the current mode starts a load. After a drop for low
        // memory the mode is low, so a chosen 1 passes.
        player->evQualityLevelChanged.Connect(*this, [this](int changed) {
            if ((changed == 1 && m_UseLowMode) || (changed == 0 && !m_UseLowMode)) QualityLevel(changed);
        });
    }
    QualityLevel(level);
}

void GroundMemoryControl::OnLowMemory() {
    if (!m_UseLowMode) QualityLevel(0);
}

void GroundMemoryControl::QualityLevel(int level) {
    if (level != 0 && level != 1) return;
    // Set before the load starts, since LoadSet compares against it at the end.
    m_UseLowMode = level == 0;
    StartTask(LoadSet(m_UseLowMode ? m_LowRes : m_HiRes, m_UseLowMode));
}

// The set is taken by value, because the task moves the addresses out and may outlive the call. If
// a tile fails to load, the ground keeps what it shows.
Task<> GroundMemoryControl::LoadSet(TileSet set, bool lowMode) {
    std::vector<SpritePtr> tiles;
    try {
        for (std::string& address : set)
            tiles.push_back(co_await Service<Assets>().LoadSprite(std::move(address)));
    } catch (const AssetError& error) {
        Log::Warning("GroundMemoryControl:{}", error.what());
        co_return;
    }
    // A later choice may have overtaken this load.
    if (tiles.empty() || lowMode != m_UseLowMode) co_return;
    Paint(tiles);
}

void GroundMemoryControl::Paint(const std::vector<SpritePtr>& tiles) {
    // Removes all children of the node, so nothing else can be kept below it.
    GetNode().DestroyChildren();
    m_Painted.clear();
    const int columns = m_Grid.columns;
    const auto corner = [&](int column, int row) { return m_Grid.points[row * (columns + 1) + column]; };
    for (int by = 0; by < m_Grid.rows; by += kBlockQuads) {
        for (int bx = 0; bx < columns; bx += kBlockQuads) {
            std::map<const Texture*, std::pair<TexturePtr, Mesh>> meshes;
            for (int row = by; row < std::min(by + kBlockQuads, m_Grid.rows); ++row) {
                for (int column = bx; column < std::min(bx + kBlockQuads, columns); ++column) {
                    const SpritePtr& tile = tiles[TileOf(column, row, tiles.size())];
                    // One mesh for each texture in the block, made on first use.
                    auto& [texture, mesh] = meshes[tile->texture.get()];
                    texture = tile->texture;
                    const Rect uv = tile->region;
                    const Vec2 low = corner(column, row), high = corner(column + 1, row + 1);
                    const Color white = Color::White();
                    // The region's smaller v goes to the edge with the larger y, so that the tile
                    // stands upright.
                    mesh.AddQuad(
                        {{low.x, high.y}, uv.min, white}, {{high.x, high.y}, {uv.max.x, uv.min.y}, white},
                        {{high.x, low.y}, uv.max, white}, {{low.x, low.y}, {uv.min.x, uv.max.y}, white});
                }
            }
            for (auto& [key, entry] : meshes) {
                auto& drawable = GetNode().AddChild("GroundBlock").Add<MeshDrawable>();
                drawable.SetSortLayer(GroundLayers::kGrass);
                drawable.SetTexture(std::move(entry.first));
                drawable.SetMesh(std::move(entry.second));
            }
        }
    }
    // Listed again by whole rows, because the loops above go block by block; TileOf gives the same
    // tile for the same quad.
    for (int row = 0; row < m_Grid.rows; ++row) {
        for (int column = 0; column < columns; ++column)
            m_Painted.push_back(tiles[TileOf(column, row, tiles.size())]);
    }
}

}  // namespace quoffles
