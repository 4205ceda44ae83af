#pragma once

#include <exception>
#include <optional>

#include "engine/host/data_folder.h"
#include "engine/host/game.h"
#include "engine/runtime/engine.h"

namespace quoffles {

/// One launch of a game, as far as it is the same in every host. The host adds the Device and the
/// sound output between the constructor and Start.
class GameRun {
public:
    /// Takes the data folder and starts an engine with real files and HTTP. Throws when the folder cannot
    /// be had or a file that ships with the game is missing.
    explicit GameRun(LaunchOptions options);
    ~GameRun() { End(); }

    /// Throws when the launch fails.
    void Start(const Game& game);
    /// Throws when the game's first scene has failed to load.
    void RunFrame(double seconds);
    /// Pauses the game, which has it save, and ends the engine.
    void End();

private:
    Routine WatchLaunch(Task<> firstLoad);

    LaunchOptions m_Options;
    DataFolder m_DataFolder;
    std::optional<Engine> m_Engine;
    TaskGroup m_Tasks;
    std::exception_ptr m_LaunchFailure;
};

}  // namespace quoffles
