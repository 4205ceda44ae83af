#include "server/storage/database.h"

#include <filesystem>
#include <system_error>

#include <sqlite3.h>

#include "engine/base/log.h"
#include "engine/platform/disk_files.h"

namespace quoffles::server {
namespace {

/// The file was read, and what it holds is no sound database.
class Damage : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const std::string message = sqlite3_errmsg(connection);
    if (result != SQLITE_CORRUPT && result != SQLITE_NOTADB) throw DatabaseError(message);

    // SQLite also calls a file corrupt when the disk merely failed to read it.
    int diskError = 0;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_LAST_ERRNO, &diskError);
    if (diskError != 0) throw DatabaseError(std::generic_category().message(diskError));
    throw Damage(message);
}

int Bind(sqlite3_stmt* statement, int index, const Transaction::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(parameter);
    // A null pointer would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Transaction::Row ReadRow(sqlite3_stmt* statement) {
    Transaction::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

std::vector<Transaction::Row> Transaction::Run(Sql sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(&m_Connection, sqlite3_prepare_v2(&m_Connection, sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) Check(&m_Connection, Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(&m_Connection, result);
    return rows;
}

Database::Database(std::string path, std::vector<Sql> schema, Durability durability)
    : m_Path(std::move(path)),
      m_Schema(std::move(schema)),
      m_Durability(durability),
      m_Connection(nullptr, sqlite3_close) {}

void Database::Transact(const std::function<void(Transaction&)>& work) {
    const std::scoped_lock lock(m_Lock);
    try {
        return Attempt(work);
    } catch (const Damage& damage) {
        // Only a fresh opening counts: another server may have set aside the file that was open.
        Log::Info("{} looked damaged, and is opened afresh: {}", m_Path, damage.what());
    }
    try {
        return Attempt(work);
    } catch (const Damage& damage) {
        Log::Warning("{} is damaged, and is set aside: {}", m_Path, damage.what());
    }
    DiskFiles(FolderOf(m_Path)).SetAside(m_Path);
    Attempt(work);
}

void Database::Attempt(const std::function<void(Transaction&)>& work) {
    try {
        const bool opening = !m_Connection;
        if (opening) Open();
        Transaction transaction(*m_Connection);
        transaction.Run("BEGIN");
        // In the same commit as the work, which spares a first launch some waits for the disk.
        if (opening) {
            for (const Sql statement : m_Schema) transaction.Run(statement);
        }
        work(transaction);
        transaction.Run("COMMIT");
    } catch (...) {
        // Closing rolls back, whatever state the failure has left the connection in.
        m_Connection.reset();
        throw;
    }
}

void Database::Open() {
    // Absolute, so that SQLite takes no folder's name for a URI.
    const std::filesystem::path path = std::filesystem::absolute(m_Path);
    std::filesystem::create_directories(path.parent_path());
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    m_Connection.reset(connection);
    Check(connection, result);

    constexpr int kLockPatienceMs = 500;
    sqlite3_busy_timeout(connection, kLockPatienceMs);
    if (m_Durability == Durability::Unsynced) Transaction(*connection).Run("PRAGMA synchronous = OFF");
}

}  // namespace quoffles::server
