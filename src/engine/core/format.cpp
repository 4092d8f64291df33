#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr int kWidestHole = 1000;

/// The text for "index[,width][:pattern]".
std::optional<std::string> FillHole(std::string_view hole, std::initializer_list<FormatArgument> arguments) {
    const std::size_t colon = hole.find(':');
    const std::vector<std::string> numbers = Split(hole.substr(0, colon), ',');
    const int index = ParseInt(numbers[0]).value_or(-1);
    const std::optional<int> width = numbers.size() == 1 ? 0 : ParseInt(numbers[1]);
    if (index < 0 || index >= std::ssize(arguments) || numbers.size() > 2) return std::nullopt;
    if (!width || *width < -kWidestHole || *width > kWidestHole) return std::nullopt;

    const std::string text = arguments.begin()[index].Text(colon == hole.npos ? "" : hole.substr(colon + 1));
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> ParseFraction(std::string_view text, const Culture& culture) {
    if (Contains(text, culture.groupSeparator)) return std::nullopt;
    std::string digits(text);
    std::ranges::replace(digits, culture.decimalSeparator, '.');
    return ParseNumber<Number>(digits);
}

}  // namespace

std::string FormatArguments(std::string_view text, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!text.empty()) {
        const std::size_t close = text.starts_with('{') ? text.find('}') : text.npos;
        const auto filled = close == text.npos ? std::nullopt : FillHole(text.substr(1, close - 1), arguments);
        if (filled) {
            result += *filled;
            text.remove_prefix(close + 1);
        } else {
            result += text.front();
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ParseFraction<float>(text, culture);
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseFraction<double>(text, culture);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace engine
