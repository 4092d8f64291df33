#include <algorithm>

#include "engine/core/date_pattern.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using date_pattern::Token;

/// Two-digit years from here on are of the twentieth century.
constexpr int kFirstShortYearOf1900s = 50;
constexpr int kLargestOffsetHours = 14;

int ExpandShortYear(int year) {
    return year + (year < kFirstShortYearOf1900s ? 2000 : 1900);
}

/// Takes pieces off the front of a text. A call that fails takes nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    bool Sees(char symbol, std::size_t ahead = 0) const { return ahead < rest_.size() && rest_[ahead] == symbol; }
    std::size_t DigitsAhead() const { return std::min(rest_.find_first_not_of("0123456789"), rest_.size()); }

    void Skip(std::string_view symbols) {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(symbols), rest_.size()));
    }

    bool Take(char symbol) {
        if (!Sees(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    bool TakeWord(std::string_view word) {
        if (!EqualsIgnoreCase(rest_.substr(0, word.size()), word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    bool TakeNumber(int fewestDigits, int mostDigits, int& number) {
        const std::size_t digits = std::min(DigitsAhead(), static_cast<std::size_t>(mostDigits));
        if (digits < static_cast<std::size_t>(fewestDigits)) return false;
        number = 0;
        for (const char digit : rest_.substr(0, digits)) number = number * 10 + (digit - '0');
        rest_.remove_prefix(digits);
        return true;
    }

    /// The name's position, counted from 1, whether it is written whole or abbreviated.
    std::optional<int> TakeName(std::span<const std::string_view> names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (TakeWholeWord(names[i]) || TakeWholeWord(date_pattern::NameAtWidth(names[i], 3))) {
                return static_cast<int>(i) + 1;
            }
        }
        return std::nullopt;
    }

private:
    bool TakeWholeWord(std::string_view word) {
        std::size_t after = word.size();
        const bool goesOn = after < rest_.size() && IsLetter(NextCodePoint(rest_, after));
        return !goesOn && TakeWord(word);
    }

    std::string_view rest_;
};

/// What a text said, before it is known to be a real moment.
struct Reading {
    std::optional<int> year, month, day;
    int hour = 0, minute = 0, second = 0;
    int fractionTicks = 0;
    std::optional<bool> afternoon;
    std::optional<TimeSpan> offset;

    /// UTC when the text had a zone, else unspecified.
    std::optional<DateTime> Resolve() const {
        const int fullHour = afternoon && hour <= 12 ? hour % 12 + (*afternoon ? 12 : 0) : hour;
        const DateTime base =
            year || month || day ? DateTime(year ? 1 : DateTime::Now().Year(), 1, 1) : DateTime::Now();
        const auto time = DateTime::TryCreate(year.value_or(base.Year()), month.value_or(base.Month()),
                                              day.value_or(base.Day()), fullHour, minute, second);
        if (!time) return std::nullopt;
        const DateTime exact = *time + TimeSpan::FromTicks(fractionTicks);
        return offset ? exact.WithKind(DateTimeKind::Utc) - *offset : exact;
    }

    std::optional<DateTime> ResolveForDevice() const {
        const std::optional<DateTime> time = Resolve();
        return time && offset ? time->ToLocalTime() : time;
    }
};

bool ReadFraction(Scanner& scanner, int fewestDigits, int mostDigits, Reading& reading) {
    mostDigits = std::min(mostDigits, date_pattern::kFractionDigits);
    int digits = std::min(static_cast<int>(scanner.DigitsAhead()), mostDigits);
    if (!scanner.TakeNumber(fewestDigits, mostDigits, reading.fractionTicks)) return false;
    for (; digits < date_pattern::kFractionDigits; ++digits) reading.fractionTicks *= 10;
    return true;
}

bool ReadHalfOfDay(Scanner& scanner, Reading& reading) {
    const bool afternoon = scanner.TakeWord("PM");
    if (!afternoon && !scanner.TakeWord("AM")) return false;
    reading.afternoon = afternoon;
    return true;
}

/// Reads "Z", "GMT", "+1", "+0100" or "-05:30" if one is there. False only for a malformed offset.
bool ReadOptionalZone(Scanner& scanner, Reading& reading) {
    if (scanner.TakeWord("Z") || scanner.TakeWord("GMT")) reading.offset = TimeSpan();
    const bool behind = scanner.Take('-');
    if (!behind && !scanner.Take('+')) return true;
    int hours = 0;
    int minutes = 0;
    if (!scanner.TakeNumber(1, 2, hours) || hours > kLargestOffsetHours) return false;
    if ((scanner.Take(':') || scanner.DigitsAhead() > 0) && !scanner.TakeNumber(2, 2, minutes)) return false;
    reading.offset = behind ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
    return true;
}

bool ReadYear(Scanner& scanner, int width, Reading& reading) {
    int year = 0;
    if (!scanner.TakeNumber(width, width <= 2 ? 2 : 4, year)) return false;
    reading.year = width <= 2 ? ExpandShortYear(year) : year;
    return true;
}

bool ReadField(Scanner& scanner, Token field, const Culture& culture, Reading& reading) {
    const int width = field.width;
    const auto number = [&](int& value) { return scanner.TakeNumber(std::min(width, 2), 2, value); };
    switch (field.symbol) {
        case 'y': return ReadYear(scanner, width, reading);
        case 'M':
            if (width <= 2) return number(reading.month.emplace());
            reading.month = scanner.TakeName(culture.monthNames);
            return reading.month.has_value();
        case 'd': return width <= 2 ? number(reading.day.emplace()) : scanner.TakeName(culture.dayNames).has_value();
        case 'H': return number(reading.hour);
        case 'h': return number(reading.hour) && reading.hour <= 12;
        case 'm': return number(reading.minute);
        case 's': return number(reading.second);
        case 'f': return ReadFraction(scanner, width, width, reading);
        case 'F': return ReadFraction(scanner, 0, width, reading);
        case 't': return ReadHalfOfDay(scanner, reading);
        case 'z': return ReadOptionalZone(scanner, reading) && reading.offset;
        default: return ReadOptionalZone(scanner, reading);
    }
}

std::optional<Reading> ReadExactly(std::string_view text, std::span<const Token> tokens, const Culture& culture) {
    Scanner scanner(text);
    Reading reading;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token token = tokens[i];
        const bool mayBeAbsent = token.symbol == '.' && i + 1 < tokens.size() && tokens[i + 1].symbol == 'F';
        const bool read = token.IsLiteral() ? scanner.Take(token.symbol) : ReadField(scanner, token, culture, reading);
        if (!read && !mayBeAbsent) return std::nullopt;
    }
    return scanner.AtEnd() ? std::optional(reading) : std::nullopt;
}

/// Reads a date of numbers and names in any usual arrangement, then a time.
class LenientReader {
public:
    LenientReader(std::string_view text, const Culture& culture) : scanner_(text), culture_(culture) {}

    std::optional<Reading> Read() {
        if (!CollectDate()) return std::nullopt;
        const bool hasDate = !numbers_.empty() || reading_.month || reading_.year;
        if (hasDate && !AssignDate()) return std::nullopt;
        const bool complete = scanner_.AtEnd() ? hasDate : ReadTime();
        return complete ? std::optional(reading_) : std::nullopt;
    }

private:
    bool SeesTime() const { return scanner_.DigitsAhead() > 0 && scanner_.Sees(':', scanner_.DigitsAhead()); }

    bool CollectDate() {
        while (!scanner_.AtEnd() && !SeesTime()) {
            if (!(scanner_.DigitsAhead() > 0 ? CollectNumber() : CollectName())) return false;
            scanner_.Skip(" ,-/.");
            if (!numbers_.empty()) scanner_.Take('T');
        }
        return true;
    }

    bool CollectNumber() {
        const std::size_t digits = scanner_.DigitsAhead();
        if (digits <= 2) return scanner_.TakeNumber(1, 2, numbers_.emplace_back());
        if (digits > 4 || reading_.year) return false;
        yearFirst_ = numbers_.empty();
        return scanner_.TakeNumber(3, 4, reading_.year.emplace());
    }

    bool CollectName() {
        for (const Culture* culture : {&culture_, &Culture::Invariant()}) {
            if (scanner_.TakeName(culture->dayNames)) return true;
            if (!reading_.month && (reading_.month = scanner_.TakeName(culture->monthNames))) return true;
        }
        return false;
    }

    /// Hands the short numbers to the fields that no name and no long number has filled.
    bool AssignDate() {
        const std::size_t fields = numbers_.size() + (reading_.year ? 1 : 0) + (reading_.month ? 1 : 0);
        if (fields < 2 || fields > 3) return false;
        if (fields == 3 && !reading_.year) {
            reading_.year = ExpandShortYear(numbers_.back());
            numbers_.pop_back();
        }
        if (numbers_.size() == 2 && culture_.dayFirst && !yearFirst_) std::swap(numbers_[0], numbers_[1]);
        auto next = numbers_.begin();
        if (!reading_.month) reading_.month = *next++;
        if (next != numbers_.end()) reading_.day = *next;
        return true;
    }

    bool ReadTime() {
        if (!scanner_.TakeNumber(1, 2, reading_.hour) || !scanner_.Take(':')) return false;
        if (!scanner_.TakeNumber(1, 2, reading_.minute)) return false;
        if (scanner_.Take(':') && !ReadSeconds()) return false;
        scanner_.Skip(" ");
        ReadHalfOfDay(scanner_, reading_);
        scanner_.Skip(" ");
        return ReadOptionalZone(scanner_, reading_) && scanner_.AtEnd();
    }

    bool ReadSeconds() {
        if (!scanner_.TakeNumber(1, 2, reading_.second)) return false;
        if (!scanner_.Take('.')) return true;
        if (!ReadFraction(scanner_, 1, date_pattern::kFractionDigits, reading_)) return false;
        scanner_.Skip("0123456789");  // Finer than a tick.
        return true;
    }

    Scanner scanner_;
    const Culture& culture_;
    Reading reading_;
    std::vector<int> numbers_;
    bool yearFirst_ = false;
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text, const Culture& culture) {
    const std::optional<Reading> reading = LenientReader(Trim(text), culture).Read();
    return reading ? reading->ResolveForDevice() : std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, const Culture& culture) {
    const std::optional<Reading> reading = ReadExactly(text, date_pattern::TokenizeDate(pattern, culture), culture);
    return reading ? reading->ResolveForDevice() : std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::span<const std::string> patterns,
                                             const Culture& culture) {
    for (const std::string& pattern : patterns) {
        if (const auto time = ParseExact(text, pattern, culture)) return time;
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (Scanner(text).DigitsAhead() != 4) return std::nullopt;
    std::optional<Reading> reading = LenientReader(text, Culture::Invariant()).Read();
    if (!reading || !reading->day) return std::nullopt;
    reading->offset = reading->offset.value_or(TimeSpan());
    return reading->Resolve();
}

}  // namespace engine
