// quoffles-crash-play: plays the real game at random on a data folder until it is killed, and writes down in
// a journal when it commits and what, so that the next start can be held to it.

#include <iostream>
#include <random>

#include "app/quoffles_game.h"
#include "board/grid/board.h"
#include "engine/base/text.h"
#include "engine/host/command_line.h"
#include "engine/platform/files.h"
#include "engine/platform/simulated_device.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "play/level/import_level.h"
#include "quests/engine/quest_engine.h"
#include "quests/help/quest_help.h"
#include "save/container/container_files.h"
#include "save/container/transaction.h"
#include "tests/driver/driver.h"
#include "tests/driver/object_taps.h"
#include "tests/play/whole_game/crash/commit_journal.h"

namespace quoffles {
namespace {

constexpr double kBeatSeconds = 0.1;
constexpr double kClockSeconds = 1;

/// The data folder's files, which note in the journal what a commit is about to write before it writes
/// it, so that a kill in the middle of the write is known for what it is.
class NotingFiles final : public Files {
public:
    NotingFiles(Files& disk, crash::JournalWriter& journal)
        : Files(disk.DataFolder()), m_Disk(disk), m_Journal(journal), m_Main(DataPath(FS::kFileName)) {}

    bool Exists(const std::string& path) override { return m_Disk.Exists(path); }
    std::uint64_t Size(const std::string& path) override { return m_Disk.Size(path); }
    Timestamp LastWriteTime(const std::string& path) override { return m_Disk.LastWriteTime(path); }
    Bytes Read(const std::string& path) override { return m_Disk.Read(path); }
    std::vector<std::string> List(const std::string& folder) override { return m_Disk.List(folder); }
    void CreateFolder(const std::string& folder) override { m_Disk.CreateFolder(folder); }
    void Sync(const std::string& path) override { m_Disk.Sync(path); }
    void Rename(const std::string& from, const std::string& to) override { m_Disk.Rename(from, to); }
    void Remove(const std::string& path) override { m_Disk.Remove(path); }

    void Write(const std::string& path, ByteView bytes, WriteMode mode) override {
        if (path == m_Main) {
            std::vector<ByteView> contents;
            const FS::DecodedImage image = FS::DecodeImage(bytes);
            for (const auto& [name, file] : image.entries) {
                if (file.Data()) contents.emplace_back(*file.Data());
            }
            m_Journal.Pending(crash::CommitDigest(contents));
        }
        m_Disk.Write(path, bytes, mode);
    }

private:
    Files& m_Disk;
    crash::JournalWriter& m_Journal;
    std::string m_Main;
};

/// Does what a restless player does: taps what shows and what stands on the board, follows the quests'
/// help, pans, zooms, turns the screen, presses back, puts the game away and comes back later.
class RandomPlayer final : public Object {
public:
    RandomPlayer(Driver& driver, Vec2i size, std::uint64_t seed, crash::JournalWriter& journal)
        : m_Driver(driver), m_Size(size), m_Chance(seed), m_Journal(journal) {}

    /// Notes the beats and the commits of the engine that runs now.
    void Follow() {
        m_LastBeat = -kBeatSeconds;
        m_ClocksKept = 0;
        Engine::Current().On(Phase::Input).Connect(*this, [this] {
            if (Time::Now() - m_LastBeat < kBeatSeconds) return;
            m_LastBeat = Time::Now();
            m_Journal.Beat(m_LastBeat);
        });
        FS::Transaction::evEnded().Connect(*this, [this] {
            m_Journal.Commit(Time::Now(), crash::CommitDigest(FS::Transaction::PeekAll()));
        });
    }

    /// What the last step did, to tell why the game quit.
    const std::string& LastStep() const { return m_LastStep; }

    void Step() {
        const int roll = Between(0, 99);
        m_LastStep = fmt::format("step {}", roll);
        try {
            if (roll < 33) {
                TapAWidget();
            } else if (roll < 52) {
                FollowHelp();
            } else if (roll < 75) {
                TapAnObject();
            } else if (roll < 79) {
                // On the board it saves and quits.
                m_Driver.Back();
                m_Driver.Wait(0.5);
            } else if (roll < 87) {
                m_Driver.Drag(Somewhere(), Somewhere());
            } else if (roll < 92) {
                m_Driver.Wait(Between(10, 60) / 10.0);
            } else if (roll < 94) {
                m_Driver.Wheel(Between(0, 1) ? 1.0f : -1.0f);
            } else if (roll < 96) {
                m_Size = {m_Size.y, m_Size.x};
                m_Driver.Resize(m_Size);
                m_Driver.Wait(0.5);
            } else if (roll < 98) {
                m_Driver.Pause();
                m_Driver.Wait(Between(1, 5));
                if (Between(0, 1)) m_Driver.Skip(Between(60, 3600));
                m_Driver.Resume();
                m_Driver.Wait(1);
            } else {
                m_Driver.Skip(Between(30, 1800));
                m_Driver.Wait(0.5);
            }
        } catch (const DriveError&) {
            // What the player meant to tap was not there: the next step tries something else.
        }
        for (const std::string& message : m_Driver.TakeUncaught())
            std::cerr << "uncaught: " << message << '\n';
        if (m_Driver.IsRunning()) KeepTheClocks();
    }

private:
    /// A real device's clocks go on through a kill of the game. The simulated one leaves them in the data
    /// folder only at a leap, so the player leaps by nothing now and then.
    void KeepTheClocks() {
        if (Time::Now() - m_ClocksKept < kClockSeconds) return;
        m_ClocksKept = Time::Now();
        m_Driver.GetDevice().Skip(0);
    }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_Chance); }

