#include "liveops/missions/mission_controller.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(MissionController);

}  // namespace strivix
