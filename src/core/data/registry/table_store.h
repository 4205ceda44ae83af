#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/data/registry/data_table.h"
#include "engine/runtime/service.h"
#include "engine/tasks/task.h"

namespace quoffles::Data {

inline constexpr std::string_view kTablesFolder = "content/tables";
/// The tables that the build makes, such as the campaigns' rows from the rules of content/calendar.
inline constexpr std::string_view kBuiltTablesFolder = "built/tables";

/// "content/tables/plants.json", or "built/tables/sale_events.json" for a table that the build makes.
std::string TableFile(std::string_view name);

/// "content/tables/plants.json, row 3 (pl_carrot), member price", for messages. `index` counts from 0
/// and the message from 1.
std::string PlaceInTable(std::string_view name, const Json& rows, std::size_t index, std::string_view member);

/// A table's file is missing or malformed. The message names the file, the row and the member.
class TableError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Reads tables of any type and keeps them until the engine ends, so their rows stay where they are
/// even across a restart of the game. Use it through DataRegistry.
class TableStore {
public:
    /// Reads the table now. Throws TableError.
    template <class Table>
    static void Register() {
        Get<Table>();
    }

    /// For a table that the game can do without, such as the news: LoadDataAsync reads it. Ask for it
    /// with Find, since Get would read it at once and throw at a fault.
    template <class Table>
    static void RegisterLate() {
        Service<State>().late.push_back({Table::kName, &typeid(Table), Adopt<Table>, IsLoaded<Table>});
    }

    /// Reads the late tables in the order of their registration. One without a file is empty; so is a
    /// malformed one, after an error report.
    static Routine LoadDataAsync();

    /// One that nobody has registered is read now, so a test pays only for the tables that it uses.
    template <class Table>
    static const Table& Get() {
        if (!IsLoaded<Table>()) Adopt<Table>([](DataTable& table) { ReadFile(Table::kName, table); });
        return *Find<Table>();
    }

    /// Null until the table has been read.
    template <class Table>
    static const Table* Find() {
        const auto* slot = FindService<Slot<Table>>();
        return slot ? slot->get() : nullptr;
    }

    /// Every table read so far, by name.
    static const std::map<std::string_view, const DataTable*>& Tables() { return Service<State>().tables; }

    /// Makes a table of what `fill` puts into it, in place of its file. When that throws, nothing is kept.
    template <class Table>
    static void Adopt(const std::function<void(DataTable&)>& fill) {
        auto table = std::make_unique<Table>();
        fill(*table);
        Service<State>().tables[Table::kName] = table.get();
        Provide<Slot<Table>>(std::move(table));
    }

private:
    template <class Table>
    using Slot = std::unique_ptr<const Table>;

    struct LateTable {
        std::string_view name;
        const std::type_info* type;
        void (*adopt)(const std::function<void(DataTable&)>&);
        bool (*isLoaded)();
    };

    struct State {
        std::map<std::string_view, const DataTable*> tables;
        std::vector<LateTable> late;
    };

    template <class Table>
    static bool IsLoaded() {
        return Find<Table>() != nullptr;
    }

    static void ReadFile(std::string_view name, DataTable& table);
    static void ReadLate(const LateTable& late, DataTable& table);
};

}  // namespace quoffles::Data
