#pragma once

#include "liveops/popups/i_top_popup_controller.h"

namespace strivix {

class TopPopupController final : public Component, public ITopPopupController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
};

}  // namespace strivix
