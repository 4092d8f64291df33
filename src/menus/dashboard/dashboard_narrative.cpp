#include "menus/dashboard/dashboard_narrative.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/records/strivix_player_data.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

constexpr char kTutorialId[] = "Dashboard";
constexpr char kTutorialVersion[] = "1.0.0";
constexpr float kFadeSeconds = 0.2f;
/// The save's `avatarftueIndex` when the avatar screen has begun its own guidance.
constexpr int kAvatarGuidanceBegun = 1;

AnalyticsDataController& Analytics() {
    return *MainApplication::Hub()->getAnalyticsDataController();
}

const StrivixPlayerData& Save() {
    return *MainApplication::Hub()->getCurrentPlayerData();
}

int WholeSecondsSince(float time) {
    return static_cast<int>(Time::Now() - time);
}

}  // namespace

ENGINE_COMPONENT(DashboardNarrative);

void DashboardNarrative::OnEnable() {
    OnShowFTUEStep.Add(this, &DashboardNarrative::ShowFTUE);
    OnHideFTUEStep.Add(this, &DashboardNarrative::StopCurrentFTUE);
}

void DashboardNarrative::OnDisable() {
    OnShowFTUEStep.RemoveAll(this);
    OnHideFTUEStep.RemoveAll(this);
    hasStarted = false;
}

void DashboardNarrative::Init() {
    if (Save().avatarftue) return Self()->Destroy();
    if (!IsLive() || std::exchange(hasStarted, true)) return;
    startTime = Time::Now();
    Analytics().LogTutorial("TutorialStarted", kTutorialId, kTutorialVersion);
    const auto pointAtAvatar = [this] {
        if (IsLive()) ShowFTUE(DashboardFTUE::AvatarButton);
    };
    Tweens::Fade(Self()->Get<CanvasGroup>(), 1, kFadeSeconds).OnComplete({this, pointAtAvatar});
}

void DashboardNarrative::ShowFTUE(DashboardFTUE fTUEID) {
    // A step is counted the moment it is shown, so a step on screen means a count above zero; without one there is
    // no step to name, and nothing to report.
    if (currentFtue) {
        Analytics().LogTutorialStepCompleted(kTutorialId, kTutorialVersion, WholeSecondsSince(stepStartTime),
                                             stepCounter, currentFtue->message.key);
    }
    ShowStep(FindStep(fTUEID));
    if (fTUEID == DashboardFTUE::End) Finish();
}

void DashboardNarrative::Finish() {
    if (Save().avatarftueIndex == kAvatarGuidanceBegun) {
        Analytics().LogTutorial("TutorialCompleted", kTutorialId, kTutorialVersion, WholeSecondsSince(startTime));
    }
    Self()->Destroy();
}

}  // namespace strivix
