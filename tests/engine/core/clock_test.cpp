#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(ClockTest, ASleeperOnAVirtualClockWakesAsTheClockPassesItsTimeOrWhenStopped) {
    VirtualClock clock;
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

TEST(ClockTest, AVirtualClockGivesASleeperEveryTurnThatItPassesAndWaitsForItsEnd) {
    VirtualClock clock;
    std::stop_source stop;
    std::vector<double> turns;  // The clock's time at each turn, as the sleeper saw it
    std::atomic<bool> asleep = false;
    std::thread worker([&] {
        for (double until = 0.25;; until += 0.25) {
            asleep = true;
            if (!clock.SleepUntil(until, stop.get_token())) return;
            turns.push_back(clock.Seconds());
            std::this_thread::sleep_for(2ms);  // A turn that takes real time holds the clock up.
        }
    });
    while (!asleep) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(20ms);

    // One step over four of its times: four turns, each at its own time, all taken before the step returns.
    clock.Advance(1.1);
    EXPECT_EQ(turns, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
    EXPECT_DOUBLE_EQ(clock.Seconds(), 1.1);
    clock.Advance(0.1);
    EXPECT_EQ(turns.size(), 4u);
    clock.Advance(0.05);
    EXPECT_EQ(turns.size(), 5u);
    stop.request_stop();
    worker.join();
}

TEST(ClockTest, AVirtualClockStopsWaitingForASleeperThatDoesNotComeBack) {
    VirtualClock clock;
    std::atomic<bool> asleep = false, released = false;
    std::thread worker([&] {
        asleep = true;
        if (clock.SleepUntil(0.5, {})) {
            while (!released) std::this_thread::sleep_for(1ms);  // Waits on the thread that advances the clock.
        }
    });
    while (!asleep) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(20ms);
    const auto start = std::chrono::steady_clock::now();
    clock.Advance(1);
    clock.Advance(1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_DOUBLE_EQ(clock.Seconds(), 2);
    released = true;
    worker.join();
}

TEST(ClockTest, ASleeperOnTheSystemClockWakesOnTimeOrAtOnceWhenStopped) {
    const SystemClock clock;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(clock.SleepUntil(clock.Seconds() + 0.05, {}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 45ms);

    std::stop_source stop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(20ms);
        stop.request_stop();
    });
    EXPECT_FALSE(clock.SleepUntil(clock.Seconds() + 30, stop.get_token()));
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
}  // namespace engine
