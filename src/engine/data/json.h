#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/calendar.h"
#include "engine/data/guid.h"

namespace quoffles {

/// Says what is wrong and where: "[3].price: expected a whole number, found true".
class JsonError : public FormatError {
public:
    explicit JsonError(const std::string& problem, const std::string& path = {});

    /// The same fault, seen from the object or the array that holds the value.
    JsonError InMember(std::string_view name) const;
    JsonError InElement(std::size_t index) const;

    const std::string& Problem() const { return m_Problem; }
    const std::string& Path() const { return m_Path; }

private:
    JsonError Inside(std::string step) const;

    std::string m_Problem;
    std::string m_Path;
};

/// Bytes that are no text.
struct Blob {
    Bytes bytes;

    bool operator==(const Blob&) const = default;
};

/// A JSON value. Objects keep their members in order. To read or write a record, use json_members.h.
///
///     Json reply = Json::Object{{"action", "get"}, {"ids", Json::Array{1, 2}}};
///     if (Json::Parse(text)["action"] == "get") ...
///
/// It can also hold what only BSON tells apart. As JSON text a Blob is Base64, a Guid its text and a
/// Timestamp its milliseconds, and each reads back from that form.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    enum class Type { Null, Bool, Integer, Real, Text, Array, Object, Blob, Guid, Timestamp };

    /// How deep arrays and objects from outside may nest.
    static constexpr int kMaxDepth = 64;

    Json();
    Json(std::nullptr_t) : Json() {}
    template <std::same_as<bool> T>
    Json(T value) : m_Value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : m_Value(Integer{static_cast<std::int64_t>(value), sizeof(T) > 4}) {
        if (!std::in_range<std::int64_t>(value)) throw JsonError("the number is too large");
    }
    Json(double value);
    /// Stays as short as it was written: 0.1f is 0.1.
    Json(float value);
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(Array elements);
    Json(Object members);
    Json(Blob blob);
    Json(Guid id);
    Json(Timestamp moment);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws JsonError.
    static Json Parse(std::string_view text);
    /// Without white space. Ill-formed UTF-8 is replaced, and a number that is not finite becomes null.
    std::string Dump() const;
    /// One member or element a line, indented by two blanks.
    std::string DumpIndented() const;

    Type GetType() const { return static_cast<Type>(m_Value.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    bool IsNumber() const { return GetType() == Type::Integer || GetType() == Type::Real; }
    bool IsText() const { return GetType() == Type::Text; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }
    /// Whether an integer came from a 64-bit type, however small it is. BSON keeps that.
    bool IsWideInteger() const;

    // These throw JsonError for a value of another type. A whole number serves as either kind of number.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsText() const [[clang::lifetimebound]];
    const Array& AsArray() const [[clang::lifetimebound]];
    Array& AsArray() [[clang::lifetimebound]];
    const Object& AsObject() const [[clang::lifetimebound]];
    Object& AsObject() [[clang::lifetimebound]];
    Blob AsBlob() const;
    Guid AsGuid() const;
    Timestamp AsTimestamp() const;

    /// The member of that name (the last, if there are several), or null, also when this is no object.
    const Json* Find(std::string_view name) const [[clang::lifetimebound]];
    Json* Find(std::string_view name) [[clang::lifetimebound]];
    /// Like Find, with the JSON null for a missing member.
    const Json& operator[](std::string_view name) const [[clang::lifetimebound]];

    /// Replaces the member, or adds it at the end. A null becomes an object first.
    void Set(std::string_view name, Json value);
    void Remove(std::string_view name);
    /// A null becomes an array first.
    void Append(Json element);

    /// The error for finding this value where `expected` ("a list of prizes") should be. It never
    /// quotes a text, which may be a secret.
    JsonError Mismatch(std::string_view expected) const;

    /// Numbers compare by value, and the order of members counts.
    bool operator==(const Json& other) const;

private:
    struct Integer {
        std::int64_t value;
        bool wide;

        bool operator==(const Integer& other) const { return value == other.value; }
    };

    template <class T>
    const T& Expect(std::string_view expected) const;

    std::variant<std::monostate, bool, Integer, double, std::string, Array, Object, Blob, Guid, Timestamp>
        m_Value;
};

}  // namespace quoffles
