#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/values/nkind.h"

namespace quoffles {

/// What the tiger's dialog shows, rebuilt from the service and the storage at each update. Exactly one of
/// the panels is there: a slot still open, a chest held, or the wait for the next exchange.
struct TigerHouseViewData {
    /// One slot's card.
    struct Item {
        int Index = 0;
        std::string Kind;
        int AvailableCount = 0;
        int RequiredCount = 0;
        int RewardCoins = 0;
        bool IsExchanged = false;
        /// The player tried to trade it without enough; a tap on the card then leads to where it is had.
        bool ShowPlusIcon = false;

        bool IsEnoughCount() const { return AvailableCount >= RequiredCount; }
    };
    /// The chest's card beside the slots: the countdown to the exchange's end and the share traded.
    struct Gift {
        int EndTime = 0;
        float Progress = 0;
    };
    struct ExchangePanel {
        std::vector<Item> Items;
        Gift Gift;
    };
    struct WaitingPanel {
        /// The game-clock second of the next exchange: the end of this one.
        int NewOrdersTime = 0;
    };
    struct TakeRewardPanel {
        std::vector<NKind> rewards;
        /// Rewards that have sprung from the chest, one a tap.
        int SpawnedRewardsCount = 0;

        bool IsAllRewardsSpawned() const { return SpawnedRewardsCount >= static_cast<int>(rewards.size()); }
    };

    int TigerCoins = 0;
    /// The coins of a chest that has not been taken, which the counter leaves out until then.
    int ChestTigerCoins = 0;
    std::optional<WaitingPanel> Waiting;
    std::optional<ExchangePanel> Exchange;
    /// With a chest held: closed until the player opens it.
    std::optional<TakeRewardPanel> Chest;
    bool IsOpened = false;

    /// What the counter shows.
    int ShownTigerCoins() const;
};

/// The data of the dialog now. Without the service or an exchange it is empty, but for the coins.
TigerHouseViewData CreateTigerHouseViewData();

}  // namespace quoffles
