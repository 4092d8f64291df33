#pragma once

#include "liveops/popups/i_popup_panel_controller.h"

namespace strivix {

class PopupPanelController final : public Tracked, public IPopupPanelController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    void SetPopupPanelIdFromDeepLink(int id) override {}
};

}  // namespace strivix
