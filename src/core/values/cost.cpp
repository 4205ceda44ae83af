/*
 * Reads, writes and scales a list of amounts, leaving the work on each one to NKind.
 */
#include "core/values/cost.h"

#include "engine/base/text.h"
#include "engine/data/json_form.h"

namespace quoffles {

Cost Cost::Parse(std::string_view text) {
    return Cost(NKind::ParseArray(text));
}

std::string Cost::ToString() const {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const NKind& item : items) texts.push_back(item.ToString());
    return Join(texts, "; ");
}

Cost Cost::operator*(int factor) const {
    Cost product = *this;
    // Each count is clamped by itself, so one that reaches the end of the int range leaves the
    // others exact.
    for (NKind& item : product.items) item = item * factor;
    return product;
}

Cost Cost::FromJsonForm(const Json& json, JsonMode mode) {
    return json.IsText() ? Parse(json.AsText()) : Cost(FromJson<std::vector<NKind>>(json, mode));
}

Json Cost::ToJsonForm() const {
    return ToJson(items);
}

}  // namespace quoffles
