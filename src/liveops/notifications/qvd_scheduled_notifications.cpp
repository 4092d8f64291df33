#include "liveops/notifications/qvd_scheduled_notifications.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(QVDScheduledNotifications);

}  // namespace strivix
