/*
 * Holds a value in a variant and gives typed access to it, with errors that name the place of the
 * fault. GetType casts the variant's index to Type, so the two lists must keep the same order. The
 * As methods try the conversions they allow and otherwise end in Expect, which throws what
 * Mismatch builds. Find is the one lookup by name, on which operator[] and Set rest.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/data/encoding.h"

namespace quoffles {

JsonError::JsonError(const std::string& problem, const std::string& path)
    : FormatError(path.empty() ? problem : path + ": " + problem), m_Problem(problem), m_Path(path) {}

JsonError JsonError::InMember(std::string_view name) const {
    return Inside(std::string(name));
}

JsonError JsonError::InElement(std::size_t index) const {
    return Inside(fmt::format("[{}]", index));
}

// The path grows from the inside out, one step a level: "price" in element 3 becomes "[3].price",
// while "[3]" in member "ids" becomes "ids[3]", without a dot.
JsonError JsonError::Inside(std::string step) const {
    if (!m_Path.empty() && !m_Path.starts_with('[')) step += '.';
    return JsonError(m_Problem, step + m_Path);
}

Json::Json() = default;
Json::Json(double value) : m_Value(value) {}
// Goes through the shortest text that gives back the float, since widening 0.1f directly would
// yield 0.10000000149011612.
Json::Json(float value) : Json(ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}
Json::Json(std::string text) : m_Value(std::move(text)) {}
Json::Json(Array elements) : m_Value(std::move(elements)) {}
Json::Json(Object members) : m_Value(std::move(members)) {}
Json::Json(Blob blob) : m_Value(std::move(blob)) {}
Json::Json(Guid id) : m_Value(id) {}
Json::Json(Timestamp moment) : m_Value(moment) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both take the value out first, since it may lie inside this one: `json = json["data"]`.
Json& Json::operator=(const Json& other) {
    // A copy that fails throws before this value is touched.
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    auto value = std::move(other.m_Value);
    m_Value = std::move(value);
    return *this;
}

template <class T>
const T& Json::Expect(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&m_Value)) return *value;
    throw Mismatch(expected);
}

JsonError Json::Mismatch(std::string_view expected) const {
    const auto found = [this]() -> std::string {
        switch (GetType()) {
            case Type::Text:
                return "a text";
            case Type::Array:
                return "an array";
            case Type::Object:
                return "an object";
            case Type::Blob:
                return "binary data";
            default:
                return Dump();
        }
    };
    return JsonError(fmt::format("expected {}, found {}", expected, found()));
}

bool Json::IsWideInteger() const {
    const auto* integer = std::get_if<Integer>(&m_Value);
    return integer && integer->wide;
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw Mismatch("a whole number of 32 bits");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    const auto* real = std::get_if<double>(&m_Value);
    // 3.0 passes as 3, but 2.5 falls through to the error below. NaN fails the first comparison,
    // and the bound stops infinity and other values whose cast would be undefined.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    return Expect<Integer>("a whole number").value;
}

double Json::AsDouble() const {
    if (const auto* integer = std::get_if<Integer>(&m_Value)) return static_cast<double>(integer->value);
    return Expect<double>("a number");
}

const std::string& Json::AsText() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("an array");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

Blob Json::AsBlob() const {
    if (const auto* id = std::get_if<Guid>(&m_Value)) return {id->ToStorage()};
    // A text that is not Base64 falls through to Expect, which reports it as a text.
    if (auto bytes = IsText() ? FromBase64(AsText()) : std::nullopt) return {std::move(*bytes)};
    return Expect<Blob>("binary data");
}

Guid Json::AsGuid() const {
    try {
        if (IsText()) return Guid::Parse(AsText());
    } catch (const FormatError& error) {
        // Only a JsonError can take on a path on its way out, so the parser's error is turned into
        // one.
        throw JsonError(error.what());
    }
    return Expect<Guid>("an identifier");
}

Timestamp Json::AsTimestamp() const {
    return IsNumber() ? Timestamp{AsInt64()} : Expect<Timestamp>("a date and time");
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    const Object& members = AsObject();
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Object::value_type::first);
    return found == members.rend() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::operator[](std::string_view name) const {
    // This one null outlives the call, so lookups can be chained: json["a"]["b"] is null even when
    // "a" is missing.
    static const Json kNull;
    const Json* member = Find(name);
    return member ? *member : kNull;
}

void Json::Set(std::string_view name, Json value) {
    if (IsNull()) m_Value = Object();
    // Find also returns null for a value that is no object; AsObject then throws. Of repeated
    // members only the last is replaced.
    if (Json* member = Find(name)) {
        *member = std::move(value);
    } else {
        AsObject().emplace_back(name, std::move(value));
    }
}

void Json::Remove(std::string_view name) {
    // Erases every member of that name, where Set changes one. A null throws here instead of
    // becoming an object.
    std::erase_if(AsObject(), [name](const auto& member) { return member.first == name; });
}

void Json::Append(Json element) {
    if (IsNull()) m_Value = Array();
    AsArray().push_back(std::move(element));
}

bool Json::operator==(const Json& other) const {
    // Mixed kinds meet as doubles, so 1 equals 1.0; two integers are compared exactly and without
    // regard to `wide`.
    if (IsNumber() && other.IsNumber() && GetType() != other.GetType()) return AsDouble() == other.AsDouble();
    return m_Value == other.m_Value;
}

}  // namespace quoffles
