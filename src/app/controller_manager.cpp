/*
 * Builds the game's controllers in a fixed order and keeps the current player. Initialize first
 * finds the view resource and opens the boot screen, then creates or finds the foundations and
 * after them the features. Construct and Find hand back a controller only when they have just
 * filled its field, and Start initialises only what it is handed, so a repeated Initialize doesn't
 * start these controllers twice. Player setters update the local state first and save remotely on
 * request; Logout goes back to "Boot" without clearing any of it.
 */
#include "app/controller_manager.h"

#include "app/boot_scene_controller.h"
#include "app/constants.h"
#include "app/internet_connection_provider.h"
#include "app/loading_controller.h"
#include "app/localisation/play_fab_localisation.h"
#include "app/main_application.h"
#include "app/permissions_providers.h"
#include "app/policy_controller.h"
#include "app/records/strivix_player.h"
#include "app/review_controller.h"
#include "app/scene_controller.h"
#include "app/ui/view_resource.h"
#include "app/utilities/scene_helpers.h"
#include "app/utilities/x_debug.h"
#include "app/version_controller.h"
#include "avatar/avatar_customization_controller.h"
#include "economy/club/club_manager_controller.h"
#include "economy/market/ferrova_market_controller.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "liveops/calendars/qvd_daily_rewards_controller.h"
#include "liveops/calendars/watch_and_gain_controller.h"
#include "liveops/events/event_controller.h"
#include "liveops/location/qvd_location_services.h"
#include "liveops/missions/mission_controller.h"
#include "liveops/notifications/notifications_controller.h"
#include "liveops/notifications/qvd_scheduled_notifications.h"
#include "liveops/popups/popup_panel_controller.h"
#include "liveops/popups/top_popup_controller.h"
#include "liveops/remote/dynamic_parameter_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/audio/strivix_audio_controller.h"
#include "menus/dashboard_controller.h"
#include "menus/gamemodes_controller.h"
#include "pvp/pvp_controller.h"
#include "pvp/qvd_network_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/playfab_data_provider.h"
#include "services/login/login_controller.h"

