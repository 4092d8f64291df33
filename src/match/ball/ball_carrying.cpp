/*
 * Ties the ball to a carrier's foot, swings it there and lets it go again. Dribble attaches it
 * through StickTo and hands over to looping tweens, and OnRelease frees it through LetGo, which
 * undoes what StickTo set up. The shared state is dribbleRoot, the foot, whose parent is the
 * carrier. While carried, the ball is a kinematic child of the foot without a solid shape, so
 * tweens place it and physics does not; OnLateUpdate then corrects the result against the walls.
 */
#include <algorithm>
#include <iterator>

#include "app/main_application.h"
#include "app/utilities/scene_helpers.h"
#include "app/utilities/x_debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/live_list.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/player_data.h"
#include "match/pitch/wall_boundary.h"
#include "players/player_base.h"
#include "players/player_current_state.h"
#include "services/analytics/i_analytics_controller.h"

namespace strivix {
namespace {

constexpr float kSecondsToFoot = 0.2f;
// Where the ball comes to rest when a dribble ends, as a share of the full swing.
constexpr float kSettledShareOfSwing = 0.25f;
constexpr float kSlowShareOfTopSpeed = 0.5f;

}  // namespace

// ---- Who has it

void BallControllerV2::SetDribbleRoot(Ref<Object> root) {
    Note(Format(" Setting DribbleRoot to <color=orange>{0}</color>", root ? root->Name() : "NULL"));
    dribbleRoot = root;
}

// The carrier is not stored but found as the foot's parent, so it is null as soon as dribbleRoot
// is cleared.
Ref<Object> BallControllerV2::GetBallAcquiredRoot() const {
    return dribbleRoot ? dribbleRoot->Parent() : nullptr;
}

/// Which of the carrier's characters is enabled changes whenever control passes to it or from it.
Ref<PlayerBase> BallControllerV2::Carrier() const {
    const Ref<Object> carrier = GetBallAcquiredRoot();
    return carrier ? GeneralUtilities::getActiveComponent<PlayerBase>(carrier) : nullptr;
}

// Takes the ball's actual parent as the truth and brings dribbleRoot into line with it. A parent
// with any other name than dribbleRootNameGeneral is no foot, and then nothing is changed.
void BallControllerV2::FixCorrectRootReferences() {
    const Ref<Object> parent = Self()->Parent();
    if (!parent || parent->Name() != dribbleRootNameGeneral) {
        return XDebug::LogError(GetDebugTag() + " The ball does not have a parent. Ignoring fix", Mask::Ball);
    }
    if (dribbleRoot != parent) {
        XDebug::LogError(GetDebugTag() + " Dribble root is different than actual root. Fixing this", Mask::Ball);
        if (const Ref<Object> claimant = GetBallAcquiredRoot()) {
            // Must run before SetDribbleRoot, after which the lookup would lead to the new carrier
            // instead of the old claimant.
            for (const Ref<PlayerBase>& character : claimant->GetAll<PlayerBase>()) character->ReleaseBallAsFix();
        }
        SetDribbleRoot(parent);
    }
    IgnoreCollision(true);
}

void BallControllerV2::IgnoreCollision(bool ignore) {
    if (ignore) {
        // Without a carrier behind the root there is nobody to ignore: that is reported, and nothing changes.
        const Ref<Object> carrier = GetBallAcquiredRoot();
        if (!carrier)
            return ReportBrokenFoot(dribbleRoot ? "The dribble root has no parent" : "There is no dribble root");
        Note(" Ignoring Collision for " + carrier->Name());
    }
    // Only one collider is remembered, so the previous one is made solid to the ball again before
    // another takes its place. Otherwise the ball would go on passing through a former carrier's
    // foot.
    if (ignore && currentIgnoredCollider) {
        Note(" UnIgnoring Collision for " + currentIgnoredCollider->Self()->Name());
        IgnoreCollision(currentIgnoredCollider, false);
    }
    if (!IsAcquired()) return;
    const Ref<Collider> foot = dribbleRoot->Get<Collider>();
    if (!foot) return ReportBrokenFoot("The dribble root has no collider");
    IgnoreCollision(foot, ignore);
    if (ignore) currentIgnoredCollider = foot;
}

// Covers each of the ball's colliders, since pairs are ignored one by one.
void BallControllerV2::IgnoreCollision(Ref<Collider> target, bool ignore) {
    if (!target) return;
    for (const Ref<Collider>& own : Self()->GetAll<Collider>()) Physics::IgnorePair(own, target, ignore);
}

void BallControllerV2::ReportBrokenFoot(const std::string& fault) const {
    // Without a hub the report is dropped and play goes on.
    if (IControllerManager* hub = MainApplication::Hub()) {
        hub->getAnalyticsController()->LogCustomException(
            {{"Stacktrace", "BallControllerV2::IgnoreCollision"},
             {"DribbleRoot", dribbleRoot ? dribbleRoot->Name() : "No root"}},
            fault);
    }
}

// ---- Taking and releasing

void BallControllerV2::Dribble(bool enabled, Ref<Object> footPos) {
    // Calls outside a running game are ignored; ResetGame clears this flag.
    if (!hasGameStarted) return;
    Note(enabled ? " Dribble enabled" : " Dribble disabled");
    // Ends the earlier move, which would otherwise pull the ball's position against the new one.
    Tweens::Kill(dribbleTweenId);
    if (enabled) {
        StickTo(footPos);
        dribbleEnabled = true;
        Note(Format(" Ball Start Local Move to <b>{0}</b>",
                    PlayerCurrentState::ConvertVectorToString(kUp * Self()->LocalPosition().y)));
        // The ball first glides to the foot, and the swing starts from there once it has arrived.
        MoveAhead(0, kSecondsToFoot).OnComplete({this, &BallControllerV2::StartSwing});
        return;
    }
    // Switching the dribble off can still hand over a free ball: given a foot, it is attached and
    // settles without swinging.
    if (!IsAcquired() && footPos) StickTo(footPos);
    XDebug::Log("Ball Disabling dribble. Doing final LocalMove", Mask::Ball);
    // With a dribbleDistance of 1.2 the ball stops 0.3 ahead of the foot. Despite its name,
    // pingPongSpeed is used as a duration in seconds.
    if (IsAcquired()) MoveAhead(kSettledShareOfSwing * ballData->dribbleDistance, ballData->pingPongSpeed);
    dribbleEnabled = false;
}

// The root is set first because IgnoreCollision looks up the foot's collider through it.
void BallControllerV2::StickTo(Ref<Object> footPos) {
    SetDribbleRoot(footPos);
    Self()->SetParent(footPos);
    // Only the height jumps, to its fixed value in the world. The distance to the foot is left for
    // a tween to close.
    Self()->SetPosition({Position().x, ballData->ballResetYPosition, Position().z});
    IgnoreCollision(true);
    body->SetKinematic(true);
    solid->SetEnabled(false);
    Tweens::RotateLocal(Self(), {}, kSecondsToFoot);
}

void BallControllerV2::OnRelease(bool forceRelease) {
    Note(Format(" Disabling dribble and releasing ball with ForceRelease: <b>{0}</b>", forceRelease));
    dribbleEnabled = false;
    // Looked up before LetGo, which clears the root that leads to the carrier.
    const Ref<PlayerBase> carrier = Carrier();
    if (!carrier) XDebug::LogError("Error ftching dribble root parent after releasing ball", Mask::Ball);
    XDebug::Log("[Ball]: Ball:: OnRelease", Mask::Ball);
    if (forceRelease && IsAcquired()) Note(" Resetting ball and releasing with force");
    LetGo();
    // With nobody found, the ball is free all the same, but no last player is noted and no impulse
    // is given.
    if (!carrier) return;
    lastPlayerWhoAcquiredBall = carrier;
    if (!forceRelease) return;
    const Vec3 carried = carrier->getCurrentVelocity();
    Note(Format(" Applying force to ball (Reset) <color=orange>{0}</color>",
                PlayerCurrentState::ConvertVectorToString(carried)));
    // A forced release lets the ball run on with the carrier's motion. It has to follow LetGo,
    // which makes the body dynamic again.
    body->AddImpulse(carried);
}

// Also called by ResetBall, whether or not the ball is carried. Collisions are restored while
// dribbleRoot is still set, because the foot is found through it.
void BallControllerV2::LetGo() {
    Tweens::KillOn(Self());
    IgnoreCollision(false);
    SetDribbleRoot(nullptr);
    Note(" Setting parent null");
    Self()->SetParent(nullptr);
    isDribblePaused = false;
    solid->SetEnabled(true);
    body->SetKinematic(false);
}

// ---- At the foot

void BallControllerV2::PauseDribble(bool keepRotation, bool /*detectCollisions*/) {
    if (!IsAcquired()) return;
    Note(" Ball is pausing dribble");
    Tweens::Kill(dribbleTweenId);
    MoveAhead(0, kSecondsToFoot);
    // The endless spin takes the shared id, so that the next kill by that id ends it together with
    // the move.
    if (keepRotation) Spin().SetLoops(Tween::kForever).SetId(dribbleTweenId);
    isDribblePaused = true;
}

void BallControllerV2::ResumeDribble(bool /*detectCollisions*/) {
    if (!IsAcquired()) return;
    isDribblePaused = false;
    // Starts over on the same foot, gliding to it first, rather than picking up the swing where it
    // stopped.
    Dribble(true, dribbleRoot);
}

// All moves along the foot's forward axis go through here and share one id, so a single kill stops
// whichever is running. The present local height is kept.
Tween BallControllerV2::MoveAhead(float distance, float seconds) {
    return Tweens::MoveLocal(Self(), {0, Self()->LocalPosition().y, distance}, seconds).SetId(dribbleTweenId);
}

// One turn about the local x axis, lasting as long as one leg of the swing; 2 cycles make 720
// degrees. The previous turn is killed first, so that two never add up.
Tween BallControllerV2::Spin() {
    spin.Kill();
    const Vec3 degrees = kRight * (360 * ballData->dribbleRotationCycles);
    spin = Tweens::RotateLocal(Self(), degrees, ballData->pingPongSpeed, Turn::LocalAdd);
    return spin.SetEase(ballData->dribbleRotationEase);
}

void BallControllerV2::StartSwing() {
    Note(" Staring loopable dribble motion..");
    // The yoyo carries the ball out and back without end. Each new loop starts a fresh turn, and
    // PaceSwing adjusts the tempo on every update.
    swing = MoveAhead(ballData->dribbleDistance, ballData->pingPongSpeed)
                .SetEase(ballData->pingPongEase)
                .SetLoops(Tween::kForever, Loop::Yoyo)
                .OnLoop({this, &BallControllerV2::Spin})
                .OnUpdate({this, &BallControllerV2::PaceSwing});
    Note(" Staring loopable dribble rotation..");
    // The first leg needs its own turn, as OnLoop fires only once a leg is over.
    Spin();
}

void BallControllerV2::PaceSwing() {
    const Ref<PlayerBase> carrier = Carrier();
    if (!carrier) return;
    const float speed = glm::length(carrier->getCurrentVelocity());
    // With a velocityWithBall of 8, a carrier below 4 counts as slow, and swing and spin take
    // their slow time scales.
    const bool isSlow = speed < kSlowShareOfTopSpeed * carrier->m_PlayerData->velocityWithBall;
    swing.SetTimeScale(isSlow ? ballData->lowDribbleLocomotionScale : 1);
    if (isSlow) spin.SetTimeScale(ballData->lowDribbleRotationTimeScale);
}

void BallControllerV2::OnLateUpdate() {
    if (!IsAcquired()) return;
    // Holds a paused ball exactly at the foot, whatever a tween has done to it in this frame.
    if (isDribblePaused) Self()->SetLocalPosition(kUp * Self()->LocalPosition().y);
    KeepOutOfWalls();
}

/// The foot reaches further than the carrier's body, which is all that a wall stops.
void BallControllerV2::KeepOutOfWalls() {
    const float radius = Self()->Get<SphereCollider>()->Radius();
    const Vec3 reach = Flat(Position() - GetBallAcquiredRoot()->Position());
    // A ball straight above or below the carrier's origin gives no direction to cast along.
    if (Normalized(reach) == Vec3()) return;
    wallColliders.clear();
    for (const Ref<WallBoundary>& wall : LiveList<WallBoundary>::All()) {
        std::ranges::copy(wall->Colliders(), std::back_inserter(wallColliders));
    }
    // Starts above the carrier's origin at the ball's height, so a wall is met from the carrier's
    // side even if the ball is already through it.
    const Ray ray{Position() - reach, Normalized(reach)};
    for (const RayHit& hit :
         Physics::RaycastAll(wallColliders, ray, glm::length(reach) + 2 * radius, {.triggers = false})) {
        // How far the ball sinks into the wall's plane. With a radius of 0.11, a centre 0.05 in
        // front gives 0.06, and one 0.2 behind gives 0.31. The position is read again for each
        // hit, so in a corner the second wall sees the first correction.
        const float depth = radius - glm::dot(Position() - hit.point, hit.normal);
        if (depth > 0) Self()->SetPosition(Position() + hit.normal * depth);
    }
}

}  // namespace strivix
