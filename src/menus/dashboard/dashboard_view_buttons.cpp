/*
 * Connects the main menu's buttons to their handlers and carries out each press.
 * AssignEventsToDashboardButtons wires the controls and ends in EventSubscibe, which renews the
 * subscriptions to the badge timer, the inbox notifications and the two carousels. Handlers that
 * open a full screen mostly go through Leave, which hides the top popup, deactivates the menu and
 * turns off its touch blocking before the next screen opens. Settings, profile and inbox open over
 * the menu instead, and receive from PrepareForOverlay the action that turns touch blocking on
 * again.
 */
#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_internet_connection_provider.h"
#include "app/records/find_by.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "economy/market/i_ferrova_market_controller.h"
#include "engine/ui/canvas_group.h"
#include "liveops/calendars/i_qvd_daily_rewards_controller.h"
#include "liveops/calendars/watch_and_gain_view.h"
#include "liveops/missions/i_mission_controller.h"
#include "liveops/popups/i_top_popup_controller.h"
#include "match/data/level_data.h"
#include "menus/dashboard/dashboard_narrative.h"
#include "menus/dashboard/dashboard_view.h"
#include "menus/dashboard/multi_image_button.h"
#include "menus/dashboard/notification_badge.h"
#include "menus/i_dashboard_controller.h"
#include "menus/i_gamemodes_controller.h"
#include "menus/inbox/inbox.h"
#include "menus/profile/profile.h"
#include "menus/settings/settings_view.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr int kFirstCareerLevel = 1;  ///< Level 0 ends the tutorial.
// Shared by the click report and the reward report, so both carry the same name.
constexpr char kDailyRewardsLabel[] = "Daily Rewards";

// HasKey is asked first, so GetString runs only for a key that exists. The text NULL under the key
// counts as no save, just as a missing key does.
bool HasSaveToUpload(const IPlayfabDataProvider& provider) {
    return provider.HasKey(Constants::PLAYER_DATA_SAVE_KEY) &&
           provider.GetString(Constants::PLAYER_DATA_SAVE_KEY) != "NULL";
}

}  // namespace

// ---- Wiring

void DashboardView::AssignEventsToDashboardButtons() {
    XDebug::Log("Assigning listeners to buttons on dashboard screen", Mask::Game);
    // Each wiring below replaces what the button carried.
    XDebug::Log("Remove all listeners from buttons on dashboard screen", Mask::Game);
    // Takes a member function pointer or a lambda alike, and pairs it with this view to form the
    // button's action.
    const auto wire = [this](Ref<Button> button, auto handler) { UIHelper::SetupButton(button, {this, handler}); };
    wire(logoutButton, &DashboardView::OnLogoutPressed);
    wire(avatarCustomizationButton, &DashboardView::OnAvatarCustomizationPressed);
    wire(missionButton, &DashboardView::OnMissionPressed);
    wire(settingsButton, &DashboardView::OpenSettingUI);
    wire(zRK_ExperienceButton, &DashboardView::OpenZRKExperienceUI);
    wire(profileButton, &DashboardView::OpenProfileView);
    wire(clubManagerButton, &DashboardView::OnClubManagementPressed);
    wire(ferrovaMarketButton, &DashboardView::OnFerrovaMarketPressed);
    wire(inboxButton, &DashboardView::OpenInboxView);
    wire(dailyRewardsCalenderButton, &DashboardView::InitailizeCalenderRewardsPanel);
    wire(watchAndGainButton, &DashboardView::OnWatchAndGainButtonClicked);
    wire(missionChange, &DashboardView::OnPressedMissionChange);
    // The three shop buttons share one handler and differ only in the window, so a lambda supplies
    // the argument that a bare method pointer could not.
    wire(storeButton, [this] { OnStoreButtonPressed(StoreWindow::LOOTBOX); });
    wire(coinsButton, [this] { OnStoreButtonPressed(StoreWindow::COINS); });
    wire(gemsButton, [this] { OnStoreButtonPressed(StoreWindow::TOKENS); });

    // A level below the first career level is raised and saved here, so wiring the buttons can
    // change the player's record. The play button's lambda captures this view and not the number,
    // so it reads the field as it stands at the moment of the press.
    currentLevel = TryAvoidTutorialLevel(dashboardController->getCurrentLevelOfPlayer());
    wire(_playButton, [this] { OnPlayPressed(currentLevel); });
    EventSubscibe();
}

