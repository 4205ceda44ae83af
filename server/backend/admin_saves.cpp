/*
 * Keeps named saves in a SQLite table and lists, searches, stores and loads them for admins. A
 * row's serial leaves here as an eight-byte blob, which List makes with IdBytes and Load turns
 * back with Serial. The listings leave out the saved data itself, so a client lists first and then
 * loads one save by its id.
 */
#include "server/backend/admin_saves.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/data/encoding.h"

namespace quoffles::server {
namespace {

/// As many as an admin can look through, and no save larger than a game's whole file set.
constexpr std::int64_t kMostListed = 500;
// Measured on the raw bytes; the base64 text that is stored takes about a third more.
constexpr std::size_t kLargestSave = std::size_t{32} * 1024 * 1024;
// In bytes. Longer names and comments are cut, not refused.
constexpr std::size_t kLongestText = 500;

// Highest byte first, so 258 (0x0102) becomes six zero bytes, then 1 and 2. Serial must read the
// same order.
Bytes IdBytes(std::int64_t serial) {
    Bytes bytes(8, '\0');
    for (int i = 7; i >= 0; --i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(serial & 0xff);
        serial >>= 8;
    }
    return bytes;
}

// None unless the id is a blob of exactly eight bytes.
std::optional<std::int64_t> Serial(const Json& id) {
    if (id.GetType() != Json::Type::Blob) return std::nullopt;
    const Bytes& bytes = id.AsBlob().bytes;
    if (bytes.size() != 8) return std::nullopt;
    std::int64_t serial = 0;
    // The cast keeps a byte such as 0x80 from being sign-extended where char is signed, which
    // would set all the higher bits of the serial.
    for (const char byte : bytes) serial = (serial << 8) | static_cast<std::uint8_t>(byte);
    return serial;
}

std::string Text(const Json& request, std::string_view name) {
    const Json& value = request[name];
    std::string text = value.IsText() ? value.AsText() : std::string();
    if (text.size() > kLongestText) text.resize(kLongestText);
    return text;
}

/// The like of "%" and "_" stand for themselves in a search.
std::string LikePattern(std::string_view pattern) {
    // "50%" becomes "%50\%%": the inner sign is escaped and the outer ones match any text around
    // it. The backslash is escaped too, as it is the ESCAPE character in Search. An empty pattern
    // gives "%%", which matches every name.
    std::string like = "%";
    for (const char c : pattern) {
        if (c == '%' || c == '_' || c == '\\') like += '\\';
        like += c;
    }
    return like + "%";
}

}  // namespace

AdminSaves::AdminSaves(const std::string& folder)
    : m_Database(folder + "/admin_saves.sqlite",
                 {"CREATE TABLE IF NOT EXISTS admin_saves (serial INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                  "comment TEXT NOT NULL, saved_at INTEGER NOT NULL, data BLOB NOT NULL)"},
                 Durability::Synced) {}

// The statement must select serial, name, comment and saved_at in that order, because the columns
// are read by position.
Json AdminSaves::List(Sql sql, std::initializer_list<Transaction::Parameter> parameters) {
    Json::Array saves;
    m_Database.Transact([&](Transaction& db) {
        // Starts from an empty list, so running the body again would not double the entries.
        saves.clear();
        for (const Transaction::Row& row : db.Run(sql, parameters)) {
            saves.emplace_back(
                Json::Object{{"id", Blob{IdBytes(ParseNumber<std::int64_t>(row[0]).value_or(0))}},
                             {"name", row[1]},
                             {"comment", row[2]},
                             {"timestamp", Timestamp{ParseNumber<std::int64_t>(row[3]).value_or(0)}}});
        }
    });
    return Json::Object{{"saves", std::move(saves)}};
}

Json AdminSaves::Latest(std::int64_t count) {
    // The lower bound matters as much as the upper: SQLite takes a negative LIMIT as no limit at
    // all. A count of -1 therefore lists nothing, and 10000 lists 500.
    return List("SELECT serial, name, comment, saved_at FROM admin_saves ORDER BY serial DESC LIMIT ?",
                {std::clamp<std::int64_t>(count, 0, kMostListed)});
}

Json AdminSaves::Search(std::string_view pattern) {
    // Held in a local because the parameter is a view into it.
    const std::string like = LikePattern(pattern);
    return List(
        "SELECT serial, name, comment, saved_at FROM admin_saves WHERE name LIKE ? ESCAPE '\\' "
        "ORDER BY serial DESC LIMIT ?",
        {std::string_view(like), kMostListed});
}

// Data that is not a blob is stored as an empty save. One that is too large throws before anything
// is written.
void AdminSaves::Save(const Json& request, Timestamp now) {
    const Json& data = request["data"];
    const Bytes bytes = data.GetType() == Json::Type::Blob ? data.AsBlob().bytes : Bytes();
    if (bytes.size() > kLargestSave) throw JsonError("the save is too large");
    const std::string name = Text(request, "name");
    const std::string comment = Text(request, "comment");
    // Stored as base64 text, which Load must decode.
    const std::string encoded = ToBase64(bytes);
    m_Database.Transact([&](Transaction& db) {
        db.Run(
            "INSERT INTO admin_saves (name, comment, saved_at, data) VALUES (?, ?, ?, ?)",
            {std::string_view(name), std::string_view(comment), now.milliseconds, std::string_view(encoded)});
    });
}

// None both for a malformed id and for a serial with no row. A row whose text does not decode
// still gives a reply, with empty data.
std::optional<Json> AdminSaves::Load(const Json& request) {
    const std::optional<std::int64_t> serial = Serial(request["id"]);
    if (!serial) return std::nullopt;
    std::optional<Json> reply;
    m_Database.Transact([&](Transaction& db) {
        reply.reset();
        const auto rows = db.Run("SELECT data FROM admin_saves WHERE serial = ?", {*serial});
        if (rows.empty()) return;
        reply = Json::Object{{"data", Blob{FromBase64(rows.front()[0]).value_or(Bytes())}}};
    });
    return reply;
}

}  // namespace quoffles::server
