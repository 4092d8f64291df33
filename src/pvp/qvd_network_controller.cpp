#include "pvp/qvd_network_controller.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(QVDNetworkController);

}  // namespace strivix
