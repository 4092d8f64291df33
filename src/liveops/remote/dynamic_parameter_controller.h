#pragma once

#include "liveops/remote/i_dynamic_parameter_controller.h"

namespace strivix {

class DynamicParameterController final : public Tracked, public IDynamicParameterController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    void ApplyDynamicParameterActions() override {}
};

}  // namespace strivix
