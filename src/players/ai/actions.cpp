// What a computer character adds to the actions without the ball: cool-downs, and finding its way again afterwards.

#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/game_play_button_data.h"
#include "match/data/level_data.h"
#include "match/pitch/ai_level_structure.h"
#include "match_ui/game_play_ui_controller.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"
#include "players/powerups/goal_keeper_powerup.h"
#include "players/powerups/shield_powerup.h"
#include "players/powerups/teleport_powerup.h"

namespace strivix {

using enum PlayerState;

namespace {

constexpr float kSunkenHeight = 0.2f;

/// It waits for its dash as long as the user does, on top of its own interval.
float ButtonRechargeSeconds() {
    const Ref<GamePlayUIController> screen = GamePlayUIController::instance;
    return screen && screen->gamePlayButtonData ? screen->gamePlayButtonData->powerDashRechargeDuration : 0;
}

}  // namespace

// ---- Dash and tackle

bool AIBehaviourV3::canPerformDash() const {
    if (!m_PlayerData) return false;
    // With an interval of 3, a dash of 0.5 and a recharge of 2, the next dash is allowed once more
    // than 5.5 seconds have passed since the last stamp.
    const float coolDown = aiData()->powerupUsageInterval + m_DashTotalDuration() + ButtonRechargeSeconds();
    return Time::Now() - timeSinceLastDash > coolDown;
}

/// Asked before anything is stopped, so that a refused dash leaves it running.
bool AIBehaviourV3::MayLunge() const {
    return hasGameStarted && !HasBall() && canPerformDash() &&
           !IsIn(STUN, DASH, TACKLE, BLOCK, POWERUP, POWER_BOOSTER_REST_WITHOUT_BALL);
}

void AIBehaviourV3::PerformDash(IControllerManager* controllerManager, bool isPerformingTackle,
                                bool forceSuccessfulDash) {
    if (!MayLunge()) return;
    StopMotion("perform dash");
    XDebug::Log("AI perfroming dash..", Mask::AI);
    CancelBoost();
    // The stamp starts the cool-down already at take-off; OnDashComplete and ForceStopDash stamp
    // again, so the full wait is then counted from the dash's end.
    timeSinceLastDash = Time::Now();
    PlayerBase::PerformDash(controllerManager, isPerformingTackle, forceSuccessfulDash);
}

void AIBehaviourV3::PerformTackle(IControllerManager* controllerManager) {
    if (!MayLunge()) return;
    StopMotion("perform tackle");
    XDebug::Log("Motion routine stopped", Mask::AI);
    StopParallelAttack();
    XDebug::Log("Parallel attack ended", Mask::AI);
    CancelBoost();
    XDebug::Log([&] { return Format("Booster step check done  with state {0}", mPlayerState); }, Mask::AI);
    PlayerBase::PerformTackle(controllerManager);
    XDebug::Log([&] { return Format("Tackle done.. now state  {0}", mPlayerState); }, Mask::AI);
}

void AIBehaviourV3::ForceStopDash() {
    PlayerBase::ForceStopDash();
    timeSinceLastDash = Time::Now();
}

void AIBehaviourV3::OnDashComplete() {
    PlayerBase::OnDashComplete();
    ResumeChase();
    timeSinceLastDash = Time::Now();
}

// Both ways out need a target again, because PerformTackle stopped the run: without the ball the
// character takes up its former target, with it a node to dodge to.
void AIBehaviourV3::OnTackleEnded() {
    PlayerBase::OnTackleEnded();
    XDebug::Log("[AI]: tackle ended.. Now checking what is the state of the AI", Mask::AI);
    if (!HasBall()) {
        if (currentTarget) {
            XDebug::Log(Format("[AI]: After ended tackle, AI doesnt have the ball to follow current target {0}",
                               currentTarget->Name()),
                        Mask::AI);
        }
        ResumeChase();
    } else {
        EnableAiAgentExplicitly();
        GamePlayEvents::onDribble.Raise(true, m_FootPos);
        const Ref<Object> node = DodgeNode();
        SetTarget(node ? node : currentLevelStructure->getNearestLevel1Node(Self()));
        if (currentTarget) {
            XDebug::Log(Format("[AI]: on ended Tackle AI  has the ball to follow updated current target {0}",
                               currentTarget->Name()),
                        Mask::AI);
        }
    }
    if (currentTarget) XDebug::Log("[AI]: After ended tackle, the target set to " + currentTarget->Name(), Mask::AI);
}

void AIBehaviourV3::ResumeChase() {
    // The game may have been reset, or the character stunned, before the dash or tackle ended;
    // switching the agent on then would set it running out of turn.
    if (!hasGameStarted || IsStunned()) return;
    EnableAiAgentExplicitly();
    SetTarget(currentTarget);
    EnableAIForWithoutBallCheck();
}

// ---- Block and stun

void AIBehaviourV3::PerformBlock(bool isPower) {
    if (IsPerformingPowerup()) return;
    StopMotion("perform block");
    CancelBoost();
    ChangeAlertState(AlertState::NONE);
    PlayerBase::PerformBlock(isPower);
}

void AIBehaviourV3::ForseStopBlock() {
    PlayerBase::ForseStopBlock();
    ReturnToAttack();
}

void AIBehaviourV3::OnBlockEnded() {
    ReturnToAttack();
}

void AIBehaviourV3::ReturnToAttack() {
    UpdateSpeedValues(HasBall());
    // Passing true skips the look at the score, so a leading character attacks after a block
    // instead of falling back to defend; BeginImmediate itself does nothing once the game is
    // reset.
    BeginImmediate(true);
}

void AIBehaviourV3::Stun(bool forceRelease, Action onStunComplete, bool isDash, IControllerManager* controllerManager,
                         bool showStunAnimation) {
    CancelBoost();
    PlayerBase::Stun(forceRelease, std::move(onStunComplete), isDash, controllerManager, showStunAnimation);
    // Last, since ending a kick or a rest sets it running again.
    ChangeAlertState(AlertState::NONE);
    StopMotion("perform stun");
}

void AIBehaviourV3::OnStunEnded() {
    UpdateSpeedValues(false);
    // A free or absent ball is gone for whatever the score. If somebody holds it, a character that
    // leads 2 to 1 goes into defence, and one level or behind attacks.
    BeginImmediate(!Ball() || !ball->IsAcquired());
}

// ResetGame uses this. Unlike OnStunEnded it leaves the character idle, without a new run, since
// the next kick-off starts it.
void AIBehaviourV3::ForceEndStun() {
    Tweens::Kill(stunTweenId());
    ChangePlayerState(IDLE);
    UpdateSpeedValues(false);
    SetFootEnabled(true);
    // A trigger not yet consumed would play the stun after its end, so both kinds are cleared
    // before the end flag is set.
    m_Animator->ResetTrigger(stunState);
    m_Animator->ResetTrigger(dashStunState);
    m_Animator->SetBool(stunEndState, true);
}

// ---- Boost

bool AIBehaviourV3::IsBoosterTimeRecovered() const {
    // Counted from the start of the boost: with a boostTime of 3, the next may come after more
    // than 6 seconds, which leaves about 3 of rest after a full one.
    return Time::Now() - m_boosterStartTime > 2 * aiData()->boostTime;
}

void AIBehaviourV3::ApplyBoost(bool status, bool completed) {
    const auto isRefused = [this] {
        const bool isFirstLevel = currentLevel && currentLevel->levelNo == 0;
        return !hasGameStarted || !IsFreeToRun() || IsBoosterApplied() || !IsBoosterTimeRecovered() || isFirstLevel;
    };
    if (status && isRefused()) return;
    XDebug::Log(Name() + ": Applying Boost..", Mask::Game);
    if (!status) return PlayerBase::ApplyBoost(false, completed);

    // The base applies the multiplier too, so it counts twice.
    aiAgent->SetSpeed(aiAgent->Speed() * m_PlayerData->boostSpeedMultiplier);
    PlayerBase::ApplyBoost(true, completed);
    ChangeAlertState(AlertState::BOOST);
    XDebug::Log(Name() + ": Staring Boost..", Mask::Game);
    m_boosterStartTime = Time::Now();
    // A timer left from an earlier boost has the same id and would cut this one short.
    Tweens::Kill(boosterTweenId());
    GeneralUtilities::setDelay(aiData()->boostTime, {this, &AIBehaviourV3::EndBoost}, boosterTweenId());
}

void AIBehaviourV3::EndBoost() {
    XDebug::Log(Name() + ": Ending Boost..", Mask::Game);
    ApplyBoost(false, true);
    // Another alert state may have replaced BOOST in the meantime, and that one is kept.
    if (IsBoosterApplied()) ChangeAlertState(AlertState::NONE);
    UpdateSpeedValues(HasBall());
}

void AIBehaviourV3::ForceStopBoost() {
    // The timer goes first, or EndBoost would still run later and reset the speed in the middle of
    // something else.
    Tweens::Kill(boosterTweenId());
    PlayerBase::ForceStopBoost();
    UpdateSpeedValues(HasBall());
    if (IsBoosterApplied()) ChangeAlertState(AlertState::NONE);
}

void AIBehaviourV3::CancelBoost() {
    // The alert state can be overwritten while the body still boosts, so either sign is enough to
    // stop it.
    if (IsBoosting() || IsBoosterApplied()) ForceStopBoost();
}

void AIBehaviourV3::PowerBoostSequenceComplete() {
    if (!hasGameStarted || !IsLive()) return;
    if (currentTarget) {
        SetTarget(currentTarget);
    } else if (HasBall()) {
        SetTarget(currentLevelStructure->getNearestPowerShootPoint(User()->Self(), Self()));
    } else {
        ChaseBall();
    }
    if (!HasBall()) EnableAIForWithoutBallCheck();
}

// ---- Powerups

bool AIBehaviourV3::canPerformAnyPowerup() const {
    // Stays empty when no powerup is both allowed and present, which makes the answer no. With
    // durations of 5 and 8 and an interval of 4, more than 12 seconds must have passed, whichever
    // powerup is wanted.
    std::optional<float> longest;
    const auto consider = [&](bool allowed, Ref<Powerup> powerup) {
        if (allowed && powerup) longest = std::max(longest.value_or(0), powerup->duration);
    };
    consider(useGoalkeeperPowerup, goalKeeperPowerup);
    consider(useShieldPowerup, shieldPowerup);
    consider(useTeleportPowerup, teleportPowerup);
    return longest && Time::Now() - timeSinceLastPowerupUse > *longest + aiData()->powerupUsageInterval;
}

bool AIBehaviourV3::canAIPerformTeleport() {
    return !User()->IsPerformingPowerup() && !IsPerformingPowerup();
}

void AIBehaviourV3::ActivatePowerup(PowerupType powerupType, bool isAttacking) {
    const bool wantsShield = powerupType == PowerupType::SHIELD && useShieldPowerup;
    // Only an allowed shield is tested for the wait here; other requests go straight on, and
    // restart the clock that the powerups share.
    if (wantsShield && (IsShieldActivated() || !canPerformAnyPowerup())) return;
    timeSinceLastPowerupUse = Time::Now();
    PlayerBase::ActivatePowerup(powerupType, isAttacking);
}

void AIBehaviourV3::OnPowerupActivated(PowerupType powerupType) {
    if (powerupType == PowerupType::TELEPORT) {
        XDebug::Log("<color=yellow>[AI]: Activating power up by disabling agent</color>", Mask::AI);
        // Teleporting moves the body by itself, so the agent is off, and run and target are
        // dropped, until OnPowerupDeactivated sends the character after the ball.
        aiAgent->SetEnabled(false);
        Forget(motionRoutine);
        currentTarget = {};
        timeSinceLastPowerupUse = Time::Now();
    }
    PlayerBase::OnPowerupActivated(powerupType);
}

void AIBehaviourV3::OnPowerupDeactivated(PowerupType powerupType) {
    XDebug::Log("[AI]: Deactivating powerup", Mask::AI);
    PlayerBase::OnPowerupDeactivated(powerupType);
    if (powerupType != PowerupType::TELEPORT || !IsLive()) return;
    EnableAiAgentExplicitly();
    ChaseBall();
    // A user at a height of 0.1 is put back on the ground at the same x and z; one at 0.2 or more
    // stays. User() also refreshes player, which the next line uses.
    if (const Vec3 user = User()->Position(); user.y < kSunkenHeight) {
        player->Self()->SetPosition({user.x, kGroundHeight, user.z});
    }
}

}  // namespace strivix
