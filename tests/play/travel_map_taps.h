#pragma once

#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "features/kcal/kcal_exchange_dialog.h"
#include "features/kcal/kcal_requests.h"
#include "features/travel_map/travel_scene.h"
#include "quests/help/help_ports.h"
#include "tests/driver/driver.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/scenes/scene_director.h"

// The taps of the travel map, for the driven tests that travel.

namespace quoffles::TravelMapTaps {

/// Waits until the map stands uncovered, after a switch to it.
inline void WaitForTheMap(Driver& driver) {
    driver.WaitUntil([] {
        return TravelScene::HasInstance() && !SceneDirector::Instance()->IsSwitching() &&
               !SceneDirector::Instance()->Ground().IsActive();
    });
    // The bag of a trip is emptied a moment after the map has started.
    driver.Wait(TravelScene::kPurgeDelay + 0.2);
}

/// Goes from anywhere to the map, as help does, and waits for it.
inline void OpenTheMap(Driver& driver, const TravelLearn& learn = {}) {
    SceneDirector::Instance()->SwitchToScene(SceneDirector::SCENE_TRAVEL, true, learn);
    WaitForTheMap(driver);
}

/// The message box on top of the dialogs, if that is what is on top.
inline MessageDialog* OpenMessage() {
    const auto& dialogs = DialogManager::Instance();
    if (!dialogs) return nullptr;
    auto* message = dynamic_cast<MessageDialog*>(dialogs->TopDialog().Get());
    return message && message->IsOpen() ? message : nullptr;
}

/// Taps the travel button, and waits until the journey has ended: in a friend's valley, or back on the map
/// with a message.
inline void TapTravel(Driver& driver) {
    driver.Tap("Travel");
    driver.WaitUntil([] {
        const bool arrived = Service<Scenes>().IsLoaded(SceneDirector::SCENE_FRIEND_FARM) &&
                             !SceneDirector::Instance()->IsSwitching() &&
                             !SceneDirector::Instance()->Ground().IsActive();
        return arrived || OpenMessage();
    });
}

/// Taps the provisions' button on the map, eats all that the player holds of the dish `kind` for kcal (the
/// stepper's leap of ten takes them all), and closes the list again.
inline void EatForKcal(Driver& driver, std::string_view kind) {
    driver.Tap("KCal/AddKCal");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowKCalDialog>(); }, 5);
    driver.Wait(0.5);
    driver.Tap(std::string(kind) + "/Tile/ToKcal");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowKCalExchangeDialog>(); }, 5);
    driver.Wait(0.5);
    driver.Tap("More");
    driver.Tap("Exchange");
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ShowKCalExchangeDialog>(); }, 5);
    driver.Wait(0.5);
    driver.Back();
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ShowKCalDialog>(); }, 5);
    // It swings away before the map takes taps again.
    driver.Wait(1);
}

/// Taps the map's home button, and waits until the switch to the own valley has begun.
inline void TapHome(Driver& driver) {
    driver.Tap("Home");
    driver.WaitUntil([] { return !TravelScene::HasInstance(); });
}

}  // namespace quoffles::TravelMapTaps
