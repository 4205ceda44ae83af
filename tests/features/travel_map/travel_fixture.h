/*
 * Sets up a small game world for the tests of the travel map: an open save transaction, a fixed
 * server time, short tables, and a player, a backpack and a dialog manager under the scene root.
 * The tables come before the objects that are built from them, and the storage before the player
 * that takes it. A test that needs a filled bag fills it before calling Open, as the map starts
 * within that call.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/progression/backpack_promotions.h"
#include "core/data/progression/promotions.h"
#include "economy/player/player.h"
#include "economy/player/player_requests.h"
#include "economy/storage/backpack.h"
#include "features/travel_map/travel_scene.h"
#include "save/container/fatal_dialog.h"
#include "save/container/transaction.h"
#include "sdk/sdk.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {

/// Stands in for the level-up dialog, which the player's experience opens.
class LevelUpStandIn final : public BaseDialog {
public:
    void Open(const ShowLevelUp&) { Show(); }
    void UpdateContext() override {}
};

/// The travel map over a player with two levels, a backpack of 20 items and 30 energy, and a dialog manager.
class TravelTest : public KitTest, public FS::FatalDialogHost {
protected:
    TravelTest() {
        Port<FS::FatalDialogHost>::Provide(*this);
        AddSdk(Root());
        RunFrames();
        FS::Transaction::Load("");
        FS::Transaction::Begin();
        Utils::InitializeServerTime(1'700'000'000, false);
        UseTable<Data::Promotions>(R"([{"level": 1, "experience": 0}, {"level": 2, "experience": 10}])");
        UseTable<Data::ItemsBackpackPromotions>(
            R"([{"level": 1, "capacity": 20}, {"level": 2, "capacity": 30}])");
        // One level only, so the energy part has no upgrade left from the start; the items part
        // above has one, from 20 to 30.
        UseTable<Data::EnergyBackpackPromotions>(R"([{"level": 1, "capacity": 30}])");
        m_Storage.emplace("save/storage.sv");
        m_Backpack =
            Root()
                .AddChild("Backpack")
                .Add<Backpack>("save/backpack.sv", DataRegistry::Get<Data::ItemsBackpackPromotions>(),
                               DataRegistry::Get<Data::EnergyBackpackPromotions>());
        m_Player = Root().AddChild("Player").Add<quoffles::Player>(*m_Storage, DataRegistry::Tools());
        m_Dialogs = DialogManager::AddTo(Root().AddChild("Dialogs"));
        m_Dialogs->Route<ShowLevelUp, LevelUpStandIn>();
        RunFrames();
        // From zero, the energy a test reads later is just what the bag brought in.
        m_Player->Energy().Set(0);
    }

    // Fails any test during which a fatal dialog was asked for, even if its own checks passed.
    ~TravelTest() override { EXPECT_TRUE(m_Fatal.empty()) << "the save container has stopped"; }

    /// The map, started.
    TravelScene& Open() {
        TravelScene& scene = TravelScene::AddTo(Root());
        RunFrames();
        return scene;
    }

    quoffles::Player& Player() const { return *m_Player; }
    Backpack& Bag() const { return *m_Backpack; }
    DialogManager& Dialogs() const { return *m_Dialogs; }

private:
    void ShowFatalDialog(FS::FatalDialog dialog) override { m_Fatal.push_back(std::move(dialog)); }

    std::vector<FS::FatalDialog> m_Fatal;
    // Empty until the constructor has begun the transaction; a plain member would be made before
    // the constructor's body runs.
    std::optional<Storage> m_Storage;
    Handle<Backpack> m_Backpack;
    Handle<quoffles::Player> m_Player;
    Handle<DialogManager> m_Dialogs;
};

}  // namespace quoffles
