/*
 * Runs the life of one networked character: it finds its components, connects to input and match
 * events, takes a step on each network tick and passes its outfit to the other peer. Spawned
 * prepares the character on both peers, but only the local one gets input handlers, stats and an
 * arrow. After that net_GameState gates the work: BeginGame sets it to 1, EndGame sets it to 0,
 * and while it is 0 the tick, the render step and the buttons do nothing. During play,
 * net_PlayerState decides how far a tick gets before it reaches the movement code.
 */
#include "pvp/match/network_player.h"

#include "app/utilities/x_debug.h"
#include "avatar/configure_character.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match/data/player_data.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/effects/vfx_controller.h"
#include "platform/network/network_animator.h"
#include "platform/network/network_body.h"
#include "platform/network/network_object.h"
#include "players/input/variable_joystick.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/pvp_utils.h"

namespace strivix {

using enum PlayerState;

ENGINE_COMPONENT(NetworkPlayer);

void NetworkPlayer::Describe(Description& description) {
    ENGINE_FIELDS(description, m_PlayerData, m_FootPos, m_DashCollider, m_ShootEventSample, m_PowerShootEventSample,
                  m_DashTotalSamples, arrowPath, boundMin, boundMax, physicsRotationCallibration, ballDribbleOffset,
                  ballDribbleOffsetY, useShieldPowerup, useGoalkeeperPowerup);
}

void NetworkPlayer::OnCreate() {
    m_Rigidbody = Self()->Get<RigidBody>();
    m_Animator = Self()->GetInChildren<Animator>();
    m_NetworkRigidbody3D = Self()->Get<platform::NetworkBody>();
    m_NetworkAnimator = Self()->Get<platform::NetworkAnimator>();
    vFXController = Self()->GetInChildren<VFXController>();
}

void NetworkPlayer::Spawned() {
    _ngc = Scenes::Find<NetworkGameController>();
    Self()->SetName(ToText(GetNetworkObject()->Id()));
    direction = Self()->Forward();
    // The body is moved by its velocity and by the dash tween, so the clips must not move it as
    // well.
    m_Animator->SetRootMotion(false);
    // It becomes a trigger only for the glide of a dash, when PerformDash switches it on.
    m_DashCollider->SetTrigger(false);
    if (vFXController) {
        vFXController->InitVFXPlayer();
    } else {
        XDebug::LogError(GetDebugTag() + "VFXController not found", Mask::PvP);
    }
    ProvidePowerups();
    ChangePlayerState(IDLE);
    if (const Ref<ConfigureCharacter> outfit = Self()->GetInChildren<ConfigureCharacter>()) {
        outfit->ApplyAllBodyParts();  // The own character's outfit is also queued for the rival.
    } else {
        XDebug::LogError(GetDebugTag() + "ConfigureCharacter not found", Mask::PvP);
    }
    if (!_ngc) return;  // The other peer may spawn it before the match.

    if (IsLocal()) {
        SubscribeEvents();
        ApplyStats();
        SetupArrow();
    }
    _ngc->AcknowledgePlayerSpawning(GetNetworkObject(), false);  // Last, since it may set the whole match up.
}

// Joystick and GamePlayEvents outlive the character, so each handler added to them here needs its
// removal in StopListening.
void NetworkPlayer::SubscribeEvents() {
    XDebug::Log("Local Player Subscribed to events", Mask::PvP);
    variableJoystick = Scenes::Find<VariableJoystick>(Search::All);
    Joystick::onJoystickAction.Add(this, &NetworkPlayer::Joystick_onJoystickAction);
    GamePlayEvents::onGamePlayButtonClick.Add(this, &NetworkPlayer::OnGamePlayUIButtonClick);
    GamePlayEvents::onShootButtonClick.Add(this, &NetworkPlayer::Shoot);
    GamePlayEvents::onBoostStatusChange.Add(this, &NetworkPlayer::ApplyBoost);
    GamePlayEvents::endGame.Add(this, &NetworkPlayer::EndGame);
    GamePlayEvents::resetGame.Add(this, &NetworkPlayer::ResetGame);
    m_DashCollider->OnTrigger_Enter.Add(this, &NetworkPlayer::DashCollider_OnTrigger_Enter);
    onPowerBoosterStared.Add(this, &NetworkPlayer::OnNetBoostStart);
    onPowerBoosterEnded.Add(this, &NetworkPlayer::OnNetBoostEnd);
}

// Runs on disable and again on despawn, so everything in it has to bear being repeated.
void NetworkPlayer::StopListening() {
    Joystick::onJoystickAction.RemoveAll(this);
    GamePlayEvents::onGamePlayButtonClick.RemoveAll(this);
    GamePlayEvents::onShootButtonClick.RemoveAll(this);
    GamePlayEvents::onBoostStatusChange.RemoveAll(this);
    GamePlayEvents::endGame.RemoveAll(this);
    GamePlayEvents::resetGame.RemoveAll(this);
    // These suffixes must match the ones the timers were started with; a timer under a new suffix
    // is not cancelled here until it joins the list.
    for (const char* timer : {"forceStopPlayerRelease", "dash", "shoot", "stun", "boostRest"})
        Tweens::Kill(TimerId(timer));
}

void NetworkPlayer::OnNetworkTick() {
    if (!IsPlaying()) return;
    // Counted before the early returns, so the ticks of a stun or a dash count too. StunLostBall
    // puts it back to 0, and 11 playing ticks later it equals TICKS_BETWEEN_CAPTURES.
    ++TicksLastCapture;
    // Returning here skips MoveCharacterPhysics: m_Speed fades, but the body keeps the standstill
    // that Stagger gave it.
    if (IsStunned()) {
        ReleaseBall(false);
        return SlowDown();
    }
    FixBoundedPositions();
    // In a dash or a tackle the tween moves the body, and a velocity set by the tick would work
    // against it. With m_Speed at 0, the next run builds up from rest.
    if (IsIn(DASH, BLOCK, POWERUP, TACKLE)) {
        m_Speed = 0;
        return;
    }
    if (!HasBall() && IsIn(DRIBBLING, IDLE_WITH_BALL)) {  // The ball was knocked away as it was being claimed.
        ChangePlayerState(IDLE);
        // Has to follow the change to IDLE: without the ball, a stick that is still held then
        // turns IDLE into RUNNING before the speed is worked out below.
        CheckForJoystickInput();
    }
    UpdateCharacterSpeed();
    MoveCharacterPhysics(m_Speed);
}

void NetworkPlayer::Render() {
    if (!IsPlaying()) return;
    if (!IsStunned()) FixBoundedPositions();
    // Only the owner measures it; the other peer reads the networked value through
    // getNetworkVelocityMagnitude.
    if (IsLocal()) net_VelocityMagnitude.Set(glm::length(getCurrentVelocity()));
    ControlDelayedFootCollisionEnable();
}

void NetworkPlayer::OnGamePlayUIButtonClick(ButtonType type) {
    if (!IsPlaying()) return;
    switch (type) {
        // The plain button asks for a tackle, which leaves the dash collider alone; PowerDash is
        // the one that can knock the ball on.
        case ButtonType::Dash: return PerformDash(true, false);
        case ButtonType::PowerDash: return PerformDash(false, false);
        case ButtonType::TPower: return ActivatePowerup(PowerupType::TELEPORT);
        case ButtonType::SPower: return ActivatePowerup(PowerupType::SHIELD);
        case ButtonType::GPower: return ActivatePowerup(PowerupType::GOALKEEPER);
        default: return;
    }
}

// The game state must be set first, because Joystick_onJoystickAction ignores input outside play.
// A stick already held at the kick-off then starts the run at once.
void NetworkPlayer::BeginGame() {
    net_GameState.Set(1);
    CheckForJoystickInput();
}

// A win and a loss stop the character in the same way, so the flag makes no difference here.
void NetworkPlayer::EndGame(bool) {
    XDebug::Log(Format("{0}_{1} [End Game]: End Game function called", Self()->Name(), InstanceId()), Mask::Networking);
    net_GameState.Set(0);
    onResetVFX.Raise();
}

// The owner of the character sends this call. On the owner's machine the character is local and
// nothing happens; on the other machine it is remote, and the controller there learns that the
// rival's clock has run out.
void NetworkPlayer::OnTimeOver() {
    if (IsRemote() && _ngc) _ngc->OnRivalTimeOver();
}

// There is no check of the old state: a change to the same state raises the event again, and it is
// up to the callers to protect a state that must not be interrupted.
void NetworkPlayer::ChangePlayerState(PlayerState state) {
    XDebug::Log(Format("{0} Change State {1} -> <color=white><b>{2}</b></color>", GetDebugTag(), State(), state),
                Mask::Player);
    net_PlayerState.Set(state);
    onPlayerStateChanged.Raise(state);
}

// ---- The outfit

void NetworkPlayer::QueryRPC_SetAvatar(const netAvatarConfig& config) {
    if (IsRemote()) return XDebug::Log(GetDebugTag() + " The outfit of a rival's character is not sent", Mask::PvP);
    XDebug::Log(GetDebugTag() + " Outfit to send: " + ToJsonText(config), Mask::PvP);
    // A second request before the sending replaces the first, so only the latest outfit goes out.
    pendingAvatarConfig = config;
}

void NetworkPlayer::ConsumePendingRPC(bool clear) {
    if (!pendingAvatarConfig) return;
    XDebug::Log(GetDebugTag() + " -> Sent Pending RPC_SetAvatar", Mask::PvP);
    RPC_SetAvatar(*pendingAvatarConfig);
    // Without clear the outfit is kept, and a later call sends it again.
    if (clear) pendingAvatarConfig.reset();
}

void NetworkPlayer::OnAvatarReceived(netAvatarConfig config) {
    if (IsLocal()) return;
    XDebug::Log("<color=#aaffaa><- RPC_Avatar received</color>", Mask::PvP);
    const Ref<ConfigureCharacter> outfit = Self()->GetInChildren<ConfigureCharacter>();
    if (!outfit) return XDebug::Log("<color=#ffaaaa>ConfigureCharacter not found</color>", Mask::PvP);
    const std::string json = ToJsonText(config);
    // Stores the new text and compares it with the old in one step, so an outfit that arrives
    // twice is put on once. It comes after the check for the component, so an outfit that could
    // not be put on is not remembered as worn.
    if (std::exchange(cachedAvatarConfig, json) == json) return;
    XDebug::Log("<color=#aaffaa>Setting Avatar</color>", Mask::PvP);
    StartRoutine(outfit->SetPlayerAvatar(config));
}

// ---- Small questions

platform::PlayerNumber NetworkPlayer::Player() const {
    return GetNetworkObject()->Authority();
}

Ref<NetworkBall> NetworkPlayer::Ball() const {
    return _ngc ? _ngc->getBall() : nullptr;
}

bool NetworkPlayer::HasBall() const {
    // The ball's own record decides, not the player state, so the two can differ for a moment;
    // OnNetworkTick brings the state back in line.
    return Ball() && Ball()->DribblePlayer() == Ref(this);
}

std::string NetworkPlayer::TimerId(std::string_view suffix) const {
    // Name, instance id and suffix are joined without a separator: name 7, instance 42 and "dash"
    // give "742dash". A timer can be killed only while the name is the one it was started under.
    return fmt::format("{}{}{}", Self()->Name(), InstanceId(), suffix);
}

void NetworkPlayer::StartLoseState() {
    XDebug::Log(GetDebugTag() + " StartLoseState", Mask::Player);
}

void NetworkPlayer::StartWinCelebration(int motionEndSample, const std::string& celebrateTrigger) {
    XDebug::Log(Format("{0} StartWinCelebration {1} {2}", GetDebugTag(), motionEndSample, celebrateTrigger),
                Mask::Player);
}

/// Names the player whose state of the character counts, with a star on the local peer's own character.
std::string NetworkPlayer::GetDebugTag() const {
    return Format("<color={0}>[ {1} ({2}{3})]</color> ", IsLocal() ? "#ffffaa" : "#aaaaaa", Self()->Name(),
                  PVPUtils::GetDebugNetMode(GetNetworkObject()), IsLocal() ? "*" : "");
}

}  // namespace strivix
