#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kNanosecondsPerTick = 100;

std::atomic<const Clock*> installed = nullptr;

TimeSpan Read(clockid_t source) {
    timespec time{};
    clock_gettime(source, &time);
    return TimeSpan::FromTicks(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick);
}

/// Unlike the monotonic clock, the boot clock counts suspension.
double SecondsSinceBoot() {
    return Read(CLOCK_BOOTTIME).TotalSeconds();
}

}  // namespace

const Clock& Clock::Current() {
    if (const Clock* clock = installed) return *clock;
    static const SystemClock system;
    return system;
}

SystemClock::SystemClock() : startSeconds_(SecondsSinceBoot()) {}

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch() + Read(CLOCK_REALTIME);
}

TimeSpan SystemClock::LocalOffsetAt(DateTime utc) const {
    const std::time_t instant = utc.WithKind(DateTimeKind::Utc).ToUnixSeconds();
    std::tm local{};
    if (!localtime_r(&instant, &local)) return {};
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

double SystemClock::Seconds() const {
    return SecondsSinceBoot() - startSeconds_;
}

bool SystemClock::SleepUntil(double seconds, std::stop_token stop) const {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    const double remaining = std::max(0.0, seconds - Seconds());
    stopped.wait_for(lock, stop, std::chrono::duration<double>(remaining), [] { return false; });
    return !stop.stop_requested();
}

VirtualClock::VirtualClock(DateTime utcStart, TimeSpan localOffset)
    : startTicks_(utcStart.Ticks()), offsetTicks_(localOffset.Ticks()) {}

DateTime VirtualClock::UtcNow() const {
    return DateTime::FromTicks(startTicks_ + elapsedTicks_, DateTimeKind::Utc);
}

TimeSpan VirtualClock::LocalOffsetAt(DateTime) const {
    return TimeSpan::FromTicks(offsetTicks_);
}

double VirtualClock::Seconds() const {
    return TimeSpan::FromTicks(elapsedTicks_).TotalSeconds();
}

bool VirtualClock::SleepUntil(double seconds, std::stop_token stop) const {
    std::unique_lock lock(sleepers_);
    return advanced_.wait(lock, stop, [&] { return Seconds() >= seconds; });
}

void VirtualClock::Advance(double seconds) {
    if (seconds <= 0) return;
    elapsedTicks_ += std::llround(seconds * TimeSpan::kTicksPerSecond);
    // Taking the lock orders the change before any sleeper's next look at the clock, so that none misses it.
    {
        const std::scoped_lock lock(sleepers_);
    }
    advanced_.notify_all();
}

void VirtualClock::SetUtcNow(DateTime utc) {
    startTicks_ = utc.Ticks() - elapsedTicks_;
}

void VirtualClock::SetLocalOffset(TimeSpan offset) {
    offsetTicks_ = offset.Ticks();
}

ScopedClock::ScopedClock(const Clock& clock) : previous_(installed.exchange(&clock)) {}

ScopedClock::~ScopedClock() {
    installed = previous_;
}

}  // namespace engine
