#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The game's sound and music.
class IAudioController : public IControllerBase {};

}  // namespace strivix
