#pragma once

#include <algorithm>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/json_members.h"

namespace quoffles::Data {

/// A fault in one row of a table. DataRegistry adds the name of the file.
struct RowError : FormatError {
    RowError(std::size_t rowIndex, std::string memberPath, const std::string& problem)
        : FormatError(problem), row(rowIndex), member(std::move(memberPath)) {}

    std::size_t row;
    std::string member;
};

/// What the registry needs of a table, whatever its rows are.
class DataTable {
public:
    DataTable() = default;
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;
    virtual ~DataTable() = default;

    /// Replaces the rows with those of a JSON array, read strictly. Throws FormatError.
    virtual void Read(const Json& rows) = 0;
    /// The rows as they were understood, with every member and with amounts spelled out.
    virtual Json Describe() const = 0;
};

/// The base of every row. A row lists its members as json_members.h tells, and never changes once read.
struct DataItem {};

/// An ordered list of rows. A table derives from this and names its file, content/tables/<kName>.json:
///
///     struct Puzzles : BaseDataTable<PuzzleItem> {
///         static constexpr std::string_view kName = "puzzles";
///     };
template <std::derived_from<DataItem> Row>
class BaseDataTable : public DataTable {
public:
    std::span<const Row> Items() const { return m_Items; }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

    /// The first row that passes `test`, or null.
    template <class Test>
    const Row* FindFirst(Test test) const {
        const auto found = std::ranges::find_if(m_Items, test);
        return found == m_Items.end() ? nullptr : &*found;
    }

    /// The rows that pass `test`, in order.
    template <class Test>
    std::vector<const Row*> FindAll(Test test) const {
        std::vector<const Row*> found;
        for (const Row& row : m_Items) {
            if (test(row)) found.push_back(&row);
        }
        return found;
    }

    void SetItems(std::vector<Row> items) {
        m_Items = std::move(items);
        OnLoaded();
    }
    void Clear() { SetItems({}); }

    void Read(const Json& rows) final {
        std::vector<Row> items(rows.AsArray().size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                ReadJsonInto(rows.AsArray()[i], items[i], JsonMode::Strict);
            } catch (const JsonError& error) {
                throw RowError(i, error.Path(), error.Problem());
            }
        }
        SetItems(std::move(items));
    }

    Json Describe() const final { return ToJson(m_Items); }

protected:
    /// The rows have changed: index them anew, and throw RowError when they contradict each other.
    virtual void OnLoaded() {}

private:
    std::vector<Row> m_Items;
};

/// The base of the rows that are found by their kind.
struct KindItem : DataItem {
    std::string kind;

    void Members(JsonMembers& m);
};

/// A table in which no two rows have the same kind.
template <std::derived_from<KindItem> Row>
class BaseKindItemsDataTable : public BaseDataTable<Row> {
public:
    /// Null when there is no row of exactly that kind.
    const Row* FindItem(std::string_view kind) const {
        const auto found = m_ItemsMap.find(kind);
        return found == m_ItemsMap.end() ? nullptr : found->second;
    }

protected:
    void OnLoaded() override {
        m_ItemsMap.clear();
        for (const Row& row : this->Items()) {
            if (!m_ItemsMap.emplace(row.kind, &row).second) {
                throw RowError(m_ItemsMap.size(), "kind", "an earlier row has the same kind");
            }
        }
    }

private:
    std::unordered_map<std::string_view, const Row*> m_ItemsMap;
};

}  // namespace quoffles::Data
