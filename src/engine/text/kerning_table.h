#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quoffles {

/// The pair kerning in an OpenType font's GPOS table. Comfortaa keeps its kerning nowhere else, and
/// FreeType does not read that table. Nothing is ever read beyond the table's end.
class KerningTable {
public:
    explicit KerningTable(std::vector<std::uint8_t> gpos = {});

    /// What to add to the advance of glyph `left` when `right` follows it, in font units.
    int Between(unsigned left, unsigned right) const;

private:
    unsigned Word(std::size_t at) const;
    /// Where the offset stored at `base + field` leads; offsets count from their own table's start.
    std::size_t Follow(std::size_t base, std::size_t field) const { return base + Word(base + field); }

    void AddLookup(std::size_t lookup);
    /// Searches a counted array of `stride`-byte records, sorted by their first word, for the last
    /// record that does not start above `glyph`.
    std::optional<std::size_t> FindRecord(std::size_t array, std::size_t stride, unsigned glyph) const;
    std::optional<unsigned> CoverageIndex(std::size_t coverage, unsigned glyph) const;
    unsigned ClassOf(std::size_t classes, unsigned glyph) const;
    std::optional<int> Adjustment(std::size_t subtable, unsigned left, unsigned right) const;

    std::vector<std::uint8_t> m_Bytes;
    std::vector<std::size_t> m_PairSubtables;
};

}  // namespace quoffles
