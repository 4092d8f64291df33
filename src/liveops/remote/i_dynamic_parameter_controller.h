#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// Title data's changes to elements of the screens.
class IDynamicParameterController : public IControllerBase {
public:
    virtual void ApplyDynamicParameterActions() = 0;
};

}  // namespace strivix
