#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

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
