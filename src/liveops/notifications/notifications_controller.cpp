#include "liveops/notifications/notifications_controller.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(NotificationsController);

}  // namespace strivix
