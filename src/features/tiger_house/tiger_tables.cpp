/*
 * Reads and checks the tables behind the tiger's exchanges and shop. The Members methods bind JSON
 * names to fields, and the OnLoaded methods then walk the finished rows and throw a RowError at
 * the first one that breaks a rule. Amounts are written as text such as "12 30;5 10", which
 * ParseArray cuts into pieces for Parse. GetRandomPriceRewardPair later draws one of those amounts
 * and relies on the list not being empty.
 */
#include "features/tiger_house/tiger_tables.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "core/values/kinds.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"

namespace quoffles::Data {
namespace {

// Succeeds only if the number fills the whole piece: "30 5" stops at the blank and throws, as do
// an empty piece and a value too large for int. A minus sign parses, so signs are left to
// OnLoaded. The error quotes `whole`, the text as it was written.
int ParseInteger(std::string_view piece, std::string_view whole) {
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
        throw FormatError(fmt::format("'{0}' is no amount and reward such as \"12 30\"", whole));
    }
    return value;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void TigerReferencesItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m.Required("exchange_cooldown", exchange_cooldown);
    m.Required("exchange_orders_count", exchange_orders_count);
    // Read without Required and not checked in OnLoaded, so a row with no finishing reward passes.
    m("exchange_finish_reward", exchange_finish_reward);
}

void TigerReferences::OnLoaded() {
    BaseKindItemsDataTable::OnLoaded();
    std::size_t index = 0;
    for (const TigerReferencesItem& row : Items()) {
        if (row.exchange_cooldown <= 0) throw RowError(index, "exchange_cooldown", "an exchange must last");
        if (row.exchange_orders_count <= 0)
            throw RowError(index, "exchange_orders_count", "an exchange needs a slot");
        ++index;
    }
}

TigerExchangeListItemPackPrice TigerExchangeListItemPackPrice::Parse(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    // The first blank splits the pair, and trimming the rest lets "12   30" pass. A tab alone does
    // not separate the two numbers.
    const auto blank = trimmed.find(' ');
    if (blank == std::string_view::npos) {
        throw FormatError(fmt::format("'{0}' is no amount and reward such as \"12 30\"", text));
    }
    TigerExchangeListItemPackPrice price;
    price.price_resource_count = ParseInteger(trimmed.substr(0, blank), text);
    price.reward_tcoins_count = ParseInteger(Trimmed(trimmed.substr(blank + 1)), text);
    return price;
}

std::vector<TigerExchangeListItemPackPrice> TigerExchangeListItemPackPrice::ParseArray(
    std::string_view text) {
    std::vector<TigerExchangeListItemPackPrice> prices;
    // For "12 30;5 10", ten characters long, the pieces are [0, 5) and [6, 10), then start becomes
    // 11 and the loop ends. Because start may equal the size, an empty text or a closing ";"
    // yields an empty piece, which Parse rejects.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(';', start), text.size());
        prices.push_back(Parse(text.substr(start, end - start)));
        start = end + 1;
    }
    return prices;
}

std::string TigerExchangeListItemPackPrice::ToString() const {
    return fmt::format("{0} {1}", price_resource_count, reward_tcoins_count);
}

std::pair<NKind, NKind> TigerExchangeListItem::GetRandomPriceRewardPair() const {
    if (pack_prices_list.empty()) throw std::logic_error(fmt::format("the tiger's {0} has no amounts", kind));
    // The row's prob plays no part here: it weighs the row, not its amounts.
    const TigerExchangeListItemPackPrice& pack = Service<Random>().Pick(pack_prices_list);
    return {NKind{kind, pack.price_resource_count}, NKind{Kinds::kTigerCoins, pack.reward_tcoins_count}};
}

void TigerExchangeListItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m.Required("prob", prob);
    m.Required("pack_prices_list", pack_prices_list);
}

void TigerExchangeList::OnLoaded() {
    BaseKindItemsDataTable::OnLoaded();
    std::size_t index = 0;
    for (const TigerExchangeListItem& row : Items()) {
        // Zero is allowed.
        if (row.prob < 0) throw RowError(index, "prob", "a weight cannot be negative");
        if (row.pack_prices_list.empty()) throw RowError(index, "pack_prices_list", "a slot needs an amount");
        for (const TigerExchangeListItemPackPrice& pack : row.pack_prices_list) {
            if (pack.price_resource_count <= 0 || pack.reward_tcoins_count <= 0) {
                throw RowError(
                    index, "pack_prices_list",
                    fmt::format("'{0}' must ask for something and pay something", pack.ToString()));
            }
        }
        ++index;
    }
}

void TigerShopListItem::Members(JsonMembers& m) {
    StorageItem::Members(m);
    m("origin", origin);
    m("meta", meta);
    m("buyLimit", buyLimit);
}

void TigerShopList::OnLoaded() {
    BaseKindItemsDataTable::OnLoaded();
    std::size_t index = 0;
    for (const TigerShopListItem& row : Items()) {
        if (!Kinds::IsRare(row.kind) && !Kinds::IsDecor(row.kind) && !Kinds::IsTile(row.kind)) {
            throw RowError(index, "kind", "the tiger sells rare items, decorations and tiles only");
        }
        // Members reads origin and meta as optional because decorations and tiles do without them,
        // so their presence for a rare item has to be checked here.
        if (Kinds::IsRare(row.kind) && (row.origin.empty() || row.meta.count <= 0)) {
            throw RowError(index, "meta", "a rare item's row names what it delivers and how many");
        }
        ++index;
    }
}

}  // namespace quoffles::Data
