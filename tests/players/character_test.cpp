/*
 * Plays one character through a simulated match world and checks timing, movement and ball
 * handling against its tuning data. The fixture builds the pitch, stick, ball and user, then
 * starts play. Tests act by stick touches, direct calls on the controller or raised game events,
 * let frames run, and read the result. Actions take effect over simulated time, so most checks
 * follow a wait whose length is part of the test. Several tests repeat their steps in a loop, and
 * there each round has to leave the character ready for the next.
 */
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/player_data.h"
#include "match/pitch/ai_level_structure.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/effects/vfx_controller.h"
#include "players/ai/ally_behaviour.h"
#include "players/celebration_animation_data.h"
#include "players/player_controller_v3.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using enum PlayerState;

// The floor box is one unit high and centred on y 0, so its top is at y 0.5, where characters
// stand.
constexpr Vec3 kCentre{4, 0.5f, 0};
constexpr Vec2 kStickCentre{230, 210};

/// The user's character facing +x on a bare pitch with one wall, and a ball that goes to whoever touches it.
class CharacterTest : public WorldTest {
protected:
    CharacterTest() {
        world.host.screenSize = {1920, 1080};
        // The second box is the wall. It is 2 deep and centred on z -7.6, so its near face is at z
        // -6.6.
        Spawn(R"({"children": [{"position": [4, 0, 0], "BoxCollider": {"size": [30, 1, 20]}},
                               {"position": [4, 2, -7.6], "BoxCollider": {"size": [30, 3, 2]}}]})");
        Instantiate("controls/joystick", Instantiate("kit/canvas"));
        ball = Instantiate("match/ball", {12, 0.7f, 5}, kNoRotation)->Get<BallControllerV2>();
        user = AddCharacter("User", kCentre);
        RunFrames();
        GamePlayEvents::startGame.Raise();
    }

    Ref<PlayerControllerV3> AddCharacter(std::string name, Vec3 position) {
        const auto character =
            Instantiate("characters/user", position, FromEuler({0, 90, 0}))->Get<PlayerControllerV3>();
        character->Self()->SetName(std::move(name));
        character->InitCharacter();
        ball->IgnoreCollision(character->Self()->Get<Collider>(), true);  // As in a match.
        // A free ball goes to the character that touches it. One that is shooting is refused, or a
        // touch during its own kick could hand the ball straight back.
        character->onCollidedWithBall.Add(character, [this, character] {
            if (!ball->IsAcquired() && !character->IsShooting()) character->AcquireBallForDribble(ball->Self());
        });
        character->BeginGame();
        return character;
    }

    // Gives the ball by contact: it is put at the foot and the collision callback does the rest. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void GiveBall() {
        ball->Self()->SetPosition(user->FootPos()->Position());
        ASSERT_TRUE(RunUntil([&] { return user->HasBall(); }, 0.1));
    }

    // Takes a direction of length 0 to 1, where 145 pixels is the stick's full throw. The first
    // call begins the touch and later ones move the same finger, which is never lifted, so a push
    // lasts until the next one.
    void Push(Vec2 way) {
        Input::Get().FeedTouch(0, std::exchange(phase, TouchPhase::Moved), kStickCentre + way * 145.0f);
    }

    /// How long it stays in the state that it is in.
    float SecondsInState() {
        // The state is captured when the wait is set up, so call this right after the action that
        // enters it. The result is only as fine as a frame.
        const float start = Time::Now();
        RunUntil([&, state = user->mPlayerState] { return user->mPlayerState != state; });
        return Time::Now() - start;
    }

    bool FootIsLive() const { return user->FootPos()->Get<Collider>()->IsEnabled(); }

    Ref<BallControllerV2> ball;
    Ref<PlayerControllerV3> user;
    TouchPhase phase = TouchPhase::Began;
};