// Every subscription is removed before it is added, so running the wiring again leaves one handler
// for each event and not two. OnCoroutineCompletion is static and shared, which is why only this
// view's own handlers are taken off it.
void DashboardView::EventSubscibe() {
    NotificationBadge::OnCoroutineCompletion.RemoveAll(this);
    NotificationBadge::OnCoroutineCompletion.Add(this, &DashboardView::ActivateShopBadge);

    auto& onNotificationsUpdated = Hub().getPlayfabDataProvider()->onNotificationsUpdated;
    onNotificationsUpdated.RemoveAll(this);
    onNotificationsUpdated.Add(this, &DashboardView::UpdateAlertInboxButton);

    // This clears the banner button's whole click list, not just this view's handler, so a
    // subscription made elsewhere does not survive the call.
    _eventsButton->UnsubscribeFromEvents();
    _eventsButton->SubscribeToEvents({this, &DashboardView::OnEventsButtonClick});
    _popupsButton->UnsubscribeFromEvents();
    _popupsButton->SubscribeToEvents({this, &DashboardView::OnPopupsButtonClick});
}

/// The menu never offers the first match, which follows the tutorial at once. So a player who reaches the menu
/// without having won it, because the game was closed or the match quit, goes on at the first career level: without
/// that match's result screen and reward, and with the match reported as abandoned.
int DashboardView::TryAvoidTutorialLevel(int level) {
    // Level 7 comes back unchanged and nothing is written. Level 0 is below 1, so the player's
    // record is set to 1 and saved, and 1 is returned.
    if (level >= kFirstCareerLevel) return level;
    dashboardController->UnlockFarwest(kFirstCareerLevel);
    return kFirstCareerLevel;
}

// ---- Screens that take the menu's place

void DashboardView::OnPlayPressed(int) {
    Leave();
    LogClick(Constants::GAME_MODE_SELECTOR_ANALYTICS_LABEL);
    Hub().GetGamemodesController()->OpenGamemodeView(Constants::DASHBOARD_ANALYTICS_LABEL,
                                                     IGamemodesController::Gamemodes::None);
}

// The click is logged here and not in OpenStore, so code that opens the store without a press adds
// no click to the figures. The mission, avatar, club and market handlers are split in the same
// way.
void DashboardView::OnStoreButtonPressed(StoreWindow storeWindow) {
    LogClick("Store");
    OpenStore(storeWindow);
}

void DashboardView::OpenStore(StoreWindow storeWindow) {
    Leave();
    Hub().getDashboardController()->ActivateStoreView(storeWindow);
}

void DashboardView::InitailizeCalenderRewardsPanel() {
    // OpenDailyRewards does not go through Leave, so the popup has to be hidden here.
    HideTopPopup();
    Analytics().LogDailyRewardButtonClick();
    LogClick(kDailyRewardsLabel);
    OpenDailyRewards();
}

// Does the work of Leave except for hiding the top popup. A caller that may have one showing must
// hide it first.
void DashboardView::OpenDailyRewards() {
    DeactivateView();
    canvasGroup()->SetBlocksTouches(false);
    Hub().getQVDDailyRewardsController()->ViewInitailize(/*appOpened=*/false, {});
}

void DashboardView::OnFerrovaMarketPressed() {
    Analytics().LogEvent("HubGetClicked");
    OpenFerrovaMarket();
}

void DashboardView::OpenFerrovaMarket() {
    Leave();
    // DASHBOARD names the screen that follows the market, so the player comes back to the menu.
    Hub().getFerrovaMarketController()->OpenAsTheMenuOffers(ClubManagerNextScreen::DASHBOARD);
}

void DashboardView::OnMissionPressed() {
    LogClick("Mission");
    OpenMission();
}

void DashboardView::OpenMission() {
    Leave();
    Hub().getDashboardController()->ActivateMissionUIView();
}

void DashboardView::OnAvatarCustomizationPressed() {
    LogClick("AvatarCustomization");
    OpenAvatarCustomization();
}

void DashboardView::OpenAvatarCustomization() {
    Leave();
    Hub().getDashboardController()->ActivateAvatarCustomizationView();
    // Raised after the customization view has been activated, so listeners that react to this step
    // find that call already made.
    DashboardNarrative::OnShowFTUEStep.Raise(DashboardNarrative::DashboardFTUE::End);
}

void DashboardView::OnClubManagementPressed() {
    LogClick(Constants::LOCKER_ROOM_ANALYTICS_LABEL);
    OpenClubManagement();
}

// Unlike OpenStore or OpenMission, this reports an event of its own. LockerRoomOpen is therefore
// counted for a caller that skips the press handler, while the click is not.
void DashboardView::OpenClubManagement() {
    Leave();
    Hub().getDashboardController()->ActivateClubManagerView(ClubManagerNextScreen::DASHBOARD);
    Analytics().LogEvent("LockerRoomOpen");
}

// The common way out to a full screen. It returns no action to undo the touch setting, unlike
// PrepareForOverlay, so the code that shows the menu again has to turn touch blocking back on.
void DashboardView::Leave(bool direct) {
    HideTopPopup();
    DeactivateView(direct);
    canvasGroup()->SetBlocksTouches(false);
}

// ---- Panels and alerts over the menu

void DashboardView::OpenSettingUI() {
    // The argument is evaluated before the call, so the popup is hidden, the click logged and
    // touch blocking off by the time the panel starts.
    settings->Initialize(&Hub(), PrepareForOverlay("Setting"));
}

