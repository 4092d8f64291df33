#pragma once

#include "engine/physics/contact.h"
#include "platform/network/network_behaviour.h"
#include "players/game_play_events.h"

namespace strivix {

namespace platform {
class NetworkBody;
}  // namespace platform

class NetworkGameController;
class NetworkPlayer;
class VFXController;

/// The ball of an online match. Both peers simulate it, and the one whose character touched it last has authority and
/// steers the other's. What is drawn is a separate object that eases after it, which hides the corrections.
class NetworkBall final : public platform::NetworkBehaviour, public ContactListener {
public:
    static constexpr int SKIP_INTERPOLATION_AUTHORITY = 16;

    GameplayEventTwoBoolean onShoot;  ///< (normalShoot, isPlayer), on the authority.
    GameplayEvent onResetVFX;

    // Their order is part of the protocol: see Constants::PVP_NET_VERSION. The last three are open to either peer,
    // since authority may be on its way from one to the other.
    platform::RemoteCall<Vec3, bool> RPC_Shoot{this, {this, &NetworkBall::Shoot}, platform::CallFrom::Authority};
    platform::RemoteCall<> RPC_SimulateShootOnRemotePlayer{
        this, {this, &NetworkBall::OnShotElsewhere}, platform::CallFrom::Authority};
    platform::RemoteCall<Vec3> RPC_ApplyForce{this, {this, &NetworkBall::OnDashImpact}};
    platform::RemoteCall<float> RPC_UpdateGameTime{this, {this, &NetworkBall::OnGameTime}};
    platform::RemoteCall<std::string> RPC_UpdateGoalScore{this, {this, &NetworkBall::OnGoal}};

    int skipProxySync = 0;  ///< Frames for which the shown ball still sticks to a new holder's foot.

    /// A holder's foot reaches into the boards and the goals, and the ball must not: from there it would never come
    /// back, or never cross the line.
    static Vec3 WithinLines(Vec3 position);

    bool IsLocalControlled() const { return HasAuthority(); }
    /// Its holder, as this peer sees it.
    Ref<NetworkPlayer> DribblePlayer() const { return dribblePlayer; }
    Vec3 Position() const { return Self()->Position(); }
    Vec3 getPredictedPositionOfBall(float time) const;

    void OnBallAcquired(Ref<NetworkPlayer> player);
    void OnRelease(bool forceRelease);
    /// Asks for authority, and ignores the other peer's ball until it has come.
    void CheckForBallStateAcquire_Network();
    /// Floors its holder, shielded or not, and knocks it on.
    void ProcessNetworkBallForceWithDash(Vec3 force);
    void SetNetworkPosition(Vec3 position);
    void ResetBall(Ref<Object> reference);
    /// Whether the other peer's state places it here.
    void SetNetworkRigidBody(bool enabled, std::string_view tag);
    /// Switches its solid collider, which the triggers of the feet and goals do not need.
    void SetPhysicCollision(bool enable, const std::string& tag);
    std::string GetDebugTag() const;

    void Describe(Description& description) override;

private:
    enum Trail { kNoTrail, kNormalTrail, kPowerTrail };

    void OnCreate() override;
    void Spawned() override;
    void Despawned() override;
    void OnNetworkTick() override { SettleWhoHoldsIt(); }
    void Render() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void Shoot(Vec3 force, bool normalShoot);
    Routine WatchShotDieDown();
    void OnShotElsewhere();
    void OnDashImpact(Vec3 force);
    Routine checkForBallSyncAfterDash();
    Routine WaitForAuthority();
    void SettleWhoHoldsIt();
    void OnGameTime(float timePos);
    void OnGoal(const std::string& goalName);
    void ShowTrail();
    void MoveShownBall();

    platform::Networked<int> net_ShootVFX{this, "net_ShootVFX", {this, &NetworkBall::ShowTrail}};
    /// The player whose character holds it on the authority, or none.
    platform::Networked<platform::PlayerNumber> net_Holder{this, "net_Holder"};

    Ref<Object> simRenderer;      ///< The shown ball. It leaves this object when that is spawned.
    float ballSmoothness = 10;    ///< The share of the remaining way that the shown ball covers in a second.
    float ballRotationSpeed = 7;  ///< Degrees a frame, for each unit of its holder's speed.

    Ref<NetworkGameController> _ngc;
    Ref<RigidBody> mRigidbody;
    Ref<platform::NetworkBody> networkBody;
    Ref<VFXController> vFXController;
    Ref<NetworkPlayer> dribblePlayer;
    Routine shotWatch, ballSynchAfterDashCheck, authorityWait;
    int ticksInDispute = 0;
};

}  // namespace strivix
