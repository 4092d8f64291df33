/*
 * Keeps one ball in step between two peers and draws it smoothly. A foot's trigger leads to the
 * player's acquire call; OnBallAcquired then makes the body kinematic, and Render moves it to the
 * holder's foot until a release, a shot, a dash or a reset makes it dynamic again. While the other
 * peer's state would mislead, the network body is switched off, and the routines for a pending
 * claim and for a dash switch it back on. The holder is known both from calls and from net_Holder,
 * so each network tick compares the two and settles a lasting difference.
 */
#include "pvp/match/network_ball.h"

#include "app/utilities/x_debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "match_ui/effects/vfx_controller.h"
#include "match_ui/indicators/object_follower.h"
#include "platform/network/network_body.h"
#include "platform/network/network_object.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/match/network_player.h"
#include "pvp/pvp_utils.h"
#include "pvp/qvd_network_controller.h"

namespace strivix {

namespace {

constexpr std::string_view kFootName = "footPos";

// Where the ball's centre is when it touches the boards.
constexpr float kMinX = -6.8f, kMaxX = 14.8f, kReachZ = 6.4f;

constexpr float kShortestTrailSeconds = 0.5f;
constexpr float kSlowestTrailSpeed = 1;
constexpr float kOwnFlightSeconds = 1.5f;  ///< After a dash, for which the peer without authority trusts its own ball.
constexpr int kTicksToSettle = 30;         ///< Longer than any call is on its way.

}  // namespace

ENGINE_COMPONENT(NetworkBall);

void NetworkBall::Describe(Description& description) {
    ENGINE_FIELDS(description, simRenderer, ballSmoothness, ballRotationSpeed);
}

void NetworkBall::OnCreate() {
    mRigidbody = Self()->Get<RigidBody>();
    networkBody = Self()->Get<platform::NetworkBody>();
    vFXController = simRenderer->Get<VFXController>();
}

void NetworkBall::Spawned() {
    _ngc = Scenes::Find<NetworkGameController>();
    if (!Scenes::Find<QVDNetworkController>(Search::All)) {
        XDebug::LogError("Ball Network Controller is null", Mask::Networking);
    }
    if (vFXController) {
        vFXController->InitVFXPlayer();
    } else {
        XDebug::LogError("Unassigned VFX Controller", Mask::Ball);
    }
    // Detached so that the shown ball does not move along with the simulated one and can ease
    // after it. Despawned therefore has to destroy it separately.
    simRenderer->SetParent(nullptr);
    if (!_ngc) return XDebug::LogError("Ball Network Game Controller is null", Mask::Networking);
    if (_ngc->ballObjectFollower) {
        _ngc->ballObjectFollower->SetFollowerObject(simRenderer);
    } else {
        XDebug::LogWarning("Created SIM ball renderer, without shadow", Mask::Ball);
    }
    // Reported last, since this report may be the one that sets the match up, and by then the
    // follower has its target.
    _ngc->AcknowledgePlayerSpawning(GetNetworkObject(), true);
}

void NetworkBall::Despawned() {
    if (simRenderer) simRenderer->Destroy();
    if (_ngc && _ngc->ballObjectFollower) _ngc->ballObjectFollower->Self()->SetActive(false);
}

void NetworkBall::Render() {
    // Counts down before it is used: a holder who sets it to 16 between two frames gets 15 frames
    // in which the shown ball sticks to the foot, and easing resumes on the 16th.
    skipProxySync = std::max(skipProxySync - 1, 0);
    // On both peers, so that it is at the foot that each player sees. A shot's wind-up draws it in by itself.
    if (dribblePlayer && !(dribblePlayer->IsLocal() && dribblePlayer->IsShooting())) {
        SetNetworkPosition(dribblePlayer->getTargetPositionForDribble());
    }
    MoveShownBall();
}

void NetworkBall::MoveShownBall() {
    // A share of 1 puts the shown ball exactly on the simulated one. Otherwise, at 60 frames a
    // second and a smoothness of 10, it covers a sixth of the gap in a frame, so a gap of 0.6
    // shrinks to 0.5.
    const float share = dribblePlayer && skipProxySync > 0 ? 1 : Time::Delta() * ballSmoothness;
    simRenderer->SetPosition(Lerp(simRenderer->Position(), Position(), share));
    if (!dribblePlayer) return simRenderer->SetRotation(Self()->Rotation());
    const float degrees = dribblePlayer->getNetworkVelocityMagnitude() * ballRotationSpeed;
    // The turn is about the holder's right-hand axis and adds to the rotation already shown, so a
    // speed of 5 with a factor of 7 rolls it 35 degrees further. Normalizing keeps rounding errors
    // from building up in the quaternion.
    simRenderer->SetRotation(
        glm::normalize(AngleAxis(degrees, dribblePlayer->Self()->Right()) * simRenderer->Rotation()));
}

// ---- Who holds it

void NetworkBall::OnTriggerEnter(Ref<Collider> other) {
    if (!IsSpawned() || other->Self()->Name() != kFootName) return;
    // Any foot ends the time in which this peer trusts its own ball after a dash, even one that
    // then fails to take the ball. The routine is stopped first, or it would switch the network
    // body on again later.
    if (ballSynchAfterDashCheck.IsRunning()) {
        ballSynchAfterDashCheck.Stop();
        SetNetworkRigidBody(true, "OnTriggerEnter");
    }
    const Ref<NetworkPlayer> player = other->Self()->GetInParent<NetworkPlayer>();
    if (!player || player->IsPerformingDash()) return;
    if (player == dribblePlayer) {
        return XDebug::Log(GetDebugTag() + " + Collided with same player again.. Do nothing", Mask::Ball);
    }
    if (dribblePlayer && dribblePlayer->IsShieldActivated()) return;
    if (player->CanCaptureTheBall()) player->RPC_AcquireBall();
}

void NetworkBall::OnBallAcquired(Ref<NetworkPlayer> player) {
    XDebug::Log(GetDebugTag() + "Held by " + player->GetDebugTag(), Mask::Ball);
    dribblePlayer = player;
    net_Holder.Set(player->Player());
    skipProxySync = SKIP_INTERPOLATION_AUTHORITY;
    mRigidbody->SetKinematic(true);
    net_ShootVFX.Set(kNoTrail);  // The shooter, who would end the trail, is losing authority.
    player->SetFootCollision(false, false);
    if (const auto rival = _ngc->getOtherPlayer(player)) rival->SetFootCollision(true, true);
}

// Also works without a holder: it then clears net_Holder and makes the body dynamic, and no feet
// are touched. The holder is emptied before the feet are switched back on, and forceRelease is
// merely logged.
void NetworkBall::OnRelease(bool forceRelease) {
    XDebug::Log(
        Format("{0} Disabling dribble and releasing ball with ForceRelease: <b>{1}</b>", GetDebugTag(), forceRelease),
        Mask::Ball);
    net_Holder.Set(platform::kNoPlayer);
    if (const Ref<NetworkPlayer> holder = std::exchange(dribblePlayer, {})) {
        holder->SetFootCollision(true, true);
        if (const auto rival = _ngc->getOtherPlayer(holder)) rival->SetFootCollision(true, true);
    }
    mRigidbody->SetKinematic(false);
}

void NetworkBall::CheckForBallStateAcquire_Network() {
    GetNetworkObject()->RequestAuthority();
    // A newer claim replaces the wait of an older one, so at most one is running. SettleWhoHoldsIt
    // and OnShotElsewhere both read authorityWait to leave a pending claim alone.
    authorityWait.Stop();
    authorityWait = StartRoutine(WaitForAuthority());
}

Routine NetworkBall::WaitForAuthority() {
    SetNetworkRigidBody(false, "CheckForBallStateAcquire_Network");
    while (!HasAuthority()) co_await NextFrame();
    SetNetworkRigidBody(true, "CheckForBallStateAcquire_Network");
    if (dribblePlayer) {
        mRigidbody->SetKinematic(true);
    } else {
        XDebug::LogWarning(GetDebugTag() + " + No acquired???", Mask::Ball);
    }
}

/// Calls that cross on the way can leave each peer with another holder, or with one who has left. A lasting dispute is
/// settled by the authority's view, in which only its own character can hold the ball.
void NetworkBall::SettleWhoHoldsIt() {
    const Ref<NetworkPlayer> named = _ngc ? _ngc->getFromPlayerRef(net_Holder.Get()) : nullptr;
    // On the authority the named player must be the local one, on the other peer the remote one.
    // If a peer without authority finds its own character named, nobody is rightful, and after 30
    // ticks in a row the ball is let go.
    const Ref<NetworkPlayer> rightful = named && named->IsLocal() == HasAuthority() ? named : nullptr;
    const bool agreed = rightful == dribblePlayer && mRigidbody->IsKinematic() == bool(rightful);
    ticksInDispute = agreed || authorityWait.IsRunning() ? 0 : ticksInDispute + 1;
    if (ticksInDispute < kTicksToSettle) return;
    // Goes through the holder if there is one. With no holder on either side but a body that is
    // still kinematic, OnRelease alone makes it dynamic again.
    dribblePlayer ? dribblePlayer->ReleaseBall(false) : OnRelease(false);
    if (rightful) OnBallAcquired(rightful);
}

// ---- Flight

void NetworkBall::Shoot(Vec3 force, bool normalShoot) {
    if (!HasAuthority())
        return XDebug::Log(GetDebugTag() + " Skip shoot on ball due NOT HasStateAuthority", Mask::Ball);
    // Has to come before the impulse, because a kinematic body does not respond to forces.
    mRigidbody->SetKinematic(false);
    networkBody->Reset();
    mRigidbody->AddImpulse(force);
    shotWatch.Stop();
    shotWatch = StartRoutine(WatchShotDieDown());
    onShoot.Raise(normalShoot, true);
    net_ShootVFX.Set(normalShoot ? kNormalTrail : kPowerTrail);
    RPC_SimulateShootOnRemotePlayer();
}

Routine NetworkBall::WatchShotDieDown() {
    // The wait gives even a weak shot half a second of trail. After that the trail lasts for as
    // long as the ball moves faster than 1 unit a second.
    co_await Seconds(kShortestTrailSeconds);
    while (glm::length(mRigidbody->Velocity()) > kSlowestTrailSpeed) co_await NextFrame();
    if (!HasAuthority()) co_return;  // The trail may be the rival's by now.
    onResetVFX.Raise();
    net_ShootVFX.Set(kNoTrail);
}

/// A claim of this peer's that crossed the shot reaches the other one after it, and stands on both.
void NetworkBall::OnShotElsewhere() {
    // Does nothing on the authority, which has applied the shot itself, nor during a pending
    // claim, which outlasts the shot.
    if (!HasAuthority() && !authorityWait.IsRunning()) OnRelease(false);
}

void NetworkBall::ShowTrail() {
    using enum VFXController::VFX_Enum;
    if (!vFXController) return;
    if (net_ShootVFX.Get() == kNoTrail) return vFXController->ResetVFX();
    XDebug::Log(Format("{0} Playing VFX on ball with VFX: {1}", GetDebugTag(), net_ShootVFX.Get()), Mask::Ball);
    vFXController->PlayVFX(net_ShootVFX.Get() == kPowerTrail ? POWER_SHOOT : NORMAL_SHOOT, true);
}

void NetworkBall::ProcessNetworkBallForceWithDash(Vec3 force) {
    if (dribblePlayer) dribblePlayer->RPC_StunWithBallFetchDash();
    RPC_ApplyForce(force);
}

void NetworkBall::OnDashImpact(Vec3 force) {
    // The impulse is applied on both sides of this choice. Without authority, the network body is
    // off for 1.5 seconds, so that the other peer's state does not pull the ball back; a second
    // dash restarts that time. With authority, a holder has to let go first, or Render would keep
    // returning the ball to the foot.
    if (!HasAuthority()) {
        ballSynchAfterDashCheck.Stop();
        ballSynchAfterDashCheck = StartRoutine(checkForBallSyncAfterDash());
    } else if (dribblePlayer) {
        XDebug::Log(" [Network][Ball][Force]: Was performing shoot but ball seems to be acquired, releasing explicitly",
                    Mask::Ball);
        dribblePlayer->ReleaseBall(false);
    }
    mRigidbody->SetKinematic(false);
    mRigidbody->AddImpulse(force);
}

Routine NetworkBall::checkForBallSyncAfterDash() {
    SetNetworkRigidBody(false, "RPC_ApplyForce");
    co_await Seconds(kOwnFlightSeconds);
    SetNetworkRigidBody(true, "checkForBallSyncAfterDash");
}

Vec3 NetworkBall::getPredictedPositionOfBall(float time) const {
    // Straight-line motion, with no drag, gravity or bounce. A held ball follows its holder, so
    // the holder's motion counts: from x = 2 at 3 units a second, half a second gives 3.5.
    if (dribblePlayer) return dribblePlayer->Position() + dribblePlayer->getCurrentVelocity() * time;
    return mRigidbody->Position() + mRigidbody->Velocity() * time;
}

// ---- Placing it

Vec3 NetworkBall::WithinLines(Vec3 position) {
    // Height is left alone. A position of (16, 0.5, -7) becomes (14.8, 0.5, -6.4).
    return {std::clamp(position.x, kMinX, kMaxX), position.y, std::clamp(position.z, -kReachZ, kReachZ)};
}

void NetworkBall::SetNetworkPosition(Vec3 position) {
    networkBody->Teleport(position);
}

void NetworkBall::ResetBall(Ref<Object> reference) {
    const Vec3 spot = reference->Position();
    XDebug::Log(Format("{0} Reset Ball Position to ({1}, {2}, {3})", GetDebugTag(), spot.x, spot.y, spot.z),
                Mask::Ball);
    // Released before it is moved, since Render would draw a held ball back to the foot.
    if (dribblePlayer) dribblePlayer->ReleaseBall(false);
    mRigidbody->SetKinematic(false);
    networkBody->Teleport(reference->Position(), reference->Rotation());
    networkBody->Reset();
    SetNetworkRigidBody(true, "ResetBall");
    // Skips the easing, or the shown ball would glide across the pitch to the spot.
    simRenderer->SetPosition(Position());
}

void NetworkBall::SetNetworkRigidBody(bool enabled, std::string_view tag) {
    if (networkBody->IsEnabled() == enabled) return;
    XDebug::Log(
        Format("{0} SetNetworkRigidBody Enabled: <color=orange>{1}</color> in {2}", GetDebugTag(), enabled, tag),
        Mask::Ball);
    networkBody->SetEnabled(enabled);
}

void NetworkBall::SetPhysicCollision(bool enable, const std::string& tag) {
    for (const Ref<Collider>& collider : Self()->GetAll<Collider>()) {
        if (collider->IsTrigger()) continue;
        if (collider->IsEnabled() != enable) {
            XDebug::Log(Format("{0}SetPhysicCollision {1} in {2}", GetDebugTag(), enable, tag), Mask::Ball);
            collider->SetEnabled(enable);
        }
        // Ends at the first collider that is not a trigger, whether or not it had to be switched;
        // further solid ones would keep their state.
        return;
    }
}

// ---- The referee's calls, which travel with the ball because both peers have it

void NetworkBall::OnGameTime(float timePos) {
    if (_ngc) _ngc->SyncGameTimer(timePos);
}

void NetworkBall::OnGoal(const std::string& goalName) {
    if (_ngc) _ngc->OnGoal_network(goalName);
}

/// Names the player whose state of the ball counts, with a star when that is the local peer.
std::string NetworkBall::GetDebugTag() const {
    return Format("<color=#aaaaff>[OWNED BY {0}{1}]</color> ", PVPUtils::GetDebugNetMode(GetNetworkObject()),
                  HasAuthority() ? "*" : "");
}

}  // namespace strivix
