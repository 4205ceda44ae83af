#pragma once

#include <string>

#include "economy/player/player_requests.h"

// The dialogs that the HUD's buttons ask for, through DialogManager::Open. The features that own them route
// them; the shop and the storage are the buildings' ShowShop and ShowStorage, the energy shop is economy's
// ShowEnergyShop, and the bank economy's ShowBank.

namespace quoffles {

/// The shop at its coins.
struct ShowCoinShop {};

/// The settings dialog; on its page of languages when the language button opened it.
struct ShowSettings {
    bool languagePage = false;
};

}  // namespace quoffles