TEST_F(CharacterTest, AnswersTheStickAtOnceAndTurnsTightly) {
    Push({1, 0});
    RunFrames();
    EXPECT_GT(user->Speed(), 0);
    RunFrames();
    EXPECT_GT(user->Position().x, kCentre.x + 0.005f) << "the body moves at the next physics step";
    RunFor(0.3);
    EXPECT_GT(user->Speed(), 0.9f * user->m_PlayerData->velocityWithoutBall);

    const float turnedAt = user->Position().x;
    Push({0, 1});
    RunFor(0.2);
    EXPECT_LT(Angle(user->Self()->Forward(), kForward), 5);
    EXPECT_LT(user->Position().x - turnedAt, 0.45f);

    // A tenth of the throw, 14.5 pixels, still has to give 0.3 of full speed: speed is not
    // proportional to a light push.
    Push({0, 0.1f});
    RunFor(1);
    EXPECT_NEAR(user->Speed(), 0.3f * user->m_PlayerData->velocityWithoutBall, 0.01f);
}

TEST_F(CharacterTest, KeepsTheBallAtItsFootAndStandsStillAgainstAWall) {
    GiveBall();
    Push({0, -1});
    RunFor(2.5);
    const Vec3 stopped = user->Position();
    // Each frame is compared with the one place saved above, not with the frame before, so a slow
    // creep adds up and fails too.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        ASSERT_LT(glm::distance(user->Position(), stopped), 0.002f);
        ASSERT_LT(glm::distance(ball->Position(), stopped), 1);
    }
    user->Shoot(ShotType::NormalShot);
    RunFor(1);
    // The wall's face is at z -6.6, so the ball's centre may sink at most 0.2 into it.
    EXPECT_GT(ball->Position().z, -6.8f) << "the ball was lost in the wall";
}

TEST_F(CharacterTest, AShotLeavesOnItsClipsEvent) {
    struct Case {
        ShotType type;
        float releaseSeconds, speed;
    };
    for (const Case& shot : {Case{ShotType::NormalShot, 0.2f, 8}, Case{ShotType::PowerShot, 0.4f, 12}}) {
        GiveBall();
        const float start = Time::Now();
        user->Shoot(shot.type);
        // This stops on the frame in which the ball leaves, so the time and speed below are those
        // of the release itself.
        ASSERT_TRUE(RunUntil([&] { return !user->HasBall(); }));
        EXPECT_NEAR(Time::Now() - start, shot.releaseSeconds, 0.04f);
        EXPECT_NEAR(ball->getBallSpeed(), shot.speed, 0.01f);
        EXPECT_TRUE(RunUntil([&] { return user->IsIdle(); }, 1));
        ball->ResetBall(user->Self(), 5);
    }
}

TEST_F(CharacterTest, AStoppedKickDoesNotFireOnItsClipsEvent) {
    const auto mate = AddCharacter("Mate", {4, 0.5f, 4});
    int kicks = 0;
    GamePlayEvents::onShoot.Add(user, [&] { ++kicks; });
    for (const bool passing : {false, true}) {
        GiveBall();
        passing ? user->PerformPass(mate) : user->Shoot(ShotType::PowerShot);
        // Two frames are enough to begin the kick but come well before its release, which for a
        // power shot is at 0.4 seconds.
        RunFrames(2);
        user->Stun(false, {}, false, nullptr, false);
        ball->ResetBall(user->Self(), 5);
        // Waits past the 0.4 seconds at which the power shot would have left. The user must still
        // be stunned then, so the stun covers that whole moment.
        RunFor(0.5);
        EXPECT_EQ(kicks, 0);
        EXPECT_TRUE(user->IsStunned());
        RunFor(1);
    }
}

