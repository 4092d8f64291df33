/*
 * Rewrites a JSON document so that objects with a "$repeat" rule take the values of the occurrence
 * around a given time. Expander walks the tree and hands each value the occurrence of its nearest
 * repeating object; Occurrences works that out from the rule, and FillText and EvaluateNumber put
 * its dates and number into the strings and "$number" objects below. The small Take functions
 * parse from the front of a view and shorten it, so their calls must follow the order of the text.
 * Malformed input throws std::invalid_argument.
 */
#include "server/repeating_windows.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/date_time.h"
#include "engine/json/record.h"

namespace strivix::server {
namespace {

using engine::Json;

constexpr std::string_view kRepeatMember = "$repeat";
constexpr std::string_view kNumberMember = "$number";
constexpr std::string_view kFromPattern = "yyyy-MM-dd HH:mm:ss";
// Caps each side, so one rule in an array yields at most 201 items.
constexpr int kMaxNeighbours = 100;

struct Repeat {
    std::string from;   // UTC: the start of occurrence 0
    std::string every;  // "28d"
    int past = 0;       // in an array: how many occurrences come before the current one
    int future = 0;     // and how many after it
    std::string dateFormat{kFromPattern};
    ENGINE_RECORD(from, every, past, future, dateFormat)
};

// Carries the rule's date format along, so that filling a text needs nothing else from the rule.
struct Occurrence {
    std::int64_t number;
    std::int64_t start;  // Unix seconds
    std::string dateFormat;
};

[[noreturn]] void Malformed(std::string_view what, std::string_view text) {
    throw std::invalid_argument(fmt::format("{}: \"{}\"", what, text));
}

// Rounds down where plain division rounds toward zero: -1 by 28 gives -1, not 0, so a time just
// before the start belongs to occurrence -1. The divisor must be positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// At the end of the text it returns '\0', which matches no unit or step, so the callers' error
// branches cover text that is cut short.
char TakeCharacter(std::string_view& text) {
    if (text.empty()) return '\0';
    const char first = text.front();
    text.remove_prefix(1);
    return first;
}

// Parsing as unsigned 32-bit refuses a sign and any number above 4294967295; the wider result
// leaves room to turn even that many days into seconds.
std::int64_t TakeNumber(std::string_view& text) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) Malformed("expected a number", text);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

// In seconds, from a number and its unit: "36h".
std::int64_t TakeDuration(std::string_view& text) {
    // Kept for the error message, since the calls below shorten `text`.
    const std::string_view whole = text;
    const std::int64_t count = TakeNumber(text);
    switch (TakeCharacter(text)) {
        case 'd': return count * 24 * 60 * 60;
        case 'h': return count * 60 * 60;
        case 'm': return count * 60;
        case 's': return count;
        default: Malformed("expected a duration in d, h, m or s", whole);
    }
}

// "n", followed by any steps such as "%4", "*10", "+1", which apply from left to right.
std::int64_t EvaluateNumber(std::string_view expression, const Occurrence& occurrence) {
    std::string_view rest = expression;
    if (TakeCharacter(rest) != 'n') Malformed("expected \"n\" or \"date\"", expression);
    // "n%4*10+1" at occurrence 6 goes 2, 20, 21; there is no precedence.
    std::int64_t value = occurrence.number;
    while (!rest.empty()) {
        const char step = TakeCharacter(rest);
        const std::int64_t operand = TakeNumber(rest);
        switch (step) {
            case '+': value += operand; break;
            case '-': value -= operand; break;
            case '*': value *= operand; break;
            case '%':
                if (operand == 0) Malformed("remainder by zero", expression);
                // The remainder is never negative, so a cycle runs on unbroken before occurrence
                // 0: -1 % 4 gives 3.
                value -= FloorDivide(value, operand) * operand;
                break;
            default: Malformed("expected +, -, * or %", expression);
        }
    }
    return value;
}

// Offsets such as "+7d-1s", optionally followed by "|" and a pattern.
std::string EvaluateDate(std::string_view rest, const Occurrence& occurrence) {
    // Offsets add up from the start of the occurrence: "+7d-1s" lands 604799 seconds after it, the
    // last second of a week.
    std::int64_t seconds = occurrence.start;
    while (rest.starts_with('+') || rest.starts_with('-')) {
        const int sign = TakeCharacter(rest) == '+' ? 1 : -1;
        seconds += sign * TakeDuration(rest);
    }
    if (!rest.empty() && !rest.starts_with('|')) Malformed("expected an offset or a pattern", rest);
    // A pattern after "|" overrides the rule's own format for this one placeholder.
    const std::string_view pattern = rest.empty() ? occurrence.dateFormat : rest.substr(1);
    return engine::DateTime::FromUnixSeconds(seconds).ToString(pattern, engine::Culture::Invariant());
}

std::string FillText(std::string_view text, const Occurrence& occurrence) {
    constexpr std::string_view kOpen = "${";
    constexpr std::string_view kDate = "date";
    std::string filled;
    // Each round cuts off what it has handled, so text that was filled in is not searched for
    // placeholders again. The first "}" closes a placeholder, so a pattern cannot contain one.
    for (std::size_t open = text.find(kOpen); open != std::string_view::npos; open = text.find(kOpen)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) Malformed("unclosed placeholder", text);
        const std::string_view expression = text.substr(open + kOpen.size(), close - open - kOpen.size());
        filled += text.substr(0, open);
        filled += expression.starts_with(kDate) ? EvaluateDate(expression.substr(kDate.size()), occurrence)
                                                : std::to_string(EvaluateNumber(expression, occurrence));
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

// Those around `now`, oldest first.
std::vector<Occurrence> Occurrences(const Json& rule, std::int64_t now, bool withNeighbours) {
    const std::optional<Repeat> repeat = engine::FromJson<Repeat>(rule);
    const auto from = repeat ? engine::DateTime::ParseExact(repeat->from, kFromPattern) : std::nullopt;
    if (!from) Malformed("\"$repeat\" needs \"from\" as yyyy-MM-dd HH:mm:ss", rule.Dump());
    // Parsed through a copy of the view, so that the message below can still quote the whole text.
    std::string_view every = repeat->every;
    const std::int64_t period = TakeDuration(every);
    // A zero period would divide by zero below. Anything left over is refused too, so "1d12h" has
    // to be written "36h".
    if (period == 0 || !every.empty()) Malformed("\"every\" must be one duration above zero", repeat->every);

    const std::int64_t first = from->ToUnixSeconds();
    // With a period of 28 days and now 60 days after the start, this is occurrence 2, which began
    // on day 56; one neighbour on each side adds those of days 28 and 84.
    const std::int64_t current = FloorDivide(now - first, period);
    // A negative count is taken as 0, so the current occurrence is always in the result and the
    // caller may read its first element.
    const auto reach = [&](int count) { return withNeighbours ? std::clamp(count, 0, kMaxNeighbours) : 0; };
    std::vector<Occurrence> occurrences;
    for (std::int64_t n = current - reach(repeat->past); n <= current + reach(repeat->future); ++n) {
        occurrences.push_back({n, first + n * period, repeat->dateFormat});
    }
    return occurrences;
}

// Builds a new document and leaves the given one as it is. One `now_` serves the whole walk, so
// all windows agree on the time.
class Expander {
public:
    explicit Expander(std::int64_t now) : now_(now) {}

    // `occurrence` is that of the nearest repeating object around the value; null outside any.
    Json Value(const Json& value, const Occurrence* occurrence) const {
        // Arrays come first because only there can one object become several. A string outside any
        // repeating object falls through to the end and is returned unchanged, placeholders
        // included.
        if (value.IsArray()) return Items(value, occurrence);
        if (value.IsString() && occurrence) return FillText(value.AsString(), *occurrence);
        // The pointer is into a temporary vector, which lives until Members has returned; nothing
        // may keep it longer.
        if (const Json* rule = value.Find(kRepeatMember)) return Members(value, &Occurrences(*rule, now_, false)[0]);
        if (const Json* number = value.Find(kNumberMember)) {
            if (!occurrence) Malformed("\"$number\" outside any \"$repeat\"", number->AsString());
            // The number replaces the whole object, so any other members beside "$number" are
            // dropped.
            return EvaluateNumber(number->AsString(), *occurrence);
        }
        return value.IsObject() ? Members(value, occurrence) : value;
    }

private:
    Json Items(const Json& array, const Occurrence* occurrence) const {
        Json::Array items;
        for (const Json& item : array.Items()) {
            if (const Json* rule = item.Find(kRepeatMember)) {
                // The copies stand where the rule's object stood, oldest first: a past of 1 and a
                // future of 2 turn one item into four.
                for (const Occurrence& each : Occurrences(*rule, now_, true)) items.push_back(Members(item, &each));
            } else {
                items.push_back(Value(item, occurrence));
            }
        }
        return items;
    }

    Json Members(const Json& object, const Occurrence* occurrence) const {
        Json::Object members;
        for (const auto& [key, value] : object.Members()) {
            // The rule itself is left out of the result. Keys are copied as they are; placeholders
            // are filled in values only.
            if (key != kRepeatMember) members.push_back({key, Value(value, occurrence)});
        }
        return members;
    }

    std::int64_t now_;
};

}  // namespace

// Starts with no occurrence, so a "$number" that is reached before any "$repeat" throws.
Json ExpandRepeatingWindows(const Json& document, std::int64_t unixSeconds) {
    return Expander(unixSeconds).Value(document, nullptr);
}

}  // namespace strivix::server
