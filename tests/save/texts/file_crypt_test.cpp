/*
 * Checks that texts written through FileCrypt come back unchanged from an encrypted save, and what
 * happens when they cannot be decrypted. Writes become entries of the open FS::Transaction, are
 * committed and then read back, in some tests after RelaunchSave. A path without an entry falls
 * back to a loose file in m_Files and then to its .bak copy. Failures surface as error reports or
 * fatal dialogs, which the tests collect.
 */
#include "save/texts/file_crypt.h"

#include "engine/data/encoding.h"
#include "sdk/settings/services_config.h"
#include "tests/support/save_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

class FileCryptTest : public SaveTest {
protected:
    // Goes through the one path "scratch", so a second call overwrites the entry of the first and
    // the returned bytes are what to keep. They serve as loose files encrypted with the current
    // key.
    static Bytes Encrypted(std::string_view text) {
        FileCrypt::WriteAllText("scratch", text);
        Commit();
        return FS::Transaction::Load("scratch")->Data().value();
    }
};

TEST_F(FileCryptTest, TextsSurviveARelaunch) {
    const std::vector<std::string> texts = {"", "sixteen bytes...", "Ёжик\n{\"a\":1}", "a\0b"s};
    for (std::size_t i = 0; i < texts.size(); ++i)
        FileCrypt::WriteAllText(fmt::format("save/{}", i), texts[i]);
    Commit();
    RelaunchSave();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string path = fmt::format("save/{}", i);
        EXPECT_TRUE(FileCrypt::Exists(path));
        EXPECT_EQ(FileCrypt::ReadAllText(path), texts[i]);
        // Padding adds 1 to 16 bytes: a text of 16 bytes takes 16 * (16 / 16 + 1) = 32, and an
        // empty one still takes 16.
        EXPECT_EQ(FS::Transaction::Load(path)->Data()->size(), 16 * (texts[i].size() / 16 + 1));
    }
    EXPECT_THAT(TakeErrorReports(), IsEmpty());
}

// If this fails, no player's save can be read any more.
TEST_F(FileCryptTest, TheShippedKeyNeverChanges) {
    EXPECT_EQ(ToHex(Encrypted("Quoffles")), "9061f764ede304969a740300374616e4");
}

TEST_F(FileCryptTest, ReadingSkipsAByteOrderMarkAndRepairsTheText) {
    // Called for its write, not its result. The mark's three bytes vanish on reading, and 0xFF,
    // which is never valid in UTF-8, becomes U+FFFD.
    Encrypted("\xEF\xBB\xBFx\xFF");
    EXPECT_EQ(FileCrypt::ReadAllText("scratch"), "x\uFFFD");
}

TEST_F(FileCryptTest, ACorruptEntryReadsAsEmptyAndGoes) {
    // 17 bytes are no multiple of the 16-byte block, so decryption fails whatever the key.
    FS::Transaction::Create("save/a")->Write("not a whole block");
    Commit();
    EXPECT_EQ(FileCrypt::ReadAllText("save/a"), "");
    EXPECT_THAT(TakeErrorReports(), ElementsAre("[FileCrypt] FS.Transaction: Error decrypt:save/a"));
    EXPECT_FALSE(FileCrypt::Exists("save/a"));
    Commit();
    RelaunchSave();
    EXPECT_FALSE(FS::Transaction::Load("save/a"));
}

TEST_F(FileCryptTest, AFewCorruptEntriesDoNotStopTheGame) {
    // A full block each, so the length gives nothing away and the failure lies in the decrypted
    // content. Two failures beside a readable entry are tolerated; three without a success, as in
    // the next test, are not.
    for (const char* path : {"a", "b"}) FS::Transaction::Create(path)->Write(Bytes(16, 'x'));
    for (const char* path : {"c", "d"}) FileCrypt::WriteAllText(path, "sound");
    Commit();
    EXPECT_EQ(FileCrypt::ReadAllText("a") + FileCrypt::ReadAllText("b") + FileCrypt::ReadAllText("c"),
              "sound");
    Commit();
}

TEST_F(FileCryptTest, AnotherKeyStopsTheGameAndSparesTheSave) {
    const std::string progress = "longer than one block of the cipher";
    const auto paths = {"save/a", "save/b", "save/c"};
    for (const char* path : paths) FileCrypt::WriteAllText(path, progress);
    Commit();

    for (const bool wrongKey : {true, false}) {
        RelaunchSave();
        ServicesConfig& config = ServicesConfig::Current();
        // One value is spoiled per pass. The relaunch brings the right ones back, or the last
        // reads of this test could not succeed.
        wrongKey ? config.saveKey.fill(1) : config.saveIv.fill(1);
        for (const char* path : paths) {
            EXPECT_EQ(FileCrypt::ReadAllText(path), "");
            // Stands for a game that found no progress and saves its defaults. End returns false
            // and drops these writes, so the old progress is still there after a relaunch.
            FileCrypt::WriteAllText(path, "defaults");
        }
        EXPECT_FALSE(FS::Transaction::End());
        EXPECT_THAT(m_FatalDialogs.Take(), testing::SizeIs(1));
    }

    RelaunchSave();
    for (const char* path : paths) EXPECT_EQ(FileCrypt::ReadAllText(path), progress);
}

