#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/events/game_events.h"
#include "economy/ads/rewarded_videos.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player_requests.h"
#include "economy/speedups/speedup_requests.h"
#include "engine/tasks/waits.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/widget.h"
#include "objects/forge/forge.h"
#include "objects/mine/mine.h"
#include "objects/mine/trolley.h"
#include "tests/objects/active/active_fixture.h"
#include "tests/objects/buildings/building_fixture.h"
#include "tests/support/fake_speedup_dialog.h"
#include "tests/support/fake_videos.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {

/// Notes the shortages that were shown.
struct FakeOutOfResources final : BaseDialog {
    // Each request adds one entry, so the size of the list tells how often the dialog was opened.
    void Open(const ShowOutOfResources& request) { asked.push_back(request.items); }
    void UpdateContext() override {}

    std::vector<std::vector<NKind>> asked;
};

/// What the timed buildings need beyond a building: drops that fly, a hedgehog that works on demand, and
/// the dialogs that they open.
class TimedBuildingTest : public BuildingTest {
protected:
    TimedBuildingTest() {
        UseTable<Data::Tools>(R"([
            {"kind": "hammer", "type": "hammer", "level": 0},
            {"kind": "pickaxe", "type": "pickaxe", "level": 0},
            {"kind": "axe", "type": "axe", "level": 0},
            {"kind": "axe_1", "type": "axe", "level": 1, "period": 5, "price": "ra_iron 2; 50C", "researchTime": 1800,
             "goldSpeedup": 8, "tenPercentSpeeduper": "ra_coal 2"}])");
        UseTable<Data::Buildings>(R"([
            {"kind": "bl_copper_mine", "group": "mine", "steps": 2, "startPrice": "10C"},
            {"kind": "bl_forge", "group": "tools", "steps": 2, "startPrice": "10C"}])");
        // A tenth of 1000 s is 100 s, so one coal takes a trip with 900 s left to 800.
        UseTable<Data::Mines>(
            R"([{"kind": "bl_copper_mine", "presteps": 3, "miningTime": 1000, "goldSpeedup": 6,
                                    "tenPercentSpeeduper": "ra_coal 1", "trolleyCapacity": 8}])");
        // Both drops are certain and of fixed size, so totals can be checked exactly: emptying the
        // 8 loads takes seven kicks and one cut, which gives 7 stones and 2 iron.
        UseTable<Data::Drops>(R"([
            {"action": "ac_kick_trolley", "kinds": ["bl_copper_mine"], "dropBase": ["ra_stone 1 1 100"]},
            {"action": "ac_cut_trolley", "kinds": ["bl_copper_mine"], "dropBase": ["ra_iron 2 2 100"]}])");
        const auto stages = [] {
            std::initializer_list<std::pair<std::string, int>> clips{
                {"complete", 3},  {"ruins", 3},     {"fence", 1},     {"trolley", 2},   {"trolley_1", 2},
                {"trolley_2", 2}, {"trolley_3", 2}, {"trolley_4", 2}, {"trolley_5", 2}, {"work_static", 4}};
            return Clips(clips);
        };
        Provide<ImportLevelData>(ImportLevelData::Kinds{
            {"bl_copper_mine", {stages(), Vec2i(10, 10)}},
            {"bl_forge", {Clips({{"complete", 3}, {"ruins", 3}, {"work_static", 4}}), Vec2i(6, 6)}},
        });
        RegisterMineKinds(Service<BoardObjectKinds>());
        RegisterForgeKinds(Service<BoardObjectKinds>());
        m_Player.GetStorage().SetValue("Energy", 100);
        // Enough for several speed-ups of a mine at 6 gold each; tests of a shortage lower it
        // themselves.
        m_Player.Gold().Set(20);
        Node& canvas = AddWidget<ScreenCanvas>(Root(), "Drops", 0).GetNode();
        canvas.Add<DropManager>(canvas, DataRegistry::Get<Data::Drops>(),
                                DataRegistry::Get<Data::GameEvents>());
        Root().AddChild("OrientationService").Add<OrientationService>();
        DialogManager& dialogs = DialogManager::AddTo(Root());
        dialogs.Route<ShowSpeedupDialog, FakeSpeedupDialog>();
        dialogs.Route<ShowOutOfResources, FakeOutOfResources>();
    }

    static FakeSpeedupDialog& Speedups() { return *DialogManager::GetDialog<FakeSpeedupDialog>(); }
    static FakeOutOfResources& Shortages() { return *DialogManager::GetDialog<FakeOutOfResources>(); }
    /// The choice of the last speed-up dialog: 0 for ten per cent, 1 for gold, 2 for the video.
    static bool Choose(int offer) {
        const ShowSpeedupDialog& dialog = Speedups().asked.back();
        // The order of this array gives the offer numbers their meaning, so it must stay in step
        // with the tests that pass 0, 1 or 2.
        const std::shared_ptr<const Speedups::Speeduper> chosen[] = {dialog.tenPercent, dialog.gold,
                                                                     dialog.video};
        // The result is the answer to the dialog: true lets it close, false keeps it open, as when
        // a price can't be paid or a video is still to be watched.
        return dialog.onResult(chosen[offer]);
    }
    static int Stored(std::string_view kind) { return Player::Instance()->GetStorage().GetValue(kind); }

    // A tap on a building only asks for work; the step is done when a test calls Work().
    FakeWorker m_Worker;
};

}  // namespace quoffles
