#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/culture.h"
#include "engine/core/enum.h"

// Text for people to read, in the current culture unless another is given. A number's pattern is one of:
//
//     ""          at most 7 significant digits for a float and 15 for a double, no trailing zeros
//     "F1", "N0"  that many decimals (2 by default); N also groups thousands
//     "P0"        the same as a percentage
//     "D2", "X4"  an integer of at least that many decimal or hexadecimal digits
//     "00", "0.0", "#,0.##"  a picture: 0 is a digit that always shows, # one that shows if it matters, and a comma
//                 groups thousands; text around the picture is kept
//
// Halves round away from zero.
namespace engine {

std::string FormatInteger(std::int64_t value, std::string_view pattern, const Culture& culture);

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToText(T value, std::string_view pattern = {}, const Culture& culture = Culture::Current()) {
    return FormatInteger(static_cast<std::int64_t>(value), pattern, culture);
}
std::string ToText(float value, std::string_view pattern = {}, const Culture& culture = Culture::Current());
std::string ToText(double value, std::string_view pattern = {}, const Culture& culture = Culture::Current());

/// "True" or "False".
std::string ToText(std::same_as<bool> auto value) {
    return value ? "True" : "False";
}

std::string ToText(std::same_as<char> auto value) {
    return {value};
}

inline std::string ToText(std::string_view text) {
    return std::string(text);
}

/// The member's name; the number for an enum that was not declared with `ENGINE_ENUM`.
template <class E>
    requires std::is_enum_v<E>
std::string ToText(E value) {
    if constexpr (NamedEnum<E>) {
        return EnumName(value);
    } else {
        return ToText(static_cast<int>(value));
    }
}

/// Dates, time spans and whatever else can write itself.
template <class T, class... Pattern>
auto ToText(const T& value, const Pattern&... pattern) -> decltype(std::string(value.ToString(pattern...))) {
    return value.ToString(pattern...);
}

/// A view of one argument of `Format`.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value) : value_(&value), write_(&Write<T>) {}

    std::string Text(std::string_view pattern) const { return write_(value_, pattern); }

private:
    template <class T>
    static std::string Write(const void* address, std::string_view pattern) {
        const T& value = *static_cast<const T*>(address);
        if constexpr (requires { ToText(value, pattern); }) {
            return ToText(value, pattern);
        } else {
            return ToText(value);
        }
    }

    const void* value_;
    std::string (*write_)(const void*, std::string_view);
};

std::string FormatArguments(std::string_view text, std::initializer_list<FormatArgument> arguments);

/// Fills the holes `{0}`, `{1:00}` and `{2,5}` (padded to a width) of a text; `{{` and `}}` are braces. Texts come from
/// translators and title data, so a hole that is malformed or has no argument simply stays as it is.
template <class... Values>
std::string Format(std::string_view text, const Values&... values) {
    return FormatArguments(text, {FormatArgument(values)...});
}

// The whole text must be the value, but for white space around it. Out of range gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Finite numbers only, without group separators.
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
