#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The calendar of daily rewards.
class IQVDDailyRewardsController : public IControllerBase {};

}  // namespace strivix
