#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "economy/routes.h"

namespace strivix {

class Playpopup;
enum class AudioSoundKey;
struct GamePlayNarative;
struct NotificationMessage;
struct StrivixPlayer;
struct TeamConfig;

/// The main menu, and the way from it to every other screen.
class IDashboardController {
public:
    virtual ~IDashboardController() = default;

    /// Opens the main menu, or first the name and club screens. Every way back to the menu goes through here.
    virtual void Initialize(IControllerManager* controllerManager, Shared<GamePlayNarative> gamePlayNarative,
                            bool newLevelUnlocked, bool initView, bool showCustomizationTutorial,
                            bool showLevelDetail) = 0;
    virtual IControllerManager* getControllerManager() const = 0;

    // The player.
    virtual Shared<StrivixPlayer> getCurrentPlayer() const = 0;
    virtual int getCurrentLevelOfPlayer() const = 0;
    virtual std::string getPlayerFavoriteTeamId() const = 0;
    /// A club that has left the league is replaced by a random one, and the menu then asks for a choice.
    virtual Shared<TeamConfig> getFavoriteTeamsConfig() const = 0;
    virtual std::vector<int> SelectedStars() const = 0;
    virtual void UnlockFarwest(int levelNo) = 0;
    virtual void SetFTUEStatus(bool status) = 0;

    // The account and its settings.
    virtual std::string GetLoginType() const = 0;
    virtual void LinkWithApple(Callback<bool, const std::string&> callback, bool forceLinking) = 0;
    virtual void LinkWithGoogle(Callback<bool, const std::string&> callback, bool forceLinking) = 0;
    virtual void Logout() = 0;
    /// The argument only travels to the restart's log.
    virtual void Logout(const std::string& logoutArguments) = 0;
    /// Applies the stored volumes and language.
    virtual void SetSettingsData() = 0;

    // The inbox.
    virtual std::vector<Shared<NotificationMessage>> getAllNotificationMessages() const = 0;
    /// Those of them that are active now and meant for this player and country, read or not.
    virtual std::vector<Shared<NotificationMessage>> GetDeliveredMessages() const = 0;
    /// Those meant for this player that have been read, however old.
    virtual std::vector<Shared<NotificationMessage>> GetClaimedCoupons() const = 0;
    virtual std::vector<int> GetPlayersReadMessages() const = 0;
    virtual int getNewMessagesCount() const = 0;
    virtual void SetNotificationStatus(int id) = 0;
    virtual Picture GetNotificationImage(const std::string& imageKey) const = 0;
    virtual void UpdateAlertInboxButton() = 0;

    virtual void LoadPinData() = 0;
    virtual void LoadLevelData() = 0;
    virtual void PlayAudioFromDashboard(AudioSoundKey key) = 0;
    virtual std::string getLocalizationCopy(std::string_view copyKey) const = 0;
    virtual void LoadSceneFromDashboard(const std::string& sceneName, int levelNo) = 0;
    virtual void ProcessPreRegistration() = 0;
    /// The chain of the day's first visit.
    virtual void ViewCalender() = 0;
    virtual Ref<Playpopup> GetPlaypopup() = 0;
    virtual void RefreshWatchAndGainItems() = 0;
    virtual void RefreshWatchAndGainBadge() = 0;

    // These show a screen.
    virtual void ActivateTeamsView() = 0;
    virtual void ActivateAvatarCustomizationView() = 0;
    virtual void ActivateClubManagerView(ClubManagerNextScreen nextScreen) = 0;
    virtual void ActivateFerrovaMarketView(FerrovaMarketNextScreen nextScreen,
                                           ClubManagerNextScreen lastScreenForClubManager) = 0;
    virtual void ActivateStoreView(StoreWindow storeWindow) = 0;
    virtual void ActivateMissionUIView() = 0;
    virtual void ActivatePVPUIView() = 0;
    virtual void ActivatePvPView() = 0;

    // These leave the main menu for one, as its buttons do.
    virtual void OpenSettings() = 0;
    virtual void OpenEventPanel(const std::string& eventID, int difficulty) = 0;
    virtual void OpenStore(StoreWindow storeWindow) = 0;
    virtual void OpenDailyRewards() = 0;
    virtual void OpenEvents() = 0;
    virtual void OpenPopupsView() = 0;
    virtual void OpenFerrovaMarket() = 0;
    virtual void OpenMission() = 0;
    virtual void OpenAvatarCustomization() = 0;
    virtual void OpenClubManagement() = 0;
};

}  // namespace strivix
