/*
 * Puts the character of PlayerControllerV2 on a floor and steers it with touches on a joystick,
 * game events and direct calls, then checks its state, movement and ball handling as simulated
 * time passes. The events are static and shared: startGame makes the stick count, resetGame ends
 * the play, and the fixture records state changes, dribbles and ball releases in lists. Touches
 * are placed relative to the stick's centre on the screen. A last test covers PlayerProxy, which
 * moves an object on its own.
 */
#include "legacy/players/player_controller_v2.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "legacy/players/player_proxy.h"
#include "match/data/player_data.h"
#include "players/input/variable_joystick.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using enum PlayerState;

/// The earlier user's character at (10, 0, 0) facing +x on a floor, with the match's joystick.
class PlayerControllerV2Test : public WorldTest {
protected:
    PlayerControllerV2Test() {
        // A fixed screen size keeps the stick's place in pixels the same on every run.
        world.host.screenSize = {1920, 1080};
        // The box is 1 high and centred at -0.5, so the floor's surface lies at height 0.
        Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [80, 1, 80]}})");
        // Has to exist before the character, which looks for its joystick when it is created.
        stick = Spawn(R"({"template": "controls/joystick"})", Instantiate("kit/canvas"))->Get<VariableJoystick>();
        RunFrames();
        player = Instantiate("developer/earlier_user", {10, 0, 0}, FromEuler({0, 90, 0}))->Get<PlayerControllerV2>();
        RunFrames();
        // Read after frames have run, so that the canvas has laid out the stick.
        home = stick->Self()->FindChild("StickBase")->Get<Widget>()->ScreenRect().Center();
        GamePlayEvents::OnPlayerStateChange.Add(player, [this](PlayerState state) { states.push_back(state); });
        GamePlayEvents::onDribble.Add(player, [this](bool enabled, Ref<Object>) { dribbles.push_back(enabled); });
        GamePlayEvents::onBallRelease.Add(player, [this](bool forced) { releases.push_back(forced); });
    }

    // The handlers capture this fixture and the events outlive it, so they have to be cleared
    // before the next test raises one.
    ~PlayerControllerV2Test() override { GamePlayEvents::resetActions(); }

    void Start() {
        GamePlayEvents::startGame.Raise();
        // Forgets what the kick-off itself changed, so a test sees only the states that it causes.
        states.clear();
    }
    /// Pushes the stick toward world +z.
    void Press() {
        // The touch begins 140 pixels above the centre, which already counts as a push without any
        // drag.
        Input::Get().FeedTouch(0, TouchPhase::Began, home + Vec2(0, 140));
        RunFrames();
    }
    void LetGo() {
        Input::Get().FeedTouch(0, TouchPhase::Ended, home + Vec2(0, 140));
        RunFrames();
    }
    // A bare object serves as the ball where only its position matters; the dash tests need the
    // real one in the scene.
    Ref<Object> Marker(Vec3 at) {
        const Ref<Object> marker = Object::Create("Marker");
        marker->SetPosition(at);
        return marker;
    }
    const PlayerData& Data() const { return *player->playerData; }
    Ref<Animator> Anim() const { return player->Self()->Get<Animator>(); }
    Ref<RigidBody> Body() const { return player->Self()->Get<RigidBody>(); }

    Ref<VariableJoystick> stick;
    Ref<PlayerControllerV2> player;
    Vec2 home{};
    std::vector<PlayerState> states;
    std::vector<bool> dribbles;
    std::vector<bool> releases;
};

TEST_F(PlayerControllerV2Test, TheStickRunsItOnlyInAMatchAndAnyOtherPressGoesIdle) {
    EXPECT_TRUE(player->IsIdle());
    EXPECT_EQ(player->Joystick(), stick) << "found at creation";
    Press();
    EXPECT_TRUE(states.empty()) << "ignored before the start";
    LetGo();
    Start();
    Press();
    EXPECT_EQ(states, std::vector{RUNNING});
    RunFor(1);
    EXPECT_GT(player->Self()->Position().z, 2) << "translated along the stick";
    EXPECT_GT(player->Self()->Forward().z, 0.98f);
    EXPECT_NEAR(player->Speed(), Data().velocityWithoutBall, 0.1f);
    LetGo();
    EXPECT_TRUE(player->IsIdle());
    // Taken after the release, so any gain in z comes from gliding and not from the stick.
    const float z = player->Self()->Position().z;
    RunFor(0.3);
    EXPECT_GT(player->Self()->Position().z, z) << "it glides on";
    EXPECT_LT(player->Speed(), 1);

    // From each of these states a press leads to idle rather than to a run, so a player has to
    // press again to move. A shot is the exception and is not interrupted.
    for (const PlayerState busy : {STUN, DASH, POWER_BOOSTER_REST, CELEBRATING}) {
        player->ChangePlayerState(busy);
        player->Joystick_onJoystickAction(true);
        EXPECT_EQ(player->State(), IDLE) << ToText(busy);
    }
    player->ChangePlayerState(SHOOTING);
    player->Joystick_onJoystickAction(true);
    EXPECT_EQ(player->State(), SHOOTING);
}

