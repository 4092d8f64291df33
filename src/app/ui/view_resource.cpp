/*
 * Hands all nineteen screen references to the scene description in one field list and does nothing
 * else; the component holds references and has no behaviour of its own at start or on update.
 */
#include "app/ui/view_resource.h"

#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"

namespace strivix {

ENGINE_COMPONENT(ViewResource);

void ViewResource::Describe(Description& description) {
    ENGINE_FIELDS(description, BOOT_UI_PANEL, LOGIN_UI_PANEL, LOADING_UI_PANEL, DASHBOARD_UI_PANEL, POLICY_UI_PANEL,
                  USERNAME_UI_PANEL, TEAMS_UI_PANEL, AVATAR_CUST_VIEW, GAME_BUTTONS_PANEL, MISSION_UI_PANEL, STORE_VIEW,
                  DAILY_REWARDS_UI_PANEL, FERROVA_MARKET_UI_PANEL, CLUB_MANAGER_UI_PANEL, EVENT_PANEL,
                  POPUPS_PANEL_VIEW, POPUP_PANEL_VIEW, PVP_UI_PANEL, GAMEMODES_VIEW);
}

}  // namespace strivix
