/*
 * Holds the triggers that fail or restart a drill: cones, the area to stay in and the zone beyond
 * the pitch. Each filters what touched it by tag, component or mode, then hands the outcome to
 * TutorialController.
 */
#include "match/tutorial/drills/drill_limits.h"

#include "app/constants.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball_controller_v2.h"
#include "match/tutorial/tutorial_controller.h"

namespace strivix {

using enum TutorialFailureCause;

ENGINE_COMPONENT(TrainingConeController);
ENGINE_COMPONENT(MovementAreaController);
ENGINE_COMPONENT(OutsideBoundsAreaController);

void TrainingConeController::OnStart() {
    tutorialController = Scenes::Find<TutorialController>();
}

void TrainingConeController::OnTriggerEnter(Ref<Collider> other) {
    // The controller is looked up in the scene, so where none is found a cone does nothing.
    if (tutorialController && other->Self()->Tag() == "Player") tutorialController->Lose(HitCones);
}

void MovementAreaController::Describe(Description& description) {
    ENGINE_FIELDS(description, tutorialController);
}

void MovementAreaController::OnTriggerExit(Ref<Collider> other) {
    const bool isUsers = other->Self()->Tag() == "Player";
    if (!isUsers && other->Self()->Tag() != Constants::IT_RIVAL_TAG) return;
    TutorialController& tutorial = *tutorialController;
    // Leaving the area after the last step must not restart a finished drill.
    if (tutorial.StepsLeft() <= 0) return;

    if (tutorial.Mode() == TutorialMode::SwitchPlayers) tutorial.ToggleAllowedMovementAreaContainer(false);
    // Raised before the restart, so TutorialGoalController has marked the exit and stopped its
    // shot timer by then.
    if (isUsers) OnPlayerExitedArea.Raise();
    // Only the user's exit carries a cause; the rival's restarts the drill without one.
    tutorial.Restart(tutorial.Mode() == TutorialMode::Pass,
                     isUsers ? std::optional(PlayerOutsideLimits) : std::nullopt);
}

void OutsideBoundsAreaController::Describe(Description& description) {
    ENGINE_FIELDS(description, tutorialController);
}

void OutsideBoundsAreaController::OnTriggerEnter(Ref<Collider> other) {
    if (other->IsTrigger()) return;  // The ball's reach comes in with it: one ball out is one retry.
    const Ref<BallControllerV2> ball = other->Self()->Get<BallControllerV2>();
    if (!ball || ball->IsAcquired() || tutorialController->Mode() != TutorialMode::Pass) return;
    tutorialController->Restart(true, BallOutsideLimits);
}

}  // namespace strivix