TEST_F(FileCryptTest, LooseFilesAreReadAndOnlyACorruptOneIsDeleted) {
    const Bytes loose = Encrypted("loose");
    const Bytes backup = Encrypted("backup");
    const std::string load = "Error load:", decrypt = "Error decrypt:";
    const std::string loadBackup = "Error load backup file:", decryptBackup = "Error decrypt backup file:";
    // An empty optional means there is no such file. A failed load also brings a decrypt report,
    // so a missing file costs two reports before the backup is tried; save/none collects all four.
    const struct {
        std::string path;
        std::optional<Bytes> file, backup;
        std::string text;
        bool fileStays;
        std::vector<std::string> reports;
    } cases[] = {
        {"save/sound", loose, backup, "loose", true, {}},
        {"save/corrupt", "junk", backup, "backup", false, {decrypt}},
        {"save/corrupt_alone", "junk", {}, "", false, {decrypt, loadBackup, decryptBackup}},
        {"save/corrupt_backup", {}, "junk", "", false, {load, decrypt, decryptBackup}},
        {"save/backup_alone", {}, backup, "backup", false, {load, decrypt}},
        {"save/denied", loose, backup, "backup", true, {load, decrypt}},
        {"save/none", {}, {}, "", false, {load, decrypt, loadBackup, decryptBackup}},
    };
    m_Files.Deny("save/denied");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        if (test.file) m_Files.Put(test.path, *test.file);
        if (test.backup) m_Files.Put(test.path + ".bak", *test.backup);

        EXPECT_EQ(FileCrypt::Exists(test.path), test.file || test.backup);
        EXPECT_EQ(FileCrypt::ReadAllText(test.path), test.text);
        // False covers a file that was deleted and one that never existed. The denied file stays,
        // because it could not be read rather than decrypted.
        EXPECT_EQ(m_Files.Peek(test.path).has_value(), test.fileStays);
        EXPECT_EQ(m_Files.Peek(test.path + ".bak"), test.backup);
        EXPECT_FALSE(FS::Transaction::Load(test.path));
        std::vector<std::string> reports;
        reports.reserve(test.reports.size());
        for (const std::string& report : test.reports) reports.push_back("[FileCrypt] " + report + test.path);
        EXPECT_EQ(TakeErrorReports(), reports);
    }
}

TEST_F(FileCryptTest, AnEntryHidesLooseFilesAndDeletingTakesThemAll) {
    m_Files.Put("save/a", Encrypted("loose"));
    m_Files.Put("save/a.bak", Encrypted("backup"));
    FileCrypt::WriteAllText("save/a", "entry");
    Commit();
    EXPECT_EQ(FileCrypt::ReadAllText("save/a"), "entry");

    FileCrypt::Delete("save/a");
    Commit();
    // Exists also answers for loose files and backups, so false here means that the entry, the
    // file and its .bak are all gone.
    EXPECT_FALSE(FileCrypt::Exists("save/a"));
}

TEST_F(FileCryptTest, APathOutOfTheFolderHasNoLooseFile) {
    m_Files.Put("../victim", "not ours");
    // The first path climbs three levels from a folder two deep and ends just outside. The last
    // holds a NUL, where a C-style file call would cut the name to "victim".
    for (const std::string& path : {"save/objects/../../../victim"s, "../victim"s, "victim\0.json"s}) {
        m_Files.operations.clear();
        EXPECT_FALSE(FileCrypt::Exists(path));
        EXPECT_EQ(FileCrypt::ReadAllText(path), "");
        FileCrypt::Delete(path);
        EXPECT_THAT(m_Files.operations, testing::Each(testing::Not(testing::HasSubstr("victim"))));
    }
}

TEST_F(FileCryptTest, WritingWithoutATransactionIsFatal) {
    FS::Transaction::End();
    FileCrypt::WriteAllText("save/a", "text");
    EXPECT_THAT(m_FatalDialogs.Take(), testing::SizeIs(1));
    // The failed write left nothing behind, and this read adds no report of its own to the single
    // one below.
    EXPECT_EQ(FileCrypt::ReadAllText("save/a"), "");
    EXPECT_THAT(TakeErrorReports(), ElementsAre("[Unhandled] FS.Transaction.Create: Transaction not open"));
}

}  // namespace
}  // namespace quoffles