void DashboardView::OpenProfileView() {
    profileView->InitializeView(&Hub(), PrepareForOverlay("Profile"));
}

void DashboardView::OpenInboxView() {
    inboxView->InitializeView(&Hub(), PrepareForOverlay("Inbox"));
    // Refreshed as soon as the inbox has been initialised, without waiting for it to close.
    UpdateAlertInboxButton();
}

// Prepares the menu for a panel on top of it and returns the way back. The panel has to run the
// returned action when it closes, or the menu's touch blocking stays off. The menu itself is not
// deactivated, so nothing has to be shown again.
Action DashboardView::PrepareForOverlay(const std::string& analyticsLabel) {
    HideTopPopup();
    LogClick(analyticsLabel);
    canvasGroup()->SetBlocksTouches(false);
    return {this, [this] { canvasGroup()->SetBlocksTouches(true); }};
}

/// News at the top of the menu would lie over the panel's title, so it goes first, as for every other panel.
void DashboardView::OnWatchAndGainButtonClicked() {
    HideTopPopup();
    Analytics().LogWatchAndGainButonClick();
    LogClick("Watch and Gain");
    // The empty action fits the steps above: touch blocking was not turned off here, so there is
    // nothing to restore on closing.
    _watchAndGainView->InitializeView(&Hub(), {});
}

void DashboardView::OpenZRKExperienceUI() {
    HideTopPopup();
    LogClick("QVD_Experience");
    AlertView::ShowPopupWithOneOption(Translate("alert"), Translate("Coming Soon..."));
}

void DashboardView::OnLogoutPressed() {
    // Without a connection the logout is refused before any question is asked. The early return
    // also skips the click sound, which the two questions below share.
    if (!Hub().getInternetConnectionProvider()->IsOnline()) {
        return AlertView::ShowPopupWithOneOption(Translate("error"), Translate("unable.to.logout.no.internet"));
    }
    // Handed to whichever question is shown. This method itself logs nobody out.
    const Action logout{this, [this] { dashboardController->Logout(); }};
    // Progress that has not reached the service would be lost, so that question is asked in the warning colours.
    if (HasSaveToUpload(*Hub().getPlayfabDataProvider())) {
        AlertView::ShowDeletePopup(Translate("alert"), Translate("logging.out.now"), logout);
    } else {
        AlertView::ShowPopupWithTwoOptions(Translate("alert"), Translate("logout.permission"), logout);
    }
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
}

void DashboardView::OnPressedMissionChange() {
    Hub().getMissionController()->WeeklyMissionsClear();
    Hub().getMissionController()->DailyMissionsClear();
}

// ---- For controls that a scene may add

void DashboardView::OnPVPPressed() {
    Leave();
    LogClick(Constants::PVP_MENU_ANALYTICS_LABEL);
    Hub().getDashboardController()->ActivatePVPUIView();
}

void DashboardView::OnClickPvpMatchTEST() {
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
    XDebug::Log("Click button PVP Match TEST", Mask::Game);
    Leave();
    // Goes straight to the online mode, where OnPlayPressed opens the selector first.
    Hub().GetGamemodesController()->OpenOnlineMode(Constants::DASHBOARD_ANALYTICS_LABEL);
}

void DashboardView::OnUnlockPressed(int levelNo) {
    const Shared<Level> level =
        FindBy(Hub().getAddressableController()->getLevelData()->levels, &Level::levelNo, levelNo);
    // A number that matches no level gives null, and then nothing is reported, because the report
    // needs the level's scene name.
    if (level) Analytics().LogStageBlocked(ToText(level->sceneName), levelNo);
}

void DashboardView::OnClubManagementPressedFromPlayPopup() {
    Leave();
    // Differs from OpenClubManagement only in the screen that follows, which is the play popup and
    // not the menu.
    Hub().getDashboardController()->ActivateClubManagerView(ClubManagerNextScreen::PLAYPOPUP);
    Analytics().LogEvent("LockerRoomOpen");
}

void DashboardView::DailyRewardsClaimedPressed() {
    HideTopPopup();
    const RewardList rewards = Hub().getQVDDailyRewardsController()->GetLatestDailyReward(/*saveValues=*/true);
    // With no reward to show, neither the overlay nor the two reports below take place.
    if (rewards.empty()) return;
    // The list is captured by copy, because the overlay may run this after the method has returned
    // and its local list is gone.
    const auto report = [this, rewards] {
        Analytics().LogDailyRewardButtonClick();
        Analytics().LogRewardObtained(rewards, kDailyRewardsLabel);
    };
    OverlayView::ShowRewardUI(&Hub(), rewards, {this, report});
}

void DashboardView::HideTopPopup() {
    Hub().getTopPopupController()->HideCurrentPopUp();
}

void DashboardView::LogClick(const std::string& target) {
    Analytics().LogButtonClicked(Constants::DASHBOARD_ANALYTICS_LABEL, target);
}

}  // namespace strivix
