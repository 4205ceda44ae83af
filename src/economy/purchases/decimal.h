#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quoffles {

/// A price as the store gives it: an exact decimal number, which keeps its scale ("4.00" stays two places).
class Decimal {
public:
    /// Up to 18 places, and 18 digits in all.
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t units, int scale) : m_Units(units), m_Scale(scale) {}
    /// A whole number.
    constexpr explicit Decimal(int value) : m_Units(value) {}

    /// The nearest decimal of 15 significant digits, as a store's floating price is read.
    static Decimal FromDouble(double value);
    /// The nearest decimal of 7 significant digits.
    static Decimal FromFloat(float value);
    /// Invariant text: an optional sign, digits with "," between groups, one "." and an optional exponent,
    /// with white space around. Nothing for anything else or for a number too large.
    static std::optional<Decimal> Parse(std::string_view text);

    std::int64_t Units() const { return m_Units; }
    int Scale() const { return m_Scale; }
    double ToDouble() const;
    float ToFloat() const;
    bool HasFraction() const;

    /// To `places` decimals, halves to even.
    Decimal Round(int places) const;
    /// Toward zero, to a whole number.
    Decimal Truncate() const;

    /// Invariant text with all its places: "4.00", "0.99", "-12".
    std::string ToString() const;

    /// By value: 4 equals 4.00.
    bool operator==(const Decimal& other) const;

private:
    std::int64_t m_Units = 0;
    int m_Scale = 0;
};

}  // namespace quoffles
