/*
 * Checks how WorkerPool shares its threads and its queue among clients. Work posted through the
 * fixture records its name and then blocks on a shared future, so a test can fill the pool, look
 * at what has begun or been refused, and let everything go with one release. The names are guarded
 * by a mutex, as workers write them while the test reads.
 */
#include <gmock/gmock.h>

#include <future>
#include <mutex>
#include <thread>

#include "server/worker_pool.h"

namespace strivix::server {
namespace {

using namespace std::chrono_literals;

/// A pool whose work says what it is, and that the test lets end when it likes.
class WorkerPoolTest : public testing::Test {
protected:
    void Post(WorkerPool& pool, const std::string& client, std::string name) {
        pool.Post(
            client,
            [this, name, hold = held] {
                {
                    // The lock ends before the wait; held longer, it would block Ran() and every
                    // other piece until the release.
                    const std::scoped_lock lock(mutex);
                    ran.push_back(name);
                }
                hold.wait();
            },
            [this, name] {
                const std::scoped_lock lock(mutex);
                refused.push_back(name);
            });
    }

    std::vector<std::string> Ran() {
        const std::scoped_lock lock(mutex);
        return ran;
    }

    /// Waits until `count` pieces have begun.
    void AwaitRunning(std::size_t count) {
        // Gives up after about 5 seconds (500 times 10 ms). A failed ASSERT leaves only this
        // helper, so the test still goes on to release the blocked work.
        for (int i = 0; i < 500 && Ran().size() < count; ++i) std::this_thread::sleep_for(10ms);
        ASSERT_GE(Ran().size(), count);
    }

    // Can be set once per test. Work that starts afterwards no longer blocks.
    std::promise<void> release;
    std::shared_future<void> held = release.get_future().share();
    std::mutex mutex;
    std::vector<std::string> ran, refused;
};

TEST_F(WorkerPoolTest, AClientThatHasAskedLittleIsServedBeforeOneThatAsksMuch) {
    {
        WorkerPool pool({.threads = 1, .runningPerClient = 1, .waiting = 16});
        Post(pool, "heavy", "heavy 1");
        // Heavy 1 must hold the only thread before the rest is posted, so that the order of the
        // others is the pool's choice.
        AwaitRunning(1);
        for (int i = 2; i <= 5; ++i) Post(pool, "heavy", fmt::format("heavy {}", i));
        Post(pool, "light", "light");
        release.set_value();
    }
    // Read without the lock because the pool is gone: its destructor is expected to finish the
    // waiting work first.
    EXPECT_THAT(ran, testing::ElementsAre("heavy 1", "light", "heavy 2", "heavy 3", "heavy 4", "heavy 5"));
    EXPECT_THAT(refused, testing::IsEmpty());
}

TEST_F(WorkerPoolTest, AClientRunsAFewPiecesAtOnceAndLeavesTheOtherThreadsToOthers) {
    WorkerPool pool({.threads = 4, .runningPerClient = 2, .waiting = 16});
    for (int i = 0; i < 4; ++i) Post(pool, "a", "a");
    Post(pool, "b", "b");
    AwaitRunning(3);
    // Time for a third "a" to start wrongly on the idle fourth thread.
    std::this_thread::sleep_for(50ms);
    EXPECT_THAT(Ran(), testing::UnorderedElementsAre("a", "a", "b"));
    release.set_value();
}

TEST_F(WorkerPoolTest, WorkThatWaitsForSomethingElseLeavesItsClientsShareToItsOtherWork) {
    WorkerPool pool({.threads = 2, .runningPerClient = 1, .waiting = 16});
    pool.Post(
        "a",
        [&] {
            // Without it this piece would use up the client's single share while it waits, and "a
            // 2" could not begin before the release.
            const WorkerPool::StepAside aside;
            Post(pool, "a", "a 2");
            held.wait();
        },
        [] {});
    AwaitRunning(1);
    EXPECT_THAT(Ran(), testing::ElementsAre("a 2"));
    release.set_value();
}

// Once the queue is full, the client that holds the most places gives up its newest to one that holds fewer.
TEST_F(WorkerPoolTest, AFullQueueTurnsAwayTheClientThatHoldsMostOfIt) {
    {
        WorkerPool pool({.threads = 1, .runningPerClient = 1, .waiting = 3});
        Post(pool, "x", "x");
        // Once x runs it no longer takes one of the three waiting places.
        AwaitRunning(1);
        for (const char* name : {"a 1", "a 2", "a 3"}) Post(pool, "a", name);
        Post(pool, "b", "b");
        Post(pool, "c", "c");
        Post(pool, "d", "d");  // each holds one place now
        Post(pool, "a", "a 4");
        // The queue goes from a 1, a 2, a 3 to a 1, a 2, b and then a 1, b, c. After that nobody
        // holds more than one place, so the newcomers d and a 4 are turned away themselves.
        EXPECT_THAT(refused, testing::ElementsAre("a 3", "a 2", "d", "a 4"));
        release.set_value();
    }
    EXPECT_THAT(ran, testing::UnorderedElementsAre("x", "a 1", "b", "c"));
}

}  // namespace
}  // namespace strivix::server
