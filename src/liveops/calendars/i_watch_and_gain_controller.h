#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The calendar of rewards for watching videos.
class IWatchAndGainController : public IControllerBase {};

}  // namespace strivix
