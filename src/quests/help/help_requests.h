#pragma once

#include <string>

#include "economy/shops/shop_offer.h"

// What quest help prepares in a dialog before it points at the building that opens it: DialogManager::Preset
// requests, each routed by the feature that owns the dialog. The preset waits in the dialog until the
// player opens it next. One without a route is logged and changes nothing.

namespace quoffles {

/// The workshop scrolls to the entry of that building kind when it opens next.
struct PresetWorkshop {
    std::string helpKind;
};

/// The greenhouse scrolls to that seedbed, tree or flowerbed when it opens next.
struct PresetGreenhouse {
    std::string helpKind;
};

/// The forge scrolls to that tool when it opens next.
struct PresetForge {
    std::string helpKind;
};

/// The researches show that research once, on its building's page.
struct PresetResearches {
    std::string openKind;
};

/// The mailbox leads through asking friends for the gift of that kind, any when empty, when it opens next.
struct PresetMailboxAsk {
    std::string kind;
};

/// The shop that a seedbed opens for planting opens on this tab, pointing at the seed.
struct PresetPlantShop {
    ShopTab tab;
    std::string helpKind;
};

/// The tabs of the bee garden's dialog.
enum class BeeTab { Orders = 0, Travel = 1, Rewards = 2, List = 3, Pass = 4 };

/// The bee garden's dialog opens on this tab.
struct PresetBeeGarden {
    BeeTab tab = BeeTab::Orders;
};

/// The choice of lures opens on this lure.
struct PresetLures {
    std::string openKind;
};

/// The guest house opens on its upgrade card.
struct PresetGuestHouse {
    bool openOnUpgradeCard = true;
};

/// Which of its cards the event station offers first.
enum class EventStationCards { Default = 0, WithoutOrder = 3 };

struct PresetEventStation {
    EventStationCards cards = EventStationCards::Default;
};

}  // namespace quoffles
