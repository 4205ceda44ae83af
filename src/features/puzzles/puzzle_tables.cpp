/*
 * Maps the rows of the two puzzle tables to their JSON members and checks the rows once they are
 * loaded. The first bad row throws a RowError with its index, so code that reads a loaded table
 * can count on six slots a puzzle and on distinct paid numbers from 1 to 6.
 */
#include "features/puzzles/puzzle_tables.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

namespace quoffles::Data {

void PuzzlePaidSlotTuple::Members(JsonMembers& m) {
    m.Required("number", number);
    m.Required("productId", productId);
}

void PuzzleSlotTuple::Members(JsonMembers& m) {
    m("rewards", rewards);
}

const PuzzlePaidSlotTuple* PuzzleItem::PaidSlot(int number) const {
    // Searched by number and not by position, as the list holds the sold slots alone: its entry 0
    // may well be number 3.
    const auto found = std::ranges::find(paidSlots, number, &PuzzlePaidSlotTuple::number);
    return found == paidSlots.end() ? nullptr : &*found;
}

void PuzzleItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m.Required("duration", duration);
    m("paidSlots", paidSlots);
    m.Required("slots", slots);
}

void Puzzles::OnLoaded() {
    BaseKindItemsDataTable::OnLoaded();
    // A puzzle is cut into six pieces, and a paid slot must name one of them, once.
    std::size_t index = 0;
    for (const PuzzleItem& row : Items()) {
        if (row.slots.size() != PuzzleItem::SlotsCount) {
            throw RowError(
                index, "slots",
                fmt::format("a puzzle has {0} slots, not {1}", PuzzleItem::SlotsCount, row.slots.size()));
        }
        // With a duration of 0 the end time would equal the start, which GetPuzzleState already
        // takes as over.
        if (row.duration <= 0) throw RowError(index, "duration", "a puzzle must run for some seconds");
        std::set<int> numbers;
        for (const PuzzlePaidSlotTuple& paid : row.paidSlots) {
            if (paid.number < 1 || paid.number > PuzzleItem::SlotsCount) {
                throw RowError(index, "paidSlots", fmt::format("slot number {0} is not 1 to 6", paid.number));
            }
            // PaidSlot returns the first match, so a second entry of the same number could never
            // be reached.
            if (!numbers.insert(paid.number).second) {
                throw RowError(index, "paidSlots", fmt::format("slot number {0} is sold twice", paid.number));
            }
            if (paid.productId.empty()) throw RowError(index, "paidSlots", "a paid slot needs its product");
        }
        ++index;
    }
}

void PuzzlePaidSlotItem::Members(JsonMembers& m) {
    m.Required("productId", productId);
    m("price_ru", price_ru);
    m("price_en", price_en);
    m("iosInApp", iosInApp);
    m("androidInApp", androidInApp);
}

const PuzzlePaidSlotItem* PuzzlePaidSlots::FindItem(std::string_view productId) const {
    return FindFirst([=](const PuzzlePaidSlotItem& row) { return row.productId == productId; });
}

void PuzzlePaidSlots::OnLoaded() {
    std::size_t index = 0;
    for (const PuzzlePaidSlotItem& row : Items()) {
        // FindItem gives the first row of a product, so a row that does not find itself repeats an
        // earlier one: with products a, b, a, row 2 finds row 0 and throws.
        if (FindItem(row.productId) != &row) {
            throw RowError(index, "productId", "an earlier row has the same product id");
        }
        ++index;
    }
}

}  // namespace quoffles::Data
