#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

ENGINE_ENUM(PvpNextScreen, NONE, DASHBOARD, PVP)

/// The way into online matchmaking.
class IPvpController : public IControllerBase {
public:
    virtual void ActivatePvPView(PvpNextScreen nextScreen) = 0;
};

}  // namespace strivix
