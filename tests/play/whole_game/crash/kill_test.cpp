// The real game, killed with SIGKILL at random moments of random play: each next start loads the last commit,
// which is never more than about one commit interval behind the play, and what it loads agrees with itself.
//
// CI kills a handful of times. A long run takes its count and seed from the environment:
//     QUOFFLES_CRASH_KILLS=200 QUOFFLES_CRASH_SEED=7 build/release/bin/play-tests --gtest_filter='*Kill*'

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <thread>

#include "core/actions/quest_action.h"
#include "economy/player/player.h"
#include "engine/platform/disk_files.h"
#include "engine/runtime/time.h"
#include "objects/buildings/building.h"
#include "play/level/import_level.h"
#include "quests/engine/quest_engine.h"
#include "save/container/container_files.h"
#include "save/container/transaction.h"
#include "sdk/analytics/analytics_log.h"
#include "tests/play/boot_test.h"
#include "tests/play/child_process.h"
#include "tests/play/whole_game/crash/commit_journal.h"

namespace quoffles {
namespace {

/// The director commits every 10 s of the frame clock. A kill may come just before the next commit, and the
/// last beat before it may lie a frame or two after the moment it was due.
constexpr double kMostSecondsLost = 10.5;
/// How long a run plays, by its own clock, before the kill may come.
constexpr int kShortestPlay = 2;
constexpr int kLongestPlay = 45;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::stoull(text) : fallback;
}

/// The container as a start would find it on the disk.
struct DiskImage {
    std::string digest;
    std::string file;  ///< The file that a start would load; empty when it would find none.
};

/// The digest of the image at the start of the file, if it is sound.
std::optional<std::string> SoundDigest(const std::string& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    try {
        const FS::DecodedImage image = FS::DecodeImage(ReadDiskFile(path));
        std::vector<ByteView> contents;
        for (const auto& [name, file] : image.entries) {
            if (file.Data()) contents.emplace_back(*file.Data());
        }
        return crash::CommitDigest(contents);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

/// In the order in which the container tries its files.
DiskImage ReadDisk(const std::string& data) {
    for (const std::string_view file : {FS::kFileName, FS::kFileNameCopy, FS::kFileNameBak}) {
        if (auto digest = SoundDigest(data + "/" + std::string(file))) return {*digest, std::string(file)};
    }
    return {crash::CommitDigest({}), ""};
}

/// The last beat that the journal has gained beyond `from` bytes.
double LastBeatAfter(const std::string& journal, std::uintmax_t from) {
    std::ifstream file(journal, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(from));
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::size_t beat = text.rfind("beat ");
    return beat == std::string::npos ? 0 : std::atof(text.c_str() + beat + 5);
}

/// 1 when the building of that kind is done, as a quest that starts counts it: finished, or gone as such
/// buildings go once repaired; with `bought`, one whose paid repair is under way counts too.
int BuildingDone(const Board& board, std::string_view kind, bool bought) {
    const Building* first = board.GetBoardObjectOf<Building>(kind);
    if (!first) return Building::ShouldBeRemoved(kind) ? 1 : 0;
    const Building::State state = first->GetState();
    return state == Building::State::FINISHED || (bought && state == Building::State::BUILDING) ? 1 : 0;
}

class KillTest : public BootTest {
protected:
    KillTest() {
        options.launch.size = {540, 960};
        options.launch.dataDir = data;
        options.prepare = [this] {
            m_Ends = 0;
            FS::Transaction::evEnded().Connect(*this, [this] {
                ++m_Ends;
                m_Journal.Commit(Time::Now(), crash::CommitDigest(FS::Transaction::PeekAll()));
            });
            Service<AnalyticsLog>().evAdded.Connect(*this, [this](const AnalyticsRecord& record) {
                if (record.type == AnalyticsRecord::Type::Error) m_Errors.push_back(record.name);
            });
        };
    }

    /// Plays in a process of its own until a random moment, and kills it there.
    void PlayAndKill(int round, std::uint64_t seed, std::mt19937_64& chance) {
        const std::string run = fmt::format("kill{}", round);
        const std::uintmax_t before = std::filesystem::file_size(journal);
        ChildProcess play({"-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "-u", "SPDLOG_LEVEL",
                           "XDG_DATA_HOME=" + folder.Path("home"), "ASAN_OPTIONS=detect_leaks=0",
                           ProgramPath("quoffles-crash-play"), "--seed", std::to_string(seed), "--size",
                           "540x960", "--data-dir", data, "--name", run, journal});
        const double playSeconds =
            std::uniform_int_distribution(kShortestPlay * 10, kLongestPlay * 10)(chance) / 10.0;
        ASSERT_TRUE(
            Eventually([&] { return !play.IsRunning() || LastBeatAfter(journal, before) >= playSeconds; }));
        // Between beats too, wherever the frame has come to.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 300'000)(chance)));
        ASSERT_TRUE(play.IsRunning()) << "it ended before the kill: " << play.Errors();
        play.Signal(SIGKILL);
        ASSERT_EQ(play.ExitCode(), 128 + SIGKILL);
        EXPECT_THAT(play.Errors(), testing::Not(testing::HasSubstr("uncaught"))) << play.Errors();
    }

    /// What the disk holds is the last commit that the journal knows of, or the one that the kill broke
    /// off; and a start loads exactly that.
    void ExpectTheStartLoadsTheLastCommit() {
        const crash::Journal noted = crash::Journal::Read(journal);
        SCOPED_TRACE(fmt::format("{} was killed at {:.1f} s, {} commits in all", noted.lastRun,
                                 noted.lastBeat, noted.digests.size()));
        EXPECT_LE(noted.SecondsSinceCommit(), kMostSecondsLost) << "of play lost";
        m_MostSecondsLost = std::max(m_MostSecondsLost, noted.SecondsSinceCommit());

        const DiskImage disk = ReadDisk(data);
        std::cout << fmt::format(
            "{} killed at {:.1f} s, {:.1f} s after its last commit; {} commits in all; the "
            "start loads {}\n",
            noted.lastRun, noted.lastBeat, noted.SecondsSinceCommit(), noted.digests.size(),
            disk.file.empty() ? "a new game" : disk.file);
        if (disk.digest != noted.LastDigest().value_or(crash::CommitDigest({}))) {
            EXPECT_FALSE(noted.HasEarlier(disk.digest)) << "the disk went back to an older commit";
            EXPECT_EQ(disk.digest, noted.pending)
                << "the disk holds neither the last commit nor the one under way";
            ++m_MidCommits;
        }

        m_Journal.Start("check");
        m_Errors.clear();
        Driver& driver = Launch();
        for (int frame = 0; frame < 300 && !FS::Transaction::IsReady(); ++frame) driver.RunFrames(1);
        ASSERT_TRUE(FS::Transaction::IsReady()) << "the start never read its save";
        ASSERT_EQ(m_Ends, 0) << "it committed before it could be looked at";
        EXPECT_EQ(crash::CommitDigest(FS::Transaction::PeekAll()), disk.digest)
            << "loaded from " << disk.file;
        WaitForTheValley();
        EXPECT_TRUE(FS::Transaction::IsOpen()) << "saving has stopped";
    }

    /// Storage, player, quests and board of the loaded valley agree with one another.
    void ExpectTheValleyAgrees() {
        Player& player = *Player::Instance();
        for (const auto& [kind, count] : player.GetStorage().GetSerializationData()) {
            EXPECT_GE(count, 0) << kind << " in storage";
        }
        for (auto* counter : {&player.Coins(), &player.Gold(), &player.Kcal(), &player.MaxEnergy()}) {
            EXPECT_GE(counter->Value(), 0);
        }
        EXPECT_GE(player.Energy().Value(), 0);
        EXPECT_GE(player.Experience().Value(), 0);

        const Board* board = ImportLevel::Instance()->GetLoadedBoard();
        ASSERT_NE(board, nullptr);
        std::set<std::string> ids;
        for (const BoardObject& object : board->GetBoardObjects()) {
            if (!object.Id().empty())
                EXPECT_TRUE(ids.insert(object.Id()).second) << "two objects are " << object.Id();
        }

        QuestEngine& quests = *QuestEngine::Instance();
        const auto expectPreviousComplete = [&](const Quests::Quest& quest) {
            for (const std::string& previous : quest.PreviousQuests()) {
                EXPECT_TRUE(quests.IsQuestComplete(previous)) << quest.Name() << " before " << previous;
            }
        };
        for (const std::string& name : quests.CompletedQuests()) {
            const Quests::Quest* quest = quests.GetQuest(name, false);
            ASSERT_NE(quest, nullptr) << name;
            expectPreviousComplete(*quest);
            for (const Quests::QuestTarget& target : quest->Targets()) {
                const bool bought = target.Action() == QuestAction::AC_BUY_BUILDING;
                if (!bought && target.Action() != QuestAction::AC_FINISH_BUILD) continue;
                EXPECT_EQ(BuildingDone(*board, target.Kind(), bought), 1)
                    << name << " is complete, but " << target.Kind().ToString() << " is not built";
            }
        }
        for (const std::string& name : quests.ActiveQuests()) {
            const Quests::Quest* quest = quests.GetQuest(name, false);
            ASSERT_NE(quest, nullptr) << name;
            expectPreviousComplete(*quest);
            if (!quest->Started()) continue;
            for (const Quests::QuestTarget& target : quest->Targets()) {
                EXPECT_GE(target.Progress(), 0) << name;
                EXPECT_LE(target.Progress(), target.Count()) << name;
                const bool bought = target.Action() == QuestAction::AC_BUY_BUILDING;
                if (!bought && target.Action() != QuestAction::AC_FINISH_BUILD) continue;
                const int done =
                    std::max(0, BuildingDone(*board, target.Kind(), bought) - target.CheckCount());
                EXPECT_GE(target.Progress(), std::min(done, target.Count()))
                    << name << " waits for " << target.Kind().ToString() << ", which stands built";
            }
        }
        int built = 0;
        for (const Building& building : board->GetBoardObjectsOf<Building>()) {
            built += building.GetState() == Building::State::FINISHED ? 1 : 0;
        }
        std::cout << fmt::format("  level {}, {} quests complete, {} open, {} buildings finished\n",
                                 player.Level(), quests.CompletedQuests().size(),
                                 quests.ActiveQuests().size(), built);
        // What the killed runs reported too.
        const std::string reports = data + "/" + std::string(AnalyticsLog::kFileName);
        if (std::filesystem::exists(reports)) {
            EXPECT_THAT(ReadDiskFile(reports), testing::Not(testing::HasSubstr("UNLOGGED_GOLD")));
        }
        EXPECT_THAT(m_Errors, testing::Not(testing::Contains("UNLOGGED_GOLD")));
    }

    ~KillTest() override {
        // Its last commit goes to the journal, which goes first.
        try {
            GetDriver().Close();
        } catch (const std::bad_optional_access&) {
        }
    }

    const std::string data = folder.Path("data");
    const std::string journal = folder.Path("journal");
    double m_MostSecondsLost = 0;
    int m_MidCommits = 0;

private:
    crash::JournalWriter m_Journal{journal};
    int m_Ends = 0;
    std::vector<std::string> m_Errors;
};

TEST_F(KillTest, EachStartAfterAKillLoadsTheLastCommitAndItsStorageQuestsAndBoardAgree) {
    const std::uint64_t kills = FromEnvironment("QUOFFLES_CRASH_KILLS", 4);
    const std::uint64_t seed = FromEnvironment("QUOFFLES_CRASH_SEED", 1);
    std::mt19937_64 chance(seed);
    for (std::uint64_t round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {} of seed {}", round, seed));
        PlayAndKill(static_cast<int>(round), seed * 1000 + round, chance);
        if (HasFatalFailure()) return;
        ExpectTheStartLoadsTheLastCommit();
        if (HasFatalFailure()) return;
        ExpectTheValleyAgrees();
        if (HasFailure()) {
            Shot(fmt::format("kill{}", round));
            return;
        }
        GetDriver().Close();
    }
    std::cout << fmt::format("{} kills, {} in the middle of a commit, at most {:.2f} s of play lost\n", kills,
                             m_MidCommits, m_MostSecondsLost);
}

}  // namespace
}  // namespace quoffles
