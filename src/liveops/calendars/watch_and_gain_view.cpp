#include "liveops/calendars/watch_and_gain_view.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(WatchAndGainView);

}  // namespace strivix
