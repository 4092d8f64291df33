/*
 * Shows the drill's title and fills one gauge for each completed step. InitializeProgressBars
 * empties the gauges and lays them out; once OnStart has subscribed, step n from the tutorial
 * controller starts a routine that fills gauge n.
 */
#include "match/tutorial/tutorial_hud_controller.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "match/tutorial/tutorial_controller.h"

namespace strivix {
namespace {

constexpr float FOUR_PROGRESS_BARS_BG_WIDTH = 1150;
constexpr float THREE_PROGRESS_BARS_BG_WIDTH = 975;
// About twenty frames fill a gauge, roughly a third of a second at 60 frames a second.
constexpr float kFillPerFrame = 0.05f;

/// Not a tween: the last step ends the drill, and that kills them all.
Routine Fill(Ref<Image> gauge) {
    while (gauge->FillAmount() < 1) {
        gauge->SetFillAmount(gauge->FillAmount() + kFillPerFrame);
        co_await NextFrame();
    }
}

}  // namespace

ENGINE_COMPONENT(TutorialHUDController);

void TutorialHUDController::Describe(Description& description) {
    ENGINE_FIELDS(description, tutorialTitle, progressBars, extraProgressBarContainer, progressBarContainerBgRT,
                  tutorialController);
}

void TutorialHUDController::OnStart() {
    tutorialController->OnTutorialStepCompleted.Add(this, &TutorialHUDController::OnTutorialStepCompleted);
}

void TutorialHUDController::OnDisable() {
    // The controller may already be gone when this is disabled.
    if (tutorialController) tutorialController->OnTutorialStepCompleted.RemoveAll(this);
}

void TutorialHUDController::InitializeProgressBars() {
    for (const Ref<Image>& gauge : progressBars) gauge->SetFillAmount(0);
    // The two course drills get four gauges and the wider background, the others three.
    const bool hasFour = tutorialController->IsOnCourse();
    extraProgressBarContainer->SetActive(hasFour);
    const float width = hasFour ? FOUR_PROGRESS_BARS_BG_WIDTH : THREE_PROGRESS_BARS_BG_WIDTH;
    progressBarContainerBgRT->SetSize({width, progressBarContainerBgRT->Size().y});
}

void TutorialHUDController::SetTutorialTitle(const std::string& title) {
    tutorialTitle->SetText(title);
}

void TutorialHUDController::OnTutorialStepCompleted(int tutorialStepsCompleted) {
    // Counts start at 1, so step 1 fills element 0; a step beyond the last gauge fills nothing.
    if (tutorialStepsCompleted <= std::ssize(progressBars))
        StartRoutine(Fill(progressBars[tutorialStepsCompleted - 1]));
}

}  // namespace strivix
