/*
 * Checks the transaction rules of a file set through RecordingSet, which collects the saved images
 * in memory. Begin opens a transaction, Create, Write and Delete stage changes, and End commits
 * them and saves one image if something changed, while Cancel drops them. Misuse halts the shared
 * store, after which transactions are refused but loading still works.
 */
#include <functional>

#include "engine/base/log.h"
#include "tests/sdk/save_store/save_store_test.h"

namespace quoffles {
namespace {

using CVStorage::File;
using CVStorage::Storage;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(SaveStoreTest, ATransactionSavesOneImageOfItsChangesAndOnlyWhenSomethingChanged) {
    RecordingSet fs;
    ASSERT_TRUE(fs.Begin());
    fs.Create("a")->Write("\x01\x02\x03");
    ASSERT_TRUE(fs.End());
    // Four bytes of file count, one of path length, the path, four of content length and the
    // content make 13 bytes, with the low byte of a number first. The size is given because the
    // zeros would end the string, and "\x01" stands apart from "a" since \x01a would be read as
    // one escape.
    EXPECT_THAT(fs.saves, ElementsAre(Bytes("\x01\0\0\0"
                                            "\x01"
                                            "a"
                                            "\x03\0\0\0"
                                            "\x01\x02\x03",
                                            13)));

    ASSERT_TRUE(fs.Begin());
    ASSERT_TRUE(fs.End());
    ASSERT_TRUE(fs.Begin());
    // Progress is still 0, so End(0) brings nothing new and no second image is saved.
    ASSERT_TRUE(fs.End(0));
    EXPECT_EQ(fs.saves.size(), 1);

    // More progress is a change of its own.
    ASSERT_TRUE(fs.Begin());
    ASSERT_TRUE(fs.End(8));
    EXPECT_EQ(fs.saves.size(), 2);
    EXPECT_EQ(fs.Progress(), 8);
}

TEST_F(SaveStoreTest, LowerProgressLeavesTheTransactionOpenUntilTheNextBeginCancelsIt) {
    RecordingSet fs;
    fs.Begin();
    fs.End(7);
    fs.Begin();
    fs.Create("a")->Write("x");
    EXPECT_FALSE(fs.End(5));
    EXPECT_TRUE(fs.Open());
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(">>> CVStorage.Filesystem progress is less when current 5 < 7"));

    // This Begin cancels the open transaction but returns false without opening another, so the
    // caller has to call Begin again.
    EXPECT_FALSE(fs.Begin());
    EXPECT_FALSE(fs.Open());
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(">>> FS.Transaction.Begin: Cancel the last transaction",
                                                     ">>> FS.Transaction: Cancel current transaction"));
    // What the cancelled transaction created is gone, and not saved as an empty file later.
    bool exists = true;
    EXPECT_FALSE(fs.Exists("a", exists));
    fs.Begin();
    fs.End(9);
    EXPECT_EQ(fs.saves.back(), Image({}));
}

TEST_F(SaveStoreTest, AResetEmptiesTheSetAndSavesEvenWithoutOtherChanges) {
    RecordingSet fs;
    fs.Begin();
    fs.Create("a")->Write("x");
    fs.End(4);

    // Progress drops from 4 to 0 as soon as the transaction opens, whereas a lower number given to
    // End would be refused.
    ASSERT_TRUE(fs.Begin(true));
    EXPECT_EQ(fs.Progress(), 0);
    ASSERT_TRUE(fs.End());
    EXPECT_EQ(fs.saves.back(), Image({}));
    EXPECT_EQ(fs.FileCount(), 0);
}

TEST_F(SaveStoreTest, ExistsTellsAKnownPathFromLiveContent) {
    RecordingSet fs;
    fs.ParseData(Image({{"kept", "1"}, {"empty", ""}}));
    fs.Begin();
    fs.Create("new");
    fs.Delete("kept");

    const auto ask = [&](std::string_view path) {
        bool exists = false;
        const bool known = fs.Exists(path, exists);
        return std::pair(known, exists);
    };
    // The result says whether the path is known, and the flag whether it has live content. Empty
    // content counts as live, while a file that was deleted, or created and not yet written, is
    // known but not live.
    EXPECT_EQ(ask("empty"), std::pair(true, true));
    EXPECT_EQ(ask("kept"), std::pair(true, false));
    EXPECT_EQ(ask("new"), std::pair(true, false));
    EXPECT_EQ(ask("other"), std::pair(false, false));
}

