/*
 * Shows the player's name, club and used coupons, and leads on to changing the name or the club.
 * InitializeView fills the panel and then activates it, which runs the caller's action through
 * OnActivated. The close button goes back to the main menu, while the two change buttons go
 * through LeaveMenu, which closes the menu as well before the next screen opens.
 */
#include "menus/profile/profile.h"

#include "app/i_controller_manager.h"
#include "app/records/inbox.h"
#include "app/records/strivix_player.h"
#include "app/ui/ui_helper.h"
#include "app/ui/view_resource.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "menus/common/navigation.h"
#include "menus/dashboard/dashboard_view.h"
#include "menus/first_run/username.h"
#include "menus/i_dashboard_controller.h"
#include "menus/profile/stuff_item.h"
#include "menus/teams/teams_config.h"
#include "menus/teams/teams_view.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

// ShowClub treats this id like an empty one: no club has been chosen.
constexpr char kNoClub[] = "0";

}  // namespace

ENGINE_COMPONENT(Profile);

void Profile::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, container, usernamePanelButton, teamChangePanelButton, closeButton, username, teamName,
                  FavTeamIcon, stuffContainer, stuffItem, emptyNotice);
}

void Profile::InitializeView(IControllerManager* controllerManager, Action onInitialized) {
    initializeJumpBackView(Self()->Get<CanvasGroup>(), controllerManager, container);
    // Stored before ActivateView, because OnActivated calls it.
    OnInitialized = std::move(onInitialized);
    closeButton->SetOnClick({this, &Profile::onClosePressed});
    usernamePanelButton->SetOnClick({this, &Profile::OnUsernamePanelButtonClick});
    teamChangePanelButton->SetOnClick({this, &Profile::OnPressedTeamChangePanel});
    username->SetPlainText(controllerManager->getCurrentPlayer()->username);
    ShowClub();
    ListCoupons();
    ActivateView();
}

void Profile::ShowClub() {
    const Ref<IDashboardController> dashboard = controllerManager->getDashboardController();
    const std::string chosen = dashboard->getPlayerFavoriteTeamId();
    // The club is looked up only when one has been chosen, since the lookup can put a random club
    // in place of one that has left the league. A null result is handled like no choice.
    const Shared<TeamConfig> club = chosen.empty() || chosen == kNoClub ? nullptr : dashboard->getFavoriteTeamsConfig();
    UIHelper::ShowOrHide(FavTeamIcon, club ? club->Icon : Picture());
    const Shared<TeamsConfig> clubs = controllerManager->getAddressableController()->getTeamsConfig();
    // The empty text clears a name from an earlier opening, and dspId is read only when there is a
    // club.
    teamName->SetPlainText(club ? clubs->GetTeamName(club->dspId) : "");
}

void Profile::ListCoupons() {
    const Ref<IDashboardController> dashboard = controllerManager->getDashboardController();
    const std::vector<Shared<NotificationMessage>> coupons = dashboard->GetClaimedCoupons();
    // Old rows go first, so a repeated call does not list coupons twice.
    stuffContainer->DestroyChildren();
    for (const Shared<NotificationMessage>& coupon : coupons) {
        Instantiate<StuffItem>(stuffItem, stuffContainer)
            ->SetData(*coupon, dashboard->GetNotificationImage(coupon->notificationImageKey));
    }
    emptyNotice->SetActive(coupons.empty());
}

void Profile::OnActivated() {
    UIBasePanel::OnActivated();
    OnInitialized();
}

void Profile::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    stuffContainer->DestroyChildren();
}

void Profile::onClosePressed() {
    // A second press during the closing would log the dashboard again.
    if (IsClosing()) return;
    // Only this way out logs the dashboard; the others lead to another screen.
    LogDashboard();
    DeactivateView();
}

void Profile::OnUsernamePanelButtonClick() {
    // False means that the profile is already closing, so quick presses on both change buttons
    // open just one screen.
    if (!LeaveMenu()) return;
    OpenScreen<Username>(controllerManager->getViewResource()->USERNAME_UI_PANEL, controllerManager,
                         /*shouldShowCancel=*/true);
}

void Profile::OnPressedTeamChangePanel() {
    if (!LeaveMenu()) return;
    OpenScreen<TeamsView>(controllerManager->getViewResource()->TEAMS_UI_PANEL, controllerManager,
                          /*shouldShowProfile=*/true);
}

// Returns true once per opening, to the press that may open the next screen.
bool Profile::LeaveMenu() {
    if (IsClosing()) return false;
    DeactivateView();
    // The dashboard lies under the profile, so both must close to make room for the next screen.
    controllerManager->getViewResource()->DASHBOARD_UI_PANEL->Self()->Get<DashboardView>()->DeactivateView();
    return true;
}

}  // namespace strivix
