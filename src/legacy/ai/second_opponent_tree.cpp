/*
 * Evaluates a small behaviour tree on each update while the opponent neither holds the ball nor
 * shoots, and leaves the rest of the round to events. Arriving while dribbling starts the shot,
 * the release during that shot kicks the ball, and the end of the shot resets the match and
 * schedules the next kick-off. OnStart builds the tree and subscribes the handlers once it has
 * both an opponent and a ball.
 */
#include "legacy/ai/second_opponent_tree.h"

#include <cmath>

#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "legacy/ai/ai_behaviour_v2.h"
#include "legacy/ai/behaviour_tree.h"
#include "legacy/ai/earlier_user_character.h"
#include "match/ball/ball_controller_v2.h"

namespace strivix {

ENGINE_COMPONENT(SecondOpponentTree);

void SecondOpponentTree::Describe(Description& description) {
    ENGINE_FIELDS(description, ai, kickOffDelay);
}

void SecondOpponentTree::OnStart() {
    XDebug::AddMask(Mask::AI);
    ball = Scenes::Find<BallControllerV2>();
    if (!ai || !ball) {
        LogWarning("The tree needs a second-generation opponent and a ball");
        return;
    }
    ballSpot = Object::Create("BallSpot");
    ballSpot->SetPosition(ball->Position());
    // Kept under its own type as well as in the tree, because the collision handler below calls
    // this same node directly.
    following = std::make_shared<ai::FollowingBallNode>(ai);
    following->ball = ball;
    following->AI_Goal_Shoot_Point = Scenes::FindTagged("End");
    following->playerController = Scenes::Find<EarlierUserCharacter>();
    // The order matters: a selector tries its children in turn, so idling gets its say before the
    // chase.
    tree = std::make_shared<ai::Selector>(std::make_shared<std::vector<std::shared_ptr<ai::Node>>>(
        std::vector<std::shared_ptr<ai::Node>>{std::make_shared<ai::IdleNode>(ai), following}));
    // Touching the ball on the way counts as arriving at it.
    ai->onAICollidedWithBall.Add(this, [this] { following->OnAICollidedWithBall(); });
    ai->onReachedDestination.Add(this, &SecondOpponentTree::OnArrived);
    GamePlayEvents::onBallRelease.Add(this, &SecondOpponentTree::OnBallReleased);
    CallAfter(kickOffDelay, [this] { KickOff(); });
}

void SecondOpponentTree::OnDestroy() {
    XDebug::RemoveMask(Mask::AI);
    GamePlayEvents::onBallRelease.Remove(this, &SecondOpponentTree::OnBallReleased);
}

/// The ball has let go of the foot by now: it listened first.
void SecondOpponentTree::OnBallReleased(bool) {
    // A release outside a shot leaves the ball to itself.
    if (!ai->IsShooting()) return;
    // At 45 degrees the level and the rising part are each about 0.71 of the speed.
    const float elevation = glm::radians(ai->aiData->normalShootAngle);
    const Vec3 ahead = Normalized(Flat(ai->Self()->Forward()));
    ball->Shoot((ahead * std::cos(elevation) + kUp * std::sin(elevation)) * ai->aiData->normalShootSpeed, true, false);
}

/// Only a run for the ball is the tree's business: with the ball, the opponent is on its way to shoot.
void SecondOpponentTree::OnUpdate() {
    // The tree is tested first because OnStart may have returned without an opponent, and then ai
    // must not be touched.
    if (tree && !ai->HasBall() && !ai->IsShooting()) tree->Evaluate();
}

void SecondOpponentTree::KickOff() {
    LogInfo("Kick-off for the tree");
    GamePlayEvents::startGame.Raise();
}

void SecondOpponentTree::OnArrived() {
    // The shot needs both the ball and the dribbling state, so an arrival during the run for the
    // ball does nothing here.
    if (ai->IsDribbling()) ai->Shoot(ShotType::NormalShot, {this, &SecondOpponentTree::AfterShot});
}

void SecondOpponentTree::AfterShot() {
    GamePlayEvents::resetGame.Raise();
    ball->ResetBall(ballSpot);
    // Each shot schedules the next start, so startGame is raised anew in every round, after the
    // reset and with the ball back on its spot.
    CallAfter(kickOffDelay, [this] { KickOff(); });
}

}  // namespace strivix
