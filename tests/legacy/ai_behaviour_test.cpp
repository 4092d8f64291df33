/*
 * Plays short stretches of a match in simulated time and checks the opponent's state, target,
 * agent and hold on the ball. The fixture lays out the pitch, ball and opponent and hooks counters
 * onto the contact and arrival events. Tests that need a running match call Kickoff first, or
 * GiveBall, which includes it, because the agent is off until the start has taken effect. Waits
 * are mostly derived from the opponent's own tuning, with small margins added for frame steps.
 */
#include "legacy/ai/ai_behaviour.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "legacy/ai/earlier_user_character.h"
#include "match/ball/ball_controller_v2.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/effects/vfx_controller.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using enum PlayerState;

/// Stands in for the earlier user's character.
class StandInUser final : public EarlierUserCharacter {
public:
    void Stun(bool, Action, bool, IControllerManager*) override { ++stuns; }
    int stuns = 0;
};
ENGINE_COMPONENT(StandInUser);

/// The opponent on the centre of an open pitch 24 by 14, facing +x, with the ball 6 ahead.
class AIBehaviourTest : public WorldTest {
protected:
    AIBehaviourTest() {
        // The box is 1 high and centred at -0.5, so the ground's top is at y = 0. The area 3 strip
        // is 4 wide and as deep as the mesh, covering x from -2 to 2; the path cost test relies on
        // those bounds.
        Spawn(R"({"children": [{"position": [0, -0.5, 0], "BoxCollider": {"size": [40, 1, 30]}},
                               {"NavSurface": {"size": [24, 14], "areas": [{"size": [4, 2, 14], "area": 3}]}}]})");
        ball = Instantiate("match/ball", {6, 0.2f, 0}, kNoRotation)->Get<BallControllerV2>();
        ai = Instantiate("developer/earlier_opponent", {0, 0, 0}, FromEuler({0, 90, 0}))->Get<AIBehaviour>();
        RunFrames();
        // Contact alone is just counted; the ball is taken when a test has set takesBall. The
        // other two conditions stop a repeated contact from acquiring it again, and stop the
        // opponent from retaking a ball it has let go while the shot's clip still runs.
        ai->onAICollidedWithBall.Add(ai, [this] {
            ++ballContacts;
            if (takesBall && !ai->HasBall() && !ai->IsShooting()) ai->AcquireBallForDribble(false, Ref<Object>{});
        });
        ai->onReachedDestination.Add(ai, [this] { ++arrivals; });
    }

    ~AIBehaviourTest() override { GamePlayEvents::resetActions(); }

    // Raising the event is not enough, as the opponent starts after a response delay; this waits
    // up to one second for it.
    void Kickoff() {
        GamePlayEvents::startGame.Raise();
        ASSERT_TRUE(RunUntil([&] { return ai->HasStartedGame(); }, 1));
    }

    /// Starts the match and gives it the ball, held still.
    void GiveBall() {
        Kickoff();
        takesBall = true;
        ASSERT_TRUE(RunUntil([&] { return ai->HasBall(); }, 5));
        RunFor(0.3);
    }

    Ref<Object> Marker(Vec3 position, std::string name = "Marker") {
        const Ref<Object> marker = Object::Create(std::move(name));
        marker->SetPosition(position);
        return marker;
    }

    // Expected times and speeds are read from here, so the tests follow a change in the tuning
    // data.
    const AIData& Tuning() const { return *ai->aiData; }
    float AgentSpeed() const { return ai->Self()->Get<NavAgent>()->Speed(); }
    bool AgentOn() const { return ai->Self()->Get<NavAgent>()->IsEnabled(); }

    Ref<BallControllerV2> ball;
    Ref<AIBehaviour> ai;
    int ballContacts = 0;
    int arrivals = 0;
    bool takesBall = false;
};

