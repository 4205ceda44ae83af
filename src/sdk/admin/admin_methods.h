#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/text.h"

namespace quoffles {

// The admin panel lists admin methods by holder. A holder is a group of free functions that registers
// itself at launch (AdminMethodHolders); each method says under which label and on which tab it shows,
// and what its parameters take, so that the panel can offer a widget for each:
//
//     holders.Add("DebugOptions", {
//         AdminMethod::Of("AddPuzzle", "AddPuzzle (null kind for random)", "ExtraPacks", {"kind"},
//         &AddPuzzle),
//     });
//
// A method that returns a value takes exactly one parameter. Called with that parameter absent it changes
// nothing and returns what the widget should show, which fills the widget when the row is built.

/// What a parameter takes: the type's name is what its text field shows beside the parameter's name.
struct AdminParameterType {
    enum class Base { Bool, Int, Float, Double, String, Enum };

    Base base = Base::String;
    /// It may be absent.
    bool nullable = false;
    /// An enumeration's own name, and its values' names in declaration order.
    std::string enumName;
    std::vector<std::string> enumNames;

    /// "Boolean", "Int32", "Single", "Double", "String", or the enumeration's name; "Nullable`1" for any
    /// type that may be absent.
    std::string ShortName() const;
    /// As ShortName, with what a nullable type wraps: "Nullable`1[Int32]".
    std::string FullName() const;
    bool IsEnum() const { return base == Base::Enum; }
    bool IsBool() const { return base == Base::Bool; }
};

/// A parameter's value after its text was converted; monostate is an absent value.
using AdminArgument = std::variant<std::monostate, bool, int, float, double, std::string>;

/// Turns the text of a widget into a value of the type; an enumeration becomes the index of its name, which
/// must match exactly. Nothing when the text does not convert. A nullable type takes what it wraps, and
/// that is logged.
std::optional<AdminArgument> TryChangeType(std::string_view text, const AdminParameterType& type);

/// The names and values of an enumeration that admin methods take. Specialise it beside the enumeration.
template <class E>
struct AdminEnum;
//     template <> struct AdminEnum<Orientation> {
//         static constexpr std::string_view name = "ScreenOrientation";
//         static constexpr std::array<std::pair<Orientation, std::string_view>, 2> values = {...};
//     };

namespace admin_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Inner = T;
};

template <class T>
struct Traits;

template <>
struct Traits<bool> {
    static AdminParameterType Type() { return {.base = AdminParameterType::Base::Bool}; }
    static bool From(const AdminArgument& a) { return std::holds_alternative<bool>(a) && std::get<bool>(a); }
    static std::string Text(bool value) { return TrueOrFalse(value); }
};
template <>
struct Traits<int> {
    static AdminParameterType Type() { return {.base = AdminParameterType::Base::Int}; }
    static int From(const AdminArgument& a) { return std::holds_alternative<int>(a) ? std::get<int>(a) : 0; }
    static std::string Text(int value) { return std::to_string(value); }
};
template <>
struct Traits<float> {
    static AdminParameterType Type() { return {.base = AdminParameterType::Base::Float}; }
    static float From(const AdminArgument& a) {
        return std::holds_alternative<float>(a) ? std::get<float>(a) : 0;
    }
    static std::string Text(float value);
};
template <>
struct Traits<double> {
    static AdminParameterType Type() { return {.base = AdminParameterType::Base::Double}; }
    static double From(const AdminArgument& a) {
        return std::holds_alternative<double>(a) ? std::get<double>(a) : 0;
    }
    static std::string Text(double value);
};
template <>
struct Traits<std::string> {
    static AdminParameterType Type() { return {.base = AdminParameterType::Base::String}; }
    static std::string From(const AdminArgument& a) {
        return std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::string();
    }
    static std::string Text(const std::string& value) { return value; }
};
template <class E>
    requires std::is_enum_v<E>
