#pragma once

#include "app/common.h"

namespace strivix {

/// The screens of a scene, on its object "ViewResource". Each group's object carries the screen named beside it; a
/// screen that the scene lacks is empty.
class ViewResource : public Component {
public:
    void Describe(Description& description) override;

    Ref<CanvasGroup> BOOT_UI_PANEL;            ///< BootSceneView
    Ref<CanvasGroup> LOGIN_UI_PANEL;           ///< LoginView
    Ref<CanvasGroup> LOADING_UI_PANEL;         ///< LoadingView
    Ref<CanvasGroup> DASHBOARD_UI_PANEL;       ///< DashboardView
    Ref<CanvasGroup> POLICY_UI_PANEL;          ///< PolicyView
    Ref<CanvasGroup> USERNAME_UI_PANEL;        ///< Username
    Ref<CanvasGroup> TEAMS_UI_PANEL;           ///< TeamsView
    Ref<CanvasGroup> AVATAR_CUST_VIEW;         ///< AvatarCustomizationView
    Ref<CanvasGroup> GAME_BUTTONS_PANEL;       ///< GamePlayUIController, which is on the group's parent
    Ref<CanvasGroup> MISSION_UI_PANEL;         ///< MissionView
    Ref<CanvasGroup> STORE_VIEW;               ///< StoreView
    Ref<CanvasGroup> DAILY_REWARDS_UI_PANEL;   ///< QVDDailyRewardsView
    Ref<CanvasGroup> FERROVA_MARKET_UI_PANEL;  ///< FerrovaMarketView
    Ref<CanvasGroup> CLUB_MANAGER_UI_PANEL;    ///< ClubManagerView
    Ref<CanvasGroup> EVENT_PANEL;              ///< UiEventView
    Ref<CanvasGroup> POPUPS_PANEL_VIEW;        ///< PopupsPanelView
    Ref<CanvasGroup> POPUP_PANEL_VIEW;         ///< PopupPanelView
    Ref<CanvasGroup> PVP_UI_PANEL;             ///< PVPSearchView
    Ref<CanvasGroup> GAMEMODES_VIEW;           ///< GamemodeView
};

}  // namespace strivix
