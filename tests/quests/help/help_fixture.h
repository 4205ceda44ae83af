#pragma once

#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "board/path/walk_ports.h"
#include "core/data/data_registry.h"
#include "economy/player/player_requests.h"
#include "engine/graphics/camera.h"
#include "engine/text/label.h"
#include "objects/active/spot_traits.h"
#include "objects/buildings/building_requests.h"
#include "play/camera/area_manager.h"
#include "quests/book/quest_book_requests.h"
#include "quests/help/help_ports.h"
#include "quests/help/quest_help.h"
#include "tests/board/board_fixture.h"
#include "tests/play/camera/camera_fixture.h"
#include "tests/support/memory_storage.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"

namespace quoffles {

/// Stands in for every dialog that quest help opens or presets, and writes down each request in order:
/// "shop 4 0 ra_x", "storage 23 fe_x", "preset workshop bl_mill", …
struct HelpDialogs final : BaseDialog {
    void Open(const ShowShop& r) {
        log.push_back(
            fmt::format("shop {} {} {}", r.tab ? r.tab->tab : -1, r.tab ? r.tab->subtab : -1, r.helpKind));
    }
    void Open(const ShowStorage& r) {
        log.push_back(fmt::format("storage {} {}", r.tab ? static_cast<int>(*r.tab) : -1, r.helpKind));
    }
    void Open(const ShowBank& r) { log.push_back("bank " + r.source); }
    void Open(const ShowFestival& r) { log.push_back("festival " + r.buildingKind + " " + r.helpKind); }
    void Open(const ShowTigerShop& r) { log.push_back("tiger shop " + r.helpKind); }
    void Open(const ShowQuestBookDialog&) { log.push_back("quest book"); }
    void Preset(const PresetWorkshop& r) { log.push_back("preset workshop " + r.helpKind); }
    void Preset(const PresetGreenhouse& r) { log.push_back("preset greenhouse " + r.helpKind); }
    void Preset(const PresetForge& r) { log.push_back("preset forge " + r.helpKind); }
    void Preset(const PresetResearches& r) { log.push_back("preset researches " + r.openKind); }
    void Preset(const PresetCraft& r) {
        log.push_back(fmt::format("preset craft {} {} {}", r.buildingKind, r.recipeKind, r.count));
    }
    void Preset(const PresetPlantShop& r) { log.push_back("preset plant shop " + r.helpKind); }
    void Preset(const PresetLures& r) { log.push_back("preset lures " + r.openKind); }
    void Preset(const PresetBeeGarden& r) {
        log.push_back(fmt::format("preset bees {}", static_cast<int>(r.tab)));
    }
    void Preset(const PresetGuestHouse&) { log.push_back("preset guest house"); }
    void Preset(const PresetEventStation& r) {
        log.push_back(fmt::format("preset event station {}", static_cast<int>(r.cards)));
    }
    void UpdateContext() override {}

    std::vector<std::string> log;
};

/// A fish spot of a fishing building, in a state.
class FishSpot final : public Crate, public FishSpotTrait {
public:
    State FishSpotState() const override { return state; }
    std::string_view FishingBuilding() const override { return building; }

    State state = State::IDLE;
    std::string building;
};

class CrabSpot final : public Crate, public CrabSpotTrait {
public:
    State CrabSpotState() const override { return state; }

    State state = State::IDLE;
};

/// Stands in for the travel map while it lives, and writes down each way there that help asks for: the
/// learn's type and kind, as "1 ra_jam".
struct RecordedTravelMap final : Object, TravelMap {
    RecordedTravelMap() { Port<TravelMap>::Provide(*this); }
    void SwitchToTravelScene(const TravelLearn& learn) override {
        learns.push_back(fmt::format("{} {}", static_cast<int>(learn.type), learn.kind));
    }
    int JourneyKcal() const override { return 0; }
    std::vector<std::string> learns;
};

/// The board as the loaded level gives it.
struct LevelBoard final : Object, LoadedBoard {
    explicit LevelBoard(Board& board) : board(&board) { Port<LoadedBoard>::Provide(*this); }
    Board* GetLoadedBoard() override { return board; }