TEST_F(AIBehaviourTest, StartsAfterItsResponseTimeEvenThroughAResetAndRunsForTheBall) {
    EXPECT_TRUE(ai->IsIdle());
    EXPECT_FALSE(AgentOn()) << "off until the match starts";
    GamePlayEvents::startGame.Raise();
    RunFor(0.1);
    GamePlayEvents::resetGame.Raise();
    EXPECT_FALSE(ai->HasStartedGame());
    // Counted from the reset, this wait ends 0.1 s after the delayed start was due, so the start
    // must have happened if the reset left it pending.
    RunFor(Tuning().BeginResponseTime);
    EXPECT_TRUE(ai->HasStartedGame()) << "the reset did not cancel the delayed start";
    EXPECT_TRUE(ai->IsRunning());
    EXPECT_EQ(ai->CurrentTarget(), ball->Self());
    ASSERT_TRUE(RunUntil([&] { return ballContacts > 0; }, 4)) << "it reaches the ball";
    EXPECT_GT(ai->Self()->Position().x, 4.5f);
    EXPECT_NEAR(ai->Self()->Position().z, 0, 0.3f);
}

TEST_F(AIBehaviourTest, ShootsTheBallFromItsFootAndIsIdleOnceTheClipIsOver) {
    GiveBall();
    EXPECT_EQ(ball->Self()->Parent(), ai->footPos) << "the ball sits at the foot";
    int completions = 0;
    const float start = Time::Now();
    // Two moments are told apart below: the ball is let go at the end of the wind-up, while the
    // completion callback and the return to idle come at the end of the clip.
    ai->Shoot(ShotType::NormalShot, {ai, [&] { ++completions; }});
    EXPECT_TRUE(ai->IsShooting());
    EXPECT_FALSE(AgentOn());
    ASSERT_TRUE(RunUntil([&] { return !ball->IsAcquired(); }, 1));
    // The quotient is used as seconds and compared directly with elapsed time, without multiplying
    // by the clip's length.
    const float windUp = ai->shootEventSample / ai->shootTotalSamples;
    EXPECT_NEAR(Time::Now() - start, windUp, 0.05f);
    // Taken while the shot is still playing, because it is the length of the shot that the
    // completion time is checked against.
    const float clip = ai->Self()->Get<Animator>()->StateLength();
    EXPECT_GT(clip, windUp) << "the shot's clip outlasts its wind-up";
    EXPECT_LE(clip, 1.77f) << clip;
    EXPECT_LT(glm::length(Flat(ball->getBallVelocity())), 0.5f) << "let go without a kick";
    RunFor(0.2);
    EXPECT_TRUE(ai->IsShooting());
    ASSERT_TRUE(RunUntil([&] { return completions == 1; }, 2));
    EXPECT_NEAR(Time::Now() - start, clip, 0.1f);
    EXPECT_TRUE(ai->IsIdle());
    EXPECT_TRUE(AgentOn());
    EXPECT_EQ(AgentSpeed(), Tuning().velocityWithoutBall);
}

TEST_F(AIBehaviourTest, RefusesAShotWithoutTheBallAndADashWithIt) {
    Kickoff();
    ai->Shoot(ShotType::NormalShot);
    EXPECT_TRUE(ai->IsRunning());
    EXPECT_TRUE(AgentOn());
    takesBall = true;
    ASSERT_TRUE(RunUntil([&] { return ai->HasBall(); }, 5));
    ai->PerformDash();
    EXPECT_FALSE(ai->IsPerformingDash());
}

TEST_F(AIBehaviourTest, BoostsCompoundAndOutlastTheirEnd) {
    Kickoff();
    const float base = AgentSpeed();
    ai->ApplyBoost(true);
    ai->ApplyBoost(true);
    EXPECT_TRUE(ai->IsBoosterApplied());
    // The second boost multiplies the already boosted speed: a multiplier of 1.5 would give 2.25
    // times the base.
    EXPECT_FLOAT_EQ(AgentSpeed(), base * Tuning().boostSpeedMultiplier * Tuning().boostSpeedMultiplier);
    RunFor(Tuning().boostTime + 0.1);
    EXPECT_FALSE(ai->IsBoosterApplied()) << "one end for both";
    // The end of the boost clears the flag but leaves the speed raised; it takes UpdateSpeedValues
    // to bring it back to the base.
    EXPECT_FLOAT_EQ(AgentSpeed(), base * Tuning().boostSpeedMultiplier * Tuning().boostSpeedMultiplier);
    ai->UpdateSpeedValues(false);
    EXPECT_FLOAT_EQ(AgentSpeed(), base);
}

