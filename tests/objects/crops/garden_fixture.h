#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/animation/import_level_data.h"
#include "core/actions/action_bus.h"
#include "core/data/events/game_events.h"
#include "economy/drops/drop_manager.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/widget.h"
#include "objects/active/board_ports.h"
#include "objects/crops/garden_ports.h"
#include "objects/tasks/task.h"
#include "objects/tasks/work_queue.h"
#include "tests/board/board_fixture.h"
#include "tests/economy/player_fixture.h"
#include "tests/objects/queued_work.h"

namespace quoffles {

/// Stands in for the hedgehog, tap dispatch and the modes: notes what is queued and asked, and works on
/// demand.
class FakeGardener final : public Object,
                           public WorkQueue,
                           public TapDispatch,
                           public GardenTaps,
                           public InteractionModes {
public:
    FakeGardener() {
        Port<WorkQueue>::Provide(*this);
        Port<TapDispatch>::Provide(*this);
        Port<GardenTaps>::Provide(*this);
        Port<InteractionModes>::Provide(*this);
    }

    void AddAction(ActiveObject& object) override { queued.emplace_back(object); }
    void ContinueAutoClick() override {}
    void FindNearestObject(ActiveObject&) override {}
    const Data::PlantItem* PlantModePayload() const override {
        return mode == InteractionMode::PLANT ? seed : nullptr;
    }
    void ApplyFastGrowFertilizer(IFertile& target) override { fertilised.push_back(&target); }
    void ClearSelection() override { ++selectionsCleared; }
    InteractionMode CurrentMode() const override { return mode; }

    /// Executes every scheduled step of the queued objects, as the hedgehog does, and counts them.
    int Work() { return WorkQueued(queued); }

    std::vector<Handle<ActiveObject>> queued;
    std::vector<IFertile*> fertilised;
    InteractionMode mode = InteractionMode::NONE;
    const Data::PlantItem* seed = nullptr;
    int selectionsCleared = 0;
};

/// A player with energy and coins, a valley of their own and a friend's, and drops that tell by their kind
/// which action rolled them.
class GardenTest : public PlayerTest {
protected:
    GardenTest() {
        UseTable<Data::Drops>(R"([
            {"action": "ac_kick_flbed", "dropBase": ["ra_wood 1 1 100"]},
            {"action": "ac_cut_flbed", "dropBase": ["ra_stone 1 1 100"]},
            {"action": "ac_finish_cut_flbed", "dropBase": ["ra_coal 1 1 100"]},
            {"action": "ac_harvest_flbed", "dropBase": ["ra_iron 1 1 100"]},
            {"action": "ac_finish_harvest_flbed", "dropBase": ["ra_bark 1 1 100"]},
            {"action": "ac_fr_harvest_flbed", "dropBase": ["ra_leaf 1 1 100"], "dropReserve": ["fr_tulip 1 1 10"]},
            {"action": "ac_harvest_plant", "dropBase": ["ra_bark 1 1 100"]},
            {"action": "ac_fr_cut_weed", "dropBase": ["ra_leaf 1 1 100"], "dropReserve": ["ra_wood 1 1 10"]},
            {"action": "ac_fr_finish_harvest_plant", "dropBase": ["ra_leaf 1 1 100"]},
            {"action": "ac_fr_finish_harvest_frtree", "dropBase": ["ra_leaf 1 1 100"]}
        ])");
        m_Storage->SetValue("Energy", 50);
        m_Storage->SetValue("Coins", 1000);
        m_Storage->SetValue("FF_ACTION_POINTS", 20);
    }

    Player& Start() {
        Node& canvas = AddWidget<ScreenCanvas>(Root(), "Drops", 0).GetNode();
        canvas.Add<DropManager>(canvas, DataRegistry::Get<Data::Drops>(),
                                DataRegistry::Get<Data::GameEvents>());
        Player& player = AddPlayer();
        Service<ActionBus>().evDeed.Connect(*this, [this](const Deed& deed) {
            deeds.push_back(fmt::format("{} {}", deed.action, deed.kind));
        });
        return player;
    }

    /// Made by its class's maker from a record with `param`, restored and on the board.
    template <class T>
    T& Make(std::string_view kind, std::optional<std::string> param = std::nullopt,
            ValleyMode mode = ValleyMode::SELF, Cell at = {5, 5}) {
        auto record = std::make_shared<LevelObject>(LevelObject::Create(kind, at));
        record->param = std::move(param);
        BoardFixture& level = mode == ValleyMode::SELF ? m_Level : m_Friends;
        BoardObjectFactory factory(level.board, level.parent, mode, &m_Art);
        T& object = T::Create(factory, std::move(record));
        object.Restore();
        level.board.AddBoardObject(object);
        return object;
    }

    /// Taps it, and the hedgehog works off what the tap scheduled.
    static int TapAndWork(ActiveObject& object, FakeGardener& gardener) {
        object.Action();
        return gardener.Work();
    }

    /// The game clock's seconds pass, with a frame for every tenth of one.
    void PassOnClock(int seconds) {
        m_Device.Skip(seconds);
        RunFrames(16);
    }

    static Storage& Stored() { return Player::Instance()->GetStorage(); }
    static int Energy() { return Player::Instance()->Energy().Value(); }

    const ImportLevelData m_Art;
    BoardFixture m_Level{Root()};
    BoardFixture m_Friends{Root(), ValleyMode::FRIEND};
    FakeGardener m_Gardener;
    std::vector<std::string> deeds;
};

}  // namespace quoffles
