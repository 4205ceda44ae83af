#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quoffles {

/// A typed getter of a CSV row could not give what was asked for. The message names the field, the row's
/// "kind" and the file.
class CsvParseError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A plain comma-separated table in memory: a header line of column names, then one row a line. There is no
/// quoting: every comma separates. Lines may end in "\r\n" or "\n"; empty lines are skipped.
///
/// Numbers and booleans are read the same way whatever the device's locale: an optional sign and white space
/// around, and "true" or "false" in any case.
class CSVParser {
public:
    static constexpr std::string_view LINE_SEPARATOR = "\n";
    static constexpr std::string_view FIELD_SEPARATOR = ",";

    /// One row: its (column, value) pairs in column order. A column that the header names twice gives two
    /// pairs; a getter of one value takes the first.
    class Item {
    public:
        /// What TryGetObject reads a value as: an integer, else a float, else a boolean, else the text.
        using Value = std::variant<int, float, bool, std::string>;

        void Add(std::string key, std::string value);

        bool TryGetString(std::string_view key, std::string& value) const;
        /// Empty when the key is missing.
        std::string TryGetStringOrDefault(std::string_view key) const;
        /// Throws CsvParseError when the key is missing; `file` names the file in the message.
        const std::string& GetString(std::string_view key, std::string_view file) const;
        /// All values of the key in order. Throws CsvParseError when there is none.
        std::vector<std::string> GetStrings(std::string_view key, std::string_view file) const;
        /// True when there is at least one.
        bool TryGetStrings(std::string_view key, std::vector<std::string>& values) const;
        std::vector<std::string> GetValues(std::string_view key) const;

        /// Throw CsvParseError for a missing or empty value and for one that does not parse.
        int GetInt(std::string_view fieldName) const;
        bool GetBool(std::string_view fieldName, std::string_view file) const;
        /// The default for a missing or empty value; CsvParseError for one that does not parse.
        int GetIntOrDefault(std::string_view fieldName) const;
        bool GetBoolOrDefault(std::string_view fieldName, bool defaultValue = false) const;
        /// False with 0 for a missing or empty value; CsvParseError for one that does not parse.
        bool TryGetInt(std::string_view fieldName, int& result) const;
        /// False with 0 for a missing or empty value; std::invalid_argument for one that is not a number.
        bool TryGetFloat(std::string_view fieldName, float& result) const;
        /// False for a missing key or an empty value.
        bool TryGetObject(std::string_view key, std::optional<Value>& value) const;

        /// The first value. Throws std::out_of_range, naming the key and the parser's file, when it is
        /// missing.
        const std::string& operator[](std::string_view key) const;
        /// In column order, repeats included.
        std::vector<std::string> Keys() const;
        const std::vector<std::pair<std::string, std::string>>& List() const { return m_List; }

    private:
        friend class CSVParser;
        explicit Item(std::shared_ptr<const std::string> fileName) : m_FileName(std::move(fileName)) {}

        const std::string* Find(std::string_view key) const;
        /// The row's value of "kind", for messages.
        std::string Kind() const;

        std::shared_ptr<const std::string> m_FileName;
        std::vector<std::pair<std::string, std::string>> m_List;
    };

    /// Throws std::invalid_argument "Data is empty" for a text without lines.
    explicit CSVParser(std::string_view fileData, std::string fileName = {});
    /// Pairs each column of `head` with the row's value at its place, or the empty text when the row is
    /// shorter; a longer row loses its extra values.
    CSVParser(std::vector<std::string> head, const std::vector<std::vector<std::string>>& rows,
              std::string fileName = {});

    /// Empty when built from rows.
    const std::vector<std::string>& Lines() const { return m_Lines; }
    const std::vector<std::string>& Heads() const { return m_Heads; }
    const std::vector<Item>& Items() const { return m_Items; }
    const std::string& FileName() const { return *m_FileName; }

private:
    Item MakeItem(const std::vector<std::string>& values) const;

    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Heads;
    std::vector<Item> m_Items;
    std::shared_ptr<const std::string> m_FileName;
};

}  // namespace quoffles
