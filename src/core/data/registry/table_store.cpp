/*
 * Locates, parses and fills the tables, and turns failures of reading into a TableError that names
 * the file. Late tables pass through LoadDataAsync and ReadLate, where such an error is reported
 * and leaves an empty table instead of reaching the caller.
 */
#include "core/data/registry/table_store.h"

#include <fmt/core.h>

#include "engine/base/type_name.h"
#include "engine/platform/shipped_files.h"
#include "engine/tasks/waits.h"
#include "sdk/facade/corvane.h"

namespace quoffles::Data {

std::string TableFile(std::string_view name) {
    // A built table hides one of the same name in the tables folder.
    std::string built = fmt::format("{}/{}.json", kBuiltTablesFolder, name);
    if (Service<ShippedFiles>().Exists(built)) return built;
    return fmt::format("{}/{}.json", kTablesFolder, name);
}

std::string PlaceInTable(std::string_view name, const Json& rows, std::size_t index,
                         std::string_view member) {
    std::string place = fmt::format("{}, row {}", TableFile(name), index + 1);
    if (const Json& kind = rows.AsArray().at(index)["kind"]; kind.IsText()) {
        place += fmt::format(" ({})", kind.AsText());
    }
    if (!member.empty()) place += fmt::format(", member {}", member);
    return place;
}

void TableStore::ReadFile(std::string_view name, DataTable& table) {
    // Declared outside the try so that the handler can look up the failing row's kind.
    Json rows;
    try {
        rows = Json::Parse(Service<ShippedFiles>().Read(TableFile(name)));
        table.Read(rows);
    } catch (const RowError& error) {
        throw TableError(
            fmt::format("{}: {}", PlaceInTable(name, rows, error.row, error.member), error.what()));
    } catch (const std::exception& error) {
        throw TableError(fmt::format("{}: {}", TableFile(name), error.what()));
    }
}

void TableStore::ReadLate(const LateTable& late, DataTable& table) {
    // The untouched table is still adopted, so Find then gives an empty table, not null.
    if (!Service<ShippedFiles>().Exists(TableFile(late.name))) return;
    try {
        ReadFile(late.name, table);
    } catch (const TableError&) {
        table.Read(Json::Array());
        Corvane::ReportError(
            "DataAssets",
            fmt::format("Failed to load DataRegistry asset reference of type {}", TypeName(*late.type)),
            std::current_exception());
    }
}

Routine TableStore::LoadDataAsync() {
    // A copy, because a registration between two frames could reallocate the vector under the
    // loop.
    const std::vector<LateTable> lateTables = Service<State>().late;
    for (const LateTable& late : lateTables) {
        co_await Frames(1);
        // Get may have read the table already, and pointers to its rows may be in use.
        if (!late.isLoaded()) late.adopt([&late](DataTable& table) { ReadLate(late, table); });
    }
}

}  // namespace quoffles::Data
