#pragma once

#include "app/common.h"
#include "app/records/enums.h"

namespace strivix {

class IControllerManager;

/// A choice between two clubs (template "popups/select_team").
class SelectTeamPanel : public Component {
public:
    /// Shows the panel. The callback gets 1 or 2, at most once, and nothing if the panel is closed.
    void Init(IControllerManager* controllerManager, Team team1, Team team2, Callback<int> onSelectTeamCallback);
    void SelectTeam(int teamSelected);
    void ClosePanel() { Self()->SetActive(false); }

    void Describe(Description& description) override;

private:
    /// Until the next Init the buttons do nothing.
    void OnDisable() override;

    Ref<Label> _title;
    Ref<Button> _team1Button;
    Ref<Button> _team2Button;
    Ref<Button> _closePanelButton;
    Ref<Image> _team1Icon;
    Ref<Image> _team2Icon;
    Callback<int> _onSelectTeam;
};

}  // namespace strivix
