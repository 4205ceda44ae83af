/*
 * Turns drop rules between text, JSON and Drop values, rolls how much one drop gives, and indexes
 * the rows by action and kind. Both input forms end in the checking constructor of Drop. OnLoaded
 * builds the index that FindItem searches.
 */
#include "core/data/rewards/drops.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/values/nkind_range.h"
#include "core/values/text_forms.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"

namespace quoffles::Data {
namespace {

// Carries the members to and from JSON. Reading fills a default Drop, which skips the checks of
// the constructor, so FromJsonForm has to apply them afterwards.
struct ObjectForm {
    Drop drop;

    void Members(JsonMembers& m) {
        m("kind", drop.kind);
        m("minValue", drop.minValue);
        m("maxValue", drop.maxValue);
        m("probability", drop.probability);
    }
};

}  // namespace

void DropItem::Members(JsonMembers& m) {
    m.Required("action", action);
    m("kinds", kinds);
    m("dropBase", dropBase);
    m("dropReserve", dropReserve);
}

Drop::Drop(std::string ofKind, int min, int max, int percent)
    : kind(std::move(ofKind)), minValue(min), maxValue(max), probability(percent) {
    if (IsBlank(kind)) throw std::invalid_argument("kind can't be empty");
    // Equal bounds are allowed and mean a fixed amount.
    if (max < min) throw std::invalid_argument("min can't be greater than max");
    if (percent > 100) throw std::invalid_argument("probability can't be greater than 100%");
}

std::optional<Drop> Drop::Parse(std::string_view text) {
    std::vector<std::string> words = Split(text, " ");
    // Repeated spaces would otherwise count as words: "ra_wood  1 3 50" still has four.
    std::erase_if(words, IsBlank);
    if (words.empty()) return std::nullopt;
    if (words.size() != 4) throw FormatError("data must contain four element seperated by spaces");
    // A bad range such as "ra_wood 5 3 50" passes the word count and fails here, with the
    // constructor's std::invalid_argument rather than a FormatError.
    return Drop(words[0], ParseInteger(words[1]), ParseInteger(words[2]), ParseInteger(words[3]));
}

std::vector<Drop> Drop::ParseArray(std::string_view text) {
    std::vector<Drop> drops;
    for (const std::string& piece : Split(text, ";")) {
        if (auto drop = Parse(Trim(piece))) drops.push_back(std::move(*drop));
    }
    return drops;
}

std::string Drop::ToString() const {
    return fmt::format("{} {} {} {}", kind, minValue, maxValue, probability);
}

int Drop::GetRandomCount() const {
    // With a probability of 50, a roll of 49 drops and a roll of 50 does not.
    if (Service<Random>().Range(0, 100) >= probability) return 0;
    return NKindRange{kind, minValue, maxValue}.ToNKind().count;
}

Drop Drop::FromJsonForm(const Json& json, JsonMode mode) {
    if (json.IsObject()) {
        const Drop unchecked = FromJson<ObjectForm>(json, mode).drop;
        // Builds the drop anew through the constructor, so that an object meets the same checks as
        // a text.
        return {unchecked.kind, unchecked.minValue, unchecked.maxValue, unchecked.probability};
    }
    if (auto drop = Parse(json.AsText())) return std::move(*drop);
    throw FormatError("a drop can't be blank");
}

Json Drop::ToJsonForm() const {
    return ToJson(ObjectForm{*this});
}

std::vector<Drop> DropItem::AllDrops() const {
    std::vector<Drop> drops = dropBase;
    drops.insert(drops.end(), dropReserve.begin(), dropReserve.end());
    return drops;
}

void Drops::OnLoaded() {
    // The keys view strings inside the rows and the values point at the rows, so entries from an
    // earlier load must not survive.
    m_ItemsMap.clear();
    for (std::size_t i = 0; i < Items().size(); ++i) {
        const DropItem& row = Items()[i];
        const auto add = [&](std::string_view kind) {
            // A kind repeated within one row fails too. The index i lets the table store name the
            // row in its message.
            if (!m_ItemsMap.try_emplace({row.action, kind}, &row).second) {
                throw RowError(i, "kinds", fmt::format("{} already has a row for '{}'", row.action, kind));
            }
        };
        if (row.kinds.empty()) add("");
        std::ranges::for_each(row.kinds, add);
    }
}

const DropItem* Drops::FindItem(std::string_view action, std::string_view kind) const {
    if (IsBlank(action)) throw std::invalid_argument("action can't be null or empty");
    auto found = m_ItemsMap.find({action, kind});
    // With rows for {"chop", "oak"} and {"chop", ""}, asking for "chop" and "elm" misses first and
    // then finds the default row.
    if (found == m_ItemsMap.end()) found = m_ItemsMap.find({action, ""});
    return found == m_ItemsMap.end() ? nullptr : found->second;
}

}  // namespace quoffles::Data
