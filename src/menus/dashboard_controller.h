/*
 * Declares the controller that the rest of the menus calls for the main menu, the account, the
 * inbox and the first-open rewards. It is mainly a switchboard: account calls go on to the native
 * login controller, inbox calls filter what the data provider holds, and screen calls go to
 * DashboardView, to a screen or to another controller. Initialize has to come first, because the
 * first-open code uses controllerManager directly and without a test.
 */
#pragma once

#include "liveops/location/one_time_rewards.h"
#include "menus/i_dashboard_controller.h"

namespace strivix {

class DashboardView;
class IPlayfabDataProvider;
class PolicyView;
class ViewResource;
struct LevelsData;

/// Its bodies are in dashboard_controller.cpp (the roads to the menu, and the player) and the files named after it.
class DashboardController final : public Tracked, public IDashboardController {
public:
    void Initialize(IControllerManager* controllerManager, Shared<GamePlayNarative> gamePlayNarative,
                    bool newLevelUnlocked, bool initView, bool showCustomizationTutorial,
                    bool showLevelDetail) override;
    /// Unless `direct`, the screen is covered first.
    void LaunchDashboardView(bool direct, bool newLevelUnlocked, bool initView, bool showLevelDetail);
    IControllerManager* getControllerManager() const override;
    /// Of the current scene; empty outside the menus.
    Ref<DashboardView> GetDashboardView() const;

    Shared<StrivixPlayer> getCurrentPlayer() const override;
    int getCurrentLevelOfPlayer() const override;
    std::string getPlayerFavoriteTeamId() const override;
    Shared<TeamConfig> getFavoriteTeamsConfig() const override;
    std::vector<int> SelectedStars() const override;
    void UnlockFarwest(int levelNo) override;
    void SetFTUEStatus(bool status) override;

    // Does nothing here, so a call through the interface has no effect.
    void LoadPinData() override {}
    void LoadLevelData() override;
    void PlayAudioFromDashboard(AudioSoundKey key) override;
    std::string getLocalizationCopy(std::string_view copyKey) const override;
    void LoadSceneFromDashboard(const std::string& sceneName, int levelNo) override;

    // ---- account
    std::string GetLoginType() const override;
    void LinkWithApple(Callback<bool, const std::string&> callback, bool forceLinking) override;
    void LinkWithGoogle(Callback<bool, const std::string&> callback, bool forceLinking) override;
    // The same as the overload below with SHOW_LOGIN_SCREEN as its argument, but without the log
    // line.
    void Logout() override;
    void Logout(const std::string& logoutArguments) override;
    // Applies the settings as well as storing them: defaults are written if none exist, then the
    // volumes and a previously saved language take effect.
    void SetSettingsData() override;

    std::vector<Shared<NotificationMessage>> getAllNotificationMessages() const override;
    // Filters by audience, country and dates. The result is a new list, but its messages are
    // shared with the provider's.
    std::vector<Shared<NotificationMessage>> GetDeliveredMessages() const override;
    // Coupons already marked read; neither the country nor the dates are tested, so a claimed
    // coupon stays listed after it expires.
    std::vector<Shared<NotificationMessage>> GetClaimedCoupons() const override;
    std::vector<int> GetPlayersReadMessages() const override;
    int getNewMessagesCount() const override;
    // Saves the player only when the id was not yet marked as read.
    void SetNotificationStatus(int id) override;
    Picture GetNotificationImage(const std::string& imageKey) const override;

    // ---- first_open
    void ViewCalender() override;
    void ProcessPreRegistration() override;

    // ---- screens
    void ActivateTeamsView() override;
    // Shows the screen itself, whereas OpenAvatarCustomization asks the main menu's view to do it.
    void ActivateAvatarCustomizationView() override;
    void ActivateClubManagerView(ClubManagerNextScreen nextScreen) override;
    void ActivateFerrovaMarketView(FerrovaMarketNextScreen nextScreen,
                                   ClubManagerNextScreen lastScreenForClubManager) override;
    void ActivateStoreView(StoreWindow storeWindow) override;
    void ActivateMissionUIView() override;
    void ActivatePVPUIView() override;
    void ActivatePvPView() override;

    void OpenSettings() override;
    void OpenEventPanel(const std::string& eventID, int difficulty) override;
    void OpenStore(StoreWindow storeWindow) override;
    void OpenDailyRewards() override;
    void OpenEvents() override;
    void OpenPopupsView() override;
    void OpenFerrovaMarket() override;
    void OpenMission() override;
    void OpenAvatarCustomization() override;
    void OpenClubManagement() override;
    // Not part of IDashboardController, so a caller needs this concrete type.
    void OpenZRKExperienceUI();

    Ref<Playpopup> GetPlaypopup() override;
    void RefreshWatchAndGainItems() override;
    void RefreshWatchAndGainBadge() override;
    void UpdateAlertInboxButton() override;

private:
    // Also handed to the calendar as its callback, hence a member without parameters.
    void GiveLocationBasedReward();
    // Has no effect until the FIRST_MATCH tutorial is complete.
    void TryShowAnyPopup();
    void AskForNameAndTeam();
    void LaunchAfterNarrative(Shared<GamePlayNarative> narrative, bool newLevelUnlocked);

    IPlayfabDataProvider& Provider() const;
    ViewResource& Screens() const;

    IControllerManager* controllerManager = nullptr;  ///< From the first Initialize on.
    Shared<LevelsData> levelsData;
    // Shared by the location reward and pre-registration, so both work on the same object.
    OneTimeRewards oneTimeRewards;
};

}  // namespace strivix
