#pragma once

#include <string>

#include "board/grid/board.h"
#include "economy/player/player.h"
#include "objects/buildings/building.h"
#include "play/level/import_level.h"
#include "tests/driver/object_taps.h"
#include "tests/play/saved_data_play.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {

/// The mine's and the forge's rounds in the real game.
class TimedBuildingPlayTest : public SavedDataPlayTest {
protected:
    /// The first building of the kind on the loaded valley.
    template <class T>
    static T& TheBuilding(std::string_view kind) {
        Board* board = ImportLevel::Instance()->GetLoadedBoard();
        T* found = board ? board->GetBoardObjectOf<T>(kind) : nullptr;
        if (!found) throw std::runtime_error(fmt::format("no {} on the board", kind));
        return *found;
    }

    /// Closes what a level gained opens, as a player does, so that the board takes taps again.
    static void CloseLevelUps(Driver& driver) {
        for (int tries = 0; tries < 5 && DialogManager::Instance()->HasOpenedDialogs(); ++tries) {
            driver.Back();
            driver.Wait(1.5);
        }
    }

    /// A tap on the object once nothing covers the board.
    static void TapOn(Driver& driver, BoardObject& object) {
        CloseLevelUps(driver);
        TapObject(driver, object);
    }

    /// What the repairs cost, as the player would have gathered it.
    static void GiveForTheRepair() {
        Player& player = *Player::Instance();
        player.Coins().Set(900);
        player.GetStorage().SetValue("ra_wood", 30);
        player.GetStorage().SetValue("ra_stone", 30);
    }

    /// Taps the ruins, which open the workshop at their card; its button pays, and the hedgehog is tapped
    /// on until the building stands.
    static void RebuildThroughTheWorkshop(Driver& driver, Building& building) {
        const std::string kind = building.Kind().ToString();
        TapOn(driver, building);
        driver.WaitUntil([] { return DialogManager::Instance()->HasOpenedDialogs(); });
        driver.Wait(1);
        driver.Tap(ButtonIn(driver, kind, "Action"));
        driver.WaitUntil([] { return !DialogManager::Instance()->HasOpenedDialogs(); });
        ASSERT_EQ(building.GetState(), Building::State::BUILDING);
        const Handle<Building> held = building;
        for (int tap = 1; tap < building.Info().steps && held; ++tap) TapOn(driver, building);
        driver.WaitUntil([held] { return held && held->GetState() == Building::State::FINISHED; }, 120);
        CloseLevelUps(driver);
    }

    /// The forge rebuilt by a player of level 2, which opens the copper pickaxe, who has what that costs.
    static void RebuildTheForgeForThePickaxe(Driver& driver, Building& forge) {
        GiveForTheRepair();
        Player& player = *Player::Instance();
        player.AddResources(NKind{"Exp", 150});
        driver.Wait(1);
        CloseLevelUps(driver);
        player.GetStorage().SetValue("ra_iron", 5);
        player.GetStorage().SetValue("ra_coal", 2);
        RebuildThroughTheWorkshop(driver, forge);
        driver.Wait(1);
    }

    /// The end of the path of the button `button` below the node `part` on the screen, for Driver::Tap: a
    /// card's button in a list, where every card's button has the same name.
    static std::string ButtonIn(const Driver& driver, std::string_view part, std::string_view button) {
        const std::string within = fmt::format("/{}/", part);
        const std::string end = fmt::format("/{}", button);
        for (const VisibleWidget& widget : driver.Widgets()) {
            const std::string path = widget.node->Path();
            const auto at = path.find(within);
            if (at != std::string::npos && path.ends_with(end)) return path.substr(at + 1);
        }
        throw std::runtime_error(fmt::format("no {} in {} on the screen", button, part));
    }
};

}  // namespace quoffles
