#pragma once

#include "objects/animals/gift_clock.h"
#include "objects/animals/npc_manager.h"

namespace quoffles {

/// Every animal has just given its gift, so that no gift bubble hangs over the valley at the start: for
/// the tests of what a bubble would stand in the way of.
inline void AnimalsHaveJustGiven() {
    for (const std::string_view kind : {NpcManager::kSheep, NpcManager::kBeaver, NpcManager::kRabbit,
                                        NpcManager::kRaccoon, NpcManager::kTiger})
        GiftClock::Stamp(kind);
}

}  // namespace quoffles
