/*
 * Declares the hub through which controllers reach one another by interface. Initialize fills the
 * Ref fields and the getters hand them out, so a getter gives an empty Ref until its step has run.
 * The controllers in constructed belong to the hub, while those found in a scene are only referred
 * to. Once the scene controller exists, its load event enters through
 * SceneController_OnSceneLoaded, and the current player is replaced only through the two setters.
 */
#pragma once

#include <memory>

#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"

namespace strivix {

// A name is enough for the Ref fields below; the source files that call these classes include
// their headers.
class IBootSceneController;
class TutorialManager;

/// The one hub. It constructs the plain controllers and finds the others in the scene "Boot", once each, and decides
/// what every newly loaded scene opens (controller_manager_routing.cpp).
class ControllerManager final : public Tracked, public IControllerManager, public IControllerBase {
public:
    // Defined in the source file, where it releases the constructed controllers from the last to
    // the first.
    ~ControllerManager() override;

    // The first argument exists for IControllerBase and is ignored: the hub passes itself on to
    // the controllers.
    void Initialize(IControllerManager* controllerManager, const std::string& arguments) override;
    void Initialize(IControllerManager* controllerManager) override { Initialize(controllerManager, ""); }

    /// Starts over from "Boot", keeping the controllers and the current player.
    void Logout(const std::string& customArguments);
    /// Does nothing the second time.
    void initializeNotifications();

    // Already valid when the boot controller is initialised, which is before any other controller
    // has been built.
    Ref<ViewResource> getViewResource() const override { return viewResource; }
    // Empty until the first SetCurrentPlayer, so code that runs during start-up has to check it.
    Shared<StrivixPlayer> getCurrentPlayer() const override { return currentPlayer; }
    Shared<StrivixPlayerData> getCurrentPlayerData() const override { return currentPlayerData; }
    void SetCurrentPlayer(Shared<StrivixPlayer> player, bool saveRemote) override;
    void SetCurrentPlayerData(Shared<StrivixPlayerData> playerData, bool saveRemote) override;

    Ref<IInternetConnectionProvider> getInternetConnectionProvider() const override {
        return internetConnectionProvider;
    }
    // Empty while the boot controller is being initialised, as the scene controller is built after
    // it; ask for it when it is needed and not in advance.
    Ref<ISceneController> getSceneController() const override { return sceneController; }
    Ref<ILoginController> getLoginController() const override { return loginController; }
    Ref<IPlayfabDataProvider> getPlayfabDataProvider() const override { return playfabDataProvider; }
    Ref<IAnalyticsController> getAnalyticsController() const override { return analyticsController; }
    Ref<IPermissionsProvider> getPermissionsProvider() const override { return permissionsProvider; }
    // Stays empty after Initialize; only initializeNotifications fills it.
    Ref<INotificationsController> getNotificationsController() const override { return notificationsController; }
    Ref<IVersionController> getVersionController() const override { return versionController; }
    Ref<IPolicyController> getPolicyController() const override { return policyController; }
    Ref<ILoadingController> getLoadingController() const override { return loadingController; }
    Ref<IDashboardController> getDashboardController() const override { return dashboardController; }
    Ref<IAvatarCustomizationController> getAvatarCustomizationController() const override {
        return avatarCustomizationController;
    }
    // Gives the concrete class and not an interface, so a caller has to include that class's
    // header to use it.
    Ref<AddressableController> getAddressableController() const override { return addressableController; }
    Ref<ILocalisationProvider> getLocalisationProvider() const override { return localisationProvider; }
    Ref<IAudioController> getAudioController() const override { return audioController; }
    Ref<IMissionController> getMissionController() const override { return missionController; }
    Ref<IQVDDailyRewardsController> getQVDDailyRewardsController() const override { return qVDDailyRewardsController; }
    Ref<IWatchAndGainController> getWatchAndGainController() const override { return watchAndGainController; }
    Ref<AnalyticsDataController> getAnalyticsDataController() const override { return analyticsDataController; }
    Ref<ReviewController> getReviewController() const override { return reviewController; }
    Ref<QVDScheduledNotifications> getQVDScheduledNotifications() const override { return qvDScheduledNotifications; }
    Ref<IClubManagerController> getClubManagerController() const override { return clubManagerController; }
    Ref<IFerrovaMarketController> getFerrovaMarketController() const override { return ferrovaMarketController; }
    Ref<QVDLocationServices> getQVDLocationController() const override { return locationController; }
    Ref<IEventsController> getEventsController() const override { return eventsController; }
    Ref<IPopupPanelController> GetPopupPanelController() const override { return _popupPanelController; }
    Ref<IQVDNetworkController> getQVDNetworkController() const override { return qvdNetworkController; }
    Ref<IPvpController> getIPvpController() const override { return pvpController; }
    Ref<IDynamicParameterController> GetDynamicParameterController() const override {
        return _dynamicParameterController;
    }
    Ref<IGamemodesController> GetGamemodesController() const override { return gamemodesController; }
    Ref<ITopPopupController> getTopPopupController() const override { return topPopupController; }

