#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quoffles {

class Json;
enum class JsonMode;

/// An amount of something.
struct NKind {
    std::string kind;
    int count = 0;

    /// "ra_coal 3"; "ra_coal" for one; or a number with a currency's letter: 12G gold, C coins,
    /// N energy, E experience, F festival, V event and T tiger coins. Throws FormatError.
    static NKind Parse(std::string_view text);
    /// "ra_coal 3; 12G"
    static std::vector<NKind> ParseArray(std::string_view text);
    std::string ToString() const;

    NKind WithCount(int newCount) const { return {kind, newCount}; }
    /// A count too large for an int stays at the end of the range, so a price never wraps round to a gain.
    NKind operator*(int factor) const;

    /// Written as {"kind": "ra_coal", "count": 3}, and read from that or from the text form.
    static NKind FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    bool operator==(const NKind&) const = default;
};

}  // namespace quoffles
