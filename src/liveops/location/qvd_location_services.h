#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The device's location, for the location reward.
class QVDLocationServices final : public Component, public IControllerBase {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
};

}  // namespace strivix
