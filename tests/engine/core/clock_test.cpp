/*
 * Runs real threads that sleep on a virtual or a system clock and checks when they wake. On a
 * virtual clock the test thread moves time with Advance, which lets each sleeper take the turns
 * that the step passes and waits until it sleeps again, calls EndTurn or exceeds the stall limit.
 * A helper makes sure that a thread is already asleep before the test moves the clock.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(ClockTest, ASleeperOnAVirtualClockWakesAsTheClockPassesItsTimeOrWhenStopped) {
    VirtualClock clock;
    // Each thread adds its own number for the right result, 1 for time reached and 10 for stopped,
    // or 100 for the wrong one. The final 11 therefore proves both.
    std::atomic<int> woken = 0;
    std::stop_source stop;
    std::thread timely([&] { woken += clock.SleepUntil(1.0, stop.get_token()) ? 1 : 100; });
    std::thread stopped([&] { woken += clock.SleepUntil(50.0, stop.get_token()) ? 100 : 10; });

    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(woken, 0) << "real time alone wakes nobody";
    clock.Advance(0.5);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(woken, 0);
    clock.Advance(0.5);
    timely.join();
    EXPECT_EQ(woken, 1);
    stop.request_stop();
    stopped.join();
    EXPECT_EQ(woken, 11);
}

/// A thread that the clock counts among its sleepers once the constructor returns.
class Sleeper {
public:
    template <typename Work>
    explicit Sleeper(Work work) {
        // Lives on the constructor's stack, so the work must call asleep before the constructor
        // can return, and just once: a promise cannot be set twice.
        std::promise<void> asleep;
        std::future<void> started = asleep.get_future();
        thread_ = std::jthread([&, work](std::stop_token stop) { work(stop, [&asleep] { asleep.set_value(); }); });
        started.wait();
    }

private:
    // Its destructor requests a stop and joins, so whatever the work refers to must be declared
    // before the Sleeper.
    std::jthread thread_;
};

TEST(ClockTest, AVirtualClockGivesASleeperEveryTurnThatItPassesAndWaitsForItsEndHoweverLongItTakes) {
    VirtualClock clock;
    std::vector<double> turns;  // The clock's time at each turn, as the sleeper saw it
    {
        const Sleeper sleeper([&](std::stop_token stop, const std::function<void()>& asleep) {
            for (double until = 0.25;; until += 0.25) {
                // Announces the first sleep alone; later ones pass an empty function because the
                // promise is already set.
                if (!clock.SleepUntil(until, stop, until == 0.25 ? asleep : std::function<void()>())) return;
                turns.push_back(clock.Seconds());
                // A turn that takes real time holds the clock up, even one far longer than a frame.
                std::this_thread::sleep_for(turns.size() == 1 ? 400ms : 2ms);
            }
        });

        // One step over four of its times: four turns, each at its own time, all taken before the step returns.
        clock.Advance(1.1);
        // Read without a lock, which works because Advance returns only after the sleeper has
        // finished its turns.
        EXPECT_EQ(turns, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
        EXPECT_DOUBLE_EQ(clock.Seconds(), 1.1);
        // The next time is 1.25: a step to 1.2 gives no turn, and the step that reaches 1.25 gives
        // the fifth.
        clock.Advance(0.1);
        EXPECT_EQ(turns.size(), 4u);
        clock.Advance(0.05);
        EXPECT_EQ(turns.size(), 5u);
    }
}

TEST(ClockTest, AVirtualClockGoesOnWithoutASleeperThatEndsItsTurnToWaitOnSomethingElse) {
    VirtualClock clock;
    std::atomic<bool> released = false;
    std::atomic<int> turns = 0;
    std::mutex mutex;
    std::condition_variable_any freed;
    {
        const Sleeper waiting([&](std::stop_token stop, const std::function<void()>& asleep) {
            if (!clock.SleepUntil(0.5, stop, asleep)) return;
            // Without this, Advance would wait for this thread while this thread waits for the
            // test to set released.
            Clock::EndTurn();  // It waits on the thread that advances the clock.
            std::unique_lock lock(mutex);
            freed.wait(lock, stop, [&] { return released.load(); });
        });
        const Sleeper beside([&](std::stop_token stop, const std::function<void()>& asleep) {
            for (double until = 0.4; clock.SleepUntil(until, stop, until == 0.4 ? asleep : std::function<void()>());
                 until += 0.4) {
                ++turns;
            }
        });
        clock.Advance(1);
        clock.Advance(1);
        EXPECT_DOUBLE_EQ(clock.Seconds(), 2);
        // Turns at 0.4 and 0.8 in the first step, then at 1.2, 1.6 and 2.0 in the second.
        EXPECT_EQ(turns, 5) << "the other sleeper kept every turn";
        {
            // Set under the mutex so that the change cannot fall between the waiter's check and
            // its wait, where the notification would be lost.
            const std::scoped_lock lock(mutex);
            released = true;
        }
        freed.notify_all();
    }
}

TEST(ClockTest, AVirtualClockEndsATurnThatWaitsUnannouncedOnItsCallerWithAFaultNotAHang) {
    VirtualClock clock;
    // Real time, kept short because the test has to sit through it.
    clock.SetStallLimit(100ms);
    std::atomic<bool> released = false;
    {
        const Sleeper stuck([&](std::stop_token stop, const std::function<void()>& asleep) {
            if (!clock.SleepUntil(0.5, stop, asleep)) return;
            while (!released) std::this_thread::sleep_for(1ms);
        });
        EXPECT_THROW(clock.Advance(1), ClockStalled);
        EXPECT_DOUBLE_EQ(clock.Seconds(), 1) << "the clock still reached its time";
        // Does not throw again: the stuck thread is no longer waited for.
        clock.Advance(1);
        EXPECT_DOUBLE_EQ(clock.Seconds(), 2);
        // The stuck loop ignores its stop token, so without this the join at the end of the block
        // would never return.
        released = true;
    }
}

TEST(ClockTest, ASleeperOnTheSystemClockWakesOnTimeOrAtOnceWhenStopped) {
    const SystemClock clock;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(clock.SleepUntil(clock.Seconds() + 0.05, {}));
    // 5 ms less than the sleep, as slack between the two time readings.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 45ms);

    std::stop_source stop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(20ms);
        stop.request_stop();
    });
    // The 30 s deadline lies far beyond the 10 s bound below, so passing that bound shows that the
    // stop ended the sleep.
    EXPECT_FALSE(clock.SleepUntil(clock.Seconds() + 30, stop.get_token()));
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
}  // namespace engine
