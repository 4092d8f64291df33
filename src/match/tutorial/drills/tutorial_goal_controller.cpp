#include "match/tutorial/drills/tutorial_goal_controller.h"

#include "engine/scene/description.h"
#include "match/tutorial/drills/drill_limits.h"
#include "match/tutorial/tutorial_controller.h"
#include "players/game_play_events.h"

namespace strivix {
namespace {

constexpr float kSecondsToScore = 2.5f;

}  // namespace

ENGINE_COMPONENT(TutorialGoalController);

void TutorialGoalController::Describe(Description& description) {
    ENGINE_FIELDS(description, tutorialController, movementAreaController);
}

void TutorialGoalController::OnStart() {
    GamePlayEvents::onShoot.Add(this, [this](Vec3, bool, bool) { OnShoot(); });
    GamePlayEvents::onPlayerGoal.Add(this, [this](int, int) { OnPlayerGoal(); });
    movementAreaController->OnPlayerExitedArea.Add(this, &TutorialGoalController::OnPlayerExitedArea);
}

/// Once the ball is away the shooting zone goes dark; the area around it still keeps the user in.
void TutorialGoalController::OnShoot() {
    tutorialController->ToggleShootAllowedMovementAreaContainer(false);
    // Only the latest shot is timed: an earlier shot's check, left running, would restart the drill while this ball
    // may still be on its way in.
    CheckGoalCoroutine.Stop();
    if (!hasPlayerExitedArea) CheckGoalCoroutine = StartRoutine(CheckGoal());
}

Routine TutorialGoalController::CheckGoal() {
    co_await Seconds(kSecondsToScore);
    tutorialController->Restart(true, TutorialFailureCause::BallNotReachingGoal);
}

void TutorialGoalController::OnPlayerGoal() {
    CheckGoalCoroutine.Stop();
    tutorialController->CompletePlayerStep();
    // Leaving the area has already put everybody back.
    if (!hasPlayerExitedArea) tutorialController->Restart(true);
}

void TutorialGoalController::OnPlayerExitedArea() {
    hasPlayerExitedArea = true;
    tutorialController->DisableButtonHandCursor();
    CheckGoalCoroutine.Stop();
}

}  // namespace strivix
