#include "legacy/ai/earlier_opponent_director.h"

#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "legacy/ai/ai_behaviour.h"
#include "legacy/ai/custom_path_finding.h"
#include "match/ball/ball_controller_v2.h"

namespace strivix {

ENGINE_COMPONENT(EarlierOpponentDirector);

void EarlierOpponentDirector::Describe(Description& description) {
    ENGINE_FIELDS(description, ai, pathFinding, kickOffDelay);
}

void EarlierOpponentDirector::OnStart() {
    XDebug::AddMask(Mask::AI);
    ball = Scenes::Find<BallControllerV2>();
    start = Scenes::FindTagged("Start");
    end = Scenes::FindTagged("End");
    if (!ai || !ball || !start || !end) {
        LogWarning("The arena needs an opponent, a ball, and places tagged Start and End");
        return;
    }
    ballSpot = Object::Create("BallSpot");
    ballSpot->SetPosition(ball->Position());
    ai->onAICollidedWithBall.Add(this, &EarlierOpponentDirector::OnBall);
    ai->onReachedDestination.Add(this, &EarlierOpponentDirector::OnArrived);
    CallAfter(kickOffDelay, [this] { KickOff(); });
}

void EarlierOpponentDirector::OnDestroy() {
    XDebug::RemoveMask(Mask::AI);
}

void EarlierOpponentDirector::KickOff() {
    LogInfo("Kick-off in the arena");
    GamePlayEvents::startGame.Raise();
}

void EarlierOpponentDirector::OnBall() {
    if (ai->HasBall() || ai->IsShooting() || ai->IsStunned() || walkingBack || ball->IsAcquired()) return;
    ai->AcquireBallForDribble(true, end);
}

void EarlierOpponentDirector::OnArrived() {
    if (ai->IsDribbling()) ai->Shoot(ShotType::NormalShot, {this, &EarlierOpponentDirector::AfterShot});
}

void EarlierOpponentDirector::AfterShot() {
    walkingBack = true;
    const std::vector<Ref<Object>> route =
        pathFinding ? pathFinding->getShortestPath(ai->Self(), start) : std::vector<Ref<Object>>{start};
    ai->SetTarget(route, {this, &EarlierOpponentDirector::BackAtStart});
}

void EarlierOpponentDirector::BackAtStart() {
    walkingBack = false;
    ball->ResetBall(ballSpot);
    ai->ResumeAIFollowingBallAfterShoot(ball->Self(), end);
}

}  // namespace strivix
