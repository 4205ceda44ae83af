/*
 * Reads and looks up the two sale group tables: the group kinds with their duration and completion
 * rule, and the store products that are their variants. A variant row stores no group of its own;
 * the product id is split into group kind and variant number, and the lookups by group go through
 * that key. Loading checks the ids and their uniqueness first, so that later lookups can rely on
 * them.
 */
#include "features/sale_groups/sale_group_tables.h"

#include <charconv>

#include <fmt/core.h>

#include "core/values/duration.h"
#include "economy/purchases/iap_utils.h"
#include "engine/base/log.h"

namespace quoffles::Data {
namespace {

std::string_view WhatBuyText(SaleGroupInfo::WhatBuyToCompleteType type) {
    switch (type) {
        case SaleGroupInfo::WhatBuyToCompleteType::Any:
            return "any";
        case SaleGroupInfo::WhatBuyToCompleteType::All:
            return "all";
        case SaleGroupInfo::WhatBuyToCompleteType::Unset:
            break;
    }
    return "";
}

}  // namespace

// ---- SaleGroupInfo

SaleGroupInfo::WhatBuyToCompleteType SaleGroupInfo::ParseWhatBuyToComplete(std::string_view s,
                                                                           std::string_view debugStr) {
    if (s == "any") return WhatBuyToCompleteType::Any;
    if (s == "all") return WhatBuyToCompleteType::All;
    // An unknown word does not stop the load. The rule becomes Unset, under which no purchase
    // completes the group and only its time ends it.
    Log::Error("unexpected s='{0}', debugStr='{1}'", s, debugStr);
    return WhatBuyToCompleteType::Unset;
}

std::string SaleGroupInfo::ToString() const {
    return fmt::format("[SaleGroupInfo: {0}='{1}', {2}='{3}', {4}='{5}']", "groupKind", groupKind, "duration",
                       duration, "whatBuyToComplete", WhatBuyText(whatBuyToComplete));
}

void SaleGroupInfo::Members(JsonMembers& m) {
    m.Required("groupKind", groupKind);
    m.Required("duration", duration);
    // The rule travels as text in both directions: filled from the enum before writing, and parsed
    // back only after Required has read it. The group kind goes along to name the row in the log.
    std::string whatBuy(m.IsReading() ? "" : WhatBuyText(whatBuyToComplete));
    m.Required("whatBuyToComplete", whatBuy);
    if (m.IsReading()) whatBuyToComplete = ParseWhatBuyToComplete(whatBuy, groupKind);
}

const SaleGroupInfo* SaleGroups::FindItem(std::string_view groupKind) const {
    return FindFirst([=](const SaleGroupInfo& row) { return row.groupKind == groupKind; });
}

// ---- SaleGroupVariantInfo

SaleGroupVariantInfo::Key SaleGroupVariantInfo::Key::Parse(std::string_view productId) {
    // The last "_v" counts, so a group kind may itself contain one. In "slgr_cool_pack_1_v3" the
    // cut is at 16, the kind is the 16 characters before it and the number starts at 18.
    const std::size_t cut = productId.rfind("_v");
    if (cut == std::string_view::npos) {
        throw FormatError(fmt::format("The product id '{}' has no \"_v\" before its variant", productId));
    }
    const std::string_view number = productId.substr(cut + 2);
    Key key{std::string(productId.substr(0, cut)), 0};
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), key.variantId);
    // Parsing must consume the whole rest: "3x" stops before its end and is refused, as are an
    // empty number and one too large for an int.
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) {
        throw FormatError(
            fmt::format("The product id '{}' has no variant number after its \"_v\"", productId));
    }
    return key;
}

const SaleGroupVariantInfo::Key& SaleGroupVariantInfo::CurKey() const {
    // Parsed on first use and then kept, since the table lookups ask for it row by row. Code that
    // changes iapProductId must reset m_Key, or the old group and number stay in force.
    if (!m_Key) m_Key = Key::Parse(iapProductId);
    return *m_Key;
}

std::string SaleGroupVariantInfo::iapGooglePlayId() const {
    return IAPUtils::StoreProductId(customIapGooglePlayId, iapProductId);
}

