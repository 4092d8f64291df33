#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/culture.h"
#include "engine/core/time_span.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// The day with this English name, in any case.
std::optional<DayOfWeek> ParseDayOfWeek(std::string_view name);

/// A calendar date and a time of day in the years 1 to 9999, in ticks of 100 ns. Comparisons and differences ignore
/// the kind. Arithmetic stops at the ends of the range.
///
/// Patterns are made of these fields; anything else, anything quoted and anything after a backslash is literal:
///
///     yyyy yy         year                  HH H     hour, 0 to 23       f...  fraction of the second
///     MMMM MMM MM M   month name, number    hh h     hour, 1 to 12       F...  the same without trailing zeros
///     dddd ddd dd d   weekday name, day     mm m     minute              tt    AM or PM
///     /               date separator        ss s     second              zzz K offset from UTC; K also "Z"
///
/// A pattern of one letter is a standard one: d, D (dates), t, T (times), g, G, f, F (both), M, Y, s, u and o (ISO).
class DateTime {
public:
    /// 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` when there is no such moment; `TryCreate` is for numbers from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    // The device's time, as `Clock::Current()` tells it.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    static int DaysInMonth(int year, int month);

    /// Reads the usual ways to write a date, a time or both. The culture says whether day or month comes first, but a
    /// leading four-digit year is always followed by the month. A bare time is today's. A text that ends in "Z" or an
    /// offset gives local time; any other is of unspecified kind.
    static std::optional<DateTime> Parse(std::string_view text, const Culture& culture = Culture::Current());
    /// Reads a text that follows the pattern from its first character to its last. Zones are treated as by `Parse`.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              const Culture& culture = Culture::Invariant());
    /// The first pattern that fits decides.
    static std::optional<DateTime> ParseExact(std::string_view text, std::span<const std::string> patterns,
                                              const Culture& culture = Culture::Invariant());
    /// Reads ISO 8601 and returns UTC, which is also what a text without a zone is taken for.
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    /// 1 to 12.
    int Month() const;
    /// 1 to 31.
    int Day() const;
    /// 1 to 366.
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    [[nodiscard]] DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    [[nodiscard]] DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    [[nodiscard]] DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    [[nodiscard]] DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    [[nodiscard]] DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    [[nodiscard]] DateTime AddMonths(int count) const;
    [[nodiscard]] DateTime AddYears(int count) const;

    /// The same reading of the clock under another kind.
    [[nodiscard]] DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }
    /// An unspecified value is taken for UTC.
    [[nodiscard]] DateTime ToLocalTime() const;
    /// An unspecified value is taken for local time.
    [[nodiscard]] DateTime ToUniversalTime() const;

    // Only a value of local kind is converted first.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;
    /// "2026-03-05T14:07:09.250Z".
    std::string ToIso() const;

    /// The current culture's short date and long time.
    std::string ToString() const { return ToString("G"); }
    std::string ToString(std::string_view pattern, const Culture& culture = Culture::Current()) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
