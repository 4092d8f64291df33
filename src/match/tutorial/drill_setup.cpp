// How TutorialController sets each drill out.

#include <array>

#include "app/localisation/translate.h"
#include "app/ui/widgets/sprite_effects.h"
#include "engine/animation/animator.h"
#include "match/tutorial/drills/checkpoints_controller.h"
#include "match/tutorial/drills/tutorial_goal_controller.h"
#include "match/tutorial/hud_hand_cursor.h"
#include "match/tutorial/tutorial_controller.h"
#include "match/tutorial/tutorial_hud_controller.h"
#include "match_ui/camera/camera_shake.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "players/player_controller_v3.h"

namespace strivix {

using enum TutorialMode;

namespace {

/// In the order of the modes.
constexpr std::array tutorialTitlesLocalizationKeys{"move_tutorial",  "run_tutorial",    "pass_tutorial",
                                                    "shoot_tutorial", "tackle_tutorial", "pressure_tutorial",
                                                    "switch_tutorial"};

}  // namespace

// The hand appears when a button becomes visible and goes away on a button click, a shot or a
// change of boost. The events' arguments are dropped, so any of those inputs hides it, not just
// the button being taught.
void TutorialController::ListenToButtons() {
    gamePlayUIButtons->OnButtonVisibilityEnabled.Add(this, &TutorialController::ShowButtonHandCursor);
    GamePlayEvents::onGamePlayButtonClick.Add(this, [this](ButtonType) { DisableButtonHandCursor(); });
    GamePlayEvents::onBoostStatusChange.Add(this, [this](bool, bool) { DisableButtonHandCursor(); });
    GamePlayEvents::onShootButtonClick.Add(this, [this](ShotType) { DisableButtonHandCursor(); });
}

void TutorialController::InitializeTutorialElements() {
    const auto position = static_cast<size_t>(Mode());
    // The course drills share group 0. Every other drill uses the group one below its mode's
    // number, so Pass, mode 2, uses group 1.
    const Ref<Object> group = tutorials.at(IsOnCourse() ? 0 : position - 1);
    for (const Ref<Object>& each : tutorials) each->SetActive(each == group);
    playerSprintBar->SetActive(Mode() != Dribble);
    ballShadow->SetActive(!IsOnCourse());
    // Both hands are hidden before SetUpDrill runs, because that call shows again the ones the
    // drill needs. Hiding them afterwards would undo it.
    handJoystickCursor->Self()->SetActive(false);
    DisableButtonHandCursor();
    // The mode's number is the index, so a new or moved mode needs the same change in the table of
    // titles. A number beyond the table throws.
    tutorialHUDController->SetTutorialTitle(Translate(tutorialTitlesLocalizationKeys.at(position)));
    SetUpDrill();
}

// Where a drill teaches a button, the hand gets its target before the drill is laid out, since
// ShowButtonHandCursor shows nothing without one. Dribble and Pressure set no target.
void TutorialController::SetUpDrill() {
    const auto pointAt = [this](Ref<Object> button) { handButtonCursor->SetReferenceTransform(button); };
    switch (Mode()) {
        case Dribble: return InitializeMoveTutorial();
        case Sprint: pointAt(sprintButtonTransform); return InitializeMoveTutorial();
        case Pass: pointAt(passButtonTransform); return SetPassElementsPositions();
        case Shoot: pointAt(shootButtonTransform); return PlaceShot();
        case Tackle: pointAt(dashButtonTransform); return EnableNextDefenseTutorialStep();
        case Pressure: return EnableNextDefenseTutorialStep();
        case SwitchPlayers:
            pointAt(switchButtonTransform);
            EnableNextSwitchTutorialStep();
            // Shown here because EnableNextSwitchTutorialStep only moves the ball and the player.
            return ShowButtonHandCursor();
    }
}

void TutorialController::InitializeMoveTutorial() {
    // Both runners start from zero, in line with the checkpoint and arrow 0 chosen below.
    currentTutorialPlayerStepsCompleted = currentTutorialRivalStepsCompleted = 0;
    gamePlayUIButtons->ResetBoostButton();
    // Switches the checkpoint colliders on again, which a finished run has left off, and moves the
    // ball to the first path point.
    checkpointsController->InitializeCheckpointsQueue();
    tutorialHUDController->InitializeProgressBars();
    checkpointsController->EnableNextCheckpoint(0);
    checkpointsController->MoveGuideArrow(0);
    playerTransform->SetPosition(Places().playerTransform);
    playerTransform->Get<Animator>()->SetTrigger(PlayerBase::idleState);

    handJoystickCursor->Self()->SetActive(true);
    handJoystickCursor->InitializeCursor();
    handJoystickCursor->StartHorizontalMovement();
    // Sprint teaches a button besides the joystick; Dribble has only the joystick hand.
    if (Mode() == Sprint) ShowButtonHandCursor();
}

void TutorialController::SetPassElementsPositions() {
    DisableButtonHandCursor();
    PlaceBallAndPlayer(Places());
}

void TutorialController::EnableNextShootTutorialStep() {
    // With no steps left there is no further shot, and the count of completed steps would no
    // longer name a place to put it.
    if (StepsLeft() <= 0) return;
    PlaceShot();
    // While this is set, TutorialGoalController neither times a shot nor restarts after a goal, so
    // it must be cleared for each new attempt.
    tutorialGoalController->hasPlayerExitedArea = false;
    cameraTransform->GetInChildren<CameraShake>()->ResetCameraRotation();
    // The previous shot switched this area off.
    ToggleShootAllowedMovementAreaContainer(true);
    DisableButtonHandCursor();
    // The narrative belongs to the last shot: with three steps in all, it shows when two are done.
    if (StepsLeft() == 1) ShowNarrative();
}

void TutorialController::PlaceShot() {
    // The number of completed steps is the index, so the first shot uses entry 0 and a missed shot
    // is set up again from the same entry.
    const ElementsTransform& places = Places(currentTutorialPlayerStepsCompleted);
    cameraTransform->SetPosition(places.cameraTransform);
    PlaceBallAndPlayer(places);
    movementAreaTransform->SetPosition(places.allowedMovementAreaTransform.at(0));
}

// Unlike the shooting and switching drills, this asks for Places() without a step count, so
// progress does not move the starting spots.
void TutorialController::EnableNextDefenseTutorialStep() {
    PlaceBallAndPlayer(Places());
    if (Mode() == Tackle) ShowButtonHandCursor();
}

void TutorialController::EnableNextSwitchTutorialStep() {
    // The check comes before the lookup, so a finished drill leaves everybody where they are.
    if (StepsLeft() > 0) PlaceBallAndPlayer(Places(currentTutorialPlayerStepsCompleted));
}

void TutorialController::PlaceBallAndPlayer(const ElementsTransform& places) {
    ballTransform->SetPosition(places.ballTransform);
    playerTransform->SetPosition(places.playerTransform);
}

void TutorialController::SetPlayerRotation() {
    // Turns the character about the vertical axis alone.
    playerTransform->SetRotation(AngleAxis(Places().playerRotationEuler, kUp));
    playerTransform->Get<PlayerControllerV3>()->FixArrowReset();
}

void TutorialController::ToggleGoalsColliders() {
    // The goal colliders are on in the shooting drill and off in the others, so this has to be
    // called again if the mode changes.
    goalLeftCollider->SetEnabled(Mode() == Shoot);
    goalRightCollider->SetEnabled(Mode() == Shoot);
}

// Covers the areas of the switching drill; the shooting drill has one collider of its own, handled
// below.
void TutorialController::ToggleAllowedMovementAreaContainer(bool enable) {
    for (const Ref<Collider>& area : switchTutorialAreaColliders) area->SetEnabled(enable);
}

void TutorialController::ToggleShootAllowedMovementAreaContainer(bool enable) {
    shootTutorialAreaCollider->SetEnabled(enable);
}

/// The buttons move when the screen changes shape, and when mirrored controls are applied.
void TutorialController::OnUpdate() {
    if (handButtonCursor->IsLive()) handButtonCursor->RepositionSprite();
}

void TutorialController::ShowButtonHandCursor() {
    // In a drill that has set no target, a button becoming visible therefore brings up no hand.
    if (handButtonCursor->ReferenceTransform()) handButtonCursor->Self()->SetActive(true);
}

void TutorialController::DisableButtonHandCursor() {
    handButtonCursor->Self()->SetActive(false);
}

}  // namespace strivix
