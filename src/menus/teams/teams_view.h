#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

struct TeamConfig;
struct TeamsConfig;

/// The button of one club.
class TeamView : public Component {
public:
    void Describe(Description& description) override;

    Ref<Image> teamIcon;
    Ref<Toggle> toggle;
};

/// The screen on which the player chooses a favourite club.
class TeamsView final : public UIBasePanel {
public:
    /// What is selected for a player who has no club yet.
    ENGINE_NESTED_ENUM(StartTeamLogic, NoTeamSelected, FirstSelected, RandomSelected)

    /// `shouldShowProfile` returns to the profile panel afterwards.
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager, bool shouldShowProfile);

    void OnDeactivated() override;
    void Describe(Description& description) override;

private:
    struct Choice {
        Ref<TeamView> view;
        Shared<TeamConfig> club;
    };

    void AddButtons();
    void AddButton(Shared<TeamConfig> club, Ref<Object> container);
    void RemoveButtons();
    void ApplyStartRule();
    void ShowSelected();
    /// Empty while no club is on.
    Shared<TeamConfig> Selected() const;
    const std::string& FavoriteTeam() const;
    const TeamsConfig& League() const;

    void ClickToggle(bool value);
    void ClickProceedButton();
    void ClickBackButton() { DeactivateView(); }
    void OpenNextScreen();

    Ref<ToggleGroup> parentToggleGroup;
    std::vector<Ref<Object>> contentGroups;  ///< The clubs are shared out evenly among them.
    Template teamsButtonPrefab;
    Ref<Button> proceedButton;
    Ref<Button> backButton;
    StartTeamLogic startTeamLogic = StartTeamLogic::NoTeamSelected;
    Ref<Label> currentTeamNameText;  ///< Optional, as is the next.
    Ref<Image> currentTeamIcon;

    bool shouldShowProfile = false;
    std::vector<Choice> teamKeyPair;  ///< Only while the screen is open.
};

}  // namespace strivix
