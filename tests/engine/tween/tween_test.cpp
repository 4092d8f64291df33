/*
 * Runs tweens on a ball in a test world and checks where the ball is after a known time and in
 * which order callbacks fire. Callbacks append letters to one string, so a single comparison
 * covers both how often and in what order they ran. Most slides are linear, which makes the
 * expected position a plain fraction of the way. Time moves only through RunFor and RunFrames, and
 * a frame may be longer than a whole tween.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr float kClose = 1e-3f;

class TweenTest : public WorldTest {
protected:
    Action Note(char letter) {
        return Do([this, letter] { notes += letter; });
    }
    // The action has no owner, so when a note stays silent after the ball is destroyed, it is the
    // tween that ended and not the action that was dropped.
    static Action Do(std::function<void()> function) { return {kNoOwner, std::move(function)}; }
    Tween Slide(float to, float seconds) { return Tweens::MoveAxis(ball, 0, to, seconds).SetEase(Ease::Linear); }
    float X() const { return ball->Position().x; }

    Ref<Object> ball = Object::Create("Ball");
    std::string notes;
};

TEST(EaseTest, EveryEaseRunsWithoutAJumpFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples are a thousandth apart and may differ by 0.05, which lets steep
            // eases pass but catches a jump.
            EXPECT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.05f) << EnumName(ease);
        }
    }
    EXPECT_NEAR(Evaluate(Ease{2}, 1 / 3.0f), 0.134f, kClose);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, kClose);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.766f, kClose);
}

TEST(EaseTest, ACurveStaysBetweenItsPoints) {
    const Curve curve{{{0, 0}, {0.1f, 1}, {1, 1}, {2, 0}}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_EQ(curve.Evaluate(3), 0);
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {2, 4}}}).Evaluate(0.5f), 1);
}

TEST_F(TweenTest, ReadsItsStartAtTheFirstUpdateAndEasesOutQuad) {
    const Tween tween = Tweens::Move(ball, {12, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note('c'));
    RunFor(0.25);
    // Moved during the delay, so the tween must start from 4, not 0. Half a second into its run
    // the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way: 4 + 8 * 0.75 = 10.
    ball->SetPosition({4, 0, 0});
    RunFor(0.75);
    EXPECT_NEAR(X(), 10, kClose);
    RunFor(0.5);
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1);
}

TEST_F(TweenTest, CompletesInCreationOrderAndNeverInTheFrameOfTheCallbackThatMadeIt) {
    const Action first = Do([&] {
        notes += 'a';
        Tweens::Delay(0, Note('c'));
    });
    Tweens::Delay(0.04f, first);
    Tweens::Delay(0, Note('b'));
    EXPECT_EQ(notes, "");
    // One frame of 0.05 outlasts both delays. "a" comes first although it is due later, because
    // its tween was made first, and the "c" made inside its callback waits for the next frame.
    RunFrames(1, 0.05);
    EXPECT_EQ(notes, "ab");
    RunFrames(1, 0.05);
    EXPECT_EQ(notes, "abc");
}

TEST_F(TweenTest, IdsAreSharedAndCommandsWorkFromInsideCallbacks) {
    const Action endMatch = Do([&] {
        // The tween that runs this callback carries the same id, and the single "!" shows that it
        // is not completed a second time. The slide jumps to 8 in spite of its delay, and KillAll
        // then removes "x" before its turn.
        Tweens::Complete("pass");
        notes += '!';
        Tweens::KillAll();
        Tweens::Delay(0, Note('s'));
    });
    Tweens::Delay(0, endMatch).SetId("pass");
    Tweens::Delay(0, Note('x'));
    Slide(8, 5).SetDelay(1).SetId("pass").OnComplete(Note('a'));
    Tweens::Delay(9, Note('b')).SetId("pass");
    RunFor(0.1);
    EXPECT_EQ(notes, "ab!s");
    EXPECT_EQ(X(), 8);
}

TEST_F(TweenTest, PausesByTargetAndFollowsItsTimeScales) {
    // At double speed the slide needs half a second. It gains nothing while paused or while the
    // game's scale is 0, so the last quarter of a second brings it halfway, to 5. The delay has no
    // target and ignores the scale, so it fires meanwhile.
    Slide(10, 1).SetTimeScale(2);
    Tweens::Delay(0.5f, Note('u')).SetUnscaled();
    Tweens::PauseOn(ball);
    RunFor(0.25);
    EXPECT_FALSE(Tweens::IsRunningOn(ball));
    Tweens::PlayOn(ball);
    Time::SetScale(0);
    RunFor(0.25);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "u");
    Time::SetScale(1);
    RunFor(0.25);
    EXPECT_NEAR(X(), 5, kClose);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetAndLetsGoOfItsOwnHandle) {
    auto held = std::make_shared<Tween>(Slide(1, 0.2f).OnComplete(Note('x')));
    held->OnUpdate(Do([held] {}));
    // From here the only owner of the handle is the callback stored in the tween that the handle
    // refers to. It expires only if the tween lets go of its callbacks when it ends.
    const std::weak_ptr<Tween> watch = std::exchange(held, nullptr);
    Tweens::Delay(0.2f, Note('x')).SetTarget(ball);
    Tweens::Value(0, 1, 0.2f, {ball, [](float) {}}).OnComplete(Note('x'));
    // The sequence is given no target of its own; it must end because the slide inside it has lost
    // the ball.
    const Tween endless = Tweens::MakeSequence().Append(Slide(1, 1)).SetLoops(Tween::kForever);

    ball->Destroy();
    RunFor(0.5);
    EXPECT_EQ(notes, "");
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(endless.IsAlive());
}

TEST_F(TweenTest, ACallbackThatThrowsHarmsNoOther) {
    const ScopedLogSink quiet([](LogLevel, std::string_view) {});
    // Calling through an empty reference throws, and the world counts that as one fault.
    Tweens::Delay(0, [] { Ref<Object>()->Destroy(); });
    Tweens::Delay(0, Note('b'));
    RunFor(0.1);
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(notes, "b");
}

TEST_F(TweenTest, SpeedBasedTakesDistanceOverSpeed) {
    ball->SetPosition({5, 0, 0});
    // The second number is now units per second. A distance of 0 completes at once; the relative 2
    // at speed 4 takes half a second, so the ball is at 6 after a quarter.
    Slide(5, 4).SetSpeedBased().OnComplete(Note('0'));
    Slide(2, 4).SetRelative().SetSpeedBased().OnComplete(Note('1'));
    RunFor(0.25);
    EXPECT_NEAR(X(), 6, kClose);
    EXPECT_EQ(notes, "0");
    RunFor(0.25);
    EXPECT_EQ(notes, "01");
}

TEST_F(TweenTest, LoopsReportEveryLapEvenWithinOneFrame) {
    const struct {
        Loop loop;
        float midway;
        float end;
    } cases[] = {{Loop::Restart, 2, 8}, {Loop::Yoyo, 6, 0}, {Loop::Incremental, 10, 16}};
    for (const auto& [loop, midway, end] : cases) {
        ball->SetPosition({});
        notes.clear();
        Slide(8, 0.2f).SetLoops(2, loop).OnLoop(Note('l')).OnComplete(Note('c'));
        // A quarter of the way into the second lap: 2 from the start again, 8 - 2 = 6 on the way
        // back, or 8 + 2 = 10 when laps add up.
        RunFor(0.25);
        EXPECT_NEAR(X(), midway, kClose);
        RunFor(0.15);
        EXPECT_EQ(X(), end);
        EXPECT_EQ(notes, "llc");
    }
    notes.clear();
    Slide(1, 0.01f).SetLoops(Tween::kForever).OnLoop(Note('l'));
    RunFrames(1, 0.05);
    EXPECT_EQ(notes, "lllll");
}

TEST_F(TweenTest, AKeptTweenPlaysBackwardsAndForwardsAgain) {
    const Tween tween = Slide(8, 0.2f).KeepAlive().OnComplete(Note('c')).OnRewind(Note('r'));
    RunFor(0.5);
    tween.PlayBackwards();
    RunFor(0.05);
    EXPECT_NEAR(X(), 6, kClose);
    RunFor(0.5);
    EXPECT_EQ(X(), 0);
    tween.PlayForwards();
    RunFor(0.2);
    EXPECT_EQ(notes, "crc");
    tween.Rewind();
    RunFrames(1, 0.05);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, RestartsItselfFromItsCompletion) {
    const Tween tween = Slide(1, 0.1f);
    tween.OnComplete(Do([&] {
        notes += 'c';
        // The restart happens while the tween is completing, so finishing that completion must not
        // remove it.
        if (notes.size() < 2) tween.Restart();
    }));
    RunFor(1);
    EXPECT_EQ(notes, "cc");
}

TEST_F(TweenTest, RotatesTheShortWayUnlessToldOtherwise) {
    // A yaw of 700 is the same heading as -20. From 20, a quarter of the short way gives 10, a
    // quarter of the full 680 gives 190, and a quarter of 700 added on top gives 195.
    const auto yawAtAQuarter = [&](Turn turn) {
        ball->SetRotation(FromEuler({0, 20, 0}));
        Tweens::Rotate(ball, Vec3(0, 700, 0), 1, turn).SetEase(Ease::Linear);
        RunFor(0.25);
        Tweens::KillAll();
        return ToEuler(ball->Rotation()).y;
    };
    EXPECT_NEAR(yawAtAQuarter(Turn::Shortest), 10, 0.1f);
    EXPECT_NEAR(yawAtAQuarter(Turn::Beyond360), 190, 0.1f);
    EXPECT_NEAR(yawAtAQuarter(Turn::LocalAdd), 195, 0.1f);
}

TEST_F(TweenTest, ShakesEndWhereTheyBegan) {
    ball->SetPosition({1, 2, 3});
    Tweens::ShakePosition(ball, 0.5f, {.strength = {1, 1, 0}});
    Tweens::PunchScale(ball, Vec3(0.5f), 0.5f);
    RunFor(0.1);
    EXPECT_NE(ball->Position(), Vec3(1, 2, 3));
    EXPECT_NEAR(ball->LocalScale().x, 1.5f, kClose);
    RunFor(0.4);
    EXPECT_EQ(ball->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(ball->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWhetherPlayedOrCompleted) {
    // On the timeline, "b" falls at 0.2, "c" at 0.3, "d" at 0.4 although it is inserted last, and
    // the inner slide runs from 0.5 to 0.7. At 0.6 it is halfway from 10 to 2, hence 6.
    const auto build = [&] {
        ball->SetPosition({});
        notes.clear();
        const Sequence inner = Tweens::MakeSequence().Append(Slide(2, 0.2f)).AppendCallback(Note('e'));
        return Tweens::MakeSequence()
            .AppendCallback(Note('a'))
            .Append(Slide(10, 0.2f).OnComplete(Note('b')))
            .Join(Tweens::Delay(0.3f, Note('c')))
            .AppendInterval(0.2f)
            .Append(inner)
            .InsertCallback(0.4f, Note('d'))
            .OnComplete(Note('f'));
    };
    build();
    RunFor(0.6);
    EXPECT_NEAR(X(), 6, kClose);
    EXPECT_EQ(notes, "abcd");
    RunFor(0.1);
    EXPECT_EQ(notes, "abcdef");

    build().Complete();
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(notes, "abcdef");
}

TEST_F(TweenTest, ALoopingSequenceStartsEachLapAfreshUntilItKillsItself) {
    Tweens::MakeSequence()
        .AppendCallback(Note('a'))
        .AppendInterval(0.1f)
        .Append(Slide(4, 0.1f))
        .Append(Slide(8, 0.1f))
        .AppendCallback(Do([&] {
            // The first lap gets here with "a" alone and goes on to "z". The second arrives with
            // "aza" and kills the sequence from inside, so the "z" after it no longer runs.
            if (notes.size() > 1) Tweens::Kill("pulse");
        }))
        .AppendCallback(Note('z'))
        .SetLoops(Tween::kForever)
        .SetId("pulse");
    RunFor(0.35);
    // The second lap is 0.05 into its interval, and the ball is already back where the first lap
    // began.
    EXPECT_EQ(X(), 0);
    RunFor(1);
    EXPECT_EQ(notes, "aza");
}

}  // namespace
}  // namespace engine
