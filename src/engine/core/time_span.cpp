/*
 * Makes spans from fractional milliseconds and turns them into text and back. Parsing tries a
 * plain integer first and the clock form second. All writing ends in one path: the default form
 * builds a pattern, which is cut into tokens, each written from the span without its sign. A minus
 * therefore shows only if the pattern has one.
 */
#include "engine/core/time_span.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/date_pattern.h"
#include "engine/core/format.h"
#include "engine/core/pattern.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// The most days whose ticks fit in 64 bits: 2^63 / 864,000,000,000 is about 10,675,199.1.
constexpr int kMostWholeDays = 10'675'199;

std::string WriteToken(TimeSpan span, date_pattern::Token token) {
    if (token.IsLiteral()) return {token.symbol};
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, token.width); };
    switch (token.symbol) {
        case 'd': return padded(span.Days());
        case 'h': return padded(span.Hours());
        case 'm': return padded(span.Minutes());
        case 's': return padded(span.Seconds());
        default: return date_pattern::Fraction(span.Ticks(), token.width);
    }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr std::int64_t kMostMilliseconds = std::numeric_limits<std::int64_t>::max() / kTicksPerMillisecond;
    constexpr auto kLimit = static_cast<double>(kMostMilliseconds);
    if (std::isnan(milliseconds)) return {};
    // The clamp comes before the product, which would otherwise overflow for large input.
    return FromTicks(std::llround(std::clamp(milliseconds, -kLimit, kLimit)) * kTicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    if (const std::optional<int> days = ParseInt(text)) {
        if (*days < -kMostWholeDays || *days > kMostWholeDays) return std::nullopt;
        return TimeSpan(*days, 0, 0, 0);
    }
    // Seven digits keep the days at 9,999,999 or less, under kMostWholeDays, so the sum below
    // needs no range check.
    static const Pattern form(R"(^\s*(-?)(?:([0-9]{1,7})\.)?([01]?[0-9]|2[0-3]):([0-5]?[0-9]))"
                              R"((?::([0-5]?[0-9])(?:\.([0-9]{1,7}))?)?\s*$)");
    const std::optional<Pattern::Match> match = form.Find(text);
    if (!match) return std::nullopt;
    const auto number = [&](std::size_t group) { return ParseInt(match->groups[group]).value_or(0); };
    // Zeros go on the right because the digits are a decimal fraction: .5 has to weigh as much as
    // .50, not 5 ticks.
    const int fraction = ParseInt(PadRight(match->groups[6], date_pattern::kFractionDigits, '0')).value_or(0);
    const TimeSpan span = TimeSpan(number(2), number(3), number(4), number(5)) + FromTicks(fraction);
    // The sign covers the whole sum: "-1.02:00" is minus 26 hours, not minus 24 plus 2.
    return match->groups[1].empty() ? span : -span;
}

std::string TimeSpan::ToString() const {
    // Minus 90 seconds gives the pattern "-hh:mm:ss" and so "-00:01:30".
    return ToString(fmt::format("{}{}hh:mm:ss{}", ticks_ < 0 ? "-" : "", Days() != 0 ? "d." : "",
                                ticks_ % kTicksPerSecond != 0 ? ".fffffff" : ""));
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty()) return ToString();
    std::string text;
    for (const date_pattern::Token token : date_pattern::Tokenize(pattern, "dhmsf")) text += WriteToken(Abs(), token);
    return text;
}

}  // namespace engine
