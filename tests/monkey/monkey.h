#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/driver/driver.h"

namespace quoffles {

/// A player who does anything at all, in the real game: taps anywhere, on widgets and on board objects,
/// drags, zooms, pinches, turns the screen, presses back, types into what has the keyboard, minimises the
/// window and skips the clocks. The same seed on a copy of the same data folder repeats the same run.
///
/// After every input it checks that nothing was thrown uncaught, that no fatal dialog shows, that no counter
/// of the player and no holding of the storage is negative, and that the gold audit found no unexplained
/// change. Every so often it presses back until the board takes taps again, which it must within
/// kBackPresses presses.
class Monkey : public Object {
public:
    static constexpr int kBackPresses = 8;

    struct Options {
        std::uint64_t seed = 1;
        /// How many inputs, the waits between them not counted.
        int count = 1000;
        /// How many inputs between the checks of the back key.
        int backEvery = 40;
        /// Where to save the screen at a fault; nothing when empty.
        std::string faultShot;
        /// Called before each input with its number from 0, to meddle with the game.
        std::function<void(int)> beforeInput;
    };

    /// What the run came to.
    struct Figures {
        int inputs = 0;
        /// Inputs that no player could have made at that moment, such as a tap on a widget that had gone.
        int refused = 0;
        int backChecks = 0;
        /// The most back presses that a check needed.
        int mostBackPresses = 0;
        /// The game quit by itself, as it does when the player confirms leaving, and was started again.
        int relaunches = 0;
        /// By the device's clocks, in skips and in the pauses of the window.
        double skippedSeconds = 0;
        std::map<std::string, int> byAction;
        /// The error reports of the analytics and the errors of the log, by their group, which do not fail
        /// a run by themselves.
        std::map<std::string, int> errors;
        /// Empty when the run passed.
        std::string fault;
        /// The inputs that led to the fault, oldest first.
        std::vector<std::string> lastInputs;
    };

    /// Plays on `dataDir`, whose game it launches.
    Monkey(std::string dataDir, Vec2i size, Options options);
    ~Monkey() override;

    /// Stops at the first fault.
    Figures Run();

    /// Where the board takes taps: the valley is on the screen and uncovered, no dialog is open, and no
    /// lock holds the board but that of an object being moved.
    static bool BoardTakesTaps();
    /// What is wrong with the state of the game now; nothing when all is well.
    std::optional<std::string> FindFault();

private:
    void Step();
    void Tap();
    void TapWidget();
    void TapObject();
    void Drag();
    void Zoom();
    void Turn();
    void PauseAndSkip();
    void Skip();
    void TypeText();
    void Settle();
    void CheckBack();
    void RestartIfQuit();
    void Note(std::string input);

    /// A number from 0 to `count` - 1.
    int Below(int count);
    double Between(double low, double high);
    Vec2 AnyPoint();

    Options m_Options;
    DriveOptions m_DriveOptions;
    std::optional<Driver> m_Driver;
    Vec2i m_Size;
    std::uint64_t m_State;
    Figures m_Figures;
    std::deque<std::string> m_Recent;
    std::vector<std::string> m_Unlogged;
};

}  // namespace quoffles
