/*
 * Handles a networked character's boost and the rest after it, its shield and goalkeeper powerups,
 * and the stats its avatar adds. A powerup starts as an RPC from ActivatePowerup; the request
 * handlers raise an event, and its listener calls ActivateShield or ActivateGoalkeeper.
 * ProvidePowerups must have run by then, because both use their powerup unchecked. The boost
 * itself is a multiplier plus events, while net_BoostActive carries its on/off state to the other
 * peer for the trail.
 */
#include "app/main_application.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "avatar/i_avatar_customization_controller.h"
#include "match/data/player_data.h"
#include "match_ui/effects/vfx_controller.h"
#include "match_ui/game_play_ui_controller.h"
#include "players/character_rules.h"
#include "players/powerups/goal_keeper_powerup.h"
#include "players/powerups/shield_powerup.h"
#include "players/stat_impacts.h"
#include "pvp/match/network_player.h"

namespace strivix {

// Activation is left to the listener, since the powerup needs a controller manager and a goal
// structure that the character does not hold. NetworkGameController::AssignPlayerEvents supplies
// both.
void NetworkPlayer::OnGoalkeeperRequested() {
    XDebug::Log(Format("{0}_{1} [Network][Powerup][GK] RPC called for activating GK", Self()->Name(), InstanceId()),
                Mask::PvP);
    activateGoalkeeperPowerup.Raise();
}

void NetworkPlayer::OnShieldRequested() {
    XDebug::Log(Format("{0}_{1} [Network][Powerup][SH] RPC called for activating SH", Self()->Name(), InstanceId()),
                Mask::PvP);
    activateShieldPowerup.Raise();
}

using enum PlayerState;

// With status false, completed tells a boost that ran its course, which is followed by a rest,
// from one cut short, which is not. Calls during a block, powerup, stun or rest are ignored, so a
// rest cannot be skipped by boosting again.
void NetworkPlayer::ApplyBoost(bool status, bool completed) {
    if (!IsPlaying() || IsIn(BLOCK, POWERUP, STUN) || IsRestingAfterBoost()) return;
    m_BoostMultiplier = status ? m_PlayerData->boostSpeedMultiplier : 1;
    if (status) return onPowerBoosterStared.Raise();
    // The rest state is entered before the event is raised, so listeners already find the
    // character resting.
    if (completed) ApplyBoostRest();
    onPowerBoosterEnded.Raise();
}

void NetworkPlayer::ApplyBoostRest() {
    // The state records whether the ball is held, so resting does not drop it.
    ChangePlayerState(HasBall() ? POWER_BOOSTER_REST_WITH_BALL : POWER_BOOSTER_REST_WITHOUT_BALL);
    const auto finish = [this] {
        if (!IsRestingAfterBoost()) return;  // Whatever ended the rest early has an end of its own.
        ChangePlayerState(IdleState());
        CheckForJoystickInput();
    };
    // The id is what lets ForceStopBoostRest cancel this timer.
    GeneralUtilities::setDelay(m_PlayerData->recoveryTimeAfterBoostComplete, {this, finish}, TimerId("boostRest"));
}

// Kills the timer first, then lets ForceStopBoost restore speed and state. The joystick comes
// last, so that a held stick acts on the idle state and is not overwritten by it.
void NetworkPlayer::ForceStopBoostRest() {
    Tweens::Kill(TimerId("boostRest"));
    ForceStopBoost();
    CheckForJoystickInput();
}

// Has none of ApplyBoost's state checks, so it also ends a boost while the character is blocked,
// stunned or resting.
void NetworkPlayer::ForceStopBoost() {
    XDebug::Log("Force stopping boost...", Mask::Game);
    m_BoostMultiplier = 1;
    onPowerBoosterEnded.Raise();
    ChangePlayerState(IdleState());
}

/// The local character's trail follows its events instead.
void NetworkPlayer::OnBoostActiveChanged() {
    if (IsRemote() && vFXController)
        vFXController->PlayVFX(VFXController::VFX_Enum::SPEED_BOOSTER_TRAIL, net_BoostActive.Get());
}

// ---- Powerups

void NetworkPlayer::ProvidePowerups() {
    // Each powerup's own events are passed on through the character's, so listeners can subscribe
    // to the character without knowing the powerup objects.
    shieldPowerup = Powerup::Provide<ShieldPowerup>(Self(), CharacterRules::kShieldLasts);
    shieldPowerup->onPowerupActivated.Add(this, [this] { onShieldActivated.Raise(); });
    shieldPowerup->onPowerupDeactivated.Add(this, [this] { onShieldDeactivated.Raise(); });
    goalKeeperPowerup = Powerup::Provide<GoalKeeperPowerup>(Self(), CharacterRules::kGoalkeeperLasts);
    goalKeeperPowerup->onPowerupActivated.Add(this, [this] { onGoalkeeperActivated.Raise(); });
    goalKeeperPowerup->onPowerupDeactivated.Add(this, [this] { onGoalkeeperDeactivated.Raise(); });
}

void NetworkPlayer::ActivatePowerup(PowerupType powerupType) {
    // An idle character, or one already in a powerup, is refused without a log entry; a tackle is
    // refused with one.
    if (IsIn(IDLE, POWERUP)) return;
    if (IsTackling()) return XDebug::LogError(GetDebugTag() + " A tackle is in process, ignoring powerup", Mask::Game);
    XDebug::Log("[Network][Powerup][GK] Applying Powerup", Mask::Networking);
    // The use flags can switch off either powerup separately; a request for one that is off sends
    // nothing.
    if (powerupType == PowerupType::GOALKEEPER && useGoalkeeperPowerup) ActivateGoalkeeperPowerup();
    if (powerupType == PowerupType::SHIELD && useShieldPowerup) RPC_ActivateShieldPowerup();
    if (powerupType == PowerupType::TELEPORT) XDebug::LogWarning("There is no teleport online", Mask::Networking);
}

void NetworkPlayer::ActivateGoalkeeperPowerup() {
    XDebug::Log(Format("{0}_{1} [Network][Powerup][GK] Calling RPC..", Self()->Name(), InstanceId()), Mask::Networking);
    RPC_ActivateGoalKeeperPowerup();
}

void NetworkPlayer::ActivateShieldPowerup() {
    RPC_ActivateShieldPowerup();
}

// Writes the shared flag only; the trail on the other peer is played from OnBoostActiveChanged.
void NetworkPlayer::OnNetBoostStart() {
    net_BoostActive.Set(true);
}

void NetworkPlayer::OnNetBoostEnd() {
    net_BoostActive.Set(false);
}

void NetworkPlayer::ActivateShield() {
    shieldPowerup->Activate();
}

void NetworkPlayer::ActivateGoalkeeper(IControllerManager* controllerManager,
                                       Ref<AI_Level_Structure> opponentStructure) {
    goalKeeperPowerup->Activate(controllerManager, opponentStructure, true);
}

// Also answers false before ProvidePowerups has created the shield.
bool NetworkPlayer::IsShieldActivated() const {
    return shieldPowerup && shieldPowerup->IsActivated();
}

// ---- Stats

void NetworkPlayer::ApplyStats() {
    if (std::exchange(hasStats, true)) return;  // Each raise starts from where the last left off.
    const Ref<IAvatarCustomizationController> avatar = MainApplication::Hub()->getAvatarCustomizationController();
    const StatImpacts impacts{avatar->DashImpact(), avatar->ShootImpact(), avatar->SpeedImpact()};
    if (!GamePlayUIController::instance) XDebug::LogError(GetDebugTag() + " GamePlayUIController not found", Mask::PvP);
    XDebug::Log(GetDebugTag() + Format(" Customization Stats Dash <color=white>{0}</color> "
                                       "Shoot <color=white>{1}</color> Speed <color=white>{2}</color>",
                                       impacts.dash, impacts.shoot, impacts.speed),
                Mask::PvP);
    // The result replaces m_PlayerData, so whatever reads it afterwards, such as the boost
    // multiplier, the rest time and the kick force, works from the adjusted values. A second pass
    // would add the impacts on top of these.
    m_PlayerData = impacts.Apply(*m_PlayerData, GamePlayUIController::instance, /*maxData=*/{}, /*minData=*/{});
}

}  // namespace strivix
