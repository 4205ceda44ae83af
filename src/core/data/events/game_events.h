#pragma once

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

/// An entry of a calendar.
struct ScheduledItem : DataItem {
    int id = 0;
    int minUserLevel = 0;
    int startDate = 0;  ///< Unix seconds.
    int duration = 0;   ///< Seconds.

    bool IsOnAt(int timestamp) const;

    void Members(JsonMembers& m);
};

struct DoubleGoldEventItem : ScheduledItem {};

struct GameEventLevel {
    int level = 0;
    int orders = 0;
    std::vector<NKind> goodsProbabilities;  ///< Groups of goods with their weights.
    std::vector<NKind> reward;

    void Members(JsonMembers& m);
};

/// A timed event of the event station.
struct GameEventItem : ScheduledItem {
    std::string nameLabel;
    std::string currency;
    float currencyCoinsExchangeRate = 0;  ///< Coins for each unit of currency left over.
    float coinsRewardKoef = 0;
    float difficultyKoef = 0;
    std::vector<NKind> ordersSpeeduper;
    int ordersGoldSpeeduper = 0;
    int buildingLevel = 0;  ///< Picks the station's look and the event's icons.
    std::vector<GameEventLevel> levels;
    std::vector<std::string> eventGoods;
    std::vector<std::string> baseGoods;
    std::vector<std::string> complexGoods;
    int maxLevel = 0;
    std::vector<NKind> mailGifts;
    std::vector<int> mailGiftsProbs;  ///< The weights of `mailGifts`.
    int mailGiftsDailyLimit = 0;
    std::vector<int> mailGiftsCooldown;  ///< Seconds, by the gift's number.
    std::string mailGiftsNPC;            ///< The sender.
    Requirements MailGiftsRequirements;

    const GameEventLevel* FindGameEventLevelData(int level) const;

    void Members(JsonMembers& m);
};

struct EventStationSettingsItem : KindItem {
    int orderCooldown = 0;  ///< Seconds.
    int ordersCount = 0;
    int newGoodsListSize = 0;
    std::string newGoodsListGroup;
    std::vector<std::string> ordersLabels;

    void Members(JsonMembers& m);
};

struct DoubleGoldEvents : BaseDataTable<DoubleGoldEventItem> {
    static constexpr std::string_view kName = "double_gold_events";

    const DoubleGoldEventItem* FindEvent(int timestamp, int playerLevel) const;
};

struct GameEvents : BaseDataTable<GameEventItem> {
    static constexpr std::string_view kName = "game_events";

    /// The event of that time, whatever the player's level.
    const GameEventItem* FindEventItem(int timestamp) const;
};

struct EventStationSettings : BaseKindItemsDataTable<EventStationSettingsItem> {
    static constexpr std::string_view kName = "event_station_settings";

    /// The first row. Throws std::out_of_range when there is none.
    const EventStationSettingsItem& Settings() const;
};

}  // namespace quoffles::Data
