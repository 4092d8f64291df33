#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

class AddressableController;
class IAnalyticsController;
class AnalyticsDataController;
class IAudioController;
class IAvatarCustomizationController;
class IClubManagerController;
class IDashboardController;
class IDynamicParameterController;
class IEventsController;
class IFerrovaMarketController;
class IGamemodesController;
class IInternetConnectionProvider;
class ILoadingController;
class ILocalisationProvider;
class ILoginController;
class IMissionController;
class INotificationsController;
class IPermissionsProvider;
class IPlayfabDataProvider;
class IPolicyController;
class IPopupPanelController;
class IPvpController;
class IQVDDailyRewardsController;
class IQVDNetworkController;
class ISceneController;
class ITopPopupController;
class IVersionController;
class IWatchAndGainController;
class QVDLocationServices;
class QVDScheduledNotifications;
class ReviewController;
class ViewResource;
struct StrivixPlayer;
struct StrivixPlayerData;

/// The hub, through which every part of the game reaches the others. Include the header of each controller that you
/// call. While the hub is being built, the controllers later in its order are still empty.
class IControllerManager {
public:
    virtual ~IControllerManager() = default;

    /// Builds the controllers that are missing, and starts the boot screen with `arguments`.
    virtual void Initialize(IControllerManager* controllerManager, const std::string& arguments) = 0;

    /// The screens of the current scene.
    virtual Ref<ViewResource> getViewResource() const = 0;

    /// Both are empty before the first login.
    virtual Shared<StrivixPlayer> getCurrentPlayer() const = 0;
    virtual Shared<StrivixPlayerData> getCurrentPlayerData() const = 0;
    /// Keeps a copy, which shares the save. `saveRemote` uploads at once.
    virtual void SetCurrentPlayer(Shared<StrivixPlayer> player, bool saveRemote) = 0;
    /// `saveRemote` only counts towards the next upload.
    virtual void SetCurrentPlayerData(Shared<StrivixPlayerData> playerData, bool saveRemote) = 0;

    virtual Ref<IInternetConnectionProvider> getInternetConnectionProvider() const = 0;
    virtual Ref<ISceneController> getSceneController() const = 0;
    virtual Ref<ILoginController> getLoginController() const = 0;
    virtual Ref<IPlayfabDataProvider> getPlayfabDataProvider() const = 0;
    virtual Ref<IAnalyticsController> getAnalyticsController() const = 0;
    virtual Ref<IPermissionsProvider> getPermissionsProvider() const = 0;
    /// Empty until the login has been set up.
    virtual Ref<INotificationsController> getNotificationsController() const = 0;
    virtual Ref<IVersionController> getVersionController() const = 0;
    virtual Ref<IPolicyController> getPolicyController() const = 0;
    virtual Ref<ILoadingController> getLoadingController() const = 0;
    virtual Ref<IDashboardController> getDashboardController() const = 0;
    virtual Ref<IAvatarCustomizationController> getAvatarCustomizationController() const = 0;
    virtual Ref<AddressableController> getAddressableController() const = 0;
    virtual Ref<ILocalisationProvider> getLocalisationProvider() const = 0;
    virtual Ref<IAudioController> getAudioController() const = 0;
    virtual Ref<IMissionController> getMissionController() const = 0;
    virtual Ref<IQVDDailyRewardsController> getQVDDailyRewardsController() const = 0;
    virtual Ref<IWatchAndGainController> getWatchAndGainController() const = 0;
    virtual Ref<AnalyticsDataController> getAnalyticsDataController() const = 0;
    virtual Ref<ReviewController> getReviewController() const = 0;
    virtual Ref<QVDScheduledNotifications> getQVDScheduledNotifications() const = 0;
    virtual Ref<IClubManagerController> getClubManagerController() const = 0;
    virtual Ref<IFerrovaMarketController> getFerrovaMarketController() const = 0;
    virtual Ref<QVDLocationServices> getQVDLocationController() const = 0;
    virtual Ref<IEventsController> getEventsController() const = 0;
    virtual Ref<IPopupPanelController> GetPopupPanelController() const = 0;
    virtual Ref<IQVDNetworkController> getQVDNetworkController() const = 0;
    virtual Ref<IPvpController> getIPvpController() const = 0;
    virtual Ref<IDynamicParameterController> GetDynamicParameterController() const = 0;
    virtual Ref<IGamemodesController> GetGamemodesController() const = 0;
    virtual Ref<ITopPopupController> getTopPopupController() const = 0;
};

}  // namespace strivix
