/*
 * Decides which match buttons are on screen and on which side they lie. Each state change of the
 * steered character picks one of two layouts, with or without the ball, and the level narrows it:
 * a pending drill hides what it does not teach, and a one-against-one level has no pass or switch.
 * The tutorial can also set the buttons directly, and such a choice lasts until the next state
 * change that touches the same button.
 */
#include "app/utilities/x_debug.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "match/data/level_data.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/controls/pointer_trigger.h"
#include "players/input/gameplay_button.h"
#include "players/input/variable_joystick.h"

namespace strivix {

using enum TutorialMode;

namespace {

void Show(Ref<Component> control, bool shown) {
    control->Self()->SetActive(shown);
}

bool IsAnyOf(TutorialMode drill, std::initializer_list<TutorialMode> drills) {
    return std::ranges::count(drills, drill) > 0;
}

}  // namespace

void GamePlayUIButtons::SetGameplayLevelType(Shared<Level> currentLevel) {
    level = currentLevel;
    // A null level is allowed: IsDrill and HasTeammates are then both false, so shoot and dash are
    // offered but pass and switch are not.
    if (!level) XDebug::Log("GamePlay Mode set to NULL", Mask::Game);
    OnPlayerStateChanged(PlayerState::IDLE);
}

void GamePlayUIButtons::OnPlayerStateChanged(PlayerState state) {
    using enum PlayerState;
    // A state not listed here counts as being without the ball.
    const bool withBall =
        state == DRIBBLING || state == SHOOTING || state == IDLE_WITH_BALL || state == POWER_BOOSTER_REST_WITH_BALL;
    withBall ? ShowButtonsWithBall() : ShowButtonsWithoutBall();
    if (state != SHOOTING) ShowIndicator(1);
}

void GamePlayUIButtons::ShowButtonsWithBall() {
    XDebug::Log("Enabling shoot button", Mask::UI);
    Show(dash, false);
    // A half-filled arc goes with the button, so that the next hold starts from zero.
    StopDashArc();
    // In a pending Pass drill, for example, shoot is hidden, while pass still shows if the level
    // has teammates.
    const bool mayShoot = !IsDrill({Pass, Tackle, Pressure, SwitchPlayers});
    Show(shoot, mayShoot);
    if (mayShoot) OnButtonVisibilityEnabled.Raise();
    if (HasTeammates()) {
        passButton->ResetButton(false);
        OnButtonVisibilityEnabled.Raise();
    }
    Show(passButton, HasTeammates());
    Show(switchButton, false);
}

void GamePlayUIButtons::ShowButtonsWithoutBall() {
    Show(shoot, false);
    const bool mayDash = !IsDrill({Dribble, Sprint, Pass, Shoot, Pressure});
    Show(dash, mayDash);
    // In these drills the pass and switch buttons keep the visibility that they had.
    if (!mayDash) return;
    if (!dash->IsPressed()) dashButtonArcFilledImage->SetFillAmount(0);  // Working the stick must not spoil a hold.
    Show(passButton, false);
    Show(switchButton, HasTeammates());
}

bool GamePlayUIButtons::IsDrill(std::initializer_list<TutorialMode> drills) const {
    // Once the tutorial is no longer pending the limits lift, even though the level still carries
    // its drill.
    return level && TutorialManager::IsPending() && IsAnyOf(level->tutorialMode, drills);
}

bool GamePlayUIButtons::HasTeammates() const {
    return level && level->levelType != LevelType::ONE_VS_ONE;
}

/// A step that the table does not know leaves the controls as they are.
void GamePlayUIButtons::SetTutorialButtonVisibility(TutorialMode tutorialMode) {
    if (std::ranges::count(EnumValues<TutorialMode>(), tutorialMode) == 0) return;
    // Tackle, for example, leaves boost and dash on and hides power, pass and switch. The shoot
    // button is not touched here.
    Show(boost, IsAnyOf(tutorialMode, {Sprint, Tackle, Pressure, SwitchPlayers}));
    Show(dash, IsAnyOf(tutorialMode, {Tackle, SwitchPlayers}));
    Show(power, tutorialMode == Shoot);
    Show(passButton, tutorialMode == Pass);
    Show(switchButton, tutorialMode == SwitchPlayers);
}

void GamePlayUIButtons::SetPassButtonVisibility(bool visible) {
    Show(passButton, visible);
}

void GamePlayUIButtons::SetPowerupsButtonVisibility(bool visible) {
    Show(power, visible);
}

void GamePlayUIButtons::DisableDashButton() {
    Show(dash, false);
}

void GamePlayUIButtons::DisablePauseButton() {
    Show(pauseButton, false);
}

bool GamePlayUIButtons::isShootActive() const {
    return shoot->Self()->IsActiveInScene();
}

void GamePlayUIButtons::InvertControls(bool bol) {
    const bool isInverted = !bol;
    // The loop below flips whatever it finds, so a second pass for the same side would undo the
    // positions while the anchors stayed.
    if (isInverted == variableJoystick->mirrorJoystick()) return;
    const Vec2 corner{isInverted ? 0 : 1, 0};
    for (const Ref<Component>& control :
         std::vector<Ref<Component>>{shoot, boost, dash, power, passButton, switchButton}) {
        const Ref<Widget> widget = control->Self()->Get<Widget>();
        const Vec2 position = widget->AnchoredPosition();
        widget->SetAnchors(corner, corner);
        // The offset is measured from the new corner: a button at -120 from the right edge goes to
        // 120 from the left, at the same height.
        widget->SetAnchoredPosition({-position.x, position.y});
    }
    variableJoystick->SetInverted(isInverted);
}

}  // namespace strivix
