/*
 * Picks the top winner's prize for a competition from its id, and lists the fields of the tailor's
 * data rows for JsonMembers. The prize is chosen by month: the helpers turn both the id's date and
 * the table's dates into a year and a month, and throw on bad text. GetTopWinnerReward catches
 * that, so callers get a prize kind either way.
 */
#include "features/tailor/tailor_tables.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/base/log.h"

namespace quoffles::Data {
namespace {

struct YearMonth {
    int year = 0;
    int month = 0;
    bool operator==(const YearMonth&) const = default;
};

int Digits(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so "1x" would pass
    // as 1 without the test on `end`. Empty text fails through `error`.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("not a number: '" + std::string(text) + "'");
    }
    return value;
}

/// "yyyyMMdd", or "yyyy-MM-dd" with anything after it. Throws std::invalid_argument for anything else, and
/// for a day that the month does not have.
YearMonth ParseDate(std::string_view text) {
    int year = 0, month = 0, day = 0;
    if (text.size() >= 10 && text[4] == '-' && text[7] == '-') {
        year = Digits(text.substr(0, 4));
        month = Digits(text.substr(5, 2));
        day = Digits(text.substr(8, 2));
    } else if (text.size() == 8) {
        year = Digits(text.substr(0, 4));
        month = Digits(text.substr(4, 2));
        day = Digits(text.substr(6, 2));
    } else {
        throw std::invalid_argument("not a date: '" + std::string(text) + "'");
    }
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February has 29 days in the table, so the leap year is tested apart: "20240229" passes,
    // "20230229" throws. The month is checked first because it indexes kDays.
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || (month == 2 && day == 29 && !leap)) {
        throw std::invalid_argument("not a date: '" + std::string(text) + "'");
    }
    return {year, month};
}

}  // namespace

std::string TailorCompetitionInfo::GetTopWinnerReward(std::string_view competitionId) const {
    try {
        std::string_view date = competitionId;
        const std::size_t first = competitionId.find('_');
        const std::size_t second =
            first == std::string_view::npos ? first : competitionId.find('_', first + 1);
        // For "a_b_20240315" the second "_" is at index 3, which leaves "20240315". An id with
        // fewer than two is read as a date from its start.
        if (second != std::string_view::npos) date = competitionId.substr(second + 1);
        if (date.size() < 8)
            throw std::invalid_argument("the id is too short: '" + std::string(competitionId) + "'");
        // Only eight characters are passed on, so the id's date must be written without dashes;
        // the dashed form needs ten.
        const YearMonth month = ParseDate(date.substr(0, 8));
        // The dates and kinds are paired by index, and a date without a kind is ignored. The first
        // row of the month wins: "2024-03-01" matches an id dated 20240315. A date that cannot be
        // parsed throws too, which ends the search there and gives topWinnerPrize even if a later
        // row would match.
        for (std::size_t i = 0; i < topWinnerDates.size() && i < topWinnerKinds.size(); ++i) {
            if (ParseDate(topWinnerDates[i]) == month) return topWinnerKinds[i];
        }
    } catch (const std::exception& error) {
        Log::Error("Exception on GetTopWinnerReward(): {0}", error.what());
    }
    return topWinnerPrize;
}

// The base's members go first. A field added to the struct has to be listed here too, under its
// key in the data.
void TailorCompetitionInfo::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("orderCooldown", orderCooldown);
    m("ordersSpeedupCoinsPrices", ordersSpeedupCoinsPrices);
    m("ordersSpeedupGoldPrice", ordersSpeedupGoldPrice);
    m("ordersCount", ordersCount);
    m("difficultyKoef", difficultyKoef);
    m("coinsRewardKoef", coinsRewardKoef);
    m("currency", currency);
    m("changeCurrency", changeCurrency);
    m("baseGoodsList", baseGoodsList);
    m("complexGoodsList", complexGoodsList);
    m("newGoodsListSize", newGoodsListSize);
    m("finishReward", finishReward);
    m("ordersToReward", ordersToReward);
    m("getRewardPrice", getRewardPrice);
    m("ordersLabels", ordersLabels);
    m("capacity", capacity);
    m("topCapacity", topCapacity);
    m("duration", duration);
    m("cooldown", cooldown);
    m("enterTime", enterTime);
    m("startPoint", startPoint);
    m("tailorsChestFirstPriceGold", tailorsChestFirstPriceGold);
    m("tailorsChestPriceGold", tailorsChestPriceGold);
    m("tailorsChestsProbsLine", tailorsChestsProbsLine);
    m("tailorsChestsProbsLineGold", tailorsChestsProbsLineGold);
    m("prize2", prize2);
    m("prize3", prize3);
    m("tailorsChestRagPrices", tailorsChestRagPrices);
    m("topWinnerPrize", topWinnerPrize);
    m("topPeriod", topPeriod);
    m("topWinnerDates", topWinnerDates);
    m("topWinnerKinds", topWinnerKinds);
}

void TailorChestItem::Members(JsonMembers& m) {
    m("level", level);
    m("chestsCount", chestsCount);
    m("common", common);
    m("advanced", advanced);
    m("rare", rare);
    m("newClothes", newClothes);
    m("oldClothes", oldClothes);
}

// The level must match exactly; there is no fallback to the nearest lower one.
const TailorChestItem* TailorChests::FindItem(int level) const {
    return FindFirst([level](const TailorChestItem& row) { return row.level == level; });
}

}  // namespace quoffles::Data
