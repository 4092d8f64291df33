#pragma once

#include <string>

#include "engine/core/time_span.h"

// Time left, as text. A negative time counts as none.
namespace strivix::Countdown {

/// "01:30", for a match clock.
std::string MinutesSeconds(int seconds);
/// "05:09:03". Whole days are not shown.
std::string HoursMinutesSeconds(engine::TimeSpan left);
/// The same under a day, and otherwise the whole days and the word, or its singular for one: "3 days", "1 day".
std::string DaysOrClock(engine::TimeSpan left, const std::string& dayWord, const std::string& oneDayWord);
/// The same under a day, and otherwise "1d02h03m04s".
std::string Full(engine::TimeSpan left);

}  // namespace strivix::Countdown