TEST_F(AIBehaviourTest, TakingTheBallEndsABoostUnlessItDribblesThroughWaypoints) {
    Kickoff();
    ai->ApplyBoost(true);
    ai->AcquireBallForDribble(true, std::vector{Marker({-4, 0, 3})});
    EXPECT_TRUE(ai->IsBoosterApplied()) << "a waypoint list keeps the boost";
    EXPECT_TRUE(ai->IsDribbling());
    // The boost is still on here, so the next call differs from the first in passing a single
    // target instead of a list, and that is what ends it.
    ai->ReleaseBall(false);
    ai->AcquireBallForDribble(true, Marker({-4, 0, 3}));
    EXPECT_EQ(ai->GetAlertState(), AlertState::NONE);
    EXPECT_FLOAT_EQ(AgentSpeed(), Tuning().velocityWithBall);
}

TEST_F(AIBehaviourTest, AStunDropsTheBallAndEndsInAChaseAfterItsTime) {
    GiveBall();
    ai->Stun();
    EXPECT_TRUE(ai->IsStunned());
    EXPECT_FALSE(ai->HasBall());
    EXPECT_FALSE(ai->footPos->Get<Collider>()->IsEnabled());
    ai->AcquireBallForDribble(true, ball->Self());
    EXPECT_FALSE(ai->HasBall()) << "no ball while stunned";
    RunFor(Tuning().stunTime + 0.05);
    EXPECT_TRUE(ai->IsRunning()) << "it chases the ball again";
    EXPECT_TRUE(ai->footPos->Get<Collider>()->IsEnabled());

    // A dash's stun must outlive the ordinary stun time, so this same wait now ends in the middle
    // of it.
    ai->Stun(true);
    RunFor(Tuning().stunTime + 0.05);
    EXPECT_TRUE(ai->IsStunned()) << "a dash's stun lasts longer";
    ai->ForceEndStun();
    EXPECT_TRUE(ai->IsIdle());
    // By the end of this wait the dash's stun would have run out by itself, so an end still
    // pending from it would show up as a new chase.
    RunFor(Tuning().dashStunTime);
    EXPECT_TRUE(ai->IsIdle()) << "a forced end restarts no chase";
}

TEST_F(AIBehaviourTest, ABoostEndsOnArrivingAtATargetButNotAtTheLastWaypoint) {
    Kickoff();
    ai->ApplyBoost(true);
    ai->SetTarget(Marker({-2, 0, 0}));
    ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }, 3));
    EXPECT_FALSE(ai->IsBoosterApplied());
    ai->ApplyBoost(true);
    ai->SetTarget(std::vector{Marker({-1, 0, 2})});
    // The limit is shorter than the boost, so the boost cannot have run out by itself before the
    // arrival. The marker is about 2.2 from the previous one.
    ASSERT_TRUE(RunUntil([&] { return arrivals == 2; }, Tuning().boostTime - 0.2));
    EXPECT_TRUE(ai->IsBoosterApplied());
}

TEST_F(AIBehaviourTest, OnlyAStunFromADashShowsTheStunEffect) {
    const Ref<VFXController> effects = ai->Self()->Get<VFXController>();
    Kickoff();
    ai->Stun();
    EXPECT_NE(effects->GetCurrentVFX(), VFXController::VFX_Enum::STUN);
    // Ends the first stun, so that the second begins from an unstunned state and differs just in
    // its dash argument.
    ai->ForceEndStun();
    ai->Stun(true);
    EXPECT_EQ(effects->GetCurrentVFX(), VFXController::VFX_Enum::STUN);
}

