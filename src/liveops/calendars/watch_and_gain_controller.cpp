#include "liveops/calendars/watch_and_gain_controller.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(WatchAndGainController);

}  // namespace strivix
