/*
 * Wraps the steps of a guidance in analytics. Advance and StopCurrentFTUE report the step being
 * left before the base class moves on, because ReportStep reads whatever currentFtue and the
 * step's clock hold at that moment. Complete reports the last step first, then the whole duration,
 * and then destroys the object.
 */
#include "economy/club/reported_narrative.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

constexpr char kTutorialVersion[] = "1.0.0";
constexpr float kFadeSeconds = 0.2f;

Ref<AnalyticsDataController> Analytics() {
    return MainApplication::Hub()->getAnalyticsDataController();
}

// Cuts off the fraction: 3.9 seconds are reported as 3.
int SecondsSince(float time) {
    return static_cast<int>(Time::Now() - time);
}

}  // namespace

void ReportedNarrative::Begin(Action showFirstStep) {
    // Runs when the fade ends, so the total that Complete reports leaves the fade out.
    const auto start = [this, showFirstStep] {
        startTime = Time::Now();
        Analytics()->LogTutorial("TutorialStarted", tutorialId, kTutorialVersion);
        showFirstStep();
    };
    // Touches are taken before the fade starts, so nothing behind can be tapped while it plays.
    bg->SetTakesTouches(true);
    fade.Kill();
    fade = Tweens::Fade(Self()->Get<CanvasGroup>(), 1, kFadeSeconds).OnComplete({this, start});
}

void ReportedNarrative::Advance(Ref<CanvasReorder> step) {
    ReportStep();
    if (step) return ShowStep(step);
    NarrativeBase::StopCurrentFTUE();  // With nothing lifted, the backdrop would strand the player.
}

void ReportedNarrative::StopCurrentFTUE() {
    ReportStep();
    NarrativeBase::StopCurrentFTUE();
}

void ReportedNarrative::Complete() {
    StopCurrentFTUE();
    Analytics()->LogTutorial("TutorialCompleted", tutorialId, kTutorialVersion, SecondsSince(startTime));
    Self()->Destroy();
}

int ReportedNarrative::TappedStep() const {
    const bool waitsForTap = currentFtue && currentFtue->IsLive() && currentFtue->IsNextByClick;
    return waitsForTap && Input::Get().PointerWentDown() ? StepNumber(*currentFtue) : 0;
}

void ReportedNarrative::ReportStep() const {
    // Without a current step, as when the guidance ends before its first, there is nothing to
    // report.
    if (!currentFtue) return;
    Analytics()->LogTutorialStepCompleted(tutorialId, kTutorialVersion, SecondsSince(stepStartTime), stepCounter,
                                          currentFtue->message.key);
}

}  // namespace strivix
