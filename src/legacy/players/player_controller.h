#pragma once

#include "app/common.h"
#include "engine/physics/contact.h"
#include "players/game_play_enums.h"

namespace strivix {

struct PlayerData;
class VariableJoystick;

/// The first user's character: it runs with the joystick, dribbles the first ball when it bumps into it with the
/// joystick held, glides to a stop when the joystick is let go, and answers the shoot, dash and boost buttons. Its
/// state is whatever the bus's last state change carried, whoever raised it.
class PlayerController final : public Component, public ContactListener {
public:
    Shared<PlayerData> playerData;
    Ref<VariableJoystick> variableJoystick;
    Ref<Animator> animator;
    Ref<Object> footPos;  ///< Handed to the ball to dribble in front of.

    /// One step along its forward axis.
    void MoveCharacter(float speed);
    void StopPlayer();
    /// Ends the dash's root motion.
    void OffRootMotion();

    float Speed() const { return mSpeed; }
    float BoostMultiplier() const { return mBoostMultiplier; }
    bool PlayerHasBall() const { return mPlayerHasBall; }
    PlayerState State() const { return mPlayerState; }
    bool IsStopping() const { return co_StopPlayer.IsRunning(); }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnContactEnter(const Contact& contact) override;

    void Joystick_onJoystickAction(bool isPressed);
    void Shoot(ShotType type);
    void OnGamePlayUIButtonClick(ButtonType type);
    void OnBoostStatusChange(bool status, bool completed);
    void OnPlayerStateChanged(PlayerState tPlayerState);

    bool JoystickHeld() const;
    float Cap() const;
    Routine StopRoutine();

    float mSpeed = 0;
    float mBoostMultiplier = 1;
    Routine co_StopPlayer;
    bool mPlayerHasBall = false;
    PlayerState mPlayerState = PlayerState::IDLE;
    Ref<RigidBody> rb;
};

}  // namespace strivix
