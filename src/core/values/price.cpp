/*
 * Gives Price the JSON forms of NKind, and gives PackPrice its own text and JSON forms around a
 * Price.
 */
#include "core/values/price.h"

#include <fmt/core.h>

#include "core/values/text_forms.h"
#include "engine/data/json_members.h"

namespace quoffles {
namespace {

struct PackObjectForm {
    PackPrice pack;

    void Members(JsonMembers& m) {
        m("price", pack.price);
        m("count", pack.count);
    }
};

}  // namespace

Price Price::FromJsonForm(const Json& json, JsonMode mode) {
    return Price(NKind::FromJsonForm(json, mode));
}

Json Price::ToJsonForm() const {
    return nkind.ToJsonForm();
}

PackPrice PackPrice::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ":");
    // The price and the count are both needed: "12G" alone is one piece and is refused, while
    // "12G:3" gives "12G" and "3".
    if (pieces.size() < 2) throw FormatError(fmt::format("'{}' is not a pack price such as '12G:3'", text));
    return {Price::Parse(pieces[0]), ParseInteger(pieces[1])};
}

std::vector<PackPrice> PackPrice::ParseArray(std::string_view text) {
    return ParseList<PackPrice>(text);
}

std::string PackPrice::ToString() const {
    // The price is written in its long form, so "12G:3" comes out as "Gold 12:3", which Parse
    // reads to the same value.
    return fmt::format("{}:{}", price.ToString(), count);
}

PackPrice PackPrice::FromJsonForm(const Json& json, JsonMode mode) {
    return json.IsText() ? Parse(json.AsText()) : FromJson<PackObjectForm>(json, mode).pack;
}

Json PackPrice::ToJsonForm() const {
    return ToJson(PackObjectForm{*this});
}

}  // namespace quoffles
