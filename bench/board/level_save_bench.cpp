/*
 * Times a local save on a board of many rocks after one of them has moved, and then a frame alone
 * on a similar board. Both benchmarks give ShippedLevel a generated map and generated objects,
 * turn each record into a Rock through the factory, restore it and add it to a board. The first
 * uses the board of a DefaultLevelManager inside an open transaction, while the second owns its
 * board and saves nothing.
 */
#include <benchmark/benchmark.h>

#include "bench/no_disk.h"
#include "board/level/default_level_manager.h"
#include "board/objects/board_object_factory.h"
#include "core/level/shipped_level.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "save/container/transaction.h"
#include "save/texts/file_crypt.h"

namespace quoffles {
namespace {

class Rock final : public BoardObject {
    bool CanMove() const override { return true; }
    bool CanSelect() const override { return true; }
    std::string Group() const override { return "rock"; }
};

/// A valley of one area, 330 by 350 cells, with that many rocks shipped in it.
std::string ValleyMap() {
    std::string map = "origin -52 -65\ncells A 1 expansion\nmap\n";
    for (int y = 0; y < 350; ++y) map += std::string(330, 'A') + "\n";
    return map;
}

// Lays the rocks in rows of 330 from the map's origin, so the offsets here have to match the
// origin line of ValleyMap. Rock 331 gets x = -52 + 1 = -51 and y = -65 + 1 = -64. A comma goes
// before each object but the first, which keeps the JSON valid for any count.
std::string Rocks(std::int64_t count) {
    std::string objects = R"({"objects": [)";
    for (std::int64_t i = 0; i < count; ++i) {
        objects += fmt::format(R"({}{{"id": "r{}", "kind": "dc_rock", "pos": [{}, {}]}})", i ? "," : "", i,
                               -52 + i % 330, -65 + i / 330);
    }
    return objects + "]}";
}

/// The player moves one rock, and the game saves locally: the pass that reports it, the records to save
/// and their texts in the open transaction.
void SaveOneChangedObject(benchmark::State& state) {
    Engine engine;
    Provide<Files, NoDisk>();
    Provide<ShippedLevel>("bench", ValleyMap(), Rocks(state.range(0)));
    FileCrypt::Exists("save/manifest.json");
    FS::Transaction::Begin();

    Node& root = Service<Scenes>().Active();
    DefaultLevelManager& manager = root.AddChild("Level").Add<DefaultLevelManager>();
    Board& board = manager.GetOwnLevel().Board();
    Node& parent = root.AddChild("Objects");
    BoardObjectFactory factory(board, parent, ValleyMode::SELF);
    // The loop walks a copy of the list, so a change to the board's own list while objects are
    // created and added can't upset it.
    const std::vector<LevelObjectPtr> records(board.LevelObjects().begin(), board.LevelObjects().end());
    for (const LevelObjectPtr& record : records) {
        Rock& rock = factory.Create<Rock>(record);
        rock.Restore();
        board.AddBoardObject(rock);
    }
    // Needs a count of at least 8, since the ids start at r0.
    BoardObject& moved = *board.GetBoardObjectById("r7");
    // New nodes have their first frame here, outside the timing.
    engine.RunFrame(1.0 / 30);

    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The x goes 101, 100, 101 and so on, so each pass has a real change to report.
        moved.SetPosition({100 + (++step % 2), 100});
        engine.RunFrame(1.0 / 30);
        manager.Save(manager.GetSerializationData(board, true));
    }
    FS::Transaction::Cancel();
}
BENCHMARK(SaveOneChangedObject)->Arg(500)->Arg(20'000)->Unit(benchmark::kMicrosecond);

/// The frame alone, to tell its share from that of the save.
void FrameOfAQuietBoard(benchmark::State& state) {
    Engine engine;
    Provide<ShippedLevel>("bench", ValleyMap(), Rocks(state.range(0)));
    Node& root = Service<Scenes>().Active();
    // The board starts without records; each rock below gets its own copy of a shipped one.
    Board board(std::make_unique<GameGrid>(Service<ShippedLevel>().Areas().areas),
                std::vector<LevelObjectPtr>{});
    BoardObjectFactory factory(board, root, ValleyMode::SELF);
    for (const LevelObject& record : Service<ShippedLevel>().DefaultLevel().Data().objects) {
        Rock& rock = factory.Create<Rock>(std::make_shared<LevelObject>(record));
        rock.Restore();
        board.AddBoardObject(rock);
    }
    for ([[maybe_unused]] auto _ : state) engine.RunFrame(1.0 / 30);
}
BENCHMARK(FrameOfAQuietBoard)->Arg(500)->Arg(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quoffles
