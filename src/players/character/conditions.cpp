/*
 * Runs the states that take a character out of normal play for a while: the stun, the block, and
 * the boost with the rest after it. Entering one clears conflicting actions, changes the state and
 * sets a delayed callback that leads back to idle. The delays carry ids, by which a forced stop of
 * a stun or a rest cancels the pending end before doing its own clean-up. Since many of the stops
 * set an idle state themselves, they have to run before the new state is set.
 */
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "match/data/player_data.h"
#include "players/character_rules.h"
#include "players/player_base.h"

namespace strivix {

using enum PlayerState;
using namespace CharacterRules;

namespace {

// The lengths of the clips, in seconds.
constexpr float m_PowerBlockDuration = 2.1f;
// PerformBlock times the block by these constants; the animator's own length is merely logged
// there.
constexpr float m_NormalBlockDuration = 0.9f;

}  // namespace

void PlayerBase::Stun(bool forceRelease, Action onStunComplete, bool isDash, IControllerManager*,
                      bool showStunAnimation) {
    if (HasBall()) ReleaseBall(forceRelease);
    if (IsPerformingDash()) StopDash();
    // PerformDash keeps the move of a tackle in dashTween too, so this also halts a tackle.
    dashTween.Kill();
    StopKicking();
    if (IsRestingAfterBoost()) ForceStopBoostRest();
    if (IsBoosting()) ForceStopBoost();

    // Has to follow the stops above: several of them set an idle state and switch the foot back
    // on, which would undo the stun.
    ChangePlayerState(STUN);
    SetFootEnabled(false);
    // Only a stun from a dash raises onStunStarted, yet both kinds finish with onStunEnded.
    isDash ? onStunStarted.Raise(true) : onRecovery.Raise();
    if (showStunAnimation) {
        m_Animator->SetBool(stunEndState, false);
        m_Animator->SetTrigger(isDash ? dashStunState : stunState);
    }
    m_Speed = 0;
    m_Rigidbody->SetVelocity({});

    const auto recover = [this, onStunComplete] {
        m_Animator->SetTrigger(idleState);
        // Comes before the callbacks, so that they find the character idle with its foot working.
        EndStun();
        onStunComplete();
        onStunEnded.Raise();
    };
    // A second stun restarts the clock; the first one's timer would otherwise end it early.
    Tweens::Kill(stunTweenId());
    GeneralUtilities::setDelay(StunSeconds(*m_PlayerData, isDash, showStunAnimation), {this, recover}, stunTweenId());
}

// The stun's own onStunComplete is not called here, though listeners to onStunEnded still hear of
// it.
void PlayerBase::ForceStopStun() {
    if (!IsStunned()) return;
    Tweens::Kill(stunTweenId());
    EndStun();
    onStunEnded.Raise();
}

void PlayerBase::EndStun() {
    m_Animator->SetBool(stunEndState, true);
    ChangePlayerState(IDLE);
    SetFootEnabled(true);
    OnStunEnded();
}

void PlayerBase::PerformBlock(bool isPower) {
    if (m_Animator) XDebug::Log(Format("Performing Block for {0} seconds", m_Animator->StateLength()), Mask::Game);
    if (IsPerformingPowerup()) return;
    const float seconds = isPower ? m_PowerBlockDuration : m_NormalBlockDuration;
    // Must precede the change to BLOCK, because it sets an idle state.
    if (IsBoosting()) ForceStopBoost();
    ChangePlayerState(BLOCK);
    m_Animator->SetTrigger(isPower ? powerBlockState : normalBlockState);

    const auto finish = [this] {
        XDebug::Log("Block state complete.., resetting to idle", Mask::Game);
        ChangePlayerState(IDLE);
        OnBlockEnded();
    };
    GeneralUtilities::setDelay(seconds, {this, finish}, blockTweener());
}

void PlayerBase::ForseStopBlock() {
    ChangePlayerState(IDLE);
}

// A status of true starts the boost. With false, completed decides whether a rest follows or the
// boost simply ends.
void PlayerBase::ApplyBoost(bool status, bool completed) {
    if (!hasGameStarted || IsIn(STUN, BLOCK, POWERUP) || IsRestingAfterBoost()) return;
    XDebug::Log(Format("{0}: Applying boost {1}", Name(), status), Mask::Game);
    m_BoostMultiplier = status ? m_PlayerData->boostSpeedMultiplier : 1;
    if (status) return onPowerBoosterStared.Raise();
    if (completed) {
        // Set before ApplyBoostRest, which reads the state to learn whether the ball is held.
        ChangePlayerState(HasBall() ? POWER_BOOSTER_REST_WITH_BALL : POWER_BOOSTER_REST_WITHOUT_BALL);
        ApplyBoostRest();
    }
    onPowerBoosterEnded.Raise();
}

void PlayerBase::ApplyBoostRest() {
    // The share of top speed at the start of the rest, from which MoveParameter works out the
    // animation while the rest lasts.
    m_TempVelocity = ShareOfTopSpeed(*m_PlayerData, getCurrentVelocity(), IsRestingAfterBoostWithBall());
    const auto finish = [this] {
        // Whatever else was begun during the rest has an end of its own.
        if (IsIn(SHOOTING, PASS, BLOCK, STUN, DASH, TACKLE, POWERUP, CELEBRATING)) return;
        ChangePlayerState(IdleState(mPlayerHasBall));
        PowerBoostSequenceComplete();
    };
    GeneralUtilities::setDelay(m_PlayerData->recoveryTimeAfterBoostComplete, {this, finish}, boostRestTweenId());
}

void PlayerBase::ForceStopBoostRest() {
    Tweens::Kill(boostRestTweenId());
    ChangePlayerState(IdleState(HasBall()));
    onPowerBoosterEnded.Raise();
    PowerBoostSequenceComplete();
}

// Goes straight to idle, without the rest that follows a completed boost.
void PlayerBase::ForceStopBoost() {
    XDebug::Log("Force stopping boost...", Mask::Game);
    m_BoostMultiplier = 1;
    onPowerBoosterEnded.Raise();
    ChangePlayerState(IdleState(mPlayerHasBall));
}

}  // namespace strivix
