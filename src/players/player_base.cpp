/*
 * Holds a character's life cycle and state, and the small queries that its actions build on.
 * Enabling subscribes it to the match events and to the contacts of its foot and dash colliders;
 * disabling undoes this and kills timers by id. State changes that others should hear of go
 * through ChangePlayerState, while initialising and resetting also write the state directly.
 * Possession rests on two things that must agree: the claim flag and a child under the foot.
 */
#include "players/player_base.h"

#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/player_data.h"
#include "match/pitch/trigger_broadcast.h"
#include "players/ai/ally_behaviour.h"
#include "players/powerups/goal_keeper_powerup.h"

namespace strivix {

using enum PlayerState;

void PlayerBase::Describe(Description& description) {
    ENGINE_FIELDS(description, m_PlayerData, m_FootPos, m_DashCollider, m_ShootEventSample, m_PowerShootEventSample,
                  m_DashTotalSamples, physicsRotationCallibration, useTeleportPowerup, useShieldPowerup,
                  useGoalkeeperPowerup);
    ENGINE_METHOD(description, TriggerShoot);
    ENGINE_METHOD(description, TriggerPass);
    ENGINE_METHOD(description, ChangePlayerStateExplicitly);
}

void PlayerBase::OnCreate() {
    XDebug::Log(GetDebugTag() + " PlayerBase Awake called", Mask::Player);
    m_Rigidbody = Self()->Get<RigidBody>();
    m_Animator = Self()->GetInChildren<Animator>();
    // OnEnable subscribes to this broadcast, and its contacts are what reach OnCollidedWithBall.
    if (m_FootPos) _footPosTriggerBroadcast = m_FootPos->GetOrAdd<TriggerBroadcast>();
}

void PlayerBase::OnEnable() {
    XDebug::Log(GetDebugTag() + " PlayerBase OnEnable called.", Mask::Player);
    GamePlayEvents::startGame.Add(this, &PlayerBase::BeginGame);
    GamePlayEvents::endGame.Add(this, &PlayerBase::EndGame);
    GamePlayEvents::resetGame.Add(this, &PlayerBase::ResetGame);
    m_DashCollider->OnTrigger_Enter.Add(this, &PlayerBase::DashCollider_OnTrigger_Enter);
    if (_footPosTriggerBroadcast) _footPosTriggerBroadcast->OnTrigger_Enter.Add(this, &PlayerBase::OnCollidedWithBall);
}

void PlayerBase::OnDisable() {
    XDebug::Log(GetDebugTag() + " PlayerBase OnDisable called", Mask::Player);
    GamePlayEvents::startGame.Remove(this, &PlayerBase::BeginGame);
    GamePlayEvents::endGame.Remove(this, &PlayerBase::EndGame);
    GamePlayEvents::resetGame.Remove(this, &PlayerBase::ResetGame);
    if (m_DashCollider) m_DashCollider->OnTrigger_Enter.RemoveAll(this);
    if (_footPosTriggerBroadcast) _footPosTriggerBroadcast->OnTrigger_Enter.RemoveAll(this);
    DisableListeningToPowerups();
    Tweens::Kill(forceReleasePlayerStopTween());
    Tweens::Kill(dashTweenId());
    Tweens::Kill(shootTweenId());
}

void PlayerBase::OnDestroy() {
    if (IsPassing()) {
        XDebug::Log(Name() + ": Component is destroying and currently in passing state. Stopping pass tweener.",
                    Mask::Game);
    }
    // OnDisable leaves the pass timer alone, so a pass can outlast disabling but not destruction.
    // The test above affects only the log.
    Tweens::Kill(passTweenId());
    Tweens::Kill(forceReleasePlayerStopTween());
    Tweens::Kill(dashTweenId());
}

void PlayerBase::InitCharacter(bool forceChangeState, bool enableAllPowerups) {
    m_Rigidbody = Self()->Get<RigidBody>();
    m_Animator = Self()->GetInChildren<Animator>();
    m_Animator->SetRootMotion(false);
    // Starting from the present heading keeps the body from turning towards a stale direction.
    direction = Self()->Forward();
    if (forceChangeState) ChangePlayerState(IDLE);
    m_DashCollider->SetTrigger(false);
    if (const auto sphere = m_DashCollider->Self()->Get<SphereCollider>()) sphere->SetTrigger(true);
    SetAllPowerups(enableAllPowerups);
    // Set even when no change was forced, and then without an event.
    mPlayerState = IDLE;
}

void PlayerBase::AssignData(Shared<PlayerData> data) {
    if (!data) return;
    XDebug::Log(Format("{0}Assigning Data file with test value of Velocity without ball {1}", Name(),
                       data->velocityWithoutBall),
                Mask::Game);
    m_PlayerData = data;
}

void PlayerBase::SetCurrentGame(Shared<StrivixGame> game, Shared<Level> level) {
    currentGame = game;
    currentLevel = level;
}

void PlayerBase::EndGame(bool) {
    XDebug::Log(Format("{0}_{1} [End Game]: End Game function called", Name(), InstanceId()), Mask::Networking);
    // Nothing in progress is stopped here; ResetGame does that.
    hasGameStarted = false;
    onResetVFX.Raise();
}

void PlayerBase::ResetGame() {
    XDebug::Log(Name() + ": Stopping and resetting player", Mask::Game);
    if (goalKeeperPowerup) goalKeeperPowerup->Deactivate();
    AbandonTeleport();
    ForceStopPlayerAndReleaseBall();
    // The end of a match kills every timer, also those that would have undone these.
    SetDashing(false);
    m_Animator->SetBool(stunEndState, true);
    onResetVFX.Raise();
}

void PlayerBase::ResetPlayerState(bool filterAllies) {
    // Written before the stop, so that the stop finds an idle character whatever it was doing. No
    // state event is raised for this write.
    mPlayerState = IDLE;
    m_Animator->SetTrigger(idleState);
    ForceStopPlayerAndReleaseBall();
    if (!filterAllies) return;
    // Passing false keeps a teammate from resetting its own teammates in turn, which would never
    // end between two that list each other.
    for (const Ref<AllyBehaviour>& ally : OtherAllies()) ally->ResetPlayerState(false);
}

void PlayerBase::ChangePlayerState(PlayerState state, Action onChange, bool) {
    mPlayerState = state;
    // The callback and the listeners both find the new state in place. If the callback changes the
    // state again, that inner event goes out first, and this one still carries the state passed
    // in.
    onChange();
    onPlayerStateChanged.Raise(state);
}

bool PlayerBase::HasBall() const {
    // The claim can outlive the ball's stay at the foot, so the flag alone isn't enough. The foot
    // is read only when there is a claim.
    return mPlayerHasBall && m_FootPos->ChildCount() > 0;
}

std::string PlayerBase::GetDebugTag() const {
    return "<color=#aaaaaa>[OFFLINE PLAYER:" + Name() + "]</color> ";
}

PlayerCurrentState PlayerBase::getCurrentState() const {
    return {.name = Name(),
            .currentState = mPlayerState,
            .position = PlayerCurrentState::ConvertVectorToString(Position()),
            .rotation = PlayerCurrentState::ConvertVectorToString(ToEuler(Self()->Rotation())),
            .hasBall = HasBall()};
}

Ref<BallControllerV2> PlayerBase::Ball() {
    // The lookups run only while no ball is known. Live balls come first, then the wider search,
    // and the result can still be empty.
    if (!ball && !LiveList<BallControllerV2>::All().empty()) ball = LiveList<BallControllerV2>::All().front();
    if (!ball) ball = Scenes::Find<BallControllerV2>(Search::All);  // One that is off.
    return ball;
}

void PlayerBase::SetFootEnabled(bool enabled) {
    // Needs both a foot and a collider on it, as neither is tested.
    m_FootPos->Get<Collider>()->SetEnabled(enabled);
}

std::string PlayerBase::TimerId(std::string_view suffix) const {
    // Name "Ally", instance 12 and suffix "dash" give "Ally12dash". The id is rebuilt on each
    // call, so renaming a character while a timer runs would make Kill miss that timer.
    return fmt::format("{}{}{}", Name(), InstanceId(), suffix);
}

}  // namespace strivix
