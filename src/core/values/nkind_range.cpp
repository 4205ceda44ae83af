/*
 * Reads and writes an amount with two bounds and draws a count between them. Parse eats the text
 * from the front, run by run, and refuses whatever is left.
 */
#include "core/values/nkind_range.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "core/values/text_forms.h"
#include "engine/data/json_members.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

constexpr std::string_view kKindCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kSpaces = " \t\n\v\f\r";
constexpr std::string_view kSpacesAndColons = " \t\n\v\f\r:";

/// Cuts the longest run of `characters` off the front of `text`.
std::string_view TakeRun(std::string_view& text, std::string_view characters) {
    // When every character matches, the search gives npos and substr takes the whole text.
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

// With 64-bit bounds, high - low + 1 can't overflow even across the whole int range.
int DrawInclusive(std::int64_t low, std::int64_t high) {
    return static_cast<int>(low + Service<Random>().Index(high - low + 1));
}

struct ObjectForm {
    NKindRange range;

    void Members(JsonMembers& m) {
        m("kind", range.kind);
        m("min", range.min);
        m("max", range.max);
    }
};

}  // namespace

NKindRange NKindRange::Parse(std::string_view text) {
    std::string_view rest = Trim(text);
    // Digits count as kind characters, so "ra_coal5" is one of the kind ra_coal5.
    const std::string_view kind = TakeRun(rest, kKindCharacters);
    TakeRun(rest, kSpaces);
    const std::string_view first = TakeRun(rest, kDigits);
    TakeRun(rest, kSpacesAndColons);
    const std::string_view second = TakeRun(rest, kDigits);
    // A minus sign belongs to no run, so "ra_coal -2" is refused here and text never gives a
    // negative bound.
    if (kind.empty() || !rest.empty()) {
        throw FormatError(fmt::format("'{}' is not a range such as 'ra_coal 2:5'", text));
    }

    const int min = first.empty() ? 1 : ParseInteger(first);
    // "ra_coal:5" has no first number and gives 1 to 5; "ra_coal 3" has no second and gives 3 to
    // 3.
    return {std::string(kind), min, second.empty() ? std::max(min, 1) : ParseInteger(second)};
}

std::vector<NKindRange> NKindRange::ParseArray(std::string_view text) {
    return ParseList<NKindRange>(text);
}

std::string NKindRange::ToString() const {
    return fmt::format("{} {}:{}", kind, min, max);
}

NKind NKindRange::ToNKind() const {
    if (min <= max) return {kind, DrawInclusive(min, max)};
    // Bounds 5 and 2 draw 3 or 4; 3 and 2 have nothing between them and give 3.
    return {kind, min == max + 1 ? min : DrawInclusive(max + 1, min - 1)};
}

NKindRange NKindRange::FromJsonForm(const Json& json, JsonMode mode) {
    return json.IsText() ? Parse(json.AsText()) : FromJson<ObjectForm>(json, mode).range;
}

Json NKindRange::ToJsonForm() const {
    return ToJson(ObjectForm{*this});
}

}  // namespace quoffles
