#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/date_pattern.h"
#include "engine/core/date_time.h"

namespace engine {
namespace {

using date_pattern::Token;

std::string Padded(int value, int width) {
    return fmt::format("{:0{}}", value, width);
}

std::string WriteOffset(DateTime time, int width) {
    const bool utc = time.Kind() == DateTimeKind::Utc;
    const TimeSpan offset = utc ? TimeSpan() : Clock::Current().LocalOffsetAt(time.ToUniversalTime());
    const char* pattern = width == 1 ? "h" : width == 2 ? "hh" : "hh:mm";
    return (offset < TimeSpan() ? "-" : "+") + offset.ToString(pattern);
}

std::string WriteKind(DateTime time) {
    if (time.Kind() == DateTimeKind::Local) return WriteOffset(time, 3);
    return time.Kind() == DateTimeKind::Utc ? "Z" : "";
}

std::string WriteMonth(DateTime time, int width, const Culture& culture) {
    if (width <= 2) return Padded(time.Month(), width);
    return date_pattern::NameAtWidth(culture.monthNames[static_cast<std::size_t>(time.Month() - 1)], width);
}

std::string WriteDay(DateTime time, int width, const Culture& culture) {
    if (width <= 2) return Padded(time.Day(), width);
    return date_pattern::NameAtWidth(culture.dayNames[static_cast<std::size_t>(time.Weekday())], width);
}

std::string WriteField(DateTime time, Token field, const Culture& culture) {
    const int width = field.width;
    switch (field.symbol) {
        case 'y': return Padded(width <= 2 ? time.Year() % 100 : time.Year(), width);
        case 'M': return WriteMonth(time, width, culture);
        case 'd': return WriteDay(time, width, culture);
        case 'H': return Padded(time.Hour(), width);
        case 'h': return Padded((time.Hour() + 11) % 12 + 1, width);
        case 'm': return Padded(time.Minute(), width);
        case 's': return Padded(time.Second(), width);
        case 't': return {time.Hour() < 12 ? "AM" : "PM", width == 1 ? 1U : 2U};
        case 'z': return WriteOffset(time, width);
        case 'K': return WriteKind(time);
        default: return date_pattern::Fraction(time.Ticks(), width);
    }
}

/// A fraction of nothing but zeros goes altogether, and takes its point with it.
void AppendTrimmedFraction(std::string& text, std::string fraction) {
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (fraction.empty() && text.ends_with('.')) text.pop_back();
    text += fraction;
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    std::string text;
    for (const Token token : date_pattern::TokenizeDate(pattern, culture)) {
        if (token.IsLiteral()) {
            text += token.symbol;
        } else if (token.symbol == 'F') {
            AppendTrimmedFraction(text, WriteField(*this, token, culture));
        } else {
            text += WriteField(*this, token, culture);
        }
    }
    return text;
}

}  // namespace engine
