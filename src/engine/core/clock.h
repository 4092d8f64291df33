#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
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
    virtual bool SleepUntil(double seconds, std::stop_token stop) const = 0;

    TimeSpan LocalOffset() const { return LocalOffsetAt(UtcNow()); }

    /// The clock of the innermost `ScopedClock`, or else the system's.
    static const Clock& Current();
};

class SystemClock final : public Clock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    TimeSpan LocalOffsetAt(DateTime utc) const override;
    double Seconds() const override;
    bool SleepUntil(double seconds, std::stop_token stop) const override;

private:
    double startSeconds_;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    /// Noon on Wednesday, 4 March 2026.
    static DateTime DefaultStart() { return {2026, 3, 4, 12, 0, 0, DateTimeKind::Utc}; }

    explicit VirtualClock(DateTime utcStart = DefaultStart(), TimeSpan localOffset = {});

    DateTime UtcNow() const override;
    TimeSpan LocalOffsetAt(DateTime utc) const override;
    double Seconds() const override;
    /// Wakes as `Advance` takes the clock past `seconds`.
    bool SleepUntil(double seconds, std::stop_token stop) const override;

    /// Lets time pass, and wakes the threads that sleep until then. A negative amount is ignored.
    void Advance(double seconds);
    /// Sets the calendar as a device's owner would: `Seconds` does not move.
    void SetUtcNow(DateTime utc);
    void SetLocalOffset(TimeSpan offset);

private:
    std::atomic<std::int64_t> startTicks_;
    std::atomic<std::int64_t> offsetTicks_;
    std::atomic<std::int64_t> elapsedTicks_ = 0;
    mutable std::mutex sleepers_;
    mutable std::condition_variable_any advanced_;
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
