/*
 * Checks that bodies move smoothly between simulation steps, and that writes, tweens, parents and
 * frozen axes agree on where an object is. The fixture puts a runner on a floor with a script,
 * whose callbacks act in fixed steps or in drawn frames. Tests compare the object's shown position
 * with the body's simulated one, which differ while interpolation is on.
 */
#include "physics_test.h"

namespace engine {
namespace {

class MotionTest : public PhysicsTest {
protected:
    MotionTest() {
        AddFloor();
        runner = AddRunner({});
        object = runner->Self();
        script = object->Add<Script>();
    }

    /// The object is drawn the same distance further along x in every frame.
    void ExpectSteadySpeed(float speed, double frameSeconds) {
        // About one second runs first, so that starting up does not count. Each later frame must
        // then be within 2 percent of the speed, and one frame that stands still or jumps is
        // enough to fail.
        RunFrames(RoundToInt(1 / frameSeconds), frameSeconds);
        for (int frame = 0; frame < 30; ++frame) {
            const float before = object->Position().x;
            RunFrames(1, frameSeconds);
            ASSERT_NEAR((object->Position().x - before) / frameSeconds, speed, speed * 0.02f) << 1 / frameSeconds;
        }
    }

    Ref<RigidBody> runner;
    Ref<Object> object;
    Ref<Script> script;
};

TEST_F(MotionTest, EveryWayOfMovingIsSmoothAtAnyFrameRate) {
    const auto nothing = [] {};
    const auto run = [&] { runner->SetVelocity({5, runner->Velocity().y, 0}); };
    const auto move = [&] { runner->MovePosition(runner->Position() + kRight * 5.0f * Time::Delta()); };
    const auto write = [&] { object->SetPosition(object->Position() + kRight * 5.0f * Time::Delta()); };
    const auto turn = [&] { object->SetRotation(FromEuler({0, Time::Now() * 90, 0})); };
    const auto clamp = [&] { object->SetPosition({object->Position().x, object->Position().y, Time::Now()}); };
    // Each way of moving aims at 5 units a second along x, whichever callback drives it. The last
    // two also write a rotation or a position in every frame, which must not disturb the motion
    // along x.
    const std::tuple<const char*, std::function<void()>, std::function<void()>> cases[] = {
        {"velocity in steps", run, nothing}, {"velocity in frames", nothing, run}, {"moves in steps", move, nothing},
        {"moves in frames", nothing, move},  {"writes in frames", nothing, write}, {"while turned", run, turn},
        {"while clamped", run, clamp}};
    for (const auto& [name, inSteps, inFrames] : cases) {
        SCOPED_TRACE(name);
        script->fixedUpdate = inSteps;
        script->update = inFrames;
        // Steps last 0.02 seconds. At 30 frames a second a frame holds one or two of them, and at
        // 144 many frames hold none, so showing only simulated poses would be uneven.
        for (const double rate : {30, 60, 144}) {
            object->SetPosition({});
            runner->SetVelocity({});
            ExpectSteadySpeed(5, 1 / rate);
        }
    }
}

TEST_F(MotionTest, WritesInStepsLoseNothing) {
    script->fixedUpdate = [&] { object->SetPosition(object->Position() + kRight * 0.1f); };
    runner->SetVelocity({1, 0, 0});
    // 121 frames of 1/120 second hold 50 whole steps. Each adds 0.1 by the write and 0.02 by the
    // velocity, so the runner ends at 50 * 0.12 = 6.
    RunFrames(121, 1.0 / 120);
    EXPECT_NEAR(runner->Position().x, 6, 1e-3f);
}

TEST_F(MotionTest, ADashArrivesUnlessAWallIsInTheWay) {
    Tweens::MoveBody(runner, {4, 0, 0}, 0.5f);
    RunFor(0.6);
    EXPECT_NEAR(object->Position().x, 4, 1e-3f);
    EXPECT_LT(glm::length(runner->Velocity()), 1e-3f);

    int hits = 0;
    AddBox({5.05f, 1, 0}, {0.1f, 2, 10})->Add<Script>()->contactEnter = [&](auto) { ++hits; };
    const Tween dash = Tweens::MoveBody(runner, {8, 0, 0}, 0.5f);
    RunFrames(2);
    // Completing the tween early asks for the whole remaining way at once. The wall's face is at x
    // = 5, so a runner of radius 0.3 must still stop at 4.7 and touch it just once.
    dash.Complete();
    RunFor(0.6);
    EXPECT_NEAR(object->Position().x, 4.7f, 0.011f);
    EXPECT_EQ(hits, 1);
}

// However it is killed, a move leaves nothing behind that would carry the body on in the next frames.
TEST_F(MotionTest, AKilledDashStopsWhereItWas) {
    const auto alone = [&] { return Tweens::MoveBody(runner, {8, 0, 0}, 0.5f).SetId("dash"); };
    // Here the handle belongs to the sequence, so killing it has to stop a move that is nested
    // inside.
    const auto inSequence = [&]() -> Tween { return Tweens::MakeSequence().AppendInterval(0.01f).Append(alone()); };
    const std::tuple<const char*, std::function<Tween()>, std::function<void(Tween)>> kills[] = {
        {"by its handle", alone, [](Tween dash) { dash.Kill(); }},
        {"by its id", alone, [](Tween) { Tweens::Kill("dash"); }},
        {"with all", alone, [](Tween) { Tweens::KillAll(); }},
        {"with its sequence", inSequence, [](Tween sequence) { sequence.Kill(); }},
    };
    runner->SetInterpolated(false);  // The object shows the simulated pose.
    for (const auto& [name, start, kill] : kills) {
        SCOPED_TRACE(name);
        object->SetPosition({});
        runner->SetVelocity({});
        RunFrames(2);
        const Tween dash = start();
        RunFrames(4);
        const float stopped = object->Position().x;
        // The dash must be well under way before it is killed, or standing still afterwards would
        // prove nothing.
        ASSERT_GT(stopped, 0.1f);
        kill(dash);
        RunFrames(3);
        EXPECT_NEAR(object->Position().x, stopped, 1e-3f);
        EXPECT_LT(glm::length(runner->Velocity()), 1e-3f);
    }
}

TEST_F(MotionTest, AReleasedBallLeavesFromTheFootAtOnceAndSlowsByDrag) {
    const Ref<RigidBody> ball = AddBall({0, 5, 1});
    ball->SetUsesGravity(false);
    ball->SetMass(2);
    ball->Self()->SetParent(object);
    ball->SetKinematic(true);
    runner->SetVelocity({3, 0, 0});
    RunFor(0.55);

    // 0.55 seconds are 27.5 steps, so the shown foot may lie between two simulated poses. The
    // released ball must start from this shown place.
    const Vec3 foot = ball->Self()->Position();
    ball->SetKinematic(false);
    ball->Self()->SetParent({});
    ball->AddImpulse({0, 0, 20});
    // An impulse of 20 on a mass of 2 gives 10. The runner's speed of 3 along x is not passed on
    // to the ball.
    EXPECT_EQ(ball->Velocity(), Vec3(0, 0, 10));
    EXPECT_EQ(ball->Position(), foot);
    RunSteps();
    // Drag divides the speed in each step: 10 / (1 + 0.4 * 0.02) is about 9.92.
    EXPECT_FLOAT_EQ(ball->Velocity().z, 10 / (1 + 0.4f * Time::kFixedDelta));
}

TEST_F(MotionTest, ADynamicChildGoesWithItsParentAndFrozenAxesHold) {
    const Ref<RigidBody> ball = AddBall({0, 5, 1});
    ball->Self()->SetParent(object);
    // Gravity still acts on this ball, so the frozen y axis is what keeps it 5 above its parent.
    // Along x it must follow the runner for 3 units.
    ball->Freeze({.y = true}, {});
    runner->SetVelocity({3, 0, 0});
    RunFor(1);
    EXPECT_LT(glm::distance(ball->Self()->LocalPosition(), Vec3(0, 5, 1)), 1e-3f);
}

}  // namespace
}  // namespace engine
