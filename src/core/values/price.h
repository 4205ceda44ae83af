#pragma once

#include <span>

#include "core/values/cost.h"
#include "core/values/kinds.h"
#include "core/values/nkind.h"

namespace quoffles {

/// What something costs or pays, in one currency or item. It is also a sequence of its one amount, so
/// code that pays takes `std::span<const NKind>` and serves prices, costs and lists alike.
struct Price {
    NKind nkind;

    Price() = default;
    explicit Price(NKind amount) : nkind(std::move(amount)) {}
    Price(std::string currency, int value) : nkind{std::move(currency), value} {}
    /// The first amount; the default price when there is none.
    explicit Price(std::span<const NKind> amounts) : nkind(amounts.empty() ? NKind() : amounts.front()) {}

    /// The text and JSON forms are those of NKind.
    static Price Parse(std::string_view text) { return Price(NKind::Parse(text)); }
    std::string ToString() const { return nkind.ToString(); }
    static Price FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    int Value() const { return nkind.count; }
    const std::string& Currency() const { return nkind.kind; }
    bool IsGold() const { return nkind.kind == Kinds::kGold; }
    bool IsCoins() const { return nkind.kind == Kinds::kCoins; }

    Cost ToCost() const { return Cost(nkind); }
    const NKind& ToNKind() const { return nkind; }
    const NKind* begin() const { return &nkind; }
    const NKind* end() const { return &nkind + 1; }

    Price operator*(int factor) const { return Price(nkind * factor); }
    bool operator==(const Price&) const = default;
};

/// The price of several units sold together.
struct PackPrice {
    Price price;
    int count = 0;

    PackPrice() = default;
    PackPrice(Price packPrice, int units) : price(std::move(packPrice)), count(units) {}
    PackPrice(std::string currency, int value, int units) : price(std::move(currency), value), count(units) {}

    /// "12G:3" is three units for 12 gold. Throws FormatError.
    static PackPrice Parse(std::string_view text);
    static std::vector<PackPrice> ParseArray(std::string_view text);
    std::string ToString() const;

    /// Written as {"price", "count"}, and read from that or from the text form.
    static PackPrice FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    bool operator==(const PackPrice&) const = default;
};

}  // namespace quoffles
