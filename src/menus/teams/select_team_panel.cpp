/*
 * Offers two clubs and reports which one was picked. Init binds the three buttons, fills in the
 * icons and the title, and activates the panel last. A club button goes through SelectTeam, which
 * reports 1 or 2 and then closes, while the close button skips the report. Deactivation leads to
 * OnDisable, which drops the handlers and the callback, so Init has to run before each showing.
 */
#include "menus/teams/select_team_panel.h"

#include "app/i_controller_manager.h"
#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/teams/teams_config.h"
#include "services/assets/addressable_controller.h"

namespace strivix {

ENGINE_COMPONENT(SelectTeamPanel);

void SelectTeamPanel::Describe(Description& description) {
    ENGINE_FIELDS(description, _title, _team1Button, _team2Button, _closePanelButton, _team1Icon, _team2Icon);
    ENGINE_METHOD(description, SelectTeam);
    ENGINE_METHOD(description, ClosePanel);
}

void SelectTeamPanel::Init(IControllerManager* controllerManager, Team team1, Team team2,
                           Callback<int> onSelectTeamCallback) {
    _onSelectTeam = std::move(onSelectTeamCallback);
    _team1Button->SetOnClick({this, [this] { SelectTeam(1); }});
    _team2Button->SetOnClick({this, [this] { SelectTeam(2); }});
    _closePanelButton->SetOnClick({this, &SelectTeamPanel::ClosePanel});

    const Shared<TeamsConfig> league = controllerManager->getAddressableController()->getTeamsConfig();
    UIHelper::ShowOrHide(_team1Icon, league->GetTeamIcon(team1));
    UIHelper::ShowOrHide(_team2Icon, league->GetTeamIcon(team2));
    _title->SetText(Translate("teams.pick_side"));
    Self()->SetActive(true);
}

void SelectTeamPanel::OnDisable() {
    for (const Ref<Button>& button : {_team1Button, _team2Button, _closePanelButton}) {
        if (button) button->onClick.Clear();
    }
    _onSelectTeam = {};
}

void SelectTeamPanel::SelectTeam(int teamSelected) {
    _onSelectTeam(teamSelected);
    // Closing comes second because OnDisable empties _onSelectTeam, and the callback must have run
    // by then.
    ClosePanel();
}

}  // namespace strivix
