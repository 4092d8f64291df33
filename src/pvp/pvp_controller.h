/*
 * Holds the controller manager as a plain pointer, which Initialize must set before
 * ActivatePvPView reads through it.
 */
#pragma once

#include "pvp/i_pvp_controller.h"

namespace strivix {

class PvpController final : public Tracked, public IPvpController {
public:
    void Initialize(IControllerManager* hub) override { controllerManager = hub; }
    void ActivatePvPView(PvpNextScreen nextScreen) override;

private:
    IControllerManager* controllerManager = nullptr;
};

}  // namespace strivix
