/*
 * Takes the player from a finished load to the first screen. OnSuccessfulLoad starts the missions,
 * then the chain asks for location access if an event needs it, checks policy consent, and opens
 * the consent view, the tutorial, a custom screen or the dashboard. The chain pauses at the
 * location popup, whose two handlers both lead back to ProcessSuccessLoading. The one state shared
 * beyond this object is the static CustomLoadingSceneCallback, which OpenMenu uses up.
 */
#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_policy_controller.h"
#include "app/i_scene_controller.h"
#include "app/loading_controller.h"
#include "app/localisation/translate.h"
#include "app/permissions_providers.h"
#include "app/records/find_by.h"
#include "app/records/game_data.h"
#include "app/records/notification_data.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/x_debug.h"
#include "avatar/i_avatar_customization_controller.h"
#include "engine/core/preferences.h"
#include "engine/ui/canvas_group.h"
#include "liveops/location/qvd_location_services.h"
#include "liveops/missions/i_mission_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/i_dashboard_controller.h"
#include "platform/permissions.h"
#include "pvp/pvp_notifications.h"
#include "pvp/pvp_utils.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/screens/policy_view.h"

namespace strivix {
namespace {

constexpr float kCustomScreenCoverSeconds = 0.2f;

// Either grant will do: a player who allowed only the coarse location is not asked again.
bool HasLocationPermission() {
    return AndroidPermissionsProvider::CheckAndroidPermission(platform::kCoarseLocationPermission) ||
           AndroidPermissionsProvider::CheckAndroidPermission(platform::kFineLocationPermission);
}

}  // namespace

void LoadingController::OnSuccessfulLoad() {
    // The missions come first because the next call may already open the tutorial or the
    // dashboard.
    controllerManager->getMissionController()->Initialize(controllerManager);
    LoadingController_onLoadingSuccess();
    const Ref<AnalyticsDataController> analytics = controllerManager->getAnalyticsDataController();
    analytics->LogLoadingSuccess();
    analytics->LogInventory();
}

void LoadingController::LoadingController_onLoadingSuccess() {
    // A copy, not a reference: the pointer that GameData returns is gone after this statement and
    // may have been the last owner.
    const LocationData event = GameData()->locationData;
    // Both conditions must hold before the permission is even looked up. A player who has the
    // reward, or who loads outside the event's dates, goes straight on without a prompt.
    if (!controllerManager->getCurrentPlayerData()->hasReceivedlocationReward &&
        GeneralUtilities::IsWithinDateRange(event.startDateTime, event.endDateTime)) {
        // The return matters: the popup's handlers carry on from here, and falling through would
        // run ProcessSuccessLoading a second time.
        if (!HasLocationPermission()) return AskForLocation();
        controllerManager->getQVDLocationController()->Initialize(controllerManager);
    }
    ProcessSuccessLoading();
}

void LoadingController::AskForLocation() {
    // Agreeing starts the location controller before the next screen opens, and only this path
    // stores location_status. Declining goes straight to ProcessSuccessLoading, so a refusal never
    // blocks the game.
    const auto onAgreed = [this] {
        controllerManager->getQVDLocationController()->Initialize(controllerManager);
        ProcessSuccessLoading();
        controllerManager->getPlayfabDataProvider()->SetInt("location_status", 1);
    };
    AlertView::ShowPopupWithTwoOptions(Translate(LocalisationKeys::ALERT),
                                       Translate("need.location.permission.for.event"), {this, onAgreed},
                                       {this, &LoadingController::ProcessSuccessLoading});
}

void LoadingController::ProcessSuccessLoading() {
    controllerManager->getCurrentPlayerData()->policyDetails->InitializeSeparationOfPrivaceAndTyCVersions();
    XDebug::Log("Checking for player policy consent", Mask::Game);
    const PolicyShowType consent = controllerManager->getPolicyController()->MustShowPlayerRequiresConsent();
    if (consent == PolicyShowType::NO_SHOW) {
        OpenFirstScreen();
    } else {
        OpenConsentScreen(consent);
    }
    // Raised on both branches, so a listener must not take it to mean that consent was given or
    // that the menu is open.
    onLoadingSuccess.Raise();
    if (PVPUtils::IsSeasonActive()) ScheduleSeasonReminders();
}

void LoadingController::OpenConsentScreen(PolicyShowType reason) {
    XDebug::Log("Player requires policy consent, acivating policy view", Mask::Game);
    const Ref<ViewResource> screens = controllerManager->getViewResource();
    const Ref<CanvasGroup> panel = screens->POLICY_UI_PANEL;
    // The view sits on the panel's own object. This path does not go on to OpenFirstScreen.
    panel->Self()->Get<PolicyView>()->InitializeView(panel, controllerManager, screens->LOADING_UI_PANEL, reason);
}

void LoadingController::OpenFirstScreen() {
    // A player who has a name or a club played the tutorial, if on another device.
    const Shared<StrivixPlayer> player = controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache();
    // The null test must stay first, as the next one reads through the pointer. Only a cached
    // player with neither a name nor a club leaves the flag as it was.
    if (!player || !player->username.empty() || !controllerManager->getCurrentPlayerData()->favoriteTeam.empty()) {
        Preferences::SetInt(TutorialManager::TUTORIAL_COMPLETED_PP, 1);
    }
    // Without a tutorial manager the player goes to the menu.
    if (TutorialManager::instance && TutorialManager::instance->IsTutorialPending()) {
        controllerManager->getAvatarCustomizationController()->Initialize(controllerManager);
        controllerManager->getSceneController()->LoadScene(Constants::SCENE_INTERACTIVE_TUTORIAL);
    } else {
        OpenMenu();
    }
}

void LoadingController::OpenMenu() {
    XDebug::Log("Favorite team already there, activating dashboard..", Mask::Game);
    if (CustomLoadingSceneCallback) {
        XDebug::Log("Opening Custom View", Mask::Game);
        // The exchange empties the callback before running it, so it opens its screen once and the
        // next OpenMenu reaches the dashboard. A callback that sets a new one while it runs does
        // not lose it.
        AlertView::ShowFadeInOut(kCustomScreenCoverSeconds,
                                 [] { std::exchange(CustomLoadingSceneCallback, nullptr)(); });
        return;
    }
    controllerManager->getDashboardController()->Initialize(controllerManager, nullptr, /*newLevelUnlocked=*/false,
                                                            /*initView=*/true, /*showCustomizationTutorial=*/false,
                                                            /*showLevelDetail=*/false);
}

void LoadingController::ScheduleSeasonReminders() {
    XDebug::Log("Scheduling PVP notifications", Mask::Notifications);
    const auto templates = controllerManager->getPlayfabDataProvider()->getAllLocalNotificationsData();
    for (const int id :
         {Constants::PVP_SEASON_REMINDER_1, Constants::PVP_SEASON_REMINDER_2, Constants::PVP_SEASON_REMINDER_3}) {
        PVPNotifications::SchedulePVPSeasonReminder(FindBy(templates, &PlayfabNotificationData::NotificationId, id));
    }
}

}  // namespace strivix
