#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/production/tools.h"
#include "core/data/progression/backpack_promotions.h"
#include "core/data/progression/promotions.h"
#include "economy/player/player.h"
#include "economy/player/player_ports.h"
#include "economy/player/player_requests.h"
#include "economy/storage/backpack.h"
#include "engine/text/label.h"
#include "save/container/fatal_dialog.h"
#include "save/container/transaction.h"
#include "sdk/sdk.h"
#include "tests/economy/gold_audit_recorder.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {

/// Stands in for the out-of-resources dialog and keeps what it was asked to show.
class OutOfResourcesRecorder final : public BaseDialog {
public:
    void UpdateContext() override {}
    std::vector<std::vector<NKind>> shown;
};

/// A production dialog's test: the interface of the kit, a player with an empty storage on a set clock, a
/// dialog manager, and a record of the out-of-resources dialogs that payments ask for.
class ProductionTest : public KitTest, public FS::FatalDialogHost {
protected:
    static constexpr int kNow = 1'700'000'000;

    /// `tools` is the tools table that the player's inventory knows, the shipped one by default.
    explicit ProductionTest(std::string_view tools = {}) {
        Port<FS::FatalDialogHost>::Provide(*this);
        AddSdk(Root());
        RunFrames();
        FS::Transaction::Load("");
        FS::Transaction::Begin();
        Utils::InitializeServerTime(kNow, false);
        UseTable<Data::Promotions>(R"([{"level": 1, "experience": 0}, {"level": 2, "experience": 10},
                                        {"level": 3, "experience": 30}, {"level": 4, "experience": 60}])");
        UseTable<Data::ItemsBackpackPromotions>(R"([{"level": 1, "capacity": 20}])");
        UseTable<Data::EnergyBackpackPromotions>(R"([{"level": 1, "capacity": 10}])");
        if (!tools.empty()) UseTable<Data::Tools>(tools);
        m_Storage.emplace("save/storage.sv");
        Root()
            .AddChild("Backpack")
            .Add<Backpack>("save/backpack.sv", DataRegistry::Get<Data::ItemsBackpackPromotions>(),
                           DataRegistry::Get<Data::EnergyBackpackPromotions>());
        m_Player = Root().AddChild("Player").Add<quoffles::Player>(*m_Storage, DataRegistry::Tools());
        m_Dialogs = DialogManager::AddTo(Root().AddChild("Dialogs"));
        m_Dialogs->Route<ShowOutOfResources, OutOfResourcesRecorder>(
            [](OutOfResourcesRecorder& dialog, const ShowOutOfResources& request) {
                dialog.shown.push_back(request.items);
            });
        RunFrames();
        m_Audit.Take();
        // The first start's gifts, so that each test begins with nothing.
        m_Player->Gold().Set(0);
        m_Player->Coins().Set(0);
    }

    ~ProductionTest() override { EXPECT_TRUE(m_Fatal.empty()) << "the save container has stopped"; }

    quoffles::Player& Player() const { return *m_Player; }
    quoffles::Storage& Storage() { return *m_Storage; }
    DialogManager& Dialogs() const { return *m_Dialogs; }
    GoldAuditRecorder& Audit() { return m_Audit; }

    /// What the last out-of-resources dialog that was asked for would show; empty for none.
    std::vector<NKind> OutOfResources() const {
        const Handle<OutOfResourcesRecorder> recorder = DialogManager::GetDialog<OutOfResourcesRecorder>();
        return recorder && !recorder->shown.empty() ? recorder->shown.back() : std::vector<NKind>{};
    }

    /// Every shown label's text below the node, front to back, each followed by "|".
    static std::string Texts(const Component& dialog) {
        std::string texts;
        for (const Label* label : dialog.GetNode().FindAllInChildren<Label>()) texts += label->Text() + "|";
        return texts;
    }

private:
    void ShowFatalDialog(FS::FatalDialog dialog) override { m_Fatal.push_back(std::move(dialog)); }

    std::vector<FS::FatalDialog> m_Fatal;
    std::optional<quoffles::Storage> m_Storage;
    Handle<quoffles::Player> m_Player;
    Handle<DialogManager> m_Dialogs;
    GoldAuditRecorder m_Audit;
};

}  // namespace quoffles
