#include "objects/decor/tile.h"

#include "core/data/data_registry.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "objects/decor/valley_comfort.h"

namespace quoffles {

namespace {

constexpr std::string_view kStand = "stand";

}  // namespace

int Tile::ComfortOf(std::string_view kind) {
    const Data::TileItem* row = DataRegistry::Tiles().FindItem(kind);
    return row ? row->comfort : 0;
}

int Tile::Comfort() const {
    return ComfortOf(Kind());
}

void Tile::OnCreate() {
    if (const AnimationPtr stand = FindAnimation(kStand)) {
        // Neighbouring tiles of one kind differ, and a tile may look otherwise after a reload.
        const int frames = std::max(stand->frameCount, 1);
        SetGround(kStand, Service<Random>().Range(0, frames));
    }
    SetDirty(DirtyFlags::COLLIDER);
}

void Tile::OnAddedToBoard() {
    DecorComfort::HandOver(*this, 1);
}

void Tile::OnRemovedFromBoard() {
    DecorComfort::HandOver(*this, -1);
}

}  // namespace quoffles
