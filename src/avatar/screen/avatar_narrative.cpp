/*
 * Runs the avatar screen's guidance as a chain of steps whose starting point depends on the phase
 * in the save. Init fades the guidance in and Begin shows the phase's first step; later steps come
 * from taps or from other classes through the static events. The step being left is logged before
 * it is replaced or hidden.
 */
#include "avatar/screen/avatar_narrative.h"

#include "app/main_application.h"
#include "app/records/strivix_player_data.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "match/tutorial/tutorial_manager.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

constexpr char kTutorialId[] = "Avatar";
constexpr char kTutorialVersion[] = "1.0.0";
constexpr float kFadeSeconds = 0.2f;

AnalyticsDataController& Analytics() {
    return *MainApplication::Hub()->getAnalyticsDataController();
}

const StrivixPlayerData& Save() {
    return *MainApplication::Hub()->getCurrentPlayerData();
}

int WholeSecondsSince(float time) {
    // The cast drops the fraction, so 2.9 seconds are logged as 2.
    return static_cast<int>(Time::Now() - time);
}

AvatarFTUE FirstStepOf(int phase) {
    if (phase == AvatarNarrative::kEquipPhase) return AvatarFTUE::FTUE_EQUIP_1;
    return phase == AvatarNarrative::kUpgradePhase ? AvatarFTUE::FTUE_UPGRADE_1 : AvatarFTUE::FTUE_UPGRADE_7;
}

// Steps of successive phases are neighbours in the enum, so a tap must stop here: one past
// FTUE_EQUIP_6 is already FTUE_UPGRADE_1.
bool EndsItsPhase(AvatarFTUE step) {
    return step == AvatarFTUE::FTUE_EQUIP_6 || step == AvatarFTUE::FTUE_UPGRADE_6 || step == AvatarFTUE::FTUE_UPGRADE_9;
}

}  // namespace

ENGINE_COMPONENT(AvatarNarrative);

void AvatarNarrative::OnEnable() {
    skipButton->SetOnClick({this, &AvatarNarrative::OnSkipButton});
    OnShowFTUEStep.Add(this, &AvatarNarrative::ShowFTUE);
    OnHideFTUEStep.Add(this, &AvatarNarrative::StopCurrentFTUE);
}

void AvatarNarrative::OnDisable() {
    OnShowFTUEStep.RemoveAll(this);
    OnHideFTUEStep.RemoveAll(this);
}

void AvatarNarrative::Init() {
    skipButton->Self()->SetActive(false);
    if (Save().avatarftue) return Self()->Destroy();
    // Calls the base directly, since the override would log the stale step and, in the phase after
    // the store, a completed tutorial.
    NarrativeBase::StopCurrentFTUE();  // A visit that ended in the store left its step showing.
    Tweens::Fade(Self()->Get<CanvasGroup>(), 1, kFadeSeconds).OnComplete({this, &AvatarNarrative::Begin});
}

void AvatarNarrative::Begin() {
    // The fade reports back later, by which time the guidance may have been removed.
    if (!IsLive()) return;
    startTime = Time::Now();
    Analytics().LogTutorial("TutorialStarted", kTutorialId, kTutorialVersion);
    ShowFTUE(FirstStepOf(Save().avatarftueIndex));
}

void AvatarNarrative::OnUpdate() {
    // Only steps marked for it advance by a tap anywhere; the others wait for an event.
    if (!currentFtue || !currentFtue->IsLive() || !currentFtue->IsNextByClick || !Input::Get().PointerWentDown())
        return;
    if (!EndsItsPhase(AvatarFTUE{currentFtue->avatarFTUE})) ShowFTUE(AvatarFTUE{currentFtue->avatarFTUE + 1});
}

void AvatarNarrative::ShowFTUE(AvatarFTUE id) {
    // Reads `currentFtue`, so it has to come before ShowStep moves on to another step.
    LogStep();
    ShowStep(FindStep(id));
    if (id != AvatarFTUE::END) return;
    LogCompleted();
    if (TutorialManager::instance)
        TutorialManager::instance->MarkTutorialAsCompleted(TutorialManager::TutorialIds::AVATAR_EQUIP);
    // END can also close a phase while more guidance is to come, so the object goes only once the
    // save marks all of it as done.
    if (Save().avatarftue) Self()->Destroy();
}

void AvatarNarrative::StopCurrentFTUE() {
    LogStep();
    // In the last phase, hiding the step counts as completion, even if END is never shown.
    if (Save().avatarftueIndex == kAfterStorePhase) LogCompleted();
    NarrativeBase::StopCurrentFTUE();
}

void AvatarNarrative::OnSkipButton() {
    if (Save().avatarftueIndex != kEquipPhase) return AvatarSkipped.Raise(kUpgradePhase);
    AvatarSkipped.Raise(kEquipPhase);
    // The button is hidden only on a skip of the equip phase; the later phases return above.
    skipButton->Self()->SetActive(false);
}

void AvatarNarrative::LogStep() const {
    if (!currentFtue) return;
    Analytics().LogTutorialStepCompleted(kTutorialId, kTutorialVersion, WholeSecondsSince(stepStartTime), stepCounter,
                                         currentFtue->message.key);
}

void AvatarNarrative::LogCompleted() const {
    Analytics().LogTutorial("TutorialCompleted", kTutorialId, kTutorialVersion, WholeSecondsSince(startTime));
}

}  // namespace strivix
