/*
 * Builds one toggle for each club, lets the player pick one and stores the pick as the favourite.
 * InitializeView creates the toggles from the league's list, preselects one where a rule says so,
 * and activates the panel last. The toggles themselves hold the choice: Selected searches
 * teamKeyPair, which ties each toggle to its club. Both buttons end in DeactivateView, and
 * OnDeactivated then removes the toggles and opens the next screen.
 */
#include "menus/teams/teams_view.h"

#include "app/i_controller_manager.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "avatar/i_avatar_customization_controller.h"
#include "engine/core/random.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/common/navigation.h"
#include "menus/i_dashboard_controller.h"
#include "menus/teams/teams_config.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

ENGINE_COMPONENT(TeamView);
ENGINE_COMPONENT(TeamsView);

void TeamView::Describe(Description& description) {
    ENGINE_FIELDS(description, teamIcon, toggle);
}

void TeamsView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, parentToggleGroup, contentGroups, teamsButtonPrefab, proceedButton, backButton,
                  startTeamLogic, currentTeamNameText, currentTeamIcon);
}

// ---- Opening

void TeamsView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                               bool shouldShowProfile) {
    XDebug::Log("Initializing teams view", Mask::Game);
    this->shouldShowProfile = shouldShowProfile;
    initializeView(parentPanel, controllerManager);
    // Clears whatever an earlier opening left, so that a repeated call does not list the clubs
    // twice.
    RemoveButtons();
    AddButtons();
    ApplyStartRule();
    // The preselection is made quietly and does not go through ClickToggle, so the name and the
    // icon are filled in here.
    ShowSelected();
    XDebug::Log("Teams addition complete ", Mask::Game);
    proceedButton->SetOnClick({this, &TeamsView::ClickProceedButton});
    backButton->SetOnClick({this, &TeamsView::ClickBackButton});
    XDebug::Log("Adding listener to proceed button ", Mask::Game);
    XDebug::Log("Activating teams view ", Mask::Game);
    ActivateView();
}

void TeamsView::AddButtons() {
    const std::vector<Shared<TeamConfig>>& clubs = League().Teams;
    // The integer division hands out the clubs in order, in blocks of nearly equal size. With 20
    // clubs and 4 groups, club 4 goes to 4 * 4 / 20 = 0 and club 5 to 5 * 4 / 20 = 1. The index
    // stays below the number of groups because i is below the number of clubs, and an empty list
    // never reaches the division.
    for (size_t i = 0; i < clubs.size(); ++i)
        AddButton(clubs[i], contentGroups[i * contentGroups.size() / clubs.size()]);
}

void TeamsView::AddButton(Shared<TeamConfig> club, Ref<Object> container) {
    const Ref<TeamView> view = Instantiate<TeamView>(teamsButtonPrefab, container);
    view->Self()->SetName(ToText(club->Team));
    view->teamIcon->SetPicture(club->Icon);
    view->toggle->SetGroup(parentToggleGroup);
    // Set before the handler is added, so that building the list plays no click sound.
    view->toggle->SetOnQuietly(club->dspId == FavoriteTeam());
    view->toggle->onValueChanged.Add(this, &TeamsView::ClickToggle);
    teamKeyPair.push_back({view, club});
}

void TeamsView::ApplyStartRule() {
    const bool hasClub = !FavoriteTeam().empty();
    // A player without a club gets no way back and has to leave through the proceed button.
    backButton->Self()->SetActive(hasClub);
    if (hasClub || teamKeyPair.empty()) return;

    // Only NoTeamSelected lets the group stay without a choice; Selected is then empty, and the
    // proceed button does nothing until a club is picked.
    parentToggleGroup->SetAllowAllOff(startTeamLogic == StartTeamLogic::NoTeamSelected);
    switch (startTeamLogic) {
        case StartTeamLogic::NoTeamSelected: return;
        case StartTeamLogic::FirstSelected: return teamKeyPair.front().view->toggle->SetOnQuietly(true);
        case StartTeamLogic::RandomSelected:
            return teamKeyPair[Random().Range(0, static_cast<int>(teamKeyPair.size()))].view->toggle->SetOnQuietly(
                true);
    }
    XDebug::LogError("No Start Team Logic Assigned", Mask::UI);
}

// ---- Choosing

void TeamsView::ClickToggle(bool value) {
    // A toggle that goes off is ignored, so a switch from one club to another counts once.
    if (!value) return;
    UIHelper::PlaySound(AudioSoundKey::Button_Interaction);
    ShowSelected();
}

void TeamsView::ShowSelected() {
    const Shared<TeamConfig> club = Selected();
    if (currentTeamNameText) currentTeamNameText->SetText(club ? League().GetTeamName(club->dspId) : "");
    if (currentTeamIcon) UIHelper::ShowOrHide(currentTeamIcon, club ? club->Icon : Picture());
}

void TeamsView::ClickProceedButton() {
    const Shared<TeamConfig> club = Selected();
    // The closing check keeps a second click from storing and reporting the choice again while the
    // panel goes away.
    if (!club || IsClosing()) return;
    // Confirming the club that is already stored skips the write and the analytics event, but
    // still completes the tutorial step and closes the screen.
    if (club->dspId != FavoriteTeam()) {
        controllerManager->getPlayfabDataProvider()->SetFavoriteTeam(club->dspId, /*setRemote=*/true);
        controllerManager->getAnalyticsDataController()->LogFavTeamSelected(ToText(club->Team));
    }
    TutorialManager::instance->MarkTutorialAsCompleted(TutorialManager::TutorialIds::NAME_AND_TEAM);
    DeactivateView();
}

// ---- Closing

void TeamsView::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    RemoveButtons();
    OpenNextScreen();
}

void TeamsView::RemoveButtons() {
    // The list is emptied before the first object is destroyed, so teamKeyPair never refers to a
    // destroyed button.
    for (const Choice& choice : std::exchange(teamKeyPair, {})) choice.view->Self()->Destroy();
}

void TeamsView::OpenNextScreen() {
    // The profile flag is tested first and so wins over the narrative check.
    if (shouldShowProfile) return ReturnToProfile(controllerManager);
    // A new player is led to the avatar by the main menu's guidance; any other goes there at once.
    if (shouldDisplayNarrative(controllerManager)) return ReturnToDashboard(controllerManager);
    controllerManager->getAvatarCustomizationController()->Initialize(controllerManager);
    controllerManager->getDashboardController()->ActivateAvatarCustomizationView();
}

// ---- Look-ups

Shared<TeamConfig> TeamsView::Selected() const {
    // Takes the first toggle that is on, and relies on the toggle group to keep the others off.
    const auto found =
        std::ranges::find_if(teamKeyPair, [](const Choice& choice) { return choice.view->toggle->IsOn(); });
    return found == teamKeyPair.end() ? nullptr : found->club;
}

const std::string& TeamsView::FavoriteTeam() const {
    return controllerManager->getCurrentPlayerData()->favoriteTeam;
}

const TeamsConfig& TeamsView::League() const {
    return *controllerManager->getAddressableController()->getTeamsConfig();
}

}  // namespace strivix
