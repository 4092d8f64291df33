/*
 * Drives AIBehaviourV2 and the behaviour tree nodes on a simulated pitch and checks what shows
 * from outside: the states raised, the current target, who holds the ball and whether the nav
 * agent is on. The fixture lays the ground, the ball and the opponent, and a test then calls
 * Kickoff, and Hold if it needs the ball, before it acts. The game events are shared by the whole
 * process, so the fixture clears them when it goes. The composites are tested apart from the
 * pitch, with children that return a fixed state.
 */
#include "legacy/ai/ai_behaviour_v2.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/description.h"
#include "legacy/ai/behaviour_tree.h"
#include "legacy/ai/earlier_user_character.h"
#include "match/ball/ball_controller_v2.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using enum PlayerState;
using ai::NodeState;

// Takes the place of the user's character and only counts its stuns, so a test can tell one stun
// from two without playing any.
class StunCounter final : public EarlierUserCharacter {
public:
    void Stun(bool, Action, bool, IControllerManager*) override { ++stuns; }
    int stuns = 0;
};
// The registration lets the JSON given to Spawn name this component.
ENGINE_COMPONENT(StunCounter);

/// The second-generation opponent at the centre of an open pitch, facing +x, with the ball 6 ahead.
class AIBehaviourV2Test : public WorldTest {
protected:
    AIBehaviourV2Test() {
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the opponent
        // stands. The nav surface is smaller than the floor: 14 deep against 30.
        Spawn(R"({"children": [{"position": [0, -0.5, 0], "BoxCollider": {"size": [40, 1, 30]}},
                               {"NavSurface": {"size": [24, 14]}}]})");
        ball = Instantiate("match/ball", {6, 0.2f, 0}, kNoRotation)->Get<BallControllerV2>();
        opponent = Instantiate("developer/second_opponent", {0, 0, 0}, FromEuler({0, 90, 0}))->Get<AIBehaviourV2>();
        RunFrames();
        // Subscribed after the first frames, so `told` holds only the states raised from here on.
        GamePlayEvents::OnPlayerStateChange.Add(opponent, [this](PlayerState state) { told.push_back(state); });
    }

    // The handlers capture the fixture of one test. They must not outlive it, or a raise in the
    // next test could call into a destroyed object.
    ~AIBehaviourV2Test() override { GamePlayEvents::resetActions(); }

    // The start follows the event with a delay, so this runs the world for up to a second until
    // the opponent reports it.
    void Kickoff() {
        GamePlayEvents::startGame.Raise();
        ASSERT_TRUE(RunUntil([&] { return opponent->HasStartedGame(); }, 1));
    }

    // Hands the ball over directly, without a run to it, and lets 0.3 seconds pass. Call it after
    // Kickoff.
    void Hold() {
        opponent->AcquireBallForDribble({}, false, {});
        RunFor(0.3);
    }

    Ref<Object> Marker(Vec3 position) {
        const Ref<Object> marker = Object::Create("Marker");
        marker->SetPosition(position);
        return marker;
    }

    // Reads the NavAgent itself, since the opponent's state does not tell whether it can move:
    // after a shot it is IDLE with the agent off.
    bool AgentOn() const { return opponent->Self()->Get<NavAgent>()->IsEnabled(); }

    Ref<BallControllerV2> ball;
    Ref<AIBehaviourV2> opponent;
    std::vector<PlayerState> told;
};

TEST_F(AIBehaviourV2Test, StartsThroughAResetAndTellsEveryStateItTakes) {
    GamePlayEvents::startGame.Raise();
    RunFor(0.1);
    // Raised 0.1 seconds after startGame, while the start is still pending, as the next line
    // confirms. The start that follows therefore comes from the first event.
    GamePlayEvents::resetGame.Raise();
    EXPECT_FALSE(opponent->HasStartedGame());
    ASSERT_TRUE(RunUntil([&] { return opponent->HasStartedGame(); }, 1)) << "the reset did not cancel the start";
    EXPECT_TRUE(opponent->IsRunning());
    EXPECT_EQ(opponent->CurrentTarget(), ball->Self());
    // Compares the whole list, so a state told twice or one in between would fail too.
    EXPECT_EQ(told, (std::vector{IDLE, RUNNING}));
    ASSERT_TRUE(RunUntil([&] { return opponent->Self()->Position().x > 4; }, 4)) << "it runs for the ball";
}

TEST_F(AIBehaviourV2Test, ASetTargetNeedsTheAgentOnAndACompletePath) {
    opponent->SetTarget(Marker({-5, 0, 0}));
    EXPECT_FALSE(opponent->IsOnItsWay()) << "not before the start";
    Kickoff();
    // The surface is 14 deep, so z = 40 lies far outside it and the call leaves the target as it
    // was.
    opponent->SetTarget(Marker({0, 0, 40}));
    EXPECT_EQ(opponent->CurrentTarget(), ball->Self()) << "off the mesh: no complete path";
    // This marker is within the surface, so here it is the running state that keeps the old
    // target, not the path.
    opponent->FollowBall(Marker({-5, 0, 0}));
    EXPECT_EQ(opponent->CurrentTarget(), ball->Self()) << "already running for the ball";
}

