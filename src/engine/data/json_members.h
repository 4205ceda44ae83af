#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/json_form.h"

namespace quoffles {

/// A record lists its members once, and the list serves both reading and writing:
///
///     struct Order : Offer {
///         std::string kind;
///         std::vector<NKind> goods;
///         std::optional<int> endTime;
///
///         void Members(JsonMembers& m) {
///             Offer::Members(m);
///             m.Required("kind", kind);
///             m("goods", goods);
///             m.OmitIfNull("end_time", endTime);
///         }
///     };
///
///     const auto order = FromJsonText<Order>(text);
///     const std::string saved = ToJsonText(order);
///
/// Members are written in the order listed. One that the JSON lacks keeps the value that it has.
/// json_form.h tells which types a member can have.
class JsonMembers {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (IsReading()) {
            Read(name, detail::JsonTarget(value));
        } else {
            Write(name, ToJson(value));
        }
    }

    /// Reading fails when the member is missing or null.
    template <class T>
    void Required(std::string_view name, T& value) {
        if (IsReading()) Demand(name);
        (*this)(name, value);
    }

    /// An empty optional or pointer is left out, where it would otherwise be written as null.
    template <class T>
    void OmitIfNull(std::string_view name, T& value) {
        if (IsReading() || value) (*this)(name, value);
    }

    /// Left out while it equals `T{}`: zero, false, empty.
    template <class T>
    void OmitIfDefault(std::string_view name, T& value) {
        if (IsReading() || !(value == T{})) (*this)(name, value);
    }

    /// An empty text or container is written as null.
    template <class T>
    void NullIfEmpty(std::string_view name, T& value) {
        if (IsReading() || !value.empty()) {
            (*this)(name, value);
        } else {
            Write(name, nullptr);
        }
    }

    /// An enumeration that has names, written as its number all the same.
    template <class Enum>
    void AsNumber(std::string_view name, Enum& value) {
        if (IsReading()) {
            (*this)(name, value);
        } else {
            Write(name, static_cast<std::underlying_type_t<Enum>>(value));
        }
    }

    /// A value that follows from the others: written, and passed over when read.
    template <class T>
    void Computed(std::string_view name, const T& value) {
        if (IsReading()) {
            Take(name);
        } else {
            Write(name, ToJson(value));
        }
    }

    /// For a list that ends with checks or derived values. What it throws is given the record's path.
    bool IsReading() const { return m_Source != nullptr; }

private:
    template <class>
    friend struct JsonForm;

    using List = void (*)(void* record, JsonMembers&);

    JsonMembers() = default;
    static void ReadRecord(const Json& json, void* record, List list, JsonMode mode);
    static Json WriteRecord(void* record, List list);

    const Json* Take(std::string_view name);
    void Demand(std::string_view name);
    void Read(std::string_view name, detail::JsonTarget target);
    void Write(std::string_view name, Json value);
    void RefuseUntaken() const;

    const Json::Object* m_Source = nullptr;
    JsonMode m_Mode = JsonMode::Lenient;
    std::vector<bool> m_Taken;  ///< By the source's members; kept in strict mode only.
    Json::Object m_Written;
};

template <class T>
    requires(detail::HasMembers<T> && !detail::HasOwnJsonForm<T>)
struct JsonForm<T> {
    static void Read(const Json& json, T& record, JsonMode mode) {
        JsonMembers::ReadRecord(json, &record, List, mode);
    }
    // A list changes nothing while it writes.
    static Json Write(const T& record) { return JsonMembers::WriteRecord(const_cast<T*>(&record), List); }

private:
    static void List(void* record, JsonMembers& members) { static_cast<T*>(record)->Members(members); }
};

}  // namespace quoffles
