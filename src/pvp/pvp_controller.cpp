/*
 * Opens the online-play search screen: it finds the panel through the controller manager, takes
 * the PVPSearchView on it and hands that view both, so Initialize must have run first.
 */
#include "pvp/pvp_controller.h"

#include "app/i_controller_manager.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/ui/canvas_group.h"
#include "pvp/pvp_search_view.h"

namespace strivix {

// nextScreen is only logged; it doesn't change which view opens.
void PvpController::ActivatePvPView(PvpNextScreen nextScreen) {
    XDebug::Log(Format("Activate PvPViewSearch: {0}", nextScreen), Mask::Game);
    const Ref<CanvasGroup> panel = controllerManager->getViewResource()->PVP_UI_PANEL;
    if (!panel) return XDebug::LogError("PVP_UI_PANEL not found! (Check ViewResource.PVP_UI_PANEL", Mask::Game);
    const Ref<PVPSearchView> view = panel->Self()->Get<PVPSearchView>();
    if (!view) return XDebug::LogError("PVP_UI_PANEL not found!", Mask::Game);
    view->InitializeView(panel, controllerManager);
}

}  // namespace strivix
