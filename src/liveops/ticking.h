#pragma once

#include "app/common.h"
#include "engine/core/time_span.h"

namespace strivix {

/// Shows the time left once a real second, and ends when there is none. It follows the server's clock, so time spent
/// in the background counts too.
Routine TickDown(TimeSpan left, Callback<TimeSpan> show);

}  // namespace strivix
