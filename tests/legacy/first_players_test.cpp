/*
 * Checks the first ball and the first user's character, each on its own. The ball is driven by
 * raising game events and observed frame by frame as it swings in front of a foot. The character
 * is driven by touches on a real joystick, and its states and dribble events are recorded in
 * lists. Both fixtures clear the shared events when they go, because handlers would otherwise
 * carry over into the next test.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "legacy/players/ball_controller.h"
#include "legacy/players/player_controller.h"
#include "match/data/ball_data.h"
#include "match/data/player_data.h"
#include "players/game_play_events.h"
#include "players/input/variable_joystick.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using enum PlayerState;

/// A foot at the origin facing +x, and the first ball 0.5 up beside it.
class BallControllerTest : public WorldTest {
protected:
    BallControllerTest() {
        foot = Object::Create("Foot");
        foot->SetRotation(FromEuler({0, 90, 0}));
        // Gravity is off, so a change in height could only come from the ball's own code.
        ball = Spawn(R"({"name": "Ball", "tag": "Ball", "position": [0, 0.5, 0],
                         "RigidBody": {"mass": 1, "gravity": false}, "SphereCollider": {"radius": 0.2},
                         "BallController": {}})")
                   ->Get<BallController>();
        // Set by hand, so that the numbers below do not depend on the data's defaults.
        ball->ballData->pingPongSpeed = 3;
        ball->ballData->dribbleDistance = 0.6f;
        RunFrames();
    }

    ~BallControllerTest() override { GamePlayEvents::resetActions(); }

    Ref<RigidBody> Body() const { return ball->Self()->Get<RigidBody>(); }

    Ref<Object> foot;
    Ref<BallController> ball;
};

TEST_F(BallControllerTest, SwingsOutToItsDistanceAndBackFasterAtItsOwnHeight) {
    GamePlayEvents::onDribble.Raise(true, foot);
    EXPECT_TRUE(ball->IsDribbled());
    EXPECT_FALSE(Body()->IsKinematic());
    // The share of the way covered in one frame: the frame time multiplied by the pingPongSpeed of
    // 3.
    const float t = static_cast<float>(kFrameSeconds) * 3;
    float farthest = 0;
    int backFrames = 0;
    bool back = false;
    for (int frame = 0; frame < 200; ++frame) {
        const float before = ball->DribbleDistance();
        RunFrames();
        const float now = ball->DribbleDistance();
        if (now < before) {
            back = true;
            ++backFrames;
            // Outward the gap to 1 shrinks by t, inward the distance itself shrinks by 1.2 t. With
            // t = 0.05, for example, a step out from 0.5 gives 0.525 and a step back gives 0.47.
            EXPECT_NEAR(now, before * (1 - t * 1.2f), 1e-4f) << "the way back is 1.2 times faster";
        } else if (now > before) {
            // The first step outward after coming back ends the loop, so exactly one full swing is
            // measured.
            if (back) break;
            EXPECT_NEAR(now, before + (1 - before) * t, 1e-4f) << "easing toward a unit ahead";
        }
        farthest = std::max(farthest, now);
        const Vec3 at = ball->Self()->Position();
        EXPECT_NEAR(at.x, now, 1e-4f) << "in front of the foot";
        EXPECT_NEAR(at.z, 0, 1e-4f);
        EXPECT_NEAR(at.y, 0.5f, 1e-4f) << "the dribble never sets its height";
    }
    EXPECT_GE(farthest, 0.6f);
    // It turns on the first frame at or past 0.6, so it goes a little beyond that but stays below
    // 1.
    EXPECT_LT(farthest, 1);
    EXPECT_GT(backFrames, 0);
    EXPECT_LE(ball->DribbleDistance(), 0.2f) << "it came back near the foot and set out again";
}

TEST_F(BallControllerTest, ADistanceOfOneOrMoreNeverTurnsBack) {
    // The swing eases toward 1 and covers only a part of the rest each frame, so it comes close
    // but does not reach the distance at which it would turn.
    ball->ballData->dribbleDistance = 1;
    GamePlayEvents::onDribble.Raise(true, foot);
    RunFor(5);
    EXPECT_GT(ball->DribbleDistance(), 0.99f);
    EXPECT_LT(ball->DribbleDistance(), 1);
}

TEST_F(BallControllerTest, ADistanceAtMostATenthStopsWhereItComesToRest) {
    ball->ballData->dribbleDistance = 0.05f;
    GamePlayEvents::onDribble.Raise(true, foot);
    RunFor(1);
    // The resting place is at least the 0.05 that turns it back and at most 0.1. A further second
    // leaves the value exactly the same.
    const float rest = ball->DribbleDistance();
    EXPECT_GE(rest, 0.05f);
    EXPECT_LE(rest, 0.1f);
    RunFor(1);
    EXPECT_EQ(ball->DribbleDistance(), rest);
}

TEST_F(BallControllerTest, AStopFreezesItAReleaseFreesItAndAShotOnlyEndsTheDribble) {
    const Ref<Object> carrier = Object::Create("Carrier");
    // Gives the ball a parent, so that the release has something to detach it from.
    ball->Self()->SetParent(carrier);
    GamePlayEvents::onDribble.Raise(true, foot);
    RunFor(0.2);
    GamePlayEvents::onBallRelease.Raise(true);
    EXPECT_FALSE(ball->Self()->Parent()) << "detached";
    EXPECT_FALSE(Body()->IsKinematic());
    const float before = ball->DribbleDistance();
    RunFrames(3);
    EXPECT_TRUE(ball->IsDribbled()) << "a release does not end the dribble";
    EXPECT_NE(ball->DribbleDistance(), before);

    // Ending the dribble makes the body kinematic, and it stays so until a release, whichever flag
    // the release carries.
    GamePlayEvents::onDribble.Raise(false, {});
    EXPECT_FALSE(ball->IsDribbled());
    EXPECT_TRUE(Body()->IsKinematic()) << "frozen where it is";
    GamePlayEvents::onBallRelease.Raise(false);
    EXPECT_FALSE(Body()->IsKinematic());

    GamePlayEvents::onDribble.Raise(true, foot);
    // The vector of 20 would send a ball of mass 1 off at once; the speed stays near zero because
    // this ball takes from the event only the end of the dribble.
    GamePlayEvents::onShoot.Raise({0, 0, 20}, true, true);
    EXPECT_FALSE(ball->IsDribbled());
    RunFrames(5);
    EXPECT_LT(glm::length(Body()->Velocity()), 0.01f) << "no force";
}

TEST_F(BallControllerTest, ADelayedKickFreesTheBallAndPushesIt) {
    // Freezes the ball first, so the test can see the kick free it.
    GamePlayEvents::onDribble.Raise(false, {});
    ball->StartRoutine(ball->AddForceWithDelay({0, 0, 5}, 0.5f));
    // 0.4 seconds is before the delay of 0.5 is over, and the 0.2 after it is past it.
    RunFor(0.4);
    EXPECT_TRUE(Body()->IsKinematic());
    RunFor(0.2);
    EXPECT_FALSE(Body()->IsKinematic());
    // With a mass of 1 and no gravity, a push of 5 shows as a speed of about 5.
    EXPECT_NEAR(Body()->Velocity().z, 5, 0.2f);
}

/// The first user's character on a floor, with the match's joystick on a screen where a canvas unit is a pixel.
class PlayerControllerTest : public WorldTest {
protected:
    PlayerControllerTest() {
        // Set before the canvas is made, so that the joystick is laid out for this size.
        world.host.screenSize = {1920, 1080};
        Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [60, 1, 60]}})");
        stick = Spawn(R"({"template": "controls/joystick"})", Instantiate("kit/canvas"))->Get<VariableJoystick>();
        player = Spawn(R"({"name": "User", "RigidBody": {"mass": 70, "freezeRotation": "xyz"},
                           "CapsuleCollider": {"radius": 0.33, "height": 1.6, "center": [0, 0.8, 0]},
                           "Animator": {"graph": "characters/earlier_user"},
                           "children": [{"name": "footPos", "position": [0, 0.15, 0.45]}],
                           "PlayerController": {"animator": ".", "footPos": "footPos"}})")
                     ->Get<PlayerController>();
        // The joystick sits on the canvas, outside the character's own JSON, so it is connected
        // here.
        player->variableJoystick = stick;
        PlayerData& data = *player->playerData;
        // The caps and rates differ with and without the ball, so a test can tell from the speed
        // which set is in use.
        data.velocityWithBall = 4;
        data.velocityWithoutBall = 6;
        data.accelaration = 3;
        data.deaccelaration = 3;
        data.rotationSpeedWithBall = 8;
        data.rotationSpeedWithoutBall = 10;
        data.boostSpeedMultiplier = 1.5f;
        RunFrames();
        // Read after the frames above, when the layout has given the stick its place. The touches
        // are offset from this point.
        home = stick->Self()->FindChild("StickBase")->Get<Widget>()->ScreenRect().Center();
        GamePlayEvents::OnPlayerStateChange.Add(player, [this](PlayerState state) { states.push_back(state); });
        GamePlayEvents::onDribble.Add(player, [this](bool enabled, Ref<Object> at) {
            dribbles.push_back(enabled);
            // Checked at each raise: the event must carry the character's own foot, whether it
            // starts or ends a dribble.
            EXPECT_EQ(at, player->footPos);
        });
    }

    ~PlayerControllerTest() override { GamePlayEvents::resetActions(); }

    /// Pushes the stick right, toward world +x.
    void Press() {
        Input::Get().FeedTouch(0, TouchPhase::Began, home + Vec2(140, 0));
        RunFrames();
    }
    void LetGo() {
        Input::Get().FeedTouch(0, TouchPhase::Ended, home + Vec2(140, 0));
        RunFrames();
    }
    // The change of speed in one frame: the cap times the rate times the frame time, with that
    // product limited to 1. With a frame of 0.02 seconds, a cap of 6 and a rate of 3 it is 6 *
    // 0.06 = 0.36.
    float Step(float cap, float rate) const { return cap * Clamp01(rate * static_cast<float>(kFrameSeconds)); }
    Ref<Animator> Anim() const { return player->Self()->Get<Animator>(); }

    Ref<VariableJoystick> stick;
    Ref<PlayerController> player;
    Vec2 home{};
    std::vector<PlayerState> states;
    std::vector<bool> dribbles;
};

TEST_F(PlayerControllerTest, AHeldStickAcceleratesTowardItsCapTurnsAndRuns) {
    Press();
    EXPECT_EQ(states, std::vector{RUNNING}) << "a press from IDLE runs";
    EXPECT_EQ(player->State(), RUNNING);
    EXPECT_NEAR(player->Speed(), Step(6, 3), 1e-4f);
    RunFrames();
    EXPECT_NEAR(player->Speed(), 2 * Step(6, 3), 1e-4f);
    RunFor(1);
    // At 18 units per second gained, the cap of 6 is reached in a third of a second, so a full
    // second would overshoot it if nothing held the speed.
    EXPECT_FLOAT_EQ(player->Speed(), 6) << "never above the cap";
    EXPECT_GT(player->Self()->Forward().x, 0.99f) << "turned to the stick";
    EXPECT_GT(player->Self()->Position().x, 3);
    EXPECT_FLOAT_EQ(Anim()->GetFloat("Move"), 6);

    // Only the state is changed, by the event; no ball is there. That is enough to choose the
    // other cap, and the speed drops from 6 to 4 at once instead of easing.
    GamePlayEvents::OnPlayerStateChange.Raise(DRIBBLING);
    RunFrames();
    EXPECT_FLOAT_EQ(player->Speed(), 4) << "the cap with the ball takes over on the next frame";
}

TEST_F(PlayerControllerTest, ALetGoGlidesToAStopPastZeroAndThenTellsTheBall) {
    Press();
    RunFor(1);
    LetGo();
    EXPECT_TRUE(player->IsStopping());
    EXPECT_TRUE(dribbles.empty());
    float last = player->Speed();
    while (player->IsStopping()) {
        // Read before the frame is run, so after the loop it holds the speed of the last step of
        // the glide.
        last = player->Speed();
        RunFrames();
    }
    EXPECT_LT(last, 0) << "the last step overshoots, and the character steps back";
    EXPECT_EQ(dribbles, std::vector{false});
    EXPECT_EQ(player->State(), RUNNING) << "the stop does not change the state";

    Press();
    // The speed is not set to zero when the glide ends, so the next press builds on the small
    // negative rest.
    EXPECT_NEAR(player->Speed(), last + Step(6, 3), 1e-4f) << "from the negative speed";
}

TEST_F(PlayerControllerTest, APressDuringTheGlideCancelsItWithoutTellingTheBall) {
    Press();
    RunFor(1);
    LetGo();
    // Three frames are too few to end the glide from full speed, so the press comes in the middle
    // of it.
    RunFrames(3);
    Press();
    EXPECT_FALSE(player->IsStopping());
    // Longer than the glide would have taken. If it were still running unseen, its end would have
    // told the ball by now.
    RunFor(1);
    EXPECT_TRUE(dribbles.empty());
}

TEST_F(PlayerControllerTest, TheBallIsTakenOnlyWithTheStickHeldAndAgainAfterANewPress) {
    const Ref<Object> ball = Spawn(R"({"name": "Ball", "tag": "Ball", "position": [1.5, 0.2, 0],
                                       "RigidBody": {"mass": 1}, "SphereCollider": {"radius": 0.2}})");
    // Pushed into the standing character, the ball is ignored.
    ball->Get<RigidBody>()->SetVelocity({-4, 0, 0});
    RunFor(0.8);
    EXPECT_FALSE(player->PlayerHasBall());
    EXPECT_TRUE(dribbles.empty());

    ball->SetPosition({2, 0.2f, 0});
    // Stops what is left of the first roll, so that this time the character runs to the ball.
    ball->Get<RigidBody>()->SetVelocity({});
    Press();
    ASSERT_TRUE(RunUntil([&] { return player->PlayerHasBall(); }, 2));
    EXPECT_EQ(player->State(), DRIBBLING);
    EXPECT_TRUE(Anim()->GetBool("HasBall"));
    EXPECT_EQ(dribbles, std::vector{true});

    // Letting go turns off the animation flag at once, while the character goes on holding the
    // ball. That is why the next press can dribble without a new contact.
    LetGo();
    EXPECT_FALSE(Anim()->GetBool("HasBall"));
    RunUntil([&] { return !player->IsStopping(); }, 3);
    Press();
    EXPECT_TRUE(Anim()->GetBool("HasBall")) << "still holding it, the next press dribbles again";
    // One entry for the take, one for the end of the glide and one for the new press.
    EXPECT_EQ(dribbles, (std::vector{true, false, true}));
    EXPECT_EQ(states.back(), DRIBBLING);
}

TEST_F(PlayerControllerTest, AShotFromAnyoneStopsItAndItsOwnShotGoesIdle) {
    Press();
    RunFor(0.5);
    // The event names no shooter, so the character reacts to a shot from either side.
    GamePlayEvents::OnPlayerStateChange.Raise(SHOOTING);
    EXPECT_TRUE(player->IsStopping()) << "as if the stick were let go";
    const Vec3 at = player->Self()->Position();
    RunFrames();
    EXPECT_NE(player->Self()->Position(), at) << "the glide goes on, the held stick does not";

    // The button is the user's own shot: it sets the state to IDLE and gives up the ball.
    GamePlayEvents::onShootButtonClick.Raise(ShotType::PowerShot);
    EXPECT_EQ(player->State(), IDLE);
    EXPECT_FALSE(player->PlayerHasBall());
    EXPECT_FALSE(Anim()->GetBool("HasBall"));
}

TEST_F(PlayerControllerTest, TheBoostScalesTheRunAndTheDashHandsMotionToTheAnimationForAClip) {
    GamePlayEvents::onGamePlayButtonClick.Raise(ButtonType::Boost);
    EXPECT_FLOAT_EQ(player->BoostMultiplier(), 1.5f);
    // The boost follows this event too: (false, true) puts the factor back to 1 and (true, false)
    // to 1.5, without a press of the button.
    GamePlayEvents::onBoostStatusChange.Raise(false, true);
    EXPECT_FLOAT_EQ(player->BoostMultiplier(), 1);
    GamePlayEvents::onBoostStatusChange.Raise(true, false);
    EXPECT_FLOAT_EQ(player->BoostMultiplier(), 1.5f);

    // Read before the dash, so it is the length of the clip that is playing at this moment.
    const float clip = Anim()->StateLength();
    ASSERT_GT(clip, 0);
    GamePlayEvents::onGamePlayButtonClick.Raise(ButtonType::Dash);
    const Ref<RigidBody> body = player->Self()->Get<RigidBody>();
    // While the body is kinematic the physics does not move it, which leaves the motion to the
    // animation.
    EXPECT_TRUE(body->IsKinematic());
    // Checked 0.05 seconds before the clip's length and 0.05 after it, which pins the end of the
    // dash to the clip.
    RunFor(clip - 0.05);
    EXPECT_TRUE(body->IsKinematic());
    RunFor(0.1);
    EXPECT_FALSE(body->IsKinematic());
    // A button other than Dash leaves the body to the physics.
    GamePlayEvents::onGamePlayButtonClick.Raise(ButtonType::Pass);
    EXPECT_FALSE(body->IsKinematic());
}

}  // namespace
}  // namespace strivix
