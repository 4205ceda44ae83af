/*
 * Turns the bee list's JSON text into variants, objects and actions, and looks them up by name.
 * Parse walks the variants and hands each object to ObjectOf, which reads its requirements and
 * passes its actions to ActionOf. The list is built in a local value, so a text that throws yields
 * no partial list.
 */
#include "features/bee_garden/bee_list.h"

#include <algorithm>

#include "engine/data/json.h"

namespace quoffles::Bee {
namespace {

int IntOf(const Json& json, std::string_view name) {
    const Json* member = json.Find(name);
    return member && !member->IsNull() ? member->AsInt() : 0;
}

std::string TextOf(const Json& json, std::string_view name) {
    const Json* member = json.Find(name);
    return member && !member->IsNull() ? member->AsText() : std::string();
}

// The separator must not be empty, or `start` would never advance. "a, b" split at ", " gives "a"
// and "b"; an empty text still gives one empty part, so an action without a kind holds one empty
// string in `kinds`.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + separator.size();
    }
    return parts;
}

std::vector<Requirement> RequirementsOf(const Json& json) {
    std::vector<Requirement> requirements;
    const Json* member = json.Find("requirements");
    if (!member || member->IsNull()) return requirements;
    for (const Json& text : member->AsArray()) {
        const std::vector<std::string> parts = Split(text.AsText(), " ");
        // Two spaces in a row make an empty middle part, so "level  3" has three parts and is
        // refused.
        if (parts.size() != 2) throw FormatError("Unexpected requirement");
        requirements.emplace_back(parts[0], parts[1]);
    }
    return requirements;
}

BeeListAction ActionOf(const Json& json) {
    BeeListAction action;
    action.action = TextOf(json, "action");
    action.kinds = Split(TextOf(json, "kind"), ", ");
    const std::optional<Data::Drop> drop = Data::Drop::Parse(TextOf(json, "extra_drop"));
    // An `extra_drop` that does not parse leaves the default drop in place, without an error.
    if (drop) action.extra_drop = *drop;
    return action;
}

BeeListObject ObjectOf(std::string name, const Json& json) {
    BeeListObject object{.name = std::move(name), .prob = IntOf(json, "prob"), .icon = TextOf(json, "icon")};
    object.requirements = RequirementsOf(json);
    if (const Json* actions = json.Find("drop_actions"); actions && !actions->IsNull()) {
        for (const Json& action : actions->AsArray()) object.drop_actions.push_back(ActionOf(action));
    }
    return object;
}

}  // namespace

bool BeeListObject::IsFriendAction() const {
    // Later actions are not looked at, so the order in the JSON decides the answer.
    return !drop_actions.empty() && drop_actions.front().action.starts_with("ac_fr_");
}

// The result points into `objects`, so adding or removing objects can leave it dangling. The first
// match wins.
const BeeListObject* BeeListVariant::Find(std::string_view objectName) const {
    const auto found = std::ranges::find(objects, objectName, &BeeListObject::name);
    return found == objects.end() ? nullptr : &*found;
}

BeeList BeeList::Parse(std::string_view text) {
    BeeList list;
    try {
        const Json json = Json::Parse(text);
        for (const auto& [name, body] : json.AsObject()) {
            BeeListVariant variant{.name = name, .prob = IntOf(body, "prob")};
            variant.requirements = RequirementsOf(body);
            if (const Json* objects = body.Find("objects"); objects && !objects->IsNull()) {
                for (const auto& [objectName, objectBody] : objects->AsObject())
                    variant.objects.push_back(ObjectOf(objectName, objectBody));
            }
            list.m_Variants.push_back(std::move(variant));
        }
    } catch (const JsonError& error) {
        throw FormatError(std::string("The bee list: ") + error.what());
    }
    return list;
}

const BeeListVariant* BeeList::Find(std::string_view variantName) const {
    const auto found = std::ranges::find(m_Variants, variantName, &BeeListVariant::name);
    return found == m_Variants.end() ? nullptr : &*found;
}

}  // namespace quoffles::Bee
