/*
 * Decides by which road the player reaches the main menu, and gives the menu access to the
 * player's record. Initialize asks for name and team, plays a narrative first, or launches the
 * view directly; the last two roads meet in LaunchDashboardView, which may first wait for the
 * screen to be covered. The other methods mostly read or change the cached player through the data
 * provider. They reach their services through getControllerManager, so they also work before
 * Initialize has run.
 */
#include "menus/dashboard_controller.h"

#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "avatar/i_avatar_customization_controller.h"
#include "engine/core/random.h"
#include "match/game_controller.h"
#include "match_ui/audio/i_audio_controller.h"
#include "menus/common/navigation.h"
#include "menus/dashboard/dashboard_view.h"
#include "menus/first_run/username.h"
#include "menus/teams/teams_config.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/screens/policy_view.h"

namespace strivix {
namespace {

// A missing alert layer counts as not covered here, so there is no cover to fade out.
// LaunchDashboardView reads the same absence as true, because it only needs to know whether it can
// go ahead.
bool IsScreenCovered() {
    return AlertView::FadeInStatus().value_or(false);
}

}  // namespace

// ---- The roads to the menu

void DashboardController::Initialize(IControllerManager* controllerManager, Shared<GamePlayNarative> gamePlayNarative,
                                     bool newLevelUnlocked, bool initView, bool showCustomizationTutorial,
                                     bool showLevelDetail) {
    // Stored first, so that the calls below reach the services through this manager and not
    // through the fallback.
    this->controllerManager = controllerManager;
    LoadLevelData();
    // Any one of the three sends the player to the name and team screens. That road returns early,
    // so the avatar customization controller is not initialised here and the notifications are not
    // requested.
    if (showCustomizationTutorial || getCurrentPlayer()->username.empty() || getPlayerFavoriteTeamId().empty()) {
        return AskForNameAndTeam();
    }
    if (gamePlayNarative) {
        // On this road initView and showLevelDetail are not passed on: the menu is shown once the
        // narrative ends, and play is not pressed.
        LaunchAfterNarrative(gamePlayNarative, newLevelUnlocked);
    } else {
        LaunchDashboardView(/*direct=*/false, newLevelUnlocked, initView, showLevelDetail);
    }
    // Runs without waiting for a narrative or a fade, since those go on through callbacks after
    // their launch method has returned.
    controllerManager->getAvatarCustomizationController()->Initialize(controllerManager);
    Provider().GetLatestNotificationData();
}

/// The consent screen's narrative introduces the two screens.
void DashboardController::AskForNameAndTeam() {
    // The cover is taken off first, or the narrative would play behind it.
    if (IsScreenCovered()) AlertView::ShowFadeOut(0);
    const auto askForName = [this] {
        // No cancel is offered, because Initialize does not launch the menu without a name and a
        // team.
        OpenScreen<Username>(Screens().USERNAME_UI_PANEL, controllerManager, /*shouldShowCancel=*/false);
    };
    const Ref<PolicyView> policyView = Screens().POLICY_UI_PANEL->Self()->Get<PolicyView>();
    policyView->ShowNarrative(controllerManager, Shared<GamePlayNarative>(), {this, askForName});
}

void DashboardController::LaunchAfterNarrative(Shared<GamePlayNarative> narrative, bool newLevelUnlocked) {
    if (IsScreenCovered()) AlertView::ShowFadeOut(0);
    // The flag is captured by value, as the parameter is gone by the time the narrative ends.
    const auto launch = [this, newLevelUnlocked] {
        LaunchDashboardView(/*direct=*/false, newLevelUnlocked, /*initView=*/true, /*showLevelDetail=*/false);
    };
    GetDashboardView()->ShowNarrative(controllerManager, narrative, {this, launch});
}

void DashboardController::LaunchDashboardView(bool direct, bool newLevelUnlocked, bool initView, bool showLevelDetail) {
    const Ref<DashboardView> dashboardView = GetDashboardView();
    // Copies the arguments and the view reference, because the fade may call this after the method
    // has returned.
    const auto launch = [=, this] {
        dashboardView->InitializeView(Screens().DASHBOARD_UI_PANEL, controllerManager, this, nullptr, newLevelUnlocked,
                                      initView, showLevelDetail);
        PlayAudioFromDashboard(AudioSoundKey::Screen_Transition);
    };
    // Without the alert layer there is no cover to wait for.
    if (direct || AlertView::FadeInStatus().value_or(true)) return launch();
    // Reached only when the alert layer exists and is not yet faded in. A screen already covered,
    // a missing layer or a direct launch has gone ahead at once above.
    AlertView::ShowFadeIn({dashboardView, launch});
}

// ---- The player

Shared<StrivixPlayer> DashboardController::getCurrentPlayer() const {
    // Comes from the cache, and the getters below dereference it straight away, so the player's
    // data must have been loaded before they are called.
    return Provider().GetPlayerDataFromCache();
}

int DashboardController::getCurrentLevelOfPlayer() const {
    return getCurrentPlayer()->gameData->currentLevel;
}

std::string DashboardController::getPlayerFavoriteTeamId() const {
    return getCurrentPlayer()->gameData->favoriteTeam;
}

std::vector<int> DashboardController::SelectedStars() const {
    return getCurrentPlayer()->gameData->selectedStars;
}

Shared<TeamConfig> DashboardController::getFavoriteTeamsConfig() const {
    const Shared<TeamsConfig> league = getControllerManager()->getAddressableController()->getTeamsConfig();
    const std::string savedId = getPlayerFavoriteTeamId();
    // A saved id that still names a club ends here, with nothing written. Only a miss goes on to
    // draw another team.
    if (const Shared<TeamConfig> club = league->Find(savedId)) return club;

    // Needs a league with at least one team to draw from.
    const Shared<TeamConfig> standIn = league->Teams.at(Random().Range(0, static_cast<int>(league->Teams.size())));
    XDebug::Log(savedId + " not found in available teams, setting " + standIn->dspId + " as new favorite team",
                Mask::Game);
    // Saved so that later calls find this club instead of drawing a different one each time.
    Provider().SetFavoriteTeam(standIn->dspId, /*setRemote=*/true);
    // The view can be missing at this point, and then there is no menu to tell about the new team.
    if (const Ref<DashboardView> dashboardView = GetDashboardView()) dashboardView->SetIsTeamUpdateNeeded(true);
    return standIn;
}

void DashboardController::UnlockFarwest(int levelNo) {
    // Changes the cached record in place before the provider is told to save it. The number is not
    // compared with the current level, so a lower one would set the player back;
    // TryAvoidTutorialLevel calls this only for players below the first career level.
    getCurrentPlayer()->gameData->currentLevel = levelNo;
    Provider().SetPlayerData();
}

void DashboardController::SetFTUEStatus(bool status) {
    Provider().SetFtueStatus(status, /*setRemote=*/true);
}

// ---- Services

/// The login screen calls on this controller before it has been initialised.
IControllerManager* DashboardController::getControllerManager() const {
    return controllerManager ? controllerManager : MainApplication::Hub();
}

IPlayfabDataProvider& DashboardController::Provider() const {
    return *getControllerManager()->getPlayfabDataProvider();
}

ViewResource& DashboardController::Screens() const {
    return *getControllerManager()->getViewResource();
}

Ref<DashboardView> DashboardController::GetDashboardView() const {
    // Gives null when the resources or the panel are absent. getFavoriteTeamsConfig allows for
    // that, while the launch methods use the result directly and need the panel to exist.
    const Ref<ViewResource> screens = getControllerManager()->getViewResource();
    const Ref<CanvasGroup> panel = screens ? screens->DASHBOARD_UI_PANEL : nullptr;
    return panel ? panel->Self()->Get<DashboardView>() : nullptr;
}

void DashboardController::LoadLevelData() {
    levelsData = Provider().GetLevelsData();
}

void DashboardController::PlayAudioFromDashboard(AudioSoundKey key) {
    getControllerManager()->getAudioController()->PlaySound(key);
}

std::string DashboardController::getLocalizationCopy(std::string_view copyKey) const {
    return Translate(copyKey);
}

void DashboardController::LoadSceneFromDashboard(const std::string& sceneName, int levelNo) {
    // Set before the load begins, so that the new scene can already read which level is meant.
    GameController::loadedlevel = levelNo;
    getControllerManager()->getSceneController()->LoadScene(sceneName);
}

}  // namespace strivix
