#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "engine/base/geometry.h"
#include "engine/data/json.h"

// How C++ values turn into JSON and back. These have a form, and the first rule that fits holds:
//
// - A type with `static T FromJsonForm(const Json&, JsonMode)` and `Json ToJsonForm() const`.
// - A record with `void Members(JsonMembers&)`; see json_members.h.
// - A type with `static T Parse(std::string_view)` and `std::string ToString() const`: a text.
// - bool, numbers, std::string, Blob, Guid, Timestamp, and Json itself, which passes through as it is.
// - An enumeration: its number, or its name if it has EnumNames.
// - std::optional, unique_ptr and shared_ptr: null when empty.
// - Vectors, deques, sets, std::array, Vec2, Vec3 and Vec2i: an array.
// - Maps, and `std::vector<std::pair<Key, T>>`, which keeps the order: an object.
//
// A type that is only ever read may lack ToJsonForm or ToString; writing it then throws. To give
// somebody else's type a form, specialise JsonForm.

namespace quoffles {

class JsonMembers;

enum class JsonMode {
    /// For saves and replies. Unknown members are passed over, null counts as missing, and a number or
    /// a truth value may come as a text, or a text as a number.
    Lenient,
    /// For the files that we write by hand. Unknown and repeated members and wrong types are errors.
    Strict,
};

/// `static void Read(const Json&, T&, JsonMode)` and `static Json Write(const T&)`.
template <class T>
struct JsonForm;

/// An enumeration gets names from a function beside it (a friend, if it is nested in a class). Reading
/// then takes a listed name or a listed number and refuses any other.
///
///     constexpr auto EnumNames(Season) {
///         return std::to_array<EnumName<Season>>({{Season::Spring, "spring"}, {Season::Fall, "fall"}});
///     }
template <class Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

template <class T>
Json ToJson(const T& value) {
    return JsonForm<T>::Write(value);
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

namespace detail {

template <class T>
concept Nullable = std::same_as<T, std::optional<typename T::value_type>> ||
                   std::same_as<T, std::unique_ptr<typename T::element_type>> ||
                   std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept HasOwnJsonForm = requires(const Json& json) {
    { T::FromJsonForm(json, JsonMode::Strict) } -> std::same_as<T>;
};

template <class T>
concept HasMembers = requires(T& record, JsonMembers& members) { record.Members(members); };

template <class T>
concept HasTextForm = requires(std::string_view text) {
    { T::Parse(text) } -> std::same_as<T>;
};

template <class T>
concept Pairs = requires(T& entries) { entries.begin()->second; };

template <class T>
concept Collection = !HasOwnJsonForm<T> && !HasMembers<T> && !HasTextForm<T> && requires(T& items) {
    typename T::allocator_type;
    items.clear();
};

/// A value of any type to read into, so that the work around the reading is compiled only once.
class JsonTarget {
public:
    template <class T>
    explicit JsonTarget(T& value)
        : m_Value(&value),
          m_Read([](const Json& json, void* target, JsonMode mode) {
              JsonForm<T>::Read(json, *static_cast<T*>(target), mode);
          }),
          m_TakesNull(Nullable<T> || HasOwnJsonForm<T> || std::same_as<T, Json>) {}

    // Whatever the reading throws comes out as a JsonError, for the last two with a longer path.
    void Read(const Json& json, JsonMode mode) const;
    void ReadMember(std::string_view name, const Json& json, JsonMode mode) const;
    void ReadElement(std::size_t index, const Json& json, JsonMode mode) const;

private:
    void* m_Value;
    void (*m_Read)(const Json&, void*, JsonMode);
    bool m_TakesNull;
};

std::int64_t ReadInteger(const Json& json, JsonMode mode, std::int64_t min, std::int64_t max);
double ReadReal(const Json& json, JsonMode mode, double largest);
const Json::Array& ReadArray(const Json& json, std::size_t size);
/// The members of an object that stands for a map.
const Json::Object& ReadEntries(const Json& json, JsonMode mode);
std::string KeyText(const Json& key);
[[noreturn]] void ThrowUnknownName(const Json& json);
[[noreturn]] void ThrowReadOnly(const std::type_info& type);

template <class T, std::size_t Size>
struct FixedArrayForm {
    static void Read(const Json& json, T& items, JsonMode mode) {
        const Json::Array& elements = ReadArray(json, Size);
        for (unsigned i = 0; i < Size; ++i) JsonTarget(items[i]).ReadElement(i, elements[i], mode);
    }
    static Json Write(const T& items) {
        Json json = Json::Array();
        for (unsigned i = 0; i < Size; ++i) json.Append(ToJson(items[i]));
        return json;
    }
};

template <class T, auto Get>
struct NativeForm {
    static void Read(const Json& json, T& value, JsonMode) { value = (json.*Get)(); }
    static Json Write(const T& value) { return value; }
};

}  // namespace detail

/// Reads over `value`, so a record keeps the members that `json` lacks. Throws JsonError.
template <class T>
void ReadJsonInto(const Json& json, T& value, JsonMode mode = JsonMode::Lenient) {
    detail::JsonTarget(value).Read(json, mode);
}

/// Throws JsonError. Leniently, null gives `T{}`; ask for an optional to tell it from an empty record.
template <class T>
T FromJson(const Json& json, JsonMode mode = JsonMode::Lenient) {
    T value{};
    ReadJsonInto(json, value, mode);
    return value;
}

template <class T>
T FromJsonText(std::string_view text, JsonMode mode = JsonMode::Lenient) {
    return FromJson<T>(Json::Parse(text), mode);
}

template <>
struct JsonForm<Json> {
    static void Read(const Json& json, Json& value, JsonMode) { value = json; }
    static Json Write(const Json& value) { return value; }
};

template <>
struct JsonForm<bool> {
    static void Read(const Json& json, bool& value, JsonMode mode);
    static Json Write(bool value) { return value; }
};

template <>
struct JsonForm<std::string> {
    static void Read(const Json& json, std::string& value, JsonMode mode);
    static Json Write(const std::string& value) { return value; }
};

template <>
struct JsonForm<Blob> : detail::NativeForm<Blob, &Json::AsBlob> {};
template <>
struct JsonForm<Guid> : detail::NativeForm<Guid, &Json::AsGuid> {};
template <>
struct JsonForm<Timestamp> : detail::NativeForm<Timestamp, &Json::AsTimestamp> {};

template <std::integral T>
struct JsonForm<T> {
    static void Read(const Json& json, T& value, JsonMode mode) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) < 8, T, std::int64_t>>;
        const std::int64_t min = std::is_signed_v<T> ? Limits::min() : 0;
        value = static_cast<T>(detail::ReadInteger(json, mode, min, Limits::max()));
    }
    static Json Write(T value) { return value; }
};

