/*
 * Moves the earlier user through one carry and shot, and logs the states on the way. OnStart
 * subscribes and schedules the kick-off, OnBall gives the user the ball it touches, and OnUpdate
 * watches the dribble until it is near enough to End to shoot. Without a user it is a plain logger
 * of states.
 */
#include "legacy/players/earlier_players_director.h"

#include <cmath>

#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "legacy/players/player_controller_v2.h"
#include "match/ball/ball_controller_v2.h"

namespace strivix {

ENGINE_COMPONENT(EarlierPlayersDirector);

void EarlierPlayersDirector::Describe(Description& description) {
    ENGINE_FIELDS(description, user, kickOffDelay, shootingRange);
}

void EarlierPlayersDirector::OnStart() {
    XDebug::AddMask(Mask::Player);
    // Subscribed before the check for a user, so that the states are logged in scenes without one
    // too.
    GamePlayEvents::OnPlayerStateChange.Add(this, &EarlierPlayersDirector::OnState);
    if (!user) return;
    end = Scenes::FindTagged("End");
    user->onPlayerCollidedWithBall.Add(this, &EarlierPlayersDirector::OnBall);
    CallAfter(kickOffDelay, [this] { KickOff(); });
}

void EarlierPlayersDirector::OnDestroy() {
    GamePlayEvents::OnPlayerStateChange.Remove(this, &EarlierPlayersDirector::OnState);
    XDebug::RemoveMask(Mask::Player);
}

void EarlierPlayersDirector::KickOff() {
    LogInfo("Kick-off for the earlier user");
    GamePlayEvents::startGame.Raise();
}

void EarlierPlayersDirector::OnState(PlayerState state) {
    LogInfo("Earlier user: {}", ToText(state));
}

void EarlierPlayersDirector::OnBall() {
    // A touch counts just for a user free to take the ball; a repeated contact during the dribble
    // must not start it over.
    if (user->HasBall() || user->IsShooting() || user->IsStunned()) return;
    if (const Ref<BallControllerV2> ball = Scenes::Find<BallControllerV2>()) user->AcquireBallForDribble(ball->Self());
}

void EarlierPlayersDirector::OnUpdate() {
    if (!user || !end || !user->IsDribbling()) return;
    // Distance across the pitch is ignored: with End at x = 10 and a range of 1.5, a user at x =
    // 8.6 shoots whatever its z.
    if (std::abs(user->Self()->Position().x - end->Position().x) > shootingRange) return;
    LogInfo("Shooting at End");
    user->Shoot(ShotType::NormalShot);
}

}  // namespace strivix
