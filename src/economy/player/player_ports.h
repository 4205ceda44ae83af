#pragma once

#include <optional>
#include <string_view>

#include "core/values/price.h"
#include "engine/base/port.h"

// What the player asks of the layers above.

namespace quoffles {

class PersistentIntProperty;

namespace Data {
struct ISaleItem;
}

/// Provided by the game scene. Without it the player is at home, and has no board to look at.
class Whereabouts {
public:
    virtual ~Whereabouts() = default;

    virtual bool IsInFriendValley() const = 0;
    /// The board camera is there, so a dialog will not open over the loading screen.
    virtual bool HasBoardCamera() const = 0;
};

/// Provided by the travel map, which saves only what it can change: the valley's features are not there to
/// save. Where no valley is loaded, the back key saves through it before the game quits.
class MapSaving {
public:
    virtual ~MapSaving() = default;

    /// Saves locally; quits the application afterwards when `quit` is set.
    virtual void SaveGame(bool quit) = 0;
};

/// Provided by the loaded level of the player's own valley. It also hands the player the comfort of each
/// decoration and tile that comes or goes (AddResources of "Comfort"), and has it recalculated when an area
/// opens. Without it the valley has no comfort.
class ValleyComfort {
public:
    virtual ~ValleyComfort() = default;

    /// The sum over the decorations and tiles that stand in unlocked areas.
    virtual int CalculateComfortPoints() const = 0;
};

/// Provided by the audit log of gold, which checks that every change of the counter is explained once.
/// Without it nothing is logged.
class GoldAudit {
public:
    virtual ~GoldAudit() = default;

    /// From now on each change of `gold` must be explained. The player hands its counter over as it wakes,
    /// before anything can change it.
    virtual void Follow(PersistentIntProperty& gold) = 0;

    /// `amount` is the change of gold; `kind` and `count` say what it was for.
    virtual void Log(int amount, std::string_view action, std::string_view kind, int count) = 0;
    virtual void LogBuy(int golds, const NKind& item) = 0;
    virtual void LogSell(int golds, const NKind& item) = 0;
    virtual void LogLevelup(int golds, int level) = 0;
    virtual void LogInitial(int golds) = 0;
};

/// A building that makes tools, for BeginToolProduction.
class ToolForge {
public:
    virtual void BeginProduction(std::string_view toolKind) = 0;

protected:
    ~ToolForge() = default;
};

/// Provided by the sales. Without it nothing is discounted.
class SalePrices {
public:
    virtual ~SalePrices() = default;

    virtual Price DiscountedPrice(const Price& price, const Data::ISaleItem& item) const = 0;
};

/// Provided by the sales, beside SalePrices. Without it no sale runs, and the shop has no sale tab.
class RunningSale {
public:
    virtual ~RunningSale() = default;

    /// Seconds until the active sale ends; none while no sale is active.
    virtual std::optional<int> SaleTimeLeft() const = 0;
};

/// Provided by the store's purchases, for the valley's summary.
class DoubleGoldFacts {
public:
    virtual ~DoubleGoldFacts() = default;

    virtual std::optional<int> GetDoubleGoldPackNumber() const = 0;
};

}  // namespace quoffles
