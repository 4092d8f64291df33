/*
 * Counts a time span down against the server's clock, reporting what is left through a callback.
 */
#include "liveops/ticking.h"

#include "app/utilities/server_time.h"

namespace strivix {

Routine TickDown(TimeSpan left, Callback<TimeSpan> show) {
    // The end is fixed once and the rest measured against it, so late wake-ups do not add up.
    const DateTime end = ServerTime::GetCurrentTimeUTC() + left;
    for (; left > TimeSpan::Zero(); left = end - ServerTime::GetCurrentTimeUTC()) {
        // Rounded to whole seconds: 4.6 shows as 5, and 0.3 as 0.
        show(TimeSpan::FromSeconds(std::round(left.TotalSeconds())));
        co_await RealSeconds(1);
    }
}

}  // namespace strivix
