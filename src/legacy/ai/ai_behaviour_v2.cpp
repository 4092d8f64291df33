/*
 * Drives the opponent by letting the navigation agent plan while the physics step moves the body.
 * Begin waits, enables the agent and targets the ball; SetTarget then starts a routine that
 * replans every frame until arrival and reports it through an event and a callback. OnFixedUpdate
 * turns the agent's steering point into velocity and facing, but only once hasGameStarted is set.
 * Shots, stuns and alerts interrupt this flow through the shared player state, alert state and
 * motion routine.
 */
#include "legacy/ai/ai_behaviour_v2.h"

#include <limits>

#include "app/utilities/delays.h"
#include "app/utilities/scene_helpers.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "legacy/ai/earlier_user_character.h"
#include "match/ball/ball_controller_v2.h"
#include "match/pitch/trigger_broadcast.h"
#include "players/player_current_state.h"

namespace strivix {

using enum PlayerState;

namespace {

constexpr float kFirstWait = 0.1f;
constexpr float kArrivalMargin = 0.1f;
constexpr float kMeshReach = 1;
constexpr float kStunSeconds = 0.5f;
// Converts shootEventSample, a frame number, to seconds: sample 30 gives a wind-up of 0.5 s.
constexpr float kFramesPerSecond = 60;
// Below this length the way to the steering point is not normalised, which avoids dividing by
// zero.
constexpr float kLeastDirection = 1e-5f;

void Note(const std::string& line) {
    XDebug::Log(line, Mask::AI);
}

}  // namespace

ENGINE_COMPONENT(AIBehaviourV2);

void AIBehaviourV2::Describe(Description& description) {
    ENGINE_FIELDS(description, aiData, footPos, shootEventSample, physicsRotationCallibration, alertTrigger);
}

// ---- Life

void AIBehaviourV2::OnCreate() {
    InitAI();
    if (!alertTrigger) alertTrigger = Self()->GetInChildren<TriggerBroadcast>();
    anchors = Scenes::FindAllTagged("Anchor");
}

void AIBehaviourV2::InitAI() {
    m_RigidBody = Self()->Get<RigidBody>();
    animator = Self()->Get<Animator>();
    direction = Self()->Forward();
    aiAgent = Self()->Get<NavAgent>();
    ball = Scenes::Find<BallControllerV2>();
    // The other methods read aiData without a null check, so a default set stands in when none was
    // assigned.
    if (!aiData) aiData = Shared<AIData>(std::make_shared<AIData>());
    if (aiAgent) aiAgent->SetSpeed(aiData->velocityWithoutBall);
}

/// The wait is counted in real time, whole milliseconds; neither a reset nor a stun cancels it.
void AIBehaviourV2::Begin() {
    // The cast truncates: 1.2345 s becomes 1234 ms and the wait is 1.234 s.
    const int milliseconds = static_cast<int>(aiData->BeginResponseTime * 1000);
    StartRoutine(DelayedStart(static_cast<float>(milliseconds) / 1000));
}

Routine AIBehaviourV2::DelayedStart(float seconds) {
    co_await RealSeconds(seconds);
    if (!aiAgent) co_return;
    // Has to precede SetTarget, because CalculatePath refuses a disabled agent and the run for the
    // ball would be ignored.
    aiAgent->SetEnabled(true);
    hasGameStarted = true;
    if (animator) animator->SetBool("HasBall", false);
    ChangeAIState(RUNNING);
    if (ball) SetTarget(ball->Self());
}

void AIBehaviourV2::ResetGame() {
    Note("[AI]: Stopping and resetting AI");
    StopMotion();
    if (mAIHasBall) ReleaseBall(false);
    if (aiAgent && aiAgent->IsEnabled()) {
        aiAgent->SetStopped(true);
        aiAgent->ResetPath();
        aiAgent->SetEnabled(false);
    }
    ChangeAIState(IDLE);
    // From here on OnFixedUpdate returns at once, until DelayedStart sets the flag again.
    hasGameStarted = false;
    if (animator) animator->SetFloat("Move", 0);
}

void AIBehaviourV2::ChangeAIState(PlayerState state, Action onChange) {
    mPlayerState = state;
    // The callback runs after the state is stored and before the event is raised, so listeners see
    // whatever it changed.
    onChange();
    GamePlayEvents::OnPlayerStateChange.Raise(state);
}

// ---- The physics step

void AIBehaviourV2::OnFixedUpdate() {
    if (!hasGameStarted) return;
    const float dt = Time::kFixedDelta;
    if (IsOnItsWay()) {
        if (aiAgent->IsEnabled()) {
            const Vec3 way = aiAgent->SteeringPoint() - m_RigidBody->Position();
            const float length = glm::length(way);
            const Vec3 wanted = length > kLeastDirection ? way / length : Vec3{};
            // The blend is not normalised again, so a turn also slows the body: halfway from
            // (0,0,1) to (1,0,0) the direction is (0.5,0,0.5), about 0.71 long, and the velocity
            // below shrinks with it.
            direction = Lerp(direction, wanted, dt * aiData->rotationSpeedWithoutBall * physicsRotationCallibration);
        }
        // Closes a fraction of the remaining gap each step: from 0 towards 4 with a factor of 0.1
        // the speed goes 0.4, then 0.76. The clamp keeps a large factor from overshooting.
        mSpeed += (aiAgent->Speed() - mSpeed) * Clamp01(dt * aiData->accelaration);
    } else {
        mSpeed += (0 - mSpeed) * Clamp01(dt * aiData->deaccelaration);
    }
    const Vec3 velocity = m_RigidBody->Velocity();
    // The vertical part is passed through unchanged so that falling is left to the physics.
    m_RigidBody->SetVelocity({mSpeed * direction.x, velocity.y, mSpeed * direction.z});

    Quat facing = LookRotation(direction, kUp);
    GeneralUtilities::FixAvatarUpQuaternions(facing);
    const float length = glm::length(facing);
    // Normalised before it reaches the body; a zero quaternion falls back to no rotation instead
    // of dividing by zero.
    m_RigidBody->MoveRotation(length > 0 ? facing / length : kNoRotation);
    if (animator) animator->SetFloat("Move", mSpeed);
}

// ---- Motion

bool AIBehaviourV2::CalculatePath(Vec3 point) const {
    if (!aiAgent || !aiAgent->IsEnabled()) return false;
    // The point is first snapped to the navigation mesh; one farther off than kMeshReach counts as
    // having no path, as does a path that gets only part of the way.
    const std::optional<Vec3> spot = Navigation::Sample(point, kMeshReach);
    if (spot && aiAgent->CalculatePath(*spot).status == PathStatus::Complete) return true;
    Note("[AI]: Incomplete path reported, ignoring...");
    return false;
}

void AIBehaviourV2::SetTarget(Ref<Object> target, Action onReachedCallback) {
    if (!target || !aiAgent) return;
    const Vec3 point{target->Position().x, Self()->Position().y, target->Position().z};
    // The agent may only plan. If it also moved or turned the object, it would compete with the
    // velocity and rotation set in OnFixedUpdate.
    aiAgent->SetMovesObject(false);
    aiAgent->SetTurnsObject(false);
    // A refused target leaves the present run, its callback and currentTarget as they were.
    if (!CalculatePath(point)) return;
    Note("[AI]: Setting target position to " + PlayerCurrentState::ConvertVectorToString(point) + " with target " +
         target->Name());
    aiAgent->SetDestination(point);
    // The former run ends before its handle is overwritten; otherwise two routines would set
    // destinations on the same agent.
    StopMotion();
    motionRoutine = StartRoutine(processMotion(target, std::move(onReachedCallback)));
    // While moving away, currentTarget keeps the earlier goal instead of the anchor.
    if (!IsAIAlertAndMovingAway()) currentTarget = target;
}

void AIBehaviourV2::FollowBall(Ref<Object> ballTarget, Action onReachedBall) {
    if (!IsRunning()) SetTarget(ballTarget, std::move(onReachedBall));
}

/// A target that can no longer be planned to counts as reached.
Routine AIBehaviourV2::processMotion(Ref<Object> t, Action onReachedCallback) {
    co_await Seconds(kFirstWait);
    float d = t ? glm::distance(t->Position(), Self()->Position()) : 0;
    // With a stopping distance of 0.5 the run ends within 0.6, so the agent need not reach its
    // exact limit. A null target starts at 0 and skips the loop.
    while (d > aiAgent->StoppingDistance() + kArrivalMargin) {
        if (t && CalculatePath(t->Position())) {
            // Set anew every frame, which is how a moving target such as the ball is followed.
            aiAgent->SetDestination(t->Position());
            d = glm::distance(t->Position(), Self()->Position());
        } else {
            d = 0;
        }
        co_await NextFrame();
    }
    Note("[AI]: Reached final destination");
    // Cleared before the event and the callback, since either may call SetTarget; clearing
    // afterwards would wipe the handle of the new run.
    motionRoutine = {};
    onReachedDestination.Raise();
    onReachedCallback();
}

void AIBehaviourV2::ForceMovePlayerAwayFromObject(Ref<Object> t, float maxDistance) {
    if (!t) return;
    std::vector<Ref<Object>> near;
    for (const Ref<Object>& anchor : anchors) {
        // Distance is measured from this character, not from t, which serves only the null check
        // and the log text.
        if (anchor && glm::distance(anchor->Position(), Self()->Position()) < maxDistance) near.push_back(anchor);
    }
    if (near.empty()) {
        XDebug::LogError("[AI]: Unable to resolve target direction away from " + t->Name(), Mask::AI);
        return;
    }
    const Ref<Object> anchor = near[Random().Range(0, static_cast<int>(near.size()))];
    const Ref<Object> parent = anchor->Parent();
    XDebug::LogError("[AI]: Found final target: " + anchor->Name() + " with parent " + (parent ? parent->Name() : ""),
                     Mask::AI);
    // Kept for the callback below, which sends the character back to this goal once the anchor is
    // reached.
    const Ref<Object> previous = currentTarget;
    // Changed before SetTarget, which consults the alert state to decide whether to record the
    // anchor as currentTarget.
    ChangeAlertState(AlertState::ALERT_MOVING_AWAY);
    SetTarget(anchor, {this, [this, previous] {
                           if (previous) {
                               Note(
                                   "[AI]: Player reached destimation after chasing away from player. Resetting "
                                   "course to " +
                                   previous->Name());
                           }
                           // Back to NONE first, so that the SetTarget after it records the
                           // earlier goal as current again.
                           ChangeAlertState(AlertState::NONE);
                           if (previous) SetTarget(previous);
                       }});
}

// ---- The ball

void AIBehaviourV2::AcquireBallForDribble(Ref<Object>, bool shouldDribble, Ref<Object> followTargetAfterAcquire) {
    if (IsStunned()) return;
    TakeBall(shouldDribble);
    // A null follow target is ignored by SetTarget, so whatever run is under way goes on.
    if (shouldDribble) SetTarget(followTargetAfterAcquire);
    aiAgent->SetSpeed(aiData->velocityWithBall);
}

/// A clip no longer than the wind-up leaves it shooting, until a stun or a reset.
void AIBehaviourV2::Shoot(ShotType, Action onComplete) {
    if (!StartShot()) return;
    const float windUp = shootEventSample / kFramesPerSecond;
    if (animator) animator->SetTrigger("Shoot");
    if (!ball) return;
    const Ref<Object> carried = ball->Self();
    // Slides the ball to its parent's origin in x and z during the wind-up and keeps its local
    // height; the release waits for the slide to complete.
    Tweens::MoveLocal(carried, {0, carried->LocalPosition().y, 0}, windUp)
        .OnComplete({this, [this, windUp, onComplete] {
                         Note("[AI]: Performing shoot");
                         ReleaseBall(false);
                         // What remains of the clip after the wind-up: a state of 1.2 s with a
                         // wind-up of 0.5 s leaves 0.7 s before the return to idle.
                         const float rest = (animator ? animator->StateLength() : 0) - windUp;
                         if (rest <= 0) return;
                         GeneralUtilities::setDelay(rest, {this, [this, onComplete] {
                                                               Note("[AI]: Resetting state to idle ");
                                                               ChangeAIState(IDLE);
                                                               UpdateSpeedValues(false);
                                                               onComplete();
                                                           }});
                     }});
}

void AIBehaviourV2::Stun() {
    Note("[AI]: AI Stun");
    ChangeAIState(STUN);
    ChangeAlertState(AlertState::NONE);
    StopMotion();
    ReleaseBall(false);
    // With the agent disabled CalculatePath fails, so no SetTarget call takes effect during the
    // stun.
    aiAgent->SetEnabled(false);
    SetFootCollider(false);
    // A second stun restarts the count: stunned at 0 s and again at 0.3 s, the character recovers
    // at 0.8 s instead of 0.5 s.
    Tweens::Kill("stunAI");
    GeneralUtilities::setDelay(kStunSeconds,
                               {this,
                                [this] {
                                    Note("[AI]: Stun ended");
                                    ChangeAIState(IDLE);
                                    UpdateSpeedValues(false);
                                    SetFootCollider(true);
                                    // The agent stays disabled until DelayedStart has waited as
                                    // well, so with a BeginResponseTime of 1 s the run for the
                                    // ball resumes about 1.5 s after the stun.
                                    Begin();
                                }},
                               "stunAI");
}

// ---- Contacts

void AIBehaviourV2::OnTriggerEnter(Ref<Collider> other) {
    if (hasGameStarted && other && other->Self()->Tag() == "Ball") onAICollidedWithBall.Raise();
}

void AIBehaviourV2::AIBehaviour_OnAlertTriggerEnter(Ref<Collider> source, Ref<Collider> other) {
    if (!source || !other) return;
    Note("[AI]: Broadcast Trigger activated trigger on AI from " + source->Self()->Name() + " to " +
         other->Self()->Name());
    // The character component is looked up on the collider's parent, so a collider without a
    // parent is passed over.
    const Ref<Object> parent = other->Self()->Parent();
    if (parent && parent->Get<EarlierUserCharacter>()) {
        Note("[AI]: Player detected in vicinity..");
        onPlayerReachedInVicinity.Raise();
    }
}

}  // namespace strivix
