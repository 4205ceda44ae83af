/*
 * Converts widget texts into typed arguments for admin methods, names the parameter types and
 * keeps the registered methods by holder. TryChangeType yields the variant that an AdminMethod's
 * invoke later unpacks. MethodInfos flattens the holders into panel rows, which point into the
 * holders' storage and do not own their methods.
 */
#include "sdk/admin/admin_methods.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/base/log.h"

namespace quoffles {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Drops a single leading plus, so "+5" is parsed as "5". "+-5" keeps its plus, so that it is not
// taken for -5.
template <class T>
std::optional<T> Number(std::string_view text) {
    text = Trimmed(text);
    // A leading plus is allowed, as the invariant culture allows it.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return ParseNumber<T>(text);
}

std::string_view BaseName(AdminParameterType::Base base) {
    switch (base) {
        case AdminParameterType::Base::Bool:
            return "Boolean";
        case AdminParameterType::Base::Int:
            return "Int32";
        case AdminParameterType::Base::Float:
            return "Single";
        case AdminParameterType::Base::Double:
            return "Double";
        case AdminParameterType::Base::String:
            return "String";
        case AdminParameterType::Base::Enum:
            break;
    }
    return "";
}

}  // namespace

std::string AdminParameterType::ShortName() const {
    // Nullable wins over the enumeration's name here; FullName is the one that shows both.
    if (nullable) return "Nullable`1";
    return IsEnum() ? enumName : std::string(BaseName(base));
}

std::string AdminParameterType::FullName() const {
    const std::string inner = IsEnum() ? enumName : std::string(BaseName(base));
    return nullable ? fmt::format("Nullable`1[{}]", inner) : inner;
}

// Never yields monostate: a nullable type is converted just as the type it wraps, so a caller that
// wants an absent value must supply it without this function.
std::optional<AdminArgument> TryChangeType(std::string_view text, const AdminParameterType& type) {
    if (type.nullable)
        Log::Info("TryChangeType: IsNullable, GetUnderlyingType from type '{0}'", type.FullName());
    switch (type.base) {
        case AdminParameterType::Base::Enum: {
            // Neither trimmed nor matched without regard to case, unlike Bool below.
            const auto found = std::ranges::find(type.enumNames, text);
            if (found == type.enumNames.end()) return std::nullopt;
            // This is the position in enumNames, not the enumerator's numeric value. With names
            // "Low" and "High", "High" gives 1, and Traits::From looks up entry 1 of AdminEnum's
            // values to get the enumerator back.
            return AdminArgument(static_cast<int>(found - type.enumNames.begin()));
        }
        case AdminParameterType::Base::Bool: {
            const std::string_view word = Trimmed(text);
            if (EqualsIgnoringCase(word, "true")) return AdminArgument(true);
            if (EqualsIgnoringCase(word, "false")) return AdminArgument(false);
            return std::nullopt;
        }
        case AdminParameterType::Base::Int:
            if (const auto value = Number<int>(text)) return AdminArgument(*value);
            return std::nullopt;
        case AdminParameterType::Base::Float:
            if (const auto value = Number<float>(text)) return AdminArgument(*value);
            return std::nullopt;
        case AdminParameterType::Base::Double:
            if (const auto value = Number<double>(text)) return AdminArgument(*value);
            return std::nullopt;
        case AdminParameterType::Base::String:
            // Kept exactly as typed, blanks included; an empty text converts to an empty string.
            return AdminArgument(std::string(text));
    }
    return std::nullopt;
}

namespace admin_detail {

// With "{}" fmt writes the shortest text that reads back as the same value, so 0.1f shows as "0.1"
// and not with the digits of its widening to double.
std::string Traits<float>::Text(float value) {
    return fmt::format("{}", value);
}

std::string Traits<double>::Text(double value) {
    return fmt::format("{}", value);
}

}  // namespace admin_detail

// Keeps the address of `method`, which must therefore outlive the row.
DebugMethodInfo::DebugMethodInfo(const AdminMethod& method, std::string_view customName,
                                 std::string_view tabKind)
    : Name(customName.empty() ? method.methodName : std::string(customName)),
      Method(&method),
      TabKind(tabKind) {}

void AdminMethodHolders::Add(std::string name, std::vector<AdminMethod> methods) {
    const auto same = std::ranges::find(m_Holders, name, &Holder::name);
    if (same != m_Holders.end()) {
        // The holder keeps its place in the order, but its old methods are destroyed. Rows built
        // earlier still point at those, so call MethodInfos again after a replacement.
        same->methods = std::move(methods);
    } else {
        m_Holders.push_back({std::move(name), std::move(methods)});
    }
}

std::vector<DebugMethodInfo> AdminMethodHolders::MethodInfos() const {
    std::vector<DebugMethodInfo> infos;
    for (const Holder& holder : m_Holders) {
        // By reference, because each row stores the method's address; a copy made for the loop
        // would be gone after its pass.
        for (const AdminMethod& method : holder.methods) {
            infos.emplace_back(method, method.customName, method.tabKind);
        }
    }
    return infos;
}

}  // namespace quoffles
