#pragma once

#include "app/ui/ui_base_panel.h"
#include "economy/routes.h"
#include "menus/dashboard/i_dashboard_view.h"

namespace strivix {

class AnalyticsDataController;
class ButtonPointer;
class DashboardNarrative;
class Inbox;
class MenuShowcase;
class MultiImageButton;
class Playpopup;
class Profile;
class SettingsView;
class WatchAndGainView;

/// The main menu. Settings, profile, inbox and the video rewards open over it; every other screen takes its place, and
/// comes back through the controller. Each heading names the dashboard_view_*.cpp with its bodies.
class DashboardView final : public UIBasePanel, public IDashboardView {
public:
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                        Ref<IDashboardController> dashboardController, Shared<GamePlayNarative> gamePlayNarative,
                        bool newLevelUnlocked, bool initView, bool showLevelDetail) override;
    void UpdateReferences() override;
    void UpdateAlertInboxButton();
    void RefreshWatchAndGainBadge();
    void RefreshWatchAndGainItems();
    /// Scrolls the strip of buttons to its resting place.
    void CenterMove();

    Ref<IDashboardController> GetDashboardController() const { return dashboardController; }
    Ref<Playpopup> PlaypopupUI() const { return playpopupUI; }
    Ref<Profile> GetProfile() const { return profileView; }
    Ref<CanvasGroup> canvasGroup() const;
    void SetIsTeamUpdateNeeded(bool needed) { isTeamUpdateNeeded = needed; }
    void SetIsUsernameUpdateNeeded(bool needed) { isUsernameUpdateNeeded = needed; }

    void Describe(Description& description) override;

    // ---- arrival
    void OnActivated() override;

    // ---- buttons
    void OnPlayPressed(int levelNo) override;
    void OnLogoutPressed() override;
    void OpenStore(StoreWindow storeWindow);
    void OpenDailyRewards();
    void OpenFerrovaMarket();
    void OpenMission();
    void OpenAvatarCustomization();
    void OpenClubManagement();
    void OpenSettingUI();
    void OpenZRKExperienceUI();

    // For controls that a scene may add.
    void OnPVPPressed();
    void OnClickPvpMatchTEST();
    void OnUnlockPressed(int levelNo);
    void OnClubManagementPressedFromPlayPopup();
    void DailyRewardsClaimedPressed();

    // ---- carousels
    void InitializeMultiImageButtons();
    /// Opens the list of events, whichever is named. `direct` leaves without a fade.
    void OpenEventView(const std::string& eventID, int difficulty, bool direct);
    void OpenEvents();
    void OpenPopupsView();

private:
    void OnDisable() override;

    static Routine ActivationCoroutine(Ref<DashboardView> view);
    void UpdateView();
    void OnLanguageChanged();
    void ShowLevel();
    void ShowFavoriteTeam();
    void ActivateBadge();
    void ActivateShopBadge(bool isActive);
    void ShowTopPopups();
    bool HasAcceptableName() const;
    IControllerManager& Hub() const;
    AnalyticsDataController& Analytics() const;

    // ---- arrival
    bool IsChangeForced() const { return isTeamUpdateNeeded || isUsernameUpdateNeeded; }
    void ForceTeamChange();
    void ForceUsernameChange();
    void CheckIfTutorialsMustBeShown();
    void InitializeNarativePopup();
    void OnNarrativeCompleted();
    void StartFirstOpenOfDay();
    void OfferReview();
    void CompensateLevelReset();

    // ---- buttons
    void AssignEventsToDashboardButtons();
    void EventSubscibe();
    int TryAvoidTutorialLevel(int level);
    void OnAvatarCustomizationPressed();
    void OnMissionPressed();
    void OnClubManagementPressed();
    void OnFerrovaMarketPressed();
    void OnStoreButtonPressed(StoreWindow storeWindow);
    void InitailizeCalenderRewardsPanel();
    void OnWatchAndGainButtonClicked();
    void OnPressedMissionChange();
    void OpenProfileView();
    void OpenInboxView();
    /// Stops taking touches, and returns the action that takes them again.
    Action PrepareForOverlay(const std::string& analyticsLabel);
    void Leave(bool direct = false);
    void HideTopPopup();
    void LogClick(const std::string& target);

    // ---- carousels
    void InitializeEventsButton();
    void InitializePopupsPanelButton();
    void OnEventsButtonClick();
    void OnPopupsButtonClick();

    /// The store's rating dialog is offered once in a process.
    static inline bool isRateUsShown = false;

    Ref<Button> _playButton;
    Ref<Button> missionChange;  ///< A developer's aid that wipes the missions: keep it hidden.
    Ref<Button> logoutButton;
    Ref<Button> avatarCustomizationButton;
    Ref<Button> missionButton;
    Ref<Button> storeButton;
    Ref<Button> settingsButton;
    Ref<Button> profileButton;
    Ref<Button> inboxButton;
    Ref<Button> coinsButton;
    Ref<Button> gemsButton;
    Ref<Button> zRK_ExperienceButton;
    Ref<Button> clubManagerButton;
    Ref<Button> ferrovaMarketButton;
    Ref<Button> dailyRewardsCalenderButton;
    Ref<Button> watchAndGainButton;

    Ref<Label> _playerName;
    Ref<Label> _playerLevel;
    Ref<Image> FavTeamIcon;
    Ref<Object> notificationBadge;  ///< The inbox's.
    Ref<Object> missionNotificationBadge;
    Ref<Object> avatarNotificationBadge;
    Ref<Object> dailyRewardsCalenderBadge;
    Ref<Object> watchAndGainBadge;
    Ref<Object> shopBadge;
    Ref<Object> ferrovaMarketBadge;
    Ref<MultiImageButton> _eventsButton;
    Ref<MultiImageButton> _popupsButton;
    Ref<ScrollView> scrollRect;
    float targetHorizontalNormalizedPosition = 0;
    Ref<ButtonPointer> _buttonPointer;
    Ref<DashboardNarrative> _dashboardNarrative;  ///< Destroyed once the player has seen the avatar screen.

    // Elsewhere in the scene.
    Ref<MenuShowcase> showcase;
    Ref<WatchAndGainView> _watchAndGainView;
    Ref<SettingsView> settings;
    Ref<Profile> profileView;
    Ref<Inbox> inboxView;
    Ref<Playpopup> playpopupUI;  ///< For events' stages.

    Ref<IDashboardController> dashboardController;
    int currentLevel = 0;
    bool isTeamUpdateNeeded = false;
    bool isUsernameUpdateNeeded = false;
    /// Present while the menu's own narrative runs.
    std::optional<std::vector<Ref<Object>>> buttonsHiddenForNarrative;
};

}  // namespace strivix
