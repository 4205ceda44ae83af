/*
 * Interns texts in a table shared through Service, so ids made from equal texts point at one
 * string. The table holds a reference to each string and drops none here.
 */
#include "core/values/string_id.h"

#include <unordered_map>

#include "engine/data/json.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

struct InternedTexts {
    /// Each key is a view of its own value.
    std::unordered_map<std::string_view, std::shared_ptr<const std::string>> byText;
};

std::shared_ptr<const std::string> Intern(std::string_view text) {
    auto& byText = Service<InternedTexts>().byText;
    if (const auto known = byText.find(text); known != byText.end()) return known->second;
    auto copy = std::make_shared<const std::string>(text);
    // The key must view the stored copy, since the caller's buffer may die first.
    byText.emplace(*copy, copy);
    return copy;
}

}  // namespace

// Empty text stays null, which IsEmpty relies on.
StringId::StringId(std::string_view text) : m_Value(text.empty() ? nullptr : Intern(text)) {}

const std::string& StringId::ToString() const {
    static const std::string kEmpty;
    return m_Value ? *m_Value : kEmpty;
}

StringId StringId::FromJsonForm(const Json& json, JsonMode) {
    return json.GetType() == Json::Type::Text ? StringId(json.AsText()) : StringId();
}

Json StringId::ToJsonForm() const {
    return ToString();
}

}  // namespace quoffles
