/*
 * Checks how file sets are laid out on the device and which one is picked when a set is opened.
 * WriteSet puts down a .data and a .copy file, which a case may then damage, remove or rewrite
 * before Filesystem::Create or TryCreateWithId reads them back. A bad main file is replaced by its
 * copy, and a .bak file serves when both are gone. The log lines, events and error reports show
 * which of them was used.
 */
#include "engine/data/crypto.h"
#include "sdk/save_store/crypt.h"
#include "tests/sdk/save_store/save_store_test.h"

namespace quoffles {
namespace {

using CVStorage::Storage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(SaveStoreTest, AFileHoldsTheHeaderAndTheEncryptedImageBehindItsChecksum) {
    FSMeta meta = Meta(std::string(kA), "s1", 3);
    WriteSet(meta, "state");

    const Bytes file = m_Files.Read(PathOf(std::string(kA) + ".data"));
    EXPECT_EQ(m_Files.Read(PathOf(std::string(kA) + ".copy")), file);
    ByteReader reader(file);
    const FSMeta read = FSMeta::Read(reader);
    // Meta gives Flags as 0, but a saved header comes back with FlagMask, so the expected header
    // is changed before comparing.
    meta.Flags = FSMeta::FlagMask;
    EXPECT_EQ(read, meta);
    EXPECT_EQ(file.substr(0, 16), Guid::Parse(kA).ToStorage());

    // After the header come a 32-bit length, the encrypted payload and a checksum taken over the
    // encrypted bytes, so damage can be found without decrypting.
    const auto length = reader.Read<std::uint32_t>();
    const Bytes payload(reader.ReadBytes(length));
    EXPECT_EQ(reader.Read<std::uint32_t>(), Crc32(payload));
    EXPECT_EQ(reader.Remaining(), 0);
    EXPECT_EQ(CVStorage::Crypt::DecryptStringFromBytes_Aes(payload), Image({{"f", "state"}}));
}

TEST_F(SaveStoreTest, AFileRewrittenShorterKeepsItsOldTailAndStillReads) {
    // The images are 110 and 15 bytes (4 for the count, 2 for the path, 4 for the length, then the
    // content), so the second save is shorter and must not be read past its own length.
    WriteSet(Meta(std::string(kA), "", 1), std::string(100, 'x'));
    WriteSet(Meta(std::string(kA), "", 2), "short");
    auto fs = Filesystem::TryCreateWithId(kA, 0);
    ASSERT_TRUE(fs);
    EXPECT_EQ(Content(*fs), "short");
}

TEST_F(SaveStoreTest, TheSocialIdWinsAtOnceElseTheFurthestSetOfThisDeviceThatNamesNoOtherPlayer) {
    StartWithSession();
    // C has the most progress, 50, and loses because of its device id. B at 9 then beats A at 5,
    // until the player is s1 and the match on the social id outweighs progress.
    WriteSet(Meta(std::string(kA), "s1", 5), "A");
    WriteSet(Meta(std::string(kB), "", 9), "B");
    FSMeta otherDevice = Meta("00000000-0000-0000-0000-0000000000cc", "", 50);
    otherDevice.DeviceId = "another device";
    WriteSet(otherDevice, "C");
    WriteSet(Meta("00000000-0000-0000-0000-0000000000dd", "s2", 7), "D");

    for (const auto& [socialId, chosen] : {std::pair("", "B"), std::pair("s3", "B"), std::pair("s1", "A")}) {
        Corvane::Instance()->AdoptSocialId(socialId);
        const auto fs = Filesystem::Create();
        EXPECT_EQ(Content(*fs), chosen) << "social id '" << socialId << "'";
        // Creating the set also leaves the backup equal to the main file.
        EXPECT_EQ(m_Files.Read(fs->DataFileBakPath()), m_Files.Read(fs->DataFilePath()));
    }
}

TEST_F(SaveStoreTest, NothingUsableGivesANewEmptySetOfThisDeviceAndPlayerThatIsWrittenOnlyWhenChanged) {
    StartWithSession();
    Corvane::Instance()->AdoptSocialId("s1");
    const auto fs = Filesystem::Create();
    EXPECT_EQ(fs->meta().DeviceId, Corvane::DeviceId());
    EXPECT_EQ(fs->meta().SocialId, "s1");
    EXPECT_EQ(fs->Progress(), 0);
    EXPECT_EQ(fs->FileCount(), 0);
    EXPECT_THAT(m_Files.List(Filesystem::DirectoryFullPath()), IsEmpty());
}

TEST_F(SaveStoreTest, ADamagedMainFileIsReportedAndRemovedAndItsCopyUsed) {
    StartWithSession();
    WriteSet(Meta(std::string(kA), "", 5), "A");
    const std::string main = PathOf(std::string(kA) + ".data");
    Bytes damaged = m_Files.Read(main);
    // The last four bytes are the checksum, so the eighth from the end lies in the payload; one
    // flipped bit there breaks the match.
    damaged[damaged.size() - 8] ^= 0x01;
    m_Files.Write(main, damaged, WriteMode::Truncate);

    EXPECT_EQ(Content(*Filesystem::Create()), "A");
    EXPECT_FALSE(m_Files.Exists(main));
    EXPECT_THAT(TakeLog(LogType::Error), Contains(">>> FS.Transaction: use a copy of the file"));
    RunFrames(1);
    EXPECT_THAT(TakeErrorReports(),
                Contains(testing::HasSubstr("CVStorage.Filesystem: Error load file " + main +
                                            " - [Filesystem] parse binary data error check crc")));
}

TEST_F(SaveStoreTest, ALoneBackupIsUsedAndReportedAndTheNextSaveWritesBothFilesAgain) {
    StartWithSession();
    WriteSet(Meta(std::string(kA), "", 5), "A");
    const std::string main = PathOf(std::string(kA) + ".data");
    const std::string copy = PathOf(std::string(kA) + ".copy");
    const std::string backup = PathOf(std::string(kA) + ".bak");
    // The backup is made from the main file, so this must come before the removals.
    m_Files.Write(backup, m_Files.Read(main), WriteMode::Truncate);
    m_Files.Remove(main);
    m_Files.Remove(copy);
    // Drops the events sent so far, so that the one found below comes from Create.
    TakeEvents();

    auto fs = Filesystem::Create();
    EXPECT_EQ(Content(*fs), "A");
    EXPECT_THAT(TakeLog(LogType::Error), Contains(">>> FS.Transaction: use a backup of the file"));
    EXPECT_THAT(TakeEvents(), Contains(SentEvent{"BackupFileUsed", {}}));

    fs->Begin();
    fs->Create("f")->Write("A2");
    fs->End();
    EXPECT_TRUE(m_Files.Exists(main));
    EXPECT_TRUE(m_Files.Exists(copy));
}

TEST_F(SaveStoreTest, ALocalSetIsTakenByIdOnlyWhenItHasComeFurther) {
    WriteSet(Meta(std::string(kA), "", 10), "A");
    // Progress must be greater than the given number: 10 is refused against 10 and taken against
    // 9. An id with a path in front is refused even though 10 is more than 0.
    EXPECT_FALSE(Filesystem::TryCreateWithId(kA, 10));
    EXPECT_FALSE(Filesystem::TryCreateWithId(kB, 0));
    EXPECT_FALSE(Filesystem::TryCreateWithId("../saves/" + std::string(kA), 0));
    const auto fs = Filesystem::TryCreateWithId(kA, 9);
    ASSERT_TRUE(fs);
    EXPECT_EQ(Content(*fs), "A");
}

TEST_F(SaveStoreTest, AFailedMainWriteLeavesTheCopyAloneWithoutHalting) {
    WriteSet(Meta(std::string(kA), "", 1), "first");
    const Bytes copy = m_Files.Read(PathOf(std::string(kA) + ".copy"));
    auto fs = Filesystem::TryCreateWithId(kA, 0);
    ASSERT_TRUE(fs);
    // Writing over content that hasn't been loaded halts the store, so "f" is loaded first.
    fs->Load("f");
    m_Files.Deny("saves/" + std::string(kA) + ".data");

    fs->Begin();
    fs->Create("f")->Write("second");
    // End reports success although the main file couldn't be written; the first save can still be
    // read from the copy.
    EXPECT_TRUE(fs->End());
    EXPECT_EQ(m_Files.Read(PathOf(std::string(kA) + ".copy")), copy);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(testing::HasSubstr("while writing file")));
    EXPECT_FALSE(Storage::Halted());
}

}  // namespace
}  // namespace quoffles
