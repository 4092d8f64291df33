/*
 * Implements the gamemodes interface on top of one controller manager, with ShowView as the shared
 * last step for opening the mode choice.
 */
#pragma once

#include "menus/i_gamemodes_controller.h"

namespace strivix {

class GamemodesController final : public Tracked, public IGamemodesController {
public:
    void Initialize(IControllerManager* controllerManager) override;
    void OpenGamemodeView(const std::string& previousView, Gamemodes gamemode) override;
    void OpenOnlineMode(const std::string& previousView) override;
    void OpenEventMode() override;
    void LoadSceneFromGamemodes(const std::string& sceneName, int levelNo) override;
    int GetCurrentLevelOfPlayerInCareerMode() const override;
    void OnClubManagementPressedFromPlayPopup() override;

private:
    void ShowView(bool openLastLevel);

    // Null until Initialize, and the other methods use it without a check.
    IControllerManager* _controllerManager = nullptr;
};

}  // namespace strivix
