/*
 * Routes the player between the mode choice, the online menu, the events and a career match.
 * OpenGamemodeView either shows the choice through ShowView or passes straight on to
 * OpenOnlineMode or OpenEventMode. Online play and matches load another scene, while the events
 * open a panel that can lead back to ShowView. The work goes through the controller manager stored
 * by Initialize, so that call must come first.
 */
#include "menus/gamemodes_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "liveops/events/i_events_controller.h"
#include "match/game_controller.h"
#include "menus/common/navigation.h"
#include "menus/gamemodes/gamemode_view.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

void GamemodesController::Initialize(IControllerManager* controllerManager) {
    XDebug::Log("Initialize gamemodes controller", Mask::Game);
    _controllerManager = controllerManager;
}

void GamemodesController::OpenGamemodeView(const std::string& previousView, Gamemodes gamemode) {
    const Ref<CanvasGroup> group = _controllerManager->getViewResource()->GAMEMODES_VIEW;
    // This comes before the choice of mode, so a missing view stops requests for online and events
    // as well.
    if (!group || !group->Self()->Get<GamemodeView>()) {
        return XDebug::LogError("Gamemode View equals null or no canvas group", Mask::QA);
    }
    if (gamemode == Gamemodes::Online) return OpenOnlineMode(previousView);
    if (gamemode == Gamemodes::Events) return OpenEventMode();
    // Only Career opens the level popup too; None shows just the choice.
    ShowView(/*openLastLevel=*/gamemode == Gamemodes::Career);
}

void GamemodesController::OpenOnlineMode(const std::string& previousView) {
    _controllerManager->getAnalyticsDataController()->LogButtonClicked(previousView,
                                                                       Constants::PVP_MENU_ANALYTICS_LABEL);
    // The callback runs once the scene has loaded, so the fade is lifted over the new menu.
    _controllerManager->getSceneController()->LoadScene(Constants::SCENE_PVP_MENU, [] {
        AlertView::ShowFadeOut(0);
        XDebug::Log("PVP Menu Loaded", Mask::UI);
    });
}

void GamemodesController::OpenEventMode() {
    _controllerManager->getEventsController()->OpenEventPanel({this, [this] { ShowView(/*openLastLevel=*/false); }});
}

void GamemodesController::LoadSceneFromGamemodes(const std::string& sceneName, int levelNo) {
    // The level is set before the load starts, as the scene call carries no level number. Being
    // static, the field does not depend on an object of the old scene.
    GameController::loadedlevel = levelNo;
    _controllerManager->getSceneController()->LoadScene(sceneName);
}

int GamemodesController::GetCurrentLevelOfPlayerInCareerMode() const {
    return _controllerManager->getPlayfabDataProvider()->GetCurrentLevelNo();
}

void GamemodesController::OnClubManagementPressedFromPlayPopup() {
    _controllerManager->getAnalyticsDataController()->LogEvent("LockerRoomOpen");
}

void GamemodesController::ShowView(bool openLastLevel) {
    OpenScreen<GamemodeView>(_controllerManager->getViewResource()->GAMEMODES_VIEW, _controllerManager, openLastLevel);
}

}  // namespace strivix
