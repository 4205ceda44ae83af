/*
 * Checks which of the three save files is loaded when others are damaged, denied or malformed, and
 * what becomes of the files passed over. The fixture gives the main file, the mirror and the
 * backup different contents, so the loaded value tells which one was used. The first load of a run
 * makes that choice and the commits build on it, so tests load before they commit and relaunch to
 * choose again.
 */
#include "engine/data/crypto.h"
#include "tests/save/container/container_test.h"

namespace quoffles {
namespace {

using FS::Transaction;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using namespace std::string_literals;

const Contents kMain = {{"a", "main"}};
const Contents kMirror = {{"a", "mirror"}};
const Contents kBackup = {{"a", "backup"}};

// Wraps a payload in its length and a correct checksum, so that a malformed payload gets past the
// checksum and is refused by the decoding of its entries.
Bytes Sealed(ByteView payload) {
    ByteWriter image;
    image.Write<std::uint32_t>(payload.size());
    image.WriteBytes(payload);
    image.Write<std::uint32_t>(Crc32(payload));
    return image.Written();
}

class LoadingTest : public ContainerTest {
protected:
    LoadingTest() {
        m_Files.Put("save.data", ImageOf(kMain));
        m_Files.Put("save.copy", ImageOf(kMirror));
        m_Files.Put("save.bak", ImageOf(kBackup));
    }

    void Spoil(std::string_view name) { m_Files.Put(name, WithWrongChecksum(m_Files.Peek(name).value())); }

    // Adds "b" to whatever was loaded, since Begin does not clear: after a load from the mirror
    // the result holds "a" and "b".
    static bool CommitB() {
        Transaction::Begin();
        Stage({{"b", "1"}});
        return Transaction::End();
    }
};

TEST_F(LoadingTest, ASoundMainFileIsLoadedAndBackedUp) {
    // The later of two entries with one path holds, and what follows the image means nothing.
    m_Files.Put("save.data", Sealed("\2\0\0\0\1a\1\0\0\0x\1a\1\0\0\0y"s) + "the end of a longer image");
    EXPECT_EQ(LoadContents(), (Contents{{"a", "y"}}));
    EXPECT_EQ(OnDisk("save.bak"), (Contents{{"a", "y"}}));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The crash sweep cannot show this: its power cuts do the same damage to every file.
TEST_F(LoadingTest, TheMirrorOfAKilledRunIsSyncedBeforeTheMainFileIsTouched) {
    // The mirror already equals the main file, so its contents give no reason to rewrite it, yet
    // it has not been synced.
    m_Files.Write("/data/save.copy", ImageOf(kMain), WriteMode::InPlace);
    LoadContents();
    EXPECT_TRUE(CommitB());
    const auto first = [&](const char* operation) {
        return std::ranges::find(m_Files.operations, operation);
    };
    // If the sync never happened, its search gives the end of the list, which comes before
    // nothing, and the check fails as it should.
    EXPECT_TRUE(first("sync /data/save.copy") < first("write /data/save.data"));
}

TEST_F(LoadingTest, AFailedBackupCostsNeitherTheSaveNorTheOrderOfWriting) {
    m_Files.FailAfter(2);  // The main file has been found and read.
    EXPECT_EQ(LoadContents(), kMain);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("while writing file /data/save.bak")));
    EXPECT_EQ(OnDisk("save.bak"), kBackup);

