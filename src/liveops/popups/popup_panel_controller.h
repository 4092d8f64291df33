#pragma once

#include "liveops/popups/i_popup_panel_controller.h"

namespace strivix {

class PopupPanelController final : public Tracked, public IPopupPanelController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    std::vector<Shared<PopupPanelData>> GetAllValidPopupPanelDataForFootballStarPresentation() override { return {}; }

    int PopupPanelIdFromDeepLink() const override { return popupPanelIdFromDeepLink; }
    void SetPopupPanelIdFromDeepLink(int id) override { popupPanelIdFromDeepLink = id; }

private:
    int popupPanelIdFromDeepLink = -1;
};

}  // namespace strivix
