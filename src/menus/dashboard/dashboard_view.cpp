/*
 * Sets the main menu up and keeps it current. InitializeView stores the controller, starts the
 * activation routine if asked, and then picks one of three paths: a forced club change, a forced
 * name change or the tutorials. The routine activates the panel, waits a frame and runs
 * UpdateView, which fills in listeners, labels, badges and popups. Later changes of language or
 * notifications refresh just their own parts, through listeners that OnDisable removes. Most of
 * the player's data is read through dashboardController, so InitializeView has to come before
 * those methods.
 */
#include "menus/dashboard/dashboard_view.h"

#include "app/i_controller_manager.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/localisation/profanity_controller.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/ui/currency_counter.h"
#include "app/ui/guidance/button_pointer.h"
#include "app/utilities/x_debug.h"
#include "economy/club/star_helpers.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "liveops/calendars/i_watch_and_gain_controller.h"
#include "liveops/calendars/watch_and_gain_view.h"
#include "liveops/popups/i_top_popup_controller.h"
#include "match_ui/pre_match/playpopup.h"
#include "menus/dashboard/dashboard_narrative.h"
#include "menus/dashboard/menu_showcase.h"
#include "menus/dashboard/multi_image_button.h"
#include "menus/dashboard/notification_badge.h"
#include "menus/i_dashboard_controller.h"
#include "menus/inbox/inbox.h"
#include "menus/profile/profile.h"
#include "menus/settings/settings_view.h"
#include "menus/teams/teams_config.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// The menu fades in under the cover of the screen, which then goes.
constexpr float kCoveredSeconds = 0.2f;
/// The favourite club of a player who supports none.
constexpr std::string_view kNoClub = "0";

}  // namespace

ENGINE_COMPONENT(DashboardView);

void DashboardView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, _playButton, missionChange, logoutButton, avatarCustomizationButton, missionButton,
                  storeButton, settingsButton, profileButton, inboxButton, coinsButton, gemsButton,
                  zRK_ExperienceButton, clubManagerButton, ferrovaMarketButton, dailyRewardsCalenderButton,
                  watchAndGainButton);
    ENGINE_FIELDS(description, notificationBadge, missionNotificationBadge, avatarNotificationBadge,
                  dailyRewardsCalenderBadge, watchAndGainBadge, shopBadge, ferrovaMarketBadge);
    ENGINE_FIELDS(description, _playerName, _playerLevel, FavTeamIcon, _eventsButton, _popupsButton, scrollRect,
                  targetHorizontalNormalizedPosition, _buttonPointer, _dashboardNarrative);
    ENGINE_FIELDS(description, showcase, _watchAndGainView, settings, profileView, inboxView, playpopupUI);
    ENGINE_METHOD(description, OnPVPPressed);
    ENGINE_METHOD(description, OnClickPvpMatchTEST);
    ENGINE_METHOD(description, OnUnlockPressed);
    ENGINE_METHOD(description, OnClubManagementPressedFromPlayPopup);
    ENGINE_METHOD(description, DailyRewardsClaimedPressed);
    ENGINE_METHOD(description, InitializeMultiImageButtons);
    ENGINE_METHOD(description, CenterMove);
}

// ---- Setting up

void DashboardView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                                   Ref<IDashboardController> dashboardController, Shared<GamePlayNarative>, bool,
                                   bool initView, bool showLevelDetail) {
    XDebug::Log("DashboardView Open", Mask::Game);
    initializeView(parentPanel, controllerManager);
    this->dashboardController = dashboardController;
    dashboardController->SetSettingsData();
    // Without initView the panel is neither activated nor refreshed from here; the listeners, the
    // forced changes and the showcase are still dealt with.
    if (initView) UpdateReferences();
    // PrepareForOverlay stops the menu taking touches, so set-up turns them on again, whatever
    // state the menu was left in.
    canvasGroup()->SetBlocksTouches(true);

    auto& onLanguageChanged = controllerManager->getLocalisationProvider()->OnSelectedLanguageChanged;
    // Set-up can run repeatedly on the same view. Removing first keeps one listener, so that a
    // change of language refreshes the labels once.
    onLanguageChanged.Remove(this, &DashboardView::OnLanguageChanged);
    onLanguageChanged.Add(this, &DashboardView::OnLanguageChanged);
    if (showLevelDetail) OnPlayPressed(currentLevel);

    // The name is judged afresh at every set-up, which overwrites an earlier
    // SetIsUsernameUpdateNeeded. The club's flag is not recomputed: it stays as it was last set
    // until the player answers ForceTeamChange.
    isUsernameUpdateNeeded = !HasAcceptableName();
    ShowFavoriteTeam();
    // At most one of these runs in a set-up. If both flags are set, the club comes first, and the
    // name is caught by the check in a later set-up. Tutorials wait until neither change is due.
    if (isTeamUpdateNeeded) {
        ForceTeamChange();
    } else if (isUsernameUpdateNeeded) {
        ForceUsernameChange();
    } else {
        CheckIfTutorialsMustBeShown();
    }
    showcase->RemoveInstantiatedTeamPlayers();
    showcase->InstantiateSelectedTeamPlayers(*controllerManager);
}

