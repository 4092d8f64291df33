#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time, in ticks of 100 ns. It reaches about 29,000 years either way.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // These round to the millisecond and stop at the ends of the range. Not-a-number gives zero.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]", or a plain integer as days.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }

    // The components, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    constexpr TimeSpan Abs() const { return ticks_ < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// Runs of d, h, m, s and f stand for the components, without a sign; a backslash makes the next character
    /// literal. "hh:mm:ss" and "hh\\:mm\\:ss" both give "05:09:03".
    std::string ToString(std::string_view pattern) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

}  // namespace engine