    // Written by BootSceneController when the reply arrives, which can be after the menu has
    // opened. It stays false if the request fails or the file holds no boolean, so read it at the
    // time of use and don't keep a copy.
    bool isGoogleLoginAvailable = false;  ///< From the remote status file.
    bool isLoggedOut = false;             ///< Between Logout and the load of "Boot".

private:
    // Each fills an empty field and returns the new controller; a filled field is left alone, and gives an empty one.
    template <class Controller, class Interface>
    Ref<Controller> Construct(Ref<Interface>& field);
    // These templates are defined in controller_manager.cpp, so new calls to them belong there;
    // elsewhere the compiler has no body to instantiate.
    template <class Controller, class Interface>
    Ref<Controller> Find(Ref<Interface>& field);
    // Works for a type with an Initialize that accepts the hub as its one argument; others are
    // started by hand in the build steps.
    template <class Controller>
    void Start(Ref<Controller> controller);

    // Has to run before BuildFeatures, whose controllers may use analytics, data and scenes while
    // they start.
    void BuildFoundations();
    void BuildFeatures();
    void InitializePermissionsProvider();
    // Run again by every Initialize, so viewResource follows the object found at that time.
    bool FindViewResource();
    void StartBootScreen(const std::string& arguments);

    // Registered once, when the scene controller is constructed; it receives the load arguments
    // and the loaded scene's objects.
    void SceneController_OnSceneLoaded(const std::string& sceneLoadArguments, const SceneObjects& args);
    void RouteBoot(const std::string& sceneLoadArguments);
    void RouteMenu(const std::string& sceneLoadArguments, const SceneObjects& args);
    void LoadMenuScene(const SceneObjects& args);
    void ShowNameAndTeamTutorial(const SceneObjects& args);
    void OpenMenuAfterMatch(const SceneObjects& args, bool showCustomizationTutorial);
    void OpenMenuAfterEvent(const SceneObjects& args);
    void ActivateLoginController(const std::string& loadArgument);
    void ControllerManager_OnSuccessfulLogin();

    // Deletion goes through Tracked, which therefore needs a virtual destructor. The hub's
    // destructor empties this while the fields below still exist, so a controller may still call
    // the getters as it goes. Components obtained with Find are not in here.
    std::vector<std::unique_ptr<Tracked>> constructed;  ///< In the order of construction.

    Ref<ViewResource> viewResource;
    // Has no getter: the hub alone calls it, to open the boot screen.
    Ref<IBootSceneController> bootSceneController;
    // Has no getter either; the hub's own SetCurrentPlayer reaches the object through
    // TutorialManager::instance.
    Ref<TutorialManager> tutorialManager;
    Ref<IInternetConnectionProvider> internetConnectionProvider;
    Ref<ISceneController> sceneController;
    // Filled in BuildFoundations but not initialised there, so a filled field doesn't mean that
    // the login is ready. The same holds for loadingController.
    Ref<ILoginController> loginController;
    Ref<IPlayfabDataProvider> playfabDataProvider;
    Ref<IAnalyticsController> analyticsController;
    // Created as a child of the application object, so it is neither in constructed nor searched
    // for in a scene.
    Ref<IPermissionsProvider> permissionsProvider;
    Ref<INotificationsController> notificationsController;
    Ref<IVersionController> versionController;
    Ref<IPolicyController> policyController;
    Ref<ILoadingController> loadingController;
    // This one, avatarCustomizationController, missionController and locationController are filled
    // in BuildFeatures without being started, so their getters can return a controller that isn't
    // initialised yet.
    Ref<IDashboardController> dashboardController;
    Ref<IAvatarCustomizationController> avatarCustomizationController;
    Ref<AddressableController> addressableController;
    Ref<ILocalisationProvider> localisationProvider;
    Ref<IAudioController> audioController;
    Ref<IMissionController> missionController;
    Ref<IQVDDailyRewardsController> qVDDailyRewardsController;
    Ref<IWatchAndGainController> watchAndGainController;
    Ref<AnalyticsDataController> analyticsDataController;
    Ref<ReviewController> reviewController;
    Ref<QVDScheduledNotifications> qvDScheduledNotifications;
    Ref<IClubManagerController> clubManagerController;
    Ref<IFerrovaMarketController> ferrovaMarketController;
    Ref<QVDLocationServices> locationController;
    Ref<IEventsController> eventsController;
    Ref<IPopupPanelController> _popupPanelController;
    Ref<IQVDNetworkController> qvdNetworkController;
    Ref<IPvpController> pvpController;
    Ref<IDynamicParameterController> _dynamicParameterController;
    Ref<IGamemodesController> gamemodesController;
    Ref<ITopPopupController> topPopupController;

    // Made from the argument of SetCurrentPlayer, and kept through Logout until the next call
    // replaces it.
    Shared<StrivixPlayer> currentPlayer;
    // Set together with currentPlayer->gameData. Assigning only one of the two would let the
    // getters disagree about the player's progress, so go through the setters.
    Shared<StrivixPlayerData> currentPlayerData;
};

}  // namespace strivix
