#pragma once

#include <optional>
#include <string>

#include "economy/shops/shop_offer.h"
#include "ui/dialogs/dialog_result.h"

// The dialogs that buildings ask for, through DialogManager::Open. The features that own them route them.

namespace quoffles {

namespace Data {
struct CraftItem;
}

/// The workshop's list of buildings, to buy, repair or upgrade one.
struct ShowWorkshop {
    std::string helpKind;  ///< The kind to point at; empty for none.
    /// With the chosen kind, or an empty one when the player chose none.
    DialogResult<std::string> onResult;
};

/// The shop. Whatever the player chooses goes through the shop's own handling first (a purchase, a mode on
/// the board, a video), and then, when that lets the shop close, to `onResult`.
struct ShowShop {
    DialogResult<ShopDialogElementData> onResult;
    /// Without one the shop opens on the tab that it showed last.
    std::optional<ShopTab> tab;
    /// A kind to scroll to and point at on that tab; used only with a tab.
    std::string helpKind;
};

/// The dialogs that a finished building opens with a tap, and the house's chest. Each is routed by the
/// feature that owns it; until then a tap still selects the building and shows its hint.
struct ShowAchievements {};
/// The mailbox's tabs, as its tab buttons number them.
enum class MailboxTab { GIFTS = 0, REQUESTS = 1, NEWS = 2 };
/// The mailbox, also from the bottom menu and when news wait.
struct ShowMailbox {
    MailboxTab tab = MailboxTab::GIFTS;
    std::string newsKind;  ///< The news to open on the NEWS tab; empty for the oldest unseen.
};
/// Quest help names the offer to point at.
struct ShowGreenhouse {
    std::string helpKind;
};
struct ShowBeeGarden {};
struct ShowTailorCompetition {};
/// Quest help names the offer to point at.
struct ShowTigerShop {
    std::string helpKind;
};
struct ShowTigerHouse {};
/// The science machine's researches. The quests' help names one to show.
struct ShowResearches {
    std::string openKind;  ///< A research to scroll to once; empty for none.
};
/// The guest house of a guest building's kind.
struct ShowGuestHouse {
    std::string buildingKind;
};
/// The festival of a festival building's kind.
struct ShowFestival {
    std::string buildingKind;
    std::string helpKind;  ///< The offer to point at, from quest help; empty for none.
};

/// The storage's pages: the main tab × 10 + the sub-tab. Each main tab's sub-tab 0 shows all of it.
enum class StorageTab {
    GOODS = 0,
    FRUITS = 1,
    COOK = 2,
    CRAFT = 3,
    RESOURCES = 10,
    MATERIALS = 11,
    TRAVEL = 12,
    OTHER = 13,
    BONUSES = 20,
    ENERGY = 21,
    TOOLS = 22,
    FERTILIZERS = 23,
    ALLDECOR = 30,
    DECOR = 31,
    TILES = 32,
};

/// The player's storage, sent by the HUD's button, the house's chest and quest help.
struct ShowStorage {
    /// Without one the storage opens on the page it showed last.
    std::optional<StorageTab> tab;
    /// The kind to scroll to and point at; empty for none.
    std::string helpKind;
};

/// What the craft dialog gives back: an item of the craft table and how many to make. No item means none.
struct CraftOrder {
    const Data::CraftItem* item = nullptr;
    int count = 0;
};

/// The craft dialog of a building's kind.
struct ShowCraft {
    std::string buildingKind;
    DialogResult<CraftOrder> onResult;
};

/// Has the craft dialog of a building open next on a recipe and a count, as quest help does before it leads
/// the player there.
struct PresetCraft {
    std::string buildingKind;
    std::string recipeKind;
    int count = 1;
};

}  // namespace quoffles
