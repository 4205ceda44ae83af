#pragma once

#include <map>
#include <string>
#include <string_view>

#include "board/grid/board.h"
#include "economy/player/player.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "features/trader/travel_offer_dialog.h"
#include "features/travel/travel_controls.h"
#include "features/travel/travelling.h"
#include "play/level/import_level.h"
#include "tests/driver/driver.h"
#include "tests/driver/object_taps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/scenes/scene_director.h"

// The taps of a visited valley, for the driven tests that travel.

namespace quoffles::FriendValleyTaps {

/// A visited valley stands uncovered on the screen.
inline bool InFriendValley() {
    return Service<Scenes>().IsLoaded(SceneDirector::SCENE_FRIEND_FARM) && ImportLevel::HasInstance() &&
           ImportLevel::Instance()->IsLevelLoaded() && !SceneDirector::Instance()->Ground().IsActive();
}

/// The id of the visited valley's owner.
inline std::string Owner() {
    return Travelling::Instance()->FriendLevel()->Owner()->ID().id;
}

/// The friend-farm action points left to promise.
inline int Points() {
    return Player::Instance()->FriendFarmActionPoints().Value();
}

/// The records of the valley on the board, by id.
inline std::map<std::string, LevelObject> Records() {
    std::map<std::string, LevelObject> records;
    for (const LevelObjectPtr& record : ImportLevel::Instance()->GetBoard()->LevelObjects())
        records.emplace(record->id, *record);
    return records;
}

/// Taps the valley's garbage until every action point is promised to work, some of which may still be under
/// way. The trader's bubble, on the valleys where the trader comes up, follows its owner over the board, and
/// a tap that lands on it opens the trade: that is declined, and the garbage tapped again.
inline void PromiseThePoints(Driver& driver) {
    for (int guard = 0; guard < 40 && Points() > 0; ++guard) {
        for (const char* kind : {"ga_bush", "ga_fir", "ga_tree", "ga_stone", "ga_stump", "ga_brushwood",
                                 "ga_grass", "ga_boulder"}) {
            if (Points() == 0) break;
            try {
                TapObject(driver, kind);
            } catch (const DriveError&) {
                continue;  // none of that kind in this valley
            }
            driver.Wait(0.3);
            if (DialogManager::IsDialogOpen<ShowTravelOfferDialog>()) {
                driver.Back();
                driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ShowTravelOfferDialog>(); }, 5);
            }
        }
    }
}

/// Taps the valley's garbage until its action points are spent, and waits for the pop-up that then says
/// where to go, with its button usable.
inline void UseUpThePoints(Driver& driver) {
    PromiseThePoints(driver);
    driver.WaitUntil(
        [] {
            return TravelControls::Instance()->ShownPopup() != TravelControls::Popup::None &&
                   TravelControls::Instance()->IsPopupButtonInteractable();
        },
        60);
}

}  // namespace quoffles::FriendValleyTaps
