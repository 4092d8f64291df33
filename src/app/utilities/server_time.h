#pragma once

#include "engine/core/date_time.h"

namespace strivix {

/// The clock of every day, week and countdown rule. It is set from the backend at each login and then follows real
/// time, so changing the device's date moves nothing. Before the first login it reads a date in the year 1.
class ServerTime {
public:
    /// Also makes Danish the current culture, which stored date texts rely on.
    static void Init(engine::DateTime dateTime);

    /// In the time zone that the device had at login.
    static engine::DateTime GetCurrentTime() { return currentTime + Elapsed(); }
    static engine::DateTime GetCurrentTimeUTC() { return currentTimeUTC + Elapsed(); }

private:
    static engine::TimeSpan Elapsed();

    static inline engine::DateTime currentTime;
    static inline engine::DateTime currentTimeUTC;
    static inline double realtimeSinceStartupWhenFetched = 0;  ///< Seconds.
};

}  // namespace strivix
