#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <utility>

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

bool SystemClock::SleepUntil(double seconds, std::stop_token stop, const std::function<void()>& asleep) const {
    if (asleep) asleep();
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    const double remaining = std::max(0.0, seconds - Seconds());
    stopped.wait_for(lock, stop, std::chrono::duration<double>(remaining), [] { return false; });
    return !stop.stop_requested();
}

/// The threads asleep on a virtual clock, and those that it has woken and waits for.
struct VirtualClockSleepers {
    std::mutex mutex;
    std::condition_variable_any advanced;
    std::condition_variable_any settled;
    /// Each sleeper by its number, with the tick that it sleeps until.
    std::map<std::uint64_t, std::int64_t> waiting;
    std::set<std::uint64_t> woken;
    std::uint64_t nextSleeper = 0;
    /// Woken sleepers whose turns have not ended yet. A clock that stops waiting for a stuck one starts a new round,
    /// and what those owed of the round before no longer counts.
    int owed = 0;
    std::uint64_t round = 0;
};

namespace {

/// The turn that this thread was given and has not ended yet: it ends when the thread sleeps again, or ends.
struct Turn {
    std::weak_ptr<VirtualClockSleepers> clock;
    std::uint64_t round = 0;

    void End() {
        const std::shared_ptr<VirtualClockSleepers> sleepers = clock.lock();
        if (!sleepers) return;
        const std::scoped_lock lock(sleepers->mutex);
        EndOn(*sleepers);
    }

    bool IsOn(const std::shared_ptr<VirtualClockSleepers>& sleepers) const { return clock.lock() == sleepers; }

    /// The turn on these sleepers' clock, with their mutex held.
    void EndOn(VirtualClockSleepers& sleepers) {
        clock.reset();
        if (sleepers.round != round || sleepers.owed == 0) return;
        --sleepers.owed;
        sleepers.settled.notify_all();
    }

    ~Turn() { End(); }
};

thread_local Turn turn;

}  // namespace

void Clock::EndTurn() {
    turn.End();
}

VirtualClock::VirtualClock(DateTime utcStart, TimeSpan localOffset)
    : startTicks_(utcStart.Ticks()),
      offsetTicks_(localOffset.Ticks()),
      sleepers_(std::make_shared<VirtualClockSleepers>()) {}

DateTime VirtualClock::UtcNow() const {
    return DateTime::FromTicks(startTicks_ + elapsedTicks_, DateTimeKind::Utc);
}

TimeSpan VirtualClock::LocalOffsetAt(DateTime) const {
    return TimeSpan::FromTicks(offsetTicks_);
}

double VirtualClock::Seconds() const {
    return TimeSpan::FromTicks(elapsedTicks_).TotalSeconds();
}

bool VirtualClock::SleepUntil(double seconds, std::stop_token stop, const std::function<void()>& asleep) const {
    const bool isOwnTurn = turn.IsOn(sleepers_);
    if (!isOwnTurn) turn.End();  // A turn on another clock.
    const std::int64_t until = std::llround(seconds * TimeSpan::kTicksPerSecond);
    VirtualClockSleepers& sleepers = *sleepers_;
    std::unique_lock lock(sleepers.mutex);
    // The turn ends as the thread joins the sleepers, at one stroke: otherwise the clock could go past its next time
    // in between, and it would miss a turn.
    if (isOwnTurn) turn.EndOn(sleepers);
    if (elapsedTicks_ >= until) {
        if (asleep) asleep();
        return true;
    }
    const std::uint64_t sleeper = sleepers.nextSleeper++;
    sleepers.waiting.emplace(sleeper, until);
    if (asleep) asleep();
    const bool woken = sleepers.advanced.wait(lock, stop, [&] { return sleepers.woken.contains(sleeper); });
    sleepers.waiting.erase(sleeper);
    if (woken) {
        sleepers.woken.erase(sleeper);
        turn.clock = sleepers_;
        turn.round = sleepers.round;
    }
    return woken;
}

void VirtualClock::Advance(double seconds) {
    if (seconds <= 0) return;
    VirtualClockSleepers& sleepers = *sleepers_;
    std::unique_lock lock(sleepers.mutex);
    const std::int64_t target = elapsedTicks_ + std::llround(seconds * TimeSpan::kTicksPerSecond);
    bool stalled = false;
    for (;;) {
        std::optional<std::int64_t> next;
        for (const auto& [sleeper, until] : sleepers.waiting) {
            if (until <= target && !sleepers.woken.contains(sleeper) && (!next || until < *next)) next = until;
        }
        if (!next) break;
        elapsedTicks_ = std::max(elapsedTicks_.load(), *next);
        for (const auto& [sleeper, until] : sleepers.waiting) {
            if (until <= *next && sleepers.woken.insert(sleeper).second) ++sleepers.owed;
        }
        sleepers.advanced.notify_all();
        // Real time bounds nothing but a fault: a turn that is merely slow, on a busy machine, is waited for.
        if (!sleepers.settled.wait_for(lock, stallLimit_, [&] { return sleepers.owed == 0; })) {
            ++sleepers.round;
            sleepers.owed = 0;
            stalled = true;
        }
    }
    elapsedTicks_ = target;
    if (stalled) {
        throw ClockStalled(
            "a thread woken by the virtual clock neither slept again nor ended its turn: it waits on "
            "something that the clock does not know of");
    }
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
