#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <stop_token>

#include "engine/core/date_time.h"

namespace engine {

/// The source of all time. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// The calendar time, which the device's owner can set at will.
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC at an instant.
    virtual TimeSpan LocalOffsetAt(DateTime utc) const = 0;
    /// Seconds since the clock was made. They never go back, and they run on while the device sleeps.
    virtual double Seconds() const = 0;

    /// Holds the calling thread until `Seconds()` reaches `seconds`, or until `stop` is asked for, and answers
    /// false in the second case. A worker thread that waits this way keeps to the game's time, virtual or not.
    bool SleepUntil(double seconds, std::stop_token stop) const { return SleepUntil(seconds, stop, {}); }
    /// The same, calling `asleep` once the clock counts the thread among its sleepers (or at once, when there is no
    /// need to wait): a thread that starts a worker can so wait until the clock knows of it.
    virtual bool SleepUntil(double seconds, std::stop_token stop, const std::function<void()>& asleep) const = 0;

    TimeSpan LocalOffset() const { return LocalOffsetAt(UtcNow()); }

    /// Tells a virtual clock that has woken the calling thread that its turn is over although it does not sleep
    /// again: it goes on to wait for something other than the clock (another thread, a lock, a queue), or goes on
    /// apart from the clock until it ends. The clock moves on without it. A thread that waits on the thread that
    /// advances the clock must say so first, or neither goes on. Does nothing on another clock, or outside a turn.
    static void EndTurn();

    /// The clock of the innermost `ScopedClock`, or else the system's.
    static const Clock& Current();
};

class SystemClock final : public Clock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    TimeSpan LocalOffsetAt(DateTime utc) const override;
    double Seconds() const override;
    using Clock::SleepUntil;
    bool SleepUntil(double seconds, std::stop_token stop, const std::function<void()>& asleep) const override;

private:
    double startSeconds_;
};

struct VirtualClockSleepers;

/// A turn on a virtual clock that never ended.
class ClockStalled : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A clock that moves only when it is told to. Its sleepers keep step with it: `Advance` stops the clock at each
/// sleeper's time, wakes it, and goes on only once that sleeper sleeps again, ends its turn (`EndTurn`) or ends, so
/// that a worker on it takes every turn that the passing time gives it, in the same order against the game, however
/// fast the game or the machine runs.
class VirtualClock final : public Clock {
public:
    /// Noon on Wednesday, 4 March 2026.
    static DateTime DefaultStart() { return {2026, 3, 4, 12, 0, 0, DateTimeKind::Utc}; }

    explicit VirtualClock(DateTime utcStart = DefaultStart(), TimeSpan localOffset = {});

    DateTime UtcNow() const override;
    TimeSpan LocalOffsetAt(DateTime utc) const override;
    double Seconds() const override;
    using Clock::SleepUntil;
    /// Wakes as `Advance` takes the clock to `seconds`.
    bool SleepUntil(double seconds, std::stop_token stop, const std::function<void()>& asleep) const override;

    /// Lets time pass, and gives each thread that sleeps until then its turn, in the order of their times, waiting
    /// for each turn to end however long it takes. A negative amount is ignored.
    ///
    /// A turn that goes on for `StallLimit` of real time is stuck, not slow: its thread waits, unannounced, on
    /// something that cannot come while the clock is held, such as the caller. The clock then moves on without it
    /// and throws `ClockStalled` once it has reached its time, so that the fault ends a run rather than hang it.
    void Advance(double seconds);
    /// A minute, by default: no turn of a worker takes a thousandth of that, however busy the machine.
    void SetStallLimit(std::chrono::milliseconds limit) { stallLimit_ = limit; }
    /// Sets the calendar as a device's owner would: `Seconds` does not move.
    void SetUtcNow(DateTime utc);
    void SetLocalOffset(TimeSpan offset);

private:
    std::atomic<std::int64_t> startTicks_;
    std::atomic<std::int64_t> offsetTicks_;
    std::atomic<std::int64_t> elapsedTicks_ = 0;
    std::chrono::milliseconds stallLimit_ = std::chrono::minutes(1);
    /// Shared with the threads that owe the clock the end of a turn, which may outlive it.
    std::shared_ptr<VirtualClockSleepers> sleepers_;
};

/// Makes a clock the current one of the whole process, for the life of the scope.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous_;
};

}  // namespace engine
