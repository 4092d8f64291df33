#pragma once

#include "app/common.h"
#include "players/game_play_events.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace strivix {

class GameplayButton;
class PlayerControllerV3;
class PointerTrigger;
class VariableJoystick;
enum class TutorialMode;
struct GamePlayButtonData;
struct Level;

/// The on-screen controls of a match. They turn touches into GamePlayEvents, and show the buttons that suit the
/// character's state, the level and the drill. Each button's section has a file of its own.
class GamePlayUIButtons final : public Component {
public:
    /// Raised when the shoot or the pass button is shown.
    Event<> OnButtonVisibilityEnabled;

    // ---- The match

    /// An online match has no level.
    void SetGameplayLevelType(Shared<Level> currentLevel);
    /// Follows the local character of an online match.
    void InitPvpButtons(CharacterStateEvent& onLocalPlayerStateChanged);
    void UpdatePlayer(Ref<PlayerControllerV3> newPlayer, bool shouldShareCoreAbilities, bool powerupSharingEnabled);
    /// Harmless when it is listening already.
    void ListenToEvents();
    void DisableEvents();
    void StartGame();
    void ResetGame();
    void OnclickPause();

    // ---- What is shown, and where

    void OnPlayerStateChanged(PlayerState state);
    void SetTutorialButtonVisibility(TutorialMode tutorialMode);
    void SetPassButtonVisibility(bool visible);
    void SetPowerupsButtonVisibility(bool visible);
    void DisablePassButton() { SetPassButtonVisibility(false); }
    void DisableDashButton();
    void DisablePauseButton();
    bool isShootActive() const;
    /// False mirrors the layout and true restores it.
    void InvertControls(bool bol);
    Ref<VariableJoystick> getVariableJoystick() const { return variableJoystick; }

    // ---- Shoot: a tap, or a hold that charges

    void OnShootPointerDown();
    void OnShootPointerUp();
    void BallReleased(bool isReleased);
    /// From now on every shot is a normal one.
    void DisablePowershootMechanism();

    // ---- Dash: a tap tackles, a hold dashes

    void OnDashPointerDown();
    void OnDashPointerUp();
    void ResetDashButton();

    // ---- Boost: held, it spends stamina

    void OnBoostPointerDown();
    void OnBoostPointerUp();
    void OnBoostClick();
    void StartBoostRecovery();
    void StopBoostRecovery();
    void ResetBoostButton();

    // ---- Powerup: it recharges, fires, and draws the next

    void OnPowerUpClick();
    void ResetPowerupButton();
    void SwitchPowerup();
    void SwitchPowerup(PowerupType powerupType);

    // ---- The developer's keys

    void simulatePassClick();
    void simulateSwitchClick();
    void simulateShootButtonDown();
    void simulateShootButtonUp();
    void simulateDashDown();
    void simulateDashUp();

    void Describe(Description& description) override;

private:
    static constexpr char kPowerupRecharge[] = "powerupRecharge";

    void OnEnable() override { ListenToEvents(); }
    void OnStart() override;
    void OnDisable() override { DisableEvents(); }

    const GamePlayButtonData& gamePlayButtonData() const;
    void Follow(Ref<PlayerControllerV3> newPlayer);
    void FindIndicator();
    void InitTeamButtons();
    /// Locks a button and dims all its images, or undoes that.
    static void SetReady(Ref<Button> button, bool ready);
    Routine FillOver(Ref<Image> image, float seconds);

    void ShowButtonsWithBall();
    void ShowButtonsWithoutBall();
    bool IsDrill(std::initializer_list<TutorialMode> drills) const;
    bool HasTeammates() const;

    Routine ShootButtonFiller();
    bool CanCharge() const;
    void StopCharging();
    void ShowCharge(float fill, Color color);
    void ShowIndicator(float length);
    ShotType ChargedShot() const;

    void OnDashClick();
    Routine DashCooling(float duration);
    void SetDashInteractable(bool status);
    void StopDashArc();

    Routine BoostUtilization();
    Routine BoostRecovery();
    Routine BoostCooling();
    void StopBoostRoutines();
    void KeepBoosting();
    float Stamina() const;
    void SetStamina(float stamina);

    Ref<PointerTrigger> shoot, boost, dashTrigger;
    Ref<Button> dash, power, pauseButton;
    Ref<GameplayButton> passButton, switchButton;
    Ref<VariableJoystick> variableJoystick;
    Ref<Image> shootButtonFilledImage;    ///< The shot's charge.
    Ref<Image> dashButtonArcFilledImage;  ///< The hold that makes a dash.
    Ref<Image> dashButtonFilledImage;     ///< The cool-down.
    Ref<Image> boostButtonFilledImage;    ///< The stamina.
    Ref<Image> powerButtonFilledImage;    ///< The recharge.
    Ref<Image> powerButtonIcon;
    Picture SPOW, GPOW, TPOW;
    bool superShootEnabled = false;
    bool isRealtimePvp = false;

    // The arrow and the circle under the user's character, which show the charge too. Any may be absent.
    std::string playerArrowTransformPosition;  ///< The names of their objects.
    std::string playerCircleSpriteRenderer;
    Ref<Object> playerPointArrowParent;
    Ref<SpriteRenderer> playerTransformSpriteRenderer;
    Ref<SpriteRenderer> playerBottomCircleSpriteRenderer;

    Ref<PlayerControllerV3> player;
    Shared<Level> level;
    bool hasGameStarted = false;
    float startTime = 0;  ///< Of the press on the shoot button.
    bool dashPointerWasPressedInActiveState = false;
    bool boostHeld = false;  ///< A finger is on the boost button.
    PowerupType currentActivatePowerup = PowerupType::TELEPORT;
    Routine co_ShootButtonFiller, co_DashCooling, co_BoostUtilization, co_BoostRecovery;
};

}  // namespace strivix
