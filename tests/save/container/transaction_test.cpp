/*
 * Takes FS::Transaction through its life: the first load, Begin, staged writes and deletions, then
 * End or Cancel, and also sealing, misuse and failed writes. Results are read from the return
 * values, the files, the logged errors and the two events. The calls are static and share one
 * state, so tests that go through a table of cases relaunch and open a new transaction for each. A
 * save on the disk has to be loaded before anything may be committed over it.
 */
#include "engine/data/encoding.h"
#include "tests/save/container/container_test.h"

namespace quoffles {
namespace {

using FS::Transaction;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using NewContainerTest = ContainerTest;

TEST_F(NewContainerTest, TheFirstCommitWritesTheMainFileAndOnlyThenTheMirror) {
    EXPECT_FALSE(Transaction::IsReady());
    // Finding no save is still a completed load: "a" is absent, but the container becomes ready.
    EXPECT_FALSE(Transaction::Load("a"));
    EXPECT_TRUE(Transaction::IsReady());

    Transaction::Begin();
    Stage({{"a", "\x01\x02\x03"}});
    m_Files.operations.clear();
    EXPECT_TRUE(Transaction::End());

    // The payload is 13 bytes, hence 0d: 4 for the entry count, 1 for the path length, 1 for the
    // path, 4 for the data length and 3 for the data. Numbers are little-endian, and the CRC-32 of
    // the payload comes last.
    const std::string expected = ReplaceAll("0d000000 01000000 01 61 03000000 010203 f368cd42", " ", "");
    EXPECT_EQ(ToHex(m_Files.Peek("save.data").value()), expected);
    EXPECT_EQ(ToHex(m_Files.Peek("save.copy").value()), expected);
    EXPECT_FALSE(m_Files.Peek("save.bak"));
    std::erase_if(m_Files.operations, [](const std::string& op) { return op.starts_with("look for"); });
    // Syncing the directory makes a newly created name last, not just its bytes. Only when the
    // main file is that durable is the mirror begun.
    EXPECT_THAT(m_Files.operations,
                ElementsAre("write /data/save.data", "sync /data/save.data", "sync /data",
                            "write /data/save.copy", "sync /data/save.copy", "sync /data"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST(ContainerImageTest, LongPathsAndEmptyDataComeBack) {
    // Path lengths are stored in groups of seven bits, so these values lie on both sides of the
    // points where the length grows from one byte to two and from two to three.
    for (const std::size_t length : {0, 127, 128, 16383, 16384}) {
        const std::string path(length, 'p');
        EXPECT_EQ(FS::DecodeImage(ImageOf({{path, ""}})).entries.at(path).Data(), "");
    }
}

TEST_F(NewContainerTest, CreatingBeforeTheFirstLoadStopsThatLoad) {
    Transaction::Begin();
    Stage({{"a", "1"}});
    EXPECT_FALSE(Transaction::Load("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre("FS.Transaction: First you need to clean up",
                                          "FS.Load: Error load data ActionError"));
    EXPECT_THAT(m_FatalDialogs.Take(), SizeIs(1));
}

TEST_F(NewContainerTest, ASaveThatWasNeverLoadedIsNeverOverwritten) {
    // Nothing has loaded "a", so a commit would replace the whole save with "b" alone.
    m_Files.Put("save.data", ImageOf({{"a", "progress"}}));
    Transaction::Begin();
    Stage({{"b", "1"}});
    EXPECT_FALSE(Transaction::End());
    EXPECT_EQ(OnDisk(), (Contents{{"a", "progress"}}));
    EXPECT_THAT(m_FatalDialogs.Take(), SizeIs(1));
}

/// The disk holds kSaved, which is loaded but unread, and a transaction is open.
class TransactionTest : public ContainerTest {
protected:
    const Contents kSaved = {{"a", "old a"}, {"b", "old b"}};

    TransactionTest() { Open(); }

    void Open() {
        m_Files.Put("save.data", ImageOf(kSaved));
        // "c" is not in the save. Asking for it loads the container, yet leaves "a" and "b"
        // unread.
        Transaction::Load("c");
        Transaction::Begin();
        Transaction::evEnded().Connect(*this, [this] { m_Heard.push_back("ended"); });
        Transaction::evCancelled().Connect(*this, [this] { m_Heard.push_back("cancelled"); });
    }

    std::vector<std::string> m_Heard;
};

TEST_F(TransactionTest, CommitsWritesAndDeletionsTogether) {
    // "a" has not been read, so writing over it directly would be misuse. Deleting it first makes
    // the write legal.
    Transaction::Delete("a");
    Stage({{"a", "new"}, {"c", "1"}});
    Transaction::Delete("b");
    bool live = true;
    // A staged deletion leaves the entry known but not live. Only End removes it, after which
    // Exists returns false.
    EXPECT_TRUE(Transaction::Exists("b", live));
    EXPECT_FALSE(live);
    // A staged entry is answered for, whether it is new or a deleted one written again.
    for (const char* staged : {"a", "c"}) {
        EXPECT_TRUE(Transaction::Exists(staged, live));
        EXPECT_TRUE(live) << staged;
    }
    EXPECT_EQ(OnDisk(), kSaved);

    EXPECT_TRUE(Transaction::End());
    EXPECT_EQ(OnDisk(), (Contents{{"a", "new"}, {"c", "1"}}));
    EXPECT_FALSE(Transaction::Exists("b", live));
    EXPECT_THAT(m_Heard, ElementsAre("ended"));

    // What this run committed counts as read, and a deletion needs no open transaction.
    Transaction::Delete("a");
    Transaction::Begin();
    Stage({{"c", "2"}});
    Transaction::End();
    EXPECT_EQ(OnDisk("save.copy"), (Contents{{"c", "2"}}));
    // The backup was made by the load; the two commits since then have reached only the main file
    // and the mirror.
    EXPECT_EQ(OnDisk("save.bak"), kSaved);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TransactionTest, AnEndWithoutChangesLeavesTheDiskAlone) {
    const Handle<FS::File> file = Transaction::Load("a");
    // Writing back equal data is no change, so End succeeds without a single file operation.
    file->Write(*file->Data());
    m_Files.operations.clear();
    EXPECT_TRUE(Transaction::End());
    EXPECT_THAT(m_Files.operations, IsEmpty());
}

TEST_F(TransactionTest, ClearingReachesTheDiskEvenWhenNothingIsWritten) {
    // Ends the fixture's transaction first, since Begin would otherwise cancel it and open none.
    Transaction::End();
    Transaction::Begin(/*clearAll=*/true);
    EXPECT_THAT(LoadContents(), IsEmpty());
    Transaction::End();
    EXPECT_THAT(OnDisk(), IsEmpty());

    // Cancelling goes back to the last commit, which is the cleared state and not the save first
    // loaded.
    Transaction::Begin();
    Transaction::Cancel();
    EXPECT_THAT(LoadContents(), IsEmpty());
}

TEST_F(TransactionTest, CancellingPutsBackWhateverWasCommitted) {
    const std::map<std::string, std::function<void()>> changes = {
        {"write", [] { Stage({{"a", "x"}}); }},
        {"delete", [] { Transaction::Delete("b"); }},
        {"create", [] { Stage({{"c", "x"}}); }},
        {"delete and write, twice",
         [] {
             for (int i = 0; i < 2; ++i) {
                 Transaction::Delete("b");
                 Stage({{"b", "x"}});
             }
         }},
        {"clear",
         [] {
             // "b" is deleted after End and before Begin, so it belongs to no transaction and is
             // not committed. Cancel has to bring it back together with what clearAll removed.
             Transaction::End();
             Transaction::Delete("b");
             Transaction::Begin(/*clearAll=*/true);
             Stage({{"a", "x"}, {"c", "x"}});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Relaunch();
        Open();
        // Marks "a" as read, without which the changes that write to it would be misuse.
        Transaction::Load("a");
        change();
        Transaction::Cancel();
        EXPECT_FALSE(Transaction::IsOpen());
        EXPECT_EQ(m_Heard.back(), "cancelled");

        // A further commit brings to the disk whatever Cancel left in memory: a leftover "c" or a
        // lost "b" would show in the file.
        Transaction::Begin();
        Stage({{"a", "new a"}});  // Still counts as read.
        EXPECT_TRUE(Transaction::End());
        EXPECT_EQ(OnDisk(), (Contents{{"a", "new a"}, {"b", "old b"}}));
    }
}

TEST_F(TransactionTest, AnUncaughtExceptionDropsWhatWasStagedAndPlayGoesOn) {
    const auto fail = [] { Guarded([] { throw std::runtime_error("boom"); }); };
    Stage({{"c", "half done"}});
    fail();
    // The staged "c" is cancelled, but a transaction is open again, so code that goes on writing
    // after the exception still can. Without an open transaction, as further down, none is opened.
    EXPECT_TRUE(Transaction::IsOpen());
    EXPECT_EQ(LoadContents(), kSaved);
    EXPECT_THAT(m_Heard, ElementsAre("cancelled"));
    EXPECT_THAT(TakeErrorReports(),
                testing::IsSupersetOf({"[Unhandled] FS.Transaction: Cancel current transaction",
                                       "[Unhandled] FS.Transaction: Global Exception"}));

    Transaction::End();
    fail();
    EXPECT_FALSE(Transaction::IsOpen());
    EXPECT_THAT(TakeLog(LogType::Exception), SizeIs(2));
}

TEST_F(TransactionTest, HarmlessSlipsAreOnlyLogged) {
    Stage({{"c", "1"}});
    // Begin cancels the open transaction and opens no new one. End then has nothing to commit,
    // Cancel raises no second event, and "c" is gone when Delete looks for it. Unlike misuse, none
    // of this prevents the next Begin.
    EXPECT_FALSE(Transaction::Begin());
    EXPECT_FALSE(Transaction::End());
    Transaction::Cancel();
    Transaction::Delete("c");
    EXPECT_THAT(TakeErrors(), ElementsAre("FS.Transaction.Begin: Cancel the last transaction",
                                          "FS.Transaction: Cancel current transaction",
                                          "FS.Transaction: Transaction not open",
                                          "FS.Transaction.Delete: File c does not exist"));
    EXPECT_THAT(m_Heard, ElementsAre("cancelled"));
    EXPECT_TRUE(Transaction::Begin());
}

TEST_F(TransactionTest, MisuseStopsAllWritingForGood) {
    // Each case pairs the only error that may be logged with the calls that cause it.
    const std::vector<std::pair<std::string, std::function<void()>>> misuses = {
        {"FS.Transaction.File.Write: _data in 'a' isn't empty and not read", [] { Stage({{"a", "x"}}); }},
        {"FS.Transaction.File.Get: For 'c' there is unsaved data",
         [] {
             // Staged data cannot be read back before it is committed.
             Stage({{"c", "x"}});
             Transaction::Load("c")->Data();
         }},
        {"FS.Transaction: Attempt to upload deleted file a",
         [] {
             Transaction::Delete("a");
             EXPECT_FALSE(Transaction::Load("a"));
         }},
        {"FS.Transaction.Create: Transaction not open",
         [] {
             // Unlike Delete, Create needs an open transaction.
             Transaction::End();
             Transaction::Create("c");
         }},
        {"FS.Transaction.File.ApplyNewData: 'c' attempt to apply deleted data",
         [] {
             Stage({{"c", "x"}});
             Transaction::Delete("c");
             Transaction::Create("c")->ApplyNewData();
         }},
        {"FS.Transaction: Error creating data for recording",
         [] {
             // "c" was created but never given data. End refuses the whole transaction, so the
             // deletion of "a" does not reach the disk either.
             Transaction::Create("c");
             Transaction::Delete("a");
             EXPECT_FALSE(Transaction::End());
         }},
    };
    for (const auto& [message, misuse] : misuses) {
        SCOPED_TRACE(message);
        Relaunch();
        Open();
        misuse();
        EXPECT_THAT(m_FatalDialogs.Take(), SizeIs(1));

        // After the stop each change is refused without another log line, while reading still
        // works: "b" keeps its data despite the Delete.
        Transaction::Delete("b");
        EXPECT_FALSE(Transaction::IsOpen());
        EXPECT_FALSE(Transaction::End());
        EXPECT_FALSE(Transaction::Begin());
        EXPECT_FALSE(Transaction::Create("b"));
        bool live = true;
        EXPECT_TRUE(Transaction::Exists("unknown", live));
        EXPECT_FALSE(live);
        EXPECT_EQ(Transaction::Load("b")->Data(), "old b");
        EXPECT_EQ(OnDisk(), kSaved);
        EXPECT_THAT(TakeErrors(), ElementsAre(message));
    }
}

TEST_F(TransactionTest, ASealedSaveStaysAsItIsUntilUnsealedAndNobodyIsToldOfAFault) {
    Stage({{"c", "1"}});
    EXPECT_TRUE(Transaction::End());
    const Contents committed = {{"a", "old a"}, {"b", "old b"}, {"c", "1"}};
    Transaction::Begin();
    // Sealing closes the open transaction without raising either event, which is why only the
    // earlier "ended" is heard.
    Transaction::Seal();
    EXPECT_FALSE(Transaction::IsOpen());

    // A writer that opens a transaction of its own, or writes, deletes and commits in the one it thinks open.
    EXPECT_FALSE(Transaction::Begin());
    EXPECT_FALSE(Transaction::Create("c"));
    Transaction::Delete("b");
    EXPECT_FALSE(Transaction::End());
    Transaction::Cancel();
    EXPECT_EQ(LoadContents(), committed);
    EXPECT_EQ(OnDisk(), committed);
    // Refusals under a seal are silent, whereas the same calls would otherwise be logged.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(m_Heard, ElementsAre("ended"));

    Transaction::Unseal();
    EXPECT_TRUE(Transaction::Begin());
    Stage({{"c", "2"}});
    EXPECT_TRUE(Transaction::End());
    EXPECT_EQ(OnDisk().at("c"), "2");
    EXPECT_THAT(m_FatalDialogs.Take(), IsEmpty());
}

TEST_F(TransactionTest, AFailedWriteSparesTheMirrorAndIsNoEnd) {
    m_Files.Put("save.copy", ImageOf(kSaved));
    // Denied only after the fixture's load, so that the commit is what fails.
    m_Files.Deny("save.data");
    Stage({{"c", "1"}});
    EXPECT_FALSE(Transaction::End());
    EXPECT_THAT(TakeErrors(), ElementsAre("FS.Transaction: Error 'Cannot write /data/save.data: Permission "
                                          "denied' while writing file /data/save.data",
                                          "FS.Transaction: Write error"));
    EXPECT_THAT(m_FatalDialogs.Take(), SizeIs(2));
    // The mirror is renewed only from a main file that was written, so it still holds the old
    // save.
    EXPECT_EQ(OnDisk("save.copy"), kSaved);
    EXPECT_THAT(m_Heard, IsEmpty());
}

}  // namespace
}  // namespace quoffles
