/*
 * Turns remaining time into text; the forms that show days fall back to the plain clock under one
 * day, which also brings negative spans to its clamp at zero.
 */
#include "app/ui/countdown.h"

#include <algorithm>

#include <fmt/format.h>

namespace strivix::Countdown {

using engine::TimeSpan;

std::string MinutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    // Minutes do not roll over into hours: 3725 seconds gives "62:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string HoursMinutesSeconds(TimeSpan left) {
    return std::max(left, TimeSpan::Zero()).ToString("hh:mm:ss");
}

std::string DaysOrClock(TimeSpan left, const std::string& dayWord, const std::string& oneDayWord) {
    if (left.Days() < 1) return HoursMinutesSeconds(left);
    return fmt::format("{} {}", left.Days(), left.Days() == 1 ? oneDayWord : dayWord);
}

std::string Full(TimeSpan left) {
    if (left.Days() < 1) return HoursMinutesSeconds(left);
    return fmt::format("{}d{:02}h{:02}m{:02}s", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace strivix::Countdown