TEST_F(AIBehaviourTest, ADashRunsItsRangeAndThenGoesBackToItsTarget) {
    Kickoff();
    // This is the target the opponent should head for again once the dash is over.
    ai->SetTarget(Marker({0, 0, 5}));
    RunFrames();
    ai->ResetAI(Marker({0, 0, 0}));
    // Position and heading are read after the reset, so the dash is measured from wherever the
    // reset leaves the opponent.
    const Vec3 start = ai->Self()->Position();
    const Vec3 ahead = Normalized(Flat(ai->Self()->Forward()));
    ai->PerformDash();
    EXPECT_TRUE(ai->IsPerformingDash());
    EXPECT_TRUE(ai->dashCollider->Self()->Get<Collider>()->IsEnabled());
    RunFor(0.9);
    // The dot product measures travel along the starting heading and ignores sideways drift. The
    // range is covered before the dash state ends.
    EXPECT_NEAR(glm::dot(ai->Self()->Position() - start, ahead), Tuning().dashRange, 0.2f);
    EXPECT_TRUE(ai->IsPerformingDash()) << "until the whole dash is over";
    // Samples run at 30 a second, and 0.9 s have already passed. With 45 samples the dash would
    // last 1.5 s, so this would wait 0.65 s more and end 0.05 s after it.
    RunFor(ai->dashTotalSamples / 30 - 0.9 + 0.05);
    EXPECT_TRUE(ai->IsIdle());
    EXPECT_TRUE(AgentOn());
    EXPECT_FALSE(ai->dashCollider->Self()->Get<Collider>()->IsEnabled());
    EXPECT_TRUE(ai->IsOnItsWay()) << "back to its target";

    ai->PerformDash();
    ai->EndDashForcefully();
    EXPECT_TRUE(ai->IsIdle());
    // Long enough to show that the agent does not come back on later, unlike after a dash that
    // runs its course.
    RunFor(2);
    EXPECT_FALSE(AgentOn()) << "a forced end leaves the agent off";
}

TEST_F(AIBehaviourTest, RunsThroughWaypointsAndCallsBackAtTheLast) {
    Kickoff();
    int reached = 0;
    float nearestFirst = INFINITY;
    const Ref<Object> first = Marker({-4, 0, 4});
    ai->SetTarget(std::vector{first, Marker({-8, 0, -2})}, {ai, [&] { ++reached; }});
    EXPECT_EQ(ai->CurrentTarget(), ball->Self()) << "waypoints leave the target alone";
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sampled while the condition is polled, because the opponent has long left the first
            // waypoint when the callback comes.
            nearestFirst = std::min(nearestFirst, glm::distance(Flat(ai->Self()->Position()), Flat(first->Position())));
            return reached > 0;
        },
        8));
    EXPECT_LT(nearestFirst, 0.6f) << "it went by the first";
    EXPECT_LT(glm::distance(Flat(ai->Self()->Position()), Vec3{-8, 0, -2}), 0.6f);
    // Passing the first waypoint raises no arrival; the event belongs to the last one.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(AIBehaviourTest, AnAwayRunGoesToANearAnchorAndBackToTheTargetBeforeIt) {
    Kickoff();
    const Ref<Object> target = Marker({-6, 0, -5}, "Target");
    ai->SetTarget(target);
    const Ref<Object> near = Marker({0, 0, 4}, "Near");
    // Near is about 4 from the opponent, so a reach of 1 finds nothing and the later reach of 5
    // finds it. The other point is more than 10 away and stays out of reach in both calls.
    ai->ForceMovePlayerAwayFromObject(ball->Self(), 1, std::vector{near, Marker({9, 0, 6})});
    EXPECT_EQ(ai->GetAlertState(), AlertState::NONE) << "no anchor within reach";
    // No points are passed this time, so the anchors kept from the refused call are used.
    ai->ForceMovePlayerAwayFromObject(ball->Self(), 5);
    EXPECT_EQ(ai->Anchors().size(), 2u) << "the points became the anchors";
    EXPECT_TRUE(ai->IsAIAlertAndMovingAway());
    // A target set during an away-run does not replace the one saved for the way back: after a
    // second away-run, Target is current again.
    ai->SetTarget(Marker({3, 0, 4}));
    ai->ForceMovePlayerAwayFromObject(ball->Self(), 5);
    EXPECT_EQ(ai->CurrentTarget(), target) << "an away-run keeps the target to come back to";
    ASSERT_TRUE(RunUntil([&] { return ai->GetAlertState() == AlertState::NONE; }, 5));
    EXPECT_LT(glm::distance(Flat(ai->Self()->Position()), Flat(near->Position())), 0.6f);
    EXPECT_TRUE(ai->IsOnItsWay());
    ASSERT_TRUE(RunUntil([&] { return !ai->IsOnItsWay(); }, 6));
    EXPECT_LT(glm::distance(Flat(ai->Self()->Position()), Flat(target->Position())), 0.6f);
}