TEST_F(CharacterTest, ABallWonByATackleCanBePlayedBeforeTheTackleEnds) {
    const auto mate = AddCharacter("Mate", {4, 0.5f, 4});
    for (const bool passing : {false, true}) {
        // A tackle moves the character, so each round puts it back at the start, facing +x, with
        // the ball 1.5 units ahead.
        user->ResetPlayer(Spawn(R"({"position": [4, 0.5, 0], "rotation": [0, 90, 0]})"));
        ball->Self()->SetPosition(kCentre + Vec3(1.5f, 0.2f, 0));
        const float start = Time::Now();
        user->PerformTackle(nullptr);
        ASSERT_TRUE(RunUntil([&] { return user->HasBall(); }, 0.2));
        // The tackle lasts 0.35 seconds. A normal shot begun at 0.2 releases 0.2 later, at 0.4, so
        // the tackle ends while the kick is under way and must not cancel it.
        RunUntil([&] { return Time::Now() - start > 0.2f; });  // The kick's clip event comes after the tackle's end.
        passing ? user->PerformPass(mate) : user->Shoot(ShotType::NormalShot);
        EXPECT_TRUE(RunUntil([&] { return !user->HasBall(); }, 0.6)) << passing;
        EXPECT_GT(ball->getBallSpeed(), 5) << passing;
        EXPECT_TRUE(RunUntil([&] { return user->IsIdle(); }, 1.5)) << passing;
        ball->ResetBall(user->Self(), 5);
        RunFor(1);
    }
}

TEST_F(CharacterTest, APassReachesItsReceiver) {
    const auto mate = AddCharacter("Mate", {9, 0.5f, 3});
    bool left = false;
    GiveBall();
    user->PerformPass(mate, {user, [&](bool success) { left = success; }});
    EXPECT_TRUE(RunUntil([&] { return mate->HasBall(); }, 2));
    EXPECT_TRUE(left);
}

TEST_F(CharacterTest, TimedStatesLastAsLongAsTheirClips) {
    const PlayerData& data = *user->m_PlayerData;
    // Expected lengths are a fixed clip time, plus a tuned time for stuns. The flags choose which:
    // the last two cases differ only in the final argument, yet one counts from dashStunTime and
    // the other from stunTime.
    const std::pair<std::function<void()>, float> cases[] = {
        {[&] { user->PerformTackle(nullptr); }, 0.35f},
        {[&] { user->PerformDash(nullptr); }, 0.375f},
        {[&] { user->PerformBlock(false); }, 0.9f},
        {[&] { user->PerformBlock(true); }, 2.1f},
        {[&] { user->Stun(false); }, data.stunTime + 0.767f},
        {[&] { user->Stun(false, {}, true); }, data.dashStunTime + 2.1f},
        {[&] { user->Stun(false, {}, true, nullptr, false); }, data.stunTime + 0.5f},
    };
    for (const auto& [begin, seconds] : cases) {
        begin();
        EXPECT_NEAR(SecondsInState(), seconds, 0.03f);
        // The state must fall back to idle, not into some other state, with the foot's collider on
        // again. The next case begins from here.
        EXPECT_TRUE(user->IsIdle() && FootIsLive());
    }
}

TEST_F(CharacterTest, ADashBendsOnlyTowardsABallThatIsNearlyAhead) {
    // Pairs the ball's angle from straight ahead with the angle of the dash. At 30 degrees the
    // dash turns fully to the ball, at 60 it goes straight on. The limit lies somewhere between
    // and is not pinned here.
    for (const auto& [ballAngle, dashAngle] : {std::pair{30.0f, 30.0f}, {60.0f, 0.0f}}) {
        user->ResetPlayer(Spawn(R"({"position": [4, 0.5, 0], "rotation": [0, 90, 0]})"));
        ball->Self()->SetPosition(kCentre + AngleAxis(ballAngle, kUp) * Vec3(6, 0.2f, 0));
        user->PerformDash(nullptr);
        // A dash takes 0.375 seconds, so it is over by now and the whole dashRange has been
        // covered.
        RunFor(0.6);
        const Vec3 expected = kCentre + AngleAxis(dashAngle, kUp) * kRight * user->m_PlayerData->dashRange;
        EXPECT_LT(glm::distance(user->Position(), expected), 0.05f);
    }
}

