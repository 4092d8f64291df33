#pragma once

#include "pvp/i_pvp_controller.h"

namespace strivix {

class PvpController final : public Tracked, public IPvpController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    void ActivatePvPView(PvpNextScreen nextScreen) override {}
};

}  // namespace strivix