    m_Files.operations.clear();
    EXPECT_TRUE(CommitB());
    std::erase_if(m_Files.operations, [](const std::string& op) { return op.starts_with("look for"); });
    // One sound, synced copy has to exist at each step. The main file is synced before the
    // differing mirror is overwritten, the mirror is synced before the main file is touched, and
    // only a synced main file is mirrored again.
    EXPECT_THAT(m_Files.operations,
                ElementsAre("read /data/save.copy", "sync /data/save.data", "write /data/save.copy",
                            "sync /data/save.copy", "sync /data", "write /data/save.data",
                            "sync /data/save.data", "write /data/save.copy", "sync /data/save.copy"));
}

TEST_F(LoadingTest, AWrongChecksumFallsBackToTheMirror) {
    Spoil("save.data");
    EXPECT_EQ(LoadContents(), kMirror);
    EXPECT_THAT(TakeErrors(), ElementsAre("FS.Transaction: Error load file /data/save.data, crc error",
                                          "FS.Transaction: use a copy of the file"));
    EXPECT_TRUE(CommitB());
    EXPECT_EQ(OnDisk(), (Contents{{"a", "mirror"}, {"b", "1"}}));
    EXPECT_EQ(OnDisk("save.copy"), OnDisk());
    // Only a sound main file renews the backup. After a fallback it keeps its older contents, even
    // through a commit.
    EXPECT_EQ(OnDisk("save.bak"), kBackup);
}

TEST_F(LoadingTest, NothingOfAMalformedFileIsKept) {
    const Bytes whole = ImageOf({{"b", "main"}, {"c", "main"}});
    // In the 64 zero bytes the length is 0, and so is the CRC-32 of nothing, but the entry count
    // is missing. The others claim more bytes or entries than they have. Some hold a whole entry
    // "b" before the break; the mirror has only "a", so a leftover "b" would show.
    std::vector<Bytes> files = {
        Bytes(64, '\0'),  // Its checksum is right.
        "\xff\xff\xff\xff"s + whole,
        Sealed("\xff\xff\xff\xff\1b\1\0\0\0x"s),
        Sealed("\2\0\0\0\1b\1\0\0\0x\1c\xff\xff\xff\xff"s),
        Sealed("\1\0\0\0\xff\xff\xff\xff\xff\xff"s),
    };
    // Cuts the image at each possible place, from an empty file to one that lacks just its last
    // byte.
    for (std::size_t size = 0; size < whole.size(); ++size) files.push_back(whole.substr(0, size));

    for (const Bytes& file : files) {
        Relaunch([&] { m_Files.Put("save.data", file); });
        EXPECT_EQ(LoadContents(), kMirror);
        EXPECT_THAT(TakeErrors(), ElementsAre("FS.Transaction: Error load file /data/save.data",
                                              "FS.Transaction: use a copy of the file"));
    }
}

TEST_F(LoadingTest, TheBackupIsTheLastResortAndNewerFilesAreKeptAside) {
    m_Files.Deny("save.data");
    Spoil("save.copy");
    EXPECT_EQ(LoadContents(), kBackup);
    EXPECT_THAT(TakeEvents("BackupFileUsed"), SizeIs(1));
    EXPECT_EQ(TakeErrors().back(), "FS.Transaction: use a backup of the file");
    // A denied file may still be sound. It is moved aside rather than overwritten, so its contents
    // can be recovered.
    EXPECT_EQ(OnDisk("save.data.damaged"), kMain);
}

TEST_F(LoadingTest, ThreeBadFilesStopTheGameAndStayAsTheyAre) {
    for (const char* name : {"save.data", "save.copy", "save.bak"}) Spoil(name);
    EXPECT_THAT(LoadContents(), IsEmpty());
    EXPECT_THAT(TakeEvents("BackupFileLoadFailed"), SizeIs(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::_, testing::_, testing::_,
                                          "FS.Transaction: Error loading backup file CRCError",
                                          "FS.Load: Error load data SaveNotFound"));
    EXPECT_THAT(m_FatalDialogs.Take(), SizeIs(1));
    EXPECT_FALSE(CommitB());
    EXPECT_EQ(m_Files.Peek("save.data"), WithWrongChecksum(ImageOf(kMain)));

    // Exists and Delete can be the first call of a run too, and then meet the same failed load.
    // Each gets a fresh run, which accounts for the two dialogs at the end.
    Relaunch();
    bool live = true;
    EXPECT_TRUE(Transaction::Exists("a", live));
    EXPECT_FALSE(live);
    EXPECT_EQ(TakeErrors().back(), "FS.Exists: Error load data SaveNotFound");
    Relaunch();
    Transaction::Delete("a");
    EXPECT_EQ(TakeErrors().back(), "FS.Delete: Error load data SaveNotFound");
    EXPECT_THAT(m_FatalDialogs.Take(), SizeIs(2));
}

TEST_F(LoadingTest, WithoutABackupUnreadableFilesAreSetAsideForANewGame) {
    m_Files.Remove("/data/save.bak");
    m_Files.Put("save.data.damaged", "from an earlier day");
    m_Files.Deny("save.data");
    m_Files.Deny("save.copy");
    EXPECT_THAT(LoadContents(), IsEmpty());
    // Healed only now, because the load has to meet both denials.
    m_Files.Heal();

    EXPECT_TRUE(CommitB());
    EXPECT_EQ(OnDisk(), (Contents{{"b", "1"}}));
    EXPECT_EQ(m_Files.Peek("save.data.damaged"), "from an earlier day");
    // The plain name was taken, so a number is added and the earlier file survives.
    EXPECT_EQ(OnDisk("save.data.damaged2"), kMain);
    EXPECT_EQ(OnDisk("save.copy.damaged"), kMirror);
}

}  // namespace
}  // namespace quoffles
