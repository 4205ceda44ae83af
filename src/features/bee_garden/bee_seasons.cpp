/*
 * Carries the bee seasons from start to finish, with their rewards, pass and mailbox gifts.
 * InitSeason decides which season runs, either a row of the calendar or the player's own zero
 * season, and is called again by the two Check methods when a time has passed. FinishSeason mails
 * the unclaimed prizes and resets the progress before another season takes over. ClaimReward, the
 * pass purchases and the gifts work on m_CurrentSeason, while m_SeasonId, with -1 for none, ties
 * it to the tables.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "board/grid/board.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/values/kinds.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/player/player.h"
#include "economy/purchases/iap_manager.h"
#include "engine/base/log.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "features/bee_garden/bee_service.h"
#include "features/mailbox/mailbox_service.h"
#include "features/social/npc_social_network.h"
#include "objects/buildings/building.h"
#include "save/game_state/game_state_service.h"

namespace quoffles {
namespace {

constexpr int kDay = 86400;

// The dates come from the caller, because a zero season's dates belong to the player and not to
// the table row.
Data::BeeSeasonsInfo SeasonOf(const Data::BeeSpecialSeasonsInfo& special, double start, double finish) {
    Data::BeeSeasonsInfo season;
    season.id = special.id;
    season.dateStart = start;
    season.dateFinish = finish;
    season.seasonRewards = special.seasonRewards;
    season.goldPrice = special.goldPrice;
    season.enPrice = special.enPrice;
    return season;
}

}  // namespace

double BeeService::SeasonTimeLeft() const {
    return m_CurrentSeason ? m_CurrentSeason->dateFinish - CurTime() : 0;
}

// `building` is set whatever the result, so after true a null pointer means no building and any
// other an unfinished one. InitSeason uses that for its log lines.
bool BeeService::IsBadBuilding(Building*& building) const {
    Board* board = LoadedBoard();
    building = board ? board->GetBoardObjectOf<Building>(kBuildingKind) : nullptr;
    return !building || building->GetState() != Building::State::FINISHED;
}

// Gives whether a special season runs, its row and its day counted from 0. 100000 seconds after
// the start is day 1, and a clock set back by a day or more is clamped to day 0.
std::tuple<bool, const Data::BeeSpecialSeasonsInfo*, int> BeeService::GetCurrentSpecialSeason() const {
    const int id = m_SeasonId;
    const Data::BeeSpecialSeasonsInfo* special = m_Tables.specialSeasons->FindFirst(
        [id](const Data::BeeSpecialSeasonsInfo& row) { return row.id == id; });
    if (!special) return {false, nullptr, 0};
    if (!m_ZeroSeason) {
        Log::Error("null {0}, this={1}", "m_ZeroSeason", "BeeService");
        return {true, special, 0};
    }
    int day = static_cast<int>((CurTime() - m_ZeroSeason->date_start) / kDay);
    if (day < 0) {
        Log::Warning("bad {0}='{1}', fix..., this={2}", "seasonDayIndex", day, "BeeService");
        day = 0;
    }
    return {true, special, day};
}

// A zero season that still runs goes before the calendar. Otherwise the row covering the present
// is taken, unless it is to be skipped. The season being left is finished before the new one is
// stored, since FinishSeason pays from m_CurrentSeason.
void BeeService::InitSeason() {
    const int previousId = m_SeasonId;
    Building* building = nullptr;
    if (IsBadBuilding(building)) {
        if (m_SeasonId != -1) {
            Log::Warning("InitSeason: reset {0}={1} to default value because {2}='{3}', this={4}", "seasonId",
                         m_SeasonId, "building", building ? "not finished" : "null", "BeeService");
            m_SeasonId = -1;
        }
        Log::Info("InitSeason: stop because {0}='{1}', this={2}", "building",
                  building ? "not finished" : "null", "BeeService");
        return;
    }
    const double now = CurTime();

    std::optional<Data::BeeSeasonsInfo> zeroView;
    if (const auto [running, special, day] = GetCurrentSpecialSeason(); running && special && m_ZeroSeason) {
        zeroView = SeasonOf(*special, m_ZeroSeason->date_start, m_ZeroSeason->date_finish);
        if (now >= zeroView->dateFinish) {
            Log::Info("InitSeason: finish zero season (id='{0}'), this={1}", zeroView->id, "BeeService");
            FinishSeason();
            // Starts over so that the calendar can supply the next season. This ends only because
            // FinishSeason clears the state: m_SeasonId must no longer name a special season, or
            // the same branch would be taken again.
            InitSeason();
            return;
        }
    }

    const auto seasons = m_Tables.seasons->Items();
    std::size_t found = seasons.size();
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        // The finish is exclusive, so at the very second one season ends and the next begins, the
        // next one is found.
        if (seasons[i].dateStart <= now && now < seasons[i].dateFinish) {
            found = i;
            break;
        }
    }
    auto nextStart = [&] {
        // Takes the following row as the next season, so the table must be in order of date. 0
        // means that no start is known.
        return found + 1 < seasons.size() ? static_cast<int>(seasons[found + 1].dateStart) : 0;
    };
    std::optional<Data::BeeSeasonsInfo> current = zeroView;
    if (!current && found < seasons.size()) current = seasons[found];
    m_NextSeasonStartTime = found < seasons.size() ? nextStart() : 0;

    if (!current) {
        if (m_SeasonId != -1) FinishSeason();
        return;
    }

    if (m_ZeroSeason) {
        // Decided once, when the zero season has ended inside the current one. With a skip time of
        // 259200 seconds, 172800 left stores this season's id and skips it; 432000 left stores -1,
        // which lets the player join.
        if (now >= m_ZeroSeason->date_finish && m_ZeroSeason->date_finish >= current->dateStart &&
            !m_ZeroSeason->skip_next_season_id) {
            const double left = current->dateFinish - now;
            m_ZeroSeason->skip_next_season_id =
                left < m_References->beeSeason0SkipCurSeasonTime ? current->id : -1;
            Log::Info("InitSeason: skip decision {0} for season {1}, {2} s ({3} days) left, this={4}",
                      *m_ZeroSeason->skip_next_season_id, current->id, left, left / kDay, "BeeService");
        }
        if (m_ZeroSeason->skip_next_season_id == current->id) {
            Log::Info("reset fields for skip cur season (id '{0}'), this={1}", current->id, "BeeService");
            m_SeasonId = -1;
            return;
        }
    }

    // Pays out the previous season while m_CurrentSeason still holds it; the assignment below
    // would lose its reward steps.
    if (current->id != m_SeasonId && m_SeasonId != -1) FinishSeason();

    if (current->seasonRewards.size() % 2 != 0)
        Log::Error("Season rewards count is odd: {0} at season ${1}", current->seasonRewards.size(),
                   current->id);
    m_CurrentSeason = current;
    m_SeasonId = current->id;
    MarkDirty();

    // FinishSeason keeps m_ZeroSeason, so a player who has had a zero season does not get a second
    // one here.
    if (!m_ZeroSeason && building->BuildingLevel() == 0) {
        const double left = current->dateFinish - now;
        const bool isShort = left >= m_References->beeSeasonShortMinDaysLimit;
        const std::string name = isShort ? "zero_short" : "zero_long";
        // The extension lengthens the long kind alone. If the calendar season has 400000 seconds
        // left and the extension is 600000, the zero season runs for 1000000 seconds from now.
        const double extension = isShort ? 0 : m_References->beeSeasonLongDurationInc;
        const Data::BeeSpecialSeasonsInfo* special = m_Tables.specialSeasons->FindFirst(
            [&name](const Data::BeeSpecialSeasonsInfo& row) { return row.name == name; });
        if (!special) {
            // Without the row, the calendar season stored above simply stays in force.
            Log::Error("InitSeason: the special seasons have no {0}, this={1}", name, "BeeService");
        } else {
            m_SeasonId = special->id;
            m_CurrentSeason = SeasonOf(*special, now, current->dateFinish + extension);
            m_ZeroSeason = BeeZeroSeasonSD{
                .id = special->id, .date_start = now, .date_finish = current->dateFinish + extension};
            m_NextSeasonStartTime = found < seasons.size() ? nextStart() : 0;
            Log::Info("InitSeason: new zero season '{0}', extension {1} s, {2} s left, this={3}", name,
                      extension, m_CurrentSeason->dateFinish - now, "BeeService");
        }
    }

    // The day's list is drawn again when the season has changed, when a part of it is missing, or
    // when its length no longer matches the configured size.
    if (m_SeasonId != previousId || !m_ListDayVariant || !m_ListDayObjects ||
        static_cast<int>(m_ListDayObjects->size()) != m_References->beeListSize) {
        ResetBeeList();
    }
}

void BeeService::SendBeePrize(const NKind& prize) const {
    const auto& mailbox = MailboxService::Instance();
    if (!mailbox) {
        Log::Error("The bee prize {0} has no mailbox to go to", prize.ToString());
        return;
    }
    mailbox->AddBeePrize(prize, MailboxService::CurrentDestination());
}

// Reads the coins and the taken steps first, since both are reset further down. With 120 coins and
// steps at 50, 100 and 150, the first two are mailed if unclaimed and the third is passed over.
// Pass rewards need the pass.
void BeeService::FinishSeason() {
    const std::optional<BeeZeroSeasonSD> kept = m_ZeroSeason;
    Storage* storage = Player::HasInstance() ? &Player::Instance()->GetStorage() : nullptr;
    if (m_CurrentSeason) {
        const int coins = storage ? storage->GetValue(Kinds::kBeeCoins) : 0;
        for (const Data::BeeRewardsInfo& step : m_CurrentSeason->seasonRewards) {
            if (step.beePoints > coins) continue;
            if (!IsRewardTaken(false, step.level)) SendBeePrize(step.baseReward);
            if (m_IsPassPurchased && !IsRewardTaken(true, step.level)) SendBeePrize(step.passReward);
        }
        if (m_IsTraveling) {
            // Bees still travelling when the season ends bring the reward of the first travel
            // variant.
            for (const NKind& line : CreateTravelReward(TravelVariant::First)) SendBeePrize(line);
        }
    }
    if (storage) storage->SetValue(Kinds::kBeeCoins, 0);
    Clear();
    MarkDirty();
    // The record of the zero season must survive Clear: InitSeason reads it to decide on skipping
    // a season and on whether a new zero season may start.
    if (m_ZeroSeason.has_value() != kept.has_value() ||
        (kept && (m_ZeroSeason->id != kept->id || m_ZeroSeason->date_start != kept->date_start))) {
        Log::Warning("FinishSeason: bad {0} after finish, fix..., ({1}='{2}', {3}='{4}'), this={5}",
                     "m_ZeroSeason", "kept", kept ? kept->id : -1, "now",
                     m_ZeroSeason ? m_ZeroSeason->id : -1, "BeeService");
        m_ZeroSeason = kept;
    }
}

// True says that InitSeason was run, not that another season has begun.
bool BeeService::CheckBeeSeasonEnd() {
    if (!m_CurrentSeason || SeasonTimeLeft() >= 0) return false;
    InitSeason();
    return true;
}

bool BeeService::CheckBeeSeasonStart() {
    // A start time of 0 means none is known, so it must not count as a start already past.
    if (m_CurrentSeason || m_NextSeasonStartTime == 0 || m_NextSeasonStartTime >= CurTime()) return false;
    InitSeason();
    return true;
}

bool BeeService::IsRewardTaken(bool isPass, int level) const {
    const std::vector<int>& taken = isPass ? m_RewardsTakenPass : m_RewardsTaken;
    return std::ranges::find(taken, level) != taken.end();
}

// Every check comes before the payout, so a refused claim changes nothing. The level must match
// exactly one step; none or two throw.
void BeeService::ClaimReward(bool isPass, int level) {
    if (IsRewardTaken(isPass, level))
        throw std::runtime_error(fmt::format("Reward already taken: {0}/{1}", isPass, level));
    if (isPass && !m_IsPassPurchased) throw std::runtime_error("Cant take pass reward without pass purchase");
    if (!m_CurrentSeason) throw std::runtime_error("No bee season runs");
    const Data::BeeRewardsInfo* step = nullptr;
    for (const Data::BeeRewardsInfo& row : m_CurrentSeason->seasonRewards) {
        if (row.level != level) continue;
        if (step)
            throw std::logic_error(
                fmt::format("The bee season {0} has two steps of level {1}", m_CurrentSeason->id, level));
        step = &row;
    }
    if (!step)
        throw std::logic_error(
            fmt::format("The bee season {0} has no step of level {1}", m_CurrentSeason->id, level));
    Player& player = *Player::Instance();
    // The coins are compared and not taken: they measure progress, so claiming one step does not
    // put the next further away.
    if (player.GetStorage().GetValue(Kinds::kBeeCoins) < step->beePoints)
        throw std::runtime_error("Not enough bee coins");
    const Player::GoldLoggerContext context{.Action = "bee_reward", .Arg = NKind("level", level)};
    player.AddResources(isPass ? step->passReward : step->baseReward, Visualize::Yes, context);
    ActionBus::Report(QuestAction::AC_RECIEVE_ANY_BEE_REWARD, {}, 1);
    (isPass ? m_RewardsTakenPass : m_RewardsTaken).push_back(level);
    MarkDirty();
}

// False means that the gold was not taken, and nothing has changed. Owning the pass already, or
// having no season, throws instead.
bool BeeService::PurchasePassForGold() {
    if (m_IsPassPurchased) throw std::logic_error("Already have bee pass");
    if (!m_CurrentSeason) throw std::logic_error("No bee season runs");
    const int price = m_CurrentSeason->goldPrice;
    if (!Player::Instance()->TakeOrShowMissing(NKind(Kinds::kGold, price), Visualize::No)) return false;
    m_IsPassPurchased = true;
    if (const auto& audit = GoldLogger::Instance()) audit->LogBeePass(price, m_CurrentSeason->id);
    // The spent gold and the pass are saved together, so a reload cannot bring back one without
    // the other.
    if (const auto& state = GameStateService::Instance())
        state->SaveGameLocal(SaveFlags::BEE | SaveFlags::STORAGE);
    Player::LogECommercePurchaseWithGolds(NKind(fmt::format("bee_pass{0}", m_CurrentSeason->id), 1), price);
    return true;
}

// Merely starts the store purchase. The pass is marked as owned in MarkPassPurchased, which
// BeePurchasingHandler calls when the purchase succeeds.
void BeeService::PurchasePassForCurrency() {
    IAPManager::TryMakePurchase(std::string(kPassProduct));
}

void BeeService::MarkPassPurchased() {
    m_IsPassPurchased = true;
    // Saved at once, because the handler reports the product as credited right after this returns.
    if (const auto& state = GameStateService::Instance()) state->SaveGameLocal(SaveFlags::BEE);
    Changed();
}

// Sends at most one gift per call. It needs a running season, room under the mailbox limit, a gift
// row for the day and a building level.
void BeeService::TryAddMailboxGift() {
    if (!m_CurrentSeason) return;
    const auto& mailbox = MailboxService::Instance();
    if (mailbox && mailbox->GetTotalGiftCount(NPCSocialNetwork::BeeQueenNPC) >= m_References->beeGiftsMax)
        return;
    // Days count from 1 here, unlike in GetCurrentSpecialSeason: 90000 seconds after the start is
    // day 2. Both ends of a row's interval are included.
    const int day = static_cast<int>((CurTime() - m_CurrentSeason->dateStart) / kDay) + 1;
    const Data::BeeGiftInfo* gift = m_Tables.gifts->FindFirst([day](const Data::BeeGiftInfo& row) {
        return row.daysIntervalMin <= day && day <= row.daysIntervalMax;
    });
    if (!gift) return;
    const std::optional<int> level = BuildingLevel();
    if (!level) return;
    int chance = 0;
    const std::string* box = nullptr;
    if (*level == 1) chance = gift->lvl1Chance, box = &gift->lvl1Gift;
    if (*level == 2) chance = gift->lvl2Chance, box = &gift->lvl2Gift;
    if (*level == 3) chance = gift->lvl3Chance, box = &gift->lvl3Gift;
    // The roll is 0 to 99, so a chance of 30 succeeds on 0 to 29. A level outside 1 to 3 keeps the
    // chance at 0 and gets nothing.
    if (Service<Random>().Range(0, 100) >= chance || !box) return;
    const Data::BeeBoxInfo* row = m_Tables.boxes->FindItem(*box);
    if (!row) {
        Log::Error("TryAddMailboxGift: the bee boxes have no {0}", *box);
        return;
    }
    SendBeePrize(row->RandomElement());
}

}  // namespace quoffles
