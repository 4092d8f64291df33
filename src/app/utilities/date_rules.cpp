/*
 * Reads dates in mixed notations and brings them to one day-first form. ConvertToDateTime sends a
 * text with suspicious marks through the text FixDateTime, which reads it month first and writes
 * it day first, and then reads the outcome day first. The two orders must stay paired this way, or
 * day and month would swap. Fallbacks to the present go through Now, which picks the UTC or the
 * local server clock.
 */
#include "app/utilities/date_rules.h"

#include "app/main_application.h"
#include "app/utilities/server_time.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "services/data/playfab_data_provider.h"

namespace strivix {
namespace {

constexpr std::string_view kYearOne = "0001";

DateTime Now(bool isUTC) {
    return isUTC ? ServerTime::GetCurrentTimeUTC() : ServerTime::GetCurrentTime();
}

/// The further patterns that title data allows; none until it is loaded.
std::vector<std::string> AcceptedFormats() {
    const IControllerManager* hub = MainApplication::Hub();
    const auto provider = hub ? hub->getPlayfabDataProvider().As<PlayfabDataProvider>() : nullptr;
    const auto accepted = provider ? provider->GetAcceptedFormats() : nullptr;
    return accepted ? accepted->formats : std::vector<std::string>();
}

/// The year 1 is what a failed parse once left in saves, so it counts as not read.
std::optional<DateTime> Genuine(std::optional<DateTime> time) {
    return time && time->Year() != 1 ? time : std::nullopt;
}

std::optional<DateTime> ReadMonthFirst(std::string_view text) {
    // The culture's own parse comes first; the patterns from title data are tried only when it
    // gives nothing usable.
    if (const auto time = Genuine(DateTime::Parse(text, Culture::Invariant()))) return time;
    return Genuine(DateTime::ParseExact(text, AcceptedFormats(), Culture::Invariant()));
}

std::optional<DateTime> ReadDayFirst(std::string_view text) {
    if (const auto time = Genuine(DateTime::Parse(text, Culture::Danish()))) return time;
    LogInfo("dateTimeString 2{}", text);
    return Genuine(DateTime::ParseExact(text, AcceptedFormats(), Culture::Danish()));
}

/// A text that names its time zone is read as local time, which a caller that counts in UTC must not be given.
DateTime InCallersZone(DateTime time, bool isUTC) {
    // Only a time marked as local is converted. One without a zone passes unchanged, since it is
    // taken to be in the caller's zone already.
    return isUTC && time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
}

bool IsIso(std::string_view text) {
    return !Contains(text, ' ') && Contains(text, 'T');
}

/// "05.03.2024 07.08.09 PM" becomes "05/03/2024 07:08:09", and a date alone gets midnight.
std::string WithInvariantSeparators(std::string_view text) {
    // Only the first two pieces are used, so whatever follows the time of day is dropped.
    const std::vector<std::string> pieces = Split(text, ' ');
    const std::string timeOfDay = pieces.size() > 1 ? Replace(pieces[1], ".", ":") : "00:00:00";
    return Replace(pieces[0], ".", "/") + " " + timeOfDay;
}

}  // namespace

std::string GeneralUtilities::GetDateTimeString(DateTime time) {
    return time.ToString(kDayFirstPattern);
}

bool GeneralUtilities::requireFixingDateTime(std::string_view time) {
    return Contains(time, '/') || Contains(time, kYearOne) || Contains(time, '.');
}

// For example, "03/05/2024 07:08:09" is read as 5 March and comes out as "05-03-2024 07:08:09".
std::string GeneralUtilities::FixDateTime(std::string_view time, bool isUTC) {
    const auto textOrNow = [isUTC](std::optional<DateTime> read) {
        return GetDateTimeString(read ? InCallersZone(*read, isUTC) : Now(isUTC));
    };
    // This must come before the separators are rewritten: an ISO text has no space, so all of it
    // would count as the date, and the dot before its fractions of a second would become a slash.
    if (IsIso(time)) return textOrNow(ReadMonthFirst(time));
    const std::string text = WithInvariantSeparators(time);
    if (Contains(text, kYearOne)) return textOrNow(std::nullopt);
    // Without a slash the date part is taken to be day first already, and only the time was
    // mended: "05-03-2024 07.08.09" becomes "05-03-2024 07:08:09".
    return Contains(text, '/') ? textOrNow(ReadMonthFirst(text)) : text;
}

DateTime GeneralUtilities::FixDateTime(DateTime time) {
    const std::string text = time.ToString();
    // How the text looks depends on the culture, so it is rewritten only if it shows one of the
    // marks that need fixing.
    if (const auto read = ReadDayFirst(requireFixingDateTime(text) ? FixDateTime(text) : text)) return *read;
    LogError(" time cannot be given ");
    return DateTime::MinValue();
}

DateTime GeneralUtilities::ConvertToDateTime(std::string_view time, bool isUTC) {
    if (time.empty()) return Now(isUTC);
    const std::string text = requireFixingDateTime(time) ? FixDateTime(time, isUTC) : std::string(time);
    if (const auto read = ReadDayFirst(text)) return InCallersZone(*read, isUTC);
    LogError(" string cannot be converted to dateTime ");
    return ServerTime::GetCurrentTime().AddDays(-1);
}

bool GeneralUtilities::IsWithinDateRange(std::string_view startDate, std::string_view endDate) {
    // An unreadable start therefore leaves the range open towards the past, while an unreadable
    // end closes it for good.
    const auto read = [](std::string_view text) {
        return DateTime::ParseExact(text, kYearFirstPattern).value_or(DateTime::MinValue());
    };
    return IsWithinDateRange(read(startDate), read(endDate));
}

bool GeneralUtilities::IsWithinDateRange(DateTime startTime, DateTime endTime, bool isUTC) {
    const DateTime now = Now(isUTC);
    return now > startTime && now < endTime;
}

TimeSpan GeneralUtilities::GetTimeSpan(DateTime targetTime, bool isUTC) {
    // Both sides lose their fractions before the subtraction: with 10.9 s and 3.2 s past the same
    // minute the result is 7 s, not 7.7.
    return FixDateTime(targetTime) - FixDateTime(Now(isUTC));
}

TimeSpan GeneralUtilities::ConvertStringToTimeSpan(int time) {
    // The largest number of days whose ticks still fit in 64 bits. The check comes before the span
    // is built, so the multiplication cannot overflow, and it bounds negative days too.
    constexpr int kMaxDays = INT64_MAX / TimeSpan::kTicksPerDay;
    if (time < -kMaxDays || time > kMaxDays) throw std::invalid_argument("Invalid time format");
    return {time, 0, 0, 0};
}

DayOfWeek GeneralUtilities::GetDayOfWeek(std::string_view dayOfWeek) {
    if (const auto day = ParseDayOfWeek(dayOfWeek)) return *day;
    throw std::invalid_argument(fmt::format("\"{}\" is not a day of the week", dayOfWeek));
}

}  // namespace strivix
