#pragma once

#include <span>

#include "core/values/nkind.h"

namespace quoffles {

/// Amounts that are paid together. Like a Price, it converts to `std::span<const NKind>`.
struct Cost {
    std::vector<NKind> items;

    Cost() = default;
    explicit Cost(std::vector<NKind> amounts) : items(std::move(amounts)) {}
    explicit Cost(std::span<const NKind> amounts) : items(amounts.begin(), amounts.end()) {}
    explicit Cost(NKind amount) : items{std::move(amount)} {}

    static Cost Empty() { return {}; }

    /// "ra_wood 3; 50C". Throws FormatError, also for a blank text.
    static Cost Parse(std::string_view text);
    std::string ToString() const;

    int Count() const { return static_cast<int>(items.size()); }
    /// Throws std::out_of_range.
    const NKind& operator[](int index) const { return items.at(index); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    Cost operator*(int factor) const;

    /// Written as an array of amounts, and read from that or from the text form.
    static Cost FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    bool operator==(const Cost&) const = default;
};

}  // namespace quoffles