template <std::floating_point T>
struct JsonForm<T> {
    static void Read(const Json& json, T& value, JsonMode mode) {
        value = static_cast<T>(detail::ReadReal(json, mode, std::numeric_limits<T>::max()));
    }
    static Json Write(T value) { return value; }
};

template <class Enum>
    requires std::is_enum_v<Enum>
struct JsonForm<Enum> {
    using Number = std::underlying_type_t<Enum>;

    static void Read(const Json& json, Enum& value, JsonMode mode) {
        if constexpr (requires { EnumNames(value); }) {
            for (const auto& [listed, name] : EnumNames(value)) {
                if (json.IsText() ? json.AsText() == name : json == Json(static_cast<Number>(listed))) {
                    value = listed;
                    return;
                }
            }
            detail::ThrowUnknownName(json);
        } else {
            static_assert(requires { Enum{Number()}; }, "Any number may arrive: use an enum class");
            value = Enum{FromJson<Number>(json, mode)};
        }
    }
    static Json Write(Enum value) {
        if constexpr (requires { EnumNames(value); }) {
            for (const auto& [listed, name] : EnumNames(value)) {
                if (listed == value) return name;
            }
        }
        return static_cast<Number>(value);
    }
};

template <detail::HasOwnJsonForm T>
struct JsonForm<T> {
    static void Read(const Json& json, T& value, JsonMode mode) { value = T::FromJsonForm(json, mode); }
    static Json Write(const T& value) {
        if constexpr (requires { value.ToJsonForm(); }) {
            return value.ToJsonForm();
        } else {
            detail::ThrowReadOnly(typeid(T));
        }
    }
};

template <class T>
    requires(detail::HasTextForm<T> && !detail::HasOwnJsonForm<T> && !detail::HasMembers<T>)
struct JsonForm<T> {
    static void Read(const Json& json, T& value, JsonMode mode) {
        value = T::Parse(FromJson<std::string>(json, mode));
    }
    static Json Write(const T& value) {
        if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            detail::ThrowReadOnly(typeid(T));
        }
    }
};

template <detail::Nullable T>
struct JsonForm<T> {
    using Value = std::remove_cvref_t<decltype(*std::declval<T>())>;

    static void Read(const Json& json, T& value, JsonMode mode) {
        if (json.IsNull()) {
            value.reset();
        } else if constexpr (requires { value.emplace(Value()); }) {
            value.emplace(FromJson<Value>(json, mode));
        } else {
            value = std::make_unique<Value>(FromJson<Value>(json, mode));
        }
    }
    static Json Write(const T& value) { return value ? ToJson<Value>(*value) : Json(); }
};

template <class T, std::size_t Size>
struct JsonForm<std::array<T, Size>> : detail::FixedArrayForm<std::array<T, Size>, Size> {};

template <glm::length_t Size, class T>
struct JsonForm<glm::vec<Size, T>> : detail::FixedArrayForm<glm::vec<Size, T>, Size> {};

template <detail::Collection T>
    requires(!detail::Pairs<T>)
struct JsonForm<T> {
    static void Read(const Json& json, T& items, JsonMode mode) {
        items.clear();
        std::size_t index = 0;
        for (const Json& element : json.AsArray()) {
            typename T::value_type item{};
            detail::JsonTarget(item).ReadElement(index++, element, mode);
            items.insert(items.end(), std::move(item));
        }
    }
    static Json Write(const T& items) {
        Json json = Json::Array();
        for (const auto& item : items) json.Append(ToJson<typename T::value_type>(item));
        return json;
    }
};

template <detail::Collection T>
    requires detail::Pairs<T>
struct JsonForm<T> {
    static void Read(const Json& json, T& entries, JsonMode mode) {
        entries.clear();
        for (const auto& [name, member] : detail::ReadEntries(json, mode)) {
            std::remove_const_t<typename T::value_type::first_type> key{};
            typename T::value_type::second_type value{};
            // A name is a text even when the key is a number.
            detail::JsonTarget(key).ReadMember(name, name, JsonMode::Lenient);
            detail::JsonTarget(value).ReadMember(name, member, mode);
            if constexpr (requires { typename T::mapped_type; }) {
                entries.insert_or_assign(std::move(key), std::move(value));
            } else {
                entries.emplace_back(std::move(key), std::move(value));
            }
        }
    }
    static Json Write(const T& entries) {
        Json::Object members;
        for (const auto& [key, value] : entries)
            members.emplace_back(detail::KeyText(ToJson(key)), ToJson(value));
        return members;
    }
};

}  // namespace quoffles