    Vec2 Somewhere() {
        return {static_cast<float>(Between(10, m_Size.x - 10)),
                static_cast<float>(Between(10, m_Size.y - 10))};
    }

    void TapAWidget() {
        std::vector<VisibleWidget> widgets = m_Driver.Widgets();
        std::erase_if(widgets, [this](const VisibleWidget& w) {
            const Rect screen{{0, 0}, Vec2(m_Size)};
            return w.rect.Width() < 4 || w.rect.Height() < 4 || !screen.Contains(w.rect.Center());
        });
        if (widgets.empty()) return m_Driver.Wait(0.5);
        const VisibleWidget& widget = widgets[Between(0, static_cast<int>(widgets.size()) - 1)];
        m_LastStep = fmt::format("a tap on {} \"{}\"", widget.name, widget.text);
        m_Driver.TapAt(widget.rect.Center());
        m_Driver.Wait(Between(3, 15) / 10.0);
    }

    /// Asks for the help of an open target, as the quest book's button does, and taps where it leads.
    void FollowHelp() {
        if (!QuestEngine::HasInstance() || !QuestHelp::HasInstance()) return TapAWidget();
        std::vector<const Quests::QuestTarget*> open;
        QuestEngine& engine = *QuestEngine::Instance();
        for (const std::string& name : engine.ActiveQuests()) {
            const Quests::Quest* quest = engine.GetQuest(name);
            if (!quest || !quest->Started()) continue;
            for (const Quests::QuestTarget& target : quest->Targets()) {
                if (!target.Complete()) open.push_back(&target);
            }
        }
        if (open.empty()) return TapAnObject();
        QuestHelp::Instance()->RunHelp(*open[Between(0, static_cast<int>(open.size()) - 1)]);
        m_Driver.Wait(1);
        // Help points at an object with its arrow, or opens where the thing is to be had.
        BoardObject* marked = nullptr;
        if (Board* board = LoadedBoard()) {
            for (BoardObject& object : board->GetBoardObjects()) {
                if (object.GetNode().Find("LearnArrow")) marked = &object;
            }
        }
        if (!marked) return TapAWidget();
        const Handle<BoardObject> target(*marked);
        for (int taps = Between(1, 5); taps > 0 && target; --taps) {
            TapObject(m_Driver, *target);
            m_Driver.Wait(Between(5, 20) / 10.0);
        }
    }

    static Board* LoadedBoard() {
        return ImportLevel::HasInstance() ? ImportLevel::Instance()->GetLoadedBoard() : nullptr;
    }

    void TapAnObject() {
        Board* board = LoadedBoard();
        if (!board) return m_Driver.Wait(0.5);
        std::vector<BoardObject*> reachable;
        for (BoardObject& object : board->GetBoardObjects()) {
            if (board->Grid().IsAreaUnlocked(object.Position()) && object.CanSelect())
                reachable.push_back(&object);
        }
        if (reachable.empty()) return m_Driver.Wait(0.5);
        TapObject(m_Driver, *reachable[Between(0, static_cast<int>(reachable.size()) - 1)]);
        m_Driver.Wait(Between(5, 20) / 10.0);
    }

    Driver& m_Driver;
    Vec2i m_Size;
    std::mt19937_64 m_Chance;
    crash::JournalWriter& m_Journal;
    double m_LastBeat = -kBeatSeconds;
    double m_ClocksKept = 0;
    std::string m_LastStep;
};

int Play(const DriveOptions& options, const std::string& journalFile, const std::string& name) {
    crash::JournalWriter journal(journalFile);
    journal.Start(name);
    DriveOptions noting = options;
    noting.prepare = [&journal] { Provide<Files, NotingFiles>(Service<Files>(), journal); };
    Driver driver(QuofflesGame(), noting);
    RandomPlayer player(driver, options.launch.size, options.seed, journal);
    player.Follow();
    for (int start = 2;; ++start) {
        while (driver.IsRunning()) player.Step();
        // As a player does who has quit by mistake: starts the game again.
        std::cerr << "quoffles-crash-play: the game quit with " << driver.ExitCode() << " after "
                  << player.LastStep() << '\n';
        journal.Start(fmt::format("{}-{}", name, start));
        driver.Relaunch(Driver::kStep);
        player.Follow();
    }
}

int Main(int argc, char** argv) {
    DriveOptions options;
    std::string journal;
    std::string name = "play";

    CommandLine commandLine("quoffles-crash-play",
                            "Plays Quoffles at random, without a display, until it is killed, and notes each "
                            "commit in a journal",
                            "a throwaway folder");
    commandLine.Add("--seed", "N", "Seeds the game's chance and the player's (default: 0)",
                    [&](const std::string& text) {
                        const auto seed = ParseNumber<std::uint64_t>(text);
                        if (!seed) throw DriveError('"' + text + "\" is no whole number from 0 up");
                        options.seed = *seed;
                    });
    commandLine.Add("--name", "NAME", "Names the run in the journal (default: play)",
                    [&](const std::string& text) { name = text; });
    commandLine.Add("journal", "FILE", "Where the commits are noted; lines are added at its end",
                    [&](const std::string& text) { journal = text; });

    return commandLine.Run(argc, argv, [&](const LaunchOptions& launch) {
        options.launch = launch;
        return Play(options, journal, name);
    });
}

}  // namespace
}  // namespace quoffles

int main(int argc, char** argv) {
    return quoffles::Main(argc, argv);
}