    Board* board;
};

/// Quest help in a scene of its own: a camera over a board of 40 by 40 cells, upright at 540 by 960, with
/// the selection recorded, the player's storage in memory, a message box and fakes of the other dialogs.
class HelpTest : public KitTest {
protected:
    HelpTest() : KitTest({540, 960}) {
        Port<IStorage>::Provide(storage);
        DialogManager& dialogs = DialogManager::AddTo(Root());
        dialogs.Route<ShowShop, HelpDialogs>();
        dialogs.Route<ShowStorage, HelpDialogs>();
        dialogs.Route<ShowBank, HelpDialogs>();
        dialogs.Route<ShowFestival, HelpDialogs>();
        dialogs.Route<ShowTigerShop, HelpDialogs>();
        dialogs.Route<ShowQuestBookDialog, HelpDialogs>();
        dialogs.RoutePreset<PresetWorkshop, HelpDialogs>();
        dialogs.RoutePreset<PresetGreenhouse, HelpDialogs>();
        dialogs.RoutePreset<PresetForge, HelpDialogs>();
        dialogs.RoutePreset<PresetResearches, HelpDialogs>();
        dialogs.RoutePreset<PresetCraft, HelpDialogs>();
        dialogs.RoutePreset<PresetPlantShop, HelpDialogs>();
        dialogs.RoutePreset<PresetLures, HelpDialogs>();
        dialogs.RoutePreset<PresetBeeGarden, HelpDialogs>();
        dialogs.RoutePreset<PresetGuestHouse, HelpDialogs>();
        dialogs.RoutePreset<PresetEventStation, HelpDialogs>();
        Node& lens = Root().AddChild("Camera");
        camera = lens.Add<Camera>();
        level.board.Grid().SetAreaUnlocked(1, true);
        Node& view = Root().AddChild("View");
        taps = view.Add<RecordingTaps>();
        area = view.Add<AreaManager>(*camera, Rect{{-40, -30}, {40, 30}});
        area->SetBoard(level.board);
        area->Init();
        help = Root().AddChild("QuestHelp").Add<QuestHelp>();
        RunFrames();
    }

    /// What the dialogs were asked, and forgets it.
    std::vector<std::string> Asked() {
        HelpDialogs* dialogs = DialogManager::GetDialog<HelpDialogs>().Get();
        return dialogs ? std::exchange(dialogs->log, {}) : std::vector<std::string>{};
    }

    /// The message box on top, or null.
    static MessageDialog* Message() {
        if (!DialogManager::HasInstance()) return nullptr;
        return dynamic_cast<MessageDialog*>(DialogManager::Instance()->TopDialog().Get());
    }
    /// The captions of the message box's buttons.
    static std::vector<std::string> Buttons(const MessageDialog& message) {
        std::vector<std::string> captions;
        for (const Handle<Button>& button : message.Buttons()) {
            const Label* label = button->GetNode().FindInChildren<Label>(Search::All);
            captions.push_back(label ? label->Text() : "");
        }
        return captions;
    }
    /// Answers the message box on top, and lets it close.
    void Answer(MessageDialog::Retval retval) {
        Message()->Close(retval);
        RunSeconds(1);
    }

    /// Glides the view until it rests.
    void Settle() { RunSeconds(3); }

    /// Puts the middle of the screen over a cell.
    void LookAt(Cell cell) {
        area->SetCameraPosition(Isometric::PosToScreen(Vec2(cell)));
        RunFrames();
    }

    MemoryStorage storage;
    BoardFixture level{Root()};
    LevelBoard loaded{level.board};
    Handle<Camera> camera;
    Handle<RecordingTaps> taps;
    Handle<AreaManager> area;
    Handle<QuestHelp> help;
};

}  // namespace quoffles
