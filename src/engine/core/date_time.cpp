#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::sys_days day) {
    return (day - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

constexpr std::int64_t kMaxTicks = TicksAt(chrono::year(kLastYear + 1) / 1 / 1) - 1;
constexpr std::int64_t kUnixEpochTicks = TicksAt(chrono::sys_days());

chrono::sys_days DayAt(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

DateTime AsUtc(DateTime time) {
    return time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
}

}  // namespace

std::optional<DayOfWeek> ParseDayOfWeek(std::string_view name) {
    const auto& names = Culture::Invariant().dayNames;
    const auto found = std::ranges::find_if(names, [&](auto day) { return EqualsIgnoreCase(day, Trim(name)); });
    if (found == names.end()) return std::nullopt;
    return static_cast<DayOfWeek>(found - names.begin());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::optional<DateTime> created = TryCreate(year, month, day, hour, minute, second, kind);
    if (!created) throw std::out_of_range("There is no such date or time of day");
    *this = *created;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    if (!Within(year, 1, kLastYear) || !Within(month, 1, kMonthsPerYear)) return std::nullopt;
    if (!Within(day, 1, DaysInMonth(year, month))) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    return FromTicks(TicksAt(chrono::year(year) / month / day), kind) + TimeSpan(hour, minute, second);
}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(kUnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime time;
    time.ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    time.kind_ = kind;
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::UtcNow() {
    return Clock::Current().UtcNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(ticks_)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks_)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks_)).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>(chrono::weekday(DayAt(ticks_)).c_encoding());
}

DateTime DateTime::AddMonths(int count) const {
    const std::int64_t months = std::int64_t{Year()} * kMonthsPerYear + (Month() - 1) + count;
    if (months < kMonthsPerYear) return MinValue().WithKind(kind_);
    if (months / kMonthsPerYear > kLastYear) return MaxValue().WithKind(kind_);
    const int year = static_cast<int>(months / kMonthsPerYear);
    const int month = static_cast<int>(months % kMonthsPerYear) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(kind_) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
    return AddMonths(std::clamp(count, -kLastYear, kLastYear) * kMonthsPerYear);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return WithKind(DateTimeKind::Local) + Clock::Current().LocalOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset depends on the very instant that is sought, so a first guess is refined once.
    const Clock& clock = Clock::Current();
    const DateTime reading = WithKind(DateTimeKind::Utc);
    return reading - clock.LocalOffsetAt(reading - clock.LocalOffsetAt(reading));
}

std::int64_t DateTime::ToUnixSeconds() const {
    return AsUtc(*this).ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return AsUtc(*this).ticks_ / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

std::string DateTime::ToIso() const {
    return AsUtc(*this).ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'", Culture::Invariant());
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks(ticks_ + std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks), kind_);
}

}  // namespace engine
