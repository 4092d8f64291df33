#pragma once

#include "players/player_base.h"

namespace strivix {

class AIBehaviourV3;
class GamePlayUIController;
class VariableJoystick;

/// The character that the user steers. A teammate carries one too, disabled until control passes to it.
class PlayerControllerV3 final : public PlayerBase {
public:
    GameplayEvent onPerformPlayerPass;    ///< The match controller picks the receiver.
    GameplayEvent onPerformPlayerSwitch;  ///< The match controller picks the teammate.
    GameplayEvent onPassCompletedSuccessfully;
    GameplayEvent onDashEnded;  ///< After a dash only. It hides PlayerBase::onDashEnded, which is raised too.
    GameplayEvent onAcquireBallFromTackleSuccessfully;
    GameplayEvent onAcquireBallFromPressureSuccessfully;

    float stamina = 1;                     ///< The boost's reserve, about 0..1.
    bool allowPlayingWithoutBall = false;  ///< For drills: no assist, and no teammate is sent for the ball.
    bool useAssist = false;                ///< Steers onto a ball that lies close ahead.

    void InitCharacter(bool forceChangeState = true, bool enableAllPowerups = true) override;
    void BeginGame() override;
    void EndGame(bool winState) override;
    void ResetGame() override;
    void AcquireBallForDribble(Ref<Object> target) override;
    void ForceStopPlayerAndReleaseBall() override;
    void OnPowerupActivated(PowerupType type) override;
    void OnPowerupDeactivated(PowerupType type) override;

    /// Replaces its tuning, and the screen's button tuning, with copies raised by these percentages: from `minData`
    /// towards `maxData` if both are given, else from the present values towards fixed limits.
    void ApplyStats(float dashImpact, float shootImpact, float speedImpact,
                    Ref<GamePlayUIController> gamePlayUIController, Shared<PlayerData> maxData = {},
                    Shared<PlayerData> minData = {});

    void StartStaminaRecovery();
    void StopStaminaRecovery();

    /// Whether computer characters plan their way round it.
    void SetBlockerForAI(bool enable);
    void SetNavmeshInfluenceArea(float radius);
    void SetAI(Ref<AIBehaviourV3> ai) {}

    Ref<Object> Arrow() const { return arrow; }
    void SetArrow(Ref<Object> value) { arrow = value; }
    /// Points the arrow the way that the character faces.
    void FixArrowReset();
    void SetAlert(bool status);
    void ForceJoystickRelease() { Joystick_onJoystickAction(false); }

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void UpdateCharacterSpeed() override;
    void OnDashComplete() override;
    void OnTackleEnded() override;
    void OnShootComplete() override;
    void OnPassCompleted() override;
    void OnStunEnded() override { CheckJoystick(); }
    void OnBlockEnded() override;
    void PowerBoostSequenceComplete() override;

    void Joystick_onJoystickAction(bool isPressed);
    void OnGamePlayUIButtonClick(ButtonType type);
    bool IsJoystickHeld() const;
    Vec3 JoystickHeading() const;
    Vec3 WantedHeading();
    void CheckJoystick();
    void ReturnToIdle();

    bool PlaysInATeam();
    void StartIdleTracking();
    void StopIdleTracking();
    void SendAllyForBall();
    std::string playerIdleTween() const { return TimerId("playerIdle"); }

    Routine RecoverStamina();
    void ShowMarkers(bool shown);

    Ref<VariableJoystick> variableJoystick;
    Ref<Object> arrow;
    Ref<Object> m_PlayerAlert;
    Routine co_StaminaRecovery;
};

}  // namespace strivix
