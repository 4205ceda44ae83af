/*
 * Keeps a decimal number as whole units and a scale, the count of places: 12.50 is 1250 with scale
 * 2. Floating-point values are printed first and then go through Parse, so the limits on digits
 * and places are applied in one spot. The other methods look up powers of ten by the scale and
 * rely on those limits.
 */
#include "economy/purchases/decimal.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace quoffles {
namespace {

/// Units beyond this many digits do not fit.
constexpr int kMaxDigits = 18;

// Entry n is 10 to the power n. The last, 10 to the 18th, is the highest power of ten that 64
// signed bits hold.
constexpr std::array<std::int64_t, kMaxDigits + 1> kPowers = [] {
    std::array<std::int64_t, kMaxDigits + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

bool IsSpace(char c) {
    // Without the cast a negative char would be undefined behaviour in isspace.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

Decimal FromPrinted(const char* format, double value) {
    // Infinity and NaN become zero, as does a value too large for Parse.
    if (!std::isfinite(value)) return {};
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return Decimal::Parse(text.data()).value_or(Decimal{});
}

}  // namespace

Decimal Decimal::FromDouble(double value) {
    return FromPrinted("%.15g", value);
}

Decimal Decimal::FromFloat(float value) {
    // Seven digits hide the tail that widening brings out: 0.1f is about 0.100000001 as a double,
    // but prints as 0.1.
    return FromPrinted("%.7g", static_cast<double>(value));
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = text.substr(1, text.size() - 2);
    }
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        // A minus inside parentheses cancels them: "(-5)" is 5, while "(5)" and "5-" are both -5.
        negative = negative != (text.front() == '-');
        text.remove_prefix(1);
    } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = negative != (text.back() == '-');
        text.remove_suffix(1);
    }

    std::string digits;
    int scale = 0;
    std::size_t i = 0;
    bool any = false;
    // The whole part, whose groups may be parted by commas.
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && any)); ++i) {
        // Group sizes are not checked, so "1,23" reads as 123; a comma before the first digit is
        // refused.
        if (text[i] == ',') continue;
        digits += text[i];
        any = true;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            digits += text[i];
            ++scale;
            any = true;
        }
    }
    if (!any) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        if (i == text.size()) return std::nullopt;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            // Keeps the exponent from overflowing and bounds the zeros appended below.
            if (exponent > 100) return std::nullopt;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    // "1.5e3" has the digits 15 and scale 1 - 3 = -2, so two zeros are appended and it becomes
    // 1500 with scale 0.
    scale -= exponent;
    for (; scale < 0; ++scale) digits += '0';
    // Leading zeros take no room.
    const std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
    // Places beyond what can be kept are cut away.
    while (scale > kMaxScale || static_cast<int>(digits.size()) > kMaxDigits) {
        // No places are left to cut, so the whole part itself is too long.
        if (scale == 0) return std::nullopt;
        // Digit and place go together, which cuts without rounding. A tiny number runs out of
        // digits and becomes 0.
        digits.pop_back();
        if (digits.empty()) digits = "0";
        --scale;
    }
    Decimal value;
    for (char d : digits) value.m_Units = value.m_Units * 10 + (d - '0');
    value.m_Scale = scale;
    if (negative) value.m_Units = -value.m_Units;
    return value;
}

double Decimal::ToDouble() const {
    return static_cast<double>(m_Units) / std::pow(10.0, m_Scale);
}

float Decimal::ToFloat() const {
    return static_cast<float>(ToDouble());
}

bool Decimal::HasFraction() const {
    // 1.50 leaves 150 % 100 = 50 and has a fraction; 2.00 leaves 0 and has none.
    return m_Scale > 0 && m_Units % kPowers[static_cast<std::size_t>(m_Scale)] != 0;
}

Decimal Decimal::Round(int places) const {
    if (m_Scale <= places) return *this;
    const std::int64_t divisor = kPowers[static_cast<std::size_t>(m_Scale - places)];
    std::int64_t quotient = m_Units / divisor;
    const std::int64_t remainder = m_Units % divisor;
    const std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    // Halves go to the even neighbour: 2.5 gives quotient 2 and stays 2, while 3.5 gives 3 and
    // becomes 4. The step goes away from zero, so -3.5 becomes -4.
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += m_Units < 0 ? -1 : 1;
    return Decimal(quotient, places);
}

Decimal Decimal::Truncate() const {
    // Integer division drops towards zero, so -2.7 becomes -2.
    return Decimal(m_Units / kPowers[static_cast<std::size_t>(m_Scale)], 0);
}

std::string Decimal::ToString() const {
    const std::uint64_t magnitude =
        m_Units < 0 ? 0 - static_cast<std::uint64_t>(m_Units) : static_cast<std::uint64_t>(m_Units);
    std::string digits = std::to_string(magnitude);
    if (m_Scale > 0) {
        if (static_cast<int>(digits.size()) <= m_Scale) {
            // Units 5 with scale 2 are padded to "005", so that the point has a digit before it:
            // "0.05".
            digits.insert(0, static_cast<std::size_t>(m_Scale) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(m_Scale), ".");
    }
    return m_Units < 0 ? "-" + digits : digits;
}

bool Decimal::operator==(const Decimal& other) const {
    const int scale = std::max(m_Scale, other.m_Scale);
    const auto widen = [scale](const Decimal& d) {
        // Both sides are brought to the larger scale, so 1.5 equals 1.50: 15 * 10 is 150.
        return d.m_Units * kPowers[static_cast<std::size_t>(scale - d.m_Scale)];
    };
    return widen(*this) == widen(other);
}

}  // namespace quoffles