TEST_F(AIBehaviourV2Test, AShotLetsTheBallGoAndLeavesTheAgentOff) {
    Kickoff();
    Hold();
    EXPECT_FALSE(opponent->IsIdleWithBall()) << "holding still is not IDLE";
    EXPECT_EQ(ball->Self()->Parent(), opponent->footPos);
    int completions = 0;
    // The shot has two moments: the ball leaves first, and the completion callback comes later,
    // when the opponent is IDLE again. Each is awaited on its own.
    opponent->Shoot(ShotType::PowerShot, {opponent, [&] { ++completions; }});
    EXPECT_TRUE(opponent->IsShooting());
    ASSERT_TRUE(RunUntil([&] { return !ball->IsAcquired(); }, 1));
    EXPECT_FALSE(opponent->HasBall());
    ASSERT_TRUE(RunUntil([&] { return completions == 1; }, 2));
    EXPECT_TRUE(opponent->IsIdle());
    EXPECT_FALSE(AgentOn()) << "only a new start turns it on";
    opponent->Shoot(ShotType::NormalShot);
    EXPECT_TRUE(opponent->IsIdle()) << "no ball, no shot";
}

TEST_F(AIBehaviourV2Test, AStunAlwaysLetsGoAndEndsInANewStart) {
    Kickoff();
    int releases = 0;
    // The opponent never took the ball in this test, so the one release counted comes from the
    // stun itself.
    GamePlayEvents::onBallRelease.Add(opponent, [&](bool) { ++releases; });
    opponent->Stun();
    EXPECT_EQ(releases, 1) << "with or without the ball";
    EXPECT_TRUE(opponent->IsStunned());
    EXPECT_FALSE(opponent->footPos->Get<Collider>()->IsEnabled());
    // A take during the stun is refused. The foot's collider is off for the same time and comes
    // back when the stun ends.
    opponent->AcquireBallForDribble({}, true, {});
    EXPECT_FALSE(opponent->HasBall());
    // The stun is over within 0.55 seconds. The opponent is then IDLE, and it runs only after a
    // further wait, which the last line allows a second for.
    RunFor(0.55);
    EXPECT_TRUE(opponent->IsIdle());
    EXPECT_TRUE(opponent->footPos->Get<Collider>()->IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return opponent->IsRunning(); }, 1)) << "after the response time";
}

TEST_F(AIBehaviourV2Test, AnEscapeRunsToANearAnchorAndBack) {
    // The anchors are made before the opponent that has to use them, which is why a new opponent
    // replaces the fixture's. From the origin the first anchor is 4 away and the second about
    // 10.8, so a reach of 1 finds neither and a reach of 5 only the first.
    for (const Vec3 position : {Vec3{0, 0, 4}, Vec3{9, 0, 6}}) Marker(position)->SetTag("Anchor");
    const Ref<AIBehaviourV2> fresh =
        Instantiate("developer/second_opponent", {0, 0, 0}, FromEuler({0, 90, 0}))->Get<AIBehaviourV2>();
    // The old opponent goes before Kickoff, so the start event reaches just the new one, and
    // `opponent` must point to it because Kickoff waits on that field.
    opponent->Self()->Destroy();
    opponent = fresh;
    RunFrames();
    Kickoff();
    opponent->ForceMovePlayerAwayFromObject(ball->Self(), 1);
    EXPECT_FALSE(opponent->IsAIAlertAndMovingAway()) << "no anchor within reach";
    opponent->ForceMovePlayerAwayFromObject(ball->Self(), 5);
    EXPECT_TRUE(opponent->IsAIAlertAndMovingAway());
    // The escape leaves CurrentTarget alone: it still names the ball while the opponent runs to
    // the anchor.
    EXPECT_EQ(opponent->CurrentTarget(), ball->Self());
    ASSERT_TRUE(RunUntil([&] { return !opponent->IsAIAlertAndMovingAway(); }, 4));
    EXPECT_NEAR(opponent->Self()->Position().z, 4, 0.7f);
}

