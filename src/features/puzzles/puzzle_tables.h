#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

/// A slot that the store sells rather than the puzzle gives.
struct PuzzlePaidSlotTuple {
    /// Counted from 1: slot index + 1.
    int number = 0;
    std::string productId;

    void Members(JsonMembers& m);
};

/// What opening one slot gives.
struct PuzzleSlotTuple {
    std::vector<NKind> rewards;

    void Members(JsonMembers& m);
};

/// One kind of picture puzzle: six slots opened one after another while its time runs.
struct PuzzleItem : KindItem {
    static constexpr int SlotsCount = 6;

    /// Seconds a started puzzle runs.
    int duration = 0;
    std::vector<PuzzlePaidSlotTuple> paidSlots;
    /// In slot order: entry 0 is slot number 1.
    std::vector<PuzzleSlotTuple> slots;

    /// The paid slot of that number, or null.
    const PuzzlePaidSlotTuple* PaidSlot(int number) const;

    void Members(JsonMembers& m);
};

/// content/tables/puzzles.json. Every row has six slots, and its paid slots are numbered 1 to 6, each once.
struct Puzzles : BaseKindItemsDataTable<PuzzleItem> {
    static constexpr std::string_view kName = "puzzles";

protected:
    void OnLoaded() override;
};

/// The store product of a paid slot, with the prices shown while the store names none.
struct PuzzlePaidSlotItem : DataItem {
    std::string productId;
    std::string price_ru;
    std::string price_en;
    std::string iosInApp;
    std::string androidInApp;

    void Members(JsonMembers& m);
};

/// content/tables/puzzle_paid_slots.json. Every product id is unique.
struct PuzzlePaidSlots : BaseDataTable<PuzzlePaidSlotItem> {
    static constexpr std::string_view kName = "puzzle_paid_slots";

    /// The first row of that product, or null.
    const PuzzlePaidSlotItem* FindItem(std::string_view productId) const;

protected:
    void OnLoaded() override;
};

}  // namespace quoffles::Data
