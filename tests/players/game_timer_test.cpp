/*
 * Runs the match clock in simulated time and records its position whenever it announces half-time
 * or the last seconds, and notes when time is over.
 */
#include "players/game_timer.h"

#include "engine/scene/time.h"
#include "players/game_play_events.h"
#include "support/world_test.h"

namespace strivix {
namespace {

class GameTimerTest : public WorldTest {
protected:
    GameTimerTest() {
        // Members are initialised before this body runs, so the timer already exists here.
        GamePlayEvents::halfTimeReached.Add(timer, [this] { halfTimes.push_back(timer->GetTimePos()); });
        GamePlayEvents::lastFewSec.Add(timer, [this] { warnings.push_back(timer->GetTimePos()); });
        GamePlayEvents::timeOver.Add(timer, [this] { over = true; });
    }

    Ref<GameTimer> timer = Object::Create("Clock")->Add<GameTimer>();
    std::vector<float> halfTimes, warnings;
    bool over = false;
};

TEST_F(GameTimerTest, AnnouncesHalfTimeAndTheLastSecondsOnce) {
    timer->StartGameTimer(60);
    EXPECT_EQ(timer->GetTimePos(), GameTimer::kStep);
    ASSERT_TRUE(RunUntil([&] { return over; }, 70));
    EXPECT_NEAR(Time::Now(), 60, 1.4);  // Each step may wait for its frame.
    // Comparing whole vectors checks the moment and also that each event came exactly once.
    EXPECT_EQ(halfTimes, std::vector{30.0f});
    EXPECT_EQ(warnings, std::vector{50.25f});
}

TEST_F(GameTimerTest, BoughtTimeHasNeither) {
    timer->StartGameTimer(15, true);
    ASSERT_TRUE(RunUntil([&] { return over; }, 16));
    EXPECT_TRUE(halfTimes.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(GameTimerTest, StandsStillWhilePausedAndGoesOnFromASync) {
    timer->StartGameTimer(60);
    timer->PauseGameTimer();
    RunFor(5);
    EXPECT_EQ(timer->GetTimePos(), GameTimer::kStep);
    // A sync moves the clock even while it is paused. Set to the full 60, it has nothing left to
    // run, so time is over as soon as it resumes.
    timer->SyncGameTimer(60);
    timer->ResumeGameTimer();
    RunFrames();
    EXPECT_TRUE(over);
}

}  // namespace
}  // namespace strivix