TEST_F(PlayerControllerV2Test, InPhysicsModeTheBodyIsDrivenEachStepAndTheTurnEases) {
    player->usePurePhysics = true;
    Start();
    Press();
    RunFrames();
    // The character faces +x and the stick points to +z, so this part of the direction climbs from
    // 0 toward 1 over several frames.
    EXPECT_LT(player->Direction().z, 0.9f) << "easing toward the stick";
    RunFor(1);
    EXPECT_GT(player->Direction().z, 0.95f);
    // Only the flat part is compared, because the body also has a vertical speed.
    EXPECT_NEAR(glm::length(Flat(player->getCurrentVelocity())), Data().velocityWithoutBall, 0.2f);
    EXPECT_GT(player->Self()->Position().z, 2);
    EXPECT_NEAR(Anim()->GetFloat("Move"), 1, 0.05f) << "the speed over the top speed";
}

TEST_F(PlayerControllerV2Test, TakingTheBallDribblesOnlyFromARun) {
    const Ref<Object> ball = Marker({10, 0.2f, 1});
    Start();
    player->AcquireBallForDribble(ball);
    EXPECT_TRUE(player->IsIdleWithBall()) << "standing, it holds the ball still";
    EXPECT_EQ(dribbles, std::vector{false});
    player->ReleaseBall(false);
    EXPECT_EQ(releases, std::vector{false});
    EXPECT_FALSE(player->Ball());
    // The state still says that it has a ball although the ball is gone, which decides what the
    // next press does.
    EXPECT_EQ(player->State(), IDLE_WITH_BALL) << "a release leaves the state alone";

    Press();
    EXPECT_TRUE(player->IsIdle()) << "so the next press only goes idle";
    LetGo();
    Press();
    player->AcquireBallForDribble(ball);
    EXPECT_TRUE(player->IsDribbling());
    EXPECT_EQ(dribbles, (std::vector{false, true}));
    LetGo();
    EXPECT_TRUE(player->IsIdleWithBall());
    // The animator's flag is off while the ball is held still, so it follows the dribbling and not
    // the possession.
    EXPECT_FALSE(Anim()->GetBool("HasBall"));
    Press();
    EXPECT_TRUE(player->IsDribbling());
    EXPECT_EQ(dribbles, (std::vector{false, true, false, true}));
}

// Seen as vectors from the world's origin, the character at (10, 0, 0) and the ball at (10, 0.2,
// 2) are only about 11 degrees apart, though the ball lies 90 degrees off the way it faces. The
// first angle decides, so the dash goes along z.
TEST_F(PlayerControllerV2Test, ADashGoesTowardTheBallWhenItIsWithinTheAngleAsOriginVectors) {
    const Ref<Object> ball = Instantiate("match/ball", {10, 0.2f, 2}, kNoRotation);
    Start();
    const Vec3 from = player->Self()->Position();
    const float start = Time::Now();
    GamePlayEvents::onGamePlayButtonClick.Raise(ButtonType::Dash);
    EXPECT_TRUE(player->IsPerformingDash());
    EXPECT_EQ(player->Ball(), ball) << "the scene's ball";
    ASSERT_TRUE(RunUntil([&] { return !player->IsPerformingDash(); }, 3));
    // The dash lasts 53/30 s, about 1.77 s.
    EXPECT_NEAR(Time::Now() - start, 53.0f / 30, 0.05f);
    const Vec3 to = player->Self()->Position();
    EXPECT_NEAR(to.x, from.x, 0.3f) << "toward the ball, 90 degrees off its facing";
    EXPECT_GT(to.z, from.z + 1);
    EXPECT_TRUE(player->IsIdle());

    player->AcquireBallForDribble(ball);
    player->PerformDash();
    EXPECT_FALSE(player->IsPerformingDash()) << "not with the ball";
}

