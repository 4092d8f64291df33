/*
 * Leads back to the main menu through the dashboard controller, with the profile panel as an
 * optional second step.
 */
#include "menus/common/navigation.h"

#include "app/i_controller_manager.h"
#include "app/ui/view_resource.h"
#include "menus/dashboard/dashboard_view.h"
#include "menus/i_dashboard_controller.h"
#include "menus/profile/profile.h"

namespace strivix {

void ReturnToDashboard(IControllerManager* hub) {
    hub->getDashboardController()->Initialize(hub, nullptr, /*newLevelUnlocked=*/false, /*initView=*/true,
                                              /*showCustomizationTutorial=*/false, /*showLevelDetail=*/false);
}

void ReturnToProfile(IControllerManager* hub) {
    // The menu is set up first, because the profile belongs to its DashboardView and opens over
    // it.
    ReturnToDashboard(hub);
    hub->getViewResource()->DASHBOARD_UI_PANEL->Self()->Get<DashboardView>()->GetProfile()->InitializeView(hub, {});
}

}  // namespace strivix
