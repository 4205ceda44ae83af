#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/values/price.h"

namespace quoffles {

namespace Data {
struct StorageItem;
}

/// One offer of the shop, the energy shop and the tiger shop: a row of a data table, its place in the list,
/// and its price after the running sale.
struct ShopDialogElementData {
    /// A plant, decoration, tile, food, shop treasure or tiger-shop row, or the rewarded video. Shared and
    /// read-only; never null in a list.
    const Data::StorageItem* item = nullptr;
    /// The list is sorted by it.
    int order = 0;
    /// Every row that the shop takes from a table has one, the full price when no sale touches it; the
    /// rewarded video and the energy shop's rows have none.
    std::optional<Price> discountedPrice;

    /// What the offer delivers: a treasure's `origin`, the row's own kind otherwise. Pictures, names and the
    /// help's pointer go by it.
    std::string ElementKind() const;
};

/// Sorts offers by `order`, and those of one order by kind, so that a list comes out the same every time.
struct ShopOfferOrder {
    bool operator()(const ShopDialogElementData& a, const ShopDialogElementData& b) const;
};

/// A main tab of the shop and one of its sub-tabs.
struct ShopTab {
    int tab = 0;
    int subtab = 0;

    bool operator==(const ShopTab&) const = default;
};

/// The shop's tabs and sub-tabs, as its openers name them.
struct ShopTabs {
    static constexpr int PLANTS = 0;
    static constexpr int DECOR = 1;
    static constexpr int BONUSES = 2;
    static constexpr int RESOURCES = 3;
    static constexpr int FESTIVAL = 4;
    /// Shown with sub-tab 0 only.
    static constexpr int SALE = 5;
    static constexpr int kCount = 6;

    struct Plants {
        static constexpr ShopTab ALL{PLANTS, 0};
    };
    struct Decor {
        static constexpr ShopTab ALL{DECOR, 0};
        static constexpr ShopTab DECOR{ShopTabs::DECOR, 1};
        static constexpr ShopTab TILES{ShopTabs::DECOR, 2};
        static constexpr ShopTab GUESTS{ShopTabs::DECOR, 3};
    };
    struct Bonuses {
        static constexpr ShopTab ALL{BONUSES, 0};
        static constexpr ShopTab ENERGY{BONUSES, 1};
        static constexpr ShopTab TOOLS{BONUSES, 2};
        static constexpr ShopTab FERTILIZERS{BONUSES, 3};
    };
    struct Resources {
        static constexpr ShopTab ALL{RESOURCES, 0};
        static constexpr ShopTab COINS{RESOURCES, 1};
        static constexpr ShopTab MATERIALS{RESOURCES, 2};
        static constexpr ShopTab OTHER{RESOURCES, 3};
    };
    struct Festival {
        static constexpr ShopTab ALL{FESTIVAL, 0};
    };

    /// Where the shop sells `kind`, for the help that leads a player who lacks it there: coins on their
    /// sub-tab, decorations, tiles, seeds, energy (the counter and its food) and fertilisers on theirs,
    /// anything else among the resources. Gold is sold in the bank, not in the shop.
    static ShopTab SellingTab(std::string_view kind);
};

}  // namespace quoffles
