/*
 * Reads an amount from text or JSON and writes it back. Text is tried as a kind with a count, then
 * as a number with a currency letter, then as a bare kind.
 */
#include "core/values/nkind.h"

#include <fmt/core.h>

#include "core/values/kinds.h"
#include "core/values/text_forms.h"
#include "engine/base/rounding.h"
#include "engine/data/json_members.h"

namespace quoffles {
namespace {

constexpr std::pair<char, const char*> kCurrencyLetters[] = {
    {'G', Kinds::kGold}, {'C', Kinds::kCoins},      {'N', Kinds::kEnergy},     {'F', Kinds::kFestival},
    {'E', Kinds::kExp},  {'V', Kinds::kEventCoins}, {'T', Kinds::kTigerCoins},
};

struct ObjectForm {
    std::optional<std::string> kind;  ///< Null in the amount of nothing.
    int count = 0;

    void Members(JsonMembers& m) {
        m("kind", kind);
        m("count", count);
    }
};

}  // namespace

NKind NKind::Parse(std::string_view text) {
    text = Trim(text);
    if (text.empty()) throw FormatError("an amount can't be blank");

    // Tested before the letters, so a kind that ends in one of those capitals can still be written
    // with its count.
    if (const auto space = text.find(' '); space != std::string_view::npos) {
        return {std::string(text.substr(0, space)), ParseInteger(text.substr(space + 1))};
    }
    for (const auto& [letter, currency] : kCurrencyLetters) {
        // "12G" leaves "12" for the number and yields 12 of Gold.
        if (text.back() == letter) return {currency, ParseInteger(text.substr(0, text.size() - 1))};
    }
    return {std::string(text), 1};
}

std::vector<NKind> NKind::ParseArray(std::string_view text) {
    return ParseList<NKind>(text);
}

std::string NKind::ToString() const {
    return fmt::format("{} {}", kind, count);
}

NKind NKind::operator*(int factor) const {
    // The product of two ints fits in 64 bits, so it is exact until it is clamped.
    return WithCount(ClampToInt(std::int64_t{count} * factor));
}

NKind NKind::FromJsonForm(const Json& json, JsonMode mode) {
    if (json.IsText()) return Parse(json.AsText());
    if (mode == JsonMode::Strict && !json.IsObject()) throw json.Mismatch("an amount such as \"ra_coal 3\"");
    const auto form = FromJson<ObjectForm>(json, mode);
    // A null kind becomes an empty one, and ToJsonForm turns an empty kind back into null.
    return {form.kind.value_or(""), form.count};
}

Json NKind::ToJsonForm() const {
    return ToJson(ObjectForm{kind.empty() ? std::nullopt : std::optional(kind), count});
}

}  // namespace quoffles
