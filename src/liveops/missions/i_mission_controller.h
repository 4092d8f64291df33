#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The daily and weekly missions.
class IMissionController : public IControllerBase {};

}  // namespace strivix
