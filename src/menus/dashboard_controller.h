#pragma once

#include "menus/i_dashboard_controller.h"

namespace strivix {

class DashboardController final : public Tracked, public IDashboardController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager, Shared<GamePlayNarative> gamePlayNarative,
                    bool newLevelUnlocked, bool initView, bool showCustomizationTutorial,
                    bool showLevelDetail) override {}
    IControllerManager* getControllerManager() const override { return {}; }
    Shared<StrivixPlayer> getCurrentPlayer() const override { return {}; }
    int getCurrentLevelOfPlayer() const override { return {}; }
    std::string getPlayerFavoriteTeamId() const override { return {}; }
    Shared<TeamConfig> getFavoriteTeamsConfig() const override { return {}; }
    std::vector<int> SelectedStars() const override { return {}; }
    void UnlockFarwest(int levelNo) override {}
    void SetFTUEStatus(bool status) override {}
    std::string GetLoginType() const override { return {}; }
    void LinkWithApple(Callback<bool, const std::string&> callback, bool forceLinking) override {}
    void LinkWithGoogle(Callback<bool, const std::string&> callback, bool forceLinking) override {}
    void Logout() override {}
    void SetSettingsData() override {}
    std::vector<Shared<NotificationMessage>> getAllNotificationMessages() const override { return {}; }
    std::vector<int> GetPlayersReadMessages() const override { return {}; }
    int getNewMessagesCount() const override { return {}; }
    void SetNotificationStatus(int id) override {}
    Picture GetNotificationImage(const std::string& imageKey) const override { return {}; }
    void UpdateAlertInboxButton() override {}
    void LoadPinData() override {}
    void LoadLevelData() override {}
    void PlayAudioFromDashboard(AudioSoundKey key) override {}
    std::string getLocalizationCopy(std::string_view copyKey) const override { return {}; }
    void LoadSceneFromDashboard(const std::string& sceneName, int levelNo) override {}
    void ProcessPreRegistration() override {}
    void ViewCalender() override {}
    Ref<Playpopup> GetPlaypopup() override { return {}; }
    void RefreshWatchAndGainItems() override {}
    void RefreshWatchAndGainBadge() override {}
    void ActivateTeamsView() override {}
    void ActivateAvatarCustomizationView() override {}
    void ActivateClubManagerView(ClubManagerNextScreen nextScreen) override {}
    void ActivateFerrovaMarketView(FerrovaMarketNextScreen nextScreen,
                                   ClubManagerNextScreen lastScreenForClubManager) override {}
    void ActivateStoreView(StoreWindow storeWindow) override {}
    void ActivateMissionUIView() override {}
    void ActivatePVPUIView() override {}
    void ActivatePvPView() override {}
    void OpenSettings() override {}
    void OpenEventPanel(const std::string& eventID, int difficulty) override {}
    void OpenStore(StoreWindow storeWindow) override {}
    void OpenDailyRewards() override {}
    void OpenEvents() override {}
    void OpenPopupsView() override {}
    void OpenFerrovaMarket() override {}
    void OpenMission() override {}
    void OpenAvatarCustomization() override {}
    void OpenClubManagement() override {}
};

}  // namespace strivix