TEST_F(PlayerControllerV2Test, AShotLetsTheBallGoAtTheFootAndRunsAgainWithAHeldStick) {
    const Ref<Object> ball = Marker({10.5f, 0.2f, 0});
    Start();
    player->Shoot(ShotType::NormalShot);
    EXPECT_TRUE(player->IsIdle()) << "no ball, no shot";
    Press();
    player->AcquireBallForDribble(ball);
    states.clear();
    int completions = 0;
    const float start = Time::Now();
    player->Shoot(ShotType::NormalShot, {player, [&] { ++completions; }});
    EXPECT_TRUE(player->IsShooting());
    ASSERT_TRUE(RunUntil([&] { return !releases.empty(); }, 2));
    // The ball leaves 25/30 s, about 0.83 s, after the call. The completion comes only when the
    // whole clip is over, so the two are timed separately.
    EXPECT_NEAR(Time::Now() - start, 25.0f / 30, 0.05f);
    EXPECT_LT(glm::distance(ball->Position(), player->footPos->Position()), 0.01f);
    const float clip = Anim()->StateLength();
    EXPECT_GT(clip, 25.0f / 30) << "the shot's clip outlasts its wind-up";
    ASSERT_TRUE(RunUntil([&] { return completions == 1; }, 3));
    EXPECT_NEAR(Time::Now() - start, clip, 0.1f);
    // The stick is held from the press on, so the shot ends in a run; with the stick released it
    // would end idle, as in the next test.
    EXPECT_EQ(states, (std::vector{SHOOTING, RUNNING, IDLE, RUNNING}));
}

TEST_F(PlayerControllerV2Test, APowerShotWaitsItsOwnWindUpAndAClipNoLongerThanTheWindUpLeavesItShooting) {
    const Ref<Object> ball = Marker({10.5f, 0.2f, 0});
    Start();
    player->AcquireBallForDribble(ball);
    // This sample times the wind-up of other shots; the check below shows that a power shot keeps
    // its own 1.77 s.
    player->shootEventSample = 3;
    float start = Time::Now();
    player->Shoot(ShotType::PowerShot);
    ASSERT_TRUE(RunUntil([&] { return !releases.empty(); }, 3));
    EXPECT_NEAR(Time::Now() - start, 1.7666667f, 0.05f) << "whatever the sample";
    EXPECT_GT(Anim()->StateLength(), 1.7666667f);
    ASSERT_TRUE(RunUntil([&] { return player->IsIdle(); }, 1));

    // Without an animation, nothing is left of the clip once the ball has gone.
    player->animator = {};
    player->AcquireBallForDribble(ball);
    player->Shoot(ShotType::SuperShot);
    // The first shot's release is still in the list, so the second one makes it two.
    ASSERT_TRUE(RunUntil([&] { return releases.size() == 2; }, 3));
    RunFor(2);
    EXPECT_TRUE(player->IsShooting()) << "with nothing left of the clip the shot never ends";
    GamePlayEvents::resetGame.Raise();
    EXPECT_TRUE(player->IsShooting()) << "nor does a reset end it";
    // The way out of a shot that has no end of its own.
    player->ForceStopShoot(true);
    EXPECT_TRUE(player->IsIdle());
}

TEST_F(PlayerControllerV2Test, AStunStopsADashAndASecondStunRestartsItsTimer) {
    Instantiate("match/ball", {20, 0.2f, 0}, kNoRotation);
    Start();
    player->PerformDash();
    RunFor(0.2);
    int ends = 0;
    player->Stun(false, {player, [&] { ++ends; }}, false, nullptr);
    EXPECT_TRUE(player->IsStunned());
    // Lets the stun take hold before the place is noted from which no more movement is allowed.
    RunFrames(2);
    const Vec3 at = player->Self()->Position();
    RunFor(1);
    EXPECT_LT(glm::distance(player->Self()->Position(), at), 0.05f) << "the dash's move was ended";
    EXPECT_TRUE(player->IsIdle());
    EXPECT_EQ(ends, 1);

    // This longer stun lasts 2.67 s. The second starts 2 s after the first, so at 4 s the first
    // would be long over and the second has 0.67 s left; at 4.8 s that is over too.
    player->Stun(false, {}, true, nullptr);
    RunFor(2);
    player->Stun(false, {}, true, nullptr);
    RunFor(2);
    EXPECT_TRUE(player->IsStunned()) << "2.67 s from the second stun";
    RunFor(0.8);
    EXPECT_TRUE(player->IsIdle());
    EXPECT_TRUE(Anim()->GetBool("StunEnded"));
}

