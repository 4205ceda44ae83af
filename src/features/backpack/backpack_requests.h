#pragma once

// The dialogs of the travel backpack, through DialogManager::Open.

namespace quoffles {

/// What the backpack holds on a trip: its items, energy and trade goods, with how full it is.
struct ShowBackpackDialog {};

/// The two upgrades of the backpack, its room for items and its energy, with their prices.
struct ShowBackpackUpgradeDialog {};

}  // namespace quoffles
