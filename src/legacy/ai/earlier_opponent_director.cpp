/*
 * Plays an endless round by answering the opponent's events. OnStart finds the ball and the tagged
 * places and schedules the kick-off; touching the ball then starts the dribble, arriving with it
 * starts the shot, and the end of the shot starts the walk back. BackAtStart puts the ball on its
 * spot and sends the opponent after it again, so startGame is raised for the first round and not
 * for later ones. The flag walkingBack spans the walk and keeps a touch of the ball from starting
 * a dribble.
 */
#include "legacy/ai/earlier_opponent_director.h"

#include <cmath>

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
    // Returning here leaves every handler unsubscribed, which is why the handlers use these
    // references unchecked. pathFinding is not required, as AfterShot can do without it.
    if (!ai || !ball || !start || !end) {
        LogWarning("The arena needs an opponent, a ball, and places tagged Start and End");
        return;
    }
    // Records where the ball lies before anyone has moved it; BackAtStart returns it to this
    // place.
    ballSpot = Object::Create("BallSpot");
    ballSpot->SetPosition(ball->Position());
    ai->onAICollidedWithBall.Add(this, &EarlierOpponentDirector::OnBall);
    ai->onReachedDestination.Add(this, &EarlierOpponentDirector::OnArrived);
    GamePlayEvents::onBallRelease.Add(this, &EarlierOpponentDirector::OnBallReleased);
    CallAfter(kickOffDelay, [this] { KickOff(); });
}

void EarlierOpponentDirector::OnUpdate() {
    if (ai) ai->OnDrawGizmosSelected1();
}

void EarlierOpponentDirector::OnDestroy() {
    XDebug::RemoveMask(Mask::AI);
    GamePlayEvents::onBallRelease.Remove(this, &EarlierOpponentDirector::OnBallReleased);
}

/// The ball has let go of the foot by now: it listened first.
void EarlierOpponentDirector::OnBallReleased(bool) {
    // ReleaseBall raises this event whatever the state, so a ball lost in any other way must not
    // be kicked.
    if (!ai->IsShooting()) return;
    const Shared<AIData>& tuning = ai->aiData;
    // Cosine and sine split the speed into a level and a rising part: 30 degrees at a speed of 20
    // gives about 17.3 ahead and 10 up.
    const float elevation = glm::radians(tuning->normalShootAngle);
    const Vec3 ahead = Normalized(Flat(ai->Self()->Forward()));
    ball->Shoot((ahead * std::cos(elevation) + kUp * std::sin(elevation)) * tuning->normalShootSpeed, true, false);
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
    // Without a path finder the route is the single point start.
    const std::vector<Ref<Object>> route =
        pathFinding ? pathFinding->getShortestPath(ai->Self(), start) : std::vector<Ref<Object>>{start};
    ai->SetTarget(route, {this, &EarlierOpponentDirector::BackAtStart});
}

void EarlierOpponentDirector::BackAtStart() {
    // Cleared before the chase resumes, since OnBall ignores the ball while it is set.
    walkingBack = false;
    ball->ResetBall(ballSpot);
    ai->ResumeAIFollowingBallAfterShoot(ball->Self(), end);
}

}  // namespace strivix