void DashboardView::UpdateReferences() {
    // One missing button stops the whole activation: the error is logged and the routine never
    // starts, so the panel is not activated from here and the cover is not lifted.
    if (!logoutButton || !avatarCustomizationButton || !missionButton || !storeButton || !clubManagerButton ||
        !ferrovaMarketButton || !dailyRewardsCalenderButton) {
        return XDebug::LogError("The main menu lacks one of its buttons", Mask::UI);
    }
    // Not a routine of its own: it must lift the cover even if the menu has given way to another screen by then.
    MainApplication::GetInstance()->StartRoutine(ActivationCoroutine(this));
}

// Static, and given the view as a Ref, because the application runs it and the view may be
// destroyed during a wait; hence the test of the Ref after each one. The panel is activated at
// once, UpdateView follows in the next frame, and the cover goes 0.2 seconds after that.
Routine DashboardView::ActivationCoroutine(Ref<DashboardView> view) {
    view->ActivateView();
    // The pointer takes the play button's listeners during InitializeView, so they are given a frame later.
    co_await NextFrame();
    if (view) Guarded("the main menu's refresh", [&] { view->UpdateView(); });
    co_await Seconds(kCoveredSeconds);
    // A FadeInStatus without a value counts as no cover, and then there is nothing to fade out.
    if (view && AlertView::FadeInStatus().value_or(false)) AlertView::ShowFadeOut(0);
}

void DashboardView::OnDisable() {
    // Hub() dereferences the application's hub when controllerManager is unset, so a missing hub
    // ends the method here. The two providers are tested separately, so that the lack of one does
    // not leave the other's listener in place.
    if (!MainApplication::Hub()) return;
    if (const Ref<IPlayfabDataProvider> provider = Hub().getPlayfabDataProvider()) {
        provider->onNotificationsUpdated.Remove(this, &DashboardView::UpdateAlertInboxButton);
    }
    if (const Ref<ILocalisationProvider> localisation = Hub().getLocalisationProvider()) {
        localisation->OnSelectedLanguageChanged.Remove(this, &DashboardView::OnLanguageChanged);
    }
}

// ---- Refreshing

void DashboardView::UpdateView() {
    CurrencyCounter::RefreshAll();
    AssignEventsToDashboardButtons();
    ShowFavoriteTeam();
    const Shared<StrivixPlayer> player = dashboardController->getCurrentPlayer();
    // A name that fails the check is not shown; the label keeps the text it had.
    if (HasAcceptableName()) _playerName->SetPlainText(player->username);
    ShowLevel();
    ActivateBadge();
    // The market opens from here only once the club's guidance is done; until then the club's own way in leads
    // there. A tap on it before then does nothing, and its badge still says that a video is ready, as every badge
    // here shows exactly when its own rule holds.
    ferrovaMarketButton->SetInteractable(IsMarketOpen(*player->gameData));
    InitializeMultiImageButtons();
    ShowTopPopups();
}

// Refreshes the level label, which is composed from a translated word, and the carousels. The rest
// of UpdateView is left out, so a change of language does not bring up the popups again.
void DashboardView::OnLanguageChanged() {
    ShowLevel();
    InitializeMultiImageButtons();
}

void DashboardView::ShowLevel() {
    // With currentLevel at 7 and "level" translated as "Niveau", the label reads "Niveau 7".
    _playerLevel->SetText(fmt::format("{} {}", Translate("level"), currentLevel));
}

