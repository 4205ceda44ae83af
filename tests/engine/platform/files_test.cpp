/*
 * Holds the files on disk and those in memory to one contract, then checks what each adds. The
 * typed suite runs each of its tests once for either implementation, through the Files interface.
 * MemoryFiles can also stop after a given number of operations and then cut the power with a
 * chosen damage, which lets a test try Replace with a failure at one point after another.
 */
#include <gmock/gmock.h>

#include "engine/platform/disk_files.h"
#include "engine/platform/shipped_files.h"
#include "tests/support/memory_files.h"
#include "tests/support/temp_folder.h"

namespace quoffles {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Damage = MemoryFiles::Damage;

/// Every other test trusts the files in memory to behave as the disk does.
template <class Implementation>
class AnyFiles : public testing::Test {
protected:
    // Declared before the files, which need its path when they are built, and so also removed
    // after them.
    TempFolder m_Folder;
    Implementation m_Files{m_Folder.Path()};
};

using Implementations = testing::Types<DiskFiles, MemoryFiles>;
TYPED_TEST_SUITE(AnyFiles, Implementations);

TYPED_TEST(AnyFiles, WritesInEachMode) {
    // The base class depends on the template's parameter, so its members are found only through
    // `this`.
    Files& files = this->m_Files;
    const std::string path = files.DataPath("a");
    files.WriteAndSync(path, "12345", WriteMode::InPlace);
    // Writing in place keeps what lies beyond the new text: "ab" over "12345" gives "ab345", and
    // the append then makes "ab345z".
    files.Write(path, "ab", WriteMode::InPlace);
    files.Write(path, "z", WriteMode::Append);
    EXPECT_EQ(files.Read(path), "ab345z");
    files.Write(path, "x", WriteMode::Truncate);
    EXPECT_EQ(files.Size(path), 1u);

    const Bytes large(200'000, '\0');
    files.Replace(path, large);
    EXPECT_EQ(files.Read(path), large);
    // Whatever Replace uses on its way to the new text, no second file may be left in the folder.
    EXPECT_THAT(files.List(files.DataFolder()), ElementsAre("a"));
}

TYPED_TEST(AnyFiles, ListsRenamesAndRemoves) {
    Files& files = this->m_Files;
    const std::string folder = files.DataPath("cache/");
    // A folder that has not been made yet counts as empty and is no failure.
    EXPECT_THAT(files.List(folder), IsEmpty());
    files.CreateFolder(folder + "inner");
    for (const char* name : {"c", "b", "a"}) files.Write(folder + name, name, WriteMode::Truncate);
    // Takes the place of the existing "c", whose content is "a" from then on.
    files.Rename(folder + "a", folder + "c");
    EXPECT_THAT(files.List(folder), ElementsAre("b", "c"));
    EXPECT_EQ(files.ReadIfExists(folder + "c"), "a");
    EXPECT_FALSE(files.Exists(folder + "inner"));

    files.Remove(folder + "c");
    // Removing a file that is already gone must not throw.
    files.Remove(folder + "c");
    EXPECT_FALSE(files.ReadIfExists(folder + "c"));
}

TYPED_TEST(AnyFiles, FailuresNameThePathAndTheReason) {
    Files& files = this->m_Files;
    const std::string path = files.DataPath("none/a");
    // Both implementations must give the system's own wording, so callers may show either message
    // alike.
    EXPECT_THAT([&] { files.Read(path); },
                ThrowsMessage<FileError>(HasSubstr(path + ": No such file or directory")));
    EXPECT_THROW(files.Write(path, "x", WriteMode::Append), FileError);
    EXPECT_THROW(files.Sync(path), FileError);
    EXPECT_THROW(files.Rename(path, files.DataPath("b")), FileError);
}

TEST(DiskFiles, ReportsAFullDiskAndRefusesAPathWithANul) {
    const TempFolder folder;
    DiskFiles files(folder.Path());
    // On Linux, each write to this device fails as if the disk were full.
    EXPECT_THROW(files.Write("/dev/full", "x", WriteMode::InPlace), FileError);
    // The explicit length keeps the zero byte in the path. Passed on as a C string, the path would
    // end there and "save" itself would be removed.
    EXPECT_THROW(files.Remove(folder.Put("save", "x") + std::string("\0.old", 5)), FileError);
}

TEST(Files, ReplaceLeavesTheOldOrTheNewWhereverThePowerIsCut) {
    for (const Damage damage : {Damage::None, Damage::Lost, Damage::Torn}) {
        bool finished = false;
        // Each round allows one more operation than the last, so the power fails at each step of
        // Replace in turn until it gets through.
        for (int operations = 0; !finished; ++operations) {
            MemoryFiles files;
            files.Put("a", "the old text");
            files.StopAfter(operations);
            try {
                files.Replace(files.DataPath("a"), "a new text");
                finished = true;
            } catch (const FileError&) {
                finished = false;  // the power went before the replacement was done
            }
            files.CutPower(damage);
            // Once Replace has returned, both choices are the new text, so the old one no longer
            // passes. Before that either will do, but the file must exist.
            EXPECT_THAT(*files.Peek("a"), AnyOf("a new text", finished ? "a new text" : "the old text"));
        }
    }
}

TEST(MemoryFiles, APowerCutDamagesOnlyWhatWasNotSynced) {
    // Put counts as synced, so "old" has a state to fall back on, while "new" has none.
    const auto afterCut = [](Damage damage) {
        MemoryFiles files;
        files.Put("old", "0000");
        files.Write(files.DataPath("old"), "1111", WriteMode::InPlace);
        files.WriteAndSync(files.DataPath("safe"), "22", WriteMode::Truncate);
        files.Write(files.DataPath("new"), "33", WriteMode::Truncate);
        files.CutPower(damage);
        return std::vector{files.Peek("old"), files.Peek("safe"), files.Peek("new")};
    };
    EXPECT_THAT(afterCut(Damage::None), ElementsAre("1111", "22", "33"));
    EXPECT_THAT(afterCut(Damage::Lost), ElementsAre("0000", "22", std::nullopt));
    // A torn write keeps the first half of its bytes: "1111" over "0000" becomes "1100", and "33"
    // becomes "3".
    EXPECT_THAT(afterCut(Damage::Torn), ElementsAre("1100", "22", "3"));
}

TEST(ShippedFiles, AreFoundBesideTheProgramAndNeverOutside) {
    const ShippedFiles shipped;
    EXPECT_THAT(shipped.List("fonts"), testing::Contains("DejaVuSans.ttf"));
    EXPECT_TRUE(shipped.Exists("fonts/DejaVuSans.ttf"));
    // The path leads to a file that exists, yet a part that is exactly ".." is refused wherever it
    // would end up.
    EXPECT_THROW(shipped.Read("fonts/../fonts/DejaVuSans.ttf"), FileError);
    EXPECT_TRUE(StaysInsideFolder("a..b/..c"));
    EXPECT_FALSE(StaysInsideFolder(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace quoffles