struct Traits<E> {
    static AdminParameterType Type() {
        AdminParameterType type{.base = AdminParameterType::Base::Enum,
                                .enumName = std::string(AdminEnum<E>::name)};
        for (const auto& [value, name] : AdminEnum<E>::values) type.enumNames.emplace_back(name);
        return type;
    }
    /// An absent value is the enumeration's zero.
    static E From(const AdminArgument& a) {
        if (!std::holds_alternative<int>(a)) return E{};
        const auto index = static_cast<std::size_t>(std::get<int>(a));
        return index < AdminEnum<E>::values.size() ? AdminEnum<E>::values[index].first : E{};
    }
    static std::string Text(E value) {
        for (const auto& [each, name] : AdminEnum<E>::values) {
            if (each == value) return std::string(name);
        }
        return std::to_string(static_cast<long long>(value));
    }
};
template <class T>
struct Traits<std::optional<T>> {
    static AdminParameterType Type() {
        AdminParameterType type = Traits<T>::Type();
        type.nullable = true;
        return type;
    }
    static std::optional<T> From(const AdminArgument& a) {
        if (std::holds_alternative<std::monostate>(a)) return std::nullopt;
        return Traits<T>::From(a);
    }
    static std::optional<std::string> Text(const std::optional<T>& value) {
        if (!value) return std::nullopt;
        return Traits<T>::Text(*value);
    }
};

template <class T>
using Plain = std::remove_cvref_t<T>;

}  // namespace admin_detail

/// One of a holder's admin methods.
struct AdminMethod {
    struct Parameter {
        std::string name;
        AdminParameterType type;
    };

    /// The function's own name, the row's label (empty: the name) and the key of its tab ("" is the default).
    std::string methodName;
    std::string customName;
    std::string tabKind;
    std::vector<Parameter> parameters;
    bool returnsValue = false;
    /// Takes one argument for each parameter; gives the text of what it returns, or nothing.
    std::function<std::optional<std::string>(std::span<const AdminArgument>)> invoke;

    template <class R, class... Args>
    static AdminMethod Of(std::string methodName, std::string customName, std::string tabKind,
                          std::array<std::string_view, sizeof...(Args)> names, R (*function)(Args...)) {
        static_assert(std::is_void_v<R> || sizeof...(Args) == 1,
                      "an admin method that returns a value takes exactly one parameter");
        AdminMethod method{
            std::move(methodName), std::move(customName), std::move(tabKind), {}, !std::is_void_v<R>};
        std::size_t index = 0;
        ((method.parameters.push_back(
             {std::string(names[index++]), admin_detail::Traits<admin_detail::Plain<Args>>::Type()})),
         ...);
        method.invoke = [function](std::span<const AdminArgument> arguments) -> std::optional<std::string> {
            return Call(function, arguments, std::index_sequence_for<Args...>());
        };
        return method;
    }

private:
    template <class R, class... Args, std::size_t... I>
    static std::optional<std::string> Call(R (*function)(Args...), std::span<const AdminArgument> arguments,
                                           std::index_sequence<I...>) {
        const auto argument = [&](std::size_t i) -> const AdminArgument& {
            static const AdminArgument absent;
            return i < arguments.size() ? arguments[i] : absent;
        };
        if constexpr (std::is_void_v<R>) {
            function(admin_detail::Traits<admin_detail::Plain<Args>>::From(argument(I))...);
            return std::nullopt;
        } else {
            return admin_detail::Traits<admin_detail::Plain<R>>::Text(
                function(admin_detail::Traits<admin_detail::Plain<Args>>::From(argument(I))...));
        }
    }
};

/// A row of the admin panel: the label that it shows, its method and its tab.
struct DebugMethodInfo {
    DebugMethodInfo(const AdminMethod& method, std::string_view customName, std::string_view tabKind);

    std::string Name;
    const AdminMethod* Method;
    std::string TabKind;
};

/// The holders of admin methods, in the order they joined at launch. It lasts as long as the run.
class AdminMethodHolders {
public:
    struct Holder {
        std::string name;
        std::vector<AdminMethod> methods;
    };

    /// A second holder of the same name replaces the first.
    void Add(std::string name, std::vector<AdminMethod> methods);
    const std::vector<Holder>& All() const { return m_Holders; }
    /// The rows of every holder's methods, in order.
    std::vector<DebugMethodInfo> MethodInfos() const;

private:
    std::vector<Holder> m_Holders;
};

}  // namespace quoffles