TEST_F(SaveStoreTest, ACancelDropsWritesDeletionsAndWritesOverDeletions) {
    RecordingSet fs;
    fs.ParseData(Image({{"a", "old a"}, {"b", "old b"}, {"c", "old c"}}));
    // Loaded first, because writing over unread content halts the store.
    for (const char* path : {"a", "b", "c"}) fs.Load(path);
    fs.Begin();
    fs.Create("a")->Write("new a");
    fs.Delete("b");
    fs.Delete("c");
    // Stages a write on top of a deletion: the cancel must undo both and bring back "old c".
    fs.Create("c")->Write("new c");
    fs.Cancel();

    fs.Begin();
    fs.Create("d")->Write("d");
    fs.End();
    EXPECT_EQ(fs.saves.back(), Image({{"a", "old a"}, {"b", "old b"}, {"c", "old c"}, {"d", "d"}}));
    TakeLog(LogType::Error);
}

TEST_F(SaveStoreTest, WritingTheCommittedBufferItselfStagesNothing) {
    RecordingSet fs;
    fs.ParseData(Image({{"a", "same"}}));
    const Handle<File> file = fs.Load("a");
    fs.Begin();
    // Handing back the very buffer the file holds stages nothing. Equal content in another buffer,
    // as below, counts as a change, so equal bytes alone don't prevent a save.
    file->Write(*file->Data());
    fs.End();
    EXPECT_THAT(fs.saves, IsEmpty());

    fs.Begin();
    file->Write(Bytes("same"));
    fs.End();
    EXPECT_EQ(fs.saves.size(), 1);
}

struct Misuse {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::function<void(CVStorage::FilesystemBase& fs)> act;
    const char* error;
};

class SaveStoreMisuseTest : public SaveStoreTest, public testing::WithParamInterface<Misuse> {};

TEST_P(SaveStoreMisuseTest, HaltsTheStoreForTheRestOfTheRunButLoadStillWorks) {
    RecordingSet fs;
    // The misuses rely on this state: "loaded" is present but unread, while "read" has been
    // loaded.
    fs.ParseData(Image({{"loaded", "content"}, {"read", "content"}}));
    fs.Load("read");
    GetParam().act(fs);
    EXPECT_THAT(TakeLog(LogType::Error), testing::Contains(GetParam().error));
    EXPECT_TRUE(Storage::Halted());

    EXPECT_FALSE(fs.Begin());
    EXPECT_FALSE(fs.End());
    EXPECT_FALSE(fs.Create("x"));
    EXPECT_TRUE(fs.Load("loaded"));
    bool exists = true;
    // On a halted store an unknown path is reported as known but without content; on a running one
    // the result would be false.
    EXPECT_TRUE(fs.Exists("nothing", exists));
    EXPECT_FALSE(exists);
    EXPECT_THAT(fs.saves, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveStoreMisuseTest,
    testing::Values(Misuse{"WriteOverUnread",
                           [](auto& fs) {
                               fs.Begin();
                               fs.Create("loaded")->Write("new");
                           },
                           ">>> FS.Transaction.File.Write: _data in 'loaded' isn't empty and not read"},
                    Misuse{"CreateOutsideATransaction", [](auto& fs) { fs.Create("x"); },
                           ">>> FS.Transaction.Create: Transaction not open"},
                    Misuse{"LoadOfADeletedFile",
                           [](auto& fs) {
                               fs.Delete("read");
                               fs.Load("read");
                           },
                           ">>> FS.Transaction: Attempt to upload deleted file read"},
                    Misuse{"ReadOfStagedContent",
                           [](auto& fs) {
                               fs.Begin();
                               fs.Create("read")->Write("new");
                               bool exists = false;
                               // Staged content can't be asked for before End, so Exists fails
                               // here, though it works for a file created and not yet written.
                               fs.Exists("read", exists);
                           },
                           ">>> FS.Transaction.File.Get: For 'read' there is unsaved data"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveStoreTest, AnUncaughtFailureDropsWhatWasStagedAndOpensAFreshTransaction) {
    auto owned = std::make_unique<RecordingSet>();
    // Taken before the move, which empties the pointer. The object itself stays where it is, so
    // the reference is valid as long as the store keeps the set.
    RecordingSet& fs = *owned;
    Storage::Instance().SetCurrentFS(std::move(owned));
    fs.Begin();
    fs.Create("half")->Write("made");
    // The staged "half" is thrown away and a new transaction is open afterwards, so the End below
    // has nothing to save.
    Log::Uncaught(std::make_exception_ptr(std::runtime_error("broken")));
    TakeLog(LogType::Exception);

    EXPECT_TRUE(fs.Open());
    fs.End();
    EXPECT_THAT(fs.saves, IsEmpty());
}

TEST_F(SaveStoreTest, AFileSetCutShortDoesNotParse) {
    RecordingSet fs;
    const Bytes image = Image({{"a", "content"}});
    // The image is 17 bytes; without the last one the content length says 7 while 6 bytes remain.
    EXPECT_THROW(fs.ParseData(image.substr(0, image.size() - 1)), FormatError);
}

}  // namespace
}  // namespace quoffles
