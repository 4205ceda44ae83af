#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/values/nkind.h"
#include "core/values/requirement.h"
#include "economy/orders/order.h"
#include "engine/data/json_members.h"

namespace quoffles::Festivals {

/// The state of one festival: idle; preparing, with its board of orders and a clock; rewarding, while the
/// gift box waits on the board; celebrating, while the party runs. Times are game-clock seconds.
///
/// Saved as one element of "festivals.sv" with the keys of its members ("m_Kind", "m_State", …); the start
/// prices come from the table at every load and are not saved.
class Festival {
public:
    enum class State { IDLE = 0, PREPARATION = 1, REWARDING = 2, CELEBRATION = 3 };

    /// The form of the JSON reader.
    Festival() = default;
    Festival(std::string kind, std::string currency, std::vector<NKind> startPrices);

    const std::string& kind() const { return m_Kind; }
    const std::string& currency() const { return m_CurrencyName; }
    /// Empty unless it prepares or rewards.
    const std::vector<NKind>& reward() const;
    const std::vector<Order>& orders() const;
    std::vector<Order>& orders();
    const std::string& giftBoxId() const { return m_RewardGiftBoxId; }
    State GetState() const { return m_State; }
    int NumberOfStarts() const { return m_NumberOfStarts; }

    bool isIdle() const { return m_State == State::IDLE; }
    bool isPreparing() const { return m_State == State::PREPARATION; }
    bool isRewarding() const { return m_State == State::REWARDING; }
    bool isCelebrating() const { return m_State == State::CELEBRATION; }
    /// Every order has been delivered; also with none.
    bool isComplete() const;

    /// Whole seconds of the phase left at `now`, from 0 to its whole duration.
    int preparationTimeLeft(int now) const;
    int celebrationTimeLeft(int now) const;

    /// What the next start costs: the price of this start of the day, the last one repeating. The empty
    /// kind with count 0 where there are no prices.
    NKind StartPrice() const;
    /// That a finished festival building of its kind stands on the board.
    std::vector<Requirement> Requirements() const;

    /// Back to idle, without orders or reward; the day's starts and the box's id stay.
    void Reset();
    void SetStartPrices(std::vector<NKind> prices) { m_StartPrices = std::move(prices); }
    void ResetNumberOfStarts() { m_NumberOfStarts = 0; }
    void StartPreparations(std::vector<Order> orders, std::vector<NKind> reward, double duration, int now);
    void WaitForReward(std::string boxId);
    void StartCelebration(double duration, int now);
    /// A phase that begins after `now`, as after the clock was put back, is moved so that it has just
    /// ended: it then expires at the next check.
    void FixForServerTimeAndOldSaveFiles(int now);

    void Members(JsonMembers& m);

private:
    std::string m_Kind;
    State m_State = State::IDLE;
    std::string m_CurrencyName;
    double m_PreparationStartTime = 0;
    double m_PreparationDuration = 0;
    double m_CelebrationStartTime = 0;
    double m_CelebrationDuration = 0;
    int m_NumberOfStarts = 0;
    std::vector<NKind> m_StartPrices;
    std::optional<std::vector<Order>> m_Orders;
    std::optional<std::vector<NKind>> m_Reward;
    std::string m_RewardGiftBoxId;
};

}  // namespace quoffles::Festivals
