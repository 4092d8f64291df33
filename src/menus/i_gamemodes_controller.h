/*
 * Lets other menus open the mode choice or go straight to a mode, start a scene for a level, and
 * ask for the player's career level.
 */
#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The choice between the career, online play and events.
class IGamemodesController : public IControllerBase {
public:
    ENGINE_NESTED_ENUM(Gamemodes, None, Career, Online, Events)

    virtual void OpenGamemodeView(const std::string& previousView, Gamemodes gamemode) = 0;
    // The name of the view the player comes from is used for analytics.
    virtual void OpenOnlineMode(const std::string& previousView) = 0;
    virtual void OpenEventMode() = 0;
    virtual void LoadSceneFromGamemodes(const std::string& sceneName, int levelNo) = 0;
    virtual int GetCurrentLevelOfPlayerInCareerMode() const = 0;
    virtual void OnClubManagementPressedFromPlayPopup() = 0;
};

}  // namespace strivix
