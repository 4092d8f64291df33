// The drills that count what a character does with the ball. Only scenes and templates name them.

#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball_controller_v2.h"
#include "match/tutorial/tutorial_controller.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

// Seconds for which a pass is left to roll before it counts.
constexpr float kPassDelay = 0.5f;
constexpr float kLastPassDelay = 0.75f;

/// Counts one character's passes. The teammate has its own, since control moves to it.
class TutorialPassController final : public Component {
    void Describe(Description& description) override { ENGINE_FIELDS(description, playerControllerV3); }

    void OnStart() override {
        tutorialController = Scenes::Find<TutorialController>();
        if (!tutorialController || tutorialController->Mode() != TutorialMode::Pass) return;
        playerControllerV3->onPassCompletedSuccessfully.Add(this, [this] { StartRoutine(CountPass()); });
    }

    Routine CountPass() {
        co_await Seconds(tutorialController->StepsLeft() == 1 ? kLastPassDelay : kPassDelay);
        tutorialController->CompletePlayerStep();
    }

    Ref<PlayerControllerV3> playerControllerV3;
    Ref<TutorialController> tutorialController;
};

void OnBallWon(TutorialController& tutorial) {
    tutorial.CompletePlayerStep();
    tutorial.ToggleAllowedMovementAreaContainer(false);
    tutorial.Restart(false);
}

/// Counts each time that one of the user's side takes the ball.
class TutorialPressureController final : public Component {
    void Describe(Description& description) override { ENGINE_FIELDS(description, tutorialController); }

    void OnStart() override {
        for (const Ref<PlayerControllerV3>& character : Scenes::FindAll<PlayerControllerV3>()) {
            character->onAcquireBallFromPressureSuccessfully.Add(this, [this] { OnBallWon(*tutorialController); });
        }
    }

    Ref<TutorialController> tutorialController;
};

/// Counts each tackle that takes the ball, and each dash that leaves it free.
class TutorialTackleController final : public Component {
    void Describe(Description& description) override {
        ENGINE_FIELDS(description, tutorialController, ballControllerV2);
    }

    void OnStart() override {
        for (const Ref<PlayerControllerV3>& character : Scenes::FindAll<PlayerControllerV3>()) {
            character->onAcquireBallFromTackleSuccessfully.Add(this, &TutorialTackleController::CompleteTackleStep);
            character->onDashEnded.Add(this, &TutorialTackleController::OnDashEnded);
        }
    }

    void OnDashEnded() {
        if (!ballControllerV2->IsAcquired()) CompleteTackleStep();
    }

    void CompleteTackleStep() { OnBallWon(*tutorialController); }

    Ref<TutorialController> tutorialController;
    Ref<BallControllerV2> ballControllerV2;
};

}  // namespace

ENGINE_COMPONENT(TutorialPassController);
ENGINE_COMPONENT(TutorialPressureController);
ENGINE_COMPONENT(TutorialTackleController);

}  // namespace strivix
