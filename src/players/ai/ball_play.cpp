// What a computer character adds to taking, passing and shooting the ball.

#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/navigation/nav_agent.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"

namespace strivix {

using enum PlayerState;

namespace {

/// The share of its influence radius that a dodge keeps from the user.
constexpr float kDodgeShare = 0.4f;
/// The share of a wind-up that it spends turning: the body follows a physics step behind.
constexpr float kTurnShare = 0.75f;

}  // namespace

void AIBehaviourV3::AcquireBallForDribble(Ref<Object> target, bool shouldDribble, Ref<Object> followTargetAfterAcquire,
                                          bool shouldDodge) {
    if (IsIn(PASS, DASH)) return;
    StopWithoutBallCheckRoutine();
    StopParallelAttack();
    CancelBoost();
    PlayerBase::AcquireBallForDribble(target);
    ResetPass();
    const Ref<Object> sideways = !shouldDribble || shouldDodge ? DodgeNode() : nullptr;
    SetTarget(sideways ? sideways : followTargetAfterAcquire);
    UpdateSpeedValues(true);
}

void AIBehaviourV3::AcquireBallForDribble(Ref<Object> target, float dodgeDistance, Ref<Object> moveAwayFromTarget,
                                          Nodes nodes, Ref<Object> followTargetAfterAcquire) {
    PlayerBase::AcquireBallForDribble(target);
    if (IsBoosterApplied()) ChangeAlertState(AlertState::NONE);
    ForceMovePlayerAwayFromObject(moveAwayFromTarget, dodgeDistance, std::move(nodes), followTargetAfterAcquire);
    UpdateSpeedValues(true);
}

Ref<Object> AIBehaviourV3::DodgeNode() {
    return currentLevelStructure->getBestGeneralNodeBetweenPlayerAndAI(
        User()->Self(), Self(), aiData()->aiDefenseInfluenceRadius * kDodgeShare);
}

void AIBehaviourV3::ReleaseBall(bool forceRelease) {
    PlayerBase::ReleaseBall(forceRelease);
    UpdateSpeedValues(false);
}

// ---- Shot

void AIBehaviourV3::Shoot(ShotType type, Action onComplete, bool shouldAlignToTarget, std::optional<Vec3> aim) {
    if (!hasGameStarted || !HasBall() || IsIn(SHOOTING, PASS, BLOCK, DASH, POWERUP, TACKLE)) return;
    m_Direction = shouldAlignToTarget ? aim : std::nullopt;
    PrepareToKick("perform shoot");
    PlayerBase::Shoot(type, std::move(onComplete), false);
}

void AIBehaviourV3::OnShootPreProcess(float shootProcessTime) {
    if (!m_Direction) return;
    XDebug::Log("<color=yellow>Disabling agent during shoot pre process</color>", Mask::AI);
    aiAgent->SetEnabled(false);
    TurnTowards(*m_Direction, shootProcessTime * kTurnShare);
}

void AIBehaviourV3::OnShootComplete() {
    PlayerBase::OnShootComplete();
    RecoverFromKick();
}

// ---- Pass

void AIBehaviourV3::PerformPass(Ref<PlayerBase> toPlayer, Callback<bool> callback, bool playerPass) {
    if (!isPassEnabled && !playerPass) return XDebug::Log("[AI]: Pass Disabled", Mask::Game);
    PlayerBase::PerformPass(toPlayer, std::move(callback), playerPass);
    if (!playerPass) ResetPass();
}

void AIBehaviourV3::ResetPass() {
    if (Tweens::IsRunning(resetPassTween)) return;
    GeneralUtilities::setDelay(passThreshold, [] { isPassEnabled = true; }, resetPassTween);
}

void AIBehaviourV3::PrepareForPass() {
    PrepareToKick("perform pass");
}

void AIBehaviourV3::OnPassCompleted() {
    XDebug::Log(Name() + ": Pass is complete. OnPassComplete called", Mask::Game);
    PlayerBase::OnPassCompleted();
    RecoverFromKick(true);
}

// ---- Both

void AIBehaviourV3::PrepareToKick(std::string_view action) {
    CancelBoost();
    if (IsRestingAfterBoost()) ForceStopBoostRest();
    StopMotion(action);
    if (IsMovingToInnerPost()) ChangeAlertState(AlertState::NONE);
    StopWithoutBallCheckRoutine();
}

void AIBehaviourV3::RecoverFromKick(bool afterPass) {
    if (!IsIn(SHOOTING, PASS) || !IsLive()) return;  // Something else has taken over: a switch, a block, a goal.
    ChangePlayerState(IDLE);
    ChangeAlertState(AlertState::NONE);
    if (afterPass) XDebug::Log(Name() + ": State changed after pass compete", Mask::Game);
    UpdateSpeedValues(false);
    EnableAiAgentExplicitly();
    if (afterPass) XDebug::Log(Name() + ": Enabling AI check", Mask::Game);
    EnableAIForWithoutBallCheck();
}

}  // namespace strivix