TEST_F(CharacterTest, AForcedStopThatWasCancelledDoesNotSpoilTheNext) {
    const std::function<void()> cancels[] = {
        [&] { user->StopDash(); },
        [&] {  // As at the end of a match, and the kick-off after it.
            Tweens::KillAll();
            GamePlayEvents::resetGame.Raise();
            user->ResetPlayer(Spawn(R"({"position": [4, 0.5, 0], "rotation": [0, 90, 0]})"));
            GamePlayEvents::startGame.Raise();
        },
    };
    for (const auto& cancel : cancels) {
        user->PerformDash(nullptr);
        // The stop comes in the same frame as the dash, so the character should end where it
        // began.
        user->ForceStopDash();
        cancel();
        // Gives anything left over from the cancelled stop a second to act before the next dash.
        RunFor(1);
        user->PerformDash(nullptr);
        user->ForceStopDash();
        RunFor(1);
        EXPECT_LT(glm::distance(user->Position(), kCentre), 0.05f);
        EXPECT_TRUE(user->IsIdle());
    }
}

TEST_F(CharacterTest, AResetUndoesAStunOrADashWhoseTimerWasKilled) {
    const Ref<Collider> dashTrigger = user->DashCollider()->Self()->Get<Collider>();
    for (const bool dashing : {false, true}) {
        dashing ? user->PerformDash(nullptr) : user->Stun(false);
        RunFrames();
        // With the timers gone nothing else will end the stun or dash, so the checks below show
        // what the reset itself restores. They run before another frame does.
        Tweens::KillAll();
        GamePlayEvents::resetGame.Raise();
        EXPECT_TRUE(FootIsLive()) << dashing;
        EXPECT_FALSE(dashTrigger->IsEnabled()) << dashing;
        EXPECT_TRUE(user->Self()->Get<Animator>()->GetBool("StunEnded")) << dashing;
        GamePlayEvents::startGame.Raise();
    }
}

TEST_F(CharacterTest, ABoostThatRunsOutIsFollowedByARestAtHalfSpeed) {
    const PlayerData& data = *user->m_PlayerData;
    Push({-1, 0});
    user->ApplyBoost(true);
    RunFor(0.7);
    EXPECT_NEAR(glm::length(user->getCurrentVelocity()), data.velocityWithoutBall * data.boostSpeedMultiplier, 0.1f);
    user->ApplyBoost(false, true);
    // Asks for a new boost during the rest. It must have no effect, so the speed below is half the
    // normal one and not the boosted one.
    user->ApplyBoost(true);
    RunFor(1);
    EXPECT_NEAR(glm::length(user->getCurrentVelocity()), data.velocityWithoutBall / 2, 0.1f);
    RunFor(data.recoveryTimeAfterBoostComplete);
    EXPECT_TRUE(user->IsRunning());
}

TEST_F(CharacterTest, ARestLeftByTakingTheBallDoesNotEndALaterStun) {
    Push({1, 0});
    user->ApplyBoost(false, true);
    GiveBall();
    // Leaves about half a second on the rest's timer. If that timer still ran, it would end the
    // stun after some 0.5 seconds, while this stun lasts dashStunTime plus 2.1.
    RunFor(user->m_PlayerData->recoveryTimeAfterBoostComplete - 0.5);
    user->Stun(false, {}, true);
    EXPECT_GT(SecondsInState(), 2);
}

TEST_F(CharacterTest, ATeleportSwapsBothAndLeavesTheBall) {
    const auto rival = AddCharacter("Rival", {10, 0.5f, -3});
    GiveBall();
    user->Teleport(rival, true);
    // Both calls come before any frame runs, so neither character has left its place when the
    // other one picks its target.
    rival->Teleport(user, false);
    EXPECT_NEAR(SecondsInState(), 1.05f, 0.06f);
    RunFor(0.2);
    EXPECT_LT(glm::distance(user->Position(), Vec3(10, 0.5f, -3)), 0.05f);
    EXPECT_LT(glm::distance(rival->Position(), kCentre), 0.05f);
    EXPECT_FALSE(rival->IsPerformingPowerup());
    EXPECT_FALSE(user->HasBall());
}

TEST_F(CharacterTest, APowerupRequestIsRememberedOnceItIsHeardEvenIfItsUseIsOff) {
    EXPECT_EQ(user->lastAppliedPowerup, PowerupType::TELEPORT);
    user->ActivatePowerup(PowerupType::SHIELD, true);
    EXPECT_EQ(user->lastAppliedPowerup, PowerupType::SHIELD);
    // Turning the use off does not stop the request from being recorded. The request below uses a
    // powerup different from the one remembered, so a refusal shows.
    user->useGoalkeeperPowerup = false;
    user->ActivatePowerup(PowerupType::GOALKEEPER, true);
    EXPECT_EQ(user->lastAppliedPowerup, PowerupType::GOALKEEPER);
    user->hasGameStarted = false;
    user->ActivatePowerup(PowerupType::TELEPORT, true);
    EXPECT_EQ(user->lastAppliedPowerup, PowerupType::GOALKEEPER) << "refused before play runs";
}

