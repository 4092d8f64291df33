/*
 * Equips a character with its powerups, turns requests to use them into events, and carries out
 * the teleport. ActivatePowerup only checks and announces a request; the shield and the goalkeeper
 * start in methods of their own. The powerups report back through OnPowerupActivated and
 * OnPowerupDeactivated, which pass the news on. A teleport is prepared over several frames with
 * the ball frozen, and EndTeleport or AbandonTeleport has to unfreeze it.
 */
#include "app/utilities/x_debug.h"
#include "engine/physics/collider.h"
#include "match/ball/ball_controller_v2.h"
#include "players/character_rules.h"
#include "players/player_base.h"
#include "players/powerups/goal_keeper_powerup.h"
#include "players/powerups/shield_powerup.h"
#include "players/powerups/teleport_powerup.h"

namespace strivix {

using enum PlayerState;
using enum PowerupType;

namespace {

constexpr float kDropAhead = 1.2f;     ///< Dribble distances ahead of the foot, where a teleport leaves the ball.
constexpr float kSunkenHeight = 0.3f;  ///< A character lower than this is still in the ground.

}  // namespace

void PlayerBase::SetAllPowerups(bool status) {
    useTeleportPowerup = useShieldPowerup = useGoalkeeperPowerup = status;
    // Has to come before the fields are refilled or emptied, because the handlers are found
    // through them. It also keeps a repeated call from listening twice, should Provide hand back
    // the same powerup.
    DisableListeningToPowerups();
    if (status) {
        teleportPowerup = Powerup::Provide<TeleportPowerup>(Self(), 0.5f, 0.5f);
        shieldPowerup = Powerup::Provide<ShieldPowerup>(Self(), CharacterRules::kShieldLasts);
        goalKeeperPowerup = Powerup::Provide<GoalKeeperPowerup>(Self(), CharacterRules::kGoalkeeperLasts);
        ListenToPowerups();
    } else {
        // Powerups() builds its list from the three fields, so they are emptied only after this
        // loop.
        for (const Ref<Powerup>& powerup : Powerups()) powerup->Destroy();
        teleportPowerup = {};
        shieldPowerup = {};
        goalKeeperPowerup = {};
    }
}

std::vector<Ref<Powerup>> PlayerBase::Powerups() const {
    std::vector<Ref<Powerup>> powerups{teleportPowerup, shieldPowerup, goalKeeperPowerup};
    // Slots without a powerup are dropped, so the loops over this list need no check of their own.
    std::erase(powerups, nullptr);
    return powerups;
}

void PlayerBase::ListenToPowerups() {
    for (const Ref<Powerup>& powerup : Powerups()) {
        powerup->onPowerupActivated.Add(this, &PlayerBase::OnPowerupActivated);
        powerup->onPowerupDeactivated.Add(this, &PlayerBase::OnPowerupDeactivated);
    }
}

void PlayerBase::DisableListeningToPowerups() {
    for (const Ref<Powerup>& powerup : Powerups()) {
        powerup->onPowerupActivated.RemoveAll(this);
        powerup->onPowerupDeactivated.RemoveAll(this);
    }
}

void PlayerBase::ActivatePowerup(PowerupType powerupType, bool isAttacking) {
    if (!hasGameStarted || IsIn(POWERUP, TACKLE)) return;
    XDebug::Log("[Network][Powerup][GK] Applying Powerup", Mask::Networking);
    // Recorded before the use flags are looked at, so it names the last request that got this far,
    // even one that raises no event.
    lastAppliedPowerup = powerupType;
    if (powerupType == TELEPORT && useTeleportPowerup) {
        if (IsBoosting()) ForceStopBoost();
        // Set before the event, so that its handlers can already read it. OnPowerupDeactivated
        // clears it.
        isAttackingForTeleport = isAttacking;
        activateTeleportPowerup.Raise();
    } else if (powerupType == SHIELD && useShieldPowerup) {
        activateShieldPowerup.Raise();
    } else if (powerupType == GOALKEEPER && useGoalkeeperPowerup) {
        XDebug::Log(Format("{0}_{1} [Network][Powerup][GK] Activating event", Name(), InstanceId()), Mask::Networking);
        activateGoalkeeperPowerup.Raise();
    }
}

void PlayerBase::ActivateShield() {
    if (shieldPowerup) shieldPowerup->Activate();
}

bool PlayerBase::IsShieldActivated() const {
    return shieldPowerup && shieldPowerup->IsActivated();
}

void PlayerBase::ActivateGoalkeeper(IControllerManager* controllerManager, Ref<AI_Level_Structure> opponentStructure) {
    if (goalKeeperPowerup) goalKeeperPowerup->Activate(controllerManager, opponentStructure, true);
}

void PlayerBase::EnableAndActivatePowerup(PowerupType powerupType, IControllerManager* controllerManager,
                                          float powerupTime, Ref<Object> holder,
                                          Ref<AI_Level_Structure> levelStructure) {
    if (powerupType != GOALKEEPER) return;
    useGoalkeeperPowerup = true;
    if (!goalKeeperPowerup) goalKeeperPowerup = holder->Add<GoalKeeperPowerup>();
    // Both times are set before Activate, so that the start already goes by them.
    goalKeeperPowerup->duration = powerupTime;
    goalKeeperPowerup->warmupTime = 0;
    goalKeeperPowerup->Activate(controllerManager, levelStructure, false);
    goalKeeperPowerup->Prolong();  // He may be there already.
}

void PlayerBase::OnPowerupActivated(PowerupType powerupType) {
    switch (powerupType) {
        case GOALKEEPER: return onGoalkeeperActivated.Raise();
        case SHIELD: return onShieldActivated.Raise();
        // The state changes first, so listeners to the event find the character already in
        // POWERUP.
        case TELEPORT: ChangePlayerState(POWERUP); return onTeleportActivated.Raise();
    }
}

void PlayerBase::OnPowerupDeactivated(PowerupType powerupType) {
    switch (powerupType) {
        case GOALKEEPER: onGoalkeeperDeactivated.Raise(); break;
        case SHIELD: onShieldDeactivated.Raise(); break;
        case TELEPORT: EndTeleport(); break;
    }
    isAttackingForTeleport = false;
}

void PlayerBase::Teleport(Ref<PlayerBase> opponent, bool isAttacking) {
    // An earlier preparation is stopped, or the two would take turns at moving and freezing the
    // same ball.
    _teleportExecution.Stop();
    _teleportExecution = StartRoutine(PrepareTeleport(opponent, isAttacking));
}

/// Both characters run it. The attacker's component then moves the two.
Routine PlayerBase::PrepareTeleport(Ref<PlayerBase> opponent, bool isAttacking) {
    StopForTeleport();
    ChangePlayerState(POWERUP);
    co_await EndOfFrame();
    if (HasBall()) {
        // A tween still running on the ball could pull it away from the spot where DropBallAhead
        // puts it.
        Tweens::KillOn(Ball()->Self());
        co_await EndOfFrame();
        DropBallAhead();
        co_await EndOfFrame();
    }
    // From here on the ball stays frozen after the routine ends, until EndTeleport.
    // AbandonTeleport covers only a routine that is still running.
    Ball()->Freeze(true);
    co_await EndOfFrame();
    // Only the attacker starts a powerup. The other character has none running to announce it, so
    // it reports the activation itself. The attacker remembers its opponent in order to end the
    // teleport for both.
    if (isAttacking) {
        teleportPowerup->Activate(this, opponent);
        opponentForTeleport = opponent;
    } else {
        OnPowerupActivated(TELEPORT);
    }
}

void PlayerBase::StopForTeleport() {
    if (IsBoosting()) ForceStopBoost();
    if (IsPerformingDash()) ForceStopDash();
    if (IsTackling()) ForceStopTackle();
    StopKicking();
    ForceStopStun();
    // Asked last, so that a rest brought on by stopping the boost would be ended too.
    if (IsRestingAfterBoost()) ForceStopBoostRest();
}

void PlayerBase::DropBallAhead() {
    const Ref<Object> object = ball->Self();
    // With a dribble distance of 0.5 the ball lands 0.6 ahead of the foot. It keeps its own
    // height, and WithinBoards has the last word on the spot.
    const Vec3 spot = m_FootPos->Position() + m_FootPos->Forward() * kDropAhead * ball->ballData->dribbleDistance;
    object->SetPosition(WithinBoards({spot.x, object->Position().y, spot.z}));
    ReleaseBall(false);
}

void PlayerBase::EndTeleport() {
    ChangePlayerState(IDLE);
    // The field is emptied before the call, so two characters that name each other cannot end each
    // other's teleport without end.
    if (const Ref<PlayerBase> other = std::exchange(opponentForTeleport, {})) other->OnPowerupDeactivated(TELEPORT);
    onTeleportDeactivated.Raise();
    Ball()->Freeze(false);
    // Body and foot are separate colliders, and each has to meet the ball again.
    ball->IgnoreCollision(Self()->Get<Collider>(), false);
    ball->IgnoreCollision(m_FootPos->Get<Collider>(), false);
    if (const Vec3 at = Position(); at.y < kSunkenHeight) Self()->SetPosition({at.x, kGroundHeight, at.z});
}

/// Stops a teleport that is still being prepared, and so would never release the ball that it froze.
void PlayerBase::AbandonTeleport() {
    // Once the preparation has run to its end, unfreezing the ball is left to EndTeleport.
    if (!_teleportExecution.IsRunning()) return;
    _teleportExecution.Stop();
    Ball()->Freeze(false);
}

}  // namespace strivix
