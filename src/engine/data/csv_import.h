#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quoffles {

/// One row of a CsvImport, read by column name: the first column of exactly that name. A row shorter than
/// the header reads as empty cells; a column that is not there throws std::out_of_range, with its name as
/// the message.
class CsvRow {
public:
    CsvRow(const std::vector<std::string>& names, const std::vector<std::string>& data)
        : m_Names(&names), m_Data(&data) {}

    /// Trimmed of white space.
    std::string FieldValue(std::string_view name) const;

    /// The value, or the default when it is blank.
    std::optional<std::string> String(std::string_view fieldName,
                                      std::optional<std::string> defaultValue = std::nullopt) const;
    /// The default when blank; otherwise true unless it is exactly "0".
    bool Boolean(std::string_view fieldName, bool defaultValue = false) const;
    /// The default when blank; std::invalid_argument when it is not an integer.
    int Integer(std::string_view fieldName, int defaultValue = 0) const;
    /// The default when empty; otherwise the pieces between separators, empty ones dropped, each trimmed and
    /// read as an integer.
    std::optional<std::vector<int>> ArrayOfIntegers(std::string_view fieldName,
                                                    std::string_view separator = ";",
                                                    std::optional<std::vector<int>> defaultValue = {}) const;
    /// The same for texts, which are not trimmed.
    std::optional<std::vector<std::string>> ArrayOfStrings(
        std::string_view fieldName, std::string_view separator = ";",
        std::optional<std::vector<std::string>> defaultValue = {}) const;
    /// The default when blank. Signs, parentheses for a negative, thousands separators, a decimal point, an
    /// exponent and a currency sign are allowed; a value that still does not read is 0, not the default.
    double Double(std::string_view fieldName, double defaultValue = 0) const;
    float Single(std::string_view fieldName, float defaultValue = 0) const;

private:
    const std::vector<std::string>* m_Names;
    const std::vector<std::string>* m_Data;
};

/// A comma-separated table from a file, with cells in double quotes that may hold commas. The outer quotes
/// of each cell go; quotes inside stay as they are.
///
/// A header of just "name" and "value" (and optionally "comment") marks a data sheet turned on its side: each
/// line names one column and gives its value, and the sheet is one row.
class CsvImport {
public:
    /// Reads the data folder's file through Files. Throws what the files throw, and std::runtime_error for an
    /// empty file, a line of more cells than the header, and a line of a data sheet that has fewer than two
    /// fields or more than its header ("Unknown data sheet format!").
    static CsvImport Open(const std::string& path);
    /// The same for a text in memory.
    static CsvImport Parse(std::string_view text);

    const std::vector<std::string>& Columns() const { return m_Columns; }
    const std::vector<std::vector<std::string>>& Rows() const { return m_Rows; }

    /// One CsvRow a row, in order; each reads from this import, which must outlive it.
    std::vector<CsvRow> Each() const;

private:
    std::vector<std::string> m_Columns;
    std::vector<std::vector<std::string>> m_Rows;
};

}  // namespace quoffles
