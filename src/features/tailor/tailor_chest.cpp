/*
 * Works out the chest's level, prices and contents from counters in storage and from the data
 * tables. A purchase takes its price first, then draws the contents, then raises the counters, so
 * a draw sees the level and count from before that opening; a won chest takes the same path
 * without a price. The level is cached in m_TailorChectLevel, which has to be reset whenever an
 * opening counter changes. The contents come from a repeating line of tiers, with one random
 * element drawn from each box of the chosen tier.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "economy/player/player.h"
#include "economy/player/player_ports.h"
#include "engine/base/port.h"
#include "features/tailor/tailor_competitions_service.h"
#include "quests/achievements/achievement_manager.h"

// The tailor's chest: bought for rag or gold, or won by the first place. Its openings raise its level.

namespace quoffles::TailorCompetitions {
namespace {

constexpr std::string_view kCommon = "common";
constexpr std::string_view kAdvanced = "advanced";
constexpr std::string_view kRare = "rare";

// Appends only kinds not yet in the list, so on a duplicate the earlier entry and its isNew flag
// win. The order of calls therefore matters.
template <class List>
void AppendNew(std::vector<TailorCompetition_ChestElementData>& list, const List& kinds, bool isNew) {
    for (const std::string& kind : kinds) {
        if (std::ranges::find(list, kind, &TailorCompetition_ChestElementData::kind) == list.end()) {
            list.push_back({kind, isNew});
        }
    }
}

}  // namespace

int TailorCompetitionsService::TailorChestOpenCount() const {
    return StorageValue(kTailorChestOpenCount_Gold) + StorageValue(kTailorChestOpenCount_Rag) +
           StorageValue(kTailorChestOpenCount_Win);
}

// Finds the highest level whose chestsCount has been reached. With levels 1, 2 and 3 at 0, 5 and
// 15 openings, a count of 7 gives level 2. Levels are compared directly, so rows after the first
// may stand in any order. The first row is the fallback even if its own threshold is not met, and
// the table must not be empty.
const Data::TailorChestItem& TailorCompetitionsService::FindTailorChestItem(int count) const {
    const auto rows = m_Tables.chests->Items();
    const Data::TailorChestItem* found = &rows.front();
    for (const Data::TailorChestItem& row : rows.subspan(1)) {
        if (row.chestsCount <= count && row.level > found->level) found = &row;
    }
    return *found;
}

int TailorCompetitionsService::TailorChestLevel() const {
    // Filled on first use and kept until one of the opening methods resets it.
    if (!m_TailorChectLevel) m_TailorChectLevel = FindTailorChestItem(TailorChestOpenCount()).level;
    return *m_TailorChectLevel;
}

int TailorCompetitionsService::TailorChestMaxLevel() const {
    // The largest int reaches every threshold, which leaves the row with the highest level.
    return FindTailorChestItem(std::numeric_limits<int>::max()).level;
}

// Gives the share of the way from this level's threshold to the next one's. With thresholds 5 and
// 15 and 8 openings it is 3 / 10 = 0.3.
float TailorCompetitionsService::TailorChestLevelProgress() const {
    const int level = TailorChestLevel();
    const Data::TailorChestItem* row = GetTailorChest(level);
    const Data::TailorChestItem* next = GetTailorChest(level + 1);
    // At the last level there is no next row, and the bar shows full. The comparison also keeps
    // the division below from getting a zero or negative divisor.
    if (!row || !next || next->chestsCount <= row->chestsCount) return 1;
    const float progress = static_cast<float>(TailorChestOpenCount() - row->chestsCount) /
                           static_cast<float>(next->chestsCount - row->chestsCount);
    return std::clamp(progress, 0.0f, 1.0f);
}

// Returns the rag price, the regular gold price and the first gold price, in that order. The last
// is 0 once a chest has been bought for gold, which callers read as "no first price".
std::tuple<int, int, int> TailorCompetitionsService::TailorChestPrices() const {
    const auto& ragPrices = m_Info->tailorsChestRagPrices;
    // The rag price climbs by one step per purchase and stays at the last: with three prices and
    // five purchases, the index is min(5, 2) = 2. An empty list gives -1 here, but the next line
    // then answers 0 without indexing.
    const int step = std::min(StorageValue(kTailorChestOpenRagCost), static_cast<int>(ragPrices.size()) - 1);
    const int rag = ragPrices.empty() ? 0 : ragPrices[static_cast<std::size_t>(std::max(step, 0))].count;
    const int first =
        StorageValue(kTailorChestOpenGoldCost) == 0 ? m_Info->tailorsChestFirstPriceGold.count : 0;
    return {rag, m_Info->tailorsChestPriceGold.count, first};
}

const Data::TailorChestItem* TailorCompetitionsService::GetTailorChest(int level) const {
    return m_Tables.chests->FindItem(level);
}

// Returns nullopt, with no counter changed, when the player cannot pay. Otherwise the contents are
// already added to the player, and the returned copy is for display.
std::optional<std::vector<NKind>> TailorCompetitionsService::BuyTailorChestForGold() {
    const NKind price = StorageValue(kTailorChestOpenGoldCost) == 0 ? m_Info->tailorsChestFirstPriceGold
                                                                    : m_Info->tailorsChestPriceGold;
    Player& player = *Player::Instance();
    if (!player.TakeOrShowMissing(price, Visualize::No)) return std::nullopt;
    // Drawn before the counters rise, so the first gold chest uses entry 0 of its line.
    std::vector<NKind> contents = GenerateTailorChestContents(TailorChestOpenMode::BuyForGold);
    AddStorageValue(kTailorChestOpenCount_Gold, 1);
    AddStorageValue(kTailorChestOpenGoldCost, 1);
    if (const auto& audit = Port<GoldAudit>::Get()) audit->LogBuy(price.count, {"tailor_chest", 1});
    player.AddResources(contents, Visualize::No, {.Action = "tailor_chest_contents", .Arg = {"", 1}});
    // The cached level goes before Changed, so that listeners asking for the level get it from the
    // new count.
    m_TailorChectLevel.reset();
    Changed();
    return contents;
}

std::optional<std::vector<NKind>> TailorCompetitionsService::BuyTailorChestForRag() {
    const auto& prices = m_Info->tailorsChestRagPrices;
    // Thrown before anything is taken from the player. TailorChestPrices, by contrast, reports a
    // price of 0 for an empty list.
    if (prices.empty()) throw std::logic_error("The tailor's chest has no rag prices");
    const NKind price = prices[static_cast<std::size_t>(
        std::min(StorageValue(kTailorChestOpenRagCost), static_cast<int>(prices.size()) - 1))];
    Player& player = *Player::Instance();
    if (!player.TakeOrShowMissing(price, Visualize::No)) return std::nullopt;
    std::vector<NKind> contents = GenerateTailorChestContents(TailorChestOpenMode::BuyForRag);
    AddStorageValue(kTailorChestOpenCount_Rag, 1);
    AddStorageValue(kTailorChestOpenRagCost, 1);
    player.AddResources(contents, Visualize::No, {.Action = "tailor_comp_chest", .Arg = {"buy", 1}});
    m_TailorChectLevel.reset();
    Changed();
    return contents;
}

// Like a purchase but free, and it does not call Changed itself.
std::vector<NKind> TailorCompetitionsService::WinTailorChest() {
    std::vector<NKind> contents = GenerateTailorChestContents(TailorChestOpenMode::WinInContest);
    AddStorageValue(kTailorChestOpenCount_Win, 1);
    Player::Instance()->AddResources(contents, Visualize::No,
                                     {.Action = "tailor_comp_chest", .Arg = {"win", 1}});
    m_TailorChectLevel.reset();
    return contents;
}

std::vector<NKind> TailorCompetitionsService::GenerateTailorChestContents(TailorChestOpenMode mode) const {
    const Data::TailorChestItem* row = GetTailorChest(TailorChestLevel());
    if (!row) throw std::logic_error("The tailor's chest has no row of its level");
    int opened = 0;
    const std::vector<std::string>* line = &m_Info->tailorsChestsProbsLine;
    // Each way of opening advances through its line by its own counter: rag and gold by their own
    // purchases, a win by the total of all three. Rag and win share one line, gold has another.
    switch (mode) {
        case TailorChestOpenMode::BuyForRag:
            opened = StorageValue(kTailorChestOpenCount_Rag);
            break;
        case TailorChestOpenMode::BuyForGold:
            opened = StorageValue(kTailorChestOpenCount_Gold);
            line = &m_Info->tailorsChestsProbsLineGold;
            break;
        case TailorChestOpenMode::WinInContest:
            opened = TailorChestOpenCount();
            break;
    }
    if (line->empty()) return {};
    // The line repeats without end: with 4 entries and 6 earlier openings, entry 6 % 4 = 2 is
    // used.
    const std::string& tier = (*line)[static_cast<std::size_t>(opened) % line->size()];
    const std::vector<std::string>* boxes = tier == kRare       ? &row->rare
                                            : tier == kAdvanced ? &row->advanced
                                            : tier == kCommon   ? &row->common
                                                                : nullptr;
    std::vector<NKind> contents;
    // An unknown tier name gives an empty chest, whereas a box missing from the table throws
    // below.
    if (!boxes) return contents;
    for (const std::string& kind : *boxes) {
        const Data::LootBoxItem* found = m_Tables.lootBoxes->FindItem(kind);
        if (!found) throw std::runtime_error("No loot box " + kind);
        // A copy, because the clothes added below must not end up in the shared table.
        Data::LootBoxItem box = *found;
        // A common chest's clothes can also be any the player has earned.
        if (tier == kCommon && kind.starts_with("bx_clothes")) {
            for (const std::string& clothes : GetPlayerClothesList()) {
                if (std::ranges::find(box.elements, clothes, &NKind::kind) != box.elements.end()) continue;
                box.elements.push_back({clothes, 1});
                // Elements and weights are parallel lists, so each added element needs its weight
                // pushed with it.
                box.percentage.push_back(1);
            }
        }
        contents.push_back(box.RandomElement());
    }
    return contents;
}

// Targets of the finished clothes achievements. Repeats are not filtered here; both users of the
// list skip kinds they already have.
std::vector<std::string> TailorCompetitionsService::GetPlayerClothesList() {
    std::vector<std::string> clothes;
    const auto& achievements = AchievementManager::Instance();
    if (!achievements) return clothes;
    for (const Achievement& achievement : achievements->achievements()) {
        if (achievement.isFinished && achievement.clType() == Achievement::T_CLOTHES) {
            clothes.push_back(achievement.target().kind);
        }
    }
    return clothes;
}

std::vector<TailorCompetition_ChestElementData> TailorCompetitionsService::ListTailorChestRewards(
    int level) const {
    std::vector<TailorCompetition_ChestElementData> list;
    // Walks down from the asked level so that its own clothes come first and flagged as new. For
    // level 3, row 3 is new, while rows 2 and 1 and the player's earned clothes follow unflagged.
    // Levels without a row are skipped.
    for (int lv = level; lv >= 1; --lv) {
        if (const Data::TailorChestItem* row = GetTailorChest(lv))
            AppendNew(list, row->newClothes, lv == level);
    }
    AppendNew(list, GetPlayerClothesList(), false);
    return list;
}

}  // namespace quoffles::TailorCompetitions
