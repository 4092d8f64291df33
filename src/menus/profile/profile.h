#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The player's name, club and coupons, over the main menu.
class Profile final : public UIBasePanel {
public:
    /// `onInitialized` runs once the panel has opened.
    void InitializeView(IControllerManager* controllerManager, Action onInitialized);

    void OnActivated() override;
    void OnDeactivated() override;
    void Describe(Description& description) override;

private:
    void ShowClub();
    void ListCoupons();
    void onClosePressed();
    void OnUsernamePanelButtonClick();
    void OnPressedTeamChangePanel();
    /// Closes the main menu too. False if the panel was closing already.
    bool LeaveMenu();

    Ref<Widget> container;
    Ref<Button> usernamePanelButton, teamChangePanelButton, closeButton;
    Ref<Label> username, teamName;
    Ref<Image> FavTeamIcon;
    Ref<Object> stuffContainer;
    Template stuffItem;
    Ref<Object> emptyNotice;

    Action OnInitialized;
};

}  // namespace strivix
