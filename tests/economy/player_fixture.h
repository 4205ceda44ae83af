#pragma once

#include <optional>
#include <string_view>

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/progression/backpack_promotions.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "tests/economy/gold_audit_recorder.h"
#include "tests/support/save_test.h"
#include "tests/support/tables.h"

namespace quoffles {

/// A player on a clock that has been set, with four levels (at 0, 10, 30 and 60 experience) and a backpack.
class PlayerTest : public SaveTest {
protected:
    static constexpr const char* kPath = "save/storage.sv";
    static constexpr int kNow = 1'700'000'000;

    PlayerTest() {
        Utils::InitializeServerTime(kNow, false);
        UseTable<Data::Promotions>(R"([{"level": 1, "experience": 0}, {"level": 2, "experience": 10},
                                        {"level": 3, "experience": 30}, {"level": 4, "experience": 60}])");
        UseTable<Data::ItemsBackpackPromotions>(
            R"([{"level": 1, "capacity": 20}, {"level": 2, "capacity": 30}])");
        UseTable<Data::EnergyBackpackPromotions>(R"([{"level": 1, "capacity": 10}])");
        m_Storage.emplace(kPath);
    }

    /// Wakes the player, and starts it with a frame. What its start tells the audit is left out of it.
    Player& AddPlayer() {
        Root()
            .AddChild("Backpack")
            .Add<Backpack>("save/backpack.sv", DataRegistry::Get<Data::ItemsBackpackPromotions>(),
                           DataRegistry::Get<Data::EnergyBackpackPromotions>());
        Player& player = Root().AddChild("Player").Add<Player>(*m_Storage, DataRegistry::Tools());
        RunFrames();
        m_Audit.Take();
        return player;
    }

    /// Seconds pass on the device, and so on the game clock.
    void Pass(double seconds) {
        m_Device.Skip(seconds);
        RunFrames();
    }

    static int Now() { return Utils::ServerTime(); }

    /// Coins, gold and rags by their counters, anything else as the storage keeps it.
    static int Held(std::string_view kind) {
        Player& player = *Player::Instance();
        if (kind == Kinds::kCoins) return player.Coins().Value();
        if (kind == Kinds::kGold) return player.Gold().Value();
        if (kind == Kinds::kRag) return player.Rag().Value();
        return player.GetStorage().GetValue(kind);
    }
    static void Hold(std::string_view kind, int count) {
        Player& player = *Player::Instance();
        if (kind == Kinds::kCoins) return player.Coins().Set(count);
        if (kind == Kinds::kGold) return player.Gold().Set(count);
        if (kind == Kinds::kRag) return player.Rag().Set(count);
        player.GetStorage().SetValue(kind, count);
    }

    std::optional<Storage> m_Storage;
    GoldAuditRecorder m_Audit;
};

}  // namespace quoffles
