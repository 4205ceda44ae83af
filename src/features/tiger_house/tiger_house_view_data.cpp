/*
 * Takes one snapshot of the player's coins and the tiger's exchange for the dialog to draw. The
 * coins are read first, so the early returns for a missing service or exchange still carry them.
 * After that the slots come before the chest and the chest before the wait, and the first that
 * applies fills its panel.
 */
#include "features/tiger_house/tiger_house_view_data.h"

#include <algorithm>

#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "features/tiger_house/tiger_house_service.h"

namespace quoffles {

// With 50 coins stored and 20 of them in the chest it gives 30; with 10 stored and 20 in the chest
// the clamp gives 0, not -10.
int TigerHouseViewData::ShownTigerCoins() const {
    return std::max(0, TigerCoins - ChestTigerCoins);
}

TigerHouseViewData CreateTigerHouseViewData() {
    TigerHouseViewData data;
    const auto& player = Player::Instance();
    const auto held = [&](const std::string& kind) {
        return player ? player->GetStorage().GetValue(kind) : 0;
    };
    data.TigerCoins = held(Kinds::kTigerCoins);
    const auto& service = TigerHouseService::Instance();
    if (!service) {
        Log::Error("null {0}", "tigerHouseService");
        return data;
    }
    const TigerHouseService::ExchangeSD* exchange = service->ActiveExchange();
    if (!exchange || !exchange->slots) {
        Log::Error("null {0}", "activeExchange");
        return data;
    }
    const auto& slots = *exchange->slots;
    if (!std::ranges::all_of(slots, &TigerHouseService::ExchangeSlotSD::isCompleted)) {
        TigerHouseViewData::ExchangePanel panel;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            panel.Items.push_back({.Index = static_cast<int>(i),
                                   .Kind = slots[i].price.kind,
                                   .AvailableCount = held(slots[i].price.kind),
                                   .RequiredCount = slots[i].price.count,
                                   .RewardCoins = slots[i].reward.count,
                                   .IsExchanged = slots[i].isCompleted});
        }
        // The cast makes this a float division: 2 completed slots of 5 give 0.4, where whole
        // numbers would give 0.
        const float share =
            slots.empty() ? 0 : static_cast<float>(exchange->CompletedSlotsCount()) / slots.size();
        panel.Gift = {.EndTime = exchange->endTime, .Progress = std::clamp(share, 0.f, 1.f)};
        data.Exchange = std::move(panel);
    } else if (const auto& chest = service->CurChestRewards()) {
        data.Chest = TigerHouseViewData::TakeRewardPanel{.rewards = *chest};
        // Counts the first tiger coin entry of the chest; a chest without one hides nothing from
        // the counter.
        const auto coins = std::ranges::find(*chest, std::string(Kinds::kTigerCoins), &NKind::kind);
        data.ChestTigerCoins = coins == chest->end() ? 0 : coins->count;
    } else {
        data.Waiting = TigerHouseViewData::WaitingPanel{.NewOrdersTime = exchange->endTime};
    }
    return data;
}

}  // namespace quoffles
