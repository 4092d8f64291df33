#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 19;
constexpr int kDefaultDecimals = 2;
constexpr int kMostPatternDigits = 99;
/// 0.0001 is still written out; anything smaller gets an exponent.
constexpr int kSmallestPlainExponent = -4;

/// A number as decimal digits. Rounding these, not the binary value, makes 2.675f show as 2.68.
struct Decimal {
    bool negative = false;
    /// Without leading or trailing zeros; empty for zero.
    std::string digits;
    /// How many places the point lies right of the first digit's left edge.
    int point = 0;

    static Decimal Of(std::int64_t value) {
        std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
        const int point = static_cast<int>(digits.size());
        return Decimal{value < 0, std::move(digits), point}.Trimmed();
    }

    static Decimal Of(double value, int significantDigits) {
        const std::vector<std::string> parts =
            Split(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1), 'e');
        return Decimal{value < 0, Replace(parts[0], ".", ""), std::stoi(parts[1]) + 1}.Trimmed();
    }

    Decimal Trimmed() const {
        const std::size_t last = digits.find_last_not_of('0');
        return last == std::string::npos ? Decimal() : Decimal{negative, digits.substr(0, last + 1), point};
    }

    char DigitAt(int index) const {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    Decimal Rounded(int decimals) const {
        const int kept = point + decimals;
        Decimal result{negative, digits.substr(0, static_cast<std::size_t>(std::max(kept, 0))), point};
        if (DigitAt(kept) < '5') return result.Trimmed();
        result.digits.erase(result.digits.find_last_not_of('9') + 1);
        if (result.digits.empty()) return {negative, "1", point + 1};
        ++result.digits.back();
        return result;
    }

    Decimal Percent() const { return Decimal{negative, digits, point + 2}.Trimmed(); }
};

struct Layout {
    int wholeDigits = 1;
    int fewestDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

std::string Write(const Decimal& exact, const Layout& layout, const Culture& culture) {
    const Decimal number = exact.Rounded(layout.mostDecimals);
    std::string text = std::string(number.negative ? "-" : "").append(layout.prefix);
    for (int place = std::max(number.point, layout.wholeDigits); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        if (layout.grouped && place > 1 && place % 3 == 1) text += culture.groupSeparator;
    }
    const int decimals = std::max(layout.fewestDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0) text += culture.decimalSeparator;
    for (int place = 0; place < decimals; ++place) text += number.DigitAt(number.point + place);
    return text.append(layout.suffix);
}

std::string WriteGeneral(const Decimal& number, int significantDigits, const Culture& culture) {
    const Layout plain{.mostDecimals = kMostPatternDigits};
    const int exponent = number.point - 1;
    if (exponent >= kSmallestPlainExponent && exponent < significantDigits) return Write(number, plain, culture);
    return fmt::format("{}E{:+03}", Write({number.negative, number.digits, 1}, plain, culture), exponent);
}

std::string WritePicture(const Decimal& number, std::string_view pattern, const Culture& culture) {
    const std::size_t first = pattern.find_first_of("0#.");
    const std::size_t last = pattern.find_last_of("0#");
    if (last == pattern.npos) return std::string(pattern);
    const std::string_view picture = pattern.substr(first, last + 1 - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    const Layout layout{.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                        .fewestDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                        .mostDecimals = static_cast<int>(decimals.size()),
                        .grouped = Contains(whole, ','),
                        .prefix = pattern.substr(0, first),
                        .suffix = pattern.substr(last + 1)};
    return Write(Contains(pattern, '%') ? number.Percent() : number, layout, culture);
}

/// A letter and an optional count, such as "F1".
struct StandardPattern {
    /// In upper case; none for a picture.
    char32_t letter = 0;
    std::optional<int> count;

    explicit StandardPattern(std::string_view pattern) {
        if (pattern.empty()) pattern = "G";
        count = ParseInt(pattern.substr(1));
        const bool counted = count && *count >= 0 && *count <= kMostPatternDigits;
        if (pattern.size() == 1 || counted) letter = ToUpper(static_cast<char32_t>(pattern[0]));
    }
};

std::string WriteNumber(const Decimal& number, int significantDigits, std::string_view pattern,
                        const Culture& culture) {
    const StandardPattern standard(pattern);
    const int decimals = standard.count.value_or(kDefaultDecimals);
    Layout fixed{.fewestDecimals = decimals, .mostDecimals = decimals, .grouped = standard.letter != 'F'};
    switch (standard.letter) {
        case 'G': return WriteGeneral(number, significantDigits, culture);
        case 'D': return Write(number, {.wholeDigits = std::max(standard.count.value_or(1), 1)}, culture);
        case 'F':
        case 'N': return Write(number, fixed, culture);
        case 'P': return Write(number.Percent(), fixed, culture) + " %";
        default: return WritePicture(number, pattern, culture);
    }
}

std::string WriteReal(double value, int significantDigits, std::string_view pattern, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return WriteNumber(Decimal::Of(value, significantDigits), significantDigits, pattern, culture);
}

}  // namespace

std::string FormatInteger(std::int64_t value, std::string_view pattern, const Culture& culture) {
    if (pattern.empty()) return std::to_string(value);
    const StandardPattern standard(pattern);
    if (standard.letter != 'X') return WriteNumber(Decimal::Of(value), kIntegerDigits, pattern, culture);
    const std::string hex = PadLeft(fmt::format("{:x}", value), standard.count.value_or(0), '0');
    return pattern[0] == 'X' ? ToUpper(hex) : hex;
}

std::string ToText(float value, std::string_view pattern, const Culture& culture) {
    return WriteReal(value, kFloatDigits, pattern, culture);
}

std::string ToText(double value, std::string_view pattern, const Culture& culture) {
    return WriteReal(value, kDoubleDigits, pattern, culture);
}

}  // namespace engine