TEST_F(CharacterTest, AResetAtAnyMomentOfATeleportLeavesTheBallFree) {
    const auto rival = AddCharacter("Rival", {10, 0.5f, -3});
    // The reset arrives 0 to 4 frames into the teleport, 0 being the very frame in which it
    // starts.
    for (int frames = 0; frames < 5; ++frames) {
        GamePlayEvents::startGame.Raise();
        user->Teleport(rival, true);
        RunFrames(frames);
        GamePlayEvents::resetGame.Raise();
        // A teleport takes about 1.05 seconds, so any step of it that outlived the reset would
        // have run by now.
        RunFor(1.2);
        const Vec3 before = ball->Position();
        ball->Shoot({-1, 0, 0});
        RunFrames(5);
        EXPECT_NE(ball->Position(), before) << frames;
    }
}

TEST_F(CharacterTest, APowerShotKnocksBackAnyoneWithoutAShield) {
    ball->Self()->Get<VFXController>()->InitVFXPlayer();  // A ball is powerful while its trail shows.
    const auto rival = AddCharacter("Rival", {8, 0.5f, 0});
    // The shielded round comes first. The four seconds at its end let the shield run out, so the
    // second round meets the same rival bare.
    for (const bool shielded : {true, false}) {
        if (shielded) rival->ActivateShield();
        GiveBall();
        user->Shoot(ShotType::PowerShot);
        // The shot flies towards +x, so a clearly negative x velocity means that it has bounced
        // off the rival.
        ASSERT_TRUE(RunUntil([&] { return ball->getBallVelocity().x < -1; }, 2));
        EXPECT_EQ(rival->IsBlocked(), !shielded);
        ball->ResetBall(user->Self(), -5);
        RunFor(4);
        EXPECT_FALSE(rival->IsShieldActivated());
    }
}

TEST_F(CharacterTest, AGoalkeeperParriesUntilAPowerShotKnocksHimOut) {
    user->ActivateGoalkeeper(nullptr, Instantiate("match/pitch")->GetInChildren<AI_Level_Structure>());
    const Ref<Object> keeper = Scenes::FindObject("Goalkeeper");
    // The normal shot has to come first, because the power shot removes the keeper.
    for (const bool normalShot : {true, false}) {
        RunFor(0.3);
        const Vec3 outwards = keeper->Forward();
        ball->Self()->SetPosition(keeper->Position() + outwards * 0.8f + kUp * 0.3f);
        ball->Shoot(outwards * -10.0f, normalShot, true);
        RunFor(0.2);
        EXPECT_GT(glm::dot(ball->getBallVelocity(), outwards), 1);
        RunFor(0.6);
        // The reference turns false once its object is destroyed: the keeper outlives the normal
        // shot and is gone after the power shot.
        ASSERT_EQ(bool(keeper), normalShot);
    }
}

TEST_F(CharacterTest, ALongCelebrationRunsTowardsTheMiddleAndStops) {
    user->Self()->SetPosition({12, 0.5f, 0.59f});
    user->StartWinCelebration(30, "Aeroplane");
    GamePlayEvents::resetGame.Raise();
    RunFor(2);
    // Two seconds pass but only one second's distance at velocityWithBall is covered, so the run
    // stops by itself while the 30-second celebration goes on. The reset above must not end it
    // either.
    EXPECT_NEAR(user->Position().x, 12 - user->m_PlayerData->velocityWithBall, 0.15f);
    EXPECT_TRUE(user->IsIn(CELEBRATING));
}

