/*
 * Drives routines frame by frame in a test world and judges them by the text they append to one
 * shared log. A method of the component builds a routine, and StartRoutine runs it at once up to
 * its first wait. RunFrames and RunFor then resume what is waiting, so the order of the pieces in
 * the log shows when each part ran.
 */
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Runner : public Component {
public:
    Routine Count(int steps) {
        for (int i = 1; i <= steps; ++i) {
            log += std::to_string(i);
            co_await NextFrame();
        }
    }

    Routine After(Wait wait, std::string text) {
        co_await wait;
        log += text;
    }

    Routine Around(Routine inner) {
        log += "(";
        co_await inner;
        log += ")";
    }

    // Stops the routine it is running in. The stop takes hold at the next wait, not at the call,
    // so the log gets "1" from the replacement as it starts, then "old", and "2" a frame later.
    Routine ReplaceItself() {
        co_await NextFrame();
        current.Stop();
        current = StartRoutine(Count(2));
        log += "old";
        co_await NextFrame();
        log += "never";
    }

    std::string log;
    Routine current;
};

class Routines : public WorldTest {
protected:
    Ref<Runner> runner = Object::Create("Runner")->Add<Runner>();
};

TEST_F(Routines, ResumeWhereTheyStoppedAndStayFinished) {
    const Routine count = runner->StartRoutine(runner->Count(3));
    EXPECT_EQ(runner->log, "1");
    count.Stop();
    RunFrames(5);
    // Starting a stopped routine goes on after the wait it stopped at, so this adds "2" instead of
    // counting from "1" again.
    runner->StartRoutine(count);
    EXPECT_EQ(runner->log, "12");

    RunFrames(5);
    runner->StartRoutine(count);
    EXPECT_EQ(runner->log, "123");
    EXPECT_TRUE(count.IsFinished());
}

TEST_F(Routines, MayReplaceThemselvesFromInside) {
    runner->current = runner->StartRoutine(runner->ReplaceItself());
    RunFrames(5);
    EXPECT_EQ(runner->log, "1old2");
}

TEST_F(Routines, EveryWaitLastsAFrameAndOnlyGameTimeStandsStill) {
    Time::SetScale(0);
    runner->StartRoutine(runner->After(Until([] { return true; }), "until "));
    runner->StartRoutine(runner->After(Seconds(0), "zero "));
    runner->StartRoutine(runner->After(Seconds(0.1f), "game "));
    runner->StartRoutine(runner->After(RealSeconds(60), "real "));
    // The inner routine has no step to wait for, yet the closing bracket still comes a frame
    // later.
    runner->StartRoutine(runner->Around(runner->Count(0)));
    EXPECT_EQ(runner->log, "(");

    RunFor(1);
    RunFrames(1, 60);  // Suspended for a minute.
    EXPECT_EQ(runner->log, "(until zero )real ");
    Time::SetScale(1);
    RunFor(0.2);
    EXPECT_TRUE(runner->log.ends_with("game "));
}

TEST_F(Routines, NestedOnesFinishTogetherAndStopTogether) {
    runner->StartRoutine(runner->Around(runner->Around(runner->Count(1))));
    RunFrames();
    EXPECT_EQ(runner->log, "((1))");

    runner->log.clear();
    runner->StartRoutine(runner->Around(runner->Count(9))).Stop();
    RunFrames(3);
    EXPECT_EQ(runner->log, "(1");
}

TEST_F(Routines, SurviveDisablingButNotDeactivationWhileTimedCallsSurviveBoth) {
    runner->StartRoutine(runner->Count(9));
    runner->CallAfter(0.1f, [&] { runner->log += "call"; });
    runner->CallEvery(0.1f, 0.1f, [&] { runner->log += "cancelled"; }, "tick");
    runner->SetEnabled(false);
    RunFrames();
    runner->Self()->SetActive(false);
    // Nothing starts on an inactive object, or this would add another "1" at once.
    runner->StartRoutine(runner->Count(9));
    runner->CancelCalls("tick");
    RunFor(1);
    runner->Self()->SetActive(true);
    RunFrames();

    EXPECT_EQ(runner->log, "12call");
}

}  // namespace
}  // namespace engine
