/*
 * Runs a record's member list against a JSON object, in either direction. Reading sets the source
 * before the list runs, and a set source is what makes a listed member be looked up instead of
 * written. The check for untaken members must come last, once the list has named all it knows.
 */
#include "engine/data/json_members.h"

namespace quoffles {

void JsonMembers::ReadRecord(const Json& json, void* record, List list, JsonMode mode) {
    JsonMembers members;
    members.m_Source = &json.AsObject();
    members.m_Mode = mode;
    if (mode == JsonMode::Strict) members.m_Taken.resize(members.m_Source->size());
    list(record, members);
    members.RefuseUntaken();
}

Json JsonMembers::WriteRecord(void* record, List list) {
    JsonMembers members;
    list(record, members);
    return std::move(members.m_Written);
}

// Among members of the same name the last wins in lenient mode, while strict mode throws. `found`
// is local, so `Required` can take one name twice, through `Demand` and then `Read`, without it
// counting as repeated.
const Json* JsonMembers::Take(std::string_view name) {
    const Json* found = nullptr;
    for (std::size_t i = 0; i < m_Source->size(); ++i) {
        const auto& [sourceName, value] = (*m_Source)[i];
        if (sourceName != name) continue;
        if (m_Mode == JsonMode::Strict) {
            if (found) throw JsonError("repeated member").InMember(name);
            m_Taken[i] = true;
        }
        found = &value;
    }
    return found;
}

void JsonMembers::Demand(std::string_view name) {
    const Json* value = Take(name);
    if (!value || value->IsNull()) throw JsonError("missing member").InMember(name);
}

void JsonMembers::Read(std::string_view name, detail::JsonTarget target) {
    if (const Json* value = Take(name)) target.ReadMember(name, *value, m_Mode);
}

void JsonMembers::Write(std::string_view name, Json value) {
    m_Written.emplace_back(name, std::move(value));
}

// In lenient mode `m_Taken` is empty, so nothing is refused.
void JsonMembers::RefuseUntaken() const {
    for (std::size_t i = 0; i < m_Taken.size(); ++i) {
        if (!m_Taken[i]) throw JsonError("unknown member").InMember((*m_Source)[i].first);
    }
}

}  // namespace quoffles
