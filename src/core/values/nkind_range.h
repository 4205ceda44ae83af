#pragma once

#include "core/values/nkind.h"

namespace quoffles {

/// An amount that is left to chance.
struct NKindRange {
    std::string kind;
    int min = 0;
    int max = 0;

    /// "ra_coal 2:5" or "ra_coal 2 5"; "ra_coal 3" is exactly three, "ra_coal:5" one to five and
    /// "ra_coal" one. Throws FormatError.
    static NKindRange Parse(std::string_view text);
    static std::vector<NKindRange> ParseArray(std::string_view text);
    std::string ToString() const;

    /// Draws a count from `min` to `max`. Bounds in the wrong order give one that lies strictly between
    /// them, or `min` when there is none.
    NKind ToNKind() const;

    /// Written as {"kind", "min", "max"}, and read from that or from the text form.
    static NKindRange FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    bool operator==(const NKindRange&) const = default;
};

}  // namespace quoffles
