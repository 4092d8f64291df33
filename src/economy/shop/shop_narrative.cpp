/*
 * Leads the player through the shop tutorial step by step and reports its progress. Steps change
 * through two static events or, where a step allows it, by a click. Reaching End reports
 * completion, sets the player's flag and destroys the object.
 */
#include "economy/shop/shop_narrative.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/records/strivix_player_data.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "match/tutorial/tutorial_manager.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

constexpr char kTutorialId[] = "Shop";
constexpr char kTutorialVersion[] = "1.0.0";
constexpr float kFadeSeconds = 0.2f;

Ref<AnalyticsDataController> Analytics() {
    return MainApplication::Hub()->getAnalyticsDataController();
}
int SecondsSince(float time) {
    // The cast drops the fraction, so 7.9 seconds are reported as 7.
    return static_cast<int>(Time::Now() - time);
}

}  // namespace

ENGINE_COMPONENT(ShopNarrative);

void ShopNarrative::OnStart() {
    // Finish sets this flag. A player who has it gets neither the fade nor a start report.
    if (MainApplication::Hub()->getCurrentPlayerData()->shopftue) return Self()->Destroy();
    if (const Ref<CanvasGroup> canvasGroup = Self()->Get<CanvasGroup>()) {
        // The start is reported when the fade completes, so the fade is not counted in the
        // tutorial's total time.
        fade = Tweens::Fade(canvasGroup, 1, kFadeSeconds).OnComplete({this, &ShopNarrative::ReportStart});
    }
}

void ShopNarrative::OnEnable() {
    // The events are static and outlive this object, so OnDisable has to remove both handlers.
    OnShowFTUEStep.Add(this, &ShopNarrative::ShowFTUE);
    OnHideFTUEStep.Add(this, &ShopNarrative::StopCurrentFTUE);
}

void ShopNarrative::OnDisable() {
    OnShowFTUEStep.RemoveAll(this);
    OnHideFTUEStep.RemoveAll(this);
    // Stops a fade still under way, whose completion would otherwise report a start for a disabled
    // object.
    fade.Kill();
}

void ShopNarrative::OnUpdate() {
    if (!Input::Get().PointerWentDown() || !currentFtue || !currentFtue->IsLive() || !currentFtue->IsNextByClick)
        return;
    // Read once, before either call changes the current step, so one click advances by one step at
    // most. Steps other than Start and Reward do not move on by click.
    const auto step = static_cast<ShopFTUE>(currentFtue->shopFTUE);
    if (step == ShopFTUE::Start) ShowFTUE(ShopFTUE::SilverChest);
    if (step == ShopFTUE::Reward) ShowFTUE(ShopFTUE::End);
}

void ShopNarrative::ShowFTUE(ShopFTUE fTUEID) {
    // Has to come before ShowStep, as it reports the step being left from currentFtue. For the
    // first step there is none, and nothing is sent.
    ReportStep();
    ShowStep(FindStep(fTUEID));
    if (fTUEID == ShopFTUE::End) Finish();
}

void ShopNarrative::StopCurrentFTUE() {
    ReportStep();
    NarrativeBase::StopCurrentFTUE();
}

void ShopNarrative::ReportStart() {
    startTime = Time::Now();
    Analytics()->LogTutorial("TutorialStarted", kTutorialId, kTutorialVersion);
}

void ShopNarrative::ReportStep() const {
    if (!currentFtue) return;
    Analytics()->LogTutorialStepCompleted(kTutorialId, kTutorialVersion, SecondsSince(stepStartTime), stepCounter,
                                          currentFtue->message.key);
}

void ShopNarrative::Finish() {
    Analytics()->LogTutorial("TutorialCompleted", kTutorialId, kTutorialVersion, SecondsSince(startTime));
    // The manager may be absent. The flag on the player's record is set either way.
    if (const Ref<TutorialManager> tutorials = TutorialManager::instance) {
        tutorials->MarkTutorialAsCompleted(TutorialManager::TutorialIds::SHOP_FREE_LOOTBOX);
    }
    MainApplication::Hub()->getCurrentPlayerData()->shopftue = true;
    Self()->Destroy();
}

}  // namespace strivix
