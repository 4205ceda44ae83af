#include <cstdlib>

#include "tests/save/container/container_test.h"

namespace quoffles {
namespace {

using Damage = MemoryFiles::Damage;
using FS::Transaction;
using testing::AnyOfArray;

/// How a run ends: a power cut, or with none a kill, which leaves unsynced data unsynced.
using Ending = std::optional<Damage>;
const Ending kEndings[] = {std::nullopt, Damage::Lost, Damage::Torn};

// The image grows and then shrinks.
const Contents kAncient = {{"a", "ancient"}};
const Contents kOld = {{"a", "old a"}, {"b", "old b"}};
const Contents kNew = {{"a", "a longer new a"}, {"c", "new c"}};
const Contents kNewest = {{"b", "newest"}};

/// A disk as a run may find it.
struct Disk {
    const char* name;
    std::map<std::string, Bytes> files;
    Contents loadsAs;

    friend void PrintTo(const Disk& disk, std::ostream* out) { *out << disk.name; }
};

std::vector<Disk> Disks() {
    const Bytes ancient = ImageOf(kAncient);
    const Bytes old = ImageOf(kOld);
    const Bytes bad = WithWrongChecksum(old);
    return {
        {"Empty", {}, {}},
        {"NoBackupYet", {{"save.data", old}, {"save.copy", old}}, kOld},
        {"Sound", {{"save.data", old}, {"save.copy", old}, {"save.bak", ancient}}, kOld},
        {"StaleMirror", {{"save.data", old}, {"save.copy", ancient}, {"save.bak", ancient}}, kOld},
        {"OnlyTheMirror", {{"save.data", bad}, {"save.copy", old}, {"save.bak", ancient}}, kOld},
        {"OnlyTheBackup", {{"save.data", bad}, {"save.copy", bad}, {"save.bak", old}}, kOld},
        {"NothingSound", {{"save.data", bad}, {"save.copy", bad}}, {}},
    };
}

/// Without the SDK, whose log would take part in the count of file operations.
class CrashSweep : public ContainerTest, public testing::WithParamInterface<Disk> {
protected:
    CrashSweep() : ContainerTest(Start::ByTheTest) {
        // Thousands of runs log their failures. This holds unless the process has logged already.
        setenv("SPDLOG_LEVEL", "critical", /*overwrite=*/0);
    }

    void PlantDisk() {
        for (const std::string& name : m_Files.List("/data")) m_Files.Remove("/data/" + name);
        m_Files.Sync("/data");
        for (const auto& [name, bytes] : GetParam().files) m_Files.Put(name, bytes);
        m_Files.operations.clear();
        TakeErrors();
        Relaunch();
    }

    void EndRun(Ending ending) {
        m_FatalDialogs.Take();
        Relaunch([&] { ending ? m_Files.CutPower(*ending) : m_Files.Heal(); });
    }

    static bool CommitExactly(const Contents& contents) {
        Transaction::Begin(/*clearAll=*/true);
        Stage(contents);
        return Transaction::End();
    }

    /// A run that loads and commits `next`, but dies after `operations`. Narrows and widens `possible`
    /// to what the next run may find. Returns whether the run was cut short.
    bool RunAndDie(int operations, Ending ending, const Contents& next, std::vector<Contents>& possible) {
        m_Files.StopAfter(operations);
        const Contents loaded = LoadContents();
        if (!m_Files.HasFailed()) {
            // Once the player has seen a state, no older one may come back.
            EXPECT_THAT(loaded, AnyOfArray(possible));
            possible = CommitExactly(next) ? std::vector{next} : std::vector{loaded, next};
        }
        const bool cutShort = m_Files.HasFailed();
        EndRun(ending);
        return cutShort;
    }

    void ExpectToLoad(const std::vector<Contents>& possible) {
        EXPECT_THAT(LoadContents(), AnyOfArray(possible));
        EXPECT_THAT(m_FatalDialogs.Take(), testing::IsEmpty());
    }

    int CountFilesHolding(const Bytes& bytes) {
        return std::ranges::count(m_Files.List("/data"), bytes,
                                  [&](auto& name) { return m_Files.Peek(name); });
    }
};

TEST_P(CrashSweep, TwoCrashesInARowLeaveTheOldStateOrTheNew) {
    for (const Ending firstEnding : kEndings) {
        for (const Ending secondEnding : {Damage::Lost, Damage::Torn}) {
            bool firstCut = true;
            for (int first = 0; firstCut; ++first) {
                bool secondCut = true;
                // With `second` at 0 the second run does nothing, which makes it a single crash.
                for (int second = 0; secondCut; ++second) {
                    PlantDisk();
                    std::vector<Contents> possible = {GetParam().loadsAs};
                    firstCut = RunAndDie(first, firstEnding, kNew, possible);
                    secondCut = RunAndDie(second, secondEnding, kNewest, possible);
                    ExpectToLoad(possible);
                    ASSERT_FALSE(HasFailure())
                        << "cut after " << first << " and " << second << " operations of\n"
                        << Join(m_Files.operations, "\n");
                }
            }
        }
    }
}

TEST_P(CrashSweep, AnyFailureInACommitEndsInTheFatalDialog) {
    // A run's first commit has more to do than the later ones.
    for (const bool isFirst : {true, false}) {
        for (const Ending ending : kEndings) {
            bool failed = true;
            for (int operations = 0; failed; ++operations) {
                SCOPED_TRACE(operations);
                PlantDisk();
                const Contents loaded = LoadContents();
                ASSERT_TRUE(isFirst || CommitExactly(kNewest));

                m_Files.FailAfter(operations);
                const bool committed = CommitExactly(kNew);
                failed = m_Files.HasFailed();
                EXPECT_EQ(committed, !failed);
                EXPECT_EQ(m_FatalDialogs.Take().empty(), !failed);
                if (failed) EXPECT_FALSE(CommitExactly(kAncient));

                EndRun(ending);
                ExpectToLoad({kNew, !failed ? kNew : isFirst ? loaded : kNewest});
            }
        }
    }
}

TEST_P(CrashSweep, AFailureWhileLoadingDestroysNoSave) {
    const bool isLost = GetParam().loadsAs.empty() && !GetParam().files.empty();
    for (const Ending ending : kEndings) {
        bool failed = true;
        for (int operations = 0; failed; ++operations) {
            SCOPED_TRACE(operations);
            PlantDisk();
            m_Files.FailAfter(operations);
            const Contents loaded = LoadContents();
            failed = m_Files.HasFailed();
            m_Files.Heal();

            const bool stopped = !m_FatalDialogs.Take().empty();
            EXPECT_EQ(CommitExactly(kNew), !stopped);
            EndRun(ending);
            ExpectToLoad({stopped ? GetParam().loadsAs : kNew});

            // A game that went on from anything but the latest save must have left that on the disk.
            if (!stopped && loaded != GetParam().loadsAs) EXPECT_GE(CountFilesHolding(ImageOf(kOld)), 1);
            if (isLost) EXPECT_EQ(CountFilesHolding(GetParam().files.at("save.data")), 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, CrashSweep, testing::ValuesIn(Disks()), testing::PrintToStringParamName());

}  // namespace
}  // namespace quoffles
