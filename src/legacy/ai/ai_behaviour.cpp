// The earlier opponent's body: its life, its physics step, its paths and its two kinds of run.

#include "legacy/ai/ai_behaviour.h"

#include <algorithm>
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
#include "engine/render/line_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "legacy/ai/earlier_user_character.h"
#include "match/ball/ball_controller_v2.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/effects/vfx_controller.h"
#include "players/player_controller_v3.h"
#include "players/player_current_state.h"

namespace strivix {

using enum PlayerState;

namespace {

// Moves the character's body and decides where it runs. SetTarget has the navigation agent plan a
// path and starts a routine that keeps the destination fresh and notices arrival. The agent moves
// nothing itself: OnFixedUpdate bends `direction` and `mSpeed` towards what it suggests and writes
// them to the rigid body. `hasGameStarted` gates that step; BeginImmediate opens it and ResetGame
// closes it. The shot and the dash turn the character through the same `direction`, and a boost
// acts on the step through `mBoostMultiplier`.
constexpr float kFirstWait = 0.1f;
// Added to the agent's stopping distance, so that a run ends a little outside it: with a stopping
// distance of 1, a target 1.05 away counts as reached and one 1.3 away does not.
constexpr float kArrivalMargin = 0.1f;
constexpr float kMeshReach = 1;
constexpr float kCornerReach = 0.1f;
constexpr float kLeastSweep = 0.1f;
constexpr float kSweepSeconds = 0.3f;
/// Shorter than this, a ray has not moved on.
constexpr float kStandstill = 1e-4f;
constexpr Color kPathColor{1, 0.92156863f, 0.015686275f, 1};
constexpr float kPathWidth = 0.5f;

void Note(const std::string& line) {
    XDebug::Log(line, Mask::AI);
}

// An area outside the valid range becomes mask 0, for which IndexFromMask gives -1, and so costs
// 1, the plain length.
float CostOf(int area) {
    const int index = AIBehaviour::IndexFromMask(Navigation::IsArea(area) ? static_cast<int>(1u << area) : 0);
    return index >= 0 ? Navigation::AreaCost(index) : 1;
}

}  // namespace

ENGINE_COMPONENT(AIBehaviour);

void AIBehaviour::Describe(Description& description) {
    ENGINE_FIELDS(description, aiData, footPos, shootEventSample, shootTotalSamples, physicsRotationCallibration,
                  dashTotalSamples, dashCollider, alertTrigger);
}

// ---- Life

void AIBehaviour::OnCreate() {
    // The physics step, ResetAI and SetInterpolation use the rigid body without testing it, so the
    // object must carry one.
    m_RigidBody = Self()->Get<RigidBody>();
    animator = Self()->Get<Animator>();
    aiAgent = Self()->Get<NavAgent>();
    direction = Self()->Forward();
    ball = Scenes::Find<BallControllerV2>();
    // With no data assigned it gets a set of defaults, since the rest of the class reads aiData
    // without a test.
    if (!aiData) aiData = Shared<AIData>(std::make_shared<AIData>());
    if (alertTrigger) {
        if (const Ref<SphereCollider> sphere = alertTrigger->Self()->Get<SphereCollider>()) {
            sphere->SetRadius(aiData->PlayerDetectionRadius);
        }
        // Shrinking and growing again, the sphere meets a character that stands inside it anew on every sweep.
        alertSweep =
            Tweens::Value(kLeastSweep, aiData->PlayerDetectionRadius, kSweepSeconds, {this, &AIBehaviour::SweepAlert})
                .SetLoops(Tween::kForever, Loop::Restart);
    }
    if (aiAgent) aiAgent->SetSpeed(aiData->velocityWithoutBall);
    // The radius comes from this character's data but is applied to the user's controller.
    if (const Ref<PlayerControllerV3> user = Scenes::Find<PlayerControllerV3>()) {
        user->SetNavmeshInfluenceArea(aiData->aiDefenseInfluenceRadius);
    }
    // Off until PerformDash turns it on; both ways of ending a dash turn it off again.
    if (dashCollider) dashCollider->SetTrigger(false);
    anchors = Scenes::FindAllTagged("Anchor");
    vFXController = Self()->Get<VFXController>();
}

void AIBehaviour::SweepAlert(float radius) {
    if (!alertTrigger) return;
    if (const Ref<SphereCollider> sphere = alertTrigger->Self()->Get<SphereCollider>()) sphere->SweepRadius(radius);
}

/// A reset while it waits does not stop it.
void AIBehaviour::Begin() {
    // Whole milliseconds, the rest cut off: 1.2345 seconds waits 1.234.
    const int milliseconds = static_cast<int>(aiData->BeginResponseTime * 1000);
    CallAfter(static_cast<float>(milliseconds) / 1000, [this] { BeginImmediate(); });
}

void AIBehaviour::BeginImmediate() {
    if (!aiAgent) return;
    // Enabled before SetTarget, because CalculatePath turns down a disabled agent and the run to
    // the ball would not begin.
    aiAgent->SetEnabled(true);
    hasGameStarted = true;
    if (animator) animator->SetBool("HasBall", false);
    ChangeAIState(RUNNING);
    if (ball) SetTarget(ball->Self());
    // This also runs at the end of a stun, when a watcher may still be going. The old one is
    // replaced, so there is one watcher and its time starts afresh.
    withoutBallCheckRoutine.Stop();
    withoutBallCheckRoutine = StartRoutine(checkForAIWithoutBall());
}

void AIBehaviour::ResetGame() {
    Note("[AI]: Stopping and resetting AI");
    Note("[AI]: Disabling Dash if performing ");
    // The dash is recognised by mPlayerState, so it has to be ended before the state is set to
    // IDLE below; otherwise its tweens would go on and its colliders stay switched.
    if (IsPerformingDash()) EndDashForcefully();
    Note("[AI]: Disabling Stun if performing ");
    if (IsStunned()) ForceEndStun();
    Note("[AI]: Disabling Shoot if performing ");
    if (IsShooting()) ForceStopShoot();
    StopMotion();
    Note("[AI]: Disabled motion coroutine ");
    withoutBallCheckRoutine.Stop();
    withoutBallCheckRoutine = {};
    Note("[AI]: Disabled without ball check coroutine..");
    // ApplyBoost(false) does not end the boost's timer, which would otherwise fire later and clear
    // whatever alert state is set by then.
    Tweens::Kill(boosterTweenId);
    ApplyBoost(false);
    if (mAIHasBall) ReleaseBall(false);
    if (aiAgent && aiAgent->IsEnabled()) {
        // The agent is halted and loses its path while it is still enabled; switching it off comes
        // last.
        aiAgent->SetStopped(true);
        aiAgent->ResetPath();
        aiAgent->SetEnabled(false);
    }
    Note("[AI]: Changing AI state to idle ");
    // From here the physics step writes no more velocity. What the body still has is cleared by
    // ResetAI.
    hasGameStarted = false;
    ChangeAIState(IDLE);
    if (animator) animator->SetFloat("Move", 0);
    Note("[AI]: AI Reset Complete.. ");
}

void AIBehaviour::ResetAI(Ref<Object> resetReference) {
    m_RigidBody->SetVelocity({});
    m_RigidBody->SetAngularVelocity({});
    // The physics step turns the body to face `direction`, so it has to change along with the
    // rotation, or the character would turn back to its old heading when play starts.
    direction = resetReference->Forward();
    Self()->SetPosition(resetReference->Position());
    Self()->SetRotation(resetReference->Rotation());
}

void AIBehaviour::SetInterpolation(bool status) {
    m_RigidBody->SetInterpolated(status);
}

void AIBehaviour::ChangeAIState(PlayerState state, Action onChange) {
    mPlayerState = state;
    // Runs after the state is stored, so the callback already sees the new one.
    onChange();
}

float AIBehaviour::distanceFromBall() const {
    // Without a ball the distance is infinite, so a test for being near it fails without a special
    // case.
    return ball ? glm::distance(Self()->Position(), ball->Position()) : std::numeric_limits<float>::infinity();
}

Ref<EarlierUserCharacter> AIBehaviour::FindPlayer() {
    // Found once and kept. While there is none in the scene, each call searches again.
    if (!player) player = Scenes::Find<EarlierUserCharacter>();
    return player;
}

float AIBehaviour::distanceFromPlayer() {
    const Ref<EarlierUserCharacter> user = FindPlayer();
    return user ? glm::distance(Self()->Position(), user->Self()->Position()) : std::numeric_limits<float>::infinity();
}

// ---- The physics step

void AIBehaviour::OnFixedUpdate() {
    // During a dash a tween moves the body with MovePosition, and a velocity written here would
    // work against it.
    if (!hasGameStarted || IsPerformingDash()) return;
    const float dt = Time::kFixedDelta;
    const Vec3 position = m_RigidBody->Position();
    if (IsOnItsWay()) {
        // With the agent switched off, as in an aligned shot, `direction` is left to the tween
        // that turns it.
        if (aiAgent->IsEnabled()) {
            const Vec3 wanted = Normalized(aiAgent->SteeringPoint() - position);
            // A blend of two directions is not of unit length, and the velocity below is scaled by
            // it. Halfway through a right-angled turn, (1, 0, 0) and (0, 0, 1) give (0.5, 0, 0.5),
            // about 0.71 long, so the character slows in sharp turns.
            direction = Lerp(direction, wanted, dt * aiData->rotationSpeedWithoutBall * physicsRotationCallibration);
        }
        // Closes a share of the gap each step: from 0 towards 5 with a share of 0.1, the speed
        // goes 0.5, 0.95, and so on, quickly at first and then ever more slowly.
        mSpeed = Lerp(mSpeed, aiAgent->Speed(), dt * aiData->accelaration);
    } else {
        mSpeed = Lerp(mSpeed, 0.0f, dt * aiData->deaccelaration);
    }
    // Only the horizontal part is replaced. Keeping the vertical part lets gravity go on working.
    const Vec3 velocity = m_RigidBody->Velocity();
    m_RigidBody->SetVelocity(
        {direction.x * mSpeed * mBoostMultiplier, velocity.y, direction.z * mSpeed * mBoostMultiplier});

    Quat facing = LookRotation(direction, kUp);
    GeneralUtilities::FixAvatarUpQuaternions(facing);
    const float length = glm::length(facing);
    // Normalised before it reaches the body; a quaternion of nearly no length becomes no rotation
    // instead of being divided by zero.
    m_RigidBody->MoveRotation(length < std::numeric_limits<float>::epsilon() ? kNoRotation : facing / length);
    if (animator) animator->SetFloat("Move", mSpeed);
}

// ---- Paths

Vec3 AIBehaviour::AgentHeightPoint(Ref<Object> target) const {
    const Vec3 point = target->Position();
    // The target is taken at the character's own height, so that one above the ground can still be
    // found on the mesh. With the character on ground at 0, a target at height 2.5 is looked for
    // at 0; at its own height the mesh would lie beyond kMeshReach.
    return {point.x, Self()->Position().y, point.z};
}

/// Plans to test, without changing where the agent goes. A partial path will do.
bool AIBehaviour::CalculatePath(Vec3 point) const {
    if (!aiAgent || !aiAgent->IsEnabled() || !aiAgent->IsOnMesh()) return false;
    const std::optional<Vec3> spot = Navigation::Sample(point, kMeshReach);
    if (!spot) return false;
    if (aiAgent->CalculatePath(*spot).Found()) return true;
    Note("[AI]: Incomplete path reported, ignoring...");
    return false;
}

void AIBehaviour::SetTarget(Ref<Object> target, Action onReachedCallback) {
    if (!target || !aiAgent) return;
    const Vec3 point = AgentHeightPoint(target);
    // The agent only plans. If it moved or turned the object as well, it would compete with the
    // physics step.
    aiAgent->SetMovesObject(false);
    aiAgent->SetTurnsObject(false);
    // Tested before anything is stopped, so that a refused target leaves the present run and its
    // destination as they were.
    if (!CalculatePath(point)) return;
    Note("[AI]: Setting target position to " + PlayerCurrentState::ConvertVectorToString(point) + " with target " +
         target->Name());
    aiAgent->SetDestination(point);
    StopMotion();
    motionRoutine = StartRoutine(processMotion(target, std::move(onReachedCallback)));
    // While it is moving away, currentTarget keeps the target from before, which is the one it
    // returns to.
    if (!IsAIAlertAndMovingAway()) currentTarget = target;
}

void AIBehaviour::SetTarget(const Targets& targets, Action onReachedCallback) {
    // One empty reference refuses the whole list.
    if (targets.empty() || !aiAgent || !std::ranges::all_of(targets, [](const auto& t) { return bool(t); })) return;
    aiAgent->SetMovesObject(false);
    aiAgent->SetTurnsObject(false);
    // Only the last target is tested in advance; those before it are planned to as the run comes
    // to them. Unlike the run to a single target, this one leaves currentTarget alone.
    if (!CalculatePath(AgentHeightPoint(targets.back()))) return;
    const Vec3 first = AgentHeightPoint(targets.front());
    Note("[AI]: Setting target position to " + PlayerCurrentState::ConvertVectorToString(first) + " with target " +
         targets.front()->Name());
    aiAgent->SetDestination(first);
    StopMotion();
    motionRoutine = StartRoutine(processMotion(targets, std::move(onReachedCallback)));
}

bool AIBehaviour::Replan(Ref<Object> waypoint, float& d) {
    if (waypoint && CalculatePath(waypoint->Position())) {
        aiAgent->SetDestination(waypoint->Position());
        d = glm::distance(waypoint->Position(), Self()->Position());
        return true;
    }
    // Zero lies below the stopping distance plus margin, so a caller's distance loop ends at its
    // next test. An empty waypoint takes this way too.
    d = 0;
    return false;
}

/// A target that can no longer be planned to counts as reached.
Routine AIBehaviour::processMotion(Ref<Object> t, Action onReachedCallback) {
    co_await Seconds(kFirstWait);
    // Measured after the wait, since the target may have moved or gone meanwhile. If it has gone,
    // the distance is 0 and the run ends as an arrival.
    float d = t ? glm::distance(t->Position(), Self()->Position()) : 0;
    while (d > aiAgent->StoppingDistance() + kArrivalMargin) {
        Replan(t, d);
        co_await NextFrame();
    }
    Arrive(std::move(onReachedCallback), true);
}

// The list is taken by value because the routine outlives the call that starts it; a reference to
// the caller's list could dangle after the first wait. It must not be empty, which SetTarget makes
// sure of.
Routine AIBehaviour::processMotion(Targets targets, Action onReachedCallback) {
    Ref<Object> waypoint = targets[0];
    size_t index = 0;
    co_await Seconds(kFirstWait);
    float d = waypoint ? glm::distance(waypoint->Position(), Self()->Position()) : 0;
    while (index < targets.size()) {
        // A path that is still being planned says nothing yet of how far it is.
        while (aiAgent->IsPathPending() || aiAgent->RemainingDistance() > aiAgent->StoppingDistance()) {
            // A waypoint that cannot be planned to is passed over and the run goes on with the
            // next. If it was the last, `d` is now 0 and the closing loop is skipped as well.
            if (!Replan(waypoint, d)) break;
            co_await NextFrame();
        }
        ++index;
        if (index < targets.size()) {
            waypoint = targets[index];
            d = waypoint ? glm::distance(waypoint->Position(), Self()->Position()) : 0;
            // Set at once, so that the loop above measures the path to the new waypoint and not
            // the finished one.
            if (waypoint) aiAgent->SetDestination(waypoint->Position());
            continue;
        }
        // Only for the last target: the agent's path may have ended while the target, measured in
        // a straight line, is still out of reach or moving. With three targets this is reached
        // when the index becomes 3.
        while (d > aiAgent->StoppingDistance() + kArrivalMargin) {
            Replan(waypoint, d);
            co_await NextFrame();
        }
    }
    Arrive(std::move(onReachedCallback), false);
}

void AIBehaviour::Arrive(Action onReachedCallback, bool endsBoost) {
    Note("[AI]: Reached final destination");
    // Cleared before the event and the callback, because these may start a new run, as the one in
    // ForceMovePlayerAwayFromObject does. Clearing it afterwards would drop the new routine.
    motionRoutine = {};
    if (endsBoost && IsBoosterApplied()) {
        Tweens::Kill(boosterTweenId);
        ApplyBoost(false);
    }
    onReachedDestination.Raise();
    onReachedCallback();
}

Routine AIBehaviour::checkForAIWithoutBall() {
    while (true) {
        // Read anew each round, so a changed threshold counts from the next period.
        const float period = aiData->timeThresholdForAIWithoutBall;
        if (mAIHasBall || IsBoosterApplied()) {
            co_await EndOfFrame();
            continue;
        }
        const float start = Time::Now();
        // Waits a frame before its first test, so even a period of zero gives way to the frame.
        // Possession is looked at before and after the period, not during it.
        do {
            co_await EndOfFrame();
        } while (Time::Now() - start < period);
        if (!mAIHasBall) onAIWithoutBallForLongTime.Raise();
        co_await EndOfFrame();
    }
}

void AIBehaviour::ForceMovePlayerAwayFromObject(Ref<Object> t, float maxDistance, std::optional<Targets> points) {
    if (!t) return;
    const Vec3 body = Self()->Position();
    const Vec3 away = Normalized(body - t->Position());
    if (points) anchors = std::move(*points);

    Targets candidates;
    for (const Ref<Object>& anchor : anchors) {
        // Nearness is measured from the character, not from the object it flees.
        if (anchor && glm::distance(anchor->Position(), body) < maxDistance) candidates.push_back(anchor);
    }
    if (candidates.empty()) {
        XDebug::LogError("[AI]: Unable to resolve target direction away from " + t->Name(), Mask::AI);
        return;
    }
    // The best aligned come first, though the draw is over all of them.
    std::ranges::stable_sort(
        candidates, {}, [&](const Ref<Object>& anchor) { return Angle(away, Normalized(anchor->Position() - body)); });
    const Ref<Object> anchor = candidates[Random().Range(0, static_cast<int>(candidates.size()))];
    if (const Ref<Object> parent = anchor->Parent()) {
        XDebug::LogError("[AI]: Found final target: " + anchor->Name() + " with parent " + parent->Name(), Mask::AI);
    }
    // A second flight during the first still finds the original target here, since SetTarget does
    // not record anchors while moving away.
    const Ref<Object> previous = currentTarget;
    // Set before SetTarget, which reads it to decide whether the anchor becomes currentTarget.
    ChangeAlertState(AlertState::ALERT_MOVING_AWAY);
    SetTarget(anchor, {this, [this, previous] {
                           if (previous) {
                               Note(
                                   "[AI]: Player reached destimation after chasing away from player. Resetting "
                                   "course to " +
                                   previous->Name());
                           }
                           // Cleared before SetTarget, so that the resumed target is recorded as
                           // the current one again.
                           ChangeAlertState(AlertState::NONE);
                           if (previous) SetTarget(previous);
                       }});
}

// ---- Contacts

void AIBehaviour::OnTriggerEnter(Ref<Collider> other) {
    if (hasGameStarted && other && other->Self()->Tag() == "Ball") onAICollidedWithBall.Raise();
}

void AIBehaviour::AIBehaviour_OnAlertTriggerEnter(Ref<Collider> source, Ref<Collider> other) {
    if (source && other) {
        Note("[AI]: Broadcast Trigger activated trigger on AI from " + source->Self()->Name() + " to " +
             other->Self()->Name());
    }
    // The character's component is looked for on the parent of the object that holds the collider.
    // Because of the sweep, the event can be raised again and again while the character stays
    // near, so listeners must bear repeats.
    const Ref<Object> parent = other ? other->Self()->Parent() : nullptr;
    if (parent && parent->Get<EarlierUserCharacter>()) {
        Note("[AI]: Player detected in vicinity..");
        onPlayerReachedInVicinity.Raise();
    }
}

// ---- Costs and the path's picture

int AIBehaviour::IndexFromMask(int mask) {
    for (int i = 0; i < Navigation::kAreaCount; ++i) {
        // Mask 4 gives 2; masks 0 and 6 equal no single bit and give -1.
        if (static_cast<uint32_t>(mask) == 1u << i) return i;
    }
    return -1;
}

/// Each stretch is walked with rays that stop where the ground changes area. A ray that cannot move on from where
/// it stands, as at the mesh's edge, gives the stretch up and goes on from the next corner.
float AIBehaviour::CalculatePathCost(const NavPath& path) const {
    if (path.corners.size() < 2) return std::numeric_limits<float>::infinity();
    const std::optional<int> firstArea = Navigation::AreaAt(path.corners.front(), kCornerReach);
    if (!firstArea) return std::numeric_limits<float>::infinity();
    int area = *firstArea;
    float multiplier = CostOf(area);
    Vec3 start = path.corners.front();
    float sum = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 corner = path.corners[i];
        while (true) {
            // The ray may cross only the area it starts in, so it stops at the border. Where the
            // area is not a valid one, it may cross them all.
            const NavRayHit hit = Navigation::Raycast(start, corner, Navigation::IsArea(area) ? 1u << area : ~0u);
            // Counted at the cost of the area just crossed, before the multiplier changes to that
            // of the next: 4 units at cost 1 and then 3 at cost 2 make 4 + 6 = 10.
            sum += multiplier * hit.distance;
            area = hit.area;
            multiplier = CostOf(area);
            if (!hit.blocked) {
                start = hit.position;
                break;
            }
            // Without this, a ray stuck in place would be cast again without end. What is left of
            // the stretch adds nothing to the sum.
            if (glm::distance(hit.position, start) < kStandstill && hit.distance < kStandstill) {
                start = corner;
                break;
            }
            start = hit.position;
        }
    }
    return sum;
}

void AIBehaviour::OnDrawGizmosSelected1() {
    if (!aiAgent || !aiAgent->HasPath()) return;
    Ref<LineRenderer> line = Self()->Get<LineRenderer>();
    if (!line) {
        // Added at the first drawing and reused after that, so width and colour are set once.
        line = Self()->Add<LineRenderer>();
        line->Style().width = kPathWidth;
        line->SetColor(kPathColor);
    }
    line->SetPoints(aiAgent->Path().corners);
}

}  // namespace strivix
