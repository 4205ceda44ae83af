/*
 * Finds the kerning between two glyphs by reading the raw bytes of a GPOS table in place. The
 * constructor walks from the feature list through the kerning features to their pair lookups, and
 * keeps only the positions of the subtables. Between then searches those subtables in the order
 * they were found. Reads go through Word, which yields 0 past the end, so counts missing from a
 * short or empty table are 0 and their loops do not run.
 */
#include "engine/text/kerning_table.h"

#include <algorithm>
#include <bit>
#include <ranges>

namespace quoffles {

namespace {

constexpr unsigned kPairAdjustmentLookup = 2;
/// In a value format each set bit stands for one word of the value record.
constexpr unsigned kHasXAdvance = 0x4;

// Format 0x5 has two bits set, so its record takes 4 bytes.
std::size_t RecordBytes(unsigned valueFormat) {
    return 2 * static_cast<std::size_t>(std::popcount(valueFormat));
}

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> gpos) : m_Bytes(std::move(gpos)) {
    const std::size_t features = Follow(0, 6);
    const std::size_t lookups = Follow(0, 8);
    for (std::size_t i = 0; i < Word(features); ++i) {
        // The list starts with a 2-byte count; each record is a 4-byte tag and a 2-byte offset.
        const std::size_t record = 2 + 6 * i;
        const bool isKerning =
            Word(features + record) == ('k' << 8 | 'e') && Word(features + record + 2) == ('r' << 8 | 'n');
        if (!isKerning) continue;
        const std::size_t feature = Follow(features, record + 4);
        for (std::size_t k = 0; k < Word(feature + 2); ++k) {
            AddLookup(Follow(lookups, 2 + 2 * std::size_t{Word(feature + 4 + 2 * k)}));
        }
    }
}

int KerningTable::Between(unsigned left, unsigned right) const {
    for (const std::size_t subtable : m_PairSubtables) {
        // The first subtable with an answer ends the search, even when that answer is 0, so the
        // order of m_PairSubtables matters.
        if (const auto adjustment = Adjustment(subtable, left, right)) return *adjustment;
    }
    return 0;
}

unsigned KerningTable::Word(std::size_t at) const {
    return at + 1 < m_Bytes.size() ? static_cast<unsigned>(m_Bytes[at] << 8 | m_Bytes[at + 1]) : 0;
}

void KerningTable::AddLookup(std::size_t lookup) {
    if (Word(lookup) != kPairAdjustmentLookup) return;
    for (std::size_t i = 0; i < Word(lookup + 4); ++i) {
        // Each script lists the feature again, mostly with the same lookups.
        const std::size_t subtable = Follow(lookup, 6 + 2 * i);
        if (std::ranges::count(m_PairSubtables, subtable) == 0) m_PairSubtables.push_back(subtable);
    }
}

std::optional<std::size_t> KerningTable::FindRecord(std::size_t array, std::size_t stride,
                                                    unsigned glyph) const {
    const auto record = [=](unsigned index) { return array + 2 + index * stride; };
    const auto indices = std::views::iota(0u, Word(array));
    const auto after =
        std::ranges::partition_point(indices, [&](unsigned index) { return Word(record(index)) <= glyph; });
    // Of records starting at 5, 9 and 12, glyph 10 gets the one at 9, and glyph 3 gets none. The
    // record need not contain the glyph, so callers check that themselves.
    if (after == indices.begin()) return std::nullopt;
    return record(after[-1]);
}

std::optional<unsigned> KerningTable::CoverageIndex(std::size_t coverage, unsigned glyph) const {
    if (Word(coverage) == 1) {  // A list of glyphs.
        const auto entry = FindRecord(coverage + 2, 2, glyph);
        if (!entry || Word(*entry) != glyph) return std::nullopt;
        // With the coverage at 100, an entry at 108 is the third glyph: (108 - 100 - 4) / 2 = 2.
        return static_cast<unsigned>((*entry - coverage - 4) / 2);
    }
    const auto range = FindRecord(coverage + 2, 6, glyph);  // First glyph, last glyph, first index.
    if (!range || glyph > Word(*range + 2)) return std::nullopt;
    return Word(*range + 4) + glyph - Word(*range);
}

unsigned KerningTable::ClassOf(std::size_t classes, unsigned glyph) const {
    if (Word(classes) == 1) {  // First glyph, count, and a class for each.
        // A glyph below the first wraps round to a huge index, which the comparison with the count
        // turns away.
        const std::size_t index = glyph - Word(classes + 2);
        return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    const auto range = FindRecord(classes + 2, 6, glyph);  // First glyph, last glyph, class.
    return range && glyph <= Word(*range + 2) ? Word(*range + 4) : 0;
}

std::optional<int> KerningTable::Adjustment(std::size_t subtable, unsigned left, unsigned right) const {
    const auto leftIndex = CoverageIndex(Follow(subtable, 2), left);
    if (!leftIndex) return std::nullopt;

    const unsigned leftFormat = Word(subtable + 4);
    const std::size_t valueBytes = RecordBytes(leftFormat) + RecordBytes(Word(subtable + 6));
    const auto advanceIn = [&](std::size_t values) -> int {
        if (!(leftFormat & kHasXAdvance)) return 0;
        // Values stand in the order of their bits, so those of lower bits are skipped: in format
        // 0x5 the advance is 2 bytes in. The cast restores the sign, 0xFFCE being -50.
        return static_cast<std::int16_t>(Word(values + RecordBytes(leftFormat & (kHasXAdvance - 1))));
    };

    if (Word(subtable) == 1) {  // For each left glyph a list of right glyphs with their values.
        const auto pair =
            FindRecord(Follow(subtable, 10 + 2 * std::size_t{*leftIndex}), 2 + valueBytes, right);
        if (!pair || Word(*pair) != right) return std::nullopt;
        return advanceIn(*pair + 2);
    }
    // A matrix of left classes by right classes.
    const std::size_t row = ClassOf(Follow(subtable, 8), left);
    const std::size_t column = ClassOf(Follow(subtable, 10), right);
    // With 4 right classes and 2-byte values, row 2 and column 3 lie at 16 + (2 * 4 + 3) * 2 = 38.
    // Class 0 has cells too, so a covered left glyph gets an answer here whatever follows it.
    return advanceIn(subtable + 16 + (row * Word(subtable + 14) + column) * valueBytes);
}

}  // namespace quoffles
