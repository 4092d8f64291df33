#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace strivix {

/// The two forms in which the save and the title data write a moment.
inline constexpr std::string_view kDayFirstPattern = "dd-MM-yyyy HH:mm:ss";
inline constexpr std::string_view kYearFirstPattern = "yyyy-MM-dd HH:mm:ss";

// Dates reach the game as texts that many devices and tools have written. These rules read them all. "Now" is always
// the server clock's: UTC where `isUTC` is set, local otherwise.
namespace GeneralUtilities {

/// In the day-first pattern.
std::string GetDateTimeString(engine::DateTime time);

/// Whether the text has "/" or "." in it, or the year 1.
bool requireFixingDateTime(std::string_view time);
/// Rewrites such a text in the day-first pattern. It is read month first and loses its AM or PM; one that cannot be
/// read becomes now.
std::string FixDateTime(std::string_view time, bool isUTC = false);
/// The value as it reads after a trip through the current culture's text: cut to whole seconds.
engine::DateTime FixDateTime(engine::DateTime time);

/// Never fails: an empty text is now, and an unreadable one is a day before the local now.
engine::DateTime ConvertToDateTime(std::string_view time, bool isUTC = false);

/// Whether UTC now lies strictly between two year-first texts. An unreadable one lies in the distant past.
bool IsWithinDateRange(std::string_view startDate, std::string_view endDate);
bool IsWithinDateRange(engine::DateTime startTime, engine::DateTime endTime, bool isUTC = true);

/// Whole seconds from now to the target; negative once it has passed.
engine::TimeSpan GetTimeSpan(engine::DateTime targetTime, bool isUTC = false);

/// That many days. Throws std::invalid_argument for more than a time span holds.
engine::TimeSpan ConvertStringToTimeSpan(int time);
/// By English name, in any case. Throws std::invalid_argument for anything else.
engine::DayOfWeek GetDayOfWeek(std::string_view dayOfWeek);

}  // namespace GeneralUtilities

}  // namespace strivix
