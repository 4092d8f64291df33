/*
 * Pairs the login time with a reading of the engine's clock, from which later reads measure the
 * time passed.
 */
#include "app/utilities/server_time.h"

#include "app/common.h"
#include "app/utilities/x_debug.h"
#include "engine/core/clock.h"

namespace strivix {

void ServerTime::Init(DateTime dateTime) {
    Culture::SetCurrent(Culture::Danish());
    currentTimeUTC = dateTime;
    currentTime = dateTime.ToLocalTime();
    XDebug::Log(Format("Server time init Day {0}, Month {1}", currentTime.Day(), currentTime.Month()),
                Mask::Networking);
    realtimeSinceStartupWhenFetched = Clock::Current().Seconds();
}

TimeSpan ServerTime::Elapsed() {
    // Fetched at 12 s and read at 72 s, this adds one minute.
    return TimeSpan::FromSeconds(Clock::Current().Seconds() - realtimeSinceStartupWhenFetched);
}

}  // namespace strivix