TEST_F(AIBehaviourTest, TheWatchdogBarksOnlyWhileTheBallIsElsewhere) {
    int barks = 0;
    // Drops the listeners already on the event, so that a bark does nothing except count.
    ai->onAIWithoutBallForLongTime = {};
    ai->onAIWithoutBallForLongTime.Add(ai, [&] { ++barks; });
    Kickoff();
    RunFor(Tuning().timeThresholdForAIWithoutBall + 0.1);
    EXPECT_EQ(barks, 1);
    ai->AcquireBallForDribble(false, Ref<Object>{});
    // Time enough for two more barks if holding the ball did not silence the watchdog.
    RunFor(2 * Tuning().timeThresholdForAIWithoutBall);
    EXPECT_EQ(barks, 1);
}

TEST_F(AIBehaviourTest, AUserStandingInsideTheAlertSphereIsNoticedOnEverySweep) {
    // The collider sits on a child and the character on its parent, so noticing the user means
    // getting from one to the other. The match is not started, which keeps the opponent at the
    // origin, at distance 1.
    const Ref<Object> user = Spawn(R"({"position": [1, 0, 0], "RigidBody": {"kinematic": true}, "StandInUser": {},
        "children": [{"name": "Body", "CapsuleCollider": {"radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]}}]})");
    int noticed = 0;
    ai->onPlayerReachedInVicinity.Add(ai, [&] { ++noticed; });
    // Sweeps of 0.3 s fit four times into 1.2 s; the bounds allow one more or one less, depending
    // on where in a sweep the wait begins.
    RunFor(1.2);
    EXPECT_GE(noticed, 3) << "the sphere grows over it again every 0.3 s";
    EXPECT_LE(noticed, 5);
    EXPECT_FLOAT_EQ(ai->distanceFromPlayer(), 1);
    user->Destroy();
}

TEST_F(AIBehaviourTest, PathCostsWeighEachAreaAndNeverHangAtTheMeshEdge) {
    // Area costs are shared by all navigation, so the last line of the test puts this one back to
    // 1. The loop uses EXPECT rather than ASSERT, so a failed case does not skip that.
    Navigation::SetAreaCost(3, 5);
    struct Case {
        std::vector<Vec3> corners;
        float cost;
    };
    // The first path crosses the strip: 6 open, 4 at cost 5 and 6 open make 32. The second bends
    // at x = -4 and misses it, for 14. A single corner is no path and costs infinity. The last is
    // charged up to the mesh edge at z = 7, so 4 + 7 rather than 4 + 30.
    const std::vector<Case> cases = {
        {{{-8, 0, 0}, {8, 0, 0}}, 6 + 4 * 5 + 6},
        {{{-8, 0, 5}, {-4, 0, 5}, {-4, 0, -5}}, 4 + 10},
        {{{-8, 0, 0}}, INFINITY},
        {{{-8, 0, 0}, {-4, 0, 0}, {-4, 0, 30}}, 4 + 7},  // The last leg leaves the mesh.
    };
    for (const Case& c : cases) {
        const float cost = ai->CalculatePathCost({PathStatus::Complete, c.corners});
        // Infinity needs its own check, since the difference of two infinities is NaN and is never
        // near anything.
        if (std::isinf(c.cost)) {
            EXPECT_TRUE(std::isinf(cost));
        } else {
            EXPECT_NEAR(cost, c.cost, 1) << c.corners.size() << " corners, the last " << c.corners.back().z;
        }
    }
    Navigation::SetAreaCost(3, 1);
}

TEST(AIBehaviourMaskTest, AMaskNamesItsOneBit) {
    EXPECT_EQ(AIBehaviour::IndexFromMask(1), 0);
    EXPECT_EQ(AIBehaviour::IndexFromMask(8), 3);
    // The top bit makes the mask negative yet is still a single bit, whereas -1 has all bits set;
    // the sign alone cannot decide.
    EXPECT_EQ(AIBehaviour::IndexFromMask(1 << 31), 31);
    EXPECT_EQ(AIBehaviour::IndexFromMask(0), -1);
    // 6 is 4 + 2, two bits, so it names no single index and gives -1, just as an empty mask does.
    EXPECT_EQ(AIBehaviour::IndexFromMask(6), -1);
    EXPECT_EQ(AIBehaviour::IndexFromMask(-1), -1);
}

}  // namespace
}  // namespace strivix
