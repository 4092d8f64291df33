#include "engine/core/date_pattern.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/core/time_span.h"

namespace engine::date_pattern {
namespace {

constexpr int kAbbreviationWidth = 3;

std::string ExpandStandard(char letter, const Culture& culture) {
    switch (letter) {
        case 'd': return std::string(culture.shortDatePattern);
        case 'D': return std::string(culture.longDatePattern);
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'g': return fmt::format("{} HH:mm", culture.shortDatePattern);
        case 'G': return fmt::format("{} HH:mm:ss", culture.shortDatePattern);
        case 'f': return fmt::format("{} HH:mm", culture.longDatePattern);
        case 'F': return fmt::format("{} HH:mm:ss", culture.longDatePattern);
        case 'm':
        case 'M': return std::string(culture.monthDayPattern);
        case 'y':
        case 'Y': return std::string(culture.yearMonthPattern);
        case 's': return "yyyy-MM-ddTHH:mm:ss";
        case 'u': return "yyyy-MM-dd HH:mm:ss'Z'";
        case 'o':
        case 'O': return "yyyy-MM-ddTHH:mm:ss.fffffffK";
        default: return {letter};
    }
}

}  // namespace

std::vector<Token> Tokenize(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<Token> tokens;
    for (std::size_t at = 0; at < pattern.size();) {
        const char symbol = pattern[at++];
        if (symbol == '\\' && at < pattern.size()) {
            tokens.push_back({pattern[at++], 0});
        } else if (symbol == '\'' || symbol == '"') {
            for (; at < pattern.size() && pattern[at] != symbol; ++at) tokens.push_back({pattern[at], 0});
            ++at;
        } else if (Contains(fieldLetters, symbol)) {
            const std::size_t end = std::min(pattern.find_first_not_of(symbol, at), pattern.size());
            tokens.push_back({symbol, static_cast<int>(end - at) + 1});
            at = end;
        } else if (symbol != '%') {  // "%d" is how a single field avoids being a standard pattern.
            tokens.push_back({symbol, 0});
        }
    }
    return tokens;
}

std::vector<Token> TokenizeDate(std::string_view pattern, const Culture& culture) {
    if (pattern.empty()) pattern = "G";
    const std::string expanded = pattern.size() == 1 ? ExpandStandard(pattern[0], culture) : std::string(pattern);
    std::vector<Token> tokens = Tokenize(expanded, "yMdHhmsfFtzK/");
    for (Token& token : tokens) {
        if (token.symbol == '/' && !token.IsLiteral()) token = {culture.dateSeparator, 0};
    }
    return tokens;
}

std::string NameAtWidth(std::string_view name, int width) {
    return width == kAbbreviationWidth ? TruncateUtf16(name, kAbbreviationWidth) : std::string(name);
}

std::string Fraction(std::int64_t ticks, int digits) {
    return fmt::format("{:0{}}", ticks % TimeSpan::kTicksPerSecond, kFractionDigits)
        .substr(0, static_cast<std::size_t>(digits));
}

}  // namespace engine::date_pattern
