#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace quoffles::server {

/// One statement. It can only be a literal, so whatever comes from outside has to be a bound parameter.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}

    const char* text;
};

class DatabaseError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The way into a database, for the length of one Database::Transact.
class Transaction {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    /// Every column as a text; NULL as the empty one.
    using Row = std::vector<std::string>;

    /// Binds `parameters` to the question marks, and gives the rows. Throws DatabaseError.
    std::vector<Row> Run(Sql sql, std::initializer_list<Parameter> parameters = {});

private:
    friend class Database;

    explicit Transaction(sqlite3& connection) : m_Connection(connection) {}

    sqlite3& m_Connection;
};

enum class Durability {
    Synced,    ///< What was committed survives a power cut.
    Unsynced,  ///< Never waits for the disk. For what may be lost.
};

/// A SQLite file, opened on first use and safe on any thread. A damaged one is set aside and begun anew: the
/// game cannot start after a reboot while its server only fails. One that is locked or unreadable is kept.
class Database {
public:
    /// `schema` runs at every opening, so it says "IF NOT EXISTS".
    Database(std::string path, std::vector<Sql> schema, Durability durability);

    /// Commits all that `work` does or, if it throws, none of it. After damage `work` is run again.
    void Transact(const std::function<void(Transaction&)>& work);

private:
    void Attempt(const std::function<void(Transaction&)>& work);
    void Open();

    std::string m_Path;
    std::vector<Sql> m_Schema;
    Durability m_Durability;
    std::mutex m_Lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace quoffles::server