TEST_F(AIBehaviourV2Test, CompositesCombineTheirChildren) {
    // A leaf with a fixed answer. Its counter shows whether a composite visited it.
    struct Fixed final : ai::Node {
        explicit Fixed(NodeState state) : state(state) {}
        NodeState Evaluate() override {
            ++evaluations;
            return state;
        }
        NodeState state;
        int evaluations = 0;
    };
    const auto running = std::make_shared<Fixed>(NodeState::RUNNING);
    const auto success = std::make_shared<Fixed>(NodeState::SUCCESS);
    const auto failure = std::make_shared<Fixed>(NodeState::FAILURE);
    // The composites take a shared pointer to their list, and the last case below relies on that.
    const auto list = [](auto... nodes) {
        return std::make_shared<std::vector<std::shared_ptr<ai::Node>>>(
            std::vector<std::shared_ptr<ai::Node>>{nodes...});
    };

    EXPECT_EQ(ai::Inverter(running).Evaluate(), NodeState::RUNNING);
    EXPECT_EQ(ai::Inverter(success).Evaluate(), NodeState::FAILURE);
    EXPECT_EQ(ai::Inverter(failure).Evaluate(), NodeState::SUCCESS);

    ai::Sequence sequence(list(running, failure));
    // The Inverter above has already evaluated this child once, so the count starts again.
    running->evaluations = 0;
    // A running child does not end a Sequence's walk: the failure behind it is still reached and
    // decides the result.
    EXPECT_EQ(sequence.Evaluate(), NodeState::FAILURE);
    EXPECT_EQ(sequence.nodeState(), NodeState::FAILURE);
    EXPECT_EQ(running->evaluations, 1) << "both children were evaluated";
    EXPECT_EQ(ai::Sequence(list(success, running)).Evaluate(), NodeState::RUNNING);
    // With no child failing or running, an empty Sequence succeeds.
    EXPECT_EQ(ai::Sequence(list()).Evaluate(), NodeState::SUCCESS);

    const auto later = std::make_shared<Fixed>(NodeState::SUCCESS);
    EXPECT_EQ(ai::Selector(list(failure, running, later)).Evaluate(), NodeState::RUNNING);
    EXPECT_EQ(later->evaluations, 0) << "the walk ended at the running child";
    EXPECT_EQ(ai::Selector(list(failure)).Evaluate(), NodeState::FAILURE);

    const auto shared = list(failure);
    // Built while the list holds only the failure, which alone gives FAILURE. The child added
    // afterwards turns the answer into SUCCESS.
    ai::Selector selector(shared);
    shared->push_back(success);
    EXPECT_EQ(selector.Evaluate(), NodeState::SUCCESS) << "the list is shared, not copied";
}

TEST_F(AIBehaviourV2Test, TheLeavesIdleBeforeTheStartAndChaseAfterIt) {
    ai::IdleNode idle(opponent);
    ai::FollowingBallNode following(opponent);
    following.ball = ball;
    following.AI_Goal_Shoot_Point = Marker({-6, 0, 0});
    EXPECT_EQ(idle.Evaluate(), NodeState::SUCCESS);
    Kickoff();
    EXPECT_EQ(idle.Evaluate(), NodeState::FAILURE);
    // Evaluate has just returned FAILURE, yet nodeState still reads RUNNING, so a caller must use
    // the returned value.
    EXPECT_EQ(idle.nodeState(), NodeState::RUNNING) << "a leaf stores nothing";

    // Puts a started opponent back to IDLE, so that the movement seen next comes from the node's
    // Evaluate.
    opponent->ChangeAIState(IDLE);
    EXPECT_EQ(following.Evaluate(), NodeState::RUNNING);
    EXPECT_TRUE(opponent->IsOnItsWay()) << "retargeted to the ball";
    ASSERT_TRUE(RunUntil([&] { return opponent->IsDribbling(); }, 5)) << "the arrival takes the ball";
    // Taking the ball also switches the target, from the ball to the shooting point.
    EXPECT_EQ(opponent->CurrentTarget(), following.AI_Goal_Shoot_Point);

    opponent->Stun();
    opponent->AcquireBallForDribble({}, false, {});
    EXPECT_EQ(following.Evaluate(), NodeState::RUNNING) << "stunned without the ball";
    // The idle leaf succeeds during a stun as well as before the start.
    EXPECT_EQ(idle.Evaluate(), NodeState::SUCCESS);
}

TEST_F(AIBehaviourV2Test, TheChaseStunsTheUserWhoHoldsTheBall) {
    const Ref<StunCounter> user =
        Spawn(R"({"StunCounter": {}, "children": [{"name": "footPos"}]})")->Get<StunCounter>();
    ai::FollowingBallNode following(opponent);
    following.ball = ball;
    following.playerController = user;
    Kickoff();
    // Raised with the user's foot, the event makes the ball count as acquired without the user
    // having to run to it.
    GamePlayEvents::onDribble.Raise(true, user->Self()->FindChild("footPos"));
    ASSERT_TRUE(ball->IsAcquired());
    // Called directly, so the test needs no real contact. The first call stuns the user and takes
    // the ball; the second finds the ball already in the opponent's hold and does neither.
    following.OnAICollidedWithBall();
    EXPECT_EQ(user->stuns, 1);
    EXPECT_TRUE(opponent->HasBall());
    following.OnAICollidedWithBall();
    EXPECT_EQ(user->stuns, 1) << "it holds the ball already";
}

}  // namespace
}  // namespace strivix
