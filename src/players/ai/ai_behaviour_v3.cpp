#include "players/ai/ai_behaviour_v3.h"

#include "app/utilities/scene_helpers.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "match/game_controller.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/indicators/avatar_look_at.h"
#include "players/player_controller_v3.h"
#include "players/powerups/teleport_powerup.h"

namespace strivix {

using enum PlayerState;

namespace {

// The detection sphere grows from a point to its radius, over and over, so that whoever stays inside it is noticed
// again and again, and sooner the nearer they are.
constexpr float kGrowthSeconds = 0.3f;
constexpr float kSmallestRadius = 0.1f;

/// Seconds for which a leader stands without orders. Longer than its rest after a shot.
constexpr float kPatience = 1.5f;

}  // namespace

ENGINE_COMPONENT(AIBehaviourV3);

void AIBehaviourV3::Describe(Description& description) {
    PlayerBase::Describe(description);
    ENGINE_FIELDS(description, tuning, alertTrigger, isDefensive, isAlly, passThreshold);
}

void AIBehaviourV3::OnCreate() {
    PlayerBase::OnCreate();
    if (!m_PlayerData) m_PlayerData = tuning;
    aiAgent = Self()->Get<NavAgent>();
    if (alertTrigger) alertSphere = alertTrigger->Self()->Get<SphereCollider>();
    anchors = Scenes::FindAllTagged("Anchor");
}

void AIBehaviourV3::OnEnable() {
    PlayerBase::OnEnable();
    alertTrigger->OnTrigger_Enter.Add(this, &AIBehaviourV3::AIBehaviour_OnAlertTriggerEnter);
}

void AIBehaviourV3::OnStart() {
    if (!aiAgent) return SetEnabled(false);
    if (hasGameStarted) return;  // It took over in the middle of a play.
    XDebug::Log("Disabling agent to wait till game start", Mask::AI);
    aiAgent->SetEnabled(false);
    ChangePlayerState(IdleState(HasBall()));
}

void AIBehaviourV3::OnDisable() {
    PlayerBase::OnDisable();
    if (alertTrigger) alertTrigger->OnTrigger_Enter.RemoveAll(this);
    EnhanceAI(0, false);
    Tweens::Kill(boosterTweenId());
    if (IsPerformingPowerup() && teleportPowerup) teleportPowerup->Deactivate();
}

void AIBehaviourV3::OnUpdate() {
    PlayerBase::OnUpdate();
    if (!hasGameStarted) return;
    AskForOrdersIfIdle();
}

/// An order can be lost, as when a pass goes astray or a path is refused. It then reports that it has arrived.
void AIBehaviourV3::AskForOrdersIfIdle() {
    const bool waiting = !isAlly && IsFreeToRun() && !IsOnItsWay() && !HasPendingCall();
    idleSeconds = waiting ? idleSeconds + Time::Delta() : 0;
    if (idleSeconds < kPatience) return;
    idleSeconds = 0;
    EnableAiAgentExplicitly();
    if (!IsBoosterApplied()) ChangeAlertState(AlertState::NONE);
    onReachedDestination.Raise();
}

// ---- Set-up

Shared<AIData> AIBehaviourV3::aiData() const {
    const Shared<AIData> data = m_PlayerData.As<AIData>();
    if (!data) throw std::logic_error(Name() + " has no computer character's tuning");
    return data;
}

void AIBehaviourV3::AssignData(Shared<PlayerData> data) {
    if (data) originalAIData = {};
    PlayerBase::AssignData(data);
}

void AIBehaviourV3::SetLevelAiStructure(Ref<AI_Level_Structure> structure, Ref<Object> defGoal) {
    currentLevelStructure = structure;
    currentDefendingGoal = defGoal;
}

void AIBehaviourV3::InitCharacter(bool forceChangeState, bool enableAllPowerups) {
    PlayerBase::InitCharacter(forceChangeState, enableAllPowerups);
    m_isPlayer = false;
    aiAgent->SetStoppingDistance(0);
    aiAgent->SetMovesObject(false);
    aiAgent->SetTurnsObject(false);
    UpdateSpeedValues(false);
    Ball();  // Found now, so that nothing it notices in play has to search for it.
    GrowAlertTrigger();
    WatchTheUser();
}

void AIBehaviourV3::WatchTheUser() {
    if (!User()) return;
    player->SetNavmeshInfluenceArea(aiData()->aiDefenseInfluenceRadius);
    if (const auto gaze = Self()->GetInChildren<AvatarLookAt>()) {
        gaze->SetLookAtTarget(player->Self()->FindDescendant("Head"));
    }
}

void AIBehaviourV3::VerifyControl() {
    if (!allies.empty()) isAlly = false;
}

// ---- Starting and stopping

void AIBehaviourV3::BeginGame() {
    if (!IsEnabled()) return;
    PlayerBase::BeginGame();
    CallAfter(aiData()->BeginResponseTime, [this] { Begin(); });
}

void AIBehaviourV3::ResetAndBeginGame() {
    PlayerBase::ResetAndBeginGame();
    BeginImmediate(false);
}

/// After a switch it is in play already, and by now may have the ball or be in the middle of an action.
void AIBehaviourV3::Begin() {
    if (IsFreeToRun() && !HasBall()) BeginImmediate(false);
}

/// A start that comes after a reset, as a delayed start still on its way may, waits for the next kick-off: run then,
/// it would switch the agent on and send the character off before the countdown has ended.
void AIBehaviourV3::BeginImmediate(bool ignoreDefensive) {
    if (!hasGameStarted || !IsLive()) return;
    if (const auto obstacle = Self()->Get<NavObstacle>()) obstacle->SetEnabled(false);
    EnableAiAgentExplicitly();
    CancelBoost();
    m_Animator->SetBool(hasBallState, HasBall());
    ChangePlayerState(HasBall() ? DRIBBLING : RUNNING);
    StopWithoutBallCheckRoutine();
    Forget(playerTrackerForGoal);
    isPassEnabled = true;
    if (isAlly) return;

    if (useTeleportPowerup && useGoalkeeperPowerup)
        playerTrackerForGoal = StartRoutine(checkForPlayerPositionForGoal());
    ignoreDefensive || !IsAIWinning() ? ActivateAttackMode() : ActivateDefenceMode();
}

void AIBehaviourV3::ResetGame() {
    if (IsStunned()) ForceEndStun();
    if (IsShooting()) ForceStopShoot(false);
    CancelBoost();
    if (IsRestingAfterBoost()) ForceStopBoostRest();
    PlayerBase::ResetGame();
    StopRoutines();
    if (aiAgent->IsEnabled()) StopMotion("reset the game");
    ChangeAlertState(AlertState::NONE);
    UpdateSpeedValues(false);
    Tweens::Kill(resetPassTween);
    isPassEnabled = true;
}

void AIBehaviourV3::StopRoutines() {
    StopAllRoutines();
    motionRoutine = withoutBallCheckRoutine = parallelAttackProcess = {};
    checkWhileDefenseIfBallIsAquired = playerTrackerForGoal = {};
}

void AIBehaviourV3::Forget(Routine& routine) {
    std::exchange(routine, {}).Stop();
}

// ---- What it notices

void AIBehaviourV3::DisableAlertTrigger(bool disable) {
    alertTrigger->Self()->SetActive(!disable);
}

void AIBehaviourV3::GrowAlertTrigger() {
    if (!alertSphere) return;
    const float radius = aiData()->PlayerDetectionRadius;
    alertSphere->SetRadius(radius);
    alertGrowth.Kill();  // A character set up again grows one sphere, not two out of step.
    // Swept, not set: a sphere given a new size meets again all that it overlaps, and would notice whoever stands
    // within it at every frame of a growth, rather than once as it reaches them.
    alertGrowth = Tweens::Value(kSmallestRadius, radius, kGrowthSeconds,
                                {alertSphere, [sphere = alertSphere](float size) { sphere->SweepRadius(size); }})
                      .SetLoops(Tween::kForever, Loop::Restart);
}

/// The sphere grows before kick-off and during celebrations too, but the user met then is no news: the director
/// would send a waiting or celebrating character across the pitch. And the user is known as its object, since
/// another character may bear the same name.
void AIBehaviourV3::AIBehaviour_OnAlertTriggerEnter(Ref<Collider>, Ref<Collider> other) {
    if (hasGameStarted && User() && IsPartOf(other, player->Self())) onPlayerReachedInVicinity.Raise();
}

bool AIBehaviourV3::IsPartOf(Ref<Collider> collider, Ref<Object> whole) {
    return whole && collider->Self()->Parent() == whole;
}

Ref<PlayerControllerV3> AIBehaviourV3::User() {
    if (!player || !player->IsEnabled()) player = GeneralUtilities::getActivePlayer();
    return player;
}

bool AIBehaviourV3::IsFreeToRun() const {
    return IsIn(IDLE, RUNNING, DRIBBLING, IDLE_WITH_BALL);
}

bool AIBehaviourV3::IsAIWinning() {
    if (GameController::instance) currentGame = GameController::instance->currentGame;
    return currentGame && currentGame->playerGoals < currentGame->aiGoals;
}

}  // namespace strivix
