/*
 * Reads the calendars of timed events and the event station's settings, and finds the entry that
 * runs at a given moment. IsOnAt of ScheduledItem is the test behind the searches of
 * DoubleGoldEvents and GameEvents. Both take the first row that passes, so the order of rows
 * decides between entries that overlap.
 */
#include "core/data/events/game_events.h"

#include <cstdint>
#include <stdexcept>

namespace quoffles::Data {

void ScheduledItem::Members(JsonMembers& m) {
    m.Required("id", id);
    m("minUserLevel", minUserLevel);
    m("startDate", startDate);
    m("duration", duration);
}

void GameEventLevel::Members(JsonMembers& m) {
    m.Required("level", level);
    m("orders", orders);
    m("goodsProbabilities", goodsProbabilities);
    m("reward", reward);
}

void GameEventItem::Members(JsonMembers& m) {
    ScheduledItem::Members(m);
    m("nameLabel", nameLabel);
    m("currency", currency);
    m("currencyCoinsExchangeRate", currencyCoinsExchangeRate);
    m("coinsRewardKoef", coinsRewardKoef);
    m("difficultyKoef", difficultyKoef);
    m("ordersSpeeduper", ordersSpeeduper);
    m("ordersGoldSpeeduper", ordersGoldSpeeduper);
    m("buildingLevel", buildingLevel);
    m("levels", levels);
    m("eventGoods", eventGoods);
    m("baseGoods", baseGoods);
    m("complexGoods", complexGoods);
    m("maxLevel", maxLevel);
    m("mailGifts", mailGifts);
    m("mailGiftsProbs", mailGiftsProbs);
    m("mailGiftsDailyLimit", mailGiftsDailyLimit);
    m("mailGiftsCooldown", mailGiftsCooldown);
    m("mailGiftsNPC", mailGiftsNPC);
    m("MailGiftsRequirements", MailGiftsRequirements);
}

void EventStationSettingsItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("orderCooldown", orderCooldown);
    m("ordersCount", ordersCount);
    m("newGoodsListSize", newGoodsListSize);
    m("newGoodsListGroup", newGoodsListGroup);
    m("ordersLabels", ordersLabels);
}

bool ScheduledItem::IsOnAt(int timestamp) const {
    // The start belongs to the entry and the end does not: with start 1000 and duration 60 it is
    // on from 1000 to 1059. The sum is made in 64 bits because it can pass the limit of int, as
    // 1700000000 + 500000000 does.
    return startDate <= timestamp && timestamp < std::int64_t{startDate} + duration;
}

const GameEventLevel* GameEventItem::FindGameEventLevelData(int level) const {
    // Searches by the level's number, not its place, so the list may have gaps or start at any
    // number.
    const auto found = std::ranges::find(levels, level, &GameEventLevel::level);
    return found == levels.end() ? nullptr : &*found;
}

const DoubleGoldEventItem* DoubleGoldEvents::FindEvent(int timestamp, int playerLevel) const {
    // An entry above the player's level is passed over, so a later one that overlaps it can still
    // be found.
    return FindFirst(
        [=](const auto& event) { return event.IsOnAt(timestamp) && event.minUserLevel <= playerLevel; });
}

const GameEventItem* GameEvents::FindEventItem(int timestamp) const {
    return FindFirst([=](const auto& event) { return event.IsOnAt(timestamp); });
}

const EventStationSettingsItem& EventStationSettings::Settings() const {
    // Calling front() on an empty list would be undefined behaviour.
    if (Items().empty()) throw std::out_of_range("The event station has no settings");
    return Items().front();
}

}  // namespace quoffles::Data
