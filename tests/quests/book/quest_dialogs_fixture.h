/*
 * Builds what a quest dialog needs before a test body runs. The constructor opens a save
 * transaction, fixes the server time, loads small promotion tables and adds the backpack, player
 * and dialog manager under the test's root. Quest rows differ from test to test, so the test
 * itself calls Quests(), which loads the quest table and then sets an engine over it. Fatal
 * dialogs of the save container come back to the fixture, which fails the test on destruction if
 * there were any.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/progression/backpack_promotions.h"
#include "core/data/progression/promotions.h"
#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "quests/engine/quest_engine.h"
#include "save/container/fatal_dialog.h"
#include "save/container/transaction.h"
#include "sdk/sdk.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {

/// A test of a dialog of quests: the kit's interface, a player on a set clock, a dialog manager and a quest
/// engine over rows of the test's own, in which quests may open.
class QuestDialogsTest : public KitTest, public FS::FatalDialogHost {
protected:
    static constexpr int kNow = 1'700'000'000;

    QuestDialogsTest() {
        // Provided before the first load, so that a fatal dialog raised while loading is recorded
        // too.
        Port<FS::FatalDialogHost>::Provide(*this);
        AddSdk(Root());
        RunFrames();
        FS::Transaction::Load("");
        FS::Transaction::Begin();
        Utils::InitializeServerTime(kNow, false);
        UseTable<Data::Promotions>(R"([{"level": 1, "experience": 0}, {"level": 2, "experience": 10}])");
        UseTable<Data::ItemsBackpackPromotions>(R"([{"level": 1, "capacity": 20}])");
        UseTable<Data::EnergyBackpackPromotions>(R"([{"level": 1, "capacity": 10}])");
        m_Storage.emplace("save/storage.sv");
        Root()
            .AddChild("Backpack")
            .Add<Backpack>("save/backpack.sv", DataRegistry::Get<Data::ItemsBackpackPromotions>(),
                           DataRegistry::Get<Data::EnergyBackpackPromotions>());
        m_Player = Root().AddChild("Player").Add<Player>(*m_Storage, DataRegistry::Tools());
        m_Dialogs = DialogManager::AddTo(Root().AddChild("Dialogs"));
        RunFrames();
    }

    ~QuestDialogsTest() override { EXPECT_TRUE(m_Fatal.empty()) << "the save container has stopped"; }

    /// `count` quests named q1, q2, …, each with one target of cutting weeds, all active.
    QuestEngine& Quests(int count, std::string_view more = {}) {
        // Each generated row ends in a comma, so something must follow the last one: `more`, or a
        // disabled quest when `more` is empty. Quests(0, rows) gives a table of just the caller's
        // rows.
        std::string rows = "[";
        for (int i = 1; i <= count; ++i) {
            rows += fmt::format(
                R"({{"name": "q{}", "icon": "fr_carrot", "quest_desc": "beaver_joy story_arrival_2",
                "prize": ["20C"], "targets": [{{"name": "story_arrival_1", "action": "ac_cut_weed", "count": 3}}]}},)",
                i);
        }
        rows += more.empty() ? std::string("{\"name\": \"closed\", \"disabled\": true}") : std::string(more);
        rows += "]";
        UseTable<Data::Quests>(rows);
        QuestEngine& engine = Root().AddChild("Quests").Add<QuestEngine>(DataRegistry::Get<Data::Quests>());
        RunFrames();
        engine.SetEnableStartQuests(true);
        m_Engine = engine;
        return engine;
    }

    // Has an engine to give only after Quests(); a second call replaces it with the newer one.
    QuestEngine& Engine() const { return *m_Engine; }
    DialogManager& Dialogs() const { return *m_Dialogs; }

private:
    void ShowFatalDialog(FS::FatalDialog dialog) override { m_Fatal.push_back(std::move(dialog)); }

    std::vector<FS::FatalDialog> m_Fatal;
    // Optional, so that it is built in the constructor's body, after Begin(), and not before it
    // with the other members.
    std::optional<Storage> m_Storage;
    Handle<Player> m_Player;
    Handle<DialogManager> m_Dialogs;
    Handle<QuestEngine> m_Engine;
};

}  // namespace quoffles