TEST_F(PlayerControllerV2Test, ABoostThatRunsOutRestsForTwoSecondsUnlessTheBallIsHeld) {
    Start();
    player->ApplyBoost(true, false);
    EXPECT_FLOAT_EQ(player->BoostMultiplier(), Data().boostSpeedMultiplier);
    player->ApplyBoost(false, true);
    EXPECT_FLOAT_EQ(player->BoostMultiplier(), 1);
    EXPECT_TRUE(player->IsRestingAfterBoost());
    Press();
    EXPECT_TRUE(player->IsIdle()) << "a press during the rest goes idle";
    // The press has left the rest, so the state is put back by hand. The timer from the boost's
    // end was not restarted, and 1 s plus 1.1 s take it past its two seconds.
    player->ChangePlayerState(POWER_BOOSTER_REST);
    RunFor(1);
    EXPECT_NEAR(player->Speed(), Data().velocityWithoutBall / 2, 0.1f) << "half speed while resting";
    RunFor(1.1);
    EXPECT_TRUE(player->IsRunning()) << "the rest's end re-reads the held stick";

    // With a ball in hand the end of a boost skips the rest.
    player->AcquireBallForDribble(Marker({10, 0.2f, 1}));
    player->ApplyBoost(false, true);
    EXPECT_FALSE(player->IsRestingAfterBoost());
}

TEST_F(PlayerControllerV2Test, TheWinPoseEndsTheMatchForItAndWalksOffWhileTheLosePoseDoesNot) {
    Start();
    player->StartLoseState();
    EXPECT_EQ(player->State(), CELEBRATING);
    // Both poses use the same state, so only this flag tells whether the match is over for the
    // character.
    EXPECT_TRUE(player->HasGameStarted());
    player->StartWinCelebration(30, "Dance");
    EXPECT_FALSE(player->HasGameStarted());
    RunFor(0.5);
    // It stands at x = 10 and the spot lies toward lower x; a little over a second after the start
    // it has arrived and slowed down.
    EXPECT_LT(player->getCurrentVelocity().x, -1) << "toward the celebration spot";
    RunFor(0.7);
    EXPECT_LT(glm::length(player->getCurrentVelocity()), 0.3f);
    player->PerformDash();
    EXPECT_EQ(player->State(), CELEBRATING) << "no dash after the match";
    player->EnablePowerup();
    EXPECT_TRUE(Anim()->GetBool("Powerup"));
}

TEST_F(PlayerControllerV2Test, AResetDuringADashStopsItLetsTheBallGoAndGlidesToAStop) {
    Instantiate("match/ball", {20, 0.2f, 0}, kNoRotation);
    Start();
    player->PerformDash();
    RunFor(0.1);
    GamePlayEvents::resetGame.Raise();
    EXPECT_TRUE(player->IsIdle());
    EXPECT_FALSE(player->HasGameStarted());
    // Longer than the 1.77 s of a whole dash, so an end that was still pending would have shown
    // itself by now.
    RunFor(2);
    EXPECT_TRUE(player->IsIdle()) << "the dash's end never came";
    EXPECT_EQ(player->Speed(), 0);
}

TEST_F(PlayerControllerV2Test, TheProxyMovesByItsForwardAxisOrSetsTheWholeVelocity) {
    // Without gravity the object stays where it is put, so each change of position comes from the
    // proxy.
    const Ref<Object> stand = Spawn(R"({"position": [0, 3, 0], "RigidBody": {"gravity": false},
                                        "SphereCollider": {"radius": 0.3}, "PlayerProxy": {}})");
    const Ref<PlayerProxy> proxy = stand->Get<PlayerProxy>();
    proxy->Register(player);
    EXPECT_EQ(proxy->Registered(), player);
    RunFrames();
    proxy->MoveUsingTranslate(0);
    EXPECT_EQ(stand->Position(), Vec3(0, 3, 0));
    proxy->MoveUsingTranslate(-60);
    // The argument is a speed: one call moves the object by that speed times the frame's time, and
    // the sign gives the direction along its forward axis.
    EXPECT_NEAR(stand->Position().z, -60 * Time::Delta(), 1e-4f) << "backwards";
    proxy->MoveWithPhysics({1, 2, 3});
    EXPECT_EQ(stand->Get<RigidBody>()->Velocity(), Vec3(1, 2, 3));
    // An empty vector sets the velocity to zero and so stops the body, rather than leaving the old
    // velocity in place.
    proxy->MoveWithPhysics({});
    EXPECT_EQ(stand->Get<RigidBody>()->Velocity(), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace strivix
