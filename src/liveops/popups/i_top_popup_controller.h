#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The notices that slide in at the top of the screen.
class ITopPopupController : public IControllerBase {};

}  // namespace strivix
