/*
 * Plays a location service whose status is worked out at each call from the steering and the time
 * since Start().
 */
#include "platform/desktop/desktop_location.h"

#include "engine/scene/time.h"

namespace strivix::platform {

void DesktopLocation::Start() {
    if (!startedAt_) startedAt_ = engine::Time::Real();
}

void DesktopLocation::Stop() {
    // Must come before the reset: without a start time the status is Stopped, and LastData() would
    // give the older fix.
    lastFix_ = LastData();
    startedAt_.reset();
}

LocationStatus DesktopLocation::Status() const {
    if (!startedAt_) return LocationStatus::Stopped;
    if (!steering_.locationEnabled) return LocationStatus::Failed;
    if (engine::Time::Real() - *startedAt_ < steering_.secondsToLocate) return LocationStatus::Initializing;
    return steering_.position ? LocationStatus::Running : LocationStatus::Failed;
}

LocationFix DesktopLocation::LastData() const {
    return Status() == LocationStatus::Running ? *steering_.position : lastFix_;
}

}  // namespace strivix::platform