void DashboardView::ShowFavoriteTeam() {
    const std::string teamId = dashboardController->getPlayerFavoriteTeamId();
    // An empty id is logged as an error and leaves the icon untouched. The id "0" hides the icon,
    // and the club's config is not read for it; another id shows the icon with the picture from
    // the config.
    if (teamId.empty()) return XDebug::LogError("No favourite team selected, error", Mask::Game);
    FavTeamIcon->Self()->SetActive(teamId != kNoClub);
    if (teamId != kNoClub) FavTeamIcon->SetPicture(dashboardController->getFavoriteTeamsConfig()->Icon);
}

// Each badge is set to the result of its rule, true or false, so calling this again also takes off
// badges that no longer apply.
void DashboardView::ActivateBadge() {
    missionNotificationBadge->SetActive(NotificationBadge::MissionBadge(controllerManager));
    avatarNotificationBadge->SetActive(NotificationBadge::AvatarBadge(controllerManager));
    dailyRewardsCalenderBadge->SetActive(NotificationBadge::DailyRewardsCalenderBadge(controllerManager));
    ActivateShopBadge(NotificationBadge::ShopBadge(controllerManager));
    ferrovaMarketBadge->SetActive(NotificationBadge::FerrovaMarketBadge(controllerManager));
    UpdateAlertInboxButton();
    RefreshWatchAndGainBadge();
}

void DashboardView::ActivateShopBadge(bool isActive) {
    shopBadge->SetActive(isActive);
}

void DashboardView::UpdateAlertInboxButton() {
    // Also serves as a listener of onNotificationsUpdated, so it asks Hub() for the controller
    // instead of using the member, which is empty until InitializeView.
    notificationBadge->SetActive(Hub().getDashboardController()->getNewMessagesCount() > 0);
}

void DashboardView::RefreshWatchAndGainBadge() {
    // The controller brings its values up to date before the badge's rule is evaluated.
    Hub().getWatchAndGainController()->CheckValues();
    watchAndGainBadge->SetActive(NotificationBadge::WatchAndGainBadge(&Hub()));
}

void DashboardView::RefreshWatchAndGainItems() {
    _watchAndGainView->RefreshItems();
}

void DashboardView::ShowTopPopups() {
    const Ref<ITopPopupController> popups = controllerManager->getTopPopupController();
    const Action toClub{this, &DashboardView::OnClubManagementPressed};
    // No removed star shows nothing, one uses the single form, and three give one popup for them
    // all. Missions below follow the same rule, and both kinds can be requested in the same call.
    const size_t contracts = popups->GetRemovedStars().size();
    if (contracts == 1) popups->ShowSingleContractTerminationPopUp(toClub);
    if (contracts > 1) popups->ShowMultipleContractTerminationPopUp(toClub);

    const Action toMissions{this, &DashboardView::OnMissionPressed};
    const size_t missions = popups->GetCompletedMissions().size();
    if (missions == 1) popups->ShowSingleMissionCompletedPopUp(toMissions);
    if (missions > 1) popups->ShowMultipleMissionCompletedPopUp(toMissions);
    popups->SetPopupNotShow(false);
}

void DashboardView::CenterMove() {
    // The target is a described field and may hold a value outside the strip: 1.3 scrolls to 1,
    // and -0.2 to 0.
    scrollRect->SetHorizontalPosition(std::clamp(targetHorizontalNormalizedPosition, 0.0f, 1.0f));
}

// ---- Look-ups

bool DashboardView::HasAcceptableName() const {
    // Needs dashboardController, so it must not be called before InitializeView has stored it.
    return ProfanityController::Instance()->ValidateComplex(dashboardController->getCurrentPlayer()->username);
}

Ref<CanvasGroup> DashboardView::canvasGroup() const {
    return Self()->Get<CanvasGroup>();
}

/// An opened notification, or the end of an event's match, passes through a menu that is not set up yet.
IControllerManager& DashboardView::Hub() const {
    // The result is a reference, so one of the two hubs must exist. OnDisable therefore tests the
    // application's hub before it calls this.
    return controllerManager ? *controllerManager : *MainApplication::Hub();
}

AnalyticsDataController& DashboardView::Analytics() const {
    return *Hub().getAnalyticsDataController();
}

}  // namespace strivix