TEST_F(CharacterTest, APassGoesToAFreeTeammate) {
    const auto rival = AddCharacter("Rival", {0, 0.5f, 0});
    const auto addAlly = [&](Vec3 position) {
        const auto ally = AddCharacter("Mate", position)->Self()->Get<AllyBehaviour>();
        user->RegisterAlly(ally);
        return ally;
    };
    const auto covered = addAlly({-3, 0.5f, 0});
    // Were this null, the comparison with it further down could pass on a null answer.
    ASSERT_TRUE(covered);
    addAlly({4, 0.5f, 1.5f});  // Too near.
    // The rival at x 0 stands on the line from the user at x 4 to the ally at x -3. With false
    // there is no one to pass to; with true the covered ally is accepted.
    EXPECT_EQ(user->getBestAllyPositionForPass(rival, false), nullptr);
    EXPECT_EQ(user->getBestAllyPositionForPass(rival, true), covered);
    addAlly({9, 0.5f, 1});
    const auto wide = addAlly({4, 0.5f, -5});
    EXPECT_EQ(user->getBestAllyPositionForPass(rival, true), wide);
}

TEST_F(CharacterTest, ItsActionsWriteTheirLinesOnTheGameChannel) {
    const auto mate = AddCharacter("Mate", {9, 0.5f, 3});
    user->RegisterAlly(mate->Self()->Get<AllyBehaviour>());
    const auto celebrations = New<CelebrationAnimationData>();
    // A single entry leaves the random choice only one outcome.
    celebrations->data = {{"Aeroplane", 1}};
    struct Case {
        std::string_view action;
        std::function<void()> begin;
        std::vector<std::string_view> lines;  ///< In this order.
    };
    const Case cases[] = {
        {"dash", [&] { user->PerformDash(nullptr); }, {"STOP DASH"}},
        {"pass",
         [&] {
             GiveBall();
             user->PerformPass(mate);
         },
         {"User: Processing pass callback as true status..", "User: Starting to wait for pass to finish animation",
          "User: Pass is completed. Now firing pass complete"}},
        {"block during a teleport",
         [&] {
             user->mPlayerState = POWERUP;
             user->PerformBlock(true);
         },
         {"Performing Block for "}},
        {"celebration",
         [&] { user->StartRandomWinCelebration(celebrations); },
         {"User: Sending win celebration signal to allies"}},
    };
    XDebug::AddMask(Mask::Game);
    for (const Case& test : cases) {
        std::string log;
        // Declared after the log so that it is destroyed first and never writes to a string that
        // is gone.
        const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
        test.begin();
        RunFor(1.5);
        size_t from = 0;
        for (const std::string_view line : test.lines) {
            // Each search starts where the last line was found, which enforces the order. After a
            // miss it starts at npos, so the lines that follow are reported missing too.
            from = log.find(line, from);
            EXPECT_NE(from, std::string::npos) << test.action << ": " << line;
        }
        user->ResetPlayerState();
        GamePlayEvents::startGame.Raise();
    }
    XDebug::ClearMask();
}

TEST_F(CharacterTest, StatsRaiseACopyOfTheTuningWithinItsLimits) {
    const Shared<PlayerData> base = user->m_PlayerData;
    // Stats run from 0 to 100 and are clamped: 150 gives the full dash range of 5, -10 leaves the
    // shot speed at its base, and 50 puts the speed halfway between base and 6.
    user->ApplyStats(150, -10, 50, {});
    EXPECT_EQ(user->m_PlayerData->dashRange, 5);
    EXPECT_EQ(user->m_PlayerData->powerShootSpeed, base->powerShootSpeed);
    EXPECT_EQ(user->m_PlayerData->velocityWithBall, (base->velocityWithBall + 6) / 2);

    const auto best = New<PlayerData>();
    best->velocityWithBall = 8;
    // The base is passed in because the user's own data is already raised. A stat of 25 goes a
    // quarter of the way to the best: from 4 towards 8 gives 5.
    user->ApplyStats(0, 0, 25, {}, best, base);
    EXPECT_EQ(user->m_PlayerData->velocityWithBall, 5);
    EXPECT_EQ(user->m_PlayerData->dashRange, base->dashRange);
}

}  // namespace
}  // namespace strivix
