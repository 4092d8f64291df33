#pragma once

#include "app/ui/ui_base_panel.h"
#include "economy/routes.h"

namespace strivix {

/// The store.
class StoreView : public UIBasePanel {
public:
    ENGINE_NESTED_ENUM(NextScreen, DASHBOARD, EVENTSCREEN, FERROVAMARKET, CUSTOM)

    NextScreen nextScreen = NextScreen::DASHBOARD;  ///< Where it leads when it closes. Set it after opening.

    // PENDING
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                        StoreWindow activationWindow, Action onCloseStore = {}, const std::string& autoClickId = {},
                        bool executeShopFTUE = false) {}
};

}  // namespace strivix