std::string SaleGroupVariantInfo::iapAppleAppStoreId() const {
    return IAPUtils::StoreProductId(customIapAppleAppStoreId, iapProductId);
}

bool SaleGroupVariantInfo::IsEnergyInfiniteStr(std::string_view s) {
    // The size is checked before the character after the kind is read. "Energy_Infinite" alone, or
    // with another letter straight after it, is not this form and goes to NKind::Parse.
    return s.starts_with(EnergyInfiniteKind) && s.size() > EnergyInfiniteKind.size() &&
           s[EnergyInfiniteKind.size()] == ' ';
}

NKind SaleGroupVariantInfo::ParseEnergyInfinite(std::string_view s) {
    std::vector<std::string_view> parts;
    // Splits at blanks and skips empty parts, so repeated blanks do no harm. For "Energy_Infinite
    // 2H" the first blank is at 15 and the second part runs from 16 to the end at 18; start then
    // becomes 19 and ends the loop.
    for (std::size_t start = 0; start <= s.size();) {
        const std::size_t blank = std::min(s.find(' ', start), s.size());
        if (blank > start) parts.push_back(s.substr(start, blank - start));
        start = blank + 1;
    }
    if (parts.size() != 2) throw FormatError(fmt::format("'{}' is not infinite energy and a duration", s));
    return NKind{std::string(parts[0]), Utils::ParseTime(parts[1])};
}

std::string SaleGroupVariantInfo::ToString() const {
    return fmt::format("[SaleGroupVariantInfo: {0}='{1}', {2}='{3}', {4}='{5}', {6}='{7}', {8}={9}]",
                       "iapProductId", iapProductId, "customIapGooglePlayId", customIapGooglePlayId,
                       "customIapAppleAppStoreId", customIapAppleAppStoreId, "discountPercentage",
                       discountPercentage, "items", items.size());
}

void SaleGroupVariantInfo::Members(JsonMembers& m) {
    m.Required("iapProductId", iapProductId);
    m("customIapGooglePlayId", customIapGooglePlayId);
    m("customIapAppleAppStoreId", customIapAppleAppStoreId);
    m("discountPercentage", discountPercentage);
    if (!m.IsReading()) {
        m("items", items);
        return;
    }
    // Infinite energy counts seconds, which read better as a duration: "Energy_Infinite 2h".
    std::vector<std::string> texts;
    m.Required("items", texts);
    items.clear();
    for (const std::string& text : texts) {
        items.push_back(IsEnergyInfiniteStr(text) ? ParseEnergyInfinite(text) : NKind::Parse(text));
    }
    // The row may have been read over an older one, whose key no longer fits the new product id.
    m_Key.reset();
}

const SaleGroupVariantInfo* SaleGroupVariants::FindItem(std::string_view groupKind, int variantId) const {
    return FindFirst([=](const SaleGroupVariantInfo& row) {
        return row.groupKind() == groupKind && row.variantId() == variantId;
    });
}

const SaleGroupVariantInfo* SaleGroupVariants::FindByProduct(std::string_view productId) const {
    return FindFirst([=](const SaleGroupVariantInfo& row) { return row.iapProductId == productId; });
}

std::vector<const SaleGroupVariantInfo*> SaleGroupVariants::VariantsOf(std::string_view groupKind) const {
    return FindAll([=](const SaleGroupVariantInfo& row) { return row.groupKind() == groupKind; });
}

void SaleGroupVariants::OnLoaded() {
    // A product id that names no group and variant would never find its offer.
    std::size_t index = 0;
    for (const SaleGroupVariantInfo& row : Items()) {
        try {
            // Called for its exception, which is turned into an error naming the row; it also
            // fills the key cache.
            row.CurKey();
        } catch (const FormatError& error) {
            throw RowError(index, "iapProductId", error.what());
        }
        // FindByProduct gives the first match, so a row that gets another row's address back is a
        // repeat. With the same id in rows 0 and 2, the error names row 2.
        if (FindByProduct(row.iapProductId) != &row) {
            throw RowError(index, "iapProductId", "an earlier row has the same product id");
        }
        ++index;
    }
}

}  // namespace quoffles::Data
