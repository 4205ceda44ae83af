/*
 * Checks when a database file is kept and when it is set aside. A lock or a passing read error
 * raises DatabaseError and leaves the file alone. A damaged file is kept under another name while
 * an empty one takes its place, and the call that met the damage still succeeds.
 */
#include "server/storage/database.h"

#include <cerrno>
#include <filesystem>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/platform/disk_files.h"
#include "tests/support/temp_folder.h"

namespace quoffles::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// While it lives, SQLite can read a file's first page, which holds the schema, and nothing beyond.
class FailingDisk {
public:
    FailingDisk() { Install(reinterpret_cast<sqlite3_syscall_ptr>(Read)); }
    ~FailingDisk() { Install(nullptr); }

private:
    // Takes the place of pread within SQLite. From byte 4'096 on it fails with EIO, which has to
    // count as a failed read and not as damage.
    static ssize_t Read(int file, void* into, std::size_t size, off_t offset) {
        constexpr off_t kPageSize = 4096;
        if (offset < kPageSize) return pread(file, into, size, offset);
        errno = EIO;
        return -1;
    }

    static void Install(sqlite3_syscall_ptr read) {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        // Which of the two names SQLite reads through depends on its build, so both are replaced.
        // The default VFS serves the whole process; a null function puts the original back.
        for (const char* name : {"pread", "pread64"}) vfs->xSetSystemCall(vfs, name, read);
    }
};

class DatabaseTest : public testing::Test {
protected:
    Database Open() const {
        // The statement runs on files that already have the table too, hence IF NOT EXISTS.
        return {m_Folder.Path("db"), {"CREATE TABLE IF NOT EXISTS notes (note TEXT)"}, Durability::Unsynced};
    }

    static void Add(Database& database, std::string_view note) {
        database.Transact([&](Transaction& db) { db.Run("INSERT INTO notes VALUES (?)", {note}); });
    }

    static std::vector<Transaction::Row> Notes(Database& database) {
        std::vector<Transaction::Row> rows;
        database.Transact([&](Transaction& db) { rows = db.Run("SELECT note FROM notes"); });
        return rows;
    }

    const TempFolder m_Folder;
};

TEST_F(DatabaseTest, OneThatIsLockedOrUnreadableForTheMomentIsKept) {
    Database writer = Open();
    Database database = Open();
    writer.Transact([&](Transaction& db) {
        db.Run("INSERT INTO notes VALUES ('kept')");
        // The outer transaction has written and not yet ended, so the second connection cannot
        // write.
        EXPECT_THROW(Add(database, "locked out"), DatabaseError);
    });
    {
        const FailingDisk disk;
        EXPECT_THROW(Notes(database), DatabaseError);
    }
    EXPECT_THAT(Notes(database), ElementsAre(ElementsAre("kept")));
    EXPECT_THAT(ListDiskFiles(m_Folder.Path()), ElementsAre("db"));
}

TEST_F(DatabaseTest, EveryDamagedOneIsSetAside) {
    Database database = Open();
    Add(database, "lost");
    std::filesystem::resize_file(m_Folder.Path("db"), 1000);
    // The same Database object carries on: it meets the damage, begins a new file and finds no
    // rows in it.
    EXPECT_THAT(Notes(database), IsEmpty());
    m_Folder.Put("db", std::string(5000, 'x'));
    EXPECT_THAT(Notes(database), IsEmpty());

    // The sizes tell the two apart: the second damaged file gets a name of its own and does not
    // overwrite the first.
    EXPECT_EQ(std::filesystem::file_size(m_Folder.Path("db.damaged")), 1000);
    EXPECT_EQ(std::filesystem::file_size(m_Folder.Path("db.damaged2")), 5000);
}

TEST_F(DatabaseTest, ASecondUserOfADamagedFileLeavesItsSuccessorAlone) {
    Database first = Open();
    Database second = Open();
    Add(second, "lost");
    m_Folder.Put("db", std::string(5000, 'x'));
    // Here first meets the damage and begins the new file. Though second had opened the old one,
    // it has to take up the new one and not set that aside as well.
    Add(first, "kept");
    EXPECT_THAT(Notes(second), ElementsAre(ElementsAre("kept")));
}

}  // namespace
}  // namespace quoffles::server
