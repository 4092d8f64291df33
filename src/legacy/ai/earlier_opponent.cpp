/*
 * Ties an opponent to the match's start, end and reset events while it is enabled, and holds the
 * steps that move the ball through its hands. TakeBall sets the possession flag, StartShot refuses
 * to go on without it, and ReleaseBall clears it. Changes of state go through the virtual
 * ChangeAIState, so each generation decides what entering a state involves. The agent is switched
 * off at the start and again for a shot, and nothing here switches it back on.
 */
#include "legacy/ai/earlier_opponent.h"

#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "match/pitch/trigger_broadcast.h"

namespace strivix {

void EarlierOpponent::OnEnable() {
    GamePlayEvents::startGame.Add(this, &EarlierOpponent::Begin);
    GamePlayEvents::endGame.Add(this, &EarlierOpponent::EndGame);
    GamePlayEvents::resetGame.Add(this, &EarlierOpponent::ResetGame);
    if (alertTrigger) alertTrigger->OnTrigger_Enter.Add(this, &EarlierOpponent::AIBehaviour_OnAlertTriggerEnter);
}

// alertTrigger must still be the one that OnEnable saw, or the handler stays on the earlier
// trigger.
void EarlierOpponent::OnDisable() {
    GamePlayEvents::startGame.Remove(this, &EarlierOpponent::Begin);
    GamePlayEvents::endGame.Remove(this, &EarlierOpponent::EndGame);
    GamePlayEvents::resetGame.Remove(this, &EarlierOpponent::ResetGame);
    if (alertTrigger) alertTrigger->OnTrigger_Enter.Remove(this, &EarlierOpponent::AIBehaviour_OnAlertTriggerEnter);
}

void EarlierOpponent::OnStart() {
    // The speed, shot and release steps use aiAgent without a check, so a character that has none
    // turns itself off here.
    if (!aiAgent) {
        XDebug::Log("[AI]: Could not find AI agent ", Mask::AI);
        SetEnabled(false);
        return;
    }
    aiAgent->SetEnabled(false);
    ChangeAIState(PlayerState::IDLE);
}

void EarlierOpponent::UpdateSpeedValues(bool withBall) {
    aiAgent->SetSpeed(withBall ? aiData->velocityWithBall : aiData->velocityWithoutBall);
}

void EarlierOpponent::TakeBall(bool shouldDribble) {
    XDebug::Log("[AI]: Acquiring ball for dribble", Mask::AI);
    if (animator) animator->SetBool("HasBall", true);
    // Set before the event and the state change, so that whoever reacts to either already sees
    // HasBall() as true.
    mAIHasBall = true;
    GamePlayEvents::onDribble.Raise(shouldDribble, footPos);
    ChangeAIState(shouldDribble ? PlayerState::DRIBBLING : PlayerState::IDLE_WITH_BALL);
}

bool EarlierOpponent::StartShot() {
    if (!mAIHasBall) {
        XDebug::LogError("[AI]: AI planned to shoot, but has not acquired ball. No action will be performed", Mask::AI);
        return false;
    }
    XDebug::Log("[AI]: Starting shoot sequence..", Mask::None);
    aiAgent->SetEnabled(false);
    ChangeAIState(PlayerState::SHOOTING);
    return true;
}

void EarlierOpponent::ReleaseBall(bool forceRelease) {
    // The state is left alone here: a listener to onBallRelease can still ask IsShooting() and so
    // tell a shot from any other loss of the ball.
    if (animator) animator->SetBool("HasBall", false);
    mAIHasBall = false;
    GamePlayEvents::onBallRelease.Raise(forceRelease);
    aiAgent->SetSpeed(aiData->velocityWithoutBall);
}

void EarlierOpponent::StopMotion() {
    motionRoutine.Stop();
    motionRoutine = {};
}

void EarlierOpponent::SetFootCollider(bool enabled) {
    if (const Ref<Collider> foot = footPos ? footPos->Get<Collider>() : nullptr) foot->SetEnabled(enabled);
}

}  // namespace strivix