namespace strivix {
namespace {

void LogSaved() {
    XDebug::Log("Data saved successfully");
}

}  // namespace

// Empties the vector from the back by hand, because the standard doesn't fix the order in which a
// vector destroys its elements.
ControllerManager::~ControllerManager() {
    while (!constructed.empty()) constructed.pop_back();  // Each may still use those built before it.
}

// Makes a controller that the hub owns. The empty result for a filled field is what lets Start,
// and the if statements in the build steps, skip a controller that already exists.
template <class Controller, class Interface>
Ref<Controller> ControllerManager::Construct(Ref<Interface>& field) {
    if (field) return nullptr;
    auto owned = std::make_unique<Controller>();
    const Ref<Controller> controller = owned.get();
    // Moving the unique_ptr, now or when the vector grows, leaves the controller at its address,
    // so the Ref taken above still points at it.
    constructed.push_back(std::move(owned));
    field = controller;
    return controller;
}

// Takes a component that already exists in a scene; it isn't added to constructed, so the hub
// never deletes it.
template <class Controller, class Interface>
Ref<Controller> ControllerManager::Find(Ref<Interface>& field) {
    if (field) return nullptr;
    const Ref<Controller> controller = Scenes::Find<Controller>();
    if (!controller)
        XDebug::FatalError(NameOfType(typeid(Controller)) + " NOT found in ControllerManager.cs", Mask::UI);
    field = controller;
    return controller;
}

// An empty Ref is normal here: it means that the field was filled on an earlier run and its
// controller has been started.
template <class Controller>
void ControllerManager::Start(Ref<Controller> controller) {
    if (controller) controller->Initialize(this);
}

// The order matters: a controller may use those before it while it is initialised, and none after it.
void ControllerManager::Initialize(IControllerManager*, const std::string& arguments) {
    // Must come first, because the boot controller reads BOOT_UI_PANEL from the view resource as
    // soon as it is initialised.
    FindViewResource();
    XDebug::Log("Initializing boot scene controller");
    StartBootScreen(arguments);
    BuildFoundations();
    BuildFeatures();
}

// Searches on every call, unlike Find, and keeps the former view resource if no object has the
// name. The result tells whether the object was found, not whether it carries a ViewResource.
bool ControllerManager::FindViewResource() {
    const Ref<Object> object = Scenes::FindObject(Constants::UI_VIEW_RESOURCE_NAME);
    if (object) viewResource = object->Get<ViewResource>();
    return bool(object);
}

void ControllerManager::StartBootScreen(const std::string& arguments) {
    Find<BootSceneController>(bootSceneController);
    // Called directly and not through Start, so the boot screen opens again with the new arguments
    // even when its controller was found earlier.
    bootSceneController->Initialize(this, arguments);
}

void ControllerManager::BuildFoundations() {
    Find<InternetConnectionProvider>(internetConnectionProvider);
    Start(Find<PlayfabDataProvider>(playfabDataProvider));
    // Its method is spelt Initialise, so Start, which calls Initialize, can't be used.
    if (const auto analytics = Construct<AnalyticsController>(analyticsController)) analytics->Initialise(this);
    // Needs its own check, since this provider is attached to the application object and passes
    // through neither Construct nor Find.
    if (!permissionsProvider) InitializePermissionsProvider();
    Start(Construct<VersionController>(versionController));
    Start(Construct<PolicyController>(policyController));
    Start(Construct<AddressableController>(addressableController));
    if (const auto scenes = Construct<SceneController>(sceneController)) {
        // Subscribed before Initialize, so that a scene load reported during it isn't missed, and
        // inside the condition, so that a repeated run doesn't add the handler again.
        scenes->OnSceneLoaded.Add(this, &ControllerManager::SceneController_OnSceneLoaded);
        scenes->Initialize(this);
    }
    Start(Construct<PlayFabLocalisation>(localisationProvider));
    Find<LoadingController>(loadingController);  // Started by the login.
    Find<LoginController>(loginController);      // Started by the scene "Menu".
    Start(Find<StrivixAudioController>(audioController));
}

// Those that are not started here need the player: the loading chain or the menu starts them.
void ControllerManager::BuildFeatures() {
    Construct<DashboardController>(dashboardController);
    Construct<AvatarCustomizationController>(avatarCustomizationController);
    Find<MissionController>(missionController);
    Start(Find<AnalyticsDataController>(analyticsDataController));
    Start(Find<ReviewController>(reviewController));
    Start(Find<QVDScheduledNotifications>(qvDScheduledNotifications));
    Start(Find<QVDDailyRewardsController>(qVDDailyRewardsController));
    Start(Find<WatchAndGainController>(watchAndGainController));
    Start(Construct<ClubManagerController>(clubManagerController));
    Start(Construct<FerrovaMarketController>(ferrovaMarketController));
    Find<QVDLocationServices>(locationController);
    Start(Construct<EventController>(eventsController));
    Start(Find<QVDNetworkController>(qvdNetworkController));
    Start(Construct<PvpController>(pvpController));
    Start(Find<TopPopupController>(topPopupController));
    Start(Construct<PopupPanelController>(_popupPanelController));
    // Takes no hub argument, so it can't go through Start. SetCurrentPlayer uses
    // TutorialManager::instance and so relies on this step having run.
    if (const auto tutorials = Construct<TutorialManager>(tutorialManager)) tutorials->Initialize();
    Start(Construct<DynamicParameterController>(_dynamicParameterController));
    Start(Construct<GamemodesController>(gamemodesController));
}

void ControllerManager::InitializePermissionsProvider() {
    const Ref<Object> application = MainApplication::GetInstance()->Self();
    permissionsProvider =
        GeneralUtilities::AddChildObject<AndroidPermissionsProvider>(application, "PermissionProvider");
}

void ControllerManager::initializeNotifications() {
    // Find gives an empty result once the field is filled, which makes every later call end here.
    // The four controllers passed below come from BuildFoundations, so that has to run first.
    if (!Find<NotificationsController>(notificationsController)) return;
    notificationsController->Initialize(loginController, analyticsController, permissionsProvider, playfabDataProvider);
}

// Keeps a new StrivixPlayer made from the argument, so getCurrentPlayer doesn't return the
// caller's object. The player and its gameData must both be set, as both are dereferenced.
void ControllerManager::SetCurrentPlayer(Shared<StrivixPlayer> player, bool saveRemote) {
    currentPlayer = New<StrivixPlayer>(*player);
    currentPlayerData = player->gameData;
    TutorialManager::instance->MarkOldUsersTutorialsAsCompleted(*currentPlayer, *currentPlayerData);
    if (policyController) policyController->SetPolicyAccepted(currentPlayerData->policyDetails);
    // Forced here, whereas SetCurrentPlayerData asks for an unforced save.
    if (saveRemote) playfabDataProvider->SetPlayerData(player, {this, LogSaved}, /*forcedSave=*/true);
}

// Needs an earlier SetCurrentPlayer, because currentPlayer is dereferenced even when nothing is
// saved. Both places are updated so that getCurrentPlayerData and the player's own gameData agree.
void ControllerManager::SetCurrentPlayerData(Shared<StrivixPlayerData> playerData, bool saveRemote) {
    currentPlayerData = playerData;
    currentPlayer->gameData = playerData;
    if (saveRemote) playfabDataProvider->SetPlayerData(currentPlayer, {this, LogSaved}, /*forcedSave=*/false);
}

void ControllerManager::Logout(const std::string& customArguments) {
    // Set before the load is requested, so that the handler of the loaded scene already sees it.
    isLoggedOut = true;
    sceneController->LoadScene(Constants::SCENE_BOOT, {}, customArguments);
}

}  // namespace strivix
