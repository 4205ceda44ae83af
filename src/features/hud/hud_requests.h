#pragma once

#include <string>

// The dialogs that the HUD's buttons ask for, through DialogManager::Open. The features that own them route
// them; the shop and the storage are the buildings' ShowShop and ShowStorage, the energy shop is economy's
// ShowEnergyShop.

namespace quoffles {

/// The shop at its coins.
struct ShowCoinShop {};

/// The bank of gold. `source` says which button opened it, for the analytics.
struct ShowBank {
    std::string source;
};

/// The settings dialog; on its page of languages when the language button opened it.
struct ShowSettings {
    bool languagePage = false;
};

}  // namespace quoffles
