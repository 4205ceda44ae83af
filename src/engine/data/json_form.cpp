/*
 * Does the part of reading from JSON that needs no templates: lenient conversions, range checks
 * and the path in errors. A JsonTarget calls the reader for its type, which may read nested values
 * through further targets, and an error on its way out gains one step at each level. The templates
 * in the header supply the limits and sizes.
 */
#include "engine/data/json_form.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/base/type_name.h"

namespace quoffles {
namespace {

/// The number in a text, where the mode allows for one; otherwise nothing.
std::optional<Json> NumberInText(const Json& json, JsonMode mode) {
    if (mode == JsonMode::Strict || !json.IsText()) return std::nullopt;
    // Whole numbers come first, since a double would round a large one such as 9007199254740993.
    if (const auto whole = ParseNumber<std::int64_t>(json.AsText())) return *whole;
    if (const auto real = ParseNumber<double>(json.AsText())) return *real;
    return std::nullopt;
}

}  // namespace

void JsonForm<bool>::Read(const Json& json, bool& value, JsonMode mode) {
    if (mode == JsonMode::Lenient && json.IsNumber()) {
        value = json.AsDouble() != 0;
    } else if (mode == JsonMode::Lenient && json.IsText()) {
        value = EqualsIgnoringCase(json.AsText(), "true");
        if (!value && !EqualsIgnoringCase(json.AsText(), "false")) throw json.Mismatch("true or false");
    } else {
        value = json.AsBool();
    }
}

void JsonForm<std::string>::Read(const Json& json, std::string& value, JsonMode mode) {
    value = mode == JsonMode::Lenient && (json.IsNumber() || json.IsBool()) ? json.Dump() : json.AsText();
}

namespace detail {

void JsonTarget::Read(const Json& json, JsonMode mode) const {
    // Returns without touching the target, so a value set beforehand survives; targets that take
    // null themselves go on.
    if (json.IsNull() && mode == JsonMode::Lenient && !m_TakesNull) return;
    try {
        m_Read(json, m_Value, mode);
    } catch (const JsonError&) {
        // Passes on unchanged; the handler below would fold the path into the problem text.
        throw;
    } catch (const std::exception& error) {
        throw JsonError(error.what());
    }
}

void JsonTarget::ReadMember(std::string_view name, const Json& json, JsonMode mode) const {
    try {
        Read(json, mode);
    } catch (const JsonError& error) {
        throw error.InMember(name);
    }
}

void JsonTarget::ReadElement(std::size_t index, const Json& json, JsonMode mode) const {
    try {
        Read(json, mode);
    } catch (const JsonError& error) {
        throw error.InElement(index);
    }
}

std::int64_t ReadInteger(const Json& json, JsonMode mode, std::int64_t min, std::int64_t max) {
    // Recurses once at most, as the result is a number and no text. For an unsigned byte, "300"
    // then fails with "expected a number from 0 to 255, found 300".
    if (const auto number = NumberInText(json, mode)) return ReadInteger(*number, mode, min, max);
    const std::int64_t value = json.AsInt64();
    if (value < min || value > max) throw json.Mismatch(fmt::format("a number from {} to {}", min, max));
    return value;
}

double ReadReal(const Json& json, JsonMode mode, double largest) {
    if (const auto number = NumberInText(json, mode)) return ReadReal(*number, mode, largest);
    // The shortest text of the largest float lies a little above it.
    constexpr double kSlack = 1 + 1e-7;
    const double value = json.AsDouble();
    // Dividing keeps the arithmetic finite, where multiplying the largest double would overflow.
    // The negated test also refuses NaN. For a float, 3.4028235e38 passes here and the clamp
    // brings it down to the largest float.
    if (!(std::abs(value) / kSlack <= largest)) throw JsonError("the number is out of range");
    return std::clamp(value, -largest, largest);
}

const Json::Array& ReadArray(const Json& json, std::size_t size) {
    const Json::Array& elements = json.AsArray();
    if (elements.size() != size) {
        throw JsonError(fmt::format("expected {} elements, found {}", size, elements.size()));
    }
    return elements;
}

const Json::Object& ReadEntries(const Json& json, JsonMode mode) {
    if (mode == JsonMode::Strict) {
        // The views point into the names held by `json`, which outlive the set.
        std::unordered_set<std::string_view> names;
        for (const auto& [name, value] : json.AsObject()) {
            if (!names.insert(name).second) throw JsonError("repeated member").InMember(name);
        }
    }
    return json.AsObject();
}

std::string KeyText(const Json& key) {
    // An identifier is no text, number or truth value, so the reading below would refuse it; a key
    // of 7 becomes "7" there.
    if (key.GetType() == Json::Type::Guid) return key.AsGuid().ToString();
    return FromJson<std::string>(key);
}

void ThrowUnknownName(const Json& json) {
    throw JsonError("unknown value " + json.Dump());
}

void ThrowReadOnly(const std::type_info& type) {
    // As a std::logic_error it passes by handlers that catch only JsonError.
    throw std::logic_error("Writing " + TypeName(type) + " as JSON is not implemented");
}

}  // namespace detail
}  // namespace quoffles
