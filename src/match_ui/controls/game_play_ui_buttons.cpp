/*
 * Wires the match buttons to their handlers and ties them to the steered character, whose state
 * changes choose the buttons shown. Follow moves that subscription, and the arrow that goes with
 * it, from one character to the next. In realtime play InitPvpButtons hooks the same handler to an
 * event passed in instead. The start and reset events open and close play through hasGameStarted,
 * which the dash checks at both press and release.
 */
#include "match_ui/controls/game_play_ui_buttons.h"

#include "app/ui/screen_hold.h"
#include "app/utilities/scene_helpers.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "match/data/game_play_button_data.h"
#include "match_ui/controls/pointer_trigger.h"
#include "match_ui/game_play_ui_controller.h"
#include "players/input/gameplay_button.h"
#include "players/input/variable_joystick.h"
#include "players/player_controller_v3.h"

namespace strivix {

namespace {

constexpr float kLockedAlpha = 0.5f;

}  // namespace

ENGINE_COMPONENT(GamePlayUIButtons);

void GamePlayUIButtons::Describe(Description& description) {
    ENGINE_FIELDS(description, shoot, boost, dashTrigger, dash, power, pauseButton, passButton, switchButton,
                  variableJoystick, shootButtonFilledImage, dashButtonArcFilledImage, dashButtonFilledImage,
                  boostButtonFilledImage, powerButtonFilledImage, powerButtonIcon, SPOW, GPOW, TPOW, superShootEnabled,
                  isRealtimePvp, playerArrowTransformPosition, playerCircleSpriteRenderer);
    ENGINE_METHOD(description, OnBoostClick);
}

void GamePlayUIButtons::OnStart() {
    // Shoot, boost and dash act on both the press and the release, while power and pause wait for
    // a whole click.
    shoot->onDown.Add(this, &GamePlayUIButtons::OnShootPointerDown);
    shoot->onUp.Add(this, &GamePlayUIButtons::OnShootPointerUp);
    boost->onDown.Add(this, &GamePlayUIButtons::OnBoostPointerDown);
    boost->onUp.Add(this, &GamePlayUIButtons::OnBoostPointerUp);
    dashTrigger->onDown.Add(this, &GamePlayUIButtons::OnDashPointerDown);
    dashTrigger->onUp.Add(this, &GamePlayUIButtons::OnDashPointerUp);
    power->onClick.Add(this, &GamePlayUIButtons::OnPowerUpClick);
    pauseButton->onClick.Add(this, &GamePlayUIButtons::OnclickPause);
    SwitchPowerup(isRealtimePvp ? PowerupType::SHIELD : currentActivatePowerup);
    // In realtime play no character is followed from here, so the stamina is read from the boost
    // ring, and pass and switch get no callbacks.
    if (isRealtimePvp) return;
    Follow(GeneralUtilities::getActivePlayer());
    InitTeamButtons();
}

void GamePlayUIButtons::InitTeamButtons() {
    const auto pass = [this] {
        // Read anew at each press, so that a change of tuning reaches the button after it was set
        // up.
        passButton->reactiveTime = gamePlayButtonData().passRecoveryTime;
        GamePlayEvents::onGamePlayButtonClick.Raise(ButtonType::Pass);
    };
    const auto switchPlayer = [] { GamePlayEvents::onGamePlayButtonClick.Raise(ButtonType::Switch); };
    passButton->InitButton(gamePlayButtonData().passRecoveryTime, 0, {}, {this, pass});
    switchButton->InitButton(gamePlayButtonData().switchRecoveryTime, 0, {}, switchPlayer);
}

// The controller's instance and its tuning must exist before any button asks for a duration, as
// neither pointer is checked.
const GamePlayButtonData& GamePlayUIButtons::gamePlayButtonData() const {
    return *GamePlayUIController::instance->gamePlayButtonData;
}

void GamePlayUIButtons::ListenToEvents() {
    // Clearing first keeps a repeated call from subscribing twice, which would run each handler
    // twice for one event.
    DisableEvents();
    GamePlayEvents::resetGame.Add(this, &GamePlayUIButtons::ResetGame);
    GamePlayEvents::startGame.Add(this, &GamePlayUIButtons::StartGame);
    GamePlayEvents::onBallRelease.Add(this, &GamePlayUIButtons::BallReleased);
    // DisableEvents has also dropped the character's state handler, and this puts it back.
    Follow(player);
}

void GamePlayUIButtons::DisableEvents() {
    GamePlayEvents::resetGame.RemoveAll(this);
    GamePlayEvents::startGame.RemoveAll(this);
    GamePlayEvents::onBallRelease.RemoveAll(this);
    if (player) player->onPlayerStateChanged.RemoveAll(this);
}

void GamePlayUIButtons::Follow(Ref<PlayerControllerV3> newPlayer) {
    // The old character must lose the handler first, or its states would go on switching the
    // buttons. Following the same character again still ends with one handler.
    if (player) player->onPlayerStateChanged.RemoveAll(this);
    player = newPlayer;
    // With nobody to follow, the arrow and circle found earlier are kept.
    if (!player) return;
    player->onPlayerStateChanged.Add(this, &GamePlayUIButtons::OnPlayerStateChanged);
    FindIndicator();
}

/// Each character that the user can steer has an arrow of its own.
void GamePlayUIButtons::FindIndicator() {
    playerPointArrowParent = player ? player->Self()->FindDescendant(playerArrowTransformPosition)
                                    : Scenes::FindObject(playerArrowTransformPosition);
    const Ref<Object> circle = Scenes::FindObject(playerCircleSpriteRenderer);
    // An arrow or circle that is not found leaves its renderer null.
    playerTransformSpriteRenderer =
        playerPointArrowParent ? playerPointArrowParent->GetInChildren<SpriteRenderer>() : nullptr;
    playerBottomCircleSpriteRenderer = circle ? circle->Get<SpriteRenderer>() : nullptr;
}

void GamePlayUIButtons::InitPvpButtons(CharacterStateEvent& onLocalPlayerStateChanged) {
    onLocalPlayerStateChanged.Add(this, &GamePlayUIButtons::OnPlayerStateChanged);
    // If no character is followed, the arrow is looked up in the whole scene.
    FindIndicator();
}

void GamePlayUIButtons::UpdatePlayer(Ref<PlayerControllerV3> newPlayer, bool shouldShareCoreAbilities,
                                     bool powerupSharingEnabled) {
    // Comes before the resets, since the boost ring is redrawn from the stamina of the character
    // now followed.
    Follow(newPlayer);
    // With both flags true nothing is reset: the ring, the dash's arc and the power-up carry over
    // to the new character.
    if (!shouldShareCoreAbilities) {
        ResetBoostButton();
        ResetDashButton();
    }
    if (!powerupSharingEnabled) ResetPowerupButton();
}

void GamePlayUIButtons::StartGame() {
    hasGameStarted = true;
    ResetPowerupButton();
    passButton->EnableButton(false);
    if (!co_DashCooling.IsRunning()) SetDashInteractable(true);  // Hiding the controls ends a cool-down unfinished.
    KeepBoosting();
}

void GamePlayUIButtons::ResetGame() {
    StopCharging();
    StopDashArc();
    Tweens::Kill(kPowerupRecharge);
    // A dash held through the reset is dropped, because its release finds that play has stopped.
    hasGameStarted = false;
}

void GamePlayUIButtons::SetReady(Ref<Button> button, bool ready) {
    button->SetInteractable(ready);
    // This replaces the alpha of each image found, so a caller that wants one fainter must set it
    // afterwards.
    for (const Ref<Image>& image : button->Self()->GetAllInChildren<Image>()) image->SetAlpha(ready ? 1 : kLockedAlpha);
}

/// A tap in the frame that a cover or a screen's transition begins waits, as leaving the game does, for the screen.
void GamePlayUIButtons::OnclickPause() {
    ScreenHold::WhenFree({this, [] { GamePlayEvents::pauseGame.Raise(); }});
}

void GamePlayUIButtons::simulatePassClick() {
    if (!passButton->IsInteractable()) LogError("Pass button Disabled");
    // The event goes to the button's object and not straight to the callback, so the press takes
    // the way of a touch.
    SendPointerClick(passButton->Self());
}

void GamePlayUIButtons::simulateSwitchClick() {
    if (!switchButton->IsUsable()) return LogError("Switch button Disabled");
    SendPointerClick(switchButton->Self());
}

// Sends only the press; the release is left to simulateShootButtonUp, so the caller decides how
// long the button is held.
void GamePlayUIButtons::simulateShootButtonDown() {
    if (!isShootActive()) LogError("Shoot button Disabled");
    SendPointerDown(shoot->Self());
}

void GamePlayUIButtons::simulateShootButtonUp() {
    if (!isShootActive()) LogError("Shoot button Disabled");
    SendPointerUp(shoot->Self());
}

void GamePlayUIButtons::simulateDashDown() {
    if (!dash->IsEnabled()) LogError("Dash button Disabled");
    SendPointerDown(dash->Self());
}

void GamePlayUIButtons::simulateDashUp() {
    if (!dash->IsEnabled()) LogError("Dash button Disabled");
    SendPointerUp(dash->Self());
}

}  // namespace strivix
