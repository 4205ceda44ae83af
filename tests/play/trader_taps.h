#pragma once

#include "core/storage/istorage.h"
#include "economy/storage/backpack.h"
#include "features/trader/travel_offer_dialog.h"
#include "tests/driver/driver.h"
#include "ui/dialogs/dialog_manager.h"

// The travelling trader, for the driven tests that trade. The trader comes up on a few of the day's random
// valleys; which ones the backpack keeps, and a new day draws them anew.

namespace quoffles::TraderTaps {

/// How many more random valleys lie before the day's first trade; 0 when there is none ahead today.
inline int ValleysUntilTheFirstTrade() {
    const IStorage& bag = Backpack::Instance()->GetStorage();
    const int position = bag.GetValue(Backpack::FIRST_OFFER_POS);
    const int visited = bag.GetValue(Backpack::BOARDS_VISITED);
    return position > visited ? position - visited : 0;
}

/// Lets days go by as a player does, away from the game until the clock shows the next day, until the day's
/// first trade comes up within the next `valleys` random valleys. Answers on which of them it does.
inline int WaitForADayWithATradeWithin(Driver& driver, int valleys) {
    for (int day = 0; day < 60; ++day) {
        if (const int ahead = ValleysUntilTheFirstTrade(); ahead > 0 && ahead <= valleys) return ahead;
        driver.Pause();
        driver.Skip(24 * 3600);
        driver.Resume();
        driver.Wait(0.5);
    }
    throw DriveError("no day in two months brought the trader early");
}

/// Waits for the owner's bubble, taps it, and waits for the trade that it opens.
inline TravelOfferDialog& OpenTheTrade(Driver& driver) {
    driver.WaitUntil([&] { return driver.Sees("TravelOfferBubble"); }, 10);
    // The bubble follows the owner on the way to the house; a tap finds it wherever it is.
    driver.Wait(1);
    driver.Tap("TravelOfferBubble");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowTravelOfferDialog>(); }, 5);
    driver.Wait(0.5);
    return *DialogManager::GetDialog<TravelOfferDialog>();
}

/// Taps the trade's buy button, and waits until the dialog has gone.
inline void TapBuy(Driver& driver) {
    driver.Tap("Buy");
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ShowTravelOfferDialog>(); }, 5);
}

}  // namespace quoffles::TraderTaps
